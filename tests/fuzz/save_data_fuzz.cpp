// Saves as a torn write, a full disk or a curious player could leave them: reading must give the
// record or a failure, salvaging must agree with reading, whatever either gives must write out
// and read back to the same file, and every time the save keeps must read as a valid time or as
// none.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/date_time.h"
#include "engine/platform/result.h"
#include "game/core/save_data.h"
#include "game/core/saved_time.h"

namespace {

// The way the managers read a kept time: a time read is one the game can stamp and read back,
// and the time since it is never negative.
void CheckTime(const std::string& text) {
  if (std::optional<engine::DateTime> time = game::SavedTime::Read(text)) {
    if (!time->IsValid()) std::abort();
    if (game::SavedTime::Read(game::SavedTime::Stamp(*time)) != time) std::abort();
  }
  const double seconds = game::SavedTime::SecondsSince(text);
  if (!std::isfinite(seconds) || seconds < 0) std::abort();
}

// The file the game would write for save reads back as the same record.
void CheckWritten(const game::SaveData& save) {
  const std::string written = save.ToJson();
  engine::Result<game::SaveData> reread = game::SaveData::FromJson(written);
  if (!reread || reread->ToJson() != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::Result<game::SaveData> save = game::SaveData::FromJson(text);
  std::optional<game::SaveData::Salvaged> salvaged = game::SaveData::Salvage(text);
  if (salvaged) {
    // Salvage keeps what reads; the record it makes is the one the game then saves.
    if (save && (!salvaged->fellBack.empty() || salvaged->data != *save)) std::abort();
    if (!save && salvaged->fellBack.empty()) std::abort();
    CheckWritten(salvaged->data);
  }
  if (!save) {
    if (save.Error().empty()) std::abort();
    return 0;
  }
  CheckWritten(*save);
  for (const std::string* time : {&save->DailyQuestsCompleteTime, &save->keysReplanishedTime,
                                  &save->freeCrystalsWatchTime, &save->rateUsTime}) {
    CheckTime(*time);
  }
  return 0;
}
