/*
 * Loads a unit's rig.json into a UnitRig and turns that rig into transforms and images under a
 * body. Loading collects the parts by name, checks their parents, then copies them in drawOrder,
 * so rig.parts serves both as the list to build and as the drawing order. The parsing helpers
 * report bad input by throwing; ReadRig catches, logs and returns nothing, and LoadUnitRig
 * remembers either outcome. Building takes two passes: BuildJoints follows the parent links
 * downwards, then SortByDrawOrder rearranges the siblings it created.
 */
#include "game/scene/unit_rig.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/platform/json_text.h"
#include "engine/platform/log.h"
#include "engine/render/assets.h"
#include "engine/render/sprite_cache.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace game {

namespace {

// Whole numbers pass as well as fractions. The size is tested before the elements, so the indexing
// cannot reach past a short array.
glm::vec2 ReadPair(const nlohmann::json& value) {
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
    throw std::invalid_argument("expected a pair of numbers");
  return {value[0].get<float>(), value[1].get<float>()};
}

// A missing required key throws from at(), which drops the whole rig rather than the one part. The
// parent and the enemy fields are optional.
UnitRigPart ParsePart(const nlohmann::json& part, const std::string& folder) {
  UnitRigPart parsed;
  parsed.name = part.at("name").get<std::string>();
  parsed.sprite = folder + "/" + part.at("file").get<std::string>();
  parsed.size = ReadPair(part.at("size"));
  parsed.pivot = ReadPair(part.at("pivot"));
  parsed.offset = ReadPair(part.at("offset"));
  parsed.parent = part.value("parent", std::string());
  if (part.contains("enemyFile")) {
    parsed.enemySprite = folder + "/" + part.at("enemyFile").get<std::string>();
    // An enemy picture with no box of its own takes the part's size and pivot, so a mere
    // recolouring needs just "enemyFile".
    parsed.enemySize = part.contains("enemySize") ? ReadPair(part.at("enemySize")) : parsed.size;
    parsed.enemyPivot =
        part.contains("enemyPivot") ? ReadPair(part.at("enemyPivot")) : parsed.pivot;
  }
  return parsed;
}

// Every parent is a known part and no part hangs, however indirectly, from itself.
void CheckParents(const std::map<std::string, UnitRigPart>& byName) {
  // Walks up from each part to the body. An acyclic chain among n parts has fewer than n
  // ancestors, so reaching depth n proves a loop. With two parts a and b hanging from each other,
  // the walk from a visits b, a, then b again at depth 2 and throws. BuildJoints starts from the
  // body, so looped parts would otherwise be missing from the figure without a word.
  for (const auto& [name, part] : byName) {
    std::string parent = part.parent;
    for (size_t depth = 0; !parent.empty(); ++depth) {
      const auto found = byName.find(parent);
      if (found == byName.end())
        throw std::invalid_argument("part " + name + " has an unknown parent " + parent);
      if (depth >= byName.size())
        throw std::invalid_argument("part " + name + " hangs from itself");
      parent = found->second.parent;
    }
  }
}

UnitRig ParseRig(const nlohmann::json& json, const std::string& folder) {
  UnitRig rig;
  rig.scale = json.value("scale", 1.0f);
  rig.height = json.value("height", 0.0f);
  rig.attack = json.value("attack", std::string());
  if (json.contains("weaponTip")) rig.weaponTip = ReadPair(json.at("weaponTip"));
  // A projectile that is null or otherwise not a string counts as none instead of failing the rig.
  if (json.contains("projectile") && json.at("projectile").is_string())
    rig.projectile = json.at("projectile").get<std::string>();
  std::map<std::string, UnitRigPart> byName;
  for (const auto& part : json.at("parts")) {
    UnitRigPart parsed = ParsePart(part, folder);
    // When two parts share a name, the later one replaces the earlier.
    byName[parsed.name] = parsed;
  }
  CheckParents(byName);
  // A part left out of drawOrder does not reach rig.parts, so neither it nor anything hanging from
  // it gets built.
  for (const auto& name : json.at("drawOrder")) {
    const auto found = byName.find(name.get<std::string>());
    if (found == byName.end()) throw std::invalid_argument("drawOrder names an unknown part");
    rig.parts.push_back(found->second);
  }
  return rig;
}

std::optional<UnitRig> ReadRig(const std::string& folder) {
  const std::string path = engine::Assets::Path(folder + "/rig.json");
  std::ifstream in(path);
  if (!in) {
    engine::Log::Error("cannot read {}", path);
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  const std::string whole = text.str();
  const std::string_view body = engine::JsonText::WithoutByteOrderMark(whole);
  if (std::optional<std::string> tooDeep = engine::JsonText::NestingFault(body)) {
    engine::Log::Error("{}: {}", path, *tooDeep);
    return std::nullopt;
  }
  // Parsing runs without exceptions and marks bad text as discarded; the throw below sends that
  // case through the same log line as a malformed rig.
  const nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
  try {
    if (json.is_discarded()) throw std::invalid_argument("not JSON");
    return ParseRig(json, folder);
  } catch (const std::exception& fault) {
    engine::Log::Error("{}: {}", path, fault.what());
    return std::nullopt;
  }
}

}  // namespace

std::optional<UnitRig> LoadUnitRig(const std::string& folder) {
  // Failures are stored too, so a bad folder is read and logged once, and an edited file is not
  // picked up until the program restarts.
  static std::map<std::string, std::optional<UnitRig>> rigs;
  const auto found = rigs.find(folder);
  if (found != rigs.end()) return found->second;
  return rigs.emplace(folder, ReadRig(folder)).first->second;
}

namespace {

// Builds the parts hanging from parent (empty: the body's own) as joints under into.
void BuildJoints(const UnitRig& rig, const std::string& parent, glm::vec2 parentOffset,
                 engine::Transform* into, UnitRigBody& built) {
  for (const UnitRigPart& part : rig.parts) {
    if (part.parent != parent) continue;
    auto* joint = engine::GameObject::CreateWith<engine::RectTransform>(part.name, into);
    auto* jointRect = static_cast<engine::RectTransform*>(joint->transform());
    jointRect->SetSizeDelta({0, 0});
    // Offsets are measured from the unit's root, while a joint is placed relative to its parent. A
    // part at {10, 90} under one at {0, 60} gets {10, 30}.
    jointRect->SetAnchoredPosition(part.offset - parentOffset);
    built.joints[part.name] = jointRect;
    // The picture goes in the parent's list at the part's drawing place, so the children
    // drawn behind it come first.
    auto* picture = engine::GameObject::CreateWith<engine::RectTransform>("Image", jointRect);
    auto* rect = static_cast<engine::RectTransform*>(picture->transform());
    // The pivot is the point of the picture that sits on the joint, so turning the joint swings
    // the picture about it.
    rect->SetPivot(part.pivot);
    rect->SetSizeDelta(part.size);
    auto* image = picture->AddComponent<engine::Image>();
    image->SetSprite(engine::SpriteCache::Load(part.sprite));
    image->SetRaycastTarget(false);
    built.images[part.name] = image;
    BuildJoints(rig, part.name, part.offset, jointRect, built);
  }
}

// The rank is the index in rig.parts; a name that is no part ranks after them all.
int DrawRank(const UnitRig& rig, const std::string& name) {
  for (size_t i = 0; i < rig.parts.size(); ++i)
    if (rig.parts[i].name == name) return static_cast<int>(i);
  return static_cast<int>(rig.parts.size());
}

// Each joint's picture and child joints in the rig's drawing order.
void SortByDrawOrder(const UnitRig& rig, engine::Transform* joint) {
  // A picture is named "Image", so it ranks by the joint that owns it. With the order arm_back,
  // torso, arm_front and both arms under the torso, the torso's list becomes arm_back, its own
  // picture, arm_front. Children are gathered before any is moved, because SetSiblingIndex changes
  // what GetChild returns.
  std::vector<std::pair<int, engine::Transform*>> ranked;
  for (int i = 0; i < joint->childCount(); ++i) {
    engine::Transform* child = joint->GetChild(i);
    const bool picture = child->gameObject()->name() == "Image";
    ranked.emplace_back(
        DrawRank(rig, picture ? joint->gameObject()->name() : child->gameObject()->name()), child);
    if (!picture) SortByDrawOrder(rig, child);
  }
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (int i = 0; i < static_cast<int>(ranked.size()); ++i) ranked[i].second->SetSiblingIndex(i);
}

}  // namespace

UnitRigBody BuildUnitBody(const UnitRig& rig, engine::Transform* body) {
  UnitRigBody built;
  BuildJoints(rig, "", {0, 0}, body, built);
  SortByDrawOrder(rig, body);
  return built;
}

}  // namespace game
