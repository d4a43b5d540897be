/*
 * Keeps the player's bonus cards: which are bought, their levels and duplicates, the grid that
 * shows them and the bonuses they add up to. Init builds the records from the catalogue and the
 * save, and the grid from the records. A purchase takes crystals, draws weighted cards from the
 * pool the cards level opens, and marks the records at once, while tiles and bonuses follow
 * through callbacks given to the reveal window. Changes go first to the records, then to the save
 * data in memory, then to the file. The catalogue order of the records matters, because the pool
 * is a prefix of it.
 */
#include "game/progression/bonus_cards_manager.h"

#include <algorithm>
#include <string>

#include "engine/automation/dump_registry.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/scene/game_object.h"
#include "game/core/cards_level_data.h"
#include "game/core/config_loader.h"
#include "game/core/core_scriptable.h"
#include "game/core/currency_manager.h"
#include "game/core/current_records.h"
#include "game/core/enum_names.h"
#include "game/core/progression_query.h"
#include "game/core/save_manager.h"
#include "game/core/templates.h"
#include "game/core/tutorial_events.h"
#include "game/progression/bonus_card.h"
#include "game/progression/card_information_window.h"
#include "game/progression/card_upgrade.h"
#include "game/progression/cards_drop_chance_window.h"
#include "game/progression/get_cards_window.h"
#include "game/progression/price_availabilty.h"
#include "game/progression/total_boosts_window.h"
#include "game/services/analytics_manager.h"
#include "game/services/sound_manager.h"

namespace game {

namespace {

// The tutorial step that waits for the first card bought.
constexpr int kBunchDraws = 10;

// The manager's copy of a saved record: the new mark never comes from a save.
BonusCardInGameData Copy(const BonusCardInGameData& saved) {
  return {saved.Name, saved.Bought, saved.Level, saved.CardsCollected};
}

}  // namespace

// The answer captures nothing and looks up the instance on each call, so it stays usable when no
// manager exists. It returns a reference, hence the static empty list, which outlives the call.
BonusCardsManager::BonusCardsManager() {
  ProgressionQuery::AnswerCards([]() -> const std::vector<ActiveStatsChangers>& {
    static const std::vector<ActiveStatsChangers> none;
    const BonusCardsManager* cards = Instance();
    return cards ? cards->ActiveBonuses() : none;
  });
}

void BonusCardsManager::OnAwake() {
  dump_ = engine::DumpRegistry::Add("cards", [this] {
    using Json = nlohmann::ordered_json;
    Json bonuses = Json::array();
    for (const ActiveStatsChangers& bonus : activeBonuses)
      bonuses.push_back({{"type", NameOf(bonus.BonusType)}, {"value", bonus.BonusValue}});
    Json owned = Json::array();
    for (const BonusCardInGameData& record : cardInGameDatas) {
      if (!record.Bought) continue;
      owned.push_back({{"name", record.Name},
                       {"level", record.Level},
                       {"collected", record.CardsCollected},
                       {"new", record.New}});
    }
    return Json{{"level", cardsLevel},
                {"count", cardsCount},
                {"bonuses", std::move(bonuses)},
                {"owned", std::move(owned)}};
  });
}

void BonusCardsManager::Start() {
  coinsChanged_ = CurrencyManager::OnCoinsChange().Subscribe([this] { UpdatePriceAvailability(); });
}

// Levels are 0-based: with five entries the last level is 4. An empty table counts as the maximum
// too, since 0 is not below -1.
bool BonusCardsManager::MaxCardsLevel() const {
  return cardsLevel >= static_cast<int>(CurrentCoreOrLoaded().CardsLevelDatas.size()) - 1;
}

// Null when the level lies outside the table. PoolSize turns that into an empty pool, which in
// turn makes Buy refuse before any crystals are taken.
const game::CardsLevelData* BonusCardsManager::CardsLevelData() const {
  const std::vector<game::CardsLevelData>& levels = CurrentCoreOrLoaded().CardsLevelDatas;
  if (cardsLevel < 0 || cardsLevel >= static_cast<int>(levels.size())) return nullptr;
  return &levels[static_cast<std::size_t>(cardsLevel)];
}

// The result points into cardInGameDatas, so it is invalid once Init clears and refills that
// vector; look the card up again afterwards. Null means the name has no record.
BonusCardInGameData* BonusCardsManager::GetCardInGameData(std::string_view name) {
  const auto found = std::find_if(cardInGameDatas.begin(), cardInGameDatas.end(),
                                  [name](const BonusCardInGameData& r) { return r.Name == name; });
  return found == cardInGameDatas.end() ? nullptr : &*found;
}

bool BonusCardsManager::CanUpgrade(const BonusCardInGameData& record) {
  return CardUpgradeAffordable(record.Level, record.CardsCollected);
}

// The floor of 1 keeps the base value at level 0, where the product is zero. With a BonusValue of
// 10 and a modifier of 1.5, level 0 gives 10, level 1 gives 15 and level 2 gives 30. A small
// modifier has no effect until its product with the level passes 1.
float BonusCardsManager::CardBonus(const BonusCardData& cardData, int level) {
  return cardData.BonusValue *
         std::max(1.0f, cardData.UpgradeBonusModifier * static_cast<float>(level));
}

// Call this once on a manager: the records are cleared here, but activeCards and activeCardsDatas
// are only added to, so a second call would place the owned cards again and count their bonuses
// twice.
void BonusCardsManager::Init() {
  const CoreScriptable& config = CurrentCoreOrLoaded();
  SaveData* save = CurrentSave();
  // The save reader has already brought both into range of the designer data.
  cardsLevel = save ? save->bonusCardsLevel : 0;
  cardsCount = save ? save->bonusCardsCount : 0;
  cardInGameDatas.clear();
  RecalculateBonuses();

  std::vector<BonusCardInGameData> fresh;
  // A save without card records gets a blank one for each catalogue card, written into the save
  // data in memory. The lookup below then finds them all and takes the normal path.
  if (save && save->BonusCardInGamesDatas.empty()) {
    for (const BonusCardData& card : config.BonusCards) fresh.emplace_back(card.Name);
    save->BonusCardInGamesDatas = fresh;
  }
  const std::vector<BonusCardInGameData>& saved = save ? save->BonusCardInGamesDatas : fresh;
  // Walking the catalogue rather than the save fixes the order of the records, which PoolSize
  // relies on. A saved record whose card is no longer in the catalogue is not carried over, and
  // the next SaveCardsData drops it from the save as well.
  for (const BonusCardData& card : config.BonusCards) {
    const auto found = std::find_if(saved.begin(), saved.end(), [&card](const auto& record) {
      return record.Name == card.Name;
    });
    if (found != saved.end()) {
      cardInGameDatas.push_back(Copy(*found));
      continue;
    }
    // A card added to the catalogue after the save was made: without a record it could never
    // drop, and every later card of the pool would slide into its place.
    engine::Log::Error("some error on card: {}", card.Name);
    cardInGameDatas.emplace_back(card.Name);
  }

  for (const BonusCardInGameData& record : cardInGameDatas) {
    if (!record.Bought) continue;
    if (const BonusCardData* card = config.GetBonusCardData(record.Name)) {
      PlaceCard(*card);
      RecalculateBonuses();
    }
  }
  // Runs after the owned tiles are placed, because a card without one is given a silhouette.
  ArrangeGrid();
  if (totalBoostsWindow) totalBoostsWindow->Init();
  if (cardInformationWindow) cardInformationWindow->Init();
  UpdatePriceAvailability();
  onBoostChange_.Invoke();
}

void BonusCardsManager::PlaceCard(const BonusCardData& cardData) {
  engine::GameObject* object =
      Templates::Instantiate(CurrentCoreOrLoaded().BonusCardRef, cardsLayout.Get());
  BonusCard* card = object ? object->GetComponent<BonusCard>() : nullptr;
  // Entered before the tile is checked, so an owned card still counts toward the bonuses when its
  // tile could not be made. The two lists can therefore differ in length and must not be indexed
  // in parallel.
  activeCardsDatas.push_back(&cardData);
  if (!card) return;
  card->Init(cardData);
  // The number is the tile's index in activeCards, the order of joining, and not its place in the
  // grid, which ArrangeGrid sorts by rarity.
  card->SetWidgetName("CardTile" + std::to_string(activeCards.size()));
  activeCards.emplace_back(card);
}

// Reuses the silhouette already standing for this card, matched by the address of its catalogue
// entry, and makes one otherwise. A new tile is not entered in lockedCards here; ArrangeGrid
// collects it in its own list.
BonusCard* BonusCardsManager::LockedTile(const BonusCardData& cardData) {
  for (const engine::Ref<BonusCard>& tile : lockedCards)
    if (tile && tile->cardData() == &cardData) return tile.Get();
  engine::GameObject* object =
      Templates::Instantiate(CurrentCoreOrLoaded().BonusCardRef, cardsLayout.Get());
  BonusCard* tile = object ? object->GetComponent<BonusCard>() : nullptr;
  if (tile) tile->ShowLocked(cardData);
  return tile;
}

void BonusCardsManager::ArrangeGrid() {
  if (!cardsLayout) return;
  std::vector<const BonusCardData*> order;
  for (const BonusCardInGameData& record : cardInGameDatas)
    if (const BonusCardData* card = CurrentCoreOrLoaded().GetBonusCardData(record.Name))
      order.push_back(card);
  // The sort is stable, so cards of one rarity keep their catalogue order and the grid does not
  // reshuffle when a card is bought.
  std::stable_sort(order.begin(), order.end(), [](const BonusCardData* a, const BonusCardData* b) {
    return a->Rarity < b->Rarity;
  });
  std::vector<engine::Ref<BonusCard>> locked;
  int position = 0;
  for (const BonusCardData* card : order) {
    const auto owned =
        std::find_if(activeCards.begin(), activeCards.end(),
                     [card](const auto& tile) { return tile && tile->cardData() == card; });
    BonusCard* tile = owned != activeCards.end() ? owned->Get() : nullptr;
    if (!tile) {
      tile = LockedTile(*card);
      if (!tile) continue;
      // Silhouettes are numbered afresh on each arrangement, so the numbers stay without gaps
      // after one of them has become an owned card.
      tile->SetWidgetName("CardTileLocked" + std::to_string(locked.size()));
      locked.emplace_back(tile);
    }
    // Indices are given in ascending order, so a tile already placed is not shifted by the ones
    // after it, and silhouettes about to be destroyed end up behind them. A card whose tile could
    // not be made uses up no position.
    tile->transform()->SetSiblingIndex(position++);
  }
  // Silhouettes of cards that have joined the collection since.
  for (const engine::Ref<BonusCard>& tile : lockedCards)
    if (tile && std::find(locked.begin(), locked.end(), tile) == locked.end())
      engine::GameObject::Destroy(tile->gameObject());
  // Replaced only after the sweep above, which needs the old list to find the tiles missing from
  // the new one.
  lockedCards = std::move(locked);
}

// The card must be placed first: ArrangeGrid then finds its tile and retires the silhouette, and
// RecalculateBonuses finds it among activeCardsDatas.
void BonusCardsManager::AddNewCard(const BonusCardData& newCardData) {
  PlaceCard(newCardData);
  ArrangeGrid();
  RecalculateBonuses();
}

// The pool is the first AvailableCardsCount records in catalogue order. With 30 records and 12
// available, the thirteenth card cannot drop until a higher level widens the pool; a count above
// the number of records is cut to it.
std::size_t BonusCardsManager::PoolSize() const {
  const game::CardsLevelData* level = CardsLevelData();
  if (!level) return 0;
  return std::min(cardInGameDatas.size(), static_cast<std::size_t>(level->AvailableCardsCount));
}

// The rarity's chance is added once per card, so it is a weight and not a share: two cards of a
// rarity with chance 10 add 20. Without level data the pool is empty, so the loop does not reach
// the null level.
double BonusCardsManager::PoolWeight() const {
  const game::CardsLevelData* level = CardsLevelData();
  double total = 0;
  for (std::size_t i = 0; i < PoolSize(); ++i) {
    if (const BonusCardData* card = CurrentCoreOrLoaded().GetBonusCardData(cardInGameDatas[i].Name))
      total += level->RarityDropChance(card->Rarity);
  }
  return total;
}

// Percentages per rarity for the next draw, from the same weights the draw uses. Two cards of
// weight 60 in one rarity and one of weight 30 in another total 150, which gives 80 and 20
// percent. An empty or weightless pool gives zeros.
std::array<double, kRarityCount> BonusCardsManager::NextDrawChances() const {
  std::array<double, kRarityCount> chances{};
  const double total = PoolWeight();
  if (total <= 0) return chances;
  const game::CardsLevelData* level = CardsLevelData();
  for (std::size_t i = 0; i < PoolSize(); ++i) {
    if (const BonusCardData* card = CurrentCoreOrLoaded().GetBonusCardData(cardInGameDatas[i].Name))
      chances[static_cast<std::size_t>(card->Rarity)] +=
          100 * level->RarityDropChance(card->Rarity) / total;
  }
  return chances;
}

BonusCardInGameData* BonusCardsManager::GetRandomAvailableCard() {
  const game::CardsLevelData* level = CardsLevelData();
  const double total = PoolWeight();
  if (!level || total <= 0) return nullptr;
  const std::size_t pool = PoolSize();
  // A point on [0, total) falls in each card's stretch with probability weight / total, for
  // fractional weights too; the closing end of Value() lands on the last card that weighs.
  const double x = static_cast<double>(engine::Random::Value()) * total;
  double running = 0;
  BonusCardInGameData* last = nullptr;
  for (std::size_t i = 0; i < pool; ++i) {
    const BonusCardData* card = CurrentCoreOrLoaded().GetBonusCardData(cardInGameDatas[i].Name);
    const double weight = card ? level->RarityDropChance(card->Rarity) : 0;
    // Weightless cards are passed over before last is set, so the fallback cannot hand out a card
    // that has no chance.
    if (weight <= 0) continue;
    running += weight;
    last = &cardInGameDatas[i];
    // With weights 60, 60 and 30 the running sums are 60, 120 and 150: a point at 75 takes the
    // second card, and so does one at exactly 60, because the comparison is strict.
    if (x < running) return last;
  }
  return last;
}

// Makes one draw and books it. The price is not handled here: Buy has taken it already and writes
// the file after the last draw.
void BonusCardsManager::BuyCardAction() {
  BonusCardInGameData* record = GetRandomAvailableCard();
  if (!record) {
    engine::Log::Error("card == null");
    return;
  }
  const BonusCardData* card = CurrentCoreOrLoaded().GetBonusCardData(record->Name);
  if (!card) return;
  GetCardsWindow* window = showCardsWindow.Get();
  if (record->Bought) {
    record->CardsCollected += 1;
    if (window) window->AddCard(*card);
  } else {
    // Marked at once, before the tile exists, so the same card drawn again within a bunch counts
    // as a duplicate instead of joining twice.
    record->Bought = true;
    record->New = true;
    // Sent as the card is paid for: a quit while the reveal is open keeps the card, and the
    // purchase must be counted all the same.
    const auto owned = std::count_if(cardInGameDatas.begin(), cardInGameDatas.end(),
                                     [](const BonusCardInGameData& card) { return card.Bought; });
    AnalyticsManager::CustomEvent("buy-card", {{"cards-count", static_cast<int>(owned)}}, false);
    // Adds the tile, its place in the grid and its bonus. With a window it is handed over to run
    // during the reveal, otherwise it runs here; either way the record is already bought, and the
    // Ref makes a late call harmless once the manager is gone.
    std::function<void()> join = [self = engine::Ref<BonusCardsManager>(this), card] {
      if (self) self->AddNewCard(*card);
    };
    if (window) {
      window->AddCard(*card, std::move(join));
    } else {
      join();
    }
  }
  // Duplicates count too. If CardsToNextLevel is 10, the tenth draw resets the count and raises
  // the level, so later draws of the same bunch use the new level's pool. At the last level the
  // minimum holds the level and only the count starts over.
  cardsCount += 1;
  const game::CardsLevelData* level = CardsLevelData();
  if (level && cardsCount >= level->CardsToNextLevel) {
    cardsCount = 0;
    cardsLevel = std::min(cardsLevel + 1,
                          static_cast<int>(CurrentCoreOrLoaded().CardsLevelDatas.size()) - 1);
  }
  SaveCardsData();
}

void BonusCardsManager::BuyOneCardAction() {
  Buy(bonusCardPrice, 1, true);
}

void BonusCardsManager::BuyBunchCardsAction() {
  Buy(bunchBonusCardsPrice, kBunchDraws, false);
}

// Shared by both buttons, and the order matters: price and pool are checked before the crystals
// go, the cards are drawn and written next, and the reveal opens last on results that are already
// settled. A refused purchase returns without a sound or a tutorial event.
void BonusCardsManager::Buy(int price, int draws, bool tutorialStep) {
  CurrencyManager* currency = CurrencyManager::Instance();
  if (!currency || currency->CrystalsCount() < price) return;
  // Crystals are only taken for draws that can give a card.
  if (PoolWeight() <= 0) {
    engine::Log::Error("card == null");
    return;
  }
  currency->SetCrystalsCount(currency->CrystalsCount() - price);
  GetCardsWindow* window = showCardsWindow.Get();
  // Emptied before the draws, since each draw adds its card to the window; clearing later would
  // lose them.
  if (window) window->RemoveCards();
  for (int i = 0; i < draws; ++i) BuyCardAction();
  // The crystals reached the file when they were taken; the cards they paid for must follow.
  if (SaveManager* saves = SaveManager::Instance()) saves->SaveData();
  // Brings the bonuses and the owned tiles up to date after the draws. Duplicates depend on it, as
  // they have no join of their own to redraw their count.
  std::function<void()> refresh = [self = engine::Ref<BonusCardsManager>(this)] {
    if (!self) return;
    self->RecalculateBonuses();
    self->UpdateCards();
  };
  if (window) {
    window->Show(true);
    window->ShowCards(std::move(refresh));
  } else {
    refresh();
  }
  ClickSound();
  // Sent for the single card only; buying the bunch does not end this step.
  if (tutorialStep) TutorialEvents::StepDone().Invoke(TutorialStepType::PointAtBuyCard);
}

void BonusCardsManager::UpgradeCard(const BonusCardData& cardData) {
  BonusCardInGameData* record = GetCardInGameData(cardData.Name);
  if (!record) return;
  if (!CanUpgrade(*record)) return;
  // The cost belongs to the level being left, so it is taken off before the level rises. Surplus
  // duplicates stay: 7 held at a cost of 5 leaves 2 toward the next level.
  record->CardsCollected -= CardUpgradeCost(record->Level);
  record->Level += 1;
  RecalculateBonuses();
  UpdateCards();
  SaveCardsData();
  // The duplicates are spent now: a reload before the next write (a lost dungeon) must not give
  // them back and take the level away.
  if (SaveManager* saves = SaveManager::Instance()) saves->SaveData();
  ClickSound();
  AnalyticsManager::CustomEvent("upgrade-card", {{"card-level", record->Level}}, false);
}

void BonusCardsManager::RecalculateBonuses() {
  // Rebuilt from zero on each call, so repeated calls do not pile up. The two entries also define
  // which types are summed: a card with another bonus type finds no entry and is skipped.
  activeBonuses = {{BonusType::UnitHealth, 0}, {BonusType::UnitDamage, 0}};
  for (const BonusCardData* card : activeCardsDatas) {
    const auto entry =
        std::find_if(activeBonuses.begin(), activeBonuses.end(),
                     [card](const auto& e) { return e.BonusType == card->BonusType; });
    if (entry == activeBonuses.end()) continue;
    const BonusCardInGameData* record = GetCardInGameData(card->Name);
    entry->BonusValue += CardBonus(*card, record ? record->Level : 0);
  }
  // Listeners are told on each recalculation, even if the sums came out the same.
  onBoostChange_.Invoke();
}

// The comparison is the counterpart of the price test in Buy, so a price equal to the crystals
// held shows as available and can be paid. Without a currency manager the crystals count as 0.
void BonusCardsManager::UpdatePriceAvailability() {
  const CurrencyManager* currency = CurrencyManager::Instance();
  const int crystals = currency ? currency->CrystalsCount() : 0;
  PriceAvailabilty* single = BuyCardPriceAvailability.Get();
  PriceAvailabilty* bunch = BuyBunchCardsPriceAvailability.Get();
  if (bunch) {
    if (crystals >= bunchBonusCardsPrice) {
      bunch->Available();
    } else {
      bunch->Unavailable();
    }
  }
  if (single) {
    if (crystals >= bonusCardPrice) {
      single->Available();
    } else {
      single->Unavailable();
    }
  }
}

void BonusCardsManager::UpdateCards() {
  for (const engine::Ref<BonusCard>& card : activeCards)
    if (card) card->UpdateDisplay();
}

// Copies the records into the save data in memory; the file is written by SaveManager, which Buy
// and UpgradeCard call afterwards. The new mark is left out, so it does not survive a reload.
void BonusCardsManager::SaveCardsData() {
  SaveData* save = CurrentSave();
  if (!save) return;
  save->bonusCardsLevel = cardsLevel;
  save->bonusCardsCount = cardsCount;
  save->BonusCardInGamesDatas.clear();
  for (const BonusCardInGameData& record : cardInGameDatas)
    save->BonusCardInGamesDatas.emplace_back(record.Name, record.Bought, record.Level,
                                             record.CardsCollected);
}

void BonusCardsManager::ShowChancesWindow() {
  CardsDropChanceWindow* window = dropChancesWindow.Get();
  if (!window) return;
  window->Show(true);
  window->Init();
}

void BonusCardsManager::ShowTotalBoostsWindow() {
  TotalBoostsWindow* window = totalBoostsWindow.Get();
  // A window already open is left alone, so a repeated press neither shows it again nor clicks.
  if (!window || (window->gameObject()->activeInHierarchy() && window->enabled())) return;
  window->Show(true);
  ClickSound();
}

// While details are open, a request for another card is ignored and the first card stays. No click
// is played here, because the tile's tap handler plays its own.
void BonusCardsManager::ShowCardInformationWindow(const BonusCardData& cardData) {
  CardInformationWindow* window = cardInformationWindow.Get();
  if (!window || (window->gameObject()->activeInHierarchy() && window->enabled())) return;
  window->Show(true);
  window->UpdateInformation(cardData);
}

void BonusCardsManager::ClickSound() const {
  SoundManager* sound = SoundManager::Instance();
  if (sound) sound->Play(sound->clickFxSound, sound->ClickSource);
}

}  // namespace game
