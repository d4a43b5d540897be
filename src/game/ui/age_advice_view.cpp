#include "game/ui/age_advice_view.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/ui/progress_advice.h"

namespace game {

void AgeAdviceView::LateUpdate() {
  if (!adviceLabel) return;
  const std::string advice = AgeAdvice(CurrentProgress());
  if (adviceLabel->text() != advice) adviceLabel->SetText(advice);
  adviceLabel->gameObject()->SetActive(!advice.empty());
}

}  // namespace game
