#pragma once
// Scrolling of a report on the screen, without the window: which scroll bars
// show, their ranges, the page's place in the window, and which lines are
// visible. Smart scrolling keeps the title, the heading blocks, the column
// titles and the leading body columns in view; a window too small for that
// falls back to plain scrolling of the whole page.
#include <vector>

#include "controls/ReportLinePlan.h"
#include "controls/ReportMeasures.h"

namespace tw {

// One scroll bar. Its position runs from 0 to maximum - page + 1, the way
// the bars count: the first visible line or column is position + 1.
struct TReportScrollBar {
  bool shown = false;
  int maximum = 1;
  int page = 1;
  int largeStep = 1;
  int position = 0;
  int top = 0;  // place of the bar along its panel, in pixels
  int length = 0;

  int LastPosition() const { return maximum - page + 1 > 0 ? maximum - page + 1 : 0; }
};

enum class TScrollKey { PageUp, PageDown, Up, Down, Left, Right, Home, End, Other };

class TReportScroll {
 public:
  // Widths of the bar panels: the vertical one follows the screen's
  // resolution, the horizontal one is fixed.
  explicit TReportScroll(int verticalPanelWidth = 19, int horizontalPanelHeight = 19)
      : vPanelWidth_(verticalPanelWidth), hPanelHeight_(horizontalPanelHeight) {}

  // Lays the report out in a control of the given size: decides the bars,
  // the smart or plain mode, the page and the bar ranges.
  void Layout(const TReportContent& content, const TReportMeasures& measures, int width,
              int height);

  bool SmartScroll() const { return smartScroll_; }
  // Switching resets every position to the start.
  void SetSmartScroll(bool on);
  void ResetPositions();

  bool SmartMode() const { return smartScroll_ && !tooSmall_; }
  bool TooSmall() const { return tooSmall_; }
  int VerticalPosition() const { return SmartMode() ? smartV_ : plainV_; }
  int HorizontalPosition() const { return SmartMode() ? smartH_ : plainH_; }
  TSideScroll SideScroll(int leadingColumns) const {
    return {SmartMode(), leadingColumns, HorizontalPosition()};
  }

  // Bar moves: each answers whether the first visible line or column changed.
  bool ScrollVertical(int barPosition);
  bool ScrollHorizontal(int barPosition);
  bool Key(TScrollKey key);
  bool Wheel(int lines);  // positive scrolls down
  // Positions of the horizontal bar (columns or characters); positive
  // scrolls right.
  bool WheelSideways(int positions);

  const TReportScrollBar& VerticalBar() const { return vBar_; }
  const TReportScrollBar& HorizontalBar() const { return hBar_; }
  bool VerticalPanelShown() const { return vPanel_; }
  bool HorizontalPanelShown() const { return hPanel_; }
  int VerticalPanelWidth() const { return vPanelWidth_; }
  int HorizontalPanelHeight() const { return hPanelHeight_; }
  // The white page, in pixels from the control's left edge.
  int PageLeft() const { return pageLeft_; }
  int PageRight() const { return pageRight_; }

  // The lines to draw in a window of the given height.
  std::vector<TPlacedLine> VisibleLines(const TReportContent& content,
                                        const TReportMeasures& measures, int height) const;

 private:
  void DecideBars(const TReportContent& content, const TReportMeasures& m, int width, int height);
  void LayoutHorizontal(const TReportContent& content, const TReportMeasures& m, int width);
  void LayoutVertical(const TReportContent& content, const TReportMeasures& m, int areaHeight);
  void ApplyRange(TReportScrollBar& bar, bool panel, int range, int page, int& field);
  bool MoveBar(TReportScrollBar& bar, int barPosition, int& field);
  int& VerticalField() { return SmartMode() ? smartV_ : plainV_; }
  int& HorizontalField() { return SmartMode() ? smartH_ : plainH_; }

  int vPanelWidth_;
  int hPanelHeight_;
  bool smartScroll_ = true;
  bool tooSmall_ = false;
  bool vPanel_ = false;
  bool hPanel_ = false;
  int plainV_ = 1, plainH_ = 1, smartV_ = 1, smartH_ = 1;
  TReportScrollBar vBar_, hBar_;
  int pageLeft_ = 0;
  int pageRight_ = 0;
};

// Sum of the widths of body columns 1 to the leading columns.
int LeadingWidth(const TReportContent& content);

}  // namespace tw
