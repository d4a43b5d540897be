#include "game/core/save_data.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/platform/json_text.h"

namespace game {
namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// The double whose shortest text is the float's shortest text ("0.1", not
// "0.10000000149011612"), when that double still reads back as the same float.
double ShortestDouble(float value) {
  if (!std::isfinite(value)) return 0;
  char text[32];
  const std::to_chars_result written = std::to_chars(text, text + sizeof text, value);
  double shortest = 0;
  const std::from_chars_result read = std::from_chars(text, written.ptr, shortest);
  if (read.ec == std::errc() && static_cast<float>(shortest) == value) return shortest;
  return static_cast<double>(value);
}

std::string Describe(const Json& json) {
  if (json.is_object()) return "an object";
  if (json.is_array()) return "an array";
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Reads members of one object, keeping defaults for missing ones and remembering the first
// member of the wrong type.
class TolerantReader {
 public:
  TolerantReader(const Json& object, std::string path, std::string& fault)
      : object_(object), path_(std::move(path)), fault_(fault) {}

  void Int(std::string_view key, int& out) {
    const Json* member = Find(key);
    if (!member) return;
    if (member->is_number_integer()) {
      const bool fits =
          member->is_number_unsigned()
              ? member->get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX)
              : member->get<std::int64_t>() >= INT_MIN && member->get<std::int64_t>() <= INT_MAX;
      if (fits) {
        out = member->get<int>();
        return;
      }
    }
    Fail(key, "expected an int", *member);
  }

  void Float(std::string_view key, float& out) {
    const Json* member = Find(key);
    if (!member) return;
    if (member->is_number() && std::fabs(member->get<double>()) <= static_cast<double>(FLT_MAX)) {
      out = member->get<float>();
      return;
    }
    Fail(key, "expected a float", *member);
  }

  void Bool(std::string_view key, bool& out) {
    const Json* member = Find(key);
    if (!member) return;
    if (member->is_boolean()) {
      out = member->get<bool>();
      return;
    }
    Fail(key, "expected true or false", *member);
  }

  void String(std::string_view key, std::string& out) {
    const Json* member = Find(key);
    if (!member) return;
    if (member->is_string()) {
      out = member->get<std::string>();
      return;
    }
    Fail(key, "expected a string", *member);
  }

  void Cards(std::string_view key, std::vector<BonusCardInGameData>& out) {
    const Json* member = Find(key);
    if (!member) return;
    if (!member->is_array()) {
      Fail(key, "expected an array", *member);
      return;
    }
    out.clear();
    for (std::size_t i = 0; i < member->size(); ++i) {
      const Json& element = (*member)[i];
      const std::string path = fmt::format("{}/{}/{}", path_, key, i);
      if (!element.is_object()) {
        SetFault(path, "expected an object", element);
        return;
      }
      BonusCardInGameData card;
      TolerantReader reader(element, path, fault_);
      reader.String("Name", card.Name);
      reader.Bool("Bought", card.Bought);
      reader.Bool("New", card.New);
      reader.Int("Level", card.Level);
      reader.Int("CardsCollected", card.CardsCollected);
      out.push_back(std::move(card));
    }
  }

 private:
  const Json* Find(std::string_view key) const {
    if (!fault_.empty()) return nullptr;
    const auto found = object_.find(key);
    return found == object_.end() ? nullptr : &*found;
  }

  void Fail(std::string_view key, std::string_view expected, const Json& found) {
    SetFault(fmt::format("{}/{}", path_, key), expected, found);
  }

  void SetFault(std::string_view path, std::string_view expected, const Json& found) {
    if (fault_.empty()) fault_ = fmt::format("{}: {}, found {}", path, expected, Describe(found));
  }

  const Json& object_;
  std::string path_;
  std::string& fault_;
};

}  // namespace

std::string SaveData::ToJson() const {
  OrderedJson cards = OrderedJson::array();
  for (const BonusCardInGameData& card : BonusCardInGamesDatas) {
    OrderedJson entry;
    entry["Name"] = card.Name;
    entry["Bought"] = card.Bought;
    entry["New"] = card.New;
    entry["Level"] = card.Level;
    entry["CardsCollected"] = card.CardsCollected;
    cards.push_back(std::move(entry));
  }

  OrderedJson json;
  json["coinsCount"] = coinsCount;
  json["crystalsCount"] = crystalsCount;
  json["lvl"] = lvl;
  json["timeline"] = timeline;
  json["battleNumber"] = battleNumber;
  json["winsCounter"] = winsCounter;
  json["winsDungCounter"] = winsDungCounter;
  json["dungeonBattleNumber"] = dungeonBattleNumber;
  json["dungeonCompletedNumber"] = dungeonCompletedNumber;
  json["ageBattleNumber"] = ageBattleNumber;
  json["locationsCompleted"] = locationsCompleted;
  json["playerAge"] = playerAge;
  json["bonusCardsLevel"] = bonusCardsLevel;
  json["bonusCardsCount"] = bonusCardsCount;
  json["upgradeFoodLvl"] = upgradeFoodLvl;
  json["upgradeHealthLvl"] = upgradeHealthLvl;
  json["foodLevel"] = foodLevel;
  json["healthLevel"] = healthLevel;
  json["activeQuest"] = activeQuest;
  json["questOrder"] = questOrder;
  json["questCompleted"] = questCompleted;
  json["specificUnitIndex"] = specificUnitIndex;
  json["dailyCompletedQuests"] = dailyCompletedQuests;
  json["activeQuestProgress"] = ShortestDouble(activeQuestProgress);
  json["DailyQuestsCompleteTime"] = DailyQuestsCompleteTime;
  json["keysCount"] = keysCount;
  json["freeCrystalsAdsCount"] = freeCrystalsAdsCount;
  json["freeCrystalsWatchCount"] = freeCrystalsWatchCount;
  json["keysReplanishedTime"] = keysReplanishedTime;
  json["freeCrystalsWatchTime"] = freeCrystalsWatchTime;
  json["tutorStepsCompleted"] = tutorStepsCompleted;
  json["tutorCompleted"] = tutorCompleted;
  json["mainSound"] = mainSound;
  json["musicSound"] = musicSound;
  json["rated"] = rated;
  json["rateUsTime"] = rateUsTime;
  json["BonusCardInGamesDatas"] = std::move(cards);
  // Names come from the configuration; a broken UTF-8 sequence must not make saving throw.
  return json.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

engine::Result<SaveData> SaveData::FromJson(std::string_view text) {
  text = engine::JsonText::WithoutByteOrderMark(text);
  if (std::optional<std::string> tooDeep = engine::JsonText::NestingFault(text)) {
    return engine::Failure{*tooDeep};
  }
  Json root;
  try {
    root = Json::parse(text);
  } catch (const Json::exception& error) {
    std::string_view message = error.what();
    if (const std::size_t end = message.find("] "); end != std::string_view::npos) {
      message.remove_prefix(end + 2);
    }
    return engine::Failure{fmt::format("not valid JSON: {}", message)};
  }
  if (!root.is_object()) {
    return engine::Failure{fmt::format("expected a JSON object, found {}", Describe(root))};
  }

  SaveData data;
  std::string fault;
  TolerantReader r(root, "", fault);
  r.Int("coinsCount", data.coinsCount);
  r.Int("crystalsCount", data.crystalsCount);
  r.Int("lvl", data.lvl);
  r.Int("timeline", data.timeline);
  r.Int("battleNumber", data.battleNumber);
  r.Int("winsCounter", data.winsCounter);
  r.Int("winsDungCounter", data.winsDungCounter);
  r.Int("dungeonBattleNumber", data.dungeonBattleNumber);
  r.Int("dungeonCompletedNumber", data.dungeonCompletedNumber);
  r.Int("ageBattleNumber", data.ageBattleNumber);
  r.Int("locationsCompleted", data.locationsCompleted);
  r.Int("playerAge", data.playerAge);
  r.Int("bonusCardsLevel", data.bonusCardsLevel);
  r.Int("bonusCardsCount", data.bonusCardsCount);
  r.Int("upgradeFoodLvl", data.upgradeFoodLvl);
  r.Int("upgradeHealthLvl", data.upgradeHealthLvl);
  r.Int("foodLevel", data.foodLevel);
  r.Int("healthLevel", data.healthLevel);
  r.Int("activeQuest", data.activeQuest);
  r.Int("questOrder", data.questOrder);
  r.Int("questCompleted", data.questCompleted);
  r.Int("specificUnitIndex", data.specificUnitIndex);
  r.Int("dailyCompletedQuests", data.dailyCompletedQuests);
  r.Float("activeQuestProgress", data.activeQuestProgress);
  r.String("DailyQuestsCompleteTime", data.DailyQuestsCompleteTime);
  r.Int("keysCount", data.keysCount);
  r.Int("freeCrystalsAdsCount", data.freeCrystalsAdsCount);
  r.Int("freeCrystalsWatchCount", data.freeCrystalsWatchCount);
  r.String("keysReplanishedTime", data.keysReplanishedTime);
  r.String("freeCrystalsWatchTime", data.freeCrystalsWatchTime);
  r.Int("tutorStepsCompleted", data.tutorStepsCompleted);
  r.Bool("tutorCompleted", data.tutorCompleted);
  r.Bool("mainSound", data.mainSound);
  r.Bool("musicSound", data.musicSound);
  r.Bool("rated", data.rated);
  r.String("rateUsTime", data.rateUsTime);
  r.Cards("BonusCardInGamesDatas", data.BonusCardInGamesDatas);
  if (!fault.empty()) return engine::Failure{std::move(fault)};
  return data;
}

}  // namespace game
