#include "game/scene/battlefield_builder.h"

#include <string>

#include "engine/audio/audio_clip_cache.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/assets.h"
#include "engine/render/sprite_cache.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/battle_field.h"
#include "game/combat/health_controller.h"
#include "game/combat/home.h"
#include "game/combat/physics_layers.h"
#include "game/core/config_loader.h"
#include "game/scene/combat_templates.h"
#include "game/scene/combat_widgets.h"
#include "game/scene/widget_factory.h"

namespace game {

namespace {

using namespace widgets;

// Beneath the menu (100), so the battle tab shows the field through its panel.
constexpr int kBattlefieldOrder = 10;
constexpr Anchor kBottomLeft{{0, 0}, {0, 0}, {0, 0}};

constexpr float kLaneYs[] = {300, 400, 500, 600};
constexpr float kLaneCentreX = 960;
constexpr float kLaneLength = 1920;

// The centres of the base pictures.
constexpr glm::vec2 kPlayerHomePos{170, 450};
constexpr glm::vec2 kEnemyHomePos{1750, 450};
// Units aim at a base's origin and strike from their attack radius, so the origin sits this far
// in front of the picture's centre: every age's boxes end within 40 of it, and the shortest reach
// (70) strikes over a unit's own radius (24) pressed against them.
constexpr float kHomeDoor = 80;
// The base pictures stand on the ground a little below the lowest lane.
constexpr glm::vec2 kHomeImageOffset{0, 20};
constexpr glm::vec2 kHomeImageSize{360, 480};
constexpr glm::vec2 kPlayerSpawnPos{300, 450};
constexpr glm::vec2 kEnemySpawnPos{1620, 450};
// Zombies shamble in from the right edge, on any lane.
constexpr float kZombieSpawnX = 1860;

const glm::vec4 kHitFlashColor{1.0f, 0.35f, 0.3f, 1.0f};
// Where the smoke of a falling base rises, from the centre of the player's base picture.
constexpr glm::vec2 kSmokeSpots[] = {{-70, 150}, {60, 80}};
const glm::vec4 kSmokeColor{0.36f, 0.34f, 0.33f, 0.85f};
constexpr glm::vec2 kDebrisSpot{0, 160};
// The heap's foot on the base pictures' foot.
constexpr glm::vec2 kRubbleSize{380, 148};
constexpr glm::vec2 kRubbleFoot{0, kHomeImageOffset.y - kHomeImageSize.y / 2};
constexpr const char* kHitSound = "base_hit";
constexpr const char* kDieSound = "base_destroy";
// The dungeon is the Stone age's ground at night.
const glm::vec4 kDungeonTint{0.5f, 0.62f, 0.55f, 1.0f};
constexpr int kDungeonAge = 0;

// The enemy's base faces left: a half turn about the vertical axis mirrors it.
void Mirror(engine::Image* image) {
  image->transform()->SetLocalEulerAngles({0, 180, 0});
}

engine::Transform* Point(const std::string& name, engine::Transform* parent, glm::vec2 position) {
  return MakeRect(name, parent, kBottomLeft, position, {0, 0});
}

// From a base picture's centre to the base's origin.
glm::vec3 Door(bool playerUnit) {
  return {playerUnit ? kHomeDoor : -kHomeDoor, 0, 0};
}

// One age's collider boxes of a base, as an inactive set the level manager switches on. Without
// a rigidbody each box is a static body of its own; it blocks the opposing side's units.
engine::GameObject* ColliderSet(const std::string& name, const Home& home,
                                const std::vector<ColliderBox>& boxes) {
  engine::GameObject* set = engine::GameObject::Create(name, home.transform());
  // The boxes are laid out around the picture's centre.
  set->transform()->SetLocalPosition(-Door(home.playerUnit));
  for (const ColliderBox& box : boxes) {
    auto* collider = set->AddComponent<engine::BoxCollider2D>();
    collider->SetLayer(BaseLayer(home.playerUnit));
    collider->SetOffset({box.x, box.y});
    collider->SetSize({box.w, box.h});
  }
  set->SetActive(false);
  return set;
}

struct BaseImages {
  engine::Image* back = nullptr;
  engine::Image* front = nullptr;
  engine::Image* hitBack = nullptr;
  engine::Image* hitFront = nullptr;
};

std::shared_ptr<engine::AudioClip> Sound(const std::string& name) {
  return engine::AudioClipCache::Get(engine::Assets::SoundPath(name));
}

// The base itself with its back layer, drawn beneath the units; position: the picture's centre.
Home* AddHome(const std::string& name, engine::Transform* root, glm::vec2 position, bool playerUnit,
              BaseImages& images) {
  const glm::vec2 door(Door(playerUnit));
  engine::RectTransform* rect = MakeRect(name, root, kBottomLeft, position + door, {0, 0});
  engine::GameObject* object = rect->gameObject();
  object->AddComponent<HealthController>();
  Home* home = object->AddComponent<Home>();
  home->playerUnit = playerUnit;
  home->audioSource = object->AddComponent<engine::AudioSource>();
  home->hitSound = Sound(kHitSound);
  home->dieSound = Sound(kDieSound);
  images.back =
      MakeDecoration("_HomeBack", rect, "", kCentre, kHomeImageOffset - door, kHomeImageSize);
  if (!playerUnit) Mirror(images.back);
  return home;
}

// The hit-flash overlay: copies of both layers over everything, hidden until a hit.
void AddHitOverlay(const std::string& name, engine::Transform* root, glm::vec2 position, Home& home,
                   BaseImages& images) {
  engine::RectTransform* overlay = MakeRect(name, root, kBottomLeft, position, {0, 0});
  home.hitCanvasGroup = overlay->gameObject()->AddComponent<engine::CanvasGroup>();
  home.hitCanvasGroup->SetAlpha(0);
  images.hitBack = MakeDecoration("_HitBack", overlay, "", kCentre, kHomeImageOffset,
                                  kHomeImageSize, kHitFlashColor);
  images.hitFront = MakeDecoration("_HitFront", overlay, "", kCentre, kHomeImageOffset,
                                   kHomeImageSize, kHitFlashColor);
  if (!home.playerUnit) {
    Mirror(images.hitBack);
    Mirror(images.hitFront);
  }
}

// Stone chunks thrown up and out as a base breaks, falling back to the ground.
void SetUpDebris(engine::ParticleSystem& debris) {
  debris.SetRaycastTarget(false);
  debris.SetSprite(engine::SpriteCache::Load("art/ui/debris.svg"));
  engine::ParticleSettings& settings = debris.settings();
  settings.duration = 0.8f;
  settings.looping = false;
  settings.playOnAwake = false;
  settings.maxParticles = 50;
  settings.simulationSpace = engine::ParticleSpace::World;
  settings.startLifetime = {0.8f, 1.3f};
  settings.startSpeed = {350.0f, 750.0f};
  settings.startSize = {22.0f, 46.0f};
  settings.gravity = {0.0f, -1500.0f};
  settings.rateOverTime = 0;
  settings.bursts = {{0.0f, 26}, {0.35f, 14}};
  settings.shape = {engine::ParticleShapeType::Cone, 55.0f, 120.0f};
  settings.colorOverLifetime.keys = {
      {0.0f, glm::vec4(1)}, {0.8f, glm::vec4(1)}, {1.0f, glm::vec4(1, 1, 1, 0)}};
}

void SetUpSmoke(engine::ParticleSystem& smoke) {
  smoke.SetRaycastTarget(false);
  smoke.SetSprite(engine::SpriteCache::Load("art/ui/smoke.svg"));
  engine::ParticleSettings& settings = smoke.settings();
  settings.looping = true;
  settings.playOnAwake = false;
  settings.maxParticles = 60;
  settings.simulationSpace = engine::ParticleSpace::World;
  settings.startLifetime = {1.2f, 2.0f};
  settings.startSpeed = {40.0f, 90.0f};
  settings.startSize = {50.0f, 100.0f};
  settings.startColor = kSmokeColor;
  settings.gravity = {0.0f, 30.0f};
  settings.rateOverTime = 14;
  settings.shape = {engine::ParticleShapeType::Cone, 30.0f, 25.0f};
  settings.sizeOverLifetime.keys = {{0.0f, 0.6f}, {1.0f, 1.6f}};
  settings.colorOverLifetime.keys = {
      {0.0f, glm::vec4(1)}, {0.6f, glm::vec4(1)}, {1.0f, glm::vec4(1, 1, 1, 0)}};
}

// What is drawn over the units: the front layer, the hit flash, the smoke of the destruction
// and the health bar.
void AddFrontLayers(const std::string& name, engine::Transform* root, glm::vec2 position,
                    Home& home, BaseImages& images) {
  engine::Transform* front = Point(name + "Front", root, position);
  images.front = MakeDecoration("_Front", front, "", kCentre, kHomeImageOffset, kHomeImageSize);
  if (!home.playerUnit) Mirror(images.front);
  home.homeParts = {images.back->transform(), images.front->transform()};
  AddHitOverlay(name + "Hit", root, position, home, images);

  engine::Transform* smoke = Point("_" + name + "Smoke", root, position);
  for (size_t i = 0; i < std::size(kSmokeSpots); ++i) {
    // The enemy's base is a mirror image of the player's.
    const glm::vec2 spot{home.playerUnit ? kSmokeSpots[i].x : -kSmokeSpots[i].x, kSmokeSpots[i].y};
    auto* emitter = MakeRect("_Smoke" + std::to_string(i), smoke, kBottomLeft, spot, {0, 0})
                        ->gameObject()
                        ->AddComponent<engine::ParticleSystem>();
    SetUpSmoke(*emitter);
    home.smokeFx.emplace_back(emitter);
  }
  auto* debris = MakeRect("_Debris", smoke, kBottomLeft, kDebrisSpot, {0, 0})
                     ->gameObject()
                     ->AddComponent<engine::ParticleSystem>();
  SetUpDebris(*debris);
  home.debrisFx = debris;
  // On the ground where the base stood, over its sinking layers.
  engine::Image* rubble = MakeDecoration("_" + name + "Rubble", front, "art/ui/rubble.svg", kCentre,
                                         kRubbleFoot, kRubbleSize);
  // It rises from the ground.
  static_cast<engine::RectTransform*>(rubble->transform())->SetPivot({0.5f, 0});
  if (!home.playerUnit) Mirror(rubble);
  rubble->gameObject()->SetActive(false);
  home.rubble = rubble->transform();
  BuildHealthBar(name + "Health", front, home.GetComponent<HealthController>(),
                 BaseHealthBar(home.playerUnit));
}

struct FieldShape {
  std::string name;
  // Also names the base's health bar, so each field's bar has a name of its own.
  std::string playerHomeName;
  glm::vec4 backgroundColor{1.0f};
  bool enemyBase = true;
  std::vector<glm::vec2> enemySpawns;
};

Battlefield BuildField(engine::Transform* canvas, const FieldShape& shape) {
  Battlefield built;
  engine::RectTransform* root = MakeRect(shape.name, canvas, kStretch, {0, 0}, {0, 0});
  BattleField* field = root->gameObject()->AddComponent<BattleField>();
  built.field = field;
  field->locationBG =
      MakeDecoration("_Background", root, "", kStretch, {0, 0}, {0, 0}, shape.backgroundColor);

  engine::Transform* lanes = MakeRect("Lanes", root, kStretch, {0, 0}, {0, 0});
  for (size_t i = 0; i < std::size(kLaneYs); ++i) {
    built.lanes.push_back(MakeRect("Lane" + std::to_string(i), lanes, kBottomLeft,
                                   {kLaneCentreX, kLaneYs[i]}, {kLaneLength, 0}));
  }
  built.diePlacesParent = MakeRect("DiePlaces", root, kStretch, {0, 0}, {0, 0});

  BaseImages player;
  BaseImages enemy;
  built.playerHome = AddHome(shape.playerHomeName, root, kPlayerHomePos, true, player);
  if (shape.enemyBase) built.enemyHome = AddHome("EnemyHome", root, kEnemyHomePos, false, enemy);

  built.playerSpawnPoint = Point("PlayerSpawnPoint", root, kPlayerSpawnPos);
  for (size_t i = 0; i < shape.enemySpawns.size(); ++i)
    built.enemySpawnPoints.push_back(
        Point("EnemySpawnPoint" + std::to_string(i), root, shape.enemySpawns[i]));
  built.unitsParent = MakeRect("Units", root, kStretch, {0, 0}, {0, 0});

  AddFrontLayers(shape.playerHomeName, root, kPlayerHomePos, *built.playerHome, player);
  if (shape.enemyBase) AddFrontLayers("EnemyHome", root, kEnemyHomePos, *built.enemyHome, enemy);

  field->playerBack = player.back;
  field->playerFront = player.front;
  field->playerHitBack = player.hitBack;
  field->playerHitFront = player.hitFront;
  field->enemyBack = enemy.back;
  field->enemyFront = enemy.front;
  field->enemyHitBack = enemy.hitBack;
  field->enemyHitFront = enemy.hitFront;
  return built;
}

}  // namespace

Battlefields BuildBattlefields(const GameConfig& config) {
  SetUpBattleLayerCollisions();
  // The coins, blood and death marks that fall on the battlefields.
  RegisterCombatTemplates(config.core);
  engine::Transform* canvas = MakeCanvas("BattlefieldCanvas", kBattlefieldOrder)->transform();
  Battlefields built;
  built.defaultMode = BuildField(
      canvas, {"DefaultBattlefield", "PlayerHome", glm::vec4(1.0f), true, {kEnemySpawnPos}});
  const auto& colliders = config.scene.ageCollidersData;
  for (size_t i = 0; i < colliders.size(); ++i) {
    const std::string age = std::to_string(i);
    built.ageColliders.push_back(
        {ColliderSet("PlayerColliders" + age, *built.defaultMode.playerHome,
                     colliders[i].playerColliders),
         ColliderSet("EnemyColliders" + age, *built.defaultMode.enemyHome,
                     colliders[i].enemyColliders)});
  }

  FieldShape dungeon{"ZombieBattlefield", "DungeonHome", kDungeonTint, false, {}};
  for (float y : kLaneYs) dungeon.enemySpawns.push_back({kZombieSpawnX, y});
  built.zombieMode = BuildField(canvas, dungeon);
  if (colliders.size() > kDungeonAge) {
    ColliderSet("PlayerColliders", *built.zombieMode.playerHome,
                colliders[kDungeonAge].playerColliders)
        ->SetActive(true);
  }

  // The level manager dresses the default field for the chosen location once it starts.
  const auto& ages = config.core.AgeDatas;
  if (ages.size() > kDungeonAge) {
    const AgeData& age = ages[kDungeonAge];
    built.defaultMode.field->SetBattleField(age.locationData.background, age, age);
    built.zombieMode.field->SetBattleField(age.locationData.background, age, age);
  }
  built.zombieMode.field->gameObject()->SetActive(false);
  return built;
}

}  // namespace game
