/*
 * Turns the three JSON files of an asset root's config folder into one GameConfig, or into a list
 * of everything found wrong with them. LoadConfig fetches each text with ReadWholeFile and passes
 * it to ReadCore, ReadScene or ReadServices; these share the template Read, which parses the text,
 * lets the Fill functions copy and range-check one record each, and then runs the Check functions
 * for rules that span records. A single Faults object travels through a whole file, so one run
 * reports many mistakes with their paths. The Check functions index lists without testing bounds
 * and therefore need a record that filled without faults. core.json has to be read before
 * scene.json, whose collider list is counted against the ages.
 */
#include "game/core/config_loader.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/core/config_reader.h"
#include "game/core/quest_sequence.h"

namespace game {
namespace {

using config::Above;
using config::AtLeast;
using config::Between;
using config::Faults;
using config::Json;
using config::ObjectReader;
using config::TextRule;

// Reads every element as an object with fill.
template <typename Fill>
auto Objects(Faults& faults, Fill fill) {
  // The reader returned here holds a reference to faults, so it must not outlive that object; fill
  // is copied into it. The element type is left to the array that calls it, which lets the same
  // helper serve every list of records, as long as fill takes that record type.
  return [&faults, fill](const Json& json, const std::string& path, auto& element) {
    ObjectReader::ReadObject(faults, json, path, element, fill);
  };
}

// The integer counterpart of Objects, with the same limits applied to each element. It also keeps
// a reference to faults, while limits is copied.
auto Ints(Faults& faults, config::Limits limits) {
  return [&faults, limits](const Json& json, const std::string& path, int& element) {
    ObjectReader::ReadInt(faults, json, path, element, limits);
  };
}

void FillColor(ObjectReader& r, Color& out) {
  r.Float("r", out.r, Between(0, 1));
  r.Float("g", out.g, Between(0, 1));
  r.Float("b", out.b, Between(0, 1));
  r.Float("a", out.a, Between(0, 1));
}

// The same lower limit serves both kinds of progression, although they use the number differently.
// An arithmetic curve can stay level or rise but not fall, while a geometric one may still shrink:
// a ratio of 0.5 passes and halves the value with each level.
void FillCalculationInfo(ObjectReader& r, CalculationInfo& out) {
  r.Float("StartValue", out.StartValue, AtLeast(0));
  r.Float("Progression", out.Progression, AtLeast(0));
  r.Enum<ProgressionCalculateType>("CalculateType", out.CalculateType, "ProgressionCalculateType");
}

// A factor below 1 would make a later timeline easier than the one before.
void FillTimelineGrowth(ObjectReader& r, TimelineGrowth& out) {
  r.Float("EnemyHealth", out.EnemyHealth, AtLeast(1));
  r.Float("EnemyDamage", out.EnemyDamage, AtLeast(1));
  r.Float("EnemyCoins", out.EnemyCoins, AtLeast(1));
  r.Float("EvolvePrice", out.EvolvePrice, AtLeast(1));
  r.Int("GrowingTimelines", out.GrowingTimelines, AtLeast(0));
}

// Speed, radius, cooldown and health must be above 0, while damage, wind-up time and reward may be
// 0. The two comparisons at the end need only this record, so they run while it is being filled
// and are reported together with reading faults elsewhere in the file.
void FillUnitStats(ObjectReader& r, UnitStats& out) {
  r.Float("MoveSpeed", out.MoveSpeed, Above(0));
  r.Float("AttackRadius", out.AttackRadius, Above(0));
  r.Float("AttackCooldown", out.AttackCooldown, Above(0));
  r.Float("TimeBeforeAttack", out.TimeBeforeAttack, AtLeast(0));
  r.Float("AttackDamage", out.AttackDamage, AtLeast(0));
  r.Float("MaxHealth", out.MaxHealth, Above(0));
  r.Float("Health", out.Health, Above(0));
  r.Int("DieReward", out.DieReward, AtLeast(0));
  r.Enum<AttackType>("AttackType", out.AttackType, "AttackType");
  // A unit may be configured with less than its full health, and equal values pass: 80 of 100 and
  // 100 of 100 are accepted, 120 of 100 is a fault.
  if (out.Health > out.MaxHealth) r.faults().Add(r.PathOf("Health"), "must not exceed MaxHealth");
  // The next attack would start before the damage of the previous one lands.
  if (out.TimeBeforeAttack > out.AttackCooldown) {
    // With a cooldown of 1 s and 1.5 s before the damage, the second attack would begin at 1 s
    // while the first still lands at 1.5 s. Equal times are accepted.
    r.faults().Add(r.PathOf("TimeBeforeAttack"), "must not exceed AttackCooldown");
  }
}

void FillUnitData(ObjectReader& r, UnitData& out) {
  r.Text("Name", out.Name, TextRule::NonEmpty);
  r.Int("FoodPrice", out.FoodPrice, AtLeast(0));
  r.Int("CoinsPrice", out.CoinsPrice, AtLeast(0));
  r.Object("UnitStats", out.UnitStats, FillUnitStats);
  r.Text("IconObj", out.IconObj, TextRule::Template);
  r.Text("UnitPrefab", out.UnitPrefab, TextRule::Template);
  r.Bool("Bought", out.Bought);
}

void FillEnemyAI(ObjectReader& r, EnemyAIData& out) {
  // -1 passes because it stands for a spawner without waves. The upper bound depends on the length
  // of WavesDatas, which belongs to the enclosing record, so CheckAges tests it later.
  r.Int("waveDataIndex", out.waveDataIndex, AtLeast(-1));
}

void FillLocationData(ObjectReader& r, LocationData& out) {
  r.Text("background", out.background, TextRule::Sprite);
  r.Object("enemyAI", out.enemyAI, FillEnemyAI);
}

void FillAgeData(ObjectReader& r, AgeData& out) {
  Faults& faults = r.faults();
  r.Text("ageName", out.ageName, TextRule::NonEmpty);
  r.Array("unitDatas", out.unitDatas, 1, Objects(faults, FillUnitData));
  r.Object("locationData", out.locationData, FillLocationData);
  r.Text("homeBack", out.homeBack, TextRule::Sprite);
  r.Text("homeFront", out.homeFront, TextRule::Sprite);
  r.Float("enemyHealth", out.enemyHealth, Above(0));
}

void FillSpawnInfo(ObjectReader& r, SpawnInfo& out) {
  r.Float("delay", out.delay, AtLeast(0));
  // An empty list is allowed, since the closing wave of a set has to have no units. The indices
  // are only held to 0 or more here; which roster they point into depends on who plays the set, so
  // CheckWaveUnits tests the upper end.
  r.Array("units", out.units, 0, Ints(r.faults(), AtLeast(0)));
}

void FillWaveData(ObjectReader& r, WaveData& out) {
  // A spawner reads the first wave's delay as soon as it starts, so a set is never empty.
  r.Array("waves", out.waves, 1, Objects(r.faults(), FillSpawnInfo));
  // A set with a single wave is exempt and may hold units, because only in sets of two or more is
  // the last wave a mere end marker. The size test also keeps back() from being called on an empty
  // vector when the array failed to read. For a set of three waves the fault is placed at
  // waves/2/units.
  if (out.waves.size() >= 2 && !out.waves.back().units.empty()) {
    r.faults().Add(
        config::ChildPath(config::ChildPath(r.PathOf("waves"), out.waves.size() - 1), "units"),
        "the last wave of a set is never spawned; leave its units empty");
  }
}

void FillBonusCardData(ObjectReader& r, BonusCardData& out) {
  r.Text("Name", out.Name, TextRule::NonEmpty);
  r.Text("Description", out.Description, TextRule::NonEmpty);
  r.Text("Icon", out.Icon, TextRule::Sprite);
  r.Enum<Rarity>("Rarity", out.Rarity, "Rarity");
  r.Enum<BonusType>("BonusType", out.BonusType, "BonusType");
  r.Float("BonusValue", out.BonusValue, AtLeast(0));
  r.Float("UpgradeBonusModifier", out.UpgradeBonusModifier, AtLeast(0));
}

void FillRarityData(ObjectReader& r, RarityData& out) {
  r.Enum<Rarity>("Rarity", out.Rarity, "Rarity");
  // This is a weight rather than a percentage, so the entries of a level need not add up to any
  // fixed total. A weight of 0 is accepted for single rarities; CheckCards makes sure that the
  // cards of a level do not all end up with 0.
  r.Float("BonusCardDropChance", out.BonusCardDropChance, AtLeast(0));
}

void FillCardsLevelData(ObjectReader& r, CardsLevelData& out) {
  r.Array("RarityDatas", out.RarityDatas, 1, Objects(r.faults(), FillRarityData));
  // Only the lower end can be judged from this record. CheckCards compares the count with the size
  // of the catalogue.
  r.Int("AvailableCardsCount", out.AvailableCardsCount, AtLeast(1));
  r.Int("CardsToNextLevel", out.CardsToNextLevel, AtLeast(1));
}

void FillRarityColor(ObjectReader& r, RarityColor& out) {
  r.Enum<Rarity>("Rarity", out.Rarity, "Rarity");
  r.Object("Color", out.Color, FillColor);
}

void FillDungeonData(ObjectReader& r, DungeonData& out) {
  r.Enum<DungeonType>("DungeonType", out.DungeonType, "DungeonType");
  r.Text("Name", out.Name, TextRule::NonEmpty);
  r.Int("Timeline", out.Timeline, AtLeast(0));
  r.Int("Reward", out.Reward, AtLeast(0));
  r.Int("Difficulty", out.Difficulty, AtLeast(0));
  r.Text("CardBG", out.CardBG, TextRule::Sprite);
  r.Text("BattleBG", out.BattleBG, TextRule::Sprite);
}

void FillCoreScriptable(ObjectReader& r, CoreScriptable& out) {
  Faults& faults = r.faults();
  r.Array("AgeDatas", out.AgeDatas, 1, Objects(faults, FillAgeData));
  r.Array("WavesDatas", out.WavesDatas, 0, Objects(faults, FillWaveData));
  r.Object("EvolveCalculationInfo", out.EvolveCalculationInfo, FillCalculationInfo);
  r.Object("TimelineGrowth", out.TimelineGrowth, FillTimelineGrowth);
  r.Array("BonusCards", out.BonusCards, 1, Objects(faults, FillBonusCardData));
  r.Array("CardsLevelDatas", out.CardsLevelDatas, 1, Objects(faults, FillCardsLevelData));
  // A minimum of 0 does not make this list optional: CheckRarityColors later asks for exactly one
  // entry per rarity and can then name the missing one. ZombieWavesDatas is treated alike, with
  // its real minimum in CheckZombies. An empty DungeonDatas, by contrast, is accepted.
  r.Array("RarityColors", out.RarityColors, 0, Objects(faults, FillRarityColor));
  r.Array("DungeonDatas", out.DungeonDatas, 0, Objects(faults, FillDungeonData));
  r.Array("ZombieWavesDatas", out.ZombieWavesDatas, 0, Objects(faults, FillWaveData));
  r.Array("ZombiUnitsDatas", out.ZombiUnitsDatas, 1, Objects(faults, FillUnitData));

  r.Text("DungeonZombieAI", out.DungeonZombieAI, TextRule::Template);
  r.Text("TabRef", out.TabRef, TextRule::Template);
  r.Text("UnitCardRef", out.UnitCardRef, TextRule::Template);
  r.Text("BuyUnitCardRef", out.BuyUnitCardRef, TextRule::Template);
  r.Text("coinRewardRef", out.coinRewardRef, TextRule::Template);
  r.Text("BloodUIParticle", out.BloodUIParticle, TextRule::Template);
  r.Text("DiePlaceFX", out.DiePlaceFX, TextRule::Template);
  r.Text("BonusCardRef", out.BonusCardRef, TextRule::Template);
  r.Text("DungeonCardRef", out.DungeonCardRef, TextRule::Template);

  r.Text("BuyCardNotEnoughBGImg", out.BuyCardNotEnoughBGImg, TextRule::Sprite);
  r.Text("BuyCardDefaultBGImg", out.BuyCardDefaultBGImg, TextRule::Sprite);
  r.Text("TabSelectedSprite", out.TabSelectedSprite, TextRule::Sprite);
  r.Text("TabDiselectedSprite", out.TabDiselectedSprite, TextRule::Sprite);
  r.Text("QuestNotReadySprite", out.QuestNotReadySprite, TextRule::Sprite);
  r.Text("QuestCompletedSprite", out.QuestCompletedSprite, TextRule::Sprite);
  r.Text("CoinIcon", out.CoinIcon, TextRule::Sprite);
  r.Text("CrystalIcon", out.CrystalIcon, TextRule::Sprite);

  r.Object("NotEnoughColor", out.NotEnoughColor, FillColor);
}

// Builds the same kind of path that the readers produce from the document root, so faults found
// after reading point at a place in the file in the same form: age 2, unit 0 gives
// /AgeDatas/2/unitDatas/0.
std::string UnitPath(std::size_t age, std::size_t unit) {
  return fmt::format("/AgeDatas/{}/unitDatas/{}", age, unit);
}

// Reports a name that an earlier record of the same list already uses.
template <typename Records, typename PathOf>
void CheckUniqueNames(Faults& faults, const Records& records, PathOf pathOf,
                      std::string_view what) {
  // The keys are views into the names held by records, which is sound because the map lives only
  // for this call and records is not changed during it.
  std::map<std::string_view, std::size_t> first;
  for (std::size_t i = 0; i < records.size(); ++i) {
    // emplace leaves an existing entry alone, so the map keeps the first index of each name and
    // every repeat is reported against that one. For the names A, B, A, A the faults fall on
    // entries 2 and 3, and both name entry 0.
    const auto [earlier, inserted] = first.emplace(records[i].Name, i);
    if (!inserted) {
      faults.Add(pathOf(i) + "/Name", fmt::format("\"{}\" is already the name of {} {}",
                                                  records[i].Name, what, earlier->second));
    }
  }
}

// Reports each unit index that the roster does not have, rather than stopping at the first. Since
// the roster comes from the caller, a set shared by two ages is tested once for each of them, and
// the same index can be fine for one and a fault for the other.
void CheckWaveUnits(Faults& faults, const WaveData& waveSet, const std::string& setPath,
                    std::size_t rosterSize, std::string_view roster) {
  for (std::size_t w = 0; w < waveSet.waves.size(); ++w) {
    const std::vector<int>& units = waveSet.waves[w].units;
    for (std::size_t u = 0; u < units.size(); ++u) {
      // The cast is sound because FillSpawnInfo has already refused negative indices; a negative
      // one would turn into a huge number. With a roster of 3 units, 0 to 2 pass and 3 is
      // reported.
      if (static_cast<std::size_t>(units[u]) < rosterSize) continue;
      faults.Add(fmt::format("{}/waves/{}/units/{}", setPath, w, u),
                 fmt::format("unit {} is not in {} ({} units)", units[u], roster, rosterSize));
    }
  }
}

// Holds each age to the rules its readers could not see: exactly the first unit is bought, names
// are unique within the age, and its wave set exists and uses only units of that age. Taking
// units[0] untested relies on unitDatas having been read with a minimum of one entry.
void CheckAges(Faults& faults, const CoreScriptable& core) {
  for (std::size_t a = 0; a < core.AgeDatas.size(); ++a) {
    const AgeData& age = core.AgeDatas[a];
    const std::vector<UnitData>& units = age.unitDatas;
    if (!units[0].Bought) {
      faults.Add(UnitPath(a, 0) + "/Bought", "the starting unit of an age must be bought");
    }
    for (std::size_t u = 1; u < units.size(); ++u) {
      if (units[u].Bought) {
        faults.Add(UnitPath(a, u) + "/Bought",
                   "only the starting unit of an age is bought from the start");
      }
    }
    // A battle starts with the starting unit's food price minus 3.
    if (units[0].FoodPrice < 3) {
      faults.Add(UnitPath(a, 0) + "/FoodPrice",
                 "the starting unit's food price must be at least 3");
    }
    CheckUniqueNames(
        faults, units, [a](std::size_t u) { return UnitPath(a, u); }, "unit");

    const int waveSet = age.locationData.enemyAI.waveDataIndex;
    // A negative index means that this age has no waves, so there is no set to look up or to
    // compare with the roster.
    if (waveSet < 0) continue;
    if (static_cast<std::size_t>(waveSet) >= core.WavesDatas.size()) {
      faults.Add(fmt::format("/AgeDatas/{}/locationData/enemyAI/waveDataIndex", a),
                 fmt::format("{} does not name a wave set (WavesDatas has {} entries)", waveSet,
                             core.WavesDatas.size()));
      // The lookup below would read past the end of WavesDatas, so this age is finished here and
      // the loop goes on with the next one.
      continue;
    }
    CheckWaveUnits(faults, core.WavesDatas[static_cast<std::size_t>(waveSet)],
                   fmt::format("/WavesDatas/{}", waveSet), units.size(),
                   fmt::format("the roster of age {} \"{}\"", a, age.ageName));
  }
}

// Units apply only these two bonuses; a card of another type would promise what nothing does.
void CheckCardTypes(Faults& faults, const CoreScriptable& core) {
  // Each unsupported card gets its own fault. When a unit learns to apply another bonus type, the
  // condition below has to admit it, or the loader will keep refusing cards of that type.
  for (std::size_t i = 0; i < core.BonusCards.size(); ++i) {
    const BonusType type = core.BonusCards[i].BonusType;
    if (type == BonusType::UnitHealth || type == BonusType::UnitDamage) continue;
    faults.Add(
        fmt::format("/BonusCards/{}/BonusType", i),
        fmt::format("no unit applies {}; a card raises UnitHealth or UnitDamage", NameOf(type)));
  }
}

void CheckCards(Faults& faults, const CoreScriptable& core) {
  CheckUniqueNames(
      faults, core.BonusCards, [](std::size_t i) { return fmt::format("/BonusCards/{}", i); },
      "card");
  CheckCardTypes(faults, core);
  // A level lets the first AvailableCardsCount cards of the catalogue drop, so whether a draw can
  // succeed depends on the catalogue's order as well as on the weights. The three tests below take
  // the count, the presence of each rarity, and the total weight in that order, as the last one
  // leans on the first two.
  for (std::size_t l = 0; l < core.CardsLevelDatas.size(); ++l) {
    const CardsLevelData& level = core.CardsLevelDatas[l];
    const std::string path = fmt::format("/CardsLevelDatas/{}", l);
    if (static_cast<std::size_t>(level.AvailableCardsCount) > core.BonusCards.size()) {
      faults.Add(path + "/AvailableCardsCount",
                 fmt::format("{} is more than the {} cards of BonusCards",
                             level.AvailableCardsCount, core.BonusCards.size()));
      // The weight loop below indexes BonusCards up to AvailableCardsCount, so it must not run
      // with a count beyond the catalogue.
      continue;
    }
    // The drop-chance window shows a chance for every rarity at every level.
    bool everyRarityListed = true;
    // The loop follows the enum's name table, so a rarity added there is demanded of every level
    // without a change here.
    for (const EnumName<Rarity>& rarity : EnumNames<Rarity>::kTable) {
      const bool listed =
          std::any_of(level.RarityDatas.begin(), level.RarityDatas.end(),
                      [&rarity](const RarityData& entry) { return entry.Rarity == rarity.value; });
      if (listed) continue;
      everyRarityListed = false;
      faults.Add(path + "/RarityDatas", fmt::format("no entry for {}", rarity.name));
    }
    double totalWeight = 0;
    // Sums the weight card by card, not rarity by rarity, because a weight counts only if a card
    // of that rarity is within reach. If the first two cards are Common with weight 0 and
    // AvailableCardsCount is 2, the total is 0 even when another rarity has a weight of 5.
    for (int c = 0; c < level.AvailableCardsCount; ++c)
      totalWeight += level.RarityDropChance(core.BonusCards[static_cast<std::size_t>(c)].Rarity);
    // RarityDropChance gives 0 for a rarity without an entry, so a total of 0 may just follow from
    // a gap already reported above. The flag keeps that gap from producing a second, misleading
    // fault.
    if (everyRarityListed && totalWeight <= 0) {
      faults.Add(path + "/RarityDatas", "the cards that can drop here all have a weight of 0");
    }
  }
}

void CheckRarityColors(Faults& faults, const CoreScriptable& core) {
  // Asks for exactly one colour per rarity. Missing and repeated entries are told apart, and both
  // are placed on the list as a whole.
  for (const EnumName<Rarity>& rarity : EnumNames<Rarity>::kTable) {
    const auto count =
        std::count_if(core.RarityColors.begin(), core.RarityColors.end(),
                      [&rarity](const RarityColor& entry) { return entry.Rarity == rarity.value; });
    if (count == 0) faults.Add("/RarityColors", fmt::format("no colour for {}", rarity.name));
    if (count > 1)
      faults.Add("/RarityColors", fmt::format("more than one colour for {}", rarity.name));
  }
}

void CheckZombies(Faults& faults, const CoreScriptable& core) {
  // Having more sets than difficulties is accepted, and the extra ones still have their units
  // checked below.
  if (core.ZombieWavesDatas.size() < ConfigLoader::kDungeonDifficulties) {
    faults.Add("/ZombieWavesDatas",
               fmt::format("needs a wave set for each of the {} dungeon difficulties, has {}",
                           ConfigLoader::kDungeonDifficulties, core.ZombieWavesDatas.size()));
  }
  for (std::size_t s = 0; s < core.ZombieWavesDatas.size(); ++s) {
    // Every zombie set draws on the one shared zombie roster, unlike the sets of the ages, which
    // are checked against the roster of the age that plays them.
    CheckWaveUnits(faults, core.ZombieWavesDatas[s], fmt::format("/ZombieWavesDatas/{}", s),
                   core.ZombiUnitsDatas.size(), "ZombiUnitsDatas");
  }
  CheckUniqueNames(
      faults, core.ZombiUnitsDatas,
      [](std::size_t i) { return fmt::format("/ZombiUnitsDatas/{}", i); }, "zombie");
  CheckUniqueNames(
      faults, core.DungeonDatas, [](std::size_t i) { return fmt::format("/DungeonDatas/{}", i); },
      "dungeon");
}

void FillUpgradeCurves(ObjectReader& r, UpgradeCurves& out) {
  r.Object("UpgradeFoodInfo", out.UpgradeFoodInfo, FillCalculationInfo);
  r.Object("UpgradeFoodPriceInfo", out.UpgradeFoodPriceInfo, FillCalculationInfo);
  r.Object("UpgradeHealthInfo", out.UpgradeHealthInfo, FillCalculationInfo);
  r.Object("UpgradeHealthPriceInfo", out.UpgradeHealthPriceInfo, FillCalculationInfo);
}

void FillSoundSettings(ObjectReader& r, SoundSettings& out) {
  r.Float("defaulVolume", out.defaulVolume, Between(0, 1));
  r.Float("ambientDelayInMin", out.ambientDelayInMin, AtLeast(0));
}

void FillRewardAdSettings(ObjectReader& r, RewardAdSettings& out) {
  r.Float("freeCrystalsReloadTime", out.freeCrystalsReloadTime, Above(0));
  r.Int("maxFreeCrystalsAds", out.maxFreeCrystalsAds, AtLeast(0));
}

void FillQuest(ObjectReader& r, QuestScriptable& out) {
  r.Text("Key", out.Key, TextRule::NonEmpty);
  r.Enum<QuestType>("Type", out.Type, "quest type");
  r.Float("GoalValue", out.GoalValue, Above(0));
  // Crystals, so a whole number: read as a float, 2147483647 would round up past an int.
  int reward = 0;
  // Reading through an int makes the reader refuse fractions and values outside the int range
  // before the number is stored in the record's float field.
  r.Int("Reward", reward, AtLeast(0));
  out.Reward = static_cast<float>(reward);
  r.Text("Icon", out.Icon, TextRule::Sprite);
}

void FillColliderBox(ObjectReader& r, ColliderBox& out) {
  r.Float("x", out.x, Between(-10000, 10000));
  r.Float("y", out.y, Between(-10000, 10000));
  r.Float("w", out.w, Above(0));
  r.Float("h", out.h, Above(0));
}

void FillAgeColliderBoxes(ObjectReader& r, AgeColliderBoxes& out) {
  r.Array("playerColliders", out.playerColliders, 1, Objects(r.faults(), FillColliderBox));
  r.Array("enemyColliders", out.enemyColliders, 1, Objects(r.faults(), FillColliderBox));
}

// Each step by its name, after the one before it in the order of TutorialStepType, so no step
// runs before the one that sets up what it points at.
auto TutorialSteps(Faults& faults) {
  // Remembers the last accepted step. It is held by shared pointer because the lambda is const and
  // could not change a plain captured copy, and because copies of the lambda must go on seeing the
  // same value. Every call of TutorialSteps creates a new one, so each file starts without a
  // predecessor.
  auto previous = std::make_shared<std::optional<TutorialStepType>>();
  return [&faults, previous](const Json& json, const std::string& path, TutorialStepType& element) {
    std::string name;
    ObjectReader::ReadText(faults, json, path, name, TextRule::NonEmpty);
    // ReadText has already applied the NonEmpty rule, so going on would only add a second fault
    // for the same element.
    if (name.empty()) return;
    const std::optional<TutorialStepType> step = TutorialStepFromName(name);
    if (!step) {
      // Accepted steps strictly rise, so comparing with the last one is enough to catch repeats as
      // well. If A comes before B and B before C, the list A, C, B reports B as having to come
      // before C, and A, C, A reports the second A in the same way, not as listed twice.
      faults.Add(path, fmt::format("\"{}\" is not a tutorial step", name));
    } else if (*previous && *step == **previous) {
      faults.Add(path, fmt::format("\"{}\" is listed twice", name));
    } else if (*previous && *step < **previous) {
      faults.Add(path,
                 fmt::format("\"{}\" must come before \"{}\"", name, TutorialStepName(**previous)));
    } else {
      // Only an accepted step moves the mark, so after a misplaced step the following ones are
      // still compared with the last good one. A refused element stays unset, which does no harm
      // because Read discards a record with faults.
      element = *step;
      *previous = step;
    }
  };
}

void FillSceneSettings(ObjectReader& r, SceneSettings& out) {
  Faults& faults = r.faults();
  r.Object("upgrades", out.upgrades, FillUpgradeCurves);
  r.Object("sound", out.sound, FillSoundSettings);
  r.Object("rewardAds", out.rewardAds, FillRewardAdSettings);
  r.Array("quests", out.quests, 1, Objects(faults, FillQuest));
  r.Array("tutorialStepsAction", out.tutorialStepsAction, 1, TutorialSteps(faults));
  r.Array("ageCollidersData", out.ageCollidersData, 1, Objects(faults, FillAgeColliderBoxes));
}

void CheckQuests(Faults& faults, const SceneSettings& scene) {
  // The sequence wraps at the number of records, so each record adds one position to it.
  for (std::size_t order = 0; order < scene.quests.size(); ++order) {
    // Walks as many positions of the daily sequence as there are records and asks for a record of
    // each type met. None marks the end of the sequence: with 5 positions and 6 records, orders 0
    // to 4 are checked and order 5 reports the excess, its own value being the number of
    // positions.
    const QuestType type = QuestAtOrder(static_cast<int>(order));
    if (type == QuestType::None) {
      faults.Add("/quests",
                 fmt::format("the daily sequence has {} positions; {} records is too many", order,
                             scene.quests.size()));
      return;
    }
    const bool configured =
        std::any_of(scene.quests.begin(), scene.quests.end(),
                    [type](const QuestScriptable& quest) { return quest.Type == type; });
    if (!configured) {
      faults.Add("/quests", fmt::format("no record of type {}, which the daily sequence reaches",
                                        NameOf(type)));
    }
  }
}

// CheckSdkKey compares these lengths for equality, so a longer key is refused just like a shorter
// one.
constexpr std::size_t kAdSdkKeyLength = 86;
constexpr std::size_t kAttributionKeyLength = 22;

void CheckSdkKey(ObjectReader& r, std::string_view key, const std::string& value,
                 std::size_t length) {
  const bool wellFormed =
      value.size() == length && std::all_of(value.begin(), value.end(), [](char c) {
        // Spelled-out ranges accept ASCII only, independent of the locale and of whether char is
        // signed, which the character functions of the C library would not guarantee.
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
      });
  // An empty key is a valid setting: the SDK then refuses to start, as on a build without keys.
  if (!value.empty() && !wellFormed) {
    r.faults().Add(r.PathOf(key),
                   fmt::format("must be empty or {} letters, digits and underscores", length));
  }
}

void FillMAXCustomSettings(ObjectReader& r, MAXCustomSettings& out) {
  r.Text("APPLOVIN_SDK_KEY", out.APPLOVIN_SDK_KEY, TextRule::Any);
  // The text rule lets anything through; the form of the key is tested here, and the message gives
  // the expected form without repeating the value.
  CheckSdkKey(r, "APPLOVIN_SDK_KEY", out.APPLOVIN_SDK_KEY, kAdSdkKeyLength);
  r.Text("APPSFLYER_SDK_KEY", out.APPSFLYER_SDK_KEY, TextRule::Any);
  CheckSdkKey(r, "APPSFLYER_SDK_KEY", out.APPSFLYER_SDK_KEY, kAttributionKeyLength);
  r.Text("appmetricaKey", out.appmetricaKey, TextRule::Any);
  r.Bool("bUseRewardeds", out.bUseRewardeds);
  r.Bool("bShowMediationDebugger", out.bShowMediationDebugger);
  r.Bool("bShowDebug", out.bShowDebug);
  r.Text("RewardedID", out.RewardedID, TextRule::Any);
  r.Text("RewardedID_IOS", out.RewardedID_IOS, TextRule::Any);
}

void FillAdNetworkSource(ObjectReader& r, AdNetworkSource& out) {
  r.Text("name", out.name, TextRule::NonEmpty);
  r.Float("revenue", out.revenue, AtLeast(0));
  r.Float("weight", out.weight, Above(0));
}

void FillAdNetworkSettings(ObjectReader& r, AdNetworkSettings& out) {
  r.Float("initDelay", out.initDelay, AtLeast(0));
  r.Float("adLength", out.adLength, Above(0));
  r.Float("loadLatencyMin", out.loadLatencyMin, AtLeast(0));
  r.Float("loadLatencyMax", out.loadLatencyMax, AtLeast(0));
  // Each limit is valid by itself at 0 or more, so their order needs a test of its own. Equal
  // values are accepted.
  if (out.loadLatencyMax < out.loadLatencyMin)
    r.faults().Add(r.PathOf("loadLatencyMax"), "must not be below loadLatencyMin");
  r.Float("failedLoadShare", out.failedLoadShare, Between(0, 1));
  r.Int("seed", out.seed, AtLeast(0));
  r.Text("waterfallName", out.waterfallName, TextRule::NonEmpty);
  r.Array("adUnits", out.adUnits, 0,
          [&r](const Json& json, const std::string& path, std::string& unit) {
            ObjectReader::ReadText(r.faults(), json, path, unit, TextRule::NonEmpty);
          });
  // The simulated network draws every load from these.
  r.Array("sources", out.sources, 1,
          [&r](const Json& json, const std::string& path, AdNetworkSource& source) {
            ObjectReader::ReadObject(r.faults(), json, path, source, FillAdNetworkSource);
          });
}

void FillAnalyticsSettings(ObjectReader& r, AnalyticsSettings& out) {
  r.Text("fileName", out.fileName, TextRule::FileName);
  r.Text("adsEventsFileName", out.adsEventsFileName, TextRule::FileName);
  r.Text("attributionFileName", out.attributionFileName, TextRule::FileName);
  r.Bool("bUseAutoInit", out.bUseAutoInit);
  r.Bool("bSubscribeOnStart", out.bSubscribeOnStart);
  r.Bool("bSendAdRevenue", out.bSendAdRevenue);
  r.Bool("bSendLatencyEvents", out.bSendLatencyEvents);
  r.Bool("bLogEventsOnDevice", out.bLogEventsOnDevice);
}

// An address left empty is not configured and hides its button; the buttons refuse, when
// pressed, what they will not open, and the check here names the fault.
void FillLinkSettings(ObjectReader& r, LinkSettings& out) {
  r.Text("privacyPolicy", out.privacyPolicy, TextRule::HttpsAddress);
  r.Text("moreGames", out.moreGames, TextRule::HttpsAddress);
  r.Array("privacyText", out.privacyText, 1,
          [&r](const Json& json, const std::string& path, std::string& element) {
            ObjectReader::ReadText(r.faults(), json, path, element, TextRule::NonEmpty);
          });
}

void FillServicesSettings(ObjectReader& r, ServicesSettings& out) {
  r.Object("ads", out.ads, FillMAXCustomSettings);
  r.Object("network", out.network, FillAdNetworkSettings);
  r.Object("analytics", out.analytics, FillAnalyticsSettings);
  r.Object("links", out.links, FillLinkSettings);
}

std::string TooLarge(std::uintmax_t bytes) {
  return fmt::format("{} bytes, above the {} a designer file may hold", bytes,
                     ConfigLoader::kMaxFileBytes);
}

// Parses text and fills a record; check runs only on a record that read without faults, so it
// can rely on every index and count being in range.
template <typename T, typename Fill, typename Check>
ConfigResult<T> Read(std::string_view fileName, std::string_view text, Fill fill, Check check) {
  Faults faults{std::string(fileName)};
  // The size is tested here as well as in ReadWholeFile, because ReadCore, ReadScene and
  // ReadServices take text directly and need not have got it from a file.
  if (text.size() > ConfigLoader::kMaxFileBytes) {
    faults.AddToFile(TooLarge(text.size()));
    return faults.Messages();
  }
  std::optional<Json> json = config::ParseJson(text, faults);
  // ParseJson is handed faults to record what it could not parse, and without a document there is
  // nothing to fill.
  if (!json) return faults.Messages();
  T record;
  // The empty path stands for the document root, so the paths of its members start with a slash,
  // as those built by the Check functions do.
  ObjectReader::ReadObject(faults, *json, "", record, fill);
  if (!faults.Any()) check(faults, record);
  // Asked a second time because check may have added faults of its own. The record is handed out
  // only when both stages found nothing, so a caller does not get a partly valid one.
  if (faults.Any()) return faults.Messages();
  return record;
}

// An empty error means success, so an empty file counts as read and is left for the parser to
// judge. Callers must test error and not text.
struct FileText {
  std::string text;
  std::string error;
};

FileText ReadWholeFile(const std::filesystem::path& path) {
  // A folder opens like a file and reads as nothing, which would pass for broken JSON.
  std::error_code ignored;
  // The overloads taking an error_code do not throw. For a missing path this gives false and
  // file_size gives -1 converted to unsigned, which the size test below lets through on purpose;
  // otherwise a missing file would be called too large. The failed open then reports it.
  if (std::filesystem::is_directory(path, ignored)) {
    return {"", fmt::format("{} is a folder, not a file", path.string())};
  }
  // Refused before reading: a huge file would cost the memory and the time to parse it.
  if (const std::uintmax_t size = std::filesystem::file_size(path, ignored);
      size != static_cast<std::uintmax_t>(-1) && size > ConfigLoader::kMaxFileBytes) {
    return {"", TooLarge(size)};
  }
  // Binary mode keeps the bytes as they are on disk, with no line-ending conversion, so the text
  // is as long as the size tested above.
  std::ifstream file(path, std::ios::binary);
  if (!file) return {"", fmt::format("cannot read {}: {}", path.string(), std::strerror(errno))};
  std::ostringstream text;
  text << file.rdbuf();
  if (file.bad()) return {"", fmt::format("cannot read {}", path.string())};
  return {text.str(), ""};
}

}  // namespace

ConfigResult<CoreScriptable> ConfigLoader::ReadCore(std::string_view text) {
  // The four checks do not depend on each other's results and all of them run, so faults in the
  // ages do not hide those in the cards or the zombies.
  return Read<CoreScriptable>("core.json", text, FillCoreScriptable,
                              [](Faults& faults, const CoreScriptable& core) {
                                CheckAges(faults, core);
                                CheckCards(faults, core);
                                CheckRarityColors(faults, core);
                                CheckZombies(faults, core);
                              });
}

ConfigResult<SceneSettings> ConfigLoader::ReadScene(std::string_view text,
                                                    std::optional<std::size_t> ageCount) {
  return Read<SceneSettings>("scene.json", text, FillSceneSettings,
                             [ageCount](Faults& faults, const SceneSettings& scene) {
                               CheckQuests(faults, scene);
                               // Without an age count the comparison is skipped and the rest of
                               // the scene is still checked in full. With 6 ages, both 5 and 7
                               // entries are faults.
                               if (ageCount && scene.ageCollidersData.size() != *ageCount) {
                                 faults.Add("/ageCollidersData",
                                            fmt::format("{} entries for {} ages: needs one per age",
                                                        scene.ageCollidersData.size(), *ageCount));
                               }
                             });
}

ConfigResult<ServicesSettings> ConfigLoader::ReadServices(std::string_view text) {
  // Nothing here spans several records, so the check is empty: the key forms and the latency order
  // are already tested while the record is filled.
  return Read<ServicesSettings>("services.json", text, FillServicesSettings,
                                [](Faults&, const ServicesSettings&) {});
}

// Goes through all three files even after one has failed, so the result lists the faults of every
// file at once. Parts that did read are stored in config along the way, but config is returned
// only if errors is still empty at the end.
ConfigResult<GameConfig> ConfigLoader::LoadConfig(const std::filesystem::path& assetRoot) {
  const std::filesystem::path folder = assetRoot / "config";
  std::vector<std::string> errors;
  // A file that cannot be read adds its error and yields no text, which skips the parsing of that
  // file alone. An empty but readable file still yields a text and goes on to the parser.
  auto readFile = [&](std::string_view name) -> std::optional<std::string> {
    FileText file = ReadWholeFile(folder / name);
    if (!file.error.empty()) {
      errors.push_back(fmt::format("{}: {}", name, file.error));
      return std::nullopt;
    }
    return std::move(file.text);
  };
  // Copies the faults of a result into the common list and passes the result on. The return type
  // is deduced as a value, so the temporary given to it is moved out and the caller is not left
  // with a reference to something already destroyed.
  auto take = [&errors](auto&& result) {
    const std::vector<std::string>& faults = result.Errors();
    errors.insert(errors.end(), faults.begin(), faults.end());
    return std::forward<decltype(result)>(result);
  };

  GameConfig config;
  std::optional<std::size_t> ageCount;
  if (std::optional<std::string> text = readFile("core.json")) {
    ConfigResult<CoreScriptable> core = take(ReadCore(*text));
    if (core) {
      config.core = std::move(core).Value();
      // Counted from config.core, because the value has just been moved out of the local result.
      ageCount = config.core.AgeDatas.size();
    }
  }
  if (std::optional<std::string> text = readFile("scene.json")) {
    // Without a valid core.json the colliders cannot be counted against the ages.
    ConfigResult<SceneSettings> scene = take(ReadScene(*text, ageCount));
    if (scene) config.scene = std::move(scene).Value();
  }
  if (std::optional<std::string> text = readFile("services.json")) {
    ConfigResult<ServicesSettings> services = take(ReadServices(*text));
    if (services) config.services = std::move(services).Value();
  }
  // A fault in any file refuses the whole configuration, so a GameConfig with one part left at its
  // defaults is not handed out as a success.
  if (!errors.empty()) return errors;
  return config;
}

}  // namespace game
