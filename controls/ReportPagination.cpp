/*
 * Splits a report into pages by running through its fixed order of lines again for each page and
 * skipping what is already printed. PaginateReport owns the running count and lends it by
 * reference to a new TPageFiller per page, so the count carries progress from one page to the
 * next. MinimumPageLines and PrintedReportLines count lines by the same order, so a change to the
 * order or to the repeated parts must be made in all of them.
 */
#include "controls/ReportPagination.h"

#include <algorithm>

namespace tw {

namespace {

// Must agree with Fill: one blank line follows when either line is shown, so both together take 3
// lines and neither takes 0.
int HeaderLines(const TReportContent& content) {
  const int lines = int(content.ShowDateToday) + int(content.ShowIdentifier);
  return lines > 0 ? lines + 1 : 0;
}

// Fills one page. `printed` counts the report's lines printed so far, in
// the order title space, upper block, lower block, column titles, body.
class TPageFiller {
 public:
  TPageFiller(const TReportContent& content, int linesPerPage, int titleLines, int& printed)
      : content_(content),
        linesPerPage_(linesPerPage),
        titleLines_(titleLines),
        printed_(printed) {}

  TPrintedPage Fill() {
    if (content_.ShowDateToday) Place(TReportPart::Date, 0);
    if (content_.ShowIdentifier) Place(TReportPart::Identifier, 0);
    if (content_.ShowDateToday || content_.ShowIdentifier) ++line_;
    if (content_.NoHeading || FillHeadings()) FillSection(TReportPart::Body, BodyCount());
    // The page is moved out, so a filler serves for one Fill call.
    return std::move(page_);
  }

 private:
  int BodyCount() const { return int(content_.BodyLines().size()); }
  // line_ is the next free line, so a block of n lines ends on line_ + n - 1.
  bool Fits(int lines) const { return line_ + lines - 1 <= linesPerPage_; }
  void Place(TReportPart part, int index) { page_.push_back({part, index, line_++}); }

  // False when the page is full before the body.
  bool FillHeadings() {
    if (!Fits(titleLines_)) return false;
    // The title is placed while nothing has been printed; later pages still step over its space
    // below.
    if (printed_ == 0) {
      page_.push_back({TReportPart::Title, 0, line_});
      printed_ = titleLines_;
    }
    line_ += titleLines_;
    place_ = titleLines_;
    FillSection(TReportPart::Upper, int(content_.UpperLines().size()));
    FillSection(TReportPart::Lower, int(content_.LowerLines().size()));
    const int titles = int(content_.TitleLines().size());
    // Column titles are kept together: if they don't all fit, none is placed and the next page
    // begins with them. This also stops the count from passing heading lines that a full page left
    // out.
    if (!Fits(titles)) return false;
    for (int i = 0; i < titles; ++i) {
      Place(TReportPart::ColumnTitle, i);
      // Repeated titles don't raise the count, as place_ only passes printed_ the first time.
      if (++place_ > printed_) printed_ = place_;
    }
    return true;
  }

  // The section's lines not yet printed, while the page has room.
  void FillSection(TReportPart part, int count) {
    const int first = place_;
    place_ += count;
    for (int i = std::max(printed_ - first, 0); i < count; ++i) {
      const int place = first + i + 1;
      if (!Fits(1)) return;
      Place(part, i);
      printed_ = place;
    }
  }

  const TReportContent& content_;
  const int linesPerPage_;
  const int titleLines_;
  int& printed_;
  TPrintedPage page_;
  int line_ = 1;
  int place_ = 0;
};

}  // namespace

// The upper and lower blocks are left out because they can run over several pages.
int MinimumPageLines(const TReportContent& content, int titleLines) {
  const int headings = content.NoHeading ? 0 : titleLines + int(content.TitleLines().size());
  return HeaderLines(content) + headings + 1;
}

int PrintedReportLines(const TReportContent& content, int titleLines) {
  const int headings = content.NoHeading ? 0
                                         : titleLines + int(content.UpperLines().size() +
                                                            content.LowerLines().size() +
                                                            content.TitleLines().size());
  return headings + int(content.BodyLines().size());
}

std::vector<TPrintedPage> PaginateReport(const TReportContent& content, int linesPerPage,
                                         int titleLines) {
  std::vector<TPrintedPage> pages;
  const int total = PrintedReportLines(content, titleLines);
  int printed = 0;
  // The loop body runs at least once, so an empty report still gives one page. With 10 lines a
  // page, a title space of 3, one column title and 20 body lines, each page has room for 6 body
  // lines, giving four pages.
  do {
    const int before = printed;
    pages.push_back(TPageFiller(content, linesPerPage, titleLines, printed).Fill());
    if (printed == before) break;
  } while (printed < total);
  return pages;
}

}  // namespace tw
