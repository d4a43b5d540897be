/*
 * Prices the step from the player's current age to the next, shows both ages and carries the step
 * out. Init wires the button and the coin subscription. From there a press goes through
 * RequestEvolve, the scene's question if one is set, and EvolvePlayerAge, which pays, moves the
 * index with NextAge and then rebuilds and saves through ShowNewAge. UpdateEvolveTxt writes
 * evolvePrice and CanEvolve compares against it, so the price has to be refreshed when the age or
 * the timeline changes.
 */
#include "game/progression/evolution_manager.h"

#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/automation/dump_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/battle/level_manager.h"
#include "game/core/age_data.h"
#include "game/core/core_scriptable.h"
#include "game/core/currency_manager.h"
#include "game/core/current_records.h"
#include "game/core/helper.h"
#include "game/core/save_manager.h"
#include "game/core/templates.h"
#include "game/core/timeline_growth.h"
#include "game/progression/quests_manager.h"
#include "game/progression/timeline_view.h"
#include "game/progression/upgrade_manager.h"
#include "game/services/analytics_manager.h"
#include "game/services/sound_manager.h"

namespace game {

namespace {

constexpr glm::vec4 kAffordableColor{1, 1, 1, 1};

// The configured age at index, if there is one.
const AgeData* AgeAt(int index) {
  const CoreScriptable* core = CurrentCore();
  if (!core || index < 0 || index >= static_cast<int>(core->AgeDatas.size())) return nullptr;
  return &core->AgeDatas[static_cast<std::size_t>(index)];
}

int Coins() {
  const CurrencyManager* currency = CurrencyManager::Instance();
  return currency ? currency->CoinsCount() : 0;
}

// An age stands for itself by the icon of its starting unit.
void PlaceIcon(const AgeData& age, engine::Transform* point) {
  if (point && !age.unitDatas.empty()) Templates::Instantiate(age.unitDatas.front().IconObj, point);
}

}  // namespace

void EvolutionManager::OnAwake() {
  dump_ = engine::DumpRegistry::Add("evolution", [this] {
    const LevelManager* levels = LevelManager::Instance();
    return nlohmann::ordered_json{{"price", evolvePrice},
                                  {"playerAge", levels ? levels->PlayerAgeIndex() : 0},
                                  {"maxAge", levels && levels->MaxAge()},
                                  {"panel", timelineView ? timelineView->ShownPanel() : "default"},
                                  {"timeline", levels ? levels->currentTimeline() : 0}};
  });
}

void EvolutionManager::Init() {
  UpdateEvolveTxt();
  if (evolveBtn) {
    // Cleared first so that a second Init does not leave two listeners, which would run
    // RequestEvolve twice on one press.
    evolveBtn->onClick.RemoveAllListeners();
    evolveBtn->onClick.AddListener([this] { RequestEvolve(); });
  }
  coinsChange_ = CurrencyManager::OnCoinsChange().Subscribe([this] { UpdateEvolveTxt(); });
  const LevelManager* levels = LevelManager::Instance();
  // The travel captions carry the current timeline's number, like the label.
  const int timeline = (levels ? levels->currentTimeline() : 0) + 1;
  // The index counts from zero and the label from one: index 0 reads "Timeline 1".
  if (timelineLabelTxt) timelineLabelTxt->SetText(fmt::format("Timeline {0}", timeline));
  for (const engine::Ref<engine::Text>& caption : travelBtnsTxt)
    if (caption) caption->SetText(fmt::format("Travel to Timeline {0}", timeline));
  InitAgeDisplay();
}

void EvolutionManager::UpdateEvolveTxt() {
  const LevelManager* levels = LevelManager::Instance();
  const CoreScriptable* core = CurrentCore();
  if (!levels || !core) return;
  // Set before the label is checked, so CanEvolve has a current price even without the text. The
  // amount for the age after the player's is multiplied by the timeline's scale: 200 at a scale of
  // 1.5 gives 300.
  evolvePrice = static_cast<float>(Helper::CalculateAmount(levels->PlayerAgeIndex() + 1,
                                                           core->EvolveCalculationInfo)) *
                EvolvePriceScaleAt(core->TimelineGrowth, levels->currentTimeline());
  if (!evolvePriceTxt) return;
  evolvePriceTxt->SetText(Helper::FormatNumber(evolvePrice));
  const Color& notEnough = core->NotEnoughColor;
  // Strictly greater, the mirror of the <= in CanEvolve: at a price of 300, 300 coins show as
  // affordable and 299 do not. Both compare as float, so colour and permission round alike.
  evolvePriceTxt->SetColor(evolvePrice > static_cast<float>(Coins())
                               ? glm::vec4(notEnough.r, notEnough.g, notEnough.b, notEnough.a)
                               : kAffordableColor);
}

void EvolutionManager::InitAgeDisplay() {
  const LevelManager* levels = LevelManager::Instance();
  if (!levels) return;
  // PlaceIcon only adds, so the old icons go first; otherwise they would pile up with each
  // refresh.
  if (currentAgePoint) Helper::DeleteChildren(currentAgePoint.Get());
  if (nextAgePoint) Helper::DeleteChildren(nextAgePoint.Get());
  if (const AgeData* current = AgeAt(levels->PlayerAgeIndex())) {
    if (currentAgeNameTxt) currentAgeNameTxt->SetText(current->ageName);
    PlaceIcon(*current, currentAgePoint.Get());
  }
  // At the last age the next-age point stays empty.
  if (const AgeData* next = AgeAt(levels->PlayerAgeIndex() + 1)) {
    if (nextAgeNameTxt) nextAgeNameTxt->SetText(next->ageName);
    PlaceIcon(*next, nextAgePoint.Get());
  }
}

bool EvolutionManager::CanEvolve() const {
  const LevelManager* levels = LevelManager::Instance();
  const CurrencyManager* currency = CurrencyManager::Instance();
  // Past the last age there is nothing to evolve into.
  if (!levels || !currency || levels->MaxAge()) return false;
  return evolvePrice <= static_cast<float>(currency->CoinsCount());
}

void EvolutionManager::RequestEvolve() {
  // Checked here so that no question is asked in vain, and again in EvolvePlayerAge, because the
  // coins may have changed by the time the player answers.
  if (!CanEvolve()) return;
  if (!confirmEvolve) {
    EvolvePlayerAge();
    return;
  }
  confirmEvolve(EvolveQuestion(), [this] { EvolvePlayerAge(); });
}

std::string EvolutionManager::EvolveQuestion() const {
  const LevelManager* levels = LevelManager::Instance();
  const CurrencyManager* currency = CurrencyManager::Instance();
  const CoreScriptable* core = CurrentCore();
  if (!levels || !currency || !core) return "";
  const auto& ages = core->AgeDatas;
  const auto next = static_cast<std::size_t>(levels->PlayerAgeIndex() + 1);
  // With three ages, index 2 gives next = 3, which is out of range, so there is no question to
  // ask.
  if (next >= ages.size()) return "";
  return fmt::format("Evolve to the {} Age? It takes all your {} coins.", ages[next].ageName,
                     Helper::FormatNumber(currency->CoinsCount()));
}

void EvolutionManager::EvolvePlayerAge() {
  if (!CanEvolve()) return;
  // CanEvolve returned true, so both managers exist and NextAge may use the level manager
  // unchecked.
  const LevelManager* levels = LevelManager::Instance();
  CurrencyManager* currency = CurrencyManager::Instance();
  // Evolving takes every coin, not only the price.
  currency->SetCoinsCount(0);
  NextAge();
  // Both resets run before ShowNewAge writes the save. ResetQuests clears no progress; it copies
  // the quest state into the save record.
  if (UpgradeManager* upgrades = UpgradeManager::Instance()) upgrades->ResetProgress();
  if (QuestsManager* quests = QuestsManager::Instance()) quests->ResetQuests();
  ShowNewAge();
  // Read after NextAge, so the event names the age just reached.
  if (const AgeData* age = levels->PlayerAge())
    AnalyticsManager::CustomEvent("evolve", {{"current-age", age->ageName}}, false);
}

void EvolutionManager::EvolveAgeCheat() {
  const LevelManager* levels = LevelManager::Instance();
  if (!levels || levels->MaxAge()) return;
  NextAge();
  ShowNewAge();
}

void EvolutionManager::NextAge() {
  LevelManager* levels = LevelManager::Instance();
  levels->SetPlayerAgeIndex(levels->PlayerAgeIndex() + 1);
  levels->SetAgeBattleNumber(0);
}

// Expects NextAge to have run: the display, the price and the saved age are all taken from the new
// index. Listeners of onEvolved_ are called before the save is written.
void EvolutionManager::ShowNewAge() {
  LevelManager* levels = LevelManager::Instance();
  levels->InitBuyUnitCards();
  levels->InitLevel();
  InitAgeDisplay();
  // The price shown is the next age's at once, not the one just paid.
  UpdateEvolveTxt();
  onEvolved_.Invoke();
  if (SaveManager* saves = SaveManager::Instance()) {
    saves->GameData().ageBattleNumber = 0;
    saves->GameData().playerAge = levels->PlayerAgeIndex();
    saves->SaveData();
  }
  if (SoundManager* sound = SoundManager::Instance()) sound->ClickSound();
  if (QuestsManager* quests = QuestsManager::Instance()) quests->OnQuestUpdated().Invoke();
}

}  // namespace game
