#pragma once
// The model of the diagram dialog: a point-and-figure or a Kagi diagram
// for the chart window's active name, with its step, reversal, colours and
// look, and the chart's grid and logo, on copies the window fills before
// showing. At most one diagram is ticked: point and figure wins when both
// are. Apply hands the copies to ApplyToChart; after OK the window takes
// them itself.
#include <functional>
#include <string_view>

#include "charting/PlotNameData.h"
#include "chartui/GridLogoSettings.h"
#include "chartui/PlotListModel.h"

namespace tw {

class TAskPlotDiags : public TPlotListModel {
 public:
  enum TPage { pgPointFigure, pgKagi, pgGrid, pgLogo };
  // 0 "Add" (to the active chart), 1 "New", 2 "Replace".
  enum TChartChoice { ccAdd, ccNew, ccReplace };
  using TApplyToChart = std::function<void(const TPlotNameData& settings, int chartChoice,
                                           const TGridLogoSettings& gridLogo)>;

  TAskPlotDiags();

  void SelectItemByCode(std::string_view code) { SelectItem(code); }
  // Activation: the ticks from the copies and the page of the selected
  // row; Apply keeps its state.
  void Show();
  TPage Page() const { return page_; }

  void WriteChecks() override;
  void ReadChecks() override;
  // Hands the copies over and offers "Add" from then on.
  void Apply() override;

  // Mode 2 offers and selects "Add"; any other offers "New" (selected) and
  // "Replace".
  void SetChoiceMode(int mode);
  void SetChartChoice(int choice);

  // The point-and-figure ("PAF") or Kagi ("KAG") record.
  TItemRecord& Item(std::string_view code);
  void SetStep(std::string_view code, int step);
  void SetReversal(int boxes);
  void SetStepPercent(std::string_view code, bool on);
  // Up and down colours as items of the 16 standard colours (-1 for a
  // value that is none of them).
  int UpColourItem(std::string_view code);
  int DownColourItem(std::string_view code);
  void SetUpColourItem(std::string_view code, int item);
  void SetDownColourItem(std::string_view code, int item);
  // "-", "Red / Green", "Red / Blue", "Black / Black".
  int SchemeItem(std::string_view code);
  void SetSchemeItem(std::string_view code, int item);
  // "Chevron" (item 0, stored 0) or "O and  X" (item 1, stored 2), through
  // the line-style conversion; -1 for another stored style.
  int MarkItem();
  void SetMarkItem(int item);
  // "Thick/Thin" (item 0) sets the thick flag, "Thin" clears it.
  int ThicknessItem() { return Item("KAG").Options[2] ? 0 : 1; }
  void SetThicknessItem(int item);
  void SetGridLine(int32_t colour, TPenStyle style);
  void SetLogoColour(int index);
  void SetLogoPercent(int percent);

  TPlotNameData DiagramSettings;
  TGridLogoSettings GridLogoSettings;
  int ChoiceMode = 2;
  int ChartChoice = ccAdd;
  bool HideNew = false;
  TApplyToChart ApplyToChart;

 protected:
  void ShowRowPage(int row) override;
  void CallApply() override;
  void TicksChanged() override;

 private:
  void Edited(std::string_view code);

  TPage page_ = pgPointFigure;
};

}  // namespace tw
