/*
 * Supplies builder functions for battle objects and registers each under the reference that the
 * configuration holds for it. A builder takes a parent, creates an object there, attaches its
 * controller component, fills in the controller's fields and returns the object. The coin and the
 * death mark start transparent and let presses through; the blood burst is set not to play by
 * itself. RegisterCombatTemplates is the single entry point, and the references in the
 * configuration have to be filled in before it is called.
 */
#include "game/scene/combat_templates.h"

#include <glm/glm.hpp>

#include "engine/particles/particle_system.h"
#include "engine/render/sprite_cache.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/combat/coin_controller.h"
#include "game/combat/die_place_fx.h"
#include "game/combat/dungeon_zombie_ai.h"
#include "game/combat/gui_particle_controller.h"
#include "game/core/core_scriptable.h"
#include "game/core/templates.h"
#include "game/scene/widget_factory.h"

namespace game {

namespace {

using namespace widgets;

// The size serves both the root and the picture inside it, so the two stay equal.
constexpr glm::vec2 kCoinSize{56, 56};
constexpr float kCoinFadeDuration = 0.25f;
constexpr float kCoinBounceDuration = 0.6f;
constexpr float kCoinFlightDuration = 0.5f;

// The mark lies on the ground under the fallen unit's feet.
constexpr glm::vec2 kDeathMarkPos{0, 4};
constexpr glm::vec2 kDeathMarkSize{96, 48};

// The blood spurts from about the height of a soldier's chest.
constexpr glm::vec2 kBloodOrigin{0, 80};
const glm::vec4 kBloodColor{0.62f, 0.04f, 0.06f, 1.0f};

engine::GameObject* BuildCoin(engine::Transform* parent) {
  engine::RectTransform* root = MakeRect("CoinReward", parent, kCentre, {0, 0}, kCoinSize);
  auto* coin = root->gameObject()->AddComponent<CoinController>();
  coin->canvasGroup = root->gameObject()->AddComponent<engine::CanvasGroup>();
  // Starts invisible, and the group lets presses through so that a coin passing over a button does
  // not block it. The group's alpha also covers the picture added below.
  coin->canvasGroup->SetAlpha(0);
  coin->canvasGroup->SetBlocksRaycasts(false);
  coin->fadeAnimDuration = kCoinFadeDuration;
  coin->fadeMoveAnimDuration = kCoinBounceDuration;
  coin->moveAnimDuration = kCoinFlightDuration;
  MakeDecoration("_Coin", root, "art/ui/coin.svg", kCentre, {0, 0}, kCoinSize);
  return root->gameObject();
}

void SetUpBlood(engine::ParticleSystem& particles) {
  particles.SetRaycastTarget(false);
  particles.SetSprite(engine::SpriteCache::Load("art/ui/blood_drop.svg"));
  engine::ParticleSettings& settings = particles.settings();
  // Every drop lands before the burst removes itself.
  settings.duration = 0.8f;
  settings.looping = false;
  settings.playOnAwake = false;
  settings.maxParticles = 24;
  // Drops already in the air keep their own course if the emitter moves.
  settings.simulationSpace = engine::ParticleSpace::World;
  settings.startLifetime = {0.45f, 0.75f};
  settings.startSpeed = {180.0f, 420.0f};
  settings.startSize = {10.0f, 22.0f};
  settings.startColor = kBloodColor;
  // Pulls the drops down within their short life: one thrown straight up at 420 peaks after 0.3 s,
  // 63 units higher, and by 0.75 s is about 79 below its start, close to the ground from an origin
  // at 80.
  settings.gravity = {0.0f, -1400.0f};
  // With no steady rate, the drops come from the single burst of 18 below, which stays under the
  // limit of 24 particles.
  settings.rateOverTime = 0;
  settings.bursts = {{0.0f, 18}};
  settings.shape = {engine::ParticleShapeType::Cone, 6.0f, 70.0f};
  settings.sizeOverLifetime.keys = {{0.0f, 1.0f}, {1.0f, 0.6f}};
  // Opaque for the first 70% of a drop's life, then fading to nothing: a drop that lives 0.75 s
  // begins to fade at about 0.53 s.
  settings.colorOverLifetime.keys = {
      {0.0f, glm::vec4(1)}, {0.7f, glm::vec4(1)}, {1.0f, glm::vec4(1, 1, 1, 0)}};
}

// The root stays at the spawn point and the emitter is a child raised by kBloodOrigin, so whoever
// places the burst can use the unit's ground position.
engine::GameObject* BuildBloodBurst(engine::Transform* parent) {
  engine::RectTransform* root = MakeRect("BloodBurst", parent, kCentre, {0, 0}, {0, 0});
  auto* burst = root->gameObject()->AddComponent<GUIParticleController>();
  engine::RectTransform* emitter = MakeRect("_Drops", root, kCentre, kBloodOrigin, {0, 0});
  auto* particles = emitter->gameObject()->AddComponent<engine::ParticleSystem>();
  SetUpBlood(*particles);
  burst->particle = particles;
  return root->gameObject();
}

engine::GameObject* BuildDeathMark(engine::Transform* parent) {
  engine::RectTransform* root = MakeRect("DiePlace", parent, kCentre, {0, 0}, {0, 0});
  auto* mark = root->gameObject()->AddComponent<DiePlaceFX>();
  mark->canvasGroup = root->gameObject()->AddComponent<engine::CanvasGroup>();
  // Hidden until the group's alpha is raised; the picture below is a child, so it fades with the
  // group.
  mark->canvasGroup->SetAlpha(0);
  mark->canvasGroup->SetBlocksRaycasts(false);
  MakeDecoration("_Mark", root, "art/ui/death_mark.svg", kCentre, kDeathMarkPos, kDeathMarkSize);
  return root->gameObject();
}

// A plain object without a rectangle or picture: it carries behaviour and draws nothing itself.
engine::GameObject* BuildDungeonZombieAI(engine::Transform* parent) {
  engine::GameObject* spawner = engine::GameObject::Create("DungeonZombieAI", parent);
  spawner->AddComponent<DungeonZombieAI>();
  return spawner;
}

}  // namespace

void RegisterCombatTemplates(const CoreScriptable& core) {
  Templates::Register(core.coinRewardRef, BuildCoin);
  Templates::Register(core.BloodUIParticle, BuildBloodBurst);
  Templates::Register(core.DiePlaceFX, BuildDeathMark);
  Templates::Register(core.DungeonZombieAI, BuildDungeonZombieAI);
}

}  // namespace game
