/*
 * Brings the numbers of a save record into the ranges its member table gives, using bounds taken
 * from the designer data. From counts that data into a SaveLimits; Apply then walks the record
 * with a Clamper, which picks a Clamp overload by each member's type and goes into the list of
 * cards with the cards' own table. A value inside its range is left alone and causes no log line.
 */
#include "game/core/save_limits.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>
#include <variant>

#include <fmt/format.h>

#include "engine/platform/culture.h"
#include "engine/platform/log.h"
#include "game/core/core_scriptable.h"
#include "game/core/save_member.h"
#include "game/core/scene_settings.h"

namespace game {
namespace {

class Clamper {
 public:
  explicit Clamper(const SaveLimits& limits) : limits_(limits) {}

  template <typename Record>
  void Walk(Record& record, const auto& members, std::string_view prefix) {
    for (const SaveMemberOf<Record>& member : members) {
      std::visit([&](const auto& m) { Clamp(m, record.*m.field, prefix); }, member);
    }
  }

  std::vector<std::string> Changed() && { return std::move(changed_); }

 private:
  template <typename Record>
  void Clamp(const SaveMember<Record, int>& m, int& value, std::string_view prefix) {
    const int min = m.range.min.Of(limits_);
    // std::clamp is undefined when the upper bound is below the lower one. If the limits give such
    // a range, min wins and becomes the one value allowed: 1..0 is treated as 1..1.
    const int max = std::max(min, m.range.max.Of(limits_));
    const int clamped = std::clamp(value, min, max);
    if (clamped == value) return;
    const std::string name = fmt::format("{}{}", prefix, m.name);
    engine::Log::Error("save: {} {} is outside {}..{}; using {}", name, value, min, max, clamped);
    value = clamped;
    changed_.push_back(name);
  }

  template <typename Record>
  void Clamp(const SaveMember<Record, float>& m, float& value, std::string_view prefix) {
    const auto min = static_cast<float>(m.range.min.Of(limits_));
    const auto max = std::max(min, static_cast<float>(m.range.max.Of(limits_)));
    if (std::isfinite(value) && value >= min && value <= max) return;
    // std::clamp cannot bring NaN into a range, since every comparison with it is false. NaN and
    // both infinities therefore go to min, while a finite value goes to the nearer bound.
    const float clamped = std::isfinite(value) ? std::clamp(value, min, max) : min;
    const std::string name = fmt::format("{}{}", prefix, m.name);
    engine::Log::Error("save: {} {} is outside {}..{}; using {}", name,
                       engine::Culture::Invariant().FormatFloat(value),
                       engine::Culture::Invariant().FormatFloat(min),
                       engine::Culture::Invariant().FormatFloat(max),
                       engine::Culture::Invariant().FormatFloat(clamped));
    value = clamped;
    changed_.push_back(name);
  }

  template <typename Record>
  void Clamp(const SaveMember<Record, SaveCards>& /*m*/, SaveCards& cards,
             std::string_view /*prefix*/) {
    // The prefix carries no index, so two cards with the same member out of range add the same
    // name twice.
    for (BonusCardInGameData& card : cards) Walk(card, CardMembers(), "BonusCardInGamesDatas/");
  }

  // Texts and flags have no range; times are the game clock's to check (SavedTime::SinceStart).
  template <typename Member, typename T>
  void Clamp(const Member& /*m*/, T& /*value*/, std::string_view /*prefix*/) {}

  const SaveLimits& limits_;
  std::vector<std::string> changed_;
};

}  // namespace

SaveLimits SaveLimits::From(const CoreScriptable& core, const SceneSettings& scene) {
  SaveLimits limits;
  // At least 1 even for an empty list, so a bound derived from the count does not start from zero.
  limits.ages = std::max(1, static_cast<int>(core.AgeDatas.size()));
  limits.cardsLevels = std::max(1, static_cast<int>(core.CardsLevelDatas.size()));
  int unitsPerAge = 1;
  for (const AgeData& age : core.AgeDatas)
    unitsPerAge = std::max(unitsPerAge, static_cast<int>(age.unitDatas.size()));
  // The largest roster counts, not the current age's: rosters of 2 and 5 units give 5, cut to the
  // 3 choices, while rosters of 1 and 2 give 2.
  limits.specificUnits = std::min(unitsPerAge, kSpecificUnitChoices);
  limits.quests = std::max(1, static_cast<int>(scene.quests.size()));
  limits.rewardsPerPause = kRewardsPerPause;
  // Unlike the counts above, this may be 0, when the scene has no tutorial steps.
  limits.tutorialSteps = static_cast<int>(scene.tutorialStepsAction.size());
  limits.keys = kMaxKeys;
  limits.freeCrystalsAds = std::max(0, scene.rewardAds.maxFreeCrystalsAds);
  return limits;
}

std::vector<std::string> SaveLimits::Apply(SaveData& data) const {
  Clamper clamper(*this);
  clamper.Walk(data, SaveMembers(), "");
  return std::move(clamper).Changed();
}

}  // namespace game
