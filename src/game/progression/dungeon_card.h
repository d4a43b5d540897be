#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

struct DungeonData;

// One dungeon on the dungeons tab. A Zombie dungeon of the player's timeline or an earlier one is
// open: its picture, name and keys, and a press opens the entry pop-up. Every other dungeon shows
// the lock with the timeline it belongs to.
class DungeonCard : public engine::Behaviour {
 public:
  // Template references.
  engine::Ref<engine::Button> actionBtn;
  engine::Ref<engine::GameObject> lockedPanel;
  engine::Ref<engine::GameObject> unlockedPanel;
  engine::Ref<engine::Text> nameTxt;
  engine::Ref<engine::Text> keysTxt;
  engine::Ref<engine::Text> timelineTxt;
  engine::Ref<engine::Image> bgImage;

  // Names the card's widgets after its place in the card order ("DungeonCard0" …).
  void SetIndex(int order);
  // data must outlive the card (it is the configuration's record).
  void Init(const DungeonData& data);
  // The keys held over the capacity.
  void UpdateDisplay();

  const DungeonData* data() const { return data_; }
  bool Locked() const { return locked_; }
  // What a locked card says opens it: the timeline to win, or "Coming soon" for the dungeons no
  // timeline opens.
  static std::string LockedCaption(const DungeonData& data);

 private:
  const DungeonData* data_ = nullptr;
  bool locked_ = true;
};

}  // namespace game
