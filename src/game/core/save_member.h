#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/core/bonus_card_in_game_data.h"
#include "game/core/save_data.h"
#include "game/core/save_limits.h"

namespace game {

// One end of a member's range: a fixed value, or one of the designer data's counts in SaveLimits
// plus an offset (the last age is `ages` - 1).
struct SaveBound {
  int offset = 0;
  int SaveLimits::*count = nullptr;

  int Of(const SaveLimits& limits) const { return count ? limits.*count + offset : offset; }
};

constexpr SaveBound Fixed(int value) {
  return {value, nullptr};
}
constexpr SaveBound CountOf(int SaveLimits::*count, int offset = 0) {
  return {offset, count};
}

// The values a number can take in play; members that are no number leave it unset.
struct SaveRange {
  SaveBound min;
  SaveBound max;
};

// One member of a stored record: its name in the file, the field, the value it takes when the
// file lacks it (or, when salvaging, holds it in a form that does not read), and its range.
template <typename Record, typename T>
struct SaveMember {
  std::string_view name;
  T Record::*field;
  T fallback;
  SaveRange range;
};

using SaveCards = std::vector<BonusCardInGameData>;

template <typename Record>
using SaveMemberOf =
    std::variant<SaveMember<Record, int>, SaveMember<Record, float>, SaveMember<Record, bool>,
                 SaveMember<Record, std::string>, SaveMember<Record, SaveCards>>;

// SaveData has exactly this many members; save_member.cpp fails to compile when they differ.
inline constexpr std::size_t kSaveMemberCount = 40;
inline constexpr std::size_t kCardMemberCount = 5;

// The save record's members in the file's order: the default record, the writer, the reader and
// the range check all walk this one table.
const std::array<SaveMemberOf<SaveData>, kSaveMemberCount>& SaveMembers();
// A card's members in the file's order; its defaults are the configuration record's own.
const std::array<SaveMemberOf<BonusCardInGameData>, kCardMemberCount>& CardMembers();

}  // namespace game
