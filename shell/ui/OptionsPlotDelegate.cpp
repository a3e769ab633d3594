/*
 * Paints one list row from the tab-separated text of its item, so the list needs no data beyond
 * that text. paint splits the text into fields, writes the three text columns, lays the strip over
 * the row's background and then picks one kind of sample from the marks and colours in the fields.
 * SampleRuns turns a line style into the stretches to fill.
 */
#include "shell/ui/OptionsPlotDelegate.h"

#include <QPainter>

#include "base/DpiScale.h"
#include "base/ui/Cp1252.h"
#include "base/ui/ListItemHeight.h"
#include "charting/ChartColours.h"
#include "controls/ui/ColorComboBox.h"
#include "shell/OptionsPlotRows.h"

namespace tw {

namespace {

constexpr int kNameX = 2;
constexpr int kSampleRows = 3;
constexpr int kDotLength = 3;
constexpr int kDashLength = 10;
const std::string kNone = "-";

// A field's chart colour; "-" draws in blue.
QColor FieldColour(const std::string& field) {
  // Must be tested before atoi, which would turn "-" into 0 and so into the chart colour of that
  // number.
  if (field == kNone) return Qt::blue;
  return ColorOfBgr(ChartColours(std::atoi(field.c_str())));
}

int FieldStyle(const std::string& field) { return field == kNone ? 0 : std::atoi(field.c_str()); }

}  // namespace

// A solid line is one run as long as the width, so the loop ends after one step. Dots in 21 pixels
// give 0-3, 6-9, 12-15 and 18-21; dashes there give 0-10 and 20-21, the last run cut off at the
// width.
std::vector<std::pair<int, int>> SampleRuns(int style, int width) {
  const int on = style == 1 ? kDotLength : style == 2 ? kDashLength : width;
  std::vector<std::pair<int, int>> runs;
  for (int x = 0; x < width; x += 2 * on) runs.emplace_back(x, std::min(x + on, width));
  return runs;
}

TPlotRowDelegate::TPlotRowDelegate(std::function<int()> strip, bool scales, QObject* parent)
    : QStyledItemDelegate(parent), strip_(std::move(strip)), scales_(scales) {}

QSize TPlotRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
  // An option without a widget has no screen resolution to ask, so the design resolution stands
  // in.
  const int dpi = option.widget ? option.widget->logicalDpiY() : kDesignDpi;
  return {kStripX + kStripWidth, ListItemHeight(dpi)};
}

void TPlotRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  const TPlotRowFields fields = SplitPlotRow(ToCp1252(index.data().toString()));
  const QRect row = option.rect;
  const bool selected = option.state & QStyle::State_Selected;
  painter->save();
  painter->fillRect(row, selected ? option.palette.highlight() : option.palette.base());
  painter->setPen(selected ? option.palette.highlightedText().color()
                           : option.palette.text().color());
  const auto write = [&](int x, int width, const std::string& text) {
    painter->drawText(QRect(row.left() + x, row.top(), width, row.height()),
                      Qt::AlignLeft | Qt::AlignVCenter, FromCp1252(text));
  };
  write(kNameX, kDescriptionX - kNameX, fields[prName]);
  write(kDescriptionX, kExtraX - kDescriptionX, fields[prDescription]);
  write(kExtraX, kStripX - kExtraX, fields[prExtra]);

  const QRect strip(row.left() + kStripX, row.top(), kStripWidth, row.height());
  // Painted after the highlight, so the samples of a selected row keep their own background.
  painter->fillRect(strip, ColorOfBgr(strip_()));
  // Centres the three pixel rows: in a row 17 high the sample starts 7 below the top.
  const int sampleTop = row.top() + (row.height() - kSampleRows) / 2;
  const auto sample = [&](int x, int width, const std::string& colour, int style) {
    for (const auto& [from, to] : SampleRuns(style, width))
      painter->fillRect(row.left() + x + from, sampleTop, to - from, kSampleRows,
                        FieldColour(colour));
  };
  // The second style field doubles as a mark for the grid and text rows, so it must be compared
  // with both marks before it is read as a number.
  const bool gridRow = fields[prStyle2] == kGridRowMark;
  const bool textRow = fields[prStyle2] == kTextRowMark;
  // Comes before the test for a missing colour: a text row with "-" still shows its word, in blue,
  // and not the empty box.
  if (scales_ && textRow) {
    painter->setPen(FieldColour(fields[prColour1]));
    painter->drawText(QRect(row.left() + kSampleX, row.top(), kWideSample, row.height()),
                      Qt::AlignLeft | Qt::AlignVCenter, "Message");
  } else if (scales_ && fields[prColour1] == kNone) {
    painter->setPen(Qt::black);
    painter->setBrush(Qt::NoBrush);
    // A one-pixel outline covers one pixel more than the size given, so this box is 51 wide and 7
    // high, two pixels beyond the line sample above and below.
    painter->drawRect(row.left() + kSampleX, sampleTop - 2, kWideSample - 1, kSampleRows + 3);
  } else if (!gridRow && fields[prColour2] != kNone) {
    // The two samples cover 370 to 391 and 400 to 421, so the second ends where a wide sample
    // would.
    sample(kSampleX, kNarrowSample, fields[prColour1], FieldStyle(fields[prStyle1]));
    sample(kSecondSampleX, kNarrowSample, fields[prColour2], FieldStyle(fields[prStyle2]));
  } else {
    // The grid's own styles are 0 dotted and 1 dashed.
    const int style = FieldStyle(fields[prStyle1]);
    // Moves the grid's numbers on to those of SampleRuns: 0 becomes 1, the dots, and 1 becomes 2,
    // the dashes.
    sample(kSampleX, kWideSample, fields[prColour1], gridRow ? style + 1 : style);
  }
  painter->restore();
}

}  // namespace tw
