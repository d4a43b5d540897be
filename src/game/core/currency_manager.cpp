#include "game/core/currency_manager.h"

#include "engine/ui/text.h"
#include "game/core/enums.h"
#include "game/core/helper.h"
#include "game/core/save_manager.h"
#include "game/progression/quests_manager.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::Text>& label, int value) {
  if (label) label->SetText(Helper::FormatNumber(value));
}

void WriteSave(int SaveData::*field, int value) {
  SaveManager* saves = SaveManager::Instance();
  if (!saves) return;
  saves->GameData().*field = value;
  saves->SaveData();
}

}  // namespace

int CurrencyManager::CoinsCount() const {
  return coins;
}

void CurrencyManager::SetCoinsCount(int value) {
  coins = value;
  Show(coinsLabel, coins);
  onCoinsChange_.Invoke();
  WriteSave(&SaveData::coinsCount, coins);
}

int CurrencyManager::CrystalsCount() const {
  return crystals;
}

void CurrencyManager::SetCrystalsCount(int value) {
  crystals = value;
  Show(crystalsLabel, crystals);
  onCoinsChange_.Invoke();
  WriteSave(&SaveData::crystalsCount, crystals);
}

int CurrencyManager::InBattleCoinsCount() const {
  return inBattleCoins;
}

void CurrencyManager::SetInBattleCoinsCount(int value) {
  inBattleCoins = value;
  onInGameCoinsChange_.Invoke();
}

void CurrencyManager::Init() {
  SaveManager* saves = SaveManager::Instance();
  if (!saves) return;
  SetCoinsCount(saves->GameData().coinsCount);
  SetCrystalsCount(saves->GameData().crystalsCount);
}

void CurrencyManager::AddCoins(int count) {
  SetCoinsCount(coins + count);
  onCoinsAdded_.Invoke(count);
}

void CurrencyManager::ReduceCoins(int count) {
  SetCoinsCount(coins - count);
}

void CurrencyManager::AddCrystals(int count) {
  SetCrystalsCount(crystals + count);
}

void CurrencyManager::ReduceCrystals(int count) {
  SetCrystalsCount(crystals - count);
}

void CurrencyManager::AddInBattleCoins(int count) {
  SetInBattleCoinsCount(inBattleCoins + count);
  QuestsManager* quests = QuestsManager::Instance();
  if (quests && quests->QuestsEnable() && quests->activeQuestType() == QuestType::CollectCoins) {
    quests->QuestStepComplete(static_cast<float>(count));
  }
}

}  // namespace game
