#pragma once
// The model of the basic plot dialog: which basic lines the active name of
// the active chart shows (the price, moving averages 1 to 3 and the grid in
// this edition) and how each is drawn. It works on copies that the chart
// window fills before showing; Apply hands them to ApplyToChart, and after
// OK the window takes them itself.
//
// The dialog changes only what it lists: the flags of items it has no row
// for (averages 4 and 5, comparison, high, low, stop loss, Ichimoku,
// candles, price bars, the logo) come back as they were, and so do an
// average's type and band, which this edition's pages do not show.
#include <functional>
#include <string>
#include <string_view>

#include "charting/AverageData.h"
#include "charting/NameData.h"
#include "charting/PlotNameData.h"
#include "chartui/GridLogoSettings.h"
#include "chartui/PlotListModel.h"

namespace tw {

class TAskPlotBasic : public TPlotListModel {
 public:
  enum TPage { pgPrice, pgAverage, pgGrid };
  using TApplyToChart =
      std::function<void(const TPlotNameData& settings, int addMode,
                         const TGridLogoSettings& gridLogo, const TNameData& comparison)>;

  TAskPlotBasic();

  // Showing: the price page, the average captions rebuilt, the ticks from
  // the copies and the page of the selected row; Apply keeps its state.
  void Show();
  TPage Page() const { return page_; }
  // The average the average page edits, 1..5.
  int Average() const;

  void WriteChecks() override;
  // Also sets AddMode 0, as Apply and OK both do.
  void ReadChecks() override;

  // The pages' edits. Each enables Apply when its item is ticked.
  void SetPriceLine(int32_t colour, TPenStyle style);
  // The page of average n (1..5; any other n does nothing).
  void ShowAveragePage(int n);
  // Whole periods 2 to 999; others are brought into that range.
  void SetAveragePeriod(int period);
  // The position list: 0 "Lagging" (stored 1), 1 "Centred" (stored 0).
  int AveragePositionItem() const;
  void SetAveragePositionItem(int item);
  void SetAverageLine(int32_t colour, TPenStyle style);
  void SetGridLine(int32_t colour, TPenStyle style);

  TPlotNameData PlotSettings;
  TNameData ComparisonName;
  TGridLogoSettings GridLogoSettings;
  // 0 adds to the active chart, the only way this edition applies.
  int AddMode = 0;
  TApplyToChart ApplyToChart;

 protected:
  void ShowRowPage(int row) override;
  void CallApply() override;

 private:
  TAverageData& CurrentAverage();
  // Whether the row of the key is ticked (no row: not).
  bool Ticked(std::string_view key) const { return List.Checked(key); }
  void EnableWhenTicked(std::string_view key);
  void RefreshAverageCaptions();

  TPage page_ = pgPrice;
};

// The key of average n's row ("Mov average 2").
std::string AverageRowKey(int n);
// A row's caption for an average: the key, then the type, period and
// position in brackets, then the band for an average with one (and always
// for average 5): "Mov average 2 [Exp 50 lag] [2.0SD]".
std::string AverageCaption(std::string_view key, const TAverageData& average, int n);

}  // namespace tw
