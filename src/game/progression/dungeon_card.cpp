/*
 * Fills one dungeon's card and decides whether it is locked or open. Init settles the lock from
 * the dungeon's type and timeline, and only an open card gets its picture, key count and a press
 * that passes the dungeon to DungeonsManager. The manager calls UpdateDisplay again when the keys
 * change. Widget references may be unset, so the small helpers skip empty ones.
 */
#include "game/progression/dungeon_card.h"

#include <string>
#include <type_traits>

#include <fmt/format.h>

#include "engine/render/sprite_cache.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/level_flow.h"
#include "game/core/dungeon_data.h"
#include "game/progression/dungeons_manager.h"

namespace game {

namespace {

template <typename T>
void Rename(const engine::Ref<T>& widget, const std::string& name) {
  if (!widget) return;
  // A GameObject takes the name itself, a component passes it to its object; the compile-time
  // choice keeps the unused call out of each instantiation.
  if constexpr (std::is_same_v<T, engine::GameObject>)
    widget->SetName(name);
  else
    widget->gameObject()->SetName(name);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

int CurrentTimeline() {
  return level::Timeline();
}

}  // namespace

std::string DungeonCard::LockedCaption(const DungeonData& data) {
  // Only zombie dungeons are ever played; the others wait for a later version of the game.
  if (data.DungeonType != DungeonType::Zombie) return "Coming soon";
  // Timeline t opens when every location of timeline t - 1 (shown as t) is won.
  return fmt::format("Win timeline {0} to open", data.Timeline);
}

void DungeonCard::SetIndex(int order) {
  const std::string name = fmt::format("DungeonCard{}", order);
  Rename(actionBtn, name);
  Rename(lockedPanel, name + "Lock");
  Rename(nameTxt, name + "Title");
  Rename(keysTxt, name + "Keys");
  Rename(timelineTxt, name + "Timeline");
}

void DungeonCard::Init(const DungeonData& data) {
  data_ = &data;
  // With the player on timeline 1, a Zombie dungeon of timeline 1 is open and one of timeline 2 is
  // locked.
  locked_ = data.DungeonType != DungeonType::Zombie || data.Timeline > CurrentTimeline();
  SetActive(lockedPanel, locked_);
  SetActive(unlockedPanel, !locked_);
  // Cleared before the locked return, so a card initialised again neither keeps an old press nor
  // fires twice.
  if (actionBtn) actionBtn->onClick.RemoveAllListeners();
  // Named either way: a locked card says what the player is waiting for.
  SetText(nameTxt, data.Name);
  if (locked_) {
    SetText(timelineTxt, LockedCaption(data));
    return;
  }
  if (bgImage) {
    bgImage->SetSprite(engine::SpriteCache::Load(data.CardBG));
    bgImage->SetColor(glm::vec4(1.0f));
  }
  if (actionBtn) {
    // The listener holds a reference to the record, not a copy, which is why data has to outlive
    // the card.
    actionBtn->onClick.AddListener([&data] {
      if (DungeonsManager* dungeons = DungeonsManager::Instance()) dungeons->OpenEnterPanel(data);
    });
  }
  UpdateDisplay();
}

void DungeonCard::UpdateDisplay() {
  const DungeonsManager* dungeons = DungeonsManager::Instance();
  // Without a manager the label keeps its previous text.
  if (!dungeons) return;
  SetText(keysTxt, fmt::format("{0}/{1}", dungeons->KeysCount(), dungeons->MaxKeysCount()));
}

}  // namespace game
