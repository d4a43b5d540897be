/*
 * Collects drawn cards and end actions, then turns the cards over one by one in a coroutine.
 * AddCard fills the queue, ShowCards starts RevealRoutine, and Close runs the collected actions
 * once the window is hidden. The coroutine and the skip button share only skipping_: Skip sets it,
 * and the routine's waits end as soon as they see it.
 */
#include "game/progression/get_cards_window.h"

#include "engine/core/time.h"
#include "engine/platform/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "game/core/core_scriptable.h"
#include "game/core/helper.h"
#include "game/core/templates.h"
#include "game/progression/bonus_cards_manager.h"
#include "game/progression/card_reveal_slot.h"
#include "game/services/sound_manager.h"

namespace game {

namespace {

// A card starts turning this long after the one before it; after a legendary, longer, so its
// moment is its own.
constexpr float kRevealGap = 0.2f;

}  // namespace

void GetCardsWindow::Start() {
  if (skipBtn) {
    skipBtn->onClick.RemoveAllListeners();
    // The listener holds a Ref and tests it, so a press that arrives after the window is gone does
    // nothing.
    skipBtn->onClick.AddListener([self = engine::Ref<GetCardsWindow>(this)] {
      if (self) self->Skip();
    });
  }
  if (!closeBtn) return;
  closeBtn->onClick.RemoveAllListeners();
  closeBtn->onClick.AddListener([self = engine::Ref<GetCardsWindow>(this)] {
    if (self) self->Close();
  });
}

void GetCardsWindow::Skip() {
  if (Revealing()) skipping_ = true;
}

void GetCardsWindow::Close() {
  Hide(true);
  // Taken first: an end action may start the next purchase, which refills the chain.
  std::vector<std::function<void()>> actions = std::move(endAction);
  // A moved-from vector has unspecified contents, so it is emptied explicitly before an action can
  // add to it.
  endAction.clear();
  for (const std::function<void()>& action : actions) action();
  if (SoundManager* sound = SoundManager::Instance()) sound->ClickSound();
}

void GetCardsWindow::RemoveCards() {
  if (cardsLayout) Helper::DeleteChildren(cardsLayout.Get());
  addedCardsData.clear();
  endAction.clear();
}

void GetCardsWindow::AddCard(const BonusCardData& cardData, std::function<void()> action) {
  if (action) endAction.push_back(std::move(action));
  // Only the address is kept, so the card data must outlive the reveal. An empty action is left
  // out above because calling it in Close would throw.
  addedCardsData.push_back(&cardData);
}

void GetCardsWindow::ShowCards(std::function<void()> action,
                               const std::vector<const BonusCardData*>* cardsData) {
  if (action) endAction.push_back(std::move(action));
  const std::vector<const BonusCardData*>& cards = cardsData ? *cardsData : addedCardsData;
  if (cards.empty()) {
    engine::Log::Error("Some error");
    if (closeBtn) closeBtn->SetInteractable(true);
    return;
  }
  // No second reveal starts here, but the action added above stays in the chain for Close.
  if (revealRoutine) return;
  revealRoutine = StartRoutine(RevealRoutine(cards));
}

bool GetCardsWindow::Revealing() const {
  return revealRoutine.IsRunning();
}

// The list is taken by value because the coroutine outlives the call, and RemoveCards may clear
// addedCardsData while it waits.
engine::Routine GetCardsWindow::RevealRoutine(std::vector<const BonusCardData*> cards) {
  skipping_ = false;
  if (closeBtn) closeBtn->SetInteractable(false);
  if (skipBtn) skipBtn->gameObject()->SetActive(true);
  std::vector<engine::Ref<CardRevealSlot>> slots;
  double until = engine::Time::time();
  for (std::size_t i = 0; i < cards.size(); ++i) {
    engine::GameObject* object = Templates::Instantiate(slotTemplate, cardsLayout.Get());
    auto* slot = object ? object->GetComponent<CardRevealSlot>() : nullptr;
    if (!slot) continue;
    slot->Init(*cards[i]);
    slot->SetWidgetName(static_cast<int>(i));
    slots.emplace_back(slot);
    // After a skip the remaining cards are still created, but finished at once, without sound or
    // wait.
    if (skipping_) {
      slot->Finish();
      continue;
    }
    slot->Reveal();
    if (SoundManager* sound = SoundManager::Instance())
      sound->Play(revealSound, revealSource ? revealSource : sound->ClickSource);
    until = engine::Time::time() + slot->Duration();
    // Ordinary cards overlap: three of them start at 0, 0.2 and 0.4 s. A big one holds the next
    // back for its whole duration.
    const double next = engine::Time::time() + (slot->Big() ? slot->Duration() : kRevealGap);
    co_await engine::WaitUntil([this, next] { return skipping_ || engine::Time::time() >= next; });
  }
  co_await engine::WaitUntil([this, until] { return skipping_ || engine::Time::time() >= until; });
  // The tiles may have been deleted during a wait, hence the test of each Ref.
  for (const engine::Ref<CardRevealSlot>& slot : slots)
    if (slot) slot->Finish();
  if (skipBtn) skipBtn->gameObject()->SetActive(false);
  if (closeBtn) closeBtn->SetInteractable(true);
}

}  // namespace game
