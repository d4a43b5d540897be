#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "game/core/ui_window.h"

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class Transform;
}  // namespace engine

namespace game {

struct BonusCardData;

// The reveal window: the cards just drawn turn over one after another, each with a glow in its
// rarity's colour and its name, rarity and bonus, a legendary with a bigger moment. A tap skips
// to the end. Closing it runs the end actions in the order they came.
class GetCardsWindow : public UIWindow {
 public:
  engine::Ref<engine::Button> closeBtn;
  // Parent of the revealed cards.
  engine::Ref<engine::Transform> cardsLayout;
  // The template of one revealed card, a CardRevealSlot around a card tile.
  std::string slotTemplate;
  // Covers the window while cards are turning; a tap on it shows them all at once.
  engine::Ref<engine::Button> skipBtn;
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
  // True while cards are still turning; the close button waits for the last one.
  bool Revealing() const;
  // Shows every card of the reveal at once, as a tap on the window does.
  void Skip();

 protected:
  void Start() override;

 private:
  engine::Routine RevealRoutine(std::vector<const BonusCardData*> cards);
  void Close();

  std::vector<const BonusCardData*> addedCardsData;
  std::vector<std::function<void()>> endAction;
  engine::RoutineHandle revealRoutine;
  bool skipping_ = false;
};

}  // namespace game
