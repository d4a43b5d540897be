#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/singleton.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

// The player's coins and crystals and the coins collected in the current battle. Coins and
// crystals are shown in short notation and written to the save file on every change; the
// in-battle coins start at 0 with every scene load and are never saved.
class CurrencyManager : public engine::Singleton<CurrencyManager> {
 public:
  engine::Ref<engine::Text> coinsLabel;
  engine::Ref<engine::Text> crystalsLabel;
  // Flying coins are re-parented here on their way to the coin display.
  engine::Ref<engine::Transform> coinsPoint;

  // Raised on every change of coins or crystals. Class-wide, so it outlives a scene reload:
  // subscribers keep their Subscription as a member.
  static engine::Event<>& OnCoinsChange() { return onCoinsChange_; }
  // Raised on every change of the in-battle coins; class-wide like OnCoinsChange.
  static engine::Event<>& OnInGameCoinsChange() { return onInGameCoinsChange_; }
  // Raised by AddCoins with the amount added, after OnCoinsChange.
  static engine::Event<int>& OnCoinsAdded() { return onCoinsAdded_; }
  // Raised by AddInBattleCoins with the amount collected (the coin-collecting quest hears it).
  static engine::Event<int>& OnInBattleCoinsAdded() { return onInBattleCoinsAdded_; }

  int CoinsCount() const;
  // Stores the value (below zero as zero), shows it, raises OnCoinsChange, copies it into the save
  // record and writes the file, in that order.
  void SetCoinsCount(int value);
  int CrystalsCount() const;
  // Like SetCoinsCount; also raises OnCoinsChange.
  void SetCrystalsCount(int value);
  int InBattleCoinsCount() const;
  // Raises OnInGameCoinsChange; nothing is saved.
  void SetInBattleCoinsCount(int value);

  // Takes both amounts from the save record (each write saves the file once).
  void Init();
  // Sums stop at the largest int and differences at zero.
  void AddCoins(int count);
  void ReduceCoins(int count);
  void AddCrystals(int count);
  void ReduceCrystals(int count);
  // Raises OnInBattleCoinsAdded after the change.
  void AddInBattleCoins(int count);

 private:
  int coins = 0;
  int crystals = 0;
  int inBattleCoins = 0;

  static inline engine::Event<> onCoinsChange_;
  static inline engine::Event<> onInGameCoinsChange_;
  static inline engine::Event<int> onCoinsAdded_;
  static inline engine::Event<int> onInBattleCoinsAdded_;
};

}  // namespace game
