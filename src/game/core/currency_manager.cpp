/*
 * Keeps the coin and crystal balances in step between memory, labels, listeners and the save
 * record. Adding and reducing only work out the new amount and hand it to the setter, which stops
 * it at zero and passes it on. In-battle coins take the same route without a label or a save.
 */
#include "game/core/currency_manager.h"

#include <algorithm>

#include "engine/ui/text.h"
#include "game/core/enums.h"
#include "game/core/helper.h"
#include "game/core/saturating_math.h"
#include "game/core/save_manager.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::Text>& label, int value) {
  if (label) label->SetText(Helper::FormatNumber(value));
}

// field picks which amount of the record to overwrite. Without a SaveManager the balance changes
// in memory only.
void WriteSave(int SaveData::*field, int value) {
  SaveManager* saves = SaveManager::Instance();
  if (!saves) return;
  saves->GameData().*field = value;
  saves->SaveData();
}

// A balance never goes below zero, whatever a caller takes.
int Balance(int value) {
  return std::max(0, value);
}

}  // namespace

int CurrencyManager::CoinsCount() const {
  return coins;
}

void CurrencyManager::SetCoinsCount(int value) {
  coins = Balance(value);
  Show(coinsLabel, coins);
  onCoinsChange_.Invoke();
  WriteSave(&SaveData::coinsCount, coins);
}

int CurrencyManager::CrystalsCount() const {
  return crystals;
}

void CurrencyManager::SetCrystalsCount(int value) {
  crystals = Balance(value);
  Show(crystalsLabel, crystals);
  onCoinsChange_.Invoke();
  WriteSave(&SaveData::crystalsCount, crystals);
}

int CurrencyManager::InBattleCoinsCount() const {
  return inBattleCoins;
}

void CurrencyManager::SetInBattleCoinsCount(int value) {
  inBattleCoins = Balance(value);
  onInGameCoinsChange_.Invoke();
}

void CurrencyManager::Init() {
  SaveManager* saves = SaveManager::Instance();
  if (!saves) return;
  // This writes only the coins field back, so crystalsCount still holds the saved amount when the
  // next line reads it.
  SetCoinsCount(saves->GameData().coinsCount);
  SetCrystalsCount(saves->GameData().crystalsCount);
}

void CurrencyManager::AddCoins(int count) {
  SetCoinsCount(SaturatingAdd(coins, count));
  // Passes on the requested count, even if the sum was capped at the largest int.
  onCoinsAdded_.Invoke(count);
}

void CurrencyManager::ReduceCoins(int count) {
  SetCoinsCount(SaturatingSub(coins, count));
}

void CurrencyManager::AddCrystals(int count) {
  SetCrystalsCount(SaturatingAdd(crystals, count));
}

void CurrencyManager::ReduceCrystals(int count) {
  SetCrystalsCount(SaturatingSub(crystals, count));
}

void CurrencyManager::AddInBattleCoins(int count) {
  SetInBattleCoinsCount(SaturatingAdd(inBattleCoins, count));
  onInBattleCoinsAdded_.Invoke(count);
}

}  // namespace game
