/*
 * Wires one unit card: Init ties the button to a purchase, ChangeLockState moves the card between
 * locked and affordable, and Press hands the stored unit data to UnitsManager. The enabled flag of
 * lockImg is the only record of the lock, so IsLocked reads the picture itself.
 */
#include "game/battle/unit_button.h"

#include <string>

#include "engine/platform/random.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/units_manager.h"
#include "game/core/core_scriptable.h"
#include "game/core/current_records.h"
#include "game/core/helper.h"
#include "game/core/templates.h"
#include "game/core/tutorial_events.h"
#include "game/core/unit_data.h"

namespace game {

namespace {

constexpr float kPunch = Helper::CardsPunchForce;
constexpr float kIconLift = 40.0f;
constexpr float kIconTilt = 40.0f;
constexpr float kIconLiftDuration = 0.4f;
constexpr float kPunchDuration = 0.25f;
constexpr int kVibrato = 10;
constexpr float kElasticity = 1.0f;

glm::vec4 ToVec4(const Color& c) {
  return {c.r, c.g, c.b, c.a};
}

void PunchCardScale(engine::Transform* card) {
  engine::Tweens::PunchScale(card, glm::vec3(kPunch), kPunchDuration, kVibrato, kElasticity);
}

}  // namespace

void UnitButton::Init(const UnitData& unitData) {
  unitData_ = &unitData;
  if (selectBtn) {
    // Init may run again for another unit; a listener left from the earlier call would make one
    // press buy twice.
    selectBtn->onClick.RemoveAllListeners();
    selectBtn->onClick.AddListener([this] { Press(); });
  }
  if (iconPoint) {
    Helper::DeleteChildren(iconPoint.Get());
    Templates::Instantiate(unitData.IconObj, iconPoint.Get());
  }
  if (priceTxt) priceTxt->SetText(std::to_string(unitData.FoodPrice));
}

void UnitButton::SetSlot(int slot) {
  const std::string name = "UnitCard" + std::to_string(slot);
  gameObject()->SetName(name);
  if (priceTxt) priceTxt->gameObject()->SetName(name + "Price");
  if (lockImg) lockImg->gameObject()->SetName(name + "Lock");
}

bool UnitButton::IsLocked() const {
  // A card without a lock picture counts as unlocked, so it never plays the unlock effect.
  return lockImg && lockImg->enabled();
}

void UnitButton::ChangeLockState(bool locked) {
  // The old state must be read before SetEnabled below overwrites it, or no change from locked to
  // unlocked would be seen.
  if (IsLocked() && !locked) {
    PlayUnlockEffect();
  } else if (locked && priceTxt) {
    if (const CoreScriptable* core = CurrentCore())
      priceTxt->SetColor(ToVec4(core->NotEnoughColor));
  }
  if (lockImg) lockImg->SetEnabled(locked);
}

void UnitButton::PlayUnlockEffect() {
  if (iconPoint) {
    engine::Tweens::PunchPosition(iconPoint.Get(), {0, kIconLift * kPunch, 0}, kIconLiftDuration,
                                  kVibrato, kElasticity);
    const float tilt = engine::Random::Range(-kPunch, kPunch);
    engine::Tweens::PunchRotation(iconPoint.Get(), {kIconTilt * tilt, 0, 0}, kPunchDuration,
                                  kVibrato, kElasticity);
  }
  PunchCardScale(transform());
  // White undoes the NotEnoughColor tint that ChangeLockState puts on the price while the card is
  // locked.
  if (priceTxt) priceTxt->SetColor(glm::vec4(1.0f));
  TutorialEvents::StepDone().Invoke(TutorialStepType::WaitForFirstFood);
}

void UnitButton::Press() {
  if (unitData_) {
    if (UnitsManager* units = UnitsManager::Instance()) units->BuyUnit(*unitData_);
  }
  // Ends a punch still running, so that quick presses each start from the card's resting scale
  // instead of a half-punched one.
  engine::TweenManager::Complete(transform());
  PunchCardScale(transform());
}

void UnitButton::ShowFinger() {
  if (tutorialFinger) tutorialFinger->SetActive(true);
}

void UnitButton::HideFinger() {
  if (tutorialFinger) tutorialFinger->SetActive(false);
}

}  // namespace game
