#pragma once

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

struct UnitData;

// One unit card of the battle interface: pressing it spawns its unit. While the card is locked,
// lockImg lies over it and takes the presses, since the card makes no food check of its own.
class UnitButton : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> selectBtn;
  engine::Ref<engine::Transform> iconPoint;
  engine::Ref<engine::Image> lockImg;
  engine::Ref<engine::Text> priceTxt;
  engine::Ref<engine::GameObject> tutorialFinger;

  // Binds the press to spawning unitData, which must outlive the card, and shows its icon and
  // food price.
  void Init(const UnitData& unitData);
  // Names the card and its parts after its place in the row, so scripts can reach each one.
  void SetSlot(int slot);
  // Plays the unlock effect only on a change from locked to unlocked.
  void ChangeLockState(bool locked);
  bool IsLocked() const;
  void ShowFinger();
  void HideFinger();

 private:
  void Press();
  void PlayUnlockEffect();

  const UnitData* unitData_ = nullptr;
};

}  // namespace game
