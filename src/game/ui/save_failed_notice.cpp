/*
 * Turns the error number of a failed save into a sentence shown through Toast, and at start also
 * shows a notice the save manager already holds.
 */
#include "game/ui/save_failed_notice.h"

#include <cerrno>

#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/core/save_manager.h"

namespace game {
namespace {

const char* Reason(int errorNumber) {
  switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
      return "disk full";
    case EROFS:
      return "the disk is read-only";
    case EACCES:
    case EPERM:
      return "no permission to write the game's folder";
    default:
      return "the game's folder cannot be written";
  }
}

}  // namespace

std::string SaveFailedNotice::NoticeText(int errorNumber) {
  return std::string("Progress could not be saved: ") + Reason(errorNumber);
}

void SaveFailedNotice::Start() {
  onSaveFailed_ =
      SaveManager::OnSaveFailed().Subscribe([this](int error) { Show(NoticeText(error)); });
  // Hiding comes before the check below: Show activates the panel, so hiding it afterwards would
  // swallow the load notice.
  if (panel) panel->SetActive(false);
  // Something found at load, before this notice existed.
  if (const SaveManager* saves = SaveManager::Instance(); saves && !saves->Notice().empty()) {
    // Shown as stored, without the prefix that NoticeText adds.
    Show(saves->Notice());
  }
}

}  // namespace game
