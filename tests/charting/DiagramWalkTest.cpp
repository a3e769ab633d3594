#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "SeriesFixture.h"
#include "base/DateSerial.h"
#include "charting/DiagramWalk.h"

namespace tw {
namespace {

using test::SeriesOf;
using testing::ElementsAre;

// What the walk tells, one line each.
struct TWritten : IDiagramSink {
  std::vector<std::string> marks, lines, labels;
  void Mark(int x, double level, bool rising) override {
    marks.push_back(std::to_string(x) + (rising ? " up " : " down ") + std::to_string(int(level)));
  }
  void KagiLine(int x, double from, double to, bool yang) override {
    lines.push_back(std::to_string(x) + " " + std::to_string(int(from)) + "-" +
                    std::to_string(int(to)) + (yang ? " yang" : " yin"));
  }
  void KagiStep(int x1, int x2, double level, bool yang) override {
    lines.push_back("step " + std::to_string(x1) + "-" + std::to_string(x2) + " at " +
                    std::to_string(int(level)) + (yang ? " yang" : " yin"));
  }
  void Label(int x, int row, const std::string& text) override {
    labels.push_back(std::to_string(x) + " " + std::to_string(row) + " " + text);
  }
};

TDiagramWalkSettings Absolute(int step, int reversal) {
  TDiagramWalkSettings s;
  s.Step = step;
  s.StepPerCent = false;
  s.Reversal = reversal;
  s.DateFrom = 0;
  s.DateTo = 99999;
  s.PlotLeft = 10;
  s.PlotRight = 500;
  s.LevelBottom = 0;
  s.LevelTop = 1000;
  return s;
}

TEST(DiagramWalk, BoxesAndTheirEdges) {
  struct Case {
    double price;
    int step;
    bool perCent;
    int box;
    double lo, hi;
  };
  const std::vector<Case> cases{
      {230, 5, true, 12, 228, 240},                          // nearest(11.5) is 12
      {250, 5, true, 12, 240, 252},                          // nearest(12.5) is 12 too
      {105, 5, false, 5, 105, 105},                          // on an edge: lo = hi
      {104, 5, false, 5, 100, 105}, {7, 0, false, 1, 7, 7},  // a step below 1 is 1
      {4, 5, true, 1, 4, 4},                                 // a box of 0 is 1
  };
  for (const Case& c : cases) {
    const TBoxEdges e = BoxAt(c.price, c.step, c.perCent);
    EXPECT_EQ(e.Box, c.box) << c.price;
    EXPECT_DOUBLE_EQ(e.Lo, c.lo) << c.price;
    EXPECT_DOUBLE_EQ(e.Hi, c.hi) << c.price;
  }
}

TEST(DiagramWalk, PointFigureExtendsAndReverses) {
  TWritten written;
  WalkPointFigure(SeriesOf({100, 104, 111, 96, 90}), Absolute(5, 4), 9, written);
  EXPECT_THAT(written.marks, ElementsAre("12 up 105", "12 up 110", "21 down 105", "21 down 100",
                                         "21 down 95", "21 down 90"));
}

// A percentage box follows the price, so the edge a price reaches may lie
// less than a box past the column's level: the column then moves to that
// edge without a mark, and never marks beyond it.
TEST(DiagramWalk, PointFigureMarksOnlyUpToTheEdgeOfABoxThatChangedWithThePrice) {
  const struct {
    const char* name;
    std::vector<double> prices;
    std::vector<std::string> marks;
  } rows[] = {
      // 125.23 takes a box of 3, whose edge 123 lies one above the column's 122.
      {"rising",
       {100, 110, 122.27, 125.23, 127},
       {"12 up 102", "12 up 104", "12 up 106", "12 up 108", "12 up 110", "12 up 112", "12 up 114",
        "12 up 116", "12 up 118", "12 up 120", "12 up 122", "12 up 126"}},
      // 224.5 takes a box of 4, whose edge 228 lies two below the column's 230.
      {"falling", {230, 224.5, 220}, {"12 down 224", "12 down 220"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    TDiagramWalkSettings settings = Absolute(2, 4);
    settings.StepPerCent = true;
    TWritten written;
    WalkPointFigure(SeriesOf(row.prices), settings, 9, written);
    EXPECT_EQ(written.marks, row.marks);
  }
}

TEST(DiagramWalk, PointFigureIgnoresPricesBeforeTheLeftDate) {
  TWritten written;
  TDiagramWalkSettings settings = Absolute(5, 1);
  settings.DateFrom = test::kFirstDay + 2;
  // 300 and 10 lie before the left date; 100 sets the level.
  WalkPointFigure(SeriesOf({300, 10, 100, 111}), settings, 9, written);
  EXPECT_THAT(written.marks, ElementsAre("12 up 105", "12 up 110"));
}

TEST(DiagramWalk, PointFigureStopsBeforeTheRightEdge) {
  TWritten written;
  TDiagramWalkSettings settings = Absolute(5, 1);
  settings.PlotRight = 10 + 2 + 9 + 9;  // room for one column after the first
  WalkPointFigure(SeriesOf({100, 110, 100, 110, 100}), settings, 9, written);
  EXPECT_THAT(written.marks, ElementsAre("12 up 105", "12 up 110", "21 down 105", "21 down 100"));
}

TEST(DiagramWalk, KagiTurnsYangOnTheFirstRiseAndYinBelowTheWaist) {
  TWritten written;
  WalkKagi(SeriesOf({100, 111, 104, 120, 90}), Absolute(5, 0), written);
  EXPECT_THAT(written.lines, ElementsAre(
                                 // 111 rises above the first shoulder (100)
                                 "15 100-100 yin", "15 100-110 yang",
                                 // 104: a box against the rise turns the line
                                 "step 15-24 at 110 yang", "24 110-105 yang",
                                 // 120: up again from 105, across the shoulder 110
                                 "step 24-33 at 105 yang", "33 105-120 yang",
                                 // 90: down across the waist 105 turns it yin
                                 "step 33-42 at 120 yang", "42 120-90 yang"));
  // The last line was drawn at the turn; it falls below the waist only with
  // the next lower price.
  TWritten further;
  WalkKagi(SeriesOf({100, 111, 104, 120, 90, 80}), Absolute(5, 0), further);
  EXPECT_THAT(further.lines, testing::IsSupersetOf({"42 90-105 yang", "42 105-80 yin"}));
}

TEST(DiagramWalk, LabelsShowMonthsAsTheyAdvanceAndYearsAsTheyChange) {
  // One price a month from November 2024: columns turn at every price.
  std::vector<double> dates;
  for (auto [month, year] : {std::pair{11, 24}, {12, 24}, {1, 25}, {2, 25}, {3, 25}})
    dates.push_back(DMYToSerial(15, month, year));
  TWritten written;
  WalkPointFigure(SeriesOf({100, 110, 100, 110, 100}, dates), Absolute(5, 1), 9, written);
  EXPECT_THAT(written.labels, ElementsAre(
                                  // the first column's labels as it grows
                                  "11 0 D", "11 1 24",
                                  // a new year resets the month
                                  "20 0 J", "20 1 25", "29 0 F", "38 0 M"));
}

}  // namespace
}  // namespace tw
