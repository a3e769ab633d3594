// Renders the controls to PNG files for a look by eye (see PictureFolder.h):
// a small form with each control, the grid over 10,000 records with marks
// and a sorted column (and with its sort buttons, also scrolled sideways),
// and the pop-up calendar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFormLayout>
#include <QLabel>

#include "base/Clock.h"
#include "controls/ColorComboBoxColours.h"
#include "controls/ui/Calendar.h"
#include "controls/ui/ColorComboBox.h"
#include "controls/ui/DataGrid.h"
#include "controls/ui/DateEdit.h"
#include "controls/ui/LineLabel.h"
#include "controls/ui/NumberEdit.h"
#include "controls/ui/TimeEdit.h"
#include "tests/controls/ui/GridOwner.h"
#include "tests/controls/ui/PictureFolder.h"

namespace tw {
namespace {

class ControlsPictureTest : public testing::Test {
 protected:
  // Pending events are handled before the grab, so that the layout has settled when the picture is
  // taken.
  void Save(QWidget& widget, const char* name) {
    widget.show();
    QApplication::processEvents();
    pictures.Save(widget.grab().toImage(), name);
  }

  test::PictureFolder pictures;
};

TEST_F(ControlsPictureTest, FormWithEachControl) {
  // The form is the parent of each control made below and deletes them when it goes out of scope.
  QWidget form;
  auto* layout = new QFormLayout(&form);
  // Adds a labelled row and hands back the edit for further settings. The amount is set here under
  // the default settings, so the rows that change the digits, sign or kind of number mostly set it
  // again afterwards.
  auto number = [&](const char* label, double amount) {
    auto* edit = new TNumberEdit(&form);
    edit->setFixedSize(110, 22);
    layout->addRow(label, edit);
    edit->SetAmount(amount);
    return edit;
  };
  number("Amount", 12.5);
  auto* wide = number("Wider than Digits", 0);
  wide->SetDigits(4);
  // Nine digits before the point, against the four that were just allowed.
  wide->SetAmount(123456789.5);
  auto* negative = number("Trailing minus", 0);
  negative->SetTrailMinus(true);
  negative->SetAmount(-1234.5);
  // 5.375 is 5 3/8, an amount that can be written as a fraction.
  auto* price = number("Price (fractions)", 5.375);
  price->SetFractOK(true);
  price->SetDecimals(3);
  auto* count = number("Count with spin", 0);
  count->SetIntegerOnly(true);
  count->SetSpinVisible(true);
  count->SetAmount(42);
  auto* date = new TDateEdit(&form);
  date->SetDateNow("5 Apr 2013");
  layout->addRow("Date", date);
  auto* time = new TTimeEdit(&form);
  time->SetTimeNow("1745");
  layout->addRow("Time", time);
  // No time is set, so this row shows the dash of an empty entry.
  auto* empty = new TTimeEdit(&form);
  layout->addRow("No time", empty);
  for (int style : {0, 1, 2}) {
    auto* line = new TLineLabel(&form);
    line->setFixedSize(48, 14);
    line->SetLineColor(style == 0 ? Bgr(255, 0, 0) : Bgr(0, 0, 255));
    line->SetLineStyle(style);
    layout->addRow(QStringLiteral("Line style %1").arg(style), line);
  }
  auto* colours = new TColorComboBox(&form);
  colours->SetCurrentColor(Bgr(0, 128, 128));
  layout->addRow("Colour", colours);
  form.resize(260, 390);
  Save(form, "controls-form.png");
}

TEST_F(ControlsPictureTest, GridOfTenThousandRecords) {
  TDataGrid grid;
  test::GridOwner owner(grid, 10000);
  grid.resize(640, 440);
  owner.SortBy(test::kName);
  // Makes a record near the top current, so that the picture also has a marked row.
  grid.GoToRecord(4);
  Save(grid, "grid-sorted.png");
  grid.ShowSortButtons(true);
  Save(grid, "grid-sort-buttons.png");
  grid.ShowSortButtons(false);
  grid.SetThemedHeaders(true);
  grid.SortDescending = true;
  grid.SetRecordCount(10000);
  // Brings the window to its end, with the last record in view.
  grid.GoToRecord(10000);
  Save(grid, "grid-themed-last.png");
  // Narrower than its columns: scrolled sideways, with the sort buttons.
  grid.SetThemedHeaders(false);
  // The sideways offset has an effect only while the grid is narrower than its columns, so the
  // resize comes first. Themed headers had to be off as well, since the sort buttons stay hidden
  // under them.
  grid.resize(330, 440);
  grid.SetHorizontalOffset(120);
  grid.ShowSortButtons(true);
  Save(grid, "grid-scrolled-sort-buttons.png");
}

TEST_F(ControlsPictureTest, CalendarOnToday) {
  // An empty date opens the calendar on today; the fixed clock makes that 5 April 2013 on whatever
  // day the picture is taken.
  SetClock([] { return MakeLocalTime(2013, 4, 5, 10, 0); });
  TCalendar calendar;
  calendar.Date = "";
  // Popup has to come before Save, as it sets up the page for the date; the show() in Save then
  // finds the calendar already visible.
  calendar.Popup();
  Save(calendar, "calendar.png");
  // Takes the fixed clock away again before other tests run.
  SetClock({});
}

}  // namespace
}  // namespace tw
