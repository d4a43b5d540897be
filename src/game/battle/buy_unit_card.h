#pragma once

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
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
