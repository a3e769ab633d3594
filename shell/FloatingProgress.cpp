/*
 * Passes a run's file and item texts to a borrowed dialog, whose lines it blanks at construction,
 * and answers Cancelled from a global flag it never resets itself.
 */
#include "shell/FloatingProgress.h"

#include "base/Globals.h"
#include "services/GenSwitch.h"

namespace tw {

TFloatingProgress::TFloatingProgress(TFloatingDialog& dialog, const std::string& caption)
    : dialog_(dialog) {
  dialog_.SetCaption(caption);
  dialog_.SetFileLine({}, {});
  dialog_.SetNameLine({});
}

void TFloatingProgress::SetFileName(const std::string& text) { dialog_.SetFileLine({}, text); }

void TFloatingProgress::SetItemText(const std::string& text) { dialog_.SetNameLine(text); }

bool TFloatingProgress::Cancelled() { return CancelRequest; }

}  // namespace tw
