/*
 * Turns the player's state into advice in two steps. CurrentProgress copies ages, coins and prices
 * from the managers into a PlayerProgress, and the other public functions decide from that copy
 * alone, so they give the same answer for the same values. A price of -1 passes through every step
 * as "cannot be bought".
 */
#include "game/ui/progress_advice.h"

#include <cmath>

#include "game/battle/level_flow.h"
#include "game/core/age_data.h"
#include "game/core/currency_manager.h"
#include "game/progression/evolution_manager.h"
#include "game/progression/upgrade_manager.h"

namespace game {

namespace {

bool Affords(const PlayerProgress& progress, int price) {
  // Without the first test, a price of -1 would count as affordable with 0 coins.
  return price >= 0 && progress.coins >= price;
}

int CheapestUnboughtUnit() {
  const AgeData* age = level::PlayerAge();
  // Here -1 means none found yet, and it is also the result when no age is known or every unit is
  // bought. Prices of 300, 120 and 500 give 120.
  int cheapest = -1;
  if (!age) return cheapest;
  for (const UnitData& unit : age->unitDatas) {
    if (unit.Bought) continue;
    const int price = level::UnitPrice(unit);
    if (cheapest < 0 || price < cheapest) cheapest = price;
  }
  return cheapest;
}

}  // namespace

PlayerProgress CurrentProgress() {
  PlayerProgress progress;
  // The defaults put army and location both at 0 with nothing for sale, so no age warning follows
  // from them.
  if (!level::Running()) return progress;
  progress.playerAge = level::PlayerAgeIndex();
  progress.currentLocation = level::LocationIndex();
  if (const CurrencyManager* currency = CurrencyManager::Instance())
    progress.coins = currency->CoinsCount();
  const EvolutionManager* evolution = EvolutionManager::Instance();
  if (evolution && !level::AtLastAge())
    progress.evolvePrice = static_cast<int>(std::ceil(evolution->evolvePrice));
  if (const UpgradeManager* upgrades = UpgradeManager::Instance()) {
    progress.foodUpgradePrice =
        upgrades->CalculatePrice(upgrades->FoodLevel, upgrades->UpgradeFoodPriceInfo);
    progress.healthUpgradePrice =
        upgrades->CalculatePrice(upgrades->HealthLevel, upgrades->UpgradeHealthPriceInfo);
  }
  progress.unitPrice = CheapestUnboughtUnit();
  return progress;
}

AgeWay AgeAdviceLeadsTo(const PlayerProgress& progress) {
  // Location 3 against age 2 goes on to the price: 500 coins with an evolution at 400 give Evolve,
  // 300 coins give EarlierLocation.
  if (progress.currentLocation <= progress.playerAge) return AgeWay::None;
  return Affords(progress, progress.evolvePrice) ? AgeWay::Evolve : AgeWay::EarlierLocation;
}

std::string AgeAdvice(const PlayerProgress& progress) {
  switch (AgeAdviceLeadsTo(progress)) {
    case AgeWay::None:
      return "";
    case AgeWay::Evolve:
      return "These enemies are from a later age than your army: you have the coins, evolve "
             "first!";
    case AgeWay::EarlierLocation:
      return "These enemies are from a later age than your army: earn coins at an earlier "
             "location, upgrade and evolve first.";
  }
  return "";
}

std::string DefeatAdvice(const PlayerProgress& progress) {
  if (progress.currentLocation > progress.playerAge) {
    if (Affords(progress, progress.evolvePrice))
      return "Their army was from a later age: evolve, then come back.";
    return "Their army was from a later age: earn coins at an earlier location and evolve.";
  }
  // The first match wins, so the order of these tests is the priority. The age gap above comes
  // before them: a player who could buy a unit is still told about the later age.
  if (Affords(progress, progress.unitPrice))
    return "Buy a new unit: a stronger kind turns the battle.";
  if (Affords(progress, progress.foodUpgradePrice))
    return "Upgrade your food: more food sends more units.";
  if (Affords(progress, progress.healthUpgradePrice))
    return "Upgrade your base's health so it holds out longer.";
  // Location 0 has no earlier one to send the player to.
  if (progress.currentLocation > 0)
    return "Win a few battles at an earlier location for the coins of an upgrade.";
  return "Every battle pays coins: fight again and spend them on upgrades.";
}

}  // namespace game
