/*
 * Describes the stored records as tables: a row ties a name in the file to a field pointer, a
 * fallback and a range, so code that walks the rows needs no field list of its own. Rows are
 * variants over the field's type, and visiting one gives the typed pointer back. The tables hold
 * no save values and no resolved limits: an end made with CountOf is looked up only when Of is
 * called with a SaveLimits. Each table is built on the first call of its function and shared
 * afterwards.
 */
#include "game/core/save_member.h"

#include <climits>
#include <type_traits>
#include <utility>

#include "game/core/enums.h"
#include "game/core/save_migration.h"

namespace game {
namespace {

// T comes from the field pointer alone: type_identity_t keeps the fallback out of deduction, so a
// string literal becomes a std::string and {} an empty card list. A field whose type is not among
// the variant's alternatives does not compile.
template <typename Record, typename T>
SaveMemberOf<Record> M(std::string_view name, T Record::*field, std::type_identity_t<T> fallback,
                       SaveRange range = {}) {
  return SaveMember<Record, T>{name, field, std::move(fallback), range};
}

// Binding every member by name compiles only while SaveData has exactly kSaveMemberCount members:
// a member added to the struct needs its row in the table below, and this count raised.
[[maybe_unused]] void CheckMemberCount(const SaveData& data) {
  [[maybe_unused]] const auto& [m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15,
                                m16, m17, m18, m19, m20, m21, m22, m23, m24, m25, m26, m27, m28,
                                m29, m30, m31, m32, m33, m34, m35, m36, m37, m38, m39, m40] = data;
  // The binding checks the struct and this line the constant; the size of the returned array then
  // checks the number of rows.
  static_assert(kSaveMemberCount == 40);
}

[[maybe_unused]] void CheckCardMemberCount(const BonusCardInGameData& card) {
  [[maybe_unused]] const auto& [name, bought, isNew, level, collected] = card;
  static_assert(kCardMemberCount == 5);
}

constexpr SaveRange kCount{Fixed(0), Fixed(SaveLimits::kMaxCount)};
// Starts at 1, which is also the fallback of the rows that use it, so a stored 0 lies outside.
constexpr SaveRange kLevel{Fixed(1), Fixed(SaveLimits::kMaxCount)};
constexpr SaveRange kMoney{Fixed(0), Fixed(INT_MAX)};
// An index into the ages, which are also the locations.
constexpr SaveRange kAge{Fixed(0), CountOf(&SaveLimits::ages, -1)};

}  // namespace

const std::array<SaveMemberOf<SaveData>, kSaveMemberCount>& SaveMembers() {
  using S = SaveData;
  using L = SaveLimits;
  // An index ends at CountOf with -1, a tally at the count itself: with 6 ages, lvl runs from 0 to
  // 5 but locationsCompleted from 0 to 6. A row given no range holds 0 to 0, so a number needs one
  // spelled out. A QuestType numbered above SpendFood is out of range until the activeQuest row
  // names it as the upper end.
  static const auto members = std::to_array<SaveMemberOf<S>>({
      M("coinsCount", &S::coinsCount, 0, kMoney),
      M("crystalsCount", &S::crystalsCount, 300, kMoney),
      M("lvl", &S::lvl, 0, kAge),
      M("timeline", &S::timeline, 0, {Fixed(0), Fixed(L::kMaxTimeline)}),
      M("battleNumber", &S::battleNumber, 0, kCount),
      M("winsCounter", &S::winsCounter, 0, kCount),
      M("winsDungCounter", &S::winsDungCounter, 0, kCount),
      M("dungeonBattleNumber", &S::dungeonBattleNumber, 0, kCount),
      M("dungeonCompletedNumber", &S::dungeonCompletedNumber, 0, kCount),
      M("ageBattleNumber", &S::ageBattleNumber, 0, kCount),
      M("locationsCompleted", &S::locationsCompleted, 0, {Fixed(0), CountOf(&L::ages)}),
      M("playerAge", &S::playerAge, 0, kAge),
      M("bonusCardsLevel", &S::bonusCardsLevel, 0, {Fixed(0), CountOf(&L::cardsLevels, -1)}),
      M("bonusCardsCount", &S::bonusCardsCount, 0, kCount),
      M("upgradeFoodLvl", &S::upgradeFoodLvl, 1, kLevel),
      M("upgradeHealthLvl", &S::upgradeHealthLvl, 1, kLevel),
      M("foodLevel", &S::foodLevel, 1, kLevel),
      M("healthLevel", &S::healthLevel, 1, kLevel),
      M("activeQuest", &S::activeQuest, 0,
        {Fixed(static_cast<int>(QuestType::None)), Fixed(static_cast<int>(QuestType::SpendFood))}),
      M("questOrder", &S::questOrder, 0, {Fixed(0), CountOf(&L::quests, -1)}),
      M("questCompleted", &S::questCompleted, 0, kCount),
      M("specificUnitIndex", &S::specificUnitIndex, 0, {Fixed(0), CountOf(&L::specificUnits, -1)}),
      M("dailyCompletedQuests", &S::dailyCompletedQuests, 0,
        {Fixed(0), CountOf(&L::rewardsPerPause)}),
      M("activeQuestProgress", &S::activeQuestProgress, 0.0f, kCount),
      M("DailyQuestsCompleteTime", &S::DailyQuestsCompleteTime, ""),
      M("adlessQuestSeconds", &S::adlessQuestSeconds, 0.0f, kCount),
      M("keysCount", &S::keysCount, 0, {Fixed(0), CountOf(&L::keys)}),
      M("freeCrystalsAdsCount", &S::freeCrystalsAdsCount, 0,
        {Fixed(0), CountOf(&L::freeCrystalsAds)}),
      M("freeCrystalsWatchCount", &S::freeCrystalsWatchCount, 0, kCount),
      M("keysReplanishedTime", &S::keysReplanishedTime, ""),
      M("freeCrystalsWatchTime", &S::freeCrystalsWatchTime, ""),
      M("tutorStepsCompleted", &S::tutorStepsCompleted, 0, {Fixed(0), CountOf(&L::tutorialSteps)}),
      M("tutorCompleted", &S::tutorCompleted, false),
      M("mainSound", &S::mainSound, true),
      M("musicSound", &S::musicSound, true),
      M("rated", &S::rated, false),
      M("rateUsTime", &S::rateUsTime, ""),
      M("BonusCardInGamesDatas", &S::BonusCardInGamesDatas, {}),
      M("gameClockTime", &S::gameClockTime, ""),
      M("saveVersion", &S::saveVersion, kSaveVersion, {Fixed(0), Fixed(kSaveVersion)}),
  });
  return members;
}

const std::array<SaveMemberOf<BonusCardInGameData>, kCardMemberCount>& CardMembers() {
  using C = BonusCardInGameData;
  static const auto members = [] {
    // Lives only while the rows are built: M takes each default by value, so the rows keep copies.
    // A changed initialiser in BonusCardInGameData changes the fallback here too.
    const C defaults;
    return std::to_array<SaveMemberOf<C>>({
        M("Name", &C::Name, defaults.Name),
        M("Bought", &C::Bought, defaults.Bought),
        M("New", &C::New, defaults.New),
        M("Level", &C::Level, defaults.Level, {Fixed(0), Fixed(SaveLimits::kMaxCardLevel)}),
        M("CardsCollected", &C::CardsCollected, defaults.CardsCollected, kCount),
    });
  }();
  return members;
}

}  // namespace game
