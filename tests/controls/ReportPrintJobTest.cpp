/*
 * Checks how a report is cut into pages, how margins become a print area, and how a print run
 * drives the printer, the progress box and the questions to the user. The pagination tests compare
 * the part, index and line number of what PaginateReport places. The printing tests go through the
 * fixture's Print, which hands the two fakes to PrintReport; the fakes write down calls in order,
 * and the tests compare those lists and the messages held by ui_. Settings on the fakes must be
 * made before Print, and their records pile up over several prints until a test clears them.
 */
#include <gmock/gmock.h>

#include "base/ScriptedUiPort.h"
#include "controls/ReportFixture.h"
#include "controls/ReportPrintJob.h"
#include "controls/ReportTestSupport.h"

namespace tw {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using P = TReportPart;

// A report with the date and identifier lines, a title, `upper` heading
// lines, one column-title line and `body` body lines, 96 characters wide
// and drawn to its right edge.
TReportContent MakeReport(int upper, int body) {
  TReportContent r;
  r.Title = "Transactions";
  r.TitleSize = 14;
  for (int i = 0; i < upper; ++i) {
    r.AddUpperLabel("Label", 10);
    r.EndUpperLine();
  }
  r.AddTitleLeft("Security");
  r.EndTitleLine();
  // This hidden line fixes two columns of 48 characters; the body cells below pass a width of 0
  // and fall into them. The right-aligned "end" then makes each body line reach the full 96.
  r.AddBodyText("", 48);
  r.AddBodyText("", 48);
  r.EndBodyLineHidden();
  for (int i = 0; i < body; ++i) {
    r.AddBodyText("name", 0);
    r.AddBodyRight("end", 0);
    r.EndBodyLine();
  }
  return r;
}

// Joins the body lines of all pages in print order, so a line lost, printed twice or out of place
// at a page break shows up in one comparison.
std::vector<int> BodyIndexes(const std::vector<TPrintedPage>& pages) {
  std::vector<int> indexes;
  for (const TPrintedPage& page : pages)
    for (const TPlacedLine& line : page)
      if (line.part == P::Body) indexes.push_back(line.index);
  return indexes;
}

TEST(ReportPagination, LaterPagesRepeatTheHeaderAndColumnTitlesAndLeaveTheTitleSpace) {
  const TReportContent r = MakeReport(1, 10);
  // Ten lines a page, three of them for the title. The first page has room for two body lines
  // after its headings, later pages for three, so ten body lines make 2 + 3 + 3 + 2: four pages.
  const auto pages = PaginateReport(r, 10, 3);
  ASSERT_EQ(pages.size(), 4u);
  EXPECT_THAT(pages[0], ElementsAre(TPlacedLine{P::Date, 0, 1}, TPlacedLine{P::Identifier, 0, 2},
                                    TPlacedLine{P::Title, 0, 4}, TPlacedLine{P::Upper, 0, 7},
                                    TPlacedLine{P::ColumnTitle, 0, 8}, TPlacedLine{P::Body, 0, 9},
                                    TPlacedLine{P::Body, 1, 10}));
  EXPECT_THAT(pages[1], ElementsAre(TPlacedLine{P::Date, 0, 1}, TPlacedLine{P::Identifier, 0, 2},
                                    TPlacedLine{P::ColumnTitle, 0, 7}, TPlacedLine{P::Body, 2, 8},
                                    TPlacedLine{P::Body, 3, 9}, TPlacedLine{P::Body, 4, 10}));
  EXPECT_THAT(BodyIndexes(pages), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
}

TEST(ReportPagination, AHeadingBlockCutByABreakContinuesOnTheNextPage) {
  TReportContent r = MakeReport(6, 3);
  r.ShowIdentifier = false;
  const auto pages = PaginateReport(r, 10, 3);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_THAT(pages[0], ElementsAre(TPlacedLine{P::Date, 0, 1}, TPlacedLine{P::Title, 0, 3},
                                    TPlacedLine{P::Upper, 0, 6}, TPlacedLine{P::Upper, 1, 7},
                                    TPlacedLine{P::Upper, 2, 8}, TPlacedLine{P::Upper, 3, 9},
                                    TPlacedLine{P::Upper, 4, 10}));
  EXPECT_THAT(pages[1], ElementsAre(TPlacedLine{P::Date, 0, 1}, TPlacedLine{P::Upper, 5, 6},
                                    TPlacedLine{P::ColumnTitle, 0, 7}, TPlacedLine{P::Body, 0, 8},
                                    TPlacedLine{P::Body, 1, 9}, TPlacedLine{P::Body, 2, 10}));
}

TEST(ReportPagination, AReportWithoutHeadingsPrintsEachBodyLineOnce) {
  TReportContent r = MakeReport(2, 12);
  r.NoHeading = true;
  r.ShowDateToday = r.ShowIdentifier = false;
  const auto pages = PaginateReport(r, 5, 3);
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[2].size(), 2u);
  EXPECT_THAT(BodyIndexes(pages), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
  EXPECT_EQ(pages[0][0], (TPlacedLine{P::Body, 0, 1}));
}

TEST(ReportPagination, APageWithNoRoomForTheReportEndsTheList) {
  const TReportContent r = MakeReport(1, 10);
  // The upper line is not in the sum, as it is not repeated on later pages; what must fit is the
  // top of a page, the title space, the column titles and one body line, eight in all.
  EXPECT_EQ(MinimumPageLines(r, 3), 3 + 3 + 1 + 1);
  // Six lines are used up by the header and the title space, so no later page could take a body
  // line. The list has to stop here, or it would grow without end.
  EXPECT_EQ(PaginateReport(r, 6, 3).size(), 2u);
}

// Margins are in centimetres and come as left, right, top, bottom; the areas they are compared
// with are written left, top, right, bottom.
TOptReportMargins Margins(double left, double right, double top, double bottom) {
  TOptReportMargins margins;
  margins.LeftMargin = left;
  margins.RightMargin = right;
  margins.TopMargin = top;
  margins.BottomMargin = bottom;
  return margins;
}

TEST(ReportPrinting, MarginsBecomePrinterPixels) {
  const struct {
    TOptReportMargins margins;
    TPrintArea area;
  } cases[] = {
      {Margins(2.54, 1.27, 2.54, 1.27),
       {300, 600, 2350, 3000}},                          // top and bottom by the vertical dpi
      {Margins(30, 1, 2.54, 40), {0, 600, 2382, 3300}},  // too wide or too tall: 0
      {Margins(10, 20, 20, 10), {1181, 0, 2500, 938}},   // the right and the top leave no page: 0
  };
  // At 300 dots across, 1.27 cm on the right is 150 pixels: 2500 - 150 = 2350. In the last case 10
  // cm on the left is 1181, and 20 cm on the right would put the right edge at 138, before the
  // left one, so the right margin becomes 0.
  for (const auto& c : cases) {
    const TPrintArea area = PrintAreaOf(c.margins, 300, 600, 2500, 3300);
    EXPECT_EQ(area.left, c.area.left);
    EXPECT_EQ(area.top, c.area.top);
    EXPECT_EQ(area.right, c.area.right);
    EXPECT_EQ(area.bottom, c.area.bottom);
  }
}

// Printer and progress box that record what the print run did. At 72 dpi
// the 10-point normal font is 10 pixels: lines are 11 pixels, characters
// 6, and the 96-character report is 600 pixels wide.
class TFakePrinter : public TReportPrinterPort {
 public:
  int DpiX() const override { return 72; }
  int PageWidth() const override { return pageWidth; }
  int PageHeight() const override { return pageHeight; }
  const TReportDevice& Device() const override { return device_; }
  bool BeginJob(std::string& error) override {
    events.push_back("begin");
    // The error text is set on success too, so a print run that went by the text and not by the
    // result would show messages where the tests expect none.
    error = "Printer offline";
    return !failBegin;
  }
  bool NewPage(std::string& error) override {
    events.push_back("new page");
    error = "Out of paper";
    // Set to 1, the first call brings the counter to 0 and fails, and the next one passes. From
    // the default of -1 it only moves further from 0, so no call fails.
    return --failNewPage != 0;
  }
  void DrawPage(const TPageDrawing& page) override {
    std::vector<int> body;
    for (const TPlacedLine& line : page.lines)
      if (line.part == TReportPart::Body) body.push_back(line.index);
    // Only the first and last body index are noted, as in "draw 0..63"; a page without body lines
    // is a bare "draw".
    events.push_back(body.empty() ? "draw"
                                  : "draw " + std::to_string(body.front()) + ".." +
                                        std::to_string(body.back()));
    fontSizes.push_back(page.fonts.normal.pixelSize);
  }
  bool EndJob(bool cancelled, std::string& error) override {
    events.push_back(cancelled ? "abort" : "end");
    error = "Cut short";
    return !failEnd;
  }

  int pageWidth = 600;
  int pageHeight = 800;
  bool failBegin = false;
  int failNewPage = -1;  // which call fails, counting down
  bool failEnd = false;
  std::vector<std::string> events;
  std::vector<int> fontSizes;

 private:
  // Must agree with DpiX. A line of 11 pixels on a page of 800 gives the 72 lines a page that the
  // page ranges below rest on.
  test::TFakeReportDevice device_{72};
};

// Totals are not logged when they are set but appear with the next number, so a number sent before
// its total would show "of 0" or a stale total.
class TFakeProgress : public TPrintProgress {
 public:
  void SetCopyTotal(int total) override { copyTotal_ = total; }
  void SetCopyNumber(int number) override {
    log.push_back("Copy: " + std::to_string(number) + " of " + std::to_string(copyTotal_));
  }
  void SetPageTotal(int total) override { pageTotal_ = total; }
  void SetPageNumber(int number) override {
    log.push_back("Page: " + std::to_string(number) + " of " + std::to_string(pageTotal_));
    ++pagesSet_;
  }
  void SetShowPage(bool show) override { showPage = show; }
  void Show() override { log.push_back("show"); }
  void Hide() override { log.push_back("hide"); }
  // The count of page numbers runs on through all copies and includes the one set before the box
  // is shown. A negative cancelAfter never cancels.
  bool Cancelled() const override { return cancelAfter >= 0 && pagesSet_ > cancelAfter; }

  std::vector<std::string> log;
  bool showPage = false;
  int cancelAfter = -1;

 private:
  int copyTotal_ = 0;
  int pageTotal_ = 0;
  int pagesSet_ = 0;
};

class ReportPrintingTest : public ::testing::Test {
 protected:
  // Zero margins leave the whole page to the report, so pageWidth and pageHeight alone decide what
  // fits.
  int Print(int copies = 1) {
    TPrintRequest request;
    request.margins = Margins(0, 0, 0, 0);
    request.copies = copies;
    request.todayText = "05Apr13";
    return PrintReport(report_, printer_, progress_, request);
  }

  // Supplies the queued answers and keeps the messages, although Print does not pass it on.
  ScriptedUiPort ui_;
  TReportContent report_ = MakeReport(1, 100);
  TFakePrinter printer_;
  TFakeProgress progress_;
};

TEST_F(ReportPrintingTest, AReportFortyPercentTooWideOffersToReduceIt) {
  // The percentage is the part of the report that is lost: (600 - 360) / 600 = 40%. Reduced to
  // fit, the font goes from 10 to 10 * 0.6 = 6 pixels.
  printer_.pageWidth = 360;
  for (int answer : {mrYes, mrNo, mrCancel}) {
    SCOPED_TRACE(answer);
    ui_.messages.clear();
    printer_.fontSizes.clear();
    ui_.QueueAnswer(answer);
    EXPECT_EQ(Print(), 0);
    ASSERT_EQ(ui_.messages.size(), 1u);
    const MessageRequest& asked = ui_.messages[0];
    EXPECT_EQ(asked.heading, "Report Too Wide");
    EXPECT_EQ(asked.buttons, unsigned(mbYesNoCancel));
    EXPECT_EQ(asked.text,
              "This report is 40% too wide for the paper with the orientation, font size and "
              "margins as set.\r\rDo you want report size reduced to fit page width?\r\r[NB: This "
              "option may not work with all printers.]");
    if (answer == mrCancel)
      EXPECT_TRUE(printer_.fontSizes.empty());
    else
      EXPECT_EQ(printer_.fontSizes.at(0), answer == mrYes ? 6 : 10);
  }
}

TEST_F(ReportPrintingTest, AReportMoreThanTwiceTooWideOnlyAsksWhetherToPrintItsLeft) {
  // (600 - 240) / 600 = 60%. Past half, reducing is no longer offered, so Yes prints at the full
  // 10 pixels.
  printer_.pageWidth = 240;
  ui_.QueueAnswer(mrYes);
  EXPECT_EQ(Print(), 0);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].buttons, unsigned(mbYesNo));
  EXPECT_THAT(ui_.messages[0].text, HasSubstr("This report is 60% too wide"));
  EXPECT_THAT(ui_.messages[0].text, HasSubstr("Only the left of the report will be visible."));
  EXPECT_EQ(printer_.fontSizes.at(0), 10);

  ui_.QueueAnswer(mrNo);
  printer_.events.clear();
  EXPECT_EQ(Print(), 0);
  EXPECT_TRUE(printer_.events.empty());
}

// Only what the lines draw counts against the paper: a column kept empty
// on every line (references, where no entry has one) takes no room, so the
// report prints as it is; a text in it makes the report 1% too wide.
TEST_F(ReportPrintingTest, ColumnsEmptyOnEveryLineTakeNoRoomOnThePaper) {
  printer_.pageWidth = 600;  // 100 characters; the report is 97 wide
  const struct {
    const char* reference;
    std::vector<std::string> headings;
  } cases[] = {{"", {}}, {"Standing order 1", {"Report Too Wide"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reference);
    test::BuildBankCategoryReport(report_, c.reference);
    // Set after the builder, which clears the report and gives no title size.
    report_.TitleSize = 14;
    ui_.messages.clear();
    printer_.fontSizes.clear();
    // Queued even where no question is expected; both rounds queue the same answer, so it does not
    // matter if one is left over.
    ui_.QueueAnswer(mrNo);  // print at full size
    EXPECT_EQ(Print(), 0);
    std::vector<std::string> headings;
    for (const MessageRequest& message : ui_.messages) headings.push_back(message.heading);
    EXPECT_EQ(headings, c.headings);
    if (!headings.empty())
      EXPECT_THAT(ui_.messages[0].text, HasSubstr("This report is 1% too wide"));
    EXPECT_EQ(printer_.fontSizes, std::vector<int>{10});
  }
}

TEST_F(ReportPrintingTest, CopiesRepeatEveryPageAndTheBoxCountsThem) {
  report_ = MakeReport(1, 100);  // 72 lines a page: two pages
  EXPECT_EQ(Print(3), 0);
  EXPECT_EQ(ui_.messages.size(), 0u);
  EXPECT_TRUE(progress_.showPage);
  // Copy and page are set once before the box is shown, so it does not open blank, and again as
  // the run starts.
  EXPECT_THAT(progress_.log,
              ElementsAre("Copy: 1 of 3", "Page: 1 of 2", "show", "Copy: 1 of 3", "Page: 1 of 2",
                          "Page: 2 of 2", "Copy: 2 of 3", "Page: 1 of 2", "Page: 2 of 2",
                          "Copy: 3 of 3", "Page: 1 of 2", "Page: 2 of 2", "hide"));
  EXPECT_THAT(printer_.events,
              ElementsAre("begin", "draw 0..63", "new page", "draw 64..99", "new page",
                          "draw 0..63", "new page", "draw 64..99", "new page", "draw 0..63",
                          "new page", "draw 64..99", "end"));
}

TEST_F(ReportPrintingTest, CancelStopsAtTheNextPage) {
  // The setting before "show" counts as the first page number, so the cancel turns true as page
  // one starts. That page is still drawn, then the job is aborted; cancelling is no error, hence
  // the 0.
  progress_.cancelAfter = 1;
  EXPECT_EQ(Print(3), 0);
  EXPECT_THAT(printer_.events, ElementsAre("begin", "draw 0..63", "abort"));
  EXPECT_EQ(progress_.log.back(), "hide");
}

TEST_F(ReportPrintingTest, PrinterErrorsAreShownAndTheNextCopyFollows) {
  // The first copy loses its second page, and the second copy starts with a new page of its own
  // and prints in full. The result stays 1.
  printer_.failNewPage = 1;
  EXPECT_EQ(Print(2), 1);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Error");
  EXPECT_EQ(ui_.messages[0].text, "Out of paper");
  EXPECT_EQ(ui_.messages[0].kind, MsgKind::Error);
  EXPECT_THAT(printer_.events, ElementsAre("begin", "draw 0..63", "new page", "new page",
                                           "draw 0..63", "new page", "draw 64..99", "end"));

  printer_.events.clear();
  // A job that never began must not be ended: "begin" stands alone, but the box is still hidden.
  printer_.failBegin = true;
  EXPECT_EQ(Print(), 1);
  EXPECT_EQ(ui_.messages.back().text, "Printer offline");
  EXPECT_THAT(printer_.events, ElementsAre("begin"));
  EXPECT_EQ(progress_.log.back(), "hide");

  // A job whose output did not reach its end is a failed print, not done.
  printer_.events.clear();
  printer_.failBegin = false;
  printer_.failNewPage = -1;
  printer_.failEnd = true;
  EXPECT_EQ(Print(), 1);
  EXPECT_EQ(ui_.messages.back().text, "Cut short");
  EXPECT_EQ(printer_.events.back(), "end");
  EXPECT_EQ(progress_.log.back(), "hide");
}

TEST_F(ReportPrintingTest, APageTooSmallForTheReportStartsNoJob) {
  // The report needs at least eight lines, so seven is the largest height that must be refused.
  for (int height : {4 * 11, 7 * 11}) {  // fewer than five lines; no room for a body line
    SCOPED_TRACE(height);
    printer_.pageHeight = height;
    ui_.messages.clear();
    EXPECT_EQ(Print(), 1);
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].heading, "Page Too Small");
    EXPECT_TRUE(printer_.events.empty());
  }
}

}  // namespace
}  // namespace tw
