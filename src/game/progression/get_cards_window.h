#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "game/ui/ui_window.h"

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class Transform;
}  // namespace engine

namespace game {

struct BonusCardData;

// The reveal window: the cards just drawn appear one after another, each flipping in over 0.1 s
// of game time with the reveal sound. Closing it runs the end actions in the order they came.
class GetCardsWindow : public UIWindow {
 public:
  engine::Ref<engine::Button> closeBtn;
  // Parent of the revealed tiles.
  engine::Ref<engine::Transform> cardsLayout;
  std::shared_ptr<engine::AudioClip> revealSound;
  engine::Ref<engine::AudioSource> revealSource;

  // Clears the tiles, the cards added and the end actions.
  void RemoveCards();
  // Queues a card to reveal and, if given, an end action.
  void AddCard(const BonusCardData& cardData, std::function<void()> endAction = {});
  // Appends endAction and reveals cardsData, or the cards added when it is null. Nothing to
  // reveal logs "Some error"; closing still runs the end actions.
  void ShowCards(std::function<void()> endAction,
                 const std::vector<const BonusCardData*>* cardsData = nullptr);
  // True while tiles are still appearing; the close button waits for the last one.
  bool Revealing() const;

 protected:
  void Start() override;

 private:
  engine::Routine RevealRoutine(std::vector<const BonusCardData*> cards);
  void Close();

  std::vector<const BonusCardData*> addedCardsData;
  std::vector<std::function<void()>> endAction;
  engine::RoutineHandle revealRoutine;
};

}  // namespace game
