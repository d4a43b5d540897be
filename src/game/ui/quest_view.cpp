/*
 * Draws the active quest and lets its button claim the reward. Start subscribes to the quest
 * manager, and each update runs UpdateDisplay, which reads everything afresh and keeps no quest
 * state of its own. It first shows or hides the panel, then fills in the labels, the bar, the
 * reward and the hint.
 */
#include "game/ui/quest_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/platform/culture.h"
#include "engine/render/sprite_cache.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/level_flow.h"
#include "game/core/core_scriptable.h"
#include "game/core/current_records.h"
#include "game/core/helper.h"
#include "game/progression/quests_manager.h"
#include "game/ui/end_battle_window.h"
#include "game/ui/tab_type.h"
#include "game/ui/tabs_window.h"
#include "game/ui/ui_manager.h"

namespace game {

namespace {

void SetSprite(const engine::Ref<engine::Image>& image, const std::string& path) {
  // An empty path leaves the previous sprite in place.
  if (image && !path.empty()) image->SetSprite(engine::SpriteCache::Load(path));
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// Every rewarded ad counts, and a newcomer sees only a locked Shop: the places open now.
std::string AdPlaces() {
  std::string places = "Any ad counts: the food boost in battle";
  // With the limit at 4, a count of 3 already names the double reward, one battle ahead of the end
  // window's own test.
  if (level::Running() && level::BattleCount() + 1 >= EndBattleWindow::kDoubleRewardFromBattle)
    places += ", Collect x2";
  const UIManager* ui = UIManager::Instance();
  const TabsWindow* bar = ui ? ui->mainTabsWindow.Get() : nullptr;
  if (bar && !bar->IsLocked(TabType::MainShop)) places += ", the Shop";
  return places;
}

}  // namespace

void QuestView::Start() {
  if (QuestsManager* quests = QuestsManager::Instance())
    onQuestUpdated_ = quests->OnQuestUpdated().Subscribe([this] { UpdateDisplay(); });
  // Draws the present state without waiting for the first quest event.
  UpdateDisplay();
}

void QuestView::UpdateDisplay() {
  QuestsManager* quests = QuestsManager::Instance();
  const bool shown = quests && quests->IsAnyQuestActive();
  if (canvasGroup) {
    canvasGroup->SetAlpha(shown ? 1.0f : 0.0f);
    // A hidden panel lets presses through to whatever lies beneath.
    canvasGroup->SetBlocksRaycasts(shown);
  }
  // Past this point quests is not null, since shown includes that test. A hidden panel keeps its
  // old texts.
  if (!shown) return;
  if (actionBtn) {
    // UpdateDisplay runs many times; without this, one press would claim the reward once per
    // earlier update.
    actionBtn->onClick.RemoveAllListeners();
    actionBtn->onClick.AddListener([] {
      if (QuestsManager* manager = QuestsManager::Instance()) manager->QuestCompleteReward();
    });
  }
  SetText(questLabelTxt, quests->GetQuestName());
  SetText(dailyProgressLabelTxt, fmt::format("Daily {0}/5", quests->QuestsDailyOrder()));

  const QuestType type = quests->activeQuestType();
  const float goal = quests->GetQuestGoal(type);
  const float progress = quests->ActiveQuestProgress();
  const engine::Culture& culture = engine::Culture::Current();
  // With no ad to watch, the bar tells when the quest gives way to the next.
  if (const std::optional<float> left = quests->AdlessSecondsLeft()) {
    // Rounded up, so 4.2 seconds read as 5 and the count does not show 0 while time remains.
    SetText(progressTxt,
            fmt::format("No ads: next quest in {0} s", culture.FormatFixed(std::ceil(*left), 0)));
  } else {
    SetText(progressTxt,
            fmt::format("{0}/{1}", culture.FormatFixed(progress, 0), culture.FormatFloat(goal)));
  }
  if (progressFill)
    progressFill->SetFillAmount(goal > 0 ? std::clamp(progress / goal, 0.0f, 1.0f) : 1.0f);
  const QuestScriptable* quest = quests->GetQuest(type);
  // A quest type without a record shows a reward of 0 and keeps the earlier icon.
  SetText(rewardTxt, Helper::FormatNumber(quest ? static_cast<int>(quest->Reward) : 0));
  if (quest) SetSprite(iconImage, quest->Icon);
  if (adHintTxt) {
    // The hint gives way to the countdown above: while AdlessSecondsLeft has a value, there is no
    // ad to point to.
    const bool adQuest = type == QuestType::WatchAds && !quests->IsActiveQuestComplete() &&
                         !quests->AdlessSecondsLeft();
    SetText(adHintTxt, adQuest ? AdPlaces() : "");
    adHintTxt->gameObject()->SetActive(adQuest);
  }

  if (const CoreScriptable* config = CurrentCore()) {
    const CoreScriptable& core = *config;
    SetSprite(BGImage, quests->IsActiveQuestComplete() ? core.QuestCompletedSprite
                                                       : core.QuestNotReadySprite);
  }
}

}  // namespace game
