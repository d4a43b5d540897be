#include "game/ui/tutorial_manager.h"

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/automation/dump_registry.h"
#include "engine/platform/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle/level_manager.h"
#include "game/core/save_data.h"
#include "game/core/save_manager.h"
#include "game/ui/ui_window.h"

namespace game {

namespace {

// The steps a restart cannot leave waiting: each needs the player to be where a restart never
// puts them (mid-battle, or on a screen the step moves on from by itself).
constexpr TutorialStepType kSelfCompletingSteps[] = {TutorialStepType::FinishFirstSpawn,
                                                     TutorialStepType::FinishFoodUpgrade,
                                                     TutorialStepType::FinishQuests};

// The hand's fingertip sits this far from its centre, along the way it points.
constexpr float kFingerReach = 58.0f;
// Where along the target's width the fingertip lands.
constexpr float kFingerAcross = 0.8f;

bool CoveredByPopUp(const engine::RectTransform* target) {
  for (const UIWindow* window : UIWindow::OpenPopUps()) {
    const bool holdsTarget = target && target->IsChildOf(window->transform());
    if (!holdsTarget) return true;
  }
  return false;
}

SaveData* Save() {
  SaveManager* saves = SaveManager::Instance();
  return saves ? &saves->GameData() : nullptr;
}

}  // namespace

void TutorialManager::OnAwake() {
  dump_ = engine::DumpRegistry::Add("tutorial", [this] {
    const SaveData* save = Save();
    const engine::RectTransform* target = Target();
    return nlohmann::ordered_json{
        {"active", active_},
        {"step", tutorStepId_},
        {"name", active_ ? nlohmann::ordered_json(TutorialStepName(stepId_)) : nullptr},
        {"completed", save && save->tutorCompleted},
        {"target", target ? nlohmann::ordered_json(target->gameObject()->name()) : nullptr}};
  });
}

int TutorialManager::StepCount() const {
  if (tutorId < 0 || tutorId >= static_cast<int>(tutorials.size())) return 0;
  return static_cast<int>(tutorials[static_cast<size_t>(tutorId)].stepsAction.size());
}

void TutorialManager::Init() {
  SaveData* save = Save();
  active_ = false;
  tutorStepId_ = 0;
  if (!save || save->tutorCompleted) return;
  if (StepCount() == 0) {
    engine::Log::Error("Tutorial {} has no steps", tutorId);
    return;
  }
  const int finished = save->tutorStepsCompleted;
  for (int i = 0; i < finished; ++i) {
    TutorialStep();
    StepComplete();
    if (!active_) return;
  }
  engine::Log::Info("Start Tutorial");
  TutorialStep();
  const LevelManager* level = LevelManager::Instance();
  if (level && level->battleCounter() == 1) CompleteStepIf(TutorialStepType::PointAtFirstUnitCard);
  for (TutorialStepType step : kSelfCompletingSteps) CompleteStepIf(step);
}

void TutorialManager::TutorialStep() {
  active_ = true;
  const TutorialStepAction& step =
      tutorials[static_cast<size_t>(tutorId)].stepsAction[static_cast<size_t>(tutorStepId_)];
  stepId_ = step.step;
  if (step.action) step.action();
}

void TutorialManager::StepComplete() {
  if (!active_) return;
  tutorStepId_ += 1;
  SaveData* save = Save();
  if (save) save->tutorStepsCompleted = tutorStepId_;
  if (tutorStepId_ >= StepCount()) {
    if (save) save->tutorCompleted = true;
    active_ = false;
    PointAt(nullptr, "");
    engine::Log::Info("Tutorial end!");
    return;
  }
  TutorialStep();
}

void TutorialManager::CompleteStepIf(TutorialStepType step) {
  if (active_ && stepId_ == step) StepComplete();
}

void TutorialManager::CompleteStep(TutorialStepType step) {
  if (TutorialManager* tutorial = Instance()) tutorial->CompleteStepIf(step);
}

bool TutorialManager::WaitsAt(TutorialStepType step) {
  const TutorialManager* tutorial = Instance();
  return tutorial && tutorial->active_ && tutorial->stepId_ == step;
}

void TutorialManager::CompleteStepSoon(TutorialStepType step) {
  Invoke([this, step] { CompleteStepIf(step); }, kSelfCompleteDelay);
}

void TutorialManager::PointAt(engine::RectTransform* target, std::string text) {
  target_ = target;
  ShowHint(std::move(text));
}

void TutorialManager::ShowHint(std::string text) {
  hintText_ = std::move(text);
  if (hint) hint->SetText(hintText_);
  Place();
}

void TutorialManager::HideFingerOn(const engine::RectTransform* target) {
  if (target_.Get() == target) PointAt(nullptr, "");
}

void TutorialManager::ShowBattleBtnFinger() {
  PointAt(battleBtnFinger.Get(), "Tap BATTLE to start your first fight");
}

void TutorialManager::HideBattleBtnFinger() {
  HideFingerOn(battleBtnFinger.Get());
}

void TutorialManager::ShowUpgradeFoodFinger() {
  PointAt(upgradeBtnFinger.Get(), "Buy a food upgrade: food grows faster in every battle");
}

void TutorialManager::HideUpgradeFoodFinger() {
  HideFingerOn(upgradeBtnFinger.Get());
}

void TutorialManager::ShowEvolveFinger() {
  PointAt(evolveBtnFinger.Get(), "Evolve once you have the coins; now finish the daily quest");
}

void TutorialManager::HideEvolveFinger() {
  HideFingerOn(evolveBtnFinger.Get());
}

void TutorialManager::LateUpdate() {
  Place();
}

bool TutorialManager::HintBelow(const engine::Rect& aim) const {
  const engine::Text* line = hint.Get();
  if (!line || !line->gameObject()->activeInHierarchy()) return false;
  const auto* rect = dynamic_cast<const engine::RectTransform*>(line->transform());
  if (!rect) return false;
  const engine::Rect band = rect->worldRect();
  return band.y + band.height <= aim.y && band.y + band.height > aim.y - 2 * kFingerReach;
}

void TutorialManager::PlaceHint() {
  auto* rect = hint ? dynamic_cast<engine::RectTransform*>(hint->transform()) : nullptr;
  if (!rect) return;
  const TabsWindow* tabs = menuTabs.Get();
  const std::optional<TabType> open =
      tabs && tabs->gameObject()->activeInHierarchy() ? tabs->CurrentTabType() : std::nullopt;
  const bool low = open && *open != TabType::MainBattle;
  rect->SetAnchoredPosition(low ? hintLowPosition : hintHighPosition);
}

// Follows the target as layouts move it, and hides, with its line, while the target is off
// screen (a menu tab during a battle). A pop-up window has the player's attention, and the guide
// would cover its title: it waits for the window to close, unless the target lies inside it.
void TutorialManager::Place() {
  engine::RectTransform* target = target_.Get();
  const bool covered = (target || !hintText_.empty()) && CoveredByPopUp(target);
  const bool targetAway = target && !target->gameObject()->activeInHierarchy();
  if (hint) hint->gameObject()->SetActive(!hintText_.empty() && !covered && !targetAway);
  PlaceHint();
  if (!finger) return;
  const bool shown = target && !targetAway && !covered;
  finger->gameObject()->SetActive(shown);
  if (!shown) return;
  const engine::Rect aim = target->worldRect();
  const auto* area = dynamic_cast<const engine::RectTransform*>(finger->parent());
  const float bottom = area ? area->worldRect().y : 0.0f;
  // From below, pointing up; from above where the target sits at the bottom of the screen, or
  // where the hand would hide words of the hint below the target.
  const bool fromAbove = aim.y - 2 * kFingerReach < bottom || HintBelow(aim);
  // Off-centre, so the hand's body leaves the target's centre in view: the value a button shows
  // above it, or the caption of the button below.
  const glm::vec2 tip{aim.x + aim.width * kFingerAcross, fromAbove ? aim.y + aim.height : aim.y};
  const float centreY = fromAbove ? tip.y + kFingerReach : tip.y - kFingerReach;
  finger->SetPosition({tip.x, centreY, 0.0f});
  finger->SetLocalEulerAngles({0, 0, fromAbove ? 180.0f : 0.0f});
}

}  // namespace game
