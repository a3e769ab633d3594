/*
 * Turns positions, balances and hints into panel texts and passes them to the view. SetPanel keeps
 * each panel's hint; MouseMove finds the panel from the stored widths and puts its hint into panel
 * 0. ApplicationHint covers that text for a while and can bring it back. The stored widths must be
 * the ones the view was given, or the mouse would pick the wrong hint.
 */
#include "shell/StatusBarPresenter.h"

#include <algorithm>
#include <string_view>

#include "base/TextHelpers.h"

namespace tw {

namespace {

constexpr std::string_view kPanel0Hint = "Point at a button or box and a hint will appear here";
constexpr std::string_view kBalanceHint = "Balance after highlighted entry";
constexpr std::size_t kBalanceLength = 24;

std::string PositionText(int row, int count, int maximum) {
  std::string text = std::to_string(row);
  text += ':';
  text += std::to_string(count);
  if (maximum > 0) {
    text += '[';
    text += std::to_string(maximum);
    text += ']';
  }
  return text;
}

std::string PositionHint(int row, int count, int maximum) {
  std::string hint =
      "Current row is " + std::to_string(row) + "; No. of entries is " + std::to_string(count);
  if (maximum > 0) hint += "; Max entries is " + std::to_string(maximum);
  return hint;
}

}  // namespace

TStatusBarPresenter::TStatusBarPresenter(TStatusBarView& view) : view_(view) {
  hints_[0] = kPanel0Hint;
  view_.SetStatusHint(0, hints_[0]);
}

void TStatusBarPresenter::LayoutStatusBar() {
  // The tw:: prefix is needed because the plain name would find this method. Panel 5 passes its
  // present width through, which is 0 until a resize sets it.
  widths_ = tw::LayoutStatusBar(view_.LogicalDpi(), view_.StatusBarWidth(), widths_[5]);
  view_.SetStatusWidths(widths_);
  view_.ShowChartNavBar(false);
}

void TStatusBarPresenter::ResizeStatusBar() {
  widths_ =
      tw::ResizeStatusBar(widths_, view_.LogicalDpi(), view_.StatusBarWidth(), view_.WindowWidth());
  view_.SetStatusWidths(widths_);
}

void TStatusBarPresenter::ShowRowPosition(int row, int count, int maximum) {
  row = std::max(row, 0);
  SetPanel(1, PositionText(row, count, maximum), PositionHint(row, count, maximum));
}

void TStatusBarPresenter::ShowSecondPosition(int first, int second, int maximum) {
  // The marker is below 0, so without this test the panel text would come out the same but the
  // hint would speak of rows and entries.
  if (maximum == kTransDiviCounts)
    SetPanel(2, std::to_string(first) + ":" + std::to_string(second),
             "No. of transactions is " + std::to_string(first) + "; No. of dividends is " +
                 std::to_string(second));
  else
    SetPanel(2, PositionText(first, second, maximum), PositionHint(first, second, maximum));
}

void TStatusBarPresenter::ClearCountPanels() {
  SetPanel(1, "", "");
  SetPanel(2, "", "");
}

void TStatusBarPresenter::ShowStatusText(const std::string& caption, const std::string& hint) {
  SetPanel(1, DoubleAmpersands(caption), hint);
}

void TStatusBarPresenter::ShowBalance(const std::string& text) {
  // The cut comes before the doubling, so the 24 characters count the balance as given and no
  // doubled ampersand is split.
  SetPanel(5, DoubleAmpersands(text.substr(0, kBalanceLength)), std::string(kBalanceHint));
}

void TStatusBarPresenter::ShowActiveName(const std::string& text, const std::string& hint) {
  SetPanel(5, text, hint);
}

void TStatusBarPresenter::ApplicationHint(const std::string& hint, bool hintsAsTips) {
  view_.ShowHintTips(hintsAsTips);
  if (hintsAsTips)
    view_.SetStatusText(0, "");
  else
    view_.SetStatusText(0, hint.empty() ? panel0_ : DoubleAmpersands(hint));
}

void TStatusBarPresenter::MouseMove(int x, bool hintsAsTips) {
  if (hintsAsTips) return;
  // Stored hints stay plain for SetStatusHint and are doubled only here, where one is drawn as
  // panel text.
  panel0_ = DoubleAmpersands(hints_[PanelAt(widths_, x)]);
  view_.SetStatusText(0, panel0_);
}

void TStatusBarPresenter::MouseLeave() {
  panel0_.clear();
  view_.SetStatusText(0, panel0_);
}

void TStatusBarPresenter::SetPanel(int panel, const std::string& text, const std::string& hint) {
  hints_[panel] = hint;
  view_.SetStatusText(panel, text);
  view_.SetStatusHint(panel, hint);
}

}  // namespace tw
