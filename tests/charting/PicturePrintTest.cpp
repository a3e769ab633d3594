/*
 * Checks where a picture lands on the page and the steps of a print run. A fake printer and a fake
 * progress window write into one log, so the order of calls across both can be compared as a
 * single list. A fake UI port presses Cancel at a chosen processing of events by setting the flag
 * that the progress window reports. Each case then compares the log, the error text and the final
 * orientation.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/UiPort.h"
#include "charting/PicturePrint.h"

namespace tw {
namespace {

using testing::ElementsAreArray;

// A landscape page keeps a margin of a tenth on each side. A portrait page keeps the side margins
// but centres a band about 0.707 times as high as it is wide: on the first page the top is (7016 -
// 2805) / 2 = 2105.5, taken as 2106, and the bottom 2106 + 2805 = 4911.
TEST(PicturePrint, PageRectanglesFollowTheFormulasWithHalvesToEven) {
  struct Case {
    int width, height;
    bool landscape;
    TPageRect rect;
  };
  const Case cases[] = {
      // A4 at 600 dpi: the band of a portrait page is 2805 high.
      {4960, 7016, false, {496, 2106, 4464, 4911}},
      {7016, 4960, true, {702, 496, 6314, 4464}},
      // 2.5 and 22.5 go down to even, 3.5 and 31.5 up.
      {25, 100, true, {2, 10, 22, 90}},
      {35, 100, true, {4, 10, 32, 90}},
      {25, 100, false, {2, 43, 22, 57}},
      {0, 0, false, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const TPageRect r = PicturePageRect(c.width, c.height, c.landscape);
    EXPECT_EQ(r, c.rect) << c.width << " x " << c.height << ": " << r.Left << " " << r.Top << " "
                         << r.Right << " " << r.Bottom;
  }
}

// The user's Cancel takes effect only when the run lets events through:
// the port presses it at the given processing of events (from 1).
class CancellingPort : public UiPort {
 public:
  int ShowMessage(const MessageRequest&) override { return 0; }
  void Beep() override {}
  void ProcessEvents() override {
    // The count is raised before the comparison, so the first processing is 1 and a cancelAt of 0
    // presses nothing. The pointer must be set whenever cancelAt is.
    if (++events == cancelAt) *cancelled = true;
  }
  int events = 0;
  int cancelAt = 0;
  bool* cancelled = nullptr;
};

// Logs copies, show and hide. The page calls leave no trace, so the expected logs say nothing
// about them.
class FakeProgress : public TPrintProgress {
 public:
  explicit FakeProgress(std::vector<std::string>& log) : log_(log) {}
  void SetCopyTotal(int total) override { log_.push_back("copies " + std::to_string(total)); }
  void SetCopyNumber(int number) override { log_.push_back("copy " + std::to_string(number)); }
  void SetPageTotal(int) override {}
  void SetPageNumber(int) override {}
  void SetShowPage(bool) override {}
  void Show() override { log_.push_back("show"); }
  void Hide() override { log_.push_back("hide"); }
  bool Cancelled() const override { return cancelled; }
  bool cancelled = false;

 private:
  std::vector<std::string>& log_;
};

class FakePrinter : public TPicturePrinterPort {
 public:
  explicit FakePrinter(std::vector<std::string>& log) : log_(log) {}
  bool Landscape() const override { return landscape; }
  void SetLandscape(bool on) override {
    // Logged even when the orientation doesn't change, so a run in portrait on a portrait printer
    // shows "portrait" twice.
    landscape = on;
    log_.push_back(on ? "landscape" : "portrait");
  }
  // Width and height swap with the orientation, so the logged rectangle shows whether the page was
  // measured after the orientation was set.
  int PageWidth() const override { return landscape ? 350 : 250; }
  int PageHeight() const override { return landscape ? 250 : 350; }
  bool BeginJob(std::string& error) override {
    // Jobs count from 1, so a failingJob of 0 lets them all start. A job that fails writes no
    // "begin", and the expected log has no "end" or "abort" for it.
    if (++jobs == failingJob) {
      error = "The printer is out of paper.";
      return false;
    }
    log_.push_back("begin");
    return true;
  }
  void DrawPicture(const TPageRect& r, const TPicture& picture) override {
    log_.push_back("draw " + std::to_string(r.Left) + "," + std::to_string(r.Top) + "," +
                   std::to_string(r.Right) + "," + std::to_string(r.Bottom) + " " +
                   std::to_string(picture.Width()));
  }
  void EndJob(bool cancelled) override { log_.push_back(cancelled ? "abort" : "end"); }
  bool landscape = false;
  int jobs = 0;
  int failingJob = 0;

 private:
  std::vector<std::string>& log_;
};

// Each copy is a job of its own; Cancel aborts the job in hand and starts
// no further one; a job that cannot start ends the run with the
// printer's reason; the orientation is back whichever way it ends.
TEST(PicturePrint, CopiesAreJobsThatCancelStopsAndTheOrientationComesBack) {
  struct Case {
    const char* name;
    int copies;
    bool startLandscape, landscape;
    int cancelAt;    // the processing of events at which Cancel is pressed
    int failingJob;  // the job that cannot start
    std::vector<std::string> log;
    std::string error;
  };
  // A tenth off each side of the 350 x 250 page; the 7 is the width of the picture, which shows
  // that the right one arrived.
  const std::string land = "draw 35,25,315,225 7";
  // Portrait: a band 141 high from (350 - 141) / 2 = 104.5, taken as 104.
  const std::string port = "draw 25,104,225,245 7";
  // The second processing of events falls between "begin" and the drawing, so the job is aborted.
  // The third comes too late for that: the first copy ends normally and no second one starts.
  const Case cases[] = {
      {"two copies",
       2,
       false,
       true,
       0,
       0,
       {"copies 2", "copy 1", "show", "landscape", "copy 1", "begin", land, "end", "copy 2",
        "begin", land, "end", "hide", "portrait"},
       ""},
      {"portrait on a landscape printer",
       1,
       true,
       false,
       0,
       0,
       {"copies 1", "copy 1", "show", "portrait", "copy 1", "begin", port, "end", "hide",
        "landscape"},
       ""},
      {"no copies asked prints one",
       0,
       false,
       false,
       0,
       0,
       {"copies 1", "copy 1", "show", "portrait", "copy 1", "begin", port, "end", "hide",
        "portrait"},
       ""},
      {"Cancel while the first job starts",
       2,
       false,
       true,
       2,
       0,
       {"copies 2", "copy 1", "show", "landscape", "copy 1", "begin", "abort", "hide", "portrait"},
       ""},
      {"Cancel after the first copy",
       2,
       false,
       true,
       3,
       0,
       {"copies 2", "copy 1", "show", "landscape", "copy 1", "begin", land, "end", "hide",
        "portrait"},
       ""},
      {"the second job cannot start",
       3,
       false,
       true,
       0,
       2,
       {"copies 3", "copy 1", "show", "landscape", "copy 1", "begin", land, "end", "copy 2", "hide",
        "portrait"},
       "The printer is out of paper."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the two fakes, which keep references to it.
    std::vector<std::string> log;
    FakeProgress progress(log);
    FakePrinter printer(log);
    // Set directly, not through SetLandscape, so that it doesn't show in the log.
    printer.landscape = c.startLandscape;
    printer.failingJob = c.failingJob;
    CancellingPort ui;
    ui.cancelAt = c.cancelAt;
    ui.cancelled = &progress.cancelled;
    InstallUiPort(&ui);
    const TStatus status = PrintPicture(TPicture(7, 5), c.copies, c.landscape, printer, progress);
    // The port is a local object, so it is taken out before it goes out of scope at the end of the
    // pass.
    InstallUiPort(nullptr);
    EXPECT_THAT(log, ElementsAreArray(c.log));
    // A cancelled run is not an error: its text is empty, as after a complete one.
    EXPECT_EQ(status.Text(), c.error);
    EXPECT_EQ(printer.landscape, c.startLandscape);
  }
}

}  // namespace
}  // namespace tw
