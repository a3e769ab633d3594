/*
 * Maps the numbered places of a name's stored records onto the named fields of the plot items.
 * Each overload knows its own item's layout, since the same place can mean different things:
 * Params[2] is a trigger level for one item and a second period for another. Shared helpers copy
 * the line, second line and trigger parts. Fields that no overload sets, such as the start date,
 * are left for the caller to fill.
 */
#include "charting/ItemSettings.h"

#include "charting/Averages.h"

namespace tw {

namespace {

// Records keep pen styles and items count line styles the same way (0
// solid, 1 dashed, 2 dotted), so styles pass over as they are.
void CopyLine(const TItemRecord& record, TCustomPlot& item) {
  item.Colour = record.Colours[kItemLine];
  item.LineStyle = record.Styles[kItemLine];
}

// The second line of a two-line item (a signal or trigger line).
void CopySecondLine(const TItemRecord& record, TPlotItem& item) {
  // Place 2 holds the second line here but the high trigger line in CopyTriggers, so an item takes
  // one helper or the other.
  item.Colour2 = record.Colours[2];
  item.Style2 = record.Styles[2];
}

// The trigger levels, at Params[high] and Params[high + 1].
void CopyTriggers(const TItemRecord& record, TPlotItem& item, int high) {
  CopyLine(record, item);
  // The caller says where the levels start: high = 2 reads Params[2] and Params[3], high = 3 reads
  // Params[3] and Params[4]. With five places, high can be at most 4.
  item.HighTrigger = record.Params[high];
  item.LowTrigger = record.Params[high + 1];
  item.ShowHighTrigger = record.Flags[kFlagShowHigh];
  item.ShowLowTrigger = record.Flags[kFlagShowLow];
  item.HighTriggerColour = record.Colours[kItemHighLine];
  item.LowTriggerColour = record.Colours[kItemLowLine];
  item.HighTriggerStyle = record.Styles[kItemHighLine];
  item.LowTriggerStyle = record.Styles[kItemLowLine];
}

template <class Item>
void CopyLevelled(const TItemRecord& record, Item& item) {
  // The period fills place 1, so the levels start at 2.
  item.Period = record.Params[1];
  CopyTriggers(record, item, 2);
}

}  // namespace

void CopySettings(const TItemRecord& record, TPlotPrice& item) { CopyLine(record, item); }

void CopySettings(const TAverageData& average, TPlotAverage& item) {
  item.Period = average.Period;
  // Just the value 1 means lagging; every other number gives false.
  item.Lagging = average.Lagging == 1;
  item.Kind = AverageKindOf(average.AverageType);
  item.ShowBands = average.ShowBand;
  item.BandKind = average.BandType;
  item.BandWidth = average.BandSD;
  item.EnvelopePercent = average.BandPercent;
  item.AverageWithBands = average.ShowAverage;
  item.Colour = average.Colour;
  item.LineStyle = average.Style;
  item.BandColour = average.BandColour;
  item.BandStyle = average.BandStyle;
}

void CopySettings(const TItemRecord& record, TPlotHighLow& item) {
  item.Period = record.Params[1];
  CopyLine(record, item);
}

void CopySettings(const TItemRecord& record, TPlotStopLoss& item) {
  // Params holds integers, so the stop is a whole number of percent.
  item.StopPercent = record.Params[1];
  CopyLine(record, item);
}

void CopySettings(const TItemRecord& record, TPlotComparison& item) { CopyLine(record, item); }

void CopySettings(const TItemRecord& record, TPlotRateOfChange& item) {
  CopyLevelled(record, item);
}
void CopySettings(const TItemRecord& record, TPlotRSI& item) { CopyLevelled(record, item); }
void CopySettings(const TItemRecord& record, TPlotMeisels& item) { CopyLevelled(record, item); }
void CopySettings(const TItemRecord& record, TPlotWilliams& item) { CopyLevelled(record, item); }

void CopySettings(const TItemRecord& record, TPlotMomentum& item) {
  item.Period = record.Params[1];
  item.GrowthPeriod = record.Params[2];
  item.Lagging = record.Kind == 1;
  // The growth period takes place 2, which moves the levels to places 3 and 4, one further than in
  // CopyLevelled.
  CopyTriggers(record, item, 3);
}

void CopySettings(const TItemRecord& record, TPlotMACD& item) {
  item.Period = record.Params[1];
  item.SecondPeriod = record.Params[2];
  item.SignalPeriod = record.Params[3];
  item.Lagging = record.Kind == 1;
  item.Kind = AverageKindOf(record.SubKind);
  // Flag 1 switches the signal line here, while in items with triggers the same flag shows the
  // high trigger line.
  item.ShowSignal = record.Flags[1];
  CopyLine(record, item);
  CopySecondLine(record, item);
}

void CopySettings(const TItemRecord& record, TPlotStochastic& item) {
  item.KPeriod = record.Params[1];
  item.SmoothPeriod = record.Params[2];
  item.SignalPeriod = record.Params[3];
  item.ShowSignal = record.Flags[1];
  CopyLine(record, item);
  CopySecondLine(record, item);
}

void CopySettings(const TItemRecord& record, TPlotVolume& item) {
  // Volume takes two colours and no line style, so CopyLine is not used.
  item.UpColour = record.Colours[1];
  item.DownColour = record.Colours[2];
}

void CopySettings(const TItemRecord& record, TPlotMoneyFlow& item) {
  // Params[1] is not passed on, yet the levels still start at place 2, as in CopyLevelled.
  CopyTriggers(record, item, 2);
}

void CopySettings(const TItemRecord& record, TPlotTrix& item) {
  CopyLine(record, item);
  CopySecondLine(record, item);
}

// Aroon's up and down lines share the first style.
void CopySettings(const TItemRecord& record, TPlotAroon& item) {
  CopyLine(record, item);
  item.Colour2 = record.Colours[2];
}

void CopySettings(const TItemRecord& record, TPlotAccumDist& item) { CopyLine(record, item); }
void CopySettings(const TItemRecord& record, TPlotForceIndex& item) { CopyLine(record, item); }
void CopySettings(const TItemRecord& record, TPlotChaikinMoney& item) { CopyLine(record, item); }

void CopySettings(const TItemRecord& record, TPlotVolatility& item) {
  // The colour alone is copied; the item's line style stays as constructed.
  item.Colour = record.Colours[kItemLine];
}

void CopySettings(const TItemRecord& record, TPlotPointFigure& item) {
  item.Reversal = record.Params[1];
  // The reversal comes first here, so the step sits in place 2; Kagi has no reversal and keeps its
  // step in place 1.
  item.Step = record.Params[2];
  item.StepPerCent = record.Options[1];
  item.UpColour = record.Colours[1];
  item.DownColour = record.Colours[2];
  item.LineStyle = record.Styles[1];
}

void CopySettings(const TItemRecord& record, TPlotKagi& item) {
  item.Step = record.Params[1];
  item.StepPerCent = record.Options[1];
  // Option 1 says whether the step is a percentage, as in point and figure; option 2 is used by
  // Kagi alone.
  item.Thick = record.Options[2];
  item.UpColour = record.Colours[1];
  item.DownColour = record.Colours[2];
}

}  // namespace tw
