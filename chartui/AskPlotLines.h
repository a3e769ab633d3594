#pragma once
// The model of the lines and text dialog: the drawn items of the active
// chart (texts and the grid in this edition's list; lines, Fibonacci,
// Gann and speed-line sets, trend lines, buy/sell and trigger lines and
// the logo on pages no row leads to) on copies that the chart window fills
// before showing. Apply hands the copies to OnApply; after OK the window
// applies them itself.
//
// The dialog changes only what it lists: the logo, buy/sell and trigger
// flags come back as they were, since the list has no rows for them.
// Item numbers stay within their copies: a number past a kind's capacity
// is refused and the current item stays.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "charting/BuySellData.h"
#include "charting/LineData.h"
#include "charting/OneBased.h"
#include "charting/PlotNameData.h"
#include "charting/TextData.h"
#include "charting/TrendData.h"
#include "charting/TriggerData.h"
#include "chartui/GridLogoSettings.h"
#include "chartui/PlotListModel.h"

namespace tw {

// The settings block the window copies in and out as a whole.
struct TLinesSettings : TGridLogoSettings {
  bool TriggersShown = false;

  bool operator==(const TLinesSettings&) const = default;
};

class TAskPlotLines : public TPlotListModel {
 public:
  static constexpr int kLines = 210;
  static constexpr int kTexts = 210;
  static constexpr int kSets = 10;
  static constexpr int kTrends = 10;

  enum TPage {
    pgNone,
    pgText,
    pgLines,
    pgFibonacci,
    pgGann,
    pgSpeed,
    pgTrend,
    pgBuySell,
    pgTrigger,
    pgGrid,
    pgLogo
  };
  // The kinds of numbered item, each with its own current number.
  enum TKind { kText, kLine, kFibonacci, kGann, kSpeed, kTrend };
  static constexpr int kKinds = 6;

  TAskPlotLines();

  // Activation: every current number back to 1, the ticks from the
  // copies, and the page of the selected row; Apply keeps its state.
  void Show();
  // Makes the page of a code the page shown: "NIL" none, "TXT", "LNE",
  // "FIB", "GAN", "SPE", "TRE", "BS_", "TRG", "GRD", "LGO"; any other code
  // leaves the page as it is.
  void ShowPage(std::string_view code);
  TPage Page() const { return page_; }

  void WriteChecks() override;
  void ReadChecks() override;

  static int Capacity(TKind kind);
  int Current(TKind kind) const { return current_[kind]; }
  // Makes item n of the kind current; false (and nothing changes) for a
  // number outside 1 to the kind's capacity.
  bool SetCurrent(TKind kind, int n);

  // The current item of a kind: shown, and its colour as an item of the
  // 16 standard colours (-1 for another value).
  bool ItemShown(TKind kind) const;
  void SetItemShown(TKind kind, bool on);
  int ItemColour(TKind kind) const;
  void SetItemColour(TKind kind, int item);

  // The text page; each edit ticks Show and enables Apply. A caption,
  // price or date changed here makes the text keep its place on the chart.
  TTextData& CurrentText() { return Texts[current_[kText]]; }
  // Cut to 60 characters and trimmed of surrounding blanks.
  void SetTextCaption(std::string_view text);
  // A key typed into the text box.
  void TextTyped();
  void SetTextPrice(double value);
  void SetTextDate(double serial);
  // 0 "Solid" (an opaque background), 1 "Clear".
  int TextBackgroundItem() { return CurrentText().Opaque ? 0 : 1; }
  void SetTextBackgroundItem(int item);

  // The grid page: Apply comes on when it was on or the grid is ticked.
  void SetGridLine(int32_t colour, TPenStyle style);
  // The trend page's period list, "1 week  " to "10 years" (8 characters
  // each); the current trend line's period code is its item + 1.
  static const std::vector<std::string>& TrendPeriods();
  void SetTrendPeriodItem(int item);
  // The buy/sell, trigger and logo pages.
  void SetBuySellLine(bool buy, int32_t colour, TPenStyle style);
  void SetBuySellText(bool buy, std::string_view text);
  void SetTriggerLine(bool high, int32_t colour, TPenStyle style);
  void SetTriggerText(bool high, std::string_view text);
  void SetUseOwnTrigger(bool high, bool on);
  void SetLogoColour(int item);
  // 1 to 100 percent; others are brought into that range.
  void SetLogoPercent(int percent);

  // The copies.
  TPlotNameData NameSettings;
  TOneBased<TLineData, kLines> Lines;
  TOneBased<TFibData, kSets> Fibonacci;
  TOneBased<TGannData, kSets> Gann;
  TOneBased<TSpeedData, kSets> SpeedLines;
  TOneBased<TTextData, kTexts> Texts;
  TOneBased<TTrendData, kTrends> Trends;
  TBuySellData BuySell;
  TTriggerData Trigger;
  TLinesSettings Settings;
  double FirstDate = 0, LastDate = 0;

  std::function<void(const TAskPlotLines& dialog)> OnApply;

 protected:
  void ShowRowPage(int row) override;
  void CallApply() override;

 private:
  // The shown flag and colour of a kind's current item.
  struct TItemFields {
    bool& Shown;
    int32_t& Colour;
  };
  TItemFields Fields(TKind kind);
  TItemFields Fields(TKind kind) const { return const_cast<TAskPlotLines*>(this)->Fields(kind); }
  void TextEdited();
  template <class Value>
  void SetTextField(Value TTextData::*field, Value value);

  TPage page_ = pgNone;
  int current_[kKinds] = {1, 1, 1, 1, 1, 1};
};

}  // namespace tw
