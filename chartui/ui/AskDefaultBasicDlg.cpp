/*
 * Builds the dialog that edits the defaults of one basic plot at a time. The constructor makes all
 * eleven pages and stacks them. On the way, controls_ is given for each control a way to read its
 * value from Model and, on the pages that can be edited, a way to store it. When the dialog shows,
 * one page is chosen and Load fills the controls from Model. OK first takes in a number still
 * being typed, then closes with mrOk.
 */
#include "chartui/ui/AskDefaultBasicDlg.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include "base/UiPort.h"
#include "base/ui/Cp1252.h"
#include "charting/ChartColours.h"
#include "chartui/ColourSchemes.h"
#include "chartui/SetColours.h"
#include "chartui/ui/LineChoice.h"
#include "chartui/ui/SinglePage.h"
#include "controls/ui/ColorComboBox.h"
#include "controls/ui/LineLabel.h"
#include "controls/ui/NumberEdit.h"

namespace tw {

namespace {

using TLine = TAskDefaultBasic::TIchimokuLine;

QStringList SchemeItems(std::span<const TColourScheme> schemes) {
  // "-" stands at item 0 for no scheme, which shifts the schemes by one: the first is item 1. The
  // scheme items of Model have to count the same way.
  QStringList items{"-"};
  // The length is passed along because the name is handled as data and size, without relying on a
  // closing zero.
  for (const TColourScheme& scheme : schemes)
    items << QString::fromLatin1(scheme.Name.data(), static_cast<int>(scheme.Name.size()));
  return items;
}

}  // namespace

TAskDefaultBasicDlg::TAskDefaultBasicDlg(QWidget* owner) : TOkCancelDialog(owner) {
  CentreWhenShown();
  setObjectName("TAskDefaultBasicDlg");
  setWindowTitle("Set Basic Plot Defaults");
  HelpContext = 7033;
  // Created without a parent, like the groups and labels below. Adding each to a stack, form or
  // layout gives it one, and Qt then deletes it with the dialog.
  pages_ = new QStackedWidget;
  // The order of these calls gives each page its index, 0 for price up to 10 for logo. showEvent
  // passes ShownPage() to the stack, so a page added or moved here needs the same change there.
  pages_->addWidget(PricePage());
  pages_->addWidget(AveragePage());
  // High, low and stop loss differ only in captions and fields, so one builder serves them, told
  // by member pointers which fields of the defaults to use.
  pages_->addWidget(LevelPage(" High ", "&High from", &TOptChartDefaults::HighPeriod,
                              &TAskDefaultBasic::SetHighPeriod, &TOptChartDefaults::HighColor,
                              &TOptChartDefaults::HighStyle));
  pages_->addWidget(LevelPage(" Low ", "&Low from", &TOptChartDefaults::LowPeriod,
                              &TAskDefaultBasic::SetLowPeriod, &TOptChartDefaults::LowColor,
                              &TOptChartDefaults::LowStyle));
  pages_->addWidget(LevelPage(" Stop loss ", "&Stop loss [%]", &TOptChartDefaults::StopPercent,
                              &TAskDefaultBasic::SetStopPercent, &TOptChartDefaults::StopColor,
                              &TOptChartDefaults::StopStyle));
  pages_->addWidget(IchimokuPage());
  pages_->addWidget(ComparisonPage());
  pages_->addWidget(CandlePage());
  pages_->addWidget(OchlPage());
  pages_->addWidget(GridPage());
  pages_->addWidget(LogoPage());
  Body()->addWidget(pages_);
  // The dialog takes the size its layout asks for, and the user cannot resize it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* TAskDefaultBasicDlg::PricePage() {
  auto* group = new QGroupBox(" Price ");
  auto* form = new QFormLayout(group);
  // A member pointer is enough where a control maps straight to one field of the defaults. Values
  // that need more than a plain field go through a pair of functions, as on the average page.
  priceColour_ = controls_.ColourBox("PriceColorBox", &TOptChartDefaults::PriceColor);
  priceStyle_ =
      controls_.ItemList("PriceTypeBox", SolidDottedItems(), &TOptChartDefaults::PriceStyle);
  form->addRow("&Colour", priceColour_);
  form->addRow("&Style", priceStyle_);
  return group;
}

QWidget* TAskDefaultBasicDlg::AveragePage() {
  auto* group = new QGroupBox(" Moving average ");
  auto* form = new QFormLayout(group);
  // The number box keeps to 2 to 999. The first function stores a number and the second reads it
  // for Load; both go through Model, which decides where the average's values are kept.
  average_ = controls_.Number(
      "AverageEdit", 2, 999, [this](int period) { Model.SetAveragePeriod(period); },
      [this] { return Model.AveragePeriod(); });
  avePos_ = controls_.List(
      "AvePosBox", {"Lagging", "Centred"}, [this](int item) { Model.SetAveragePositionItem(item); },
      [this] { return Model.AveragePositionItem(); });
  aveColour_ = controls_.ColourBox(
      "AveColorBox", [this](int index) { Model.SetAverageColour(index); },
      [this] { return Model.AverageColour(); });
  aveStyle_ = controls_.List(
      "AveStyleBox", SolidDottedItems(), [this](int item) { Model.SetAverageStyle(item); },
      [this] { return Model.AverageStyle(); });
  form->addRow("&Average of", average_);
  form->addRow("&Position", avePos_);
  form->addRow("&Colour", aveColour_);
  form->addRow("&Style", aveStyle_);
  return group;
}

// Builds a page with a number, a colour and a style. The number is stored through a method of
// Model but read straight from DefaultsCopy, so store and period must name the same value. The
// object names repeat on each page built here, so a search by name has to start from the page, not
// from the dialog.
QWidget* TAskDefaultBasicDlg::LevelPage(const QString& caption, const QString& label,
                                        int TOptChartDefaults::*period,
                                        void (TAskDefaultBasic::*store)(int),
                                        int TOptChartDefaults::*colour,
                                        int TOptChartDefaults::*style) {
  auto* group = new QGroupBox(caption);
  auto* form = new QFormLayout(group);
  // The member pointers are captured by value because the functions run long after this call has
  // returned.
  form->addRow(label, controls_.Number(
                          "PeriodEdit", 2, 999, [this, store](int n) { (Model.*store)(n); },
                          [this, period] { return Model.DefaultsCopy.*period; }));
  form->addRow("&Colour", controls_.ColourBox("ColorBox", colour));
  form->addRow("S&tyle", controls_.ItemList("StyleBox", SolidDottedItems(), style));
  return group;
}

QWidget* TAskDefaultBasicDlg::IchimokuPage() {
  auto* group = new QGroupBox(" Ichimoku ");
  auto* form = new QFormLayout(group);
  // One row per line of the plot. The digit in the button's caption is also its shortcut key, so
  // it must stay different in each row.
  const struct {
    TLine line;
    const char* label;
    const char* button;
  } lines[] = {{TLine::ilTenkan, "&Tenkan", "Line &1"},
               {TLine::ilKijun, "&Kijun", "Line &2"},
               {TLine::ilSenkouA, "Senkou span &A", "Line &3"},
               {TLine::ilSenkouB, "Senkou span &B", "Line &4"},
               {TLine::ilChikou, "&Chikou", "Line &5"}};
  for (const auto& l : lines) {
    // Copied for the functions below to capture: the table is local and is gone by the time they
    // run.
    const TLine line = l.line;
    // The two Senkou spans offer a colour but no style. Their button still gets the function that
    // reads the style, and only ShowStyle keeps the choice out of the colour dialog.
    const bool colourOnly = line == TLine::ilSenkouA || line == TLine::ilSenkouB;
    TLineChoice* button = controls_.Line(
        l.button, kStylesSolidDotted,
        [this, line](int32_t colour, TPenStyle style) {
          Model.SetIchimokuLine(line, colour, style);
        },
        [this, line] { return Model.IchimokuColourValue(line); },
        [this, line] { return Model.IchimokuPenStyle(line); });
    button->ShowStyle = !colourOnly;
    // The period may go down to 0 here, while the average and level pages start at 2.
    form->addRow(l.label, controls_.Number(
                              "PeriodEdit", 0, 999,
                              [this, line](int n) { Model.SetIchimokuPeriod(line, n); },
                              [this, line] { return Model.IchimokuPeriod(line); }));
    form->addRow(button);
  }
  return group;
}

QWidget* TAskDefaultBasicDlg::ComparisonPage() {
  auto* group = new QGroupBox(" Comparison ");
  auto* form = new QFormLayout(group);
  comparison_ = new QLabel("-");
  comparison_->setObjectName("ComparisonLabel");
  auto* select = new QPushButton("&Select...");
  connect(select, &QPushButton::clicked, this, [this] {
    // Reloads only when a comparison was chosen. Load runs the function registered below, which
    // puts the new name in the label; without it the old name would stay.
    if (Model.ChooseComparison()) controls_.Load();
  });
  // The label is not an input control, so it registers its own step for Load.
  controls_.OnLoad([this] {
    const std::string& name = Model.ComparisonName.Record().Name;
    // The name is held in code page 1252 and converted for Qt, so that accented letters show
    // correctly. An empty name shows as "-".
    comparison_->setText(name.empty() ? "-" : FromCp1252(name));
  });
  form->addRow(select, comparison_);
  form->addRow("&Colour", controls_.ColourBox("CompColorBox", &TOptChartDefaults::CompColor));
  form->addRow("S&tyle", controls_.ItemList("CompStyleBox", SolidDottedItems(),
                                            &TOptChartDefaults::CompStyle));
  return group;
}

QWidget* TAskDefaultBasicDlg::CandlePage() {
  auto* group = new QGroupBox(" Candlesticks ");
  auto* form = new QFormLayout(group);
  form->addRow("Outline &up",
               controls_.ColourBox("OutlineUpBox", &TOptChartDefaults::CandleOutlineUpColor));
  form->addRow("Outline &down",
               controls_.ColourBox("OutlineDownBox", &TOptChartDefaults::CandleOutlineDownColor));
  form->addRow("&Filler up",
               controls_.ColourBox("FillUpBox", &TOptChartDefaults::CandleFillUpColor));
  form->addRow("Filler d&own",
               controls_.ColourBox("FillDownBox", &TOptChartDefaults::CandleFillDownColor));
  // The scheme goes through Model, not a single field, since it concerns the colours above it as a
  // group. The item list is made once, when the page is built.
  candleScheme_ = controls_.List(
      "CandleSchemeBox", SchemeItems(CandleSchemes()),
      [this](int item) { Model.SetCandleSchemeItem(item); },
      [this] { return Model.CandleSchemeItem(); });
  form->addRow("S&cheme", candleScheme_);
  return group;
}

QWidget* TAskDefaultBasicDlg::OchlPage() {
  auto* group = new QGroupBox(" Price bars ");
  auto* form = new QFormLayout(group);
  form->addRow("&Type", controls_.ItemList("OchlTypeBox", {"OCHL", "CHL", "HL"},
                                           &TOptChartDefaults::OCHLType));
  form->addRow("Line &up", controls_.ColourBox("UpColorBox", &TOptChartDefaults::OCHLUpColor));
  form->addRow("Line &down",
               controls_.ColourBox("DownColorBox", &TOptChartDefaults::OCHLDownColor));
  // Set up as on the candlestick page, but with the bar schemes and their own pair of functions in
  // Model.
  barScheme_ = controls_.List(
      "BarSchemeBox", SchemeItems(BarSchemes()), [this](int item) { Model.SetBarSchemeItem(item); },
      [this] { return Model.BarSchemeItem(); });
  form->addRow("S&cheme", barScheme_);
  return group;
}

// The grid and logo pages show the defaults and store nothing.
QWidget* TAskDefaultBasicDlg::GridPage() {
  auto* group = new QGroupBox(" Grid ");
  auto* form = new QFormLayout(group);
  auto* sample = new TLineLabel;
  // The sample is captured by value as a pointer, which stays good as long as the page does. The
  // stored colour index and grid style are turned into a colour value and a pen style at each
  // load.
  controls_.OnLoad([this, sample] {
    sample->SetLineColor(ChartColours(Model.DefaultsCopy.GridColor));
    sample->SetLineStyle(conversion::kGridKind.Read(Model.DefaultsCopy.GridStyle));
  });
  form->addRow("Lines", sample);
  return group;
}

QWidget* TAskDefaultBasicDlg::LogoPage() {
  auto* group = new QGroupBox(" Logo ");
  auto* form = new QFormLayout(group);
  auto* colour = new QLabel;
  auto* strength = new QLabel;
  // Both labels are filled at load, not here, so they show the defaults that Model holds when the
  // dialog opens.
  controls_.OnLoad([this, colour, strength] {
    const std::string_view name = ChartColourName(Model.DefaultsCopy.LogoColor);
    colour->setText(QString::fromLatin1(name.data(), static_cast<int>(name.size())));
    strength->setText(QString::number(Model.DefaultsCopy.LogoStrength) + " %");
  });
  form->addRow("Colour", colour);
  form->addRow("Strength", strength);
  return group;
}

void TAskDefaultBasicDlg::showEvent(QShowEvent* event) {
  // The page is chosen and filled before the base class handles the event, so the dialog does not
  // appear with old values. This happens at each showing, which lets the caller change Model after
  // construction.
  ShowSinglePage(pages_, ShownPage());
  controls_.Load();
  TOkCancelDialog::showEvent(event);
  // Comes last so that it overrides the focus set while showing: Enter then accepts the dialog
  // straight away.
  OkButton()->setFocus();
}

void TAskDefaultBasicDlg::OkClicked() {
  // A number box can still have the focus when OK is triggered from the keyboard, with its text
  // not yet stored. It is taken in before done, or the last number typed could be lost.
  controls_.TakeNumberIn(focusWidget());
  done(mrOk);
}

}  // namespace tw
