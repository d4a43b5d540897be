#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace game {

struct AgeData;
class FoodGenerator;
class UnitButton;
struct UnitData;

// One game mode's battlefield: the background, both bases' pictures with their hit-flash copies,
// and the row of unit cards of the current battle, each kept locked or unlocked by the food held.
class BattleField : public engine::Behaviour {
 public:
  engine::Ref<game::FoodGenerator> foodGenerator;
  engine::Ref<engine::Image> locationBG;
  engine::Ref<engine::Image> playerBack;
  engine::Ref<engine::Image> playerFront;
  // The enemy's layers and their copies may be absent (the zombie dungeon has no enemy base).
  engine::Ref<engine::Image> enemyBack;
  engine::Ref<engine::Image> enemyFront;
  engine::Ref<engine::Image> playerHitBack;
  engine::Ref<engine::Image> playerHitFront;
  engine::Ref<engine::Image> enemyHitBack;
  engine::Ref<engine::Image> enemyHitFront;
  engine::Ref<engine::Transform> unitCardsLayout;

  using UnitCard = std::pair<engine::Ref<UnitButton>, const UnitData*>;
  // The current battle's cards with their units, in insertion order.
  const std::vector<UnitCard>& unitCards() const { return unitCards_; }

  // data must outlive the battlefield (it points into the configuration).
  void AddUnitCard(UnitButton* card, const UnitData& data);
  // Dresses the field for a location (a background sprite) fought by enemyAge against playerAge.
  void SetBattleField(const std::string& location, const AgeData& enemyAge,
                      const AgeData& playerAge);
  // Shows the ground the battle is fought on, leaving the bases as they are.
  void ShowLocation(const std::string& location);
  void IncreaseFoodCount(float value);
  // On the first card, if there is one.
  void ShowFingerOnCard();
  void HideFingerOnCard();

 protected:
  void Update() override;

 private:
  std::vector<UnitCard> unitCards_;
};

}  // namespace game
