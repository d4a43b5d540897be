#include "game/scene/battlefield_builder.h"

#include <string>

#include "engine/physics/box_collider_2d.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/battle_field.h"
#include "game/combat/home.h"
#include "game/core/config_loader.h"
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

constexpr glm::vec2 kPlayerHomePos{170, 450};
constexpr glm::vec2 kEnemyHomePos{1750, 450};
// The base pictures stand on the ground a little below the lowest lane.
constexpr glm::vec2 kHomeImageOffset{0, 20};
constexpr glm::vec2 kHomeImageSize{360, 480};
constexpr glm::vec2 kPlayerSpawnPos{300, 450};
constexpr glm::vec2 kEnemySpawnPos{1620, 450};
// Zombies shamble in from the right edge, on any lane.
constexpr float kZombieSpawnX = 1860;

const glm::vec4 kHitFlashColor{1.0f, 0.35f, 0.3f, 1.0f};
// The dungeon is the Stone age's ground at night.
const glm::vec4 kDungeonTint{0.5f, 0.62f, 0.55f, 1.0f};
constexpr int kDungeonAge = 0;

engine::Image* Picture(const std::string& name, engine::Transform* parent,
                       const std::string& sprite, const Anchor& anchor, glm::vec2 position,
                       glm::vec2 size, glm::vec4 color = glm::vec4(1.0f)) {
  engine::Image* image = MakeImage(name, parent, sprite, anchor, position, size, color);
  image->SetRaycastTarget(false);
  return image;
}

// The enemy's base faces left: a half turn about the vertical axis mirrors it.
void Mirror(engine::Image* image) {
  image->transform()->SetLocalEulerAngles({0, 180, 0});
}

engine::Transform* Point(const std::string& name, engine::Transform* parent, glm::vec2 position) {
  return MakeRect(name, parent, kBottomLeft, position, {0, 0});
}

// One age's collider boxes of a base, as an inactive set the level manager switches on.
engine::GameObject* ColliderSet(const std::string& name, engine::Transform* home,
                                const std::vector<ColliderBox>& boxes) {
  engine::GameObject* set = engine::GameObject::Create(name, home);
  for (const ColliderBox& box : boxes) {
    auto* collider = set->AddComponent<engine::BoxCollider2D>();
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

Home* AddHome(const std::string& name, engine::Transform* root, glm::vec2 position,
              bool playerUnit) {
  engine::RectTransform* rect = MakeRect(name, root, kBottomLeft, position, {0, 0});
  Home* home = rect->gameObject()->AddComponent<Home>();
  home->playerUnit = playerUnit;
  return home;
}

// The hit-flash overlay: copies of both layers over everything, hidden until a hit.
void AddHitOverlay(const std::string& name, engine::Transform* root, glm::vec2 position,
                   BaseImages& images, bool mirrored) {
  engine::RectTransform* overlay = MakeRect(name, root, kBottomLeft, position, {0, 0});
  overlay->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
  images.hitBack =
      Picture("_HitBack", overlay, "", kCentre, kHomeImageOffset, kHomeImageSize, kHitFlashColor);
  images.hitFront =
      Picture("_HitFront", overlay, "", kCentre, kHomeImageOffset, kHomeImageSize, kHitFlashColor);
  if (mirrored) {
    Mirror(images.hitBack);
    Mirror(images.hitFront);
  }
}

struct FieldShape {
  std::string name;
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
      Picture("_Background", root, "", kStretch, {0, 0}, {0, 0}, shape.backgroundColor);

  engine::Transform* lanes = MakeRect("Lanes", root, kStretch, {0, 0}, {0, 0});
  for (size_t i = 0; i < std::size(kLaneYs); ++i) {
    built.lanes.push_back(MakeRect("Lane" + std::to_string(i), lanes, kBottomLeft,
                                   {kLaneCentreX, kLaneYs[i]}, {kLaneLength, 0}));
  }
  built.diePlacesParent = MakeRect("DiePlaces", root, kStretch, {0, 0}, {0, 0});

  BaseImages player;
  BaseImages enemy;
  built.playerHome = AddHome("PlayerHome", root, kPlayerHomePos, true);
  player.back = Picture("_HomeBack", built.playerHome->transform(), "", kCentre, kHomeImageOffset,
                        kHomeImageSize);
  if (shape.enemyBase) {
    built.enemyHome = AddHome("EnemyHome", root, kEnemyHomePos, false);
    enemy.back = Picture("_HomeBack", built.enemyHome->transform(), "", kCentre, kHomeImageOffset,
                         kHomeImageSize);
    Mirror(enemy.back);
  }

  built.playerSpawnPoint = Point("PlayerSpawnPoint", root, kPlayerSpawnPos);
  for (size_t i = 0; i < shape.enemySpawns.size(); ++i)
    built.enemySpawnPoints.push_back(
        Point("EnemySpawnPoint" + std::to_string(i), root, shape.enemySpawns[i]));
  built.unitsParent = MakeRect("Units", root, kStretch, {0, 0}, {0, 0});

  // Front layers and hit flashes are drawn over the units.
  player.front = Picture("_Front", Point("PlayerHomeFront", root, kPlayerHomePos), "", kCentre,
                         kHomeImageOffset, kHomeImageSize);
  AddHitOverlay("PlayerHomeHit", root, kPlayerHomePos, player, false);
  if (shape.enemyBase) {
    enemy.front = Picture("_Front", Point("EnemyHomeFront", root, kEnemyHomePos), "", kCentre,
                          kHomeImageOffset, kHomeImageSize);
    Mirror(enemy.front);
    AddHitOverlay("EnemyHomeHit", root, kEnemyHomePos, enemy, true);
  }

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
  engine::Transform* canvas = MakeCanvas("BattlefieldCanvas", kBattlefieldOrder)->transform();
  Battlefields built;
  built.defaultMode =
      BuildField(canvas, {"DefaultBattlefield", glm::vec4(1.0f), true, {kEnemySpawnPos}});
  const auto& colliders = config.scene.ageCollidersData;
  for (size_t i = 0; i < colliders.size(); ++i) {
    const std::string age = std::to_string(i);
    built.ageColliders.push_back(
        {ColliderSet("PlayerColliders" + age, built.defaultMode.playerHome->transform(),
                     colliders[i].playerColliders),
         ColliderSet("EnemyColliders" + age, built.defaultMode.enemyHome->transform(),
                     colliders[i].enemyColliders)});
  }

  FieldShape dungeon{"ZombieBattlefield", kDungeonTint, false, {}};
  for (float y : kLaneYs) dungeon.enemySpawns.push_back({kZombieSpawnX, y});
  built.zombieMode = BuildField(canvas, dungeon);
  if (colliders.size() > kDungeonAge) {
    ColliderSet("PlayerColliders", built.zombieMode.playerHome->transform(),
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
