#include "chartui/ui/AskPlotIndicDlg.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "chartui/SetColours.h"
#include "chartui/ui/LineChoice.h"
#include "controls/ui/ColorComboBox.h"
#include "controls/ui/NumberEdit.h"

namespace tw {

namespace {

QGroupBox* Group(const QString& caption, std::initializer_list<std::pair<QString, QWidget*>> rows) {
  auto* group = new QGroupBox(caption);
  auto* form = new QFormLayout(group);
  for (const auto& [label, widget] : rows)
    if (label.isEmpty())
      form->addRow(widget);
    else
      form->addRow(label, widget);
  return group;
}

QWidget* Page(std::initializer_list<QWidget*> groups) {
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(0, 0, 0, 0);
  for (QWidget* group : groups) column->addWidget(group);
  return page;
}

}  // namespace

TAskPlotIndicDlg::TAskPlotIndicDlg(QWidget* owner)
    : TPlotListDlg(owner, Model, "Select Indicator", 5230) {
  setObjectName("TAskPlotIndicDlg");
  AddBesideList(ChartChoice());
  for (QWidget* page : {RocPage(), MomentumPage(), MacdPage(), MoneyFlowPage(), ForceIndexPage(),
                        VolumePage(), GridPage(), LogoPage()})
    AddPage(page);
}

QWidget* TAskPlotIndicDlg::ChartChoice() {
  auto* group = new QGroupBox("Chart:");
  auto* column = new QVBoxLayout(group);
  const char* captions[] = {"Active", "New", "Replace"};
  const char* hints[] = {"Add lines to existing active chart",
                         "Start new chart under existing charts", "Replace existing active chart"};
  for (int choice = 0; choice < 3; ++choice) {
    choices_[choice] = new QRadioButton(captions[choice]);
    choices_[choice]->setToolTip(hints[choice]);
    column->addWidget(choices_[choice]);
    connect(choices_[choice], &QRadioButton::clicked, this, [this, choice] {
      Model.SetChartChoice(choice);
      Changed();
    });
  }
  controls_.OnLoad([this] {
    const bool active = Model.ChoiceMode == 1;
    choices_[TAskPlotIndic::ccActive]->setVisible(active);
    choices_[TAskPlotIndic::ccNew]->setVisible(!Model.HideNew);
    choices_[TAskPlotIndic::ccReplace]->setVisible(!active);
    choices_[Model.ChartChoice]->setChecked(true);
  });
  return group;
}

QWidget* TAskPlotIndicDlg::Param(std::string_view code, int n, int from, int to) {
  return controls_.Number(
      from, to, [this, code, n](int value) { Model.SetParam(code, n, value); },
      [this, code, n] { return Model.Item(code).Params[n]; });
}

QWidget* TAskPlotIndicDlg::Line(const QString& caption, std::string_view code, int n) {
  return controls_.Line(
      caption, kStylesSolidDotted,
      [this, code, n](int32_t colour, TPenStyle style) { Model.SetLine(code, n, colour, style); },
      [this, code, n] { return Model.Item(code).Colours[n]; },
      [this, code, n] { return Model.Item(code).Styles[n]; });
}

QWidget* TAskPlotIndicDlg::Position(std::string_view code) {
  return controls_.List(
      {"Lagging", "Centred"}, [this, code](int item) { Model.SetPositionItem(code, item); },
      [this, code] { return TAskPlotIndic::PositionItem(Model.Item(code).Kind); });
}

QWidget* TAskPlotIndicDlg::Triggers(std::string_view code, int high) {
  auto flag = [this, code](const QString& caption, int n) {
    return controls_.Box(
        caption, [this, code, n](bool on) { Model.SetFlag(code, n, on); },
        [this, code, n] { return Model.Item(code).Flags[n]; });
  };
  return Group(" Triggers ", {{"", flag("Hi&gh trigger [%]", kFlagShowHigh)},
                              {"Level", Param(code, high, 0, 100)},
                              {"", flag("Lo&w trigger [%]", kFlagShowLow)},
                              {"Level", Param(code, high + 1, 0, 100)},
                              {"", Line("High li&ne", code, kItemHighLine)},
                              {"", Line("L&ow line", code, kItemLowLine)}});
}

QWidget* TAskPlotIndicDlg::RocPage() {
  return Page({Group(" ROC line ",
                     {{"&Period", Param("ROC", 1, 2, 999)}, {"", Line("L&ine", "ROC", kItemLine)}}),
               Triggers("ROC", 2)});
}

QWidget* TAskPlotIndicDlg::MomentumPage() {
  return Page({Group(" Momentum line ", {{"&Period", Param("MOM", 2, 2, 999)},
                                         {"&Average of", Param("MOM", 1, 2, 999)},
                                         {"Po&sition", Position("MOM")},
                                         {"", Line("&Line", "MOM", kItemLine)}}),
               Triggers("MOM", 3)});
}

QWidget* TAskPlotIndicDlg::MacdPage() {
  QWidget* type = controls_.List(
      {"Simple", "Exponential", "Triangular", "Weighted"},
      [this](int item) { Model.SetMacdType(item); }, [this] { return Model.Item("MAC").SubKind; });
  QWidget* trigger = controls_.Box(
      "A&verage of", [this](bool on) { Model.SetFlag("MAC", 1, on); },
      [this] { return Model.Item("MAC").Flags[1]; });
  return Page(
      {Group(" MACD line ", {{"&Average of", Param("MAC", 1, 2, 999)},
                             {"Average &2 of", Param("MAC", 2, 2, 999)},
                             {"&Position", Position("MAC")},
                             {"T&ype", type},
                             {"", Line("&Line", "MAC", 1)}}),
       Group(" Trigger ",
             {{"", trigger}, {"Period", Param("MAC", 3, 1, 999)}, {"", Line("L&ine", "MAC", 2)}})});
}

QWidget* TAskPlotIndicDlg::MoneyFlowPage() {
  return Page({Group(" Money Flow line ",
                     {{"&Period", Param("MFI", 1, 1, 999)}, {"", Line("&Line", "MFI", kItemLine)}}),
               Triggers("MFI", 2)});
}

QWidget* TAskPlotIndicDlg::ForceIndexPage() {
  return Page({Group(" Force Index line ", {{"&Period", Param("FOR", 1, 2, 999)},
                                            {"", Line("&Line", "FOR", kItemLine)}})});
}

// The volume bars take a colour only.
QWidget* TAskPlotIndicDlg::VolumePage() {
  auto colourOnly = [this](const QString& caption, int n) {
    return controls_.Line(
        caption, kStylesSolidDotted,
        [this, n](int32_t colour, TPenStyle) {
          Model.SetLine("VOL", n, colour, Model.Item("VOL").Styles[n]);
        },
        [this, n] { return Model.Item("VOL").Colours[n]; }, [] { return kNoLineStyle; });
  };
  return Page({Group(" Volume lines ",
                     {{"", colourOnly("Line &up", 1)}, {"", colourOnly("Line &down", 2)}})});
}

QWidget* TAskPlotIndicDlg::GridPage() {
  QWidget* lines = controls_.Line(
      "&Lines", kStylesGrid,
      [this](int32_t colour, TPenStyle style) { Model.SetGridLine(colour, style); },
      [this] { return Model.GridLogoSettings.GridLineColour; },
      [this] { return Model.GridLogoSettings.GridLineStyle; });
  return Page({Group(" Grid ", {{"", lines}})});
}

QWidget* TAskPlotIndicDlg::LogoPage() {
  QWidget* colour = controls_.Colours([this](int index) { Model.SetLogoColour(index); },
                                      [this] { return Model.GridLogoSettings.LogoColour; });
  QWidget* strength = controls_.Number(
      1, 100, [this](int percent) { Model.SetLogoPercent(percent); },
      [this] { return Model.GridLogoSettings.LogoPercent; });
  return Page({Group(" Logo ", {{"&Colour", colour}, {"&Strength [%]", strength}})});
}

void TAskPlotIndicDlg::LoadPages() { controls_.Load(); }

}  // namespace tw
