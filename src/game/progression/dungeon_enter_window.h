#pragma once

#include "engine/core/ref.h"
#include "game/core/ui_window.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

struct DungeonData;

// The pop-up where the player picks a dungeon's difficulty and enters: with a key, or with none
// left by watching a rewarded ad. Difficulties open one at a time, up to the one after the best
// completed.
class DungeonEnterWindow : public UIWindow {
 public:
  // Scene references.
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> enterBtn;
  engine::Ref<engine::Button> adsEnterBtn;
  engine::Ref<engine::Button> leftSwitchBtn;
  engine::Ref<engine::Button> rightSwitchBtn;
  engine::Ref<engine::Text> nameTxt;
  engine::Ref<engine::Text> difficultyTxt;
  engine::Ref<engine::Text> rewardTxt;
  engine::Ref<engine::Text> keysTxt;
  // Shown beside the ad button while no ad is loaded to watch.
  engine::Ref<engine::Text> noAdTxt;

  // Binds the buttons for data (the configuration's record, which outlives the window) and
  // opens on its best completed difficulty.
  void Init(const DungeonData& data);
  void UpdateDisplay(const DungeonData& data);

  // The difficulty selected, 0-based.
  int difficulty() const { return difficulty_; }

 protected:
  // Keeps the ad button pressable only while an ad is loaded.
  void Update() override;

 private:
  // One arrow's step, within the difficulties open.
  void Switch(const DungeonData& data, int step);
  void ShowAdOffer();

  int difficulty_ = 0;
  bool adOffered_ = false;
};

}  // namespace game
