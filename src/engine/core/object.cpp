/*
 * Gives each object a shared handle and a rising id; the destructor nulls the handle's pointer, so
 * remaining Refs read as empty.
 */
#include "engine/core/object.h"

namespace engine {

namespace {
uint64_t nextObjectId = 1;
}

Object::Object() : handle_(std::make_shared<ObjectHandle>()), id_(nextObjectId++) {
  handle_->object = this;
}

Object::~Object() {
  handle_->object = nullptr;
}

}  // namespace engine
