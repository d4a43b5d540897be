#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class ParticleSystem;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace game {

struct UnitData;

// One purchase card of the roster in the menu; the level manager fills and refreshes it.
class BuyUnitCard : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> BackgroundImg;
  engine::Ref<engine::Transform> iconPoint;
  engine::Ref<engine::Text> nameTxt;
  engine::Ref<engine::Text> priceTxt;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Button> buyBtn;
  // Bursts out of the card when it is bought.
  engine::Ref<engine::ParticleSystem> burst;
  // The price strip's face while the coins pay and while they fall short: a second sign beside
  // the price's colour, which a red-green colour-blind eye cannot tell from the strip's green.
  std::shared_ptr<engine::Sprite> paysStrip;
  std::shared_ptr<engine::Sprite> shortStrip;

  // Shows whether the coins pay the price: the strip's face.
  void ShowPays(bool pays);

  // Names the card's widgets after its place in the row, so scripts can reach each one; the buy
  // button is "BuyUnitCard" followed by the slot.
  void SetSlot(int slot);

  // The unit the card sells; it points into the configuration.
  game::UnitData* UnitData() const { return unitData_; }
  void SetUnitData(game::UnitData* data) { unitData_ = data; }

 private:
  game::UnitData* unitData_ = nullptr;
};

}  // namespace game
