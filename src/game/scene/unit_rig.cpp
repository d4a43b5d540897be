#include "game/scene/unit_rig.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/platform/log.h"
#include "engine/render/assets.h"
#include "engine/render/sprite_cache.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace game {

namespace {

glm::vec2 ReadPair(const nlohmann::json& value) {
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
    throw std::invalid_argument("expected a pair of numbers");
  return {value[0].get<float>(), value[1].get<float>()};
}

UnitRig ParseRig(const nlohmann::json& json, const std::string& folder) {
  UnitRig rig;
  rig.scale = json.value("scale", 1.0f);
  std::map<std::string, UnitRigPart> byName;
  for (const auto& part : json.at("parts")) {
    UnitRigPart parsed;
    parsed.name = part.at("name").get<std::string>();
    parsed.sprite = folder + "/" + part.at("file").get<std::string>();
    parsed.size = ReadPair(part.at("size"));
    parsed.pivot = ReadPair(part.at("pivot"));
    parsed.offset = ReadPair(part.at("offset"));
    byName[parsed.name] = parsed;
  }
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
  const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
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
  static std::map<std::string, std::optional<UnitRig>> rigs;
  const auto found = rigs.find(folder);
  if (found != rigs.end()) return found->second;
  return rigs.emplace(folder, ReadRig(folder)).first->second;
}

void BuildUnitBody(const UnitRig& rig, engine::Transform* body) {
  body->SetLocalScale(glm::vec3(rig.scale, rig.scale, 1.0f));
  for (const UnitRigPart& part : rig.parts) {
    auto* object = engine::GameObject::CreateWith<engine::RectTransform>("_" + part.name, body);
    auto* rect = static_cast<engine::RectTransform*>(object->transform());
    rect->SetPivot(part.pivot);
    rect->SetSizeDelta(part.size);
    rect->SetAnchoredPosition(part.offset);
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(engine::SpriteCache::Load(part.sprite));
    image->SetRaycastTarget(false);
  }
}

}  // namespace game
