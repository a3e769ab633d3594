#pragma once
// The chart screen's mouse tools: dragging the borders between stacked
// charts and the quarter split lines, dropping a chart's header on another
// chart to swap them, zooming into a rectangle or a date range, placing and
// moving drawn lines, Fibonacci, Gann and speed-line sets, trend lines and
// texts, measuring the change between two dates and reading the date and
// value under a cross-hair.
//
// The controller knows nothing of Qt: the panel hands it each mouse and key
// event as (button, keys, x, y) and shows the cursor, the overlay and the
// typing edit it asks for. Everything a tool draws while it is active is
// the overlay, shown over the screen's picture and never drawn into it.
#include <string>

#include "charting/ScreenData.h"
#include "charting/ScreenOverlay.h"
#include "charting/ToolGeometry.h"

namespace tw {

enum class TScreenCursor { Default, Cross, IBeam, HSplit, VSplit };
enum class TMouseButton { Left, Right, Middle };
enum class TArrowKey { Left, Right, Up, Down };

struct TMouseKeys {
  bool Shift = false, Ctrl = false, Alt = false;
};

// The one-line edit for typing a chart text: where the panel shows it.
struct TTextEditRequest {
  bool Shown = false;
  int X = 0, Y = 0, Width = 120, Height = 0;
  std::string Text;
  int FontSize = 8;
};

// The tool state; the panel only reads it.
struct TToolState {
  int MouseX = 0, MouseY = 0;
  bool AltDown = false, CtrlDown = false, ShiftDown = false;
  bool LineTool = false, FibTool = false, GannTool = false, SpeedTool = false;
  bool ChangeTool = false, FindTool = false, TextTool = false, TrendTool = false;
  bool MagnifyTool = false, SelectDatesTool = false;
  bool NewLineByShift = false;
  bool SnapToSeries = true;
  int FibKind = 1;
  TToolPoints Points;
  TGrab Grab;
  bool ObjectGrabbed = false, ChangeGrabbed = false, FindGrabbed = false, TrendGrabbed = false;
  std::array<int, 6> CrossX{}, CrossY{};
  double FoundDate = 0;
  int TextX = 0, TextY = 0, TextWidth = 0, TextHeight = 0;
  bool TextDrag = false, Typing = false;
  bool HeaderDrag = false, HeaderMoved = false;
  bool MagnifyDrag = false, SelectDatesDrag = false;
  bool SplitXDrag = false, SplitYDrag = false, BorderDrag = false;
  int DragBorder = 0;
  int LastX = 0, LastY = 0;
  int DragX = 0, DragY = 0;
  int StartX = 0, StartY = 0;  // where a zoom or date selection began
  bool DoubleClicked = false;
  bool Dragged = false;  // a drag moved since the last mouse-down: no click
  bool DeleteMode = false, MinimiseMode = false, MaximiseMode = false;
  int ChartUnderMouse = 1;
  TScreenCursor Cursor = TScreenCursor::Default;
};

class TScreenTools {
 public:
  explicit TScreenTools(TScreenData& screen) : screen_(screen) {}

  // --- Tool switches; each nothing when the tool is already so ---
  void SetDrawLineMode(bool on);
  void SetFibonacciMode(bool on);
  void SetGannMode(bool on);
  void SetSpeedLinesMode(bool on);
  void SetFibonacciKind(int kind);
  void SetPercentChangeMode(bool on);
  void SetFindDatePriceMode(bool on);
  void SetTextMode(bool on);
  void SetTrendLineMode(bool on);
  void SetMagnifyMode(bool on);
  void SetSelectDatesMode(bool on);
  bool AnyToolActive() const;

  // --- Confirming or abandoning a tool ---
  void FinishLine();
  void CancelLine();
  void FinishFibonacci();
  void CancelFibonacci();
  void FinishGann();
  void CancelGann();
  void FinishSpeedLines();
  void CancelSpeedLines();
  void FinishTrend();
  void CancelTrend();
  // Enter and Esc in the typing edit; both end the text tool.
  void FinishText(const std::string& editText);
  void CancelText();
  // Deletes every line, set, trend line and text left without a place.
  void RemoveUnplacedObjects();
  // Ends every tool and drag, as a freshly prepared screen has them.
  void ClearTools();

  // --- Events from the panel ---
  void MouseDown(TMouseButton button, TMouseKeys keys, int x, int y);
  void MouseMove(int x, int y);
  void MouseUp();
  void Click();
  void DoubleClick();
  void CrossHairKey(TArrowKey key);

  // --- What the panel shows ---
  TScreenCursor Cursor() const { return s_.Cursor; }
  TOverlay Overlay();
  const TTextEditRequest& TextEdit() const { return edit_; }
  const TToolState& State() const { return s_; }
  TToolState& MutableState() { return s_; }

 private:
  enum class TObject { Line, Fibonacci, Gann, Speed };

  TChartData& Chart() { return screen_.SelectedChart(); }
  TCanvasRect Plot();
  TCanvasRect PlotClip();
  int ReachOfHandles() const { return screen_.FontSize; }
  void PrepareChart();
  void SwitchObject(TObject kind, bool on, bool& flag, int across1, int down1, int across2,
                    int down2);
  TLineData* CurrentObject(TObject kind);
  void SetObjectPoints(TObject kind);
  TObject ActiveObject() const;
  bool AnyObjectTool() const { return s_.LineTool || s_.FibTool || s_.GannTool || s_.SpeedTool; }
  void ObjectStatus(TObject kind);
  TToolPoints PointsOf(const TLineData& line);

  int RowOfSeries(double date);
  void SnapChangeEnds();
  void ChangeStatus();
  void TrendFit();
  void TrendStatus();
  void PlaceCrossHairs(int column);
  void FindStatus();

  bool PickObject(int x, int y);
  template <class Slots>
  int PickLine(Slots& slots, int x, int y);
  // The shown text whose box holds the point, its box kept; 0 for none.
  int TextAt(int x, int y);
  bool PickTrend(int x, int y);

  void MouseDownTools(int x, int y);
  void MoveObject(int x, int y);
  void MoveFind(int x, int y);
  void MoveChangeOrTrend(int x, int y, bool trend);
  void MoveBorder(int y);
  void MoveSplit(int x, int y);
  void HoverCursor(int x, int y);
  void HoverButtons(int x, int y);
  void EndTextDrag();
  void EndHeaderDrag();
  void EndZoom();
  void EndDateSelection();
  void ApplyDateRange(double from, double to);
  void TakeBorderPercentages();
  void Display();
  void OpenEditOnText();

  void AddSetOverlay(TOverlay& overlay, TObject kind);
  void AddCrossHairs(TOverlay& overlay);

  TScreenData& screen_;
  TToolState s_;
  TTextEditRequest edit_;
  int textIndex_ = 0;  // the chart text being dragged or edited
};

}  // namespace tw
