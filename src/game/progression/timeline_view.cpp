/*
 * Chooses which panel of the evolution sub-tab shows and fills it with the current age's icon and
 * name. Start subscribes to the managers: an evolution goes through ShowProgress, which picks the
 * panel, the winning of all locations goes straight to UpdateDisplay, and an age change rewrites
 * only the timeline labels. No separate record of the shown panel is kept; ShownPanel reads it
 * back from the objects' own active flags.
 */
#include "game/progression/timeline_view.h"

#include <fmt/format.h>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/battle/level_manager.h"
#include "game/core/age_data.h"
#include "game/core/helper.h"
#include "game/core/templates.h"
#include "game/progression/evolution_manager.h"
#include "game/services/sound_manager.h"

namespace game {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

bool IsShown(const engine::Ref<engine::GameObject>& object) {
  return object && object->activeSelf();
}

}  // namespace

void TimelineView::Start() {
  if (EvolutionManager* evolution = EvolutionManager::Instance())
    evolved_ = evolution->OnEvolved().Subscribe([this] { ShowProgress(); });
  if (LevelManager* levels = LevelManager::Instance()) {
    allLocationsComplete_ = levels->OnAllLocationsComplete().Subscribe([this] { UpdateDisplay(); });
    changeAge_ = levels->OnChangeAge().Subscribe([this] { SetTimelineLabels(); });
  }
  SetTimelineLabels();
}

void TimelineView::OnEnable() {
  ShowProgress();
}

void TimelineView::ShowProgress() {
  const LevelManager* levels = LevelManager::Instance();
  if (!levels) return;
  // Tested before MaxAge, so a player who meets both conditions gets the complete panel.
  if (levels->AllLocationsComplete()) {
    UpdateDisplay();
    return;
  }
  // Below the last age nothing is touched: the panels stay as they were.
  if (!levels->MaxAge()) return;
  SetActive(defaultPanel, false);
  SetActive(maxAgePanel, true);
  ShowAge(maxAgeVisualPoint.Get(), maxAgeNameTxt.Get());
}

void TimelineView::UpdateDisplay() {
  SetActive(defaultPanel, false);
  SetActive(maxAgePanel, false);
  SetActive(completeTimelinePanel, true);
  ShowAge(ageVisualPoint.Get(), ageNameTxt.Get());
  if (!resetTimelineBtn) return;
  // This method runs again on later enables and events. Without the clearing, each run would add a
  // listener and one click would reset the timeline several times.
  resetTimelineBtn->onClick.RemoveAllListeners();
  resetTimelineBtn->onClick.AddListener([] {
    if (LevelManager* levels = LevelManager::Instance()) levels->ResetTimeline();
    if (SoundManager* sound = SoundManager::Instance()) sound->ClickSound();
  });
}

std::string TimelineView::ShownPanel() const {
  if (IsShown(completeTimelinePanel)) return "complete";
  if (IsShown(maxAgePanel)) return "maxAge";
  return "default";
}

void TimelineView::SetTimelineLabels() {
  const LevelManager* levels = LevelManager::Instance();
  // The timeline counts from 0 and the label from 1: timeline 0 reads "Timeline 1", as it does
  // without a level manager.
  const std::string label =
      fmt::format("Timeline {0}", (levels ? levels->currentTimeline() : 0) + 1);
  if (currentTimelineLabel) currentTimelineLabel->SetText(label);
  if (maxAgeTimelineLabel) maxAgeTimelineLabel->SetText(label);
}

void TimelineView::ShowAge(engine::Transform* point, engine::Text* name) {
  const LevelManager* levels = LevelManager::Instance();
  const AgeData* age = levels ? levels->PlayerAge() : nullptr;
  if (!age) return;
  if (point) {
    // The old icon goes first, or repeated calls would pile icons up under the point. An age
    // without units leaves it empty.
    Helper::DeleteChildren(point);
    if (!age->unitDatas.empty()) Templates::Instantiate(age->unitDatas.front().IconObj, point);
  }
  if (name) name->SetText(age->ageName);
}

}  // namespace game
