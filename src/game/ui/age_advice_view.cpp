#include "game/ui/age_advice_view.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/ui/progress_advice.h"
#include "game/ui/tutorial_manager.h"

namespace game {

void AgeAdviceView::LateUpdate() {
  if (!adviceLabel) return;
  // While the tutorial runs, its own line says where to go and stands in the same band.
  const TutorialManager* tutorial = TutorialManager::Instance();
  const std::string advice =
      tutorial && tutorial->TutorialActive() ? "" : AgeAdvice(CurrentProgress());
  if (adviceLabel->text() != advice) adviceLabel->SetText(advice);
  adviceLabel->gameObject()->SetActive(!advice.empty());
}

}  // namespace game
