/*
 * Disables the view's other windows and opens the floating dialog on construction, and undoes both
 * on destruction, so the object's scope brackets the command. The text methods look the dialog up
 * at each call and write nothing when there is none or the object was made with shown false.
 */
#include "download/ListProgress.h"

#include "services/GenSwitch.h"

namespace tw {

namespace {

constexpr std::size_t kFileNameChars = 20;

std::string OfText(int i, int n) { return std::to_string(i) + " of " + std::to_string(n); }

TFloatingDialog* Dialog() { return GenSwitch().EnterNamesDlg; }

}  // namespace

TListProgress::TListProgress(TEnterMasterView& view, const std::string& caption, bool shown)
    : view_(view), shown_(shown) {
  if (!shown_) return;
  view_.EnableOtherWindows(false);
  if (TFloatingDialog* dialog = Dialog()) {
    dialog->SetCaption(caption);
    dialog->SetFileLine({}, {});
    dialog->SetNameLine({});
  }
  GenSwitch().ShowEnterNamesDlg();
}

TListProgress::~TListProgress() {
  if (!shown_) return;
  GenSwitch().HideEnterNamesDlg();
  view_.EnableOtherWindows(true);
}

void TListProgress::File(int i, int n, const std::string& name) {
  FileText(OfText(i, n), name.substr(0, kFileNameChars));
}

void TListProgress::FileText(const std::string& count, const std::string& name) {
  if (TFloatingDialog* dialog = Dialog(); dialog && shown_) dialog->SetFileLine(count, name);
}

void TListProgress::Item(int i, int n) { ItemText(OfText(i, n)); }

void TListProgress::ItemText(const std::string& text) {
  if (TFloatingDialog* dialog = Dialog(); dialog && shown_) dialog->SetNameLine(text);
}

bool TListProgress::Due() {
  const auto now = std::chrono::steady_clock::now();
  // lastShown_ moves only when a step is let through: calls at 0, 40, 90 and 130 ms answer true,
  // false, false, true.
  if (anyShown_ && now - lastShown_ < kInterval) return false;
  anyShown_ = true;
  lastShown_ = now;
  return true;
}

}  // namespace tw
