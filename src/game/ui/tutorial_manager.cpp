#include "game/ui/tutorial_manager.h"

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/automation/dump_registry.h"
#include "engine/platform/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle/level_flow.h"
#include "game/core/current_records.h"
#include "game/core/save_data.h"
#include "game/core/tutorial_events.h"
#include "game/core/ui_window.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_tab_panel.h"

namespace game {

namespace {

// The steps a restart cannot leave waiting: each needs the player to be where a restart never
// puts them (mid-battle, or on a screen the step moves on from by itself).
constexpr TutorialStepType kSelfCompletingSteps[] = {
    TutorialStepType::FinishFirstSpawn, TutorialStepType::FinishFoodUpgrade,
    TutorialStepType::ExplainEvolution, TutorialStepType::FinishQuests};

// The hand's fingertip sits this far from its centre, along the way it points.
constexpr float kFingerReach = 58.0f;
// Where along the target's width the fingertip lands.
constexpr float kFingerAcross = 0.8f;

// What a battle asks of the player whatever the step waits for in the menu.
constexpr const char* kBattleText = "Send units down the lanes and destroy the enemy base";

// The most recent pop-up window that stands over target, if any.
const UIWindow* WindowOver(const engine::RectTransform* target) {
  for (const UIWindow* window : UIWindow::OpenPopUps()) {
    const bool holdsTarget = target && target->IsChildOf(window->transform());
    if (!holdsTarget) return window;
  }
  return nullptr;
}

engine::RectTransform* RectOf(const engine::Button* button) {
  return button ? static_cast<engine::RectTransform*>(button->transform()) : nullptr;
}

bool Shown(const engine::RectTransform* rect) {
  return rect && rect->gameObject()->activeInHierarchy();
}

engine::RectTransform* TabButton(const TabsWindow* bar, TabType type) {
  return bar ? bar->TabButtonRect(type) : nullptr;
}

bool IsSubTab(TabType type) {
  return type == TabType::SubUpgrades || type == TabType::SubEvolution;
}

}  // namespace

void TutorialManager::OnAwake() {
  stepDone_ =
      TutorialEvents::StepDone().Subscribe([this](TutorialStepType step) { CompleteStepIf(step); });
  dump_ = engine::DumpRegistry::Add("tutorial", [this] {
    const SaveData* save = CurrentSave();
    const engine::RectTransform* target = Target();
    return nlohmann::ordered_json{
        {"active", active_},
        {"step", tutorStepId_},
        {"name", active_ ? nlohmann::ordered_json(TutorialStepName(stepId_)) : nullptr},
        {"completed", save && save->tutorCompleted},
        {"target", target ? nlohmann::ordered_json(target->gameObject()->name()) : nullptr},
        {"pointing",
         Pointing() ? nlohmann::ordered_json(Pointing()->gameObject()->name()) : nullptr}};
  });
}

int TutorialManager::StepCount() const {
  if (tutorId < 0 || tutorId >= static_cast<int>(tutorials.size())) return 0;
  return static_cast<int>(tutorials[static_cast<size_t>(tutorId)].stepsAction.size());
}

void TutorialManager::Init() {
  SaveData* save = CurrentSave();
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
  if (level::BattleCount() == 1) CompleteStepIf(TutorialStepType::PointAtFirstUnitCard);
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
  SaveData* save = CurrentSave();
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
  engine::Ref<engine::RectTransform> aimed = target;
  Guide([aimed, text = std::move(text)] { return TutorialAim{aimed.Get(), text}; });
}

void TutorialManager::Guide(std::function<TutorialAim()> aim) {
  aim_ = std::move(aim);
  Place();
}

engine::RectTransform* TutorialManager::Target() const {
  return active_ && aim_ ? aim_().target : nullptr;
}

bool TutorialManager::InBattle() {
  const UIManager* ui = UIManager::Instance();
  if (!ui) return false;
  const auto up = [](const engine::Ref<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
  };
  return up(ui->battleUI) || up(ui->dungeonBattleUI);
}

void TutorialManager::HideFingerOn(const engine::RectTransform* target) {
  if (Target() == target) PointAt(nullptr, "");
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

// The tab that shows target, from the outermost closed panel in: the main tab first, then the
// sub-tab inside it.
engine::RectTransform* TutorialManager::RouteInMenu(engine::RectTransform* target) const {
  if (!target || Shown(target)) return target;
  engine::RectTransform* way = nullptr;
  for (engine::Transform* at = target->parent(); at; at = at->parent()) {
    const UITabPanel* panel = at->gameObject()->GetComponent<UITabPanel>();
    if (!panel || panel->gameObject()->activeSelf()) continue;
    const TabType type = panel->TabType();
    way = TabButton(IsSubTab(type) ? upgradeTabs.Get() : menuTabs.Get(), type);
  }
  return way;
}

TutorialAim TutorialManager::Route(const TutorialAim& aim) const {
  engine::RectTransform* target = aim.target;
  if (const UIWindow* window = WindowOver(target)) {
    // The window has the player's attention, and the hint would cover its title.
    engine::RectTransform* way =
        RectOf(window->guideBtn ? window->guideBtn.Get() : window->escapeBtn.Get());
    return {Shown(way) ? way : nullptr, Shown(way) ? "" : aim.text};
  }
  if (InBattle()) {
    if (Shown(target)) return {target, aim.text};
    engine::RectTransform* card = litUnitCard ? litUnitCard() : nullptr;
    return {card, aim.fight ? aim.text : kBattleText};
  }
  if (aim.fight) target = battleBtnFinger.Get();
  return {RouteInMenu(target), aim.text};
}

void TutorialManager::PlaceHint(bool low) {
  auto* rect = hint ? dynamic_cast<engine::RectTransform*>(hint->transform()) : nullptr;
  if (!rect) return;
  const TabsWindow* tabs = menuTabs.Get();
  const std::optional<TabType> open =
      tabs && tabs->gameObject()->activeInHierarchy() ? tabs->CurrentTabType() : std::nullopt;
  low = low || (open && *open != TabType::MainBattle);
  rect->SetAnchoredPosition(low ? hintLowPosition : hintHighPosition);
}

// Every frame, so the finger follows the target as layouts move it and the way as the game moves
// on (a tab opened, a battle started, a window opened on top).
void TutorialManager::Place() {
  const TutorialAim aim = active_ && aim_ ? aim_() : TutorialAim{};
  const TutorialAim way = active_ ? Route(aim) : TutorialAim{};
  pointing_ = Shown(way.target) ? way.target : nullptr;
  if (hint) {
    hint->SetText(way.text);
    hint->gameObject()->SetActive(!way.text.empty());
    PlaceHint(WindowOver(aim.target) != nullptr);
  }
  PlaceFinger(way.target);
}

void TutorialManager::PlaceFinger(engine::RectTransform* at) {
  if (!finger) return;
  const bool shown = Shown(at);
  finger->gameObject()->SetActive(shown);
  if (!shown) return;
  const engine::Rect aim = at->worldRect();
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
