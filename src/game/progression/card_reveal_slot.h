#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

struct BonusCardData;
class BonusCard;

// One drawn card in the reveal window: the tile turns over from its back with a glow in the
// rarity's colour behind it, then its name, rarity and bonus fade in beneath. A legendary turns
// over slower, with light rays, a flash and a punch.
class CardRevealSlot : public engine::Behaviour {
 public:
  engine::Ref<BonusCard> tile;
  // The card's back, shown while the tile is edge-on in the first half of the turn.
  engine::Ref<engine::Image> back;
  engine::Ref<engine::Image> glow;
  engine::Ref<engine::Image> rays;
  engine::Ref<engine::Image> flash;
  engine::Ref<engine::CanvasGroup> caption;
  engine::Ref<engine::Text> cardName;
  engine::Ref<engine::Text> cardRarity;
  engine::Ref<engine::Text> cardBonus;

  // Fills the tile and the texts and leaves the slot hidden, ready to turn over.
  void Init(const BonusCardData& cardData);
  // Starts the turn; Duration() seconds of game time later the slot stands as Finish leaves it.
  void Reveal();
  // Jumps to the end of the turn at once (a tap skips the reveal).
  void Finish();
  // How long this card's turn takes.
  float Duration() const;
  bool Big() const { return big_; }
  // "CardRevealTile{i}", "CardRevealName{i}", "CardRevealRarity{i}", "CardRevealBonus{i}".
  void SetWidgetName(int index);

  // "+3 % health" or "+12 % damage" with the card's bonus at its level; empty for other types.
  static std::string BonusText(const BonusCardData& cardData, int level);

 protected:
  void Update() override;

 private:
  void KillTweens();

  bool big_ = false;
  bool turning_ = false;
  // The tile's size in the slot, which a legendary's punch returns to.
  glm::vec3 tileScale_{1};
};

}  // namespace game
