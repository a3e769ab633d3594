/*
 * Works out the scroll bars of a report and the lines they bring into view. Layout comes first: it
 * settles panels and mode, then the page and the bar ranges, against which later bar moves, keys
 * and wheel turns are clamped. Smart and plain mode each have their own pair of positions, counted
 * from 1, while a bar counts from 0, so the two are always set together. VisibleLines turns the
 * vertical position of the current mode into window lines.
 */
#include "controls/ReportScroll.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

constexpr double kMinVerticalBarPanels = 2.2;

void AddHeadingLines(std::vector<TPlacedLine>& lines, TReportPart part, int count, int& reportLine,
                     int firstVisible, bool smart) {
  for (int i = 0; i < count; ++i, ++reportLine) {
    const int line = smart ? reportLine : reportLine - firstVisible + 1;
    if (line >= 1) lines.push_back({part, i, line});
  }
}

}  // namespace

int LeadingWidth(const TReportContent& content) {
  int sum = 0;
  for (int c = 1; c <= content.LeadingColumns; ++c) sum += content.BodyWidths().Slot(c);
  return sum;
}

void TReportScroll::SetSmartScroll(bool on) {
  smartScroll_ = on;
  ResetPositions();
}

void TReportScroll::ResetPositions() {
  plainV_ = plainH_ = smartV_ = smartH_ = 1;
  vBar_.position = hBar_.position = 0;
}

void TReportScroll::Layout(const TReportContent& content, const TReportMeasures& measures,
                           int width, int height) {
  // Must run first, since the other two steps read the panels and the mode it sets.
  DecideBars(content, measures, width, height);
  LayoutHorizontal(content, measures, width);
  LayoutVertical(content, measures, height - (hPanel_ ? hPanelHeight_ : 0));
}

void TReportScroll::DecideBars(const TReportContent& content, const TReportMeasures& m, int width,
                               int height) {
  bool horizontal = width < m.reportPixelWidth;
  const bool vertical = height - (horizontal ? hPanelHeight_ : 0) < m.totalHeight;
  // Checked again because a vertical panel takes width: a 600 pixel report fits a 610 pixel
  // window, but not the 591 left beside a 19 pixel panel.
  horizontal = m.reportPixelWidth > width - (vertical ? vPanelWidth_ : 0);
  const bool tooSmall = height < ((horizontal ? 3 : 2) + m.headingLines) * m.lineHeight + 2 ||
                        width < (2 + LeadingWidth(content) + 2) * m.charWidth;
  // Compared before tooSmall_ is overwritten. The two modes count different things, so a change
  // between them starts again at the top left.
  if (smartScroll_ && tooSmall != tooSmall_) ResetPositions();
  tooSmall_ = tooSmall;
  vPanel_ = vertical;
  hPanel_ = horizontal;
}

void TReportScroll::LayoutHorizontal(const TReportContent& content, const TReportMeasures& m,
                                     int width) {
  const int cw = m.charWidth;
  const int leading = LeadingWidth(content) + (content.LeadingColumns > 0 ? 1 : 0);
  const int areaWidth = width - (vPanel_ ? vPanelWidth_ : 0);
  const int pageWidth = (LaidOutWidth(content) + 1) * cw;
  // Centres the page in the free area; a page wider than the area starts at 0 and is cut at the
  // area's right edge.
  pageLeft_ = std::max((areaWidth - pageWidth) / 2, 0);
  pageRight_ = std::min(pageLeft_ + pageWidth, areaWidth);

  hBar_.top = SmartMode() ? leading * cw : 0;
  // With both panels shown, the bar stops short of the corner where they meet.
  hBar_.length = width - (vPanel_ && hPanel_ ? vPanelWidth_ : 0) - hBar_.top;

  const TReportWidths& widths = content.BodyWidths();
  const int bodyColumns = widths.Count();
  int range, page;
  if (SmartMode() && bodyColumns > 0) {
    // Smart mode scrolls by whole columns, plain mode by characters. With room for 98 characters,
    // 21 of them leading, and further columns of 30 each, the sums are 51, 81 and 111, so two
    // columns fit and the bar's page is 2.
    const int room = (pageRight_ - pageLeft_) / cw - 2;
    int used = leading, fitting = 0;
    for (int c = content.LeadingColumns + 1; c <= bodyColumns; ++c) {
      used += widths.Slot(c);
      if (used > room) break;
      ++fitting;
    }
    range = bodyColumns - content.LeadingColumns;
    page = std::max(fitting, 1);
  } else {
    range = LaidOutWidth(content) + 2;
    page = areaWidth / cw;
  }
  ApplyRange(hBar_, hPanel_, range, page, HorizontalField());
}

void TReportScroll::LayoutVertical(const TReportContent& content, const TReportMeasures& m,
                                   int areaHeight) {
  const int lh = m.lineHeight;
  int range, page;
  if (SmartMode()) {
    // The bar stands beside the body only, below the headings, but keeps a usable length: a 19
    // pixel panel gives at least 42 pixels, and the bar then reaches up beside the headings.
    const int minLength = static_cast<int>(std::nearbyint(kMinVerticalBarPanels * vPanelWidth_));
    vBar_.length = std::max(areaHeight - m.headingLines * lh, minLength);
    vBar_.top = std::max(areaHeight - vBar_.length, 0);
    range = int(content.BodyLines().size()) + 1;
    page = (areaHeight - m.headingLines * lh) / lh - 1;
  } else {
    vBar_.top = 0;
    vBar_.length = areaHeight;
    range = m.totalLines + 1;
    page = areaHeight / lh;
  }
  ApplyRange(vBar_, vPanel_, range, page, VerticalField());
}

void TReportScroll::ApplyRange(TReportScrollBar& bar, bool panel, int range, int page, int& field) {
  bar.shown = panel && page < range;
  // A bar that is not shown cannot be moved back, so its position returns to the start.
  if (!bar.shown) {
    bar.position = 0;
    field = 1;
    return;
  }
  bar.maximum = range < 2 ? 1 : range - 1;
  bar.page = page;
  bar.largeStep = std::max(page - 1, 1);
  // Pulls the position back when the range has shrunk: range 101 and page 19 give a last position
  // of 82, so a first line of 90 becomes 83.
  bar.position = std::clamp(field - 1, 0, bar.LastPosition());
  field = bar.position + 1;
}

// Out of range positions are clamped, so a move beyond either end answers false and the caller can
// tell that nothing moved.
bool TReportScroll::MoveBar(TReportScrollBar& bar, int barPosition, int& field) {
  bar.position = std::clamp(barPosition, 0, bar.LastPosition());
  const int old = field;
  field = bar.position + 1;
  return field != old;
}

bool TReportScroll::ScrollVertical(int barPosition) {
  return MoveBar(vBar_, barPosition, VerticalField());
}

bool TReportScroll::ScrollHorizontal(int barPosition) {
  return MoveBar(hBar_, barPosition, HorizontalField());
}

bool TReportScroll::Key(TScrollKey key) {
  const bool v = vBar_.shown, h = hBar_.shown;
  const bool vAtEnd = vBar_.position >= vBar_.LastPosition();
  const bool vAtStart = vBar_.position <= 0;
  switch (key) {
    case TScrollKey::PageUp:
      return v && !vAtStart && ScrollVertical(vBar_.position - vBar_.largeStep);
    case TScrollKey::PageDown:
      return v && !vAtEnd && ScrollVertical(vBar_.position + vBar_.largeStep);
    case TScrollKey::Up:
      return v && ScrollVertical(vBar_.position - 1);
    case TScrollKey::Down:
      return v && ScrollVertical(vBar_.position + 1);
    case TScrollKey::Left:
      return h && ScrollHorizontal(hBar_.position - 1);
    case TScrollKey::Right:
      return h && ScrollHorizontal(hBar_.position + 1);
    case TScrollKey::Home: {
      // Both moves are made before the results are joined; joined directly, a horizontal move
      // would keep the vertical one from happening.
      const bool movedH = h && ScrollHorizontal(0);
      const bool movedV = v && ScrollVertical(0);
      return movedH || movedV;
    }
    case TScrollKey::End: {
      const bool movedH = h && ScrollHorizontal(hBar_.LastPosition());
      const bool movedV = vPanel_ && v && ScrollVertical(vBar_.LastPosition());
      return movedH || movedV;
    }
    default:
      return false;
  }
}

bool TReportScroll::Wheel(int lines) {
  if (!vBar_.shown || lines == 0) return false;
  return ScrollVertical(vBar_.position + lines);
}

bool TReportScroll::WheelSideways(int positions) {
  if (!hBar_.shown || positions == 0) return false;
  return ScrollHorizontal(hBar_.position + positions);
}

std::vector<TPlacedLine> TReportScroll::VisibleLines(const TReportContent& content,
                                                     const TReportMeasures& m, int height) const {
  std::vector<TPlacedLine> lines;
  const bool smart = SmartMode();
  const int first = VerticalPosition();
  if (!content.NoHeading) {
    // In plain mode the title stays listed until its last line has scrolled off, so its window
    // line can be 0 or less while its lower part still shows.
    if (smart || first <= m.titleLines)
      lines.push_back({TReportPart::Title, 0, smart ? 2 : 2 - first + 1});
    int reportLine = m.titleLines + 1;
    AddHeadingLines(lines, TReportPart::Upper, int(content.UpperLines().size()), reportLine, first,
                    smart);
    AddHeadingLines(lines, TReportPart::Lower, int(content.LowerLines().size()), reportLine, first,
                    smart);
    AddHeadingLines(lines, TReportPart::ColumnTitle, int(content.TitleLines().size()), reportLine,
                    first, smart);
  }
  int body = smart ? first : std::max(first - m.headingLines, 1);
  int line = smart ? m.headingLines + 1 : std::max(m.headingLines + 1 - first, 0) + 1;
  const int bodyCount = int(content.BodyLines().size());
  // The test is on a line's top edge, so a line cut by the bottom of the window is still drawn.
  for (; body <= bodyCount && (line - 1) * m.lineHeight < height; ++body, ++line)
    lines.push_back({TReportPart::Body, body - 1, line});
  return lines;
}

}  // namespace tw
