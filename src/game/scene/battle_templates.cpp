/*
 * Turns names from the configuration into builder functions. RegisterBattleTemplates hands them to
 * Templates; a builder takes a parent, makes its object beneath it and returns it, so registering
 * creates no card, icon or unit by itself. The card builders put a view component on the card's
 * root and give it references to the parts, with the texts still empty. Art paths are derived from
 * age and unit names, so renaming an age or a unit means renaming its folder too.
 */
#include "game/scene/battle_templates.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/particles/particle_system.h"
#include "engine/render/sprite_cache.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/press_blocker.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle/buy_unit_card.h"
#include "game/battle/unit_button.h"
#include "game/core/core_scriptable.h"
#include "game/core/templates.h"
#include "game/scene/unit_template.h"
#include "game/scene/widget_factory.h"

namespace game {

namespace {

using namespace widgets;

// The zombie roster belongs to no age, so its folder is fixed here, already in the form FolderName
// would give.
constexpr const char* kZombieFolder = "zombies";

// In-battle unit card.
constexpr glm::vec2 kUnitCardSize{150, 184};
constexpr glm::vec2 kUnitCardIconPos{0, 20};
constexpr glm::vec2 kUnitCardIconSize{120, 120};
constexpr glm::vec2 kUnitCardFoodIconPos{-44, -66};
constexpr glm::vec2 kUnitCardFoodIconSize{40, 40};
constexpr glm::vec2 kUnitCardPricePos{16, -66};
// Tall enough for the font and its outline, so a price shrinks only when it is too wide.
constexpr glm::vec2 kUnitCardPriceSize{90, 46};
constexpr int kUnitCardPriceFont = 32;
constexpr glm::vec2 kFingerPos{40, -60};
constexpr glm::vec2 kFingerSize{110, 110};

// Purchase card of the roster, laid out on the card picture's window and price strip.
constexpr glm::vec2 kBuyCardSize{220, 288};
constexpr glm::vec2 kBuyCardIconPos{0, 36};
constexpr glm::vec2 kBuyCardIconSize{140, 140};
constexpr glm::vec2 kBuyCardNamePos{0, -54};
constexpr glm::vec2 kBuyCardNameSize{190, 34};
constexpr int kBuyCardNameFont = 26;
constexpr glm::vec2 kBuyButtonPos{0, -101};
constexpr glm::vec2 kBuyButtonSize{196, 52};
constexpr glm::vec2 kBuyCoinPos{-62, 0};
constexpr glm::vec2 kBuyCoinSize{40, 40};
constexpr glm::vec2 kBuyPricePos{16, 0};
constexpr glm::vec2 kBuyPriceSize{120, 46};
constexpr int kBuyPriceFont = 30;

const glm::vec4 kOutline{0.17f, 0.12f, 0.13f, 1.0f};

// Art folder names: lower case, spaces as underscores.
std::string FolderName(const std::string& name) {
  std::string folder = name;
  // The parameter is unsigned because std::tolower is undefined for negative char values. "Stone
  // Age" becomes "stone_age".
  std::transform(folder.begin(), folder.end(), folder.begin(), [](unsigned char c) {
    return c == ' ' ? '_' : static_cast<char>(std::tolower(c));
  });
  return folder;
}

engine::Text* Label(const std::string& name, engine::Transform* parent, int fontSize,
                    glm::vec2 position, glm::vec2 size, const Anchor& anchor = kCentre) {
  engine::Text* text = MakeText(name, parent, "", fontSize, anchor, position, size);
  text->SetOutline(kOutline, 3);
  return text;
}

engine::GameObject* BuildUnitCard(engine::Transform* parent) {
  engine::Button* root =
      MakeButton("UnitCard", parent, "art/ui/unit_card.svg", "", kCentre, {0, 0}, kUnitCardSize);
  engine::Transform* card = root->transform();
  auto* view = root->gameObject()->AddComponent<UnitButton>();
  view->selectBtn = root;
  // An empty 120 by 120 rect. What BuildIcon makes stretches over its parent, so an icon placed
  // here takes its size from this rect.
  view->iconPoint = MakeRect("_IconPoint", card, kCentre, kUnitCardIconPos, kUnitCardIconSize);
  MakeDecoration("_FoodIcon", card, "art/ui/icon_food.svg", kCentre, kUnitCardFoodIconPos,
                 kUnitCardFoodIconSize);
  view->priceTxt =
      Label("UnitCardPrice", card, kUnitCardPriceFont, kUnitCardPricePos, kUnitCardPriceSize);
  FitAmount(view->priceTxt.Get());
  // Drawn over the whole card and a raycast target that keeps its presses: without the blocker
  // they would bubble up to the card's own button, its parent.
  engine::Image* lock =
      MakeImage("UnitCardLock", card, "art/ui/unit_card_locked.svg", kStretch, {0, 0}, {0, 0});
  lock->gameObject()->AddComponent<engine::PressBlocker>();
  view->lockImg = lock;
  engine::Image* finger = MakeDecoration("_TutorialFinger", card, "art/ui/finger.svg", kCentre,
                                         kFingerPos, kFingerSize);
  // Built after the lock and so drawn over it. It starts hidden, and the view is given the object
  // rather than the image so that it can be switched on.
  finger->gameObject()->SetActive(false);
  view->tutorialFinger = finger->gameObject();
  return root->gameObject();
}

// Stars thrown out of a card's middle in every direction, falling as they fade.
engine::ParticleSystem* BuildBuyBurst(engine::Transform* card) {
  engine::RectTransform* rect = MakeRect("BuyUnitCardBurst", card, kCentre, {0, 0}, {0, 0});
  auto* particles = rect->gameObject()->AddComponent<engine::ParticleSystem>();
  particles->SetRaycastTarget(false);
  particles->SetSprite(engine::SpriteCache::Load("art/ui/icon_star.svg"));
  engine::ParticleSettings& settings = particles->settings();
  settings.duration = 0.5f;
  settings.looping = false;
  // Without this the stars would fly as soon as the card is made.
  settings.playOnAwake = false;
  settings.maxParticles = 24;
  settings.simulationSpace = engine::ParticleSpace::World;
  settings.startLifetime = {0.5f, 0.8f};
  settings.startSpeed = {320.0f, 620.0f};
  settings.startSize = {28.0f, 46.0f};
  // Against this pull a star thrown straight up at 320 turns after 320 / 900 = 0.36 s and falls
  // within its life of at least 0.5 s; one at 620 turns after 0.69 s, so a short-lived one can
  // fade while still rising.
  settings.gravity = {0.0f, -900.0f};
  settings.rateOverTime = 0;
  // With no steady emission, all 20 stars leave at time 0; the limit of 24 has room for one full
  // burst.
  settings.bursts = {{0.0f, 20}};
  settings.shape = {engine::ParticleShapeType::Point, 0.0f, 0.0f};
  settings.sizeOverLifetime.keys = {{0.0f, 1.0f}, {1.0f, 0.5f}};
  settings.colorOverLifetime.keys = {
      {0.0f, glm::vec4(1)}, {0.6f, glm::vec4(1)}, {1.0f, glm::vec4(1, 1, 1, 0)}};
  return particles;
}

engine::GameObject* BuildBuyUnitCard(engine::Transform* parent, const std::string& background) {
  engine::RectTransform* root = MakeRect("BuyUnitCard", parent, kCentre, {0, 0}, kBuyCardSize);
  auto* view = root->gameObject()->AddComponent<BuyUnitCard>();
  view->canvasGroup = root->gameObject()->AddComponent<engine::CanvasGroup>();
  view->BackgroundImg = MakeDecoration("_Background", root, background, kStretch, {0, 0}, {0, 0});
  view->iconPoint = MakeRect("_IconPoint", root, kCentre, kBuyCardIconPos, kBuyCardIconSize);
  view->nameTxt =
      Label("BuyUnitCardName", root, kBuyCardNameFont, kBuyCardNamePos, kBuyCardNameSize);
  engine::Button* buy = MakeButton("BuyUnitCardButton", root, "art/ui/button_green.svg", "",
                                   kCentre, kBuyButtonPos, kBuyButtonSize);
  view->buyBtn = buy;
  // The same picture the button was made with above, so the two paths must change together.
  view->paysStrip = engine::SpriteCache::Load("art/ui/button_green.svg");
  view->shortStrip = engine::SpriteCache::Load("art/ui/button_grey.svg");
  // The whole card takes the press, not only its price strip.
  const glm::vec2 cardMin = -kBuyCardSize / 2.0f - (kBuyButtonPos - kBuyButtonSize / 2.0f);
  // Both corners are measured from the button's matching corner. Lower left: (-110, -144) - (-98,
  // -127) = (-12, -17). Upper right: (110, 144) - (98, -75) = (12, 219).
  const glm::vec2 cardMax = kBuyCardSize / 2.0f - (kBuyButtonPos + kBuyButtonSize / 2.0f);
  // Negative padding grows the press area, hence the changed sign of the upper-right pair: (-12,
  // -17, -12, -219) widens 196 by 24 to 220 and raises 52 by 236 to 288, the card's size.
  buy->GetComponent<engine::Image>()->SetRaycastPadding(
      {cardMin.x, cardMin.y, -cardMax.x, -cardMax.y});
  MakeDecoration("_Coin", buy->transform(), "art/ui/icon_coin.svg", kCentre, kBuyCoinPos,
                 kBuyCoinSize);
  view->priceTxt =
      Label("BuyUnitCardPrice", buy->transform(), kBuyPriceFont, kBuyPricePos, kBuyPriceSize);
  FitAmount(view->priceTxt.Get());
  view->burst = BuildBuyBurst(root);
  return root->gameObject();
}

engine::GameObject* BuildIcon(engine::Transform* parent, const std::string& sprite) {
  engine::Image* icon = MakeDecoration("_Icon", parent, sprite, kStretch, {0, 0}, {0, 0});
  // Keeps the picture's proportions when the parent's rect has a different shape.
  icon->SetPreserveAspect(true);
  return icon->gameObject();
}

void RegisterRoster(const std::vector<UnitData>& roster, const std::string& ageFolder) {
  for (const UnitData& unit : roster) {
    // An age "Stone Age" with a unit "Rock Thrower" would give "art/units/stone_age/rock_thrower".
    // ageFolder arrives already converted; the unit's name is converted here.
    const std::string folder = "art/units/" + ageFolder + "/" + FolderName(unit.Name);
    // The registered functions can run after this loop has ended, so they capture copies; a
    // reference to a local would dangle by then.
    const std::string name = unit.Name;
    const AttackType attackType = unit.UnitStats.AttackType;
    Templates::Register(unit.IconObj, [folder](engine::Transform* parent) {
      return BuildIcon(parent, folder + "/icon.svg");
    });
    Templates::Register(unit.UnitPrefab, [name, folder, attackType](engine::Transform* parent) {
      return BuildUnit(parent, name, folder, attackType);
    });
  }
}

}  // namespace

void RegisterBattleTemplates(const CoreScriptable& core) {
  Templates::Register(core.UnitCardRef, BuildUnitCard);
  Templates::Register(core.BuyUnitCardRef,
                      [background = core.BuyCardDefaultBGImg](engine::Transform* parent) {
                        return BuildBuyUnitCard(parent, background);
                      });
  for (const AgeData& age : core.AgeDatas) RegisterRoster(age.unitDatas, FolderName(age.ageName));
  RegisterRoster(core.ZombiUnitsDatas, kZombieFolder);
}

}  // namespace game
