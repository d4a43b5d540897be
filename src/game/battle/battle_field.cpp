/*
 * Dresses the battlefield with sprites and keeps the unit cards' locks in step with the food.
 * SetBattleField loads the pictures and repeats those of the bases on their hit-flash copies,
 * while Update checks every card's price against the food each frame. An absent image or food
 * generator is passed over.
 */
#include "game/battle/battle_field.h"

#include "engine/render/sprite_cache.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "game/battle/food_generator.h"
#include "game/battle/unit_button.h"
#include "game/core/age_data.h"
#include "game/core/unit_data.h"

namespace game {

namespace {

void ShowSprite(const engine::Ref<engine::Image>& image, const std::string& sprite) {
  if (image) image->SetSprite(engine::SpriteCache::Load(sprite));
}

// A hit-flash copy shows the same picture as its layer.
void CopySprite(const engine::Ref<engine::Image>& copy, const engine::Ref<engine::Image>& layer) {
  if (copy && layer) copy->SetSprite(layer->sprite());
}

}  // namespace

void BattleField::AddUnitCard(UnitButton* card, const UnitData& data) {
  unitCards_.emplace_back(card, &data);
  card->transform()->SetParent(unitCardsLayout.Get(), false);
  card->transform()->SetLocalScale(glm::vec3(1.0f));
}

void BattleField::SetBattleField(const std::string& location, const AgeData& enemyAge,
                                 const AgeData& playerAge) {
  ShowSprite(locationBG, location);
  ShowSprite(playerBack, playerAge.homeBack);
  ShowSprite(playerFront, playerAge.homeFront);
  ShowSprite(enemyBack, enemyAge.homeBack);
  ShowSprite(enemyFront, enemyAge.homeFront);
  // The copies read the sprite their layer holds now, so they must come after the layers are set,
  // or a hit would flash the previous picture.
  CopySprite(playerHitBack, playerBack);
  CopySprite(playerHitFront, playerFront);
  CopySprite(enemyHitBack, enemyBack);
  CopySprite(enemyHitFront, enemyFront);
}

void BattleField::ShowLocation(const std::string& location) {
  ShowSprite(locationBG, location);
}

void BattleField::IncreaseFoodCount(float value) {
  if (foodGenerator) foodGenerator->IncreaseFood(value);
}

void BattleField::ShowFingerOnCard() {
  if (!unitCards_.empty() && unitCards_.front().first) unitCards_.front().first->ShowFinger();
}

void BattleField::HideFingerOnCard() {
  if (!unitCards_.empty() && unitCards_.front().first) unitCards_.front().first->HideFinger();
}

void BattleField::Update() {
  if (!foodGenerator) return;
  // Only whole food counts: with 4.9 held this is 4 and a card priced 5 stays locked, while
  // exactly 5 unlocks it.
  const int food = foodGenerator->FoodCount();
  for (const auto& [card, unit] : unitCards_)
    if (card) card->ChangeLockState(food < unit->FoodPrice);
}

}  // namespace game
