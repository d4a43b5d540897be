/*
 * Assembles a complete fighting unit: physics, health, body, attack, sounds and health bar.
 * BuildUnit runs the steps; the body comes from a rig or, failing that, from an icon, and either
 * builder returns a BuiltBody that the attack, sound and health bar steps read, so the body has to
 * be made first. The unit is built in the player's look, and the enemy's sprites are recorded on
 * the Unit beside the images they replace. Flying bullets are not children of the unit but come
 * from templates registered by sprite path.
 */
#include "game/scene/unit_template.h"

#include <functional>
#include <optional>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip_cache.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/assets.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_cache.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/combat/health_bar_view.h"
#include "game/combat/health_controller.h"
#include "game/combat/huge_attack_animation.h"
#include "game/combat/melee_attack_animation.h"
#include "game/combat/range_attack_animation.h"
#include "game/combat/shoot_animation.h"
#include "game/combat/shoot_bullets_animation.h"
#include "game/combat/unit.h"
#include "game/core/templates.h"
#include "game/scene/combat_widgets.h"
#include "game/scene/unit_animation.h"
#include "game/scene/unit_rig.h"
#include "game/scene/widget_factory.h"

namespace game {

namespace {

using namespace widgets;

// A unit whose drawing has no rig shows its icon standing on its feet.
constexpr glm::vec2 kFallbackBodySize{140, 140};
// Matches the icon's height in kFallbackBodySize. The weapon point and the health bar are placed
// from it, so change the two together.
constexpr float kFallbackHeight = 140;
// Sounds are numbered from 1, so hit_1 to hit_3 and damage_1 to damage_3 must exist; raising this
// needs new sound files.
constexpr int kSoundVariants = 3;
constexpr float kWeaponSpeed = 900;
constexpr float kBulletSpeed = 1600;
constexpr const char* kMuzzleFlash = "art/ui/muzzle_flash.svg";
constexpr const char* kFlashName = "HitFlash";
// The army's colour on the ground under every unit, pointing the way it marches: the two sides
// tell apart at a glance in every age, whatever the figure.
constexpr const char* kPlayerTeamRing = "art/ui/team_ring_player.svg";
constexpr const char* kEnemyTeamRing = "art/ui/team_ring_enemy.svg";
constexpr glm::vec2 kTeamRingSize{150, 45};
// Drawn over the body's parts at the flash's peak.
const glm::vec4 kHitFlashColor{1.0f, 0.25f, 0.2f, 1.0f};

// Weapon poses by the rig's attack: turns in degrees about Z, lunges in body units.
struct AttackPoses {
  float prepareTurn;
  float finalTurn;
  glm::vec3 prepareLunge;
  glm::vec3 finalLunge;
};

// Only "thrust" has poses of its own; other names, and a unit without a rig, get the swing. The
// swing turns through 120 degrees, from 55 to -65, and lunges little; the thrust turns 18 degrees
// but travels 64 units forward, from -26 to 38. Melee uses the turns alone, Heavy the lunges as
// well.
AttackPoses PosesFor(const std::string& attack) {
  if (attack == "thrust") return {12, -6, {-26, 0, 0}, {38, 0, 0}};
  return {55, -65, {-12, 8, 0}, {22, -8, 0}};
}

std::shared_ptr<engine::AudioClip> Sound(const std::string& name) {
  return engine::AudioClipCache::Get(engine::Assets::SoundPath(name));
}

// Close combat picks one of the blows by the unit's name; what flies has its own sound.
std::string HitSoundName(AttackType type, const std::string& projectile, int variant) {
  // The variant matters just for close combat. For guns the projectile's path decides: one
  // containing "laser" sounds like a laser, and the rest, an empty path included, like a shot.
  if (type == AttackType::Ranged) return "arrow";
  if (type == AttackType::Shoot || type == AttackType::Bullet)
    return projectile.find("laser") != std::string::npos ? "laser" : "shot";
  return "hit_" + std::to_string(variant);
}

// A rect of no size, used as a marker that moves with its parent.
engine::RectTransform* Point(const std::string& name, engine::Transform* parent,
                             glm::vec2 position) {
  return MakeRect(name, parent, kCentre, position, {0, 0});
}

engine::Image* Picture(const std::string& name, engine::Transform* parent,
                       const std::string& sprite, glm::vec2 position) {
  // Loaded here to learn the picture's own size. A sprite that did not load gives an image of zero
  // size.
  std::shared_ptr<engine::Sprite> loaded = engine::SpriteCache::Load(sprite);
  const glm::vec2 size = loaded ? loaded->size() : glm::vec2(0.0f);
  return MakeDecoration(name, parent, sprite, kCentre, position, size);
}

// One flash per play: a burst of a single particle at the start, with no steady emission after it.
// Neither looping nor playing on awake, it waits for the attack that holds it as shootFx.
void SetUpMuzzleFlash(engine::ParticleSystem& particles) {
  particles.SetSprite(engine::SpriteCache::Load(kMuzzleFlash));
  particles.SetRaycastTarget(false);
  engine::ParticleSettings& settings = particles.settings();
  settings.duration = 0.1f;
  settings.looping = false;
  settings.playOnAwake = false;
  settings.maxParticles = 2;
  settings.startLifetime = {0.08f, 0.1f};
  settings.startSpeed = {0, 0};
  settings.startSize = {40, 52};
  settings.rateOverTime = 0;
  settings.bursts = {{0.0f, 1}};
  settings.shape = {engine::ParticleShapeType::Point, 0, 0};
}

engine::ParticleSystem* MuzzleFlash(engine::Transform* firePoint) {
  auto* object = engine::GameObject::CreateWith<engine::RectTransform>("MuzzleFlash", firePoint);
  auto* particles = object->AddComponent<engine::ParticleSystem>();
  SetUpMuzzleFlash(*particles);
  return particles;
}

engine::GameObject* BuildBullet(engine::Transform* parent, const std::string& sprite) {
  engine::Image* bullet = Picture("_Bullet", parent, sprite, {0, 0});
  return bullet->gameObject();
}

// Where the weapon's tip is, in the weapon joint's space.
glm::vec2 TipOnWeapon(const UnitRig& rig) {
  for (const UnitRigPart& part : rig.parts)
    if (part.name == "weapon") return rig.weaponTip - part.offset;
  return rig.weaponTip;
}

// What the attack, sound and health bar steps need to know of the body. Both builders set weapon,
// so those steps use it without a null check. The other defaults describe an icon body.
struct BuiltBody {
  engine::Transform* weapon = nullptr;
  glm::vec2 tip{0.0f};
  std::string projectile;
  float height = kFallbackHeight;
};

void AddEnemyLook(Unit& unit, const UnitRig& rig, const UnitRigBody& parts) {
  for (const UnitRigPart& part : rig.parts) {
    if (part.enemySprite.empty()) continue;
    std::shared_ptr<engine::Sprite> sprite = engine::SpriteCache::Load(part.enemySprite);
    const auto image = parts.images.find(part.name);
    if (image == parts.images.end()) continue;
    // The torso goes into Unit's own pair of fields, which take no box; the other parts are listed
    // with the enemy's size and pivot. A torso without an enemy picture leaves bodyImage unset
    // here.
    if (part.name == "torso") {
      unit.bodyImage = image->second;
      unit.enemyVisualBody = sprite;
    } else {
      unit.enemyLookParts.push_back({image->second, sprite, part.enemySize, part.enemyPivot});
    }
  }
}

// The flash's strength lives on an empty group under the body, which the hit fades.
engine::CanvasGroup* AddHitFlashGroup(Unit& unit, engine::Transform* body) {
  // The group sits on an object of its own, so fading it does not fade the figure; the images
  // follow its strength through SetFlash.
  engine::RectTransform* overlay = Point(kFlashName, body, {0, 0});
  auto* group = overlay->gameObject()->AddComponent<engine::CanvasGroup>();
  unit.hitCanvasGroup = group;
  return group;
}

// The rig's parts, flashing red but for the weapon, and the animator moving them.
BuiltBody BuildRiggedBody(Unit& unit, const UnitRig& rig, engine::Transform* body) {
  // BuildUnitBody leaves the scale to its caller. Set on the body, it covers the parts, the
  // weapon's tip and whatever is hung there later.
  body->SetLocalScale(glm::vec3(rig.scale, rig.scale, 1.0f));
  const UnitRigBody parts = BuildUnitBody(rig, body);
  engine::CanvasGroup* flash = AddHitFlashGroup(unit, body);
  for (const auto& [name, image] : parts.images)
    if (name != "weapon") image->SetFlash(flash, kHitFlashColor);
  AddEnemyLook(unit, rig, parts);
  // The animator belongs on the body because the clips find the joints by path from there, such as
  // "torso/arm_back". Renaming or rehanging a part in a rig cuts it off from its clip.
  body->gameObject()->AddComponent<engine::Animator>()->SetController(UnitAnimatorController());
  BuiltBody built;
  const auto weapon = parts.joints.find("weapon");
  // Without a weapon part an empty point takes its place, so the attack still has a transform to
  // move.
  built.weapon = weapon != parts.joints.end() ? weapon->second : Point("weapon", body, {0, 0});
  built.tip = TipOnWeapon(rig);
  built.projectile = rig.projectile;
  // Scaled here, unlike the tip, because the health bar hangs from the root, outside the scaled
  // body.
  built.height = rig.height * rig.scale;
  return built;
}

// The pivot at the bottom centre stands the icon on the unit's origin, and the fixed size replaces
// the picture's own. The weapon is an empty point at height 70, half the icon. Tip, projectile and
// height keep BuiltBody's defaults, and no animator is added.
BuiltBody BuildIconBody(Unit& unit, const std::string& folder, engine::Transform* body) {
  engine::Image* icon = Picture("_Icon", body, folder + "/icon.svg", {0, 0});
  auto* rect = static_cast<engine::RectTransform*>(icon->transform());
  rect->SetSizeDelta(kFallbackBodySize);
  rect->SetPivot({0.5f, 0});
  icon->SetFlash(AddHitFlashGroup(unit, body), kHitFlashColor);
  BuiltBody built;
  built.weapon = Point("weapon", body, {0, kFallbackHeight / 2});
  return built;
}

void AddMelee(engine::GameObject& object, engine::Transform* weapon, const AttackPoses& poses) {
  auto* attack = object.AddComponent<MeleeAttackAnimation>();
  attack->weapon = weapon;
  attack->weaponPrepareRotation = {0, 0, poses.prepareTurn};
  attack->weaponFinalRotation = {0, 0, poses.finalTurn};
}

void AddHeavy(engine::GameObject& object, engine::Transform* weapon, const AttackPoses& poses) {
  auto* attack = object.AddComponent<HugeAttackAnimation>();
  attack->weapon = weapon;
  attack->weaponPrepareRotation = {0, 0, poses.prepareTurn};
  attack->weaponFinalRotation = {0, 0, poses.finalTurn};
  // The lunges are added to the weapon's place at build time, so it must be in its rest pose here.
  // A thrusting weapon resting at x 20 draws back to -6 and strikes at 58.
  attack->weaponPreparePos = weapon->localPosition() + poses.prepareLunge;
  attack->weaponFinalPos = weapon->localPosition() + poses.finalLunge;
}

// The thrown or shot thing waits at the weapon's tip and is what flies.
void AddRanged(engine::GameObject& object, const BuiltBody& built) {
  auto* attack = object.AddComponent<RangeAttackAnimation>();
  attack->weaponSpeed = kWeaponSpeed;
  // For this attack the field holds the projectile, not the weapon joint. With no picture an empty
  // point stands in, so there is still something to send flying.
  attack->weapon =
      built.projectile.empty()
          ? Point("Projectile", built.weapon, built.tip)
          : Picture("Projectile", built.weapon, built.projectile, built.tip)->transform();
}

void AddShoot(engine::GameObject& object, const BuiltBody& built) {
  auto* attack = object.AddComponent<ShootAnimation>();
  attack->weapon = built.weapon;
  attack->shootFx = MuzzleFlash(Point("FirePoint", built.weapon, built.tip));
}

void AddBullets(engine::GameObject& object, const BuiltBody& built) {
  auto* attack = object.AddComponent<ShootBulletsAnimation>();
  attack->weapon = built.weapon;
  // The flash and the bullets share one fire point, so both start from the weapon's tip and follow
  // its movement.
  engine::RectTransform* firePoint = Point("FirePoint", built.weapon, built.tip);
  attack->firePoint = firePoint;
  attack->shootFx = MuzzleFlash(firePoint);
  attack->bulletSpeed = kBulletSpeed;
  // BulletTemplate registers the template before returning its name, so the reference is usable at
  // once. With no projectile, bulletRef keeps its default.
  if (!built.projectile.empty()) attack->bulletRef = BulletTemplate(built.projectile);
}

void AddAttack(engine::GameObject& object, AttackType type, const BuiltBody& built,
               const std::string& attack) {
  // The rig's attack name reaches Melee and Heavy alone; the other kinds have no poses to choose.
  switch (type) {
    case AttackType::Melee:
      return AddMelee(object, built.weapon, PosesFor(attack));
    case AttackType::Heavy:
      return AddHeavy(object, built.weapon, PosesFor(attack));
    case AttackType::Ranged:
      return AddRanged(object, built);
    case AttackType::Shoot:
      return AddShoot(object, built);
    case AttackType::Bullet:
      return AddBullets(object, built);
  }
}

// Without gravity the unit does not drop down the screen, and with rotation frozen a collision
// cannot spin it.
void AddPhysics(engine::GameObject& object) {
  auto* rb = object.AddComponent<engine::Rigidbody2D>();
  rb->SetBodyType(engine::RigidbodyType2D::Dynamic);
  rb->SetGravityScale(0);
  rb->SetFreezeRotation(true);
  object.AddComponent<engine::CircleCollider2D>()->SetRadius(kUnitFootprintRadius);
}

void AddSound(Unit& unit, engine::GameObject& object, const std::string& name, AttackType type,
              const std::string& projectile) {
  unit.audioSource = object.AddComponent<engine::AudioSource>();
  // The hash gives a unit the same voice each time it is built, without a table to maintain. A
  // hash of 7 leaves 1 after the division by 3, so the variant is 2, giving "damage_2" and, in
  // close combat, "hit_2". The remainder is taken before the cast, so it cannot be negative.
  const int variant = static_cast<int>(std::hash<std::string>{}(name) % kSoundVariants) + 1;
  unit.hitSound = Sound(HitSoundName(type, projectile, variant));
  unit.takeDamageSound = Sound("damage_" + std::to_string(variant));
}

void AddTeamRing(Unit& unit, engine::Transform* body) {
  engine::Image* ring = Picture("_TeamRing", body, kPlayerTeamRing, {0, 0});
  auto* rect = static_cast<engine::RectTransform*>(ring->transform());
  rect->SetSizeDelta(kTeamRingSize);
  rect->SetPivot({0.5f, 0.5f});
  // Just the picture changes for the enemy; no size or pivot is given for the swap.
  unit.enemyLookParts.push_back({ring, engine::SpriteCache::Load(kEnemyTeamRing)});
}

// The bar hangs from the root rather than the body, so it neither turns nor scales with the
// figure. Its fill and side mark join the enemy look only if the bar has them.
void AddHealthBar(Unit& unit, engine::Transform* root, HealthController* health, float height) {
  HealthBarView* bar = BuildHealthBar("_HealthBar", root, health, UnitHealthBar(true, height));
  if (bar->fillImage)
    unit.enemyLookParts.push_back({bar->fillImage, engine::SpriteCache::Load(kEnemyHealthFill)});
  if (bar->sideMarkImage)
    unit.enemyLookParts.push_back({bar->sideMarkImage, engine::SpriteCache::Load(kEnemySideMark)});
}

}  // namespace

std::string BulletTemplate(const std::string& sprite) {
  // The sprite path is part of the name, so units firing the same picture share one template,
  // while the prefix keeps bullets apart from other templates.
  const std::string name = "UnitBullet:" + sprite;
  // The builder runs later, when sprite may be gone, so it keeps its own copy of the path.
  if (!Templates::Has(name))
    Templates::Register(
        name, [sprite](engine::Transform* parent) { return BuildBullet(parent, sprite); });
  return name;
}

engine::GameObject* BuildUnit(engine::Transform* parent, const std::string& name,
                              const std::string& folder, AttackType attackType) {
  engine::RectTransform* root = MakeRect("_" + name, parent, kCentre, {0, 0}, {0, 0});
  engine::GameObject& object = *root->gameObject();
  AddPhysics(object);
  auto* health = object.AddComponent<HealthController>();
  // Made before the body because the steps that follow write their images, sounds and enemy
  // sprites into it.
  auto* unit = object.AddComponent<Unit>();
  unit->dieFx = true;
  engine::RectTransform* body = MakeRect("_Body", root, kCentre, {0, 0}, {0, 0});
  unit->body = body;
  // Under the body, so it turns with the figure and lies behind every part.
  AddTeamRing(*unit, body);
  const std::optional<UnitRig> rig = LoadUnitRig(folder);
  const BuiltBody built =
      rig ? BuildRiggedBody(*unit, *rig, body) : BuildIconBody(*unit, folder, body);
  AddAttack(object, attackType, built, rig ? rig->attack : std::string());
  AddSound(*unit, object, name, attackType, built.projectile);
  AddHealthBar(*unit, root, health, built.height);
  return &object;
}

}  // namespace game
