/*
 * Keeps one name's item settings and fills them from the global chart defaults. Construction and
 * Reset both end in ApplyDefaults, which runs one helper per group of items; the helpers convert
 * colour indexes and line-style numbers on the way, so the records hold values in the converted
 * form. Showing and hiding is separate: ApplyDefaults overwrites periods, levels, colours and
 * styles but leaves the Shown flags as they are. The buy/sell records and marks live in arrays
 * owned by the object and are reached through accessors that check the index.
 */
#include "charting/PlotNameData.h"

#include "charting/ChartColours.h"
#include "settings/ChartDefaults.h"

namespace tw {

namespace {

int32_t Colour(int index) { return ChartColours(index); }
TPenStyle Style(int lineStyle) { return PenStyleOfLineStyle(lineStyle); }

// An indicator's line with its high and low trigger lines.
struct TriggeredLines {
  // Holds unconverted table indexes and line-style numbers. Callers fill it by position, so a
  // reordered field silently changes what their brace lists mean.
  int colour, highColour, lowColour;
  int style, highStyle, lowStyle;
  bool showHigh, showLow;
};

// Writes no Params, because the levels do not sit in the same slots for every item: Momentum keeps
// them one slot further on.
void ApplyTriggeredLines(TItemRecord& item, const TriggeredLines& d) {
  item.Colours[kItemLine] = Colour(d.colour);
  item.Colours[kItemHighLine] = Colour(d.highColour);
  item.Colours[kItemLowLine] = Colour(d.lowColour);
  item.Styles[kItemLine] = Style(d.style);
  item.Styles[kItemHighLine] = Style(d.highStyle);
  item.Styles[kItemLowLine] = Style(d.lowStyle);
  item.Flags[kFlagShowHigh] = d.showHigh;
  item.Flags[kFlagShowLow] = d.showLow;
}

// A period, then the high and low trigger levels.
void ApplyLevels(TItemRecord& item, int period, int high, int low, const TriggeredLines& lines) {
  item.Params[1] = period;
  item.Params[2] = high;
  item.Params[3] = low;
  ApplyTriggeredLines(item, lines);
}

// An item with one line, or two (up and down, or line and trigger line).
void ApplyLines(TItemRecord& item, int colour1, int style1) {
  item.Colours[1] = Colour(colour1);
  item.Styles[1] = Style(style1);
}
// Slot 1 goes through the one-line form above; only slot 2 is added here.
void ApplyLines(TItemRecord& item, int colour1, int style1, int colour2, int style2) {
  ApplyLines(item, colour1, style1);
  item.Colours[2] = Colour(colour2);
  item.Styles[2] = Style(style2);
}

void ApplyPriceItems(TNameItemsRecord& items, const TOptChartDefaults& d) {
  ApplyLines(items.Price, d.PriceColor, d.PriceStyle);
  items.OCHLKind = static_cast<uint8_t>(d.OCHLType);
  items.OCHL.Colours[1] = Colour(d.OCHLUpColor);
  items.OCHL.Colours[2] = Colour(d.OCHLDownColor);
  // Outlines take slots 1 and 2 and fills 3 and 4, with up before down in both pairs.
  items.Candles.Colours[1] = Colour(d.CandleOutlineUpColor);
  items.Candles.Colours[2] = Colour(d.CandleOutlineDownColor);
  items.Candles.Colours[3] = Colour(d.CandleFillUpColor);
  items.Candles.Colours[4] = Colour(d.CandleFillDownColor);

  items.High.Params[1] = d.HighPeriod;
  ApplyLines(items.High, d.HighColor, d.HighStyle);
  items.Low.Params[1] = d.LowPeriod;
  ApplyLines(items.Low, d.LowColor, d.LowStyle);
  // This slot holds a percentage, where High and Low keep a period in the same place.
  items.Stop.Params[1] = d.StopPercent;
  ApplyLines(items.Stop, d.StopColor, d.StopStyle);
  ApplyLines(items.Comparison, d.CompColor, d.CompStyle);

  using namespace ichimoku;
  TItemRecord& ichi = items.Ichimoku;
  // The five numbers are not all periods: IchiSenkouA goes in as the lead shift and IchiChikou as
  // the lag shift, while the other three are periods.
  ichi.Params[kBasePeriod] = d.IchiKijun;
  ichi.Params[kConversionPeriod] = d.IchiTenkan;
  ichi.Params[kLeadShift] = d.IchiSenkouA;
  ichi.Params[kSpanBPeriod] = d.IchiSenkouB;
  ichi.Params[kLagShift] = d.IchiChikou;
  ichi.Colours[kBaseColour] = Colour(d.IchiKijunColor);
  ichi.Colours[kConversionColour] = Colour(d.IchiTenkanColor);
  ichi.Colours[kSpanAColour] = Colour(d.IchiSenkouAColor);
  ichi.Colours[kSpanBColour] = Colour(d.IchiSenkouBColor);
  ichi.Colours[kLaggingColour] = Colour(d.IchiChikouColor);
  // Only three lines get a style; spans A and B receive colours alone.
  ichi.Styles[kBaseStyle] = Style(d.IchiKijunStyle);
  ichi.Styles[kConversionStyle] = Style(d.IchiTenkanStyle);
  ichi.Styles[kLaggingStyle] = Style(d.IchiChikouStyle);
}

void ApplyAverages(TOneBased<TAverageData, kNameAverages>& averages, const TOptChartDefaults& d) {
  for (int i = 1; i <= kNameAverages; ++i) {
    // Averages count from 1 but the default arrays from 0, so average 1 reads element 0.
    const std::size_t k = static_cast<std::size_t>(i - 1);
    TAverageData& a = averages[i];
    a.Period = d.AvePeriod[k];
    a.Lagging = static_cast<uint8_t>(d.AvePos[k]);
    a.AverageType = static_cast<uint8_t>(d.AveType[k]);
    a.ShowBand = d.AveShowBand[k];
    a.BandType = static_cast<uint8_t>(d.AveBandType[k]);
    a.ShowAverage = d.AveShowAverage[k];
    a.BandSD = d.AveBandSD[k];
    a.BandPercent = d.AveBandPercent[k];
    a.Colour = Colour(d.AveColor[k]);
    a.Style = Style(d.AveStyle[k]);
    a.BandColour = Colour(d.AveBandColor[k]);
    a.BandStyle = Style(d.AveBandStyle[k]);
  }
}

// These items share one layout of period, high level and low level, except Momentum, which is
// filled by hand at the end.
void ApplyLevelledIndicators(TNameItemsRecord& items, const TOptChartDefaults& d) {
  ApplyLevels(items.RateOfChange, d.RocPeriod, d.RocHigh, d.RocLow,
              {d.RocColor, d.RocHighColor, d.RocLowColor, d.RocStyle, d.RocHighStyle, d.RocLowStyle,
               d.RocShowHigh, d.RocShowLow});
  ApplyLevels(items.RelativeStrength, d.RsiPeriod, d.RsiHigh, d.RsiLow,
              {d.RsiColor, d.RsiHighColor, d.RsiLowColor, d.RsiStyle, d.RsiHighStyle, d.RsiLowStyle,
               d.RsiShowHigh, d.RsiShowLow});
  ApplyLevels(items.Meisels, d.MeiPeriod, d.MeiHigh, d.MeiLow,
              {d.MeiColor, d.MeiHighColor, d.MeiLowColor, d.MeiStyle, d.MeiHighStyle, d.MeiLowStyle,
               d.MeiShowHigh, d.MeiShowLow});
  // Williams %R runs from -100 to 0; the defaults keep its levels positive.
  ApplyLevels(items.Williams, d.WillPeriod, -d.WillHigh, -d.WillLow,
              {d.WillColor, d.WillHighColor, d.WillLowColor, d.WillStyle, d.WillHighStyle,
               d.WillLowStyle, d.WillShowHigh, d.WillShowLow});
  ApplyLevels(items.MoneyFlow, d.MfiPeriod, d.MfiHigh, d.MfiLow,
              {d.MfiColor, d.MfiHighColor, d.MfiLowColor, d.MfiStyle, d.MfiHighStyle, d.MfiLowStyle,
               d.MfiShowHigh, d.MfiShowLow});

  // Momentum needs two numbers before its levels, the average in slot 1 and the growth period in
  // slot 2, so high and low move to 3 and 4 and ApplyLevels does not fit.
  TItemRecord& mom = items.Momentum;
  mom.Params[1] = d.MomAverage;
  mom.Params[2] = d.MomPeriod;
  mom.Params[3] = d.MomHigh;
  mom.Params[4] = d.MomLow;
  mom.Kind = static_cast<uint8_t>(d.MomPos);
  ApplyTriggeredLines(mom, {d.MomColor, d.MomHighColor, d.MomLowColor, d.MomStyle, d.MomHighStyle,
                            d.MomLowStyle, d.MomShowHigh, d.MomShowLow});
}

void ApplyOtherIndicators(TNameItemsRecord& items, const TOptChartDefaults& d) {
  TItemRecord& macd = items.Macd;
  macd.Params[1] = d.MacdAverage;
  macd.Params[2] = d.MacdAverage2;
  macd.Params[3] = d.MacdTrigger;
  // Kind takes the average's position and SubKind its type; Momentum sets the position only.
  macd.Kind = static_cast<uint8_t>(d.MacdPos);
  macd.SubKind = static_cast<uint8_t>(d.MacdType);
  ApplyLines(macd, d.MacdColor, d.MacdStyle, d.MacdTriggerColor, d.MacdTriggerStyle);
  macd.Flags[1] = d.MacdShowTrigger;

  items.Trix.Params[1] = d.TrixPeriod;
  items.Trix.Params[2] = d.TrixTrigger;
  ApplyLines(items.Trix, d.TrixColor, d.TrixStyle, d.TrixTriggerColor, d.TrixTriggerStyle);
  items.Trix.Flags[1] = d.TrixShowTrigger;

  TItemRecord& stoch = items.Stochastic;
  stoch.Params[1] = d.StochPeriod;
  stoch.Params[2] = d.StochSmooth;
  stoch.Params[3] = d.StochTrigger;
  // The stochastic's kind is a field of the settings block itself, like OCHLKind, and not the Kind
  // of its record.
  items.StochasticKind = static_cast<uint8_t>(d.StochType);
  ApplyLines(stoch, d.StochColor, d.StochStyle, d.StochTriggerColor, d.StochTriggerStyle);
  stoch.Flags[1] = d.StochShowTrigger;

  items.Aroon.Params[1] = d.AroonPeriod;
  // The two slots mean up and down here, where MACD, Trix and the stochastic use them for line and
  // trigger line.
  ApplyLines(items.Aroon, d.AroonUpColor, d.AroonUpStyle, d.AroonDownColor, d.AroonDownStyle);
  // No period is written, since the defaults give this item only a colour and a style.
  ApplyLines(items.AccumulationDistribution, d.AccDistColor, d.AccDistStyle);
  items.ForceIndex.Params[1] = d.ForcePeriod;
  ApplyLines(items.ForceIndex, d.ForceColor, d.ForceStyle);
  items.ChaikinMoneyFlow.Params[1] = d.CmfPeriod;
  ApplyLines(items.ChaikinMoneyFlow, d.CmfColor, d.CmfStyle);
  items.Volume.Colours[1] = Colour(d.VolUpColor);
  items.Volume.Colours[2] = Colour(d.VolDownColor);
}

void ApplyDiagrams(TNameItemsRecord& items, const TOptChartDefaults& d) {
  TItemRecord& paf = items.PointAndFigure;
  paf.Params[1] = d.PafReversal;
  // The step is in slot 2 because the reversal takes slot 1; Kagi has no reversal, so its step is
  // in slot 1.
  paf.Params[2] = d.PafStep;
  paf.Options[1] = d.PafStepPercent;
  paf.Colours[1] = Colour(d.PafUpColor);
  paf.Colours[2] = Colour(d.PafDownColor);
  // The mark type rides in the style: the O and X type becomes 2.
  paf.Styles[1] = Style(d.PafType);

  TItemRecord& kagi = items.Kagi;
  kagi.Params[1] = d.KagiStep;
  kagi.Options[1] = d.KagiStepPercent;
  kagi.Options[2] = d.KagiThick;
  kagi.Colours[1] = Colour(d.KagiUpColor);
  kagi.Colours[2] = Colour(d.KagiDownColor);
}

// A free buy/sell record: code "NIL", marks black, lime, red and yellow.
TItemRecord FreeBuySellRecord() {
  // Fields not set below keep the initial values of TItemRecord.
  TItemRecord record;
  record.Code = "NIL";
  record.Colours[1] = Colour(0);
  record.Colours[2] = Colour(10);
  record.Colours[3] = Colour(9);
  record.Colours[4] = Colour(11);
  return record;
}

}  // namespace

TPlotNameData::TPlotNameData()
    : buySell_(std::make_unique<TOneBased<TItemRecord, kBuySellRecords>>()),
      marks_(std::make_unique<TOneBased<TBuySellData, kBuySellMarks>>()) {
  // Reset writes through buySell_, so the array must already exist; the initialiser list has made
  // it by now.
  Reset();
}

TPlotNameData::~TPlotNameData() = default;

// Copies the records themselves and not the pointer, so each object goes on owning its own array.
void TPlotNameData::Assign(const TPlotNameData& other) {
  Items = other.Items;
  Averages = other.Averages;
  Trends = other.Trends;
  *buySell_ = *other.buySell_;
  BuySellCount = other.BuySellCount;
}

bool TPlotNameData::AnyItemShown() const {
  // AutoShown is enough by itself. Volatility is tested by name here and hidden by name in Reset,
  // apart from the table loop.
  if (Items.AutoShown || Items.Volatility.Shown) return true;
  // The table holds pointers to members and drives both this test and the hiding in Reset, so an
  // item added to it is covered in both places.
  for (TItemField item : kStoredItemRecords)
    if ((Items.*item).Shown) return true;
  for (const TAverageData& average : Averages)
    if (average.Shown) return true;
  for (const TTrendData& trend : Trends)
    if (trend.Shown) return true;
  return false;
}

void TPlotNameData::Reset() {
  // Every record is overwritten, whatever the count was, so none keeps an old code or colour when
  // the count returns to 0.
  buySell_->Fill(FreeBuySellRecord());
  BuySellCount = 0;

  Items.AutoShown = false;
  Items.Reserved1 = false;
  for (TItemField item : kStoredItemRecords) (Items.*item).Shown = false;
  Items.Volatility.Shown = false;
  for (TAverageData& average : Averages) average.Shown = false;
  // Averages and trend lines count from 1, so this selects the first of each.
  Items.CurrentAverage = 1;
  Items.CurrentTrend = 1;
  // A fresh TTrendData replaces the whole line, its Shown flag included, so trend lines need no
  // hiding loop of their own.
  Trends.Fill(TTrendData{});
  Items.Reserved2 = false;
  Items.TriggerLinesShown = false;
  Items.BuySellLinesShown = false;

  // Hiding an item leaves its periods, colours and styles alone; this call is what puts them back
  // to the defaults.
  ApplyDefaults();
}

void TPlotNameData::ApplyDefaults() {
  // The defaults are read at the moment of the call. A later change to them reaches this object
  // only when ApplyDefaults or Reset runs again.
  const TOptChartDefaults& d = ChartDefaults;
  ApplyPriceItems(Items, d);
  ApplyAverages(Averages, d);
  ApplyLevelledIndicators(Items, d);
  ApplyOtherIndicators(Items, d);
  ApplyDiagrams(Items, d);
}

// The pointer leads into the array this object owns, so it must not be kept beyond the object's
// life.
TItemRecord* TPlotNameData::BuySellRecord(int n) {
  return buySell_->Holds(n) ? &(*buySell_)[n] : nullptr;
}

const TItemRecord* TPlotNameData::BuySellRecord(int n) const {
  return buySell_->Holds(n) ? &(*buySell_)[n] : nullptr;
}

// Marks have one more place than records: n = 101 gives a mark here but nullptr from
// BuySellRecord.
TBuySellData* TPlotNameData::BuySellMark(int n) {
  return marks_->Holds(n) ? &(*marks_)[n] : nullptr;
}

}  // namespace tw
