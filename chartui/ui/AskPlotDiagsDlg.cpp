#include "chartui/ui/AskPlotDiagsDlg.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "chartui/ColourSchemes.h"
#include "chartui/SetColours.h"
#include "chartui/ui/LineChoice.h"
#include "controls/ui/ColorComboBox.h"
#include "controls/ui/NumberEdit.h"

namespace tw {

namespace {

QWidget* Page(std::initializer_list<QWidget*> groups) {
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(0, 0, 0, 0);
  for (QWidget* group : groups) column->addWidget(group);
  return page;
}

QStringList SchemeItems() {
  QStringList items{"-"};
  for (const TColourScheme& scheme : DiagramSchemes())
    items << QString::fromLatin1(scheme.Name.data(), static_cast<int>(scheme.Name.size()));
  return items;
}

}  // namespace

TAskPlotDiagsDlg::TAskPlotDiagsDlg(QWidget* owner)
    : TPlotListDlg(owner, Model, "Select Diagram", 5250) {
  setObjectName("TAskPlotDiagsDlg");
  AddBesideList(ChartChoice());
  for (QWidget* page : {PointFigurePage(), KagiPage(), GridPage(), LogoPage()}) AddPage(page);
}

QWidget* TAskPlotDiagsDlg::ChartChoice() {
  auto* group = new QGroupBox("Chart:");
  auto* column = new QVBoxLayout(group);
  const char* captions[] = {"Add", "New", "Replace"};
  const char* hints[] = {"Add lines to existing chart", "Start new chart under existing charts",
                         "Replace existing chart"};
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
    const bool add = Model.ChoiceMode == 2;
    choices_[TAskPlotDiags::ccAdd]->setVisible(add);
    choices_[TAskPlotDiags::ccNew]->setVisible(!Model.HideNew);
    choices_[TAskPlotDiags::ccReplace]->setVisible(!add);
    choices_[Model.ChartChoice]->setChecked(true);
  });
  return group;
}

QWidget* TAskPlotDiagsDlg::StepGroup(std::string_view code, int diagram, const QString& caption) {
  auto* group = new QGroupBox(caption);
  auto* form = new QFormLayout(group);
  const int stepParam = code == "KAG" ? 1 : 2;
  form->addRow("Step &size",
               controls_.Number(
                   1, 999, [this, code](int step) { Model.SetStep(code, step); },
                   [this, code, stepParam] { return Model.Item(code).Params[stepParam]; }));
  if (code == "PAF")
    form->addRow("Steps to re&verse", controls_.Number(
                                          1, 999, [this](int boxes) { Model.SetReversal(boxes); },
                                          [this] { return Model.Item("PAF").Params[1]; }));
  QCheckBox* percent = controls_.Box(
      "St&ep as percentage of value", [this, code](bool on) { Model.SetStepPercent(code, on); },
      [this, code] { return Model.Item(code).Options[1]; });
  percent_[diagram] = new QLabel("[%]");
  controls_.OnLoad(
      [this, code, diagram] { percent_[diagram]->setVisible(Model.Item(code).Options[1]); });
  auto* row = new QHBoxLayout;
  row->addWidget(percent);
  row->addWidget(percent_[diagram]);
  row->addStretch(1);
  form->addRow(row);
  return group;
}

QWidget* TAskPlotDiagsDlg::ColourGroup(std::string_view code) {
  auto* group = new QGroupBox(" Colours ");
  auto* form = new QFormLayout(group);
  form->addRow("Line &up",
               controls_.Colours([this, code](int item) { Model.SetUpColourItem(code, item); },
                                 [this, code] { return Model.UpColourItem(code); }));
  form->addRow("Line &down",
               controls_.Colours([this, code](int item) { Model.SetDownColourItem(code, item); },
                                 [this, code] { return Model.DownColourItem(code); }));
  form->addRow("S&cheme",
               controls_.List(
                   SchemeItems(), [this, code](int item) { Model.SetSchemeItem(code, item); },
                   [this, code] { return Model.SchemeItem(code); }));
  return group;
}

QWidget* TAskPlotDiagsDlg::PointFigurePage() {
  auto* line = new QGroupBox(" Line ");
  auto* form = new QFormLayout(line);
  form->addRow("St&yle", controls_.List(
                             {"Chevron", "O and  X"}, [this](int item) { Model.SetMarkItem(item); },
                             [this] { return Model.MarkItem(); }));
  return Page({StepGroup("PAF", 0, " Point and Figure "), ColourGroup("PAF"), line});
}

QWidget* TAskPlotDiagsDlg::KagiPage() {
  auto* line = new QGroupBox(" Line ");
  auto* form = new QFormLayout(line);
  form->addRow("Thic&kness",
               controls_.List(
                   {"Thick/Thin", "Thin"}, [this](int item) { Model.SetThicknessItem(item); },
                   [this] { return Model.ThicknessItem(); }));
  return Page({StepGroup("KAG", 1, " Kagi "), ColourGroup("KAG"), line});
}

QWidget* TAskPlotDiagsDlg::GridPage() {
  auto* group = new QGroupBox(" Grid ");
  auto* form = new QFormLayout(group);
  form->addRow(controls_.Line(
      "&Lines", kStylesGrid,
      [this](int32_t colour, TPenStyle style) { Model.SetGridLine(colour, style); },
      [this] { return Model.GridLogoSettings.GridLineColour; },
      [this] { return Model.GridLogoSettings.GridLineStyle; }));
  return group;
}

QWidget* TAskPlotDiagsDlg::LogoPage() {
  auto* group = new QGroupBox(" Logo ");
  auto* form = new QFormLayout(group);
  form->addRow("&Colour", controls_.Colours([this](int index) { Model.SetLogoColour(index); },
                                            [this] { return Model.GridLogoSettings.LogoColour; }));
  form->addRow("&Strength [%]", controls_.Number(
                                    1, 100, [this](int percent) { Model.SetLogoPercent(percent); },
                                    [this] { return Model.GridLogoSettings.LogoPercent; }));
  return group;
}

}  // namespace tw
