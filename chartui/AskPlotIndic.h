#pragma once
// The model of the indicator dialog: which indicators the chart window's
// active name shows (rate of change, momentum, MACD, money flow, force
// index, volume) with their periods, trigger lines and lines, and the
// chart's grid and logo, on copies the window fills before showing. Apply
// hands them to ApplyToChart; after OK the window takes them itself.
//
// An average's type reaches the MACD item as the type chosen (SubKind 0
// simple .. 3 weighted). Indicators the list has no row for keep their
// flags.
#include <functional>
#include <string>
#include <string_view>

#include "charting/PlotNameData.h"
#include "chartui/GridLogoSettings.h"
#include "chartui/PlotListModel.h"

namespace tw {

class TAskPlotIndic : public TPlotListModel {
 public:
  enum TPage { pgRoc, pgMomentum, pgMacd, pgMoneyFlow, pgForceIndex, pgVolume, pgGrid, pgLogo };
  // Where the window puts the indicators: 0 "Active" (the active chart),
  // 1 "New" (a chart under the others), 2 "Replace" (the active chart's
  // place).
  enum TChartChoice { ccActive, ccNew, ccReplace };
  using TApplyToChart = std::function<void(const TPlotNameData& settings, int chartChoice,
                                           const TGridLogoSettings& gridLogo)>;

  TAskPlotIndic();

  void SelectItemByCode(std::string_view code) { SelectItem(code); }
  // Activation: the captions rebuilt, the ticks from the copies and the
  // page of the selected row; Apply keeps its state.
  void Show();
  TPage Page() const { return page_; }

  void WriteChecks() override;
  void ReadChecks() override;
  void ClickCheck(int row, bool on) override;
  // Does nothing but disable Apply with "New" chosen and no indicator
  // ticked; else hands the copies over and offers "Active" from then on.
  void Apply() override;

  // Mode 1 offers and selects "Active"; any other offers "New" (selected)
  // and "Replace".
  void SetChoiceMode(int mode);
  void SetChartChoice(int choice);

  // The pages' edits on the item of the page's code; each rebuilds the
  // captions and enables Apply when that item is ticked.
  TItemRecord& Item(std::string_view code);
  void SetParam(std::string_view code, int n, int value);
  void SetFlag(std::string_view code, int n, bool on);
  void SetLine(std::string_view code, int n, int32_t colour, TPenStyle style);
  // "Lagging" (item 0) stores 1, "Centred" 0; another stored value shows
  // no item.
  static int PositionItem(uint8_t kind) { return kind == 1 ? 0 : kind == 0 ? 1 : -1; }
  void SetPositionItem(std::string_view code, int item);
  // "Simple", "Exponential", "Triangular", "Weighted": stored as 0..3.
  void SetMacdType(int item);
  void SetGridLine(int32_t colour, TPenStyle style);
  void SetLogoColour(int index);
  void SetLogoPercent(int percent);

  TPlotNameData IndicatorSettings;
  TGridLogoSettings GridLogoSettings;
  int ChoiceMode = 1;
  int ChartChoice = ccActive;
  bool HideNew = false;
  TApplyToChart ApplyToChart;

 protected:
  void ShowRowPage(int row) override;
  void CallApply() override;

 private:
  bool AnyIndicatorTicked() const;
  // Apply comes on unless "New" is chosen with no indicator ticked.
  void EnableApplyForChoice();
  void Edited(std::string_view code);
  void RefreshCaptions();

  TPage page_ = pgRoc;
};

// The list caption of an indicator row: "Rate of change [from 20]".
std::string IndicatorCaption(std::string_view code, const TNameItemsRecord& items);

}  // namespace tw
