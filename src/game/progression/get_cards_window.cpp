#include "game/progression/get_cards_window.h"

#include "engine/platform/log.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "game/core/core_scriptable.h"
#include "game/core/helper.h"
#include "game/core/templates.h"
#include "game/progression/bonus_card.h"
#include "game/progression/bonus_cards_manager.h"
#include "game/services/sound_manager.h"

namespace game {

namespace {

constexpr float kRevealDuration = 0.1f;
// The tile turns in from edge-on while it grows, like a card flipped over.
constexpr float kFlipStartAngle = 90;

}  // namespace

void GetCardsWindow::Start() {
  if (!closeBtn) return;
  closeBtn->onClick.RemoveAllListeners();
  closeBtn->onClick.AddListener([self = engine::Ref<GetCardsWindow>(this)] {
    if (self) self->Close();
  });
}

void GetCardsWindow::Close() {
  Hide(true);
  // Taken first: an end action may start the next purchase, which refills the chain.
  std::vector<std::function<void()>> actions = std::move(endAction);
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
  if (revealRoutine) return;
  revealRoutine = StartRoutine(RevealRoutine(cards));
}

bool GetCardsWindow::Revealing() const {
  return revealRoutine.IsRunning();
}

engine::Routine GetCardsWindow::RevealRoutine(std::vector<const BonusCardData*> cards) {
  if (closeBtn) closeBtn->SetInteractable(false);
  const BonusCardsManager* manager = BonusCardsManager::Instance();
  const std::string tile = manager ? manager->core().BonusCardRef : std::string();
  for (std::size_t i = 0; i < cards.size(); ++i) {
    engine::GameObject* object = Templates::Instantiate(tile, cardsLayout.Get());
    if (auto* card = object ? object->GetComponent<BonusCard>() : nullptr) {
      card->Init(*cards[i]);
      card->SetWidgetName("CardRevealTile" + std::to_string(i));
      engine::Transform* t = object->transform();
      t->SetLocalScale(glm::vec3(0.0f));
      t->SetLocalEulerAngles({0, kFlipStartAngle, 0});
      engine::Tweens::Scale(t, 1.0f, kRevealDuration);
      engine::Tweens::LocalRotate(t, glm::vec3(0.0f), kRevealDuration);
      if (SoundManager* sound = SoundManager::Instance())
        sound->Play(revealSound, revealSource ? revealSource : sound->ClickSource);
    }
    co_await engine::Wait(kRevealDuration);
  }
  if (closeBtn) closeBtn->SetInteractable(true);
}

}  // namespace game
