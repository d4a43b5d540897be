/*
 * Supplies the ball that the physics tests throw about and the journal that records its contacts.
 * The physics engine calls the journal's handlers, each of which adds a line of text, and a test
 * compares the whole list, so a missing, doubled or misplaced notification shows up.
 */
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/collision_handler_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"

// Writes down every contact notification its object receives, naming the other object.
class ContactJournal : public engine::Behaviour, public engine::ICollisionHandler2D {
 public:
  std::vector<std::string> entries;

  void OnCollisionEnter2D(const engine::Collision2D& c) override { Add("enter", c.collider); }
  void OnCollisionExit2D(const engine::Collision2D& c) override { Add("exit", c.collider); }
  void OnTriggerEnter2D(engine::Collider2D* other) override { Add("trigger enter", other); }
  void OnTriggerExit2D(engine::Collider2D* other) override { Add("trigger exit", other); }

 private:
  // Builds entries such as "trigger enter gate". The name is copied at once, so the journal stays
  // readable after the other object is destroyed.
  void Add(const std::string& kind, engine::Collider2D* other) {
    entries.push_back(kind + " " + other->gameObject()->name());
  }
};

// A dynamic disc with a journal: the usual test subject.
inline engine::GameObject* MakeBall(const std::string& name, glm::vec2 position, glm::vec2 velocity,
                                    int layer = 0, float radius = 20.0f) {
  auto* object = engine::GameObject::Create(name);
  object->transform()->SetPosition({position, 0.0f});
  object->AddComponent<ContactJournal>();
  auto* body = object->AddComponent<engine::Rigidbody2D>();
  body->SetVelocity(velocity);
  // Without this an off-centre hit could set the disc spinning; frozen, its motion is purely a
  // matter of position and velocity.
  body->SetFreezeRotation(true);
  auto* collider = object->AddComponent<engine::CircleCollider2D>();
  collider->SetRadius(radius);
  collider->SetLayer(layer);
  return object;
}
