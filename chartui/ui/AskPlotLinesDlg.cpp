/*
 * Builds the pages for texts, lines, buy and sell marks, trigger lines, grid and logo, and moves
 * values between their controls and Model. A handler stores the user's choice through a Model
 * setter and then calls Changed(); LoadPages goes the other way and writes Model's values into the
 * controls. Qt emits a combo box's index signal for changes made by code too, so those handlers,
 * like the OnExit ones, leave early while loading_ is set. Check boxes use clicked and text boxes
 * editingFinished, which setChecked and setText do not emit, so they need no such test.
 */
#include "chartui/ui/AskPlotLinesDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/DateSerial.h"
#include "base/ui/Cp1252.h"
#include "chartui/SetColours.h"
#include "chartui/ui/LineChoice.h"
#include "controls/ColorComboBoxColours.h"
#include "controls/ui/ColorComboBox.h"
#include "controls/ui/DateEdit.h"
#include "controls/ui/NumberEdit.h"

namespace tw {

namespace {

using TKind = TAskPlotLines::TKind;

constexpr int kHigh = 0, kLow = 1;

// The numbers count from 1, so zero and a minus sign are ruled out; most is a kind's capacity or,
// for the logo strength, 100.
TNumberEdit* WholeNumberBox(const char* name, int most) {
  auto* box = new TNumberEdit;
  box->setObjectName(name);
  box->SetIntegerOnly(true);
  box->SetMinusOK(false);
  box->SetDigits(3);
  box->SetMinValue(1);
  box->SetMaxValue(most);
  box->SetSpinVisible(true);
  return box;
}

}  // namespace

// Model is a member and is built after the base class, so the base constructor may keep the
// reference but must not use the object yet.
TAskPlotLinesDlg::TAskPlotLinesDlg(QWidget* owner)
    : TPlotListDlg(owner, Model, "Draw Lines and Text", 5270) {
  setObjectName("TAskPlotLinesDlg");
  // The order of these calls must follow the model's page values: ModelPage returns Page() - 1, so
  // value 1 gives 0, the text page, and value 6 gives 5, the trend page. A page put in the middle
  // shifts those after it.
  AddPage(TextPage());
  AddPage(ItemPage(TAskPlotLines::kLine, " Lines "));
  AddPage(ItemPage(TAskPlotLines::kFibonacci, " Fibonacci "));
  AddPage(ItemPage(TAskPlotLines::kGann, " Gann angles "));
  AddPage(ItemPage(TAskPlotLines::kSpeed, " Speed lines "));
  AddPage(TrendPage());
  AddPage(BuySellPage());
  AddPage(TriggerPage());
  AddPage(GridPage());
  AddPage(LogoPage());
}

// Makes the rows the numbered kinds share, number in row 0, show in row 1 and colour in row 2, and
// keeps the controls in items_[kind]. TextPage and TrendPage cast the group's layout back to
// QFormLayout to add rows of their own, so its type must stay, and TextPage's row numbers rest on
// this order.
QGroupBox* TAskPlotLinesDlg::ItemGroup(TKind kind, const QString& caption) {
  auto* group = new QGroupBox(caption);
  auto* form = new QFormLayout(group);
  TItemControls& c = items_[kind];
  c.Number = WholeNumberBox("NumberEdit", TAskPlotLines::Capacity(kind));
  c.Show = new QCheckBox("&Show");
  c.Colour = new TColorComboBox(nullptr, kChartColourCount);
  form->addRow("&Number", c.Number);
  form->addRow(c.Show);
  form->addRow("&Colour", c.Colour);
  // A number past the kind's items is refused: the box shows the current
  // one again.
  auto choose = [this, kind] {
    if (loading_) return;
    Model.SetCurrent(kind, items_[kind].Number->IntAmount());
    Changed();
    // The focus moves after Changed(): LoadText leaves text_ alone while it has the focus, so a
    // reload after the move would keep the previous text's words in the box.
    if (kind == TAskPlotLines::kText) text_->setFocus();
  };
  // Leaving the box and clicking its spin buttons take the same step; each callback holds its own
  // copy of choose, which outlives this method.
  c.Number->OnExit = choose;
  c.Number->OnSpinClick = [choose](TUpDownEdit2*) { choose(); };
  connect(c.Show, &QCheckBox::clicked, this, [this, kind](bool on) {
    Model.SetItemShown(kind, on);
    Changed();
  });
  connect(c.Colour, &QComboBox::currentIndexChanged, this, [this, kind](int item) {
    // An index of -1 means that no item is selected, and it must not be stored as a colour.
    if (loading_ || item < 0) return;
    Model.SetItemColour(kind, item);
    Changed();
  });
  return group;
}

QWidget* TAskPlotLinesDlg::TextPage() {
  QGroupBox* group = ItemGroup(TAskPlotLines::kText, " Text ");
  auto* form = static_cast<QFormLayout*>(group->layout());
  items_[TAskPlotLines::kText].Show->setToolTip("Check to show text; uncheck to delete");
  text_ = new QLineEdit;
  text_->setObjectName("TextEdit");
  text_->setMaxLength(static_cast<int>(kCaptionChars));
  // Row 2 pushes the colour down, and the position group then goes in at row 3, which gives
  // number, show, text, position, colour and, added last, background.
  form->insertRow(2, "&Text", text_);
  // While the user types, the model is told of the typing but not given the words; the caption
  // itself is stored on editingFinished, when Return is pressed or the focus leaves.
  connect(text_, &QLineEdit::textEdited, this, [this] {
    Model.TextTyped();
    Changed();
  });
  connect(text_, &QLineEdit::editingFinished, this, [this] {
    Model.SetTextCaption(ToCp1252(text_->text()));
    Changed();
  });
  // Moving the focus to OK also takes it from text_, so LoadText may write to the box again.
  connect(text_, &QLineEdit::returnPressed, this, [this] { OkButton()->setFocus(); });
  price_ = new TNumberEdit;
  price_->setObjectName("PriceEdit");
  price_->SetMinusOK(false);
  price_->SetDecimals(3);
  price_->OnExit = [this] {
    if (loading_) return;
    Model.SetTextPrice(price_->Amount());
    Changed();
  };
  date_ = new TDateEdit;
  date_->setObjectName("DateEdit");
  date_->OnExit = [this] {
    if (loading_) return;
    // The model keeps the date as a serial number and the box as text; LoadText converts the other
    // way.
    Model.SetTextDate(DateTextToSerial(date_->DateNow()));
    Changed();
  };
  auto* position = new QGroupBox("Position:");
  auto* where = new QFormLayout(position);
  where->addRow("&Price", price_);
  where->addRow("&Date", date_);
  form->insertRow(3, position);
  background_ = new QComboBox;
  background_->setObjectName("BackgroundBox");
  // Filled before the signal is connected, because the first item added to an empty combo box
  // moves its index from -1 to 0 and would be stored as a choice.
  background_->addItems({"Solid", "Clear"});
  form->addRow("&Background", background_);
  connect(background_, &QComboBox::currentIndexChanged, this, [this](int item) {
    if (loading_ || item < 0) return;
    Model.SetTextBackgroundItem(item);
    Changed();
  });
  return group;
}

QWidget* TAskPlotLinesDlg::ItemPage(TKind kind, const QString& caption) {
  return ItemGroup(kind, caption);
}

QWidget* TAskPlotLinesDlg::TrendPage() {
  QGroupBox* group = ItemGroup(TAskPlotLines::kTrend, " Trend ");
  trendPeriod_ = new QComboBox;
  // The list is filled before the connection for the same reason as the background list; otherwise
  // building the page would store item 0 as the period.
  for (const std::string& period : TAskPlotLines::TrendPeriods())
    trendPeriod_->addItem(QString::fromStdString(period));
  static_cast<QFormLayout*>(group->layout())->addRow("&Period", trendPeriod_);
  connect(trendPeriod_, &QComboBox::currentIndexChanged, this, [this](int item) {
    if (loading_ || item < 0) return;
    Model.SetTrendPeriodItem(item);
    Changed();
  });
  return group;
}

QWidget* TAskPlotLinesDlg::BuySellPage() {
  auto* group = new QGroupBox(" Buy / Sell ");
  auto* form = new QFormLayout(group);
  const char* captions[] = {"&Buy", "&Sell"};
  // Side 0 is buy and side 1 is sell, in captions and in both control arrays; LoadOthers relies on
  // the same order. The handlers capture side and buy by value since the loop variables are gone
  // when they run.
  for (int side : {0, 1}) {
    const bool buy = side == 0;
    buySellText_[side] = new QLineEdit;
    buySellLine_[side] = new TLineChoice(buy ? "Buy &line" : "Sell l&ine", kStylesBuySell);
    form->addRow(captions[side], buySellText_[side]);
    form->addRow(buySellLine_[side]);
    connect(buySellText_[side], &QLineEdit::editingFinished, this, [this, side, buy] {
      Model.SetBuySellText(buy, ToCp1252(buySellText_[side]->text()));
      Changed();
    });
    buySellLine_[side]->OnPicked = [this, buy](int32_t colour, TPenStyle style) {
      Model.SetBuySellLine(buy, colour, style);
      Changed();
    };
  }
  return group;
}

QWidget* TAskPlotLinesDlg::TriggerPage() {
  auto* group = new QGroupBox(" Trigger lines ");
  auto* form = new QFormLayout(group);
  for (int side : {kHigh, kLow}) {
    const bool high = side == kHigh;
    triggerText_[side] = new QLineEdit;
    triggerLine_[side] = new TLineChoice(high ? "H&igh line" : "&Low line", kStylesSolidDotted);
    useOwnTrigger_[side] =
        new QCheckBox(high ? "&Use indicator trigger colour" : "U&se indicator trigger colour");
    form->addRow(high ? "Hi&gh text" : "Lo&w text", triggerText_[side]);
    form->addRow(triggerLine_[side]);
    form->addRow(useOwnTrigger_[side]);
    connect(triggerText_[side], &QLineEdit::editingFinished, this, [this, side, high] {
      Model.SetTriggerText(high, ToCp1252(triggerText_[side]->text()));
      Changed();
    });
    triggerLine_[side]->OnPicked = [this, high](int32_t colour, TPenStyle style) {
      Model.SetTriggerLine(high, colour, style);
      Changed();
    };
    connect(useOwnTrigger_[side], &QCheckBox::clicked, this, [this, high](bool on) {
      Model.SetUseOwnTrigger(high, on);
      Changed();
    });
  }
  return group;
}

QWidget* TAskPlotLinesDlg::GridPage() {
  auto* group = new QGroupBox(" Grid ");
  auto* form = new QFormLayout(group);
  gridLine_ = new TLineChoice("&Lines", kStylesGrid);
  gridLine_->setObjectName("GridLineBtn");
  gridLine_->OnPicked = [this](int32_t colour, TPenStyle style) {
    Model.SetGridLine(colour, style);
    Changed();
  };
  form->addRow(gridLine_);
  return group;
}

QWidget* TAskPlotLinesDlg::LogoPage() {
  auto* group = new QGroupBox(" Logo ");
  auto* form = new QFormLayout(group);
  logoColour_ = new TColorComboBox(nullptr, kChartColourCount);
  logoPercent_ = WholeNumberBox("LogoPercentEdit", 100);
  form->addRow("&Colour", logoColour_);
  form->addRow("&Strength [%]", logoPercent_);
  connect(logoColour_, &QComboBox::currentIndexChanged, this, [this](int item) {
    if (loading_ || item < 0) return;
    Model.SetLogoColour(item);
    Changed();
  });
  logoPercent_->OnExit = [this] {
    if (loading_) return;
    Model.SetLogoPercent(logoPercent_->IntAmount());
    Changed();
  };
  return group;
}

void TAskPlotLinesDlg::LoadText() {
  // The current number is used as the index unchanged, without taking off 1: number 3 in the box
  // shows Texts[3].
  const TTextData& text = Model.Texts[Model.Current(TAskPlotLines::kText)];
  // The text being typed stays as the user types it.
  if (focusWidget() != text_) text_->setText(FromCp1252(text.Caption));
  price_->SetAmount(text.AnchorValue);
  date_->SetDateNow(SerialToDateText(text.AnchorDate));
  background_->setCurrentIndex(Model.TextBackgroundItem());
}

void TAskPlotLinesDlg::LoadOthers() {
  const int trend = Model.Current(TAskPlotLines::kTrend);
  // Periods are kept from 1 and list items count from 0, so period 1 selects item 0.
  trendPeriod_->setCurrentIndex(Model.Trends[trend].Period - 1);
  const TBuySellData& marks = Model.BuySell;
  buySellText_[0]->setText(FromCp1252(marks.BuyText));
  buySellText_[1]->setText(FromCp1252(marks.SellText));
  // TLineChoice::Show sets the sample without calling OnPicked, so showing a line stores nothing.
  buySellLine_[0]->Show(marks.BuyColour, marks.BuyStyle);
  buySellLine_[1]->Show(marks.SellColour, marks.SellStyle);
  const TTriggerData& trigger = Model.Trigger;
  triggerText_[kHigh]->setText(FromCp1252(trigger.HighText));
  triggerText_[kLow]->setText(FromCp1252(trigger.LowText));
  triggerLine_[kHigh]->Show(trigger.HighColour, trigger.HighStyle);
  triggerLine_[kLow]->Show(trigger.LowColour, trigger.LowStyle);
  useOwnTrigger_[kHigh]->setChecked(trigger.UseHighTrigger);
  useOwnTrigger_[kLow]->setChecked(trigger.UseLowTrigger);
  gridLine_->Show(Model.Settings.GridLineColour, Model.Settings.GridLineStyle);
  logoColour_->setCurrentIndex(Model.Settings.LogoColour);
  logoPercent_->SetIntAmount(Model.Settings.LogoPercent);
}

// Fills all pages, not just the visible one. It does not set loading_ itself, so it must run with
// the flag already set; otherwise the combo boxes would send the values being shown back to Model
// as choices.
void TAskPlotLinesDlg::LoadPages() {
  for (int k = 0; k < TAskPlotLines::kKinds; ++k) {
    const auto kind = static_cast<TKind>(k);
    TItemControls& c = items_[kind];
    c.Number->SetIntAmount(Model.Current(kind));
    c.Show->setChecked(Model.ItemShown(kind));
    c.Colour->setCurrentIndex(Model.ItemColour(kind));
  }
  LoadText();
  LoadOthers();
}

void TAskPlotLinesDlg::RowClicked(int row) {
  // Only a header row needs the refit here; a click on another row does nothing in this method.
  if (Model.List.Row(row).Header) FitOpened();
}

}  // namespace tw
