#include "game/ui/location_title_view.h"

#include <fmt/format.h>

#include "engine/ui/text.h"
#include "game/battle/level_flow.h"
#include "game/core/age_data.h"
#include "game/core/core_scriptable.h"
#include "game/core/current_records.h"

namespace game {

void LocationTitleView::Start() {
  onChangeAge_ = LevelEvents::LocationChanged().Subscribe([this] { UpdateDisplay(); });
  UpdateDisplay();
}

void LocationTitleView::UpdateDisplay() {
  const CoreScriptable* core = CurrentCore();
  const AgeData* age = level::EnemyAge();
  if (!titleLabel || !age || !core) return;
  const auto& ages = core->AgeDatas;
  // The enemy's age is one of the configured ages: its place there is the location number.
  for (size_t i = 0; i < ages.size(); ++i) {
    if (&ages[i] == age) {
      titleLabel->SetText(fmt::format("Location {0}: {1} Age", i + 1, age->ageName));
      return;
    }
  }
  titleLabel->SetText(fmt::format("{0} Age", age->ageName));
}

}  // namespace game
