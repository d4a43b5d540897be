/*
 * Builds, moves, switches and tears down the tree of objects. An object is owned by its parent's
 * children_ or, without a parent, by its scene's roots_; parent_ and scene_ must agree with that
 * list, because OwnerList picks it from them. SetActive and MoveTo both end in
 * RefreshActiveInHierarchy, which turns the change into component notifications down the tree.
 * Destroy only marks and queues, and frees nothing itself.
 */
#include "engine/scene/game_object.h"

#include <algorithm>
#include <cassert>

#include "engine/scene/awake_scope.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/destroy_queue.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"

namespace engine {

GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform)
    : name_(std::move(name)) {
  transform_ = transform.get();
  transform->gameObject_ = this;
  transform->transform_ = transform_;
  // The transform takes index 0, so the destructor, which pops from the back, frees it after the
  // other components.
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
  // Children go first, while the components of this object still exist.
  children_.clear();
  // Reverse order: components added later may reach the transform while they go.
  while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return CreateWithTransform(std::move(name), std::make_unique<Transform>(), parent);
}

GameObject* GameObject::CreateWithTransform(std::string name, std::unique_ptr<Transform> transform,
                                            Transform* parent) {
  // The constructor is private, out of reach of make_unique, hence the plain new.
  std::unique_ptr<GameObject> object(new GameObject(std::move(name), std::move(transform)));
  GameObject* raw = object.get();
  if (parent) {
    GameObject* p = parent->gameObject();
    raw->parent_ = p;
    raw->scene_ = p->scene_;
    // A new object has activeSelf_ true, so its hierarchy state is simply that of its parent.
    raw->activeInHierarchy_ = p->activeInHierarchy_;
    p->children_.push_back(std::move(object));
  } else {
    Scene* scene = SceneManager::GetActiveScene();
    raw->scene_ = scene;
    scene->roots_.push_back(std::move(object));
  }
  // Subtypes that derive their placement from the parent (RectTransform) place themselves now.
  raw->transform_->OnMoved();
  return raw;
}

// The back pointers and the list entry are set before any notification, so Awake can already use
// gameObject(), transform() and GetComponent. On an inactive object with no scope open nothing is
// sent here; RefreshActiveInHierarchy does it when the object is activated.
void GameObject::Attach(std::unique_ptr<Component> component) {
  ++structureVersion_;
  Component* raw = component.get();
  raw->gameObject_ = this;
  raw->transform_ = transform_;
  components_.push_back(std::move(component));
  if (AwakeScope::Active()) {
    AwakeScope::Defer(raw);
  } else if (activeInHierarchy_) {
    raw->NotifyAwake();
    raw->NotifyEnable();
  }
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
  const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  // Children depend on this object only through activeInHierarchy_, so an unchanged value ends the
  // walk. Setting a child active under an inactive parent gives true && false, still false, and
  // notifies nobody.
  if (now == activeInHierarchy_) return;
  // Stored before the notifications, so callbacks see the new state and the children compute
  // theirs from it.
  activeInHierarchy_ = now;
  // Index loop: a notification may add components to this object.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (now) {
      if (AwakeScope::Active()) continue;
      c->NotifyAwake();
      // Awake may have deactivated the object again, so the flag is read anew.
      if (activeInHierarchy_) c->NotifyEnable();
    } else {
      c->NotifyDisable();
      if (auto* b = dynamic_cast<Behaviour*>(c)) b->StopAllRoutines();
    }
  }
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActiveInHierarchy();
}

std::vector<std::unique_ptr<GameObject>>& GameObject::OwnerList() {
  return parent_ ? parent_->children_ : scene_->roots_;
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
  // OwnerList reads parent_ and scene_, so both must still describe the old place here. The
  // returned pointer is the sole owner: dropping it destroys the object.
  auto& list = OwnerList();
  auto it =
      std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
  assert(it != list.end());
  std::unique_ptr<GameObject> self = std::move(*it);
  list.erase(it);
  return self;
}

// The object becomes the last entry of its new list. newScene counts only when newParent is null;
// otherwise the scene comes from the parent.
void GameObject::MoveTo(GameObject* newParent, Scene* newScene) {
  ++structureVersion_;
  std::unique_ptr<GameObject> self = DetachFromOwner();
  parent_ = newParent;
  if (newParent) {
    newParent->children_.push_back(std::move(self));
    SetSceneRecursive(newParent->scene_);
  } else {
    newScene->roots_.push_back(std::move(self));
    SetSceneRecursive(newScene);
  }
  // The new parent may differ in activity from the old one, so an active object moved under an
  // inactive parent is disabled here.
  RefreshActiveInHierarchy();
}

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetSceneRecursive(scene);
}

void GameObject::MarkDestroyingRecursive() {
  ++structureVersion_;
  MarkDestroying();
  for (auto& c : components_) c->MarkDestroying();
  for (auto& child : children_) child->MarkDestroyingRecursive();
}

void GameObject::NotifyDestroyRecursive() {
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    c->NotifyDisable();
    if (auto* b = dynamic_cast<Behaviour*>(c)) b->StopAllRoutines();
    // A component that was never awakened gets no OnDestroy.
    if (c->awakened_) c->OnDestroy();
  }
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->NotifyDestroyRecursive();
}

void GameObject::Destroy(GameObject* object) {
  if (!object || object->IsDestroying()) return;
  // The whole subtree is marked at once, so a later Destroy of this object or a descendant returns
  // early instead of queueing it twice.
  object->MarkDestroyingRecursive();
  DestroyQueue::Push(object);
}

void GameObject::Destroy(Component* component) {
  if (!component || component->IsDestroying()) return;
  // The transform goes with its object only.
  if (component == component->transform()) return Destroy(component->gameObject());
  // GetComponent skips a marked component from now on, though it is still in components_, so
  // results cached against the version go stale already.
  ++structureVersion_;
  component->MarkDestroying();
  DestroyQueue::Push(component);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  GameObject* root = object;
  while (root->parent_) root = root->parent_;
  Scene* persistent = SceneManager::PersistentScene();
  // The whole tree moves with its root. A second call finds it in the persistent scene and does
  // nothing.
  if (root->scene_ != persistent) root->MoveTo(nullptr, persistent);
}

namespace {
GameObject* FindActive(const std::vector<std::unique_ptr<GameObject>>& list,
                       const std::string& name) {
  for (const auto& object : list) {
    // Skipping the subtree loses no match: below an inactive object nothing is active, and marking
    // for destruction covers the descendants too.
    if (!object->activeInHierarchy() || object->IsDestroying()) continue;
    if (object->name() == name) return object.get();
    if (auto* found = FindActive(object->children(), name)) return found;
  }
  return nullptr;
}
}  // namespace

GameObject* GameObject::Find(const std::string& name) {
  // On equal names the active scene wins over the persistent one.
  if (auto* found = FindActive(SceneManager::GetActiveScene()->rootObjects(), name)) return found;
  return FindActive(SceneManager::PersistentScene()->rootObjects(), name);
}

}  // namespace engine
