// The screen-wide settings: each is stored in the block and handed to all
// five charts, so a chart moved into view later draws like the others.
#include "charting/ChartColours.h"
#include "charting/ScreenData.h"
#include "settings/ChartDefaults.h"

namespace tw {

void TScreenData::SetBackColour(int index) {
  s_.BackColour = index;
  const int32_t colour = BackgroundColour();
  ForEachChart([&](TChartData& chart) { chart.SetBackColour(colour); });
}

void TScreenData::SetBackStrength(int percent) {
  s_.BackStrength = percent;
  SetBackColour(s_.BackColour);
}

void TScreenData::ApplyBackDefaults() {
  SetBackStrength(ChartDefaults.BackStrength);
  SetBackColour(ChartDefaults.BackColor);
}

void TScreenData::SetLineThickness(int thickness) {
  const int t = thickness == 2 ? 2 : 1;
  if (t == s_.LineThickness) return;
  s_.LineThickness = t;
  LayoutCharts();
}

void TScreenData::SetDateStyle(uint8_t style) {
  s_.DateStyle = style;
  ForEachChart([&](TChartData& chart) { chart.SetDateLabelStyle(style); });
  LayoutCharts();
}

void TScreenData::SetScalePosition(uint8_t position) {
  s_.ScalePosition = position;
  ForEachChart([&](TChartData& chart) { chart.SetScalePosition(position); });
  LayoutCharts();
}

void TScreenData::SetLockDateScales(bool on) {
  s_.LockDateScales = on;
  SetSecondaryDateScales(s_.SecondaryDateScales);
}

void TScreenData::SetSecondaryDateScales(bool on) {
  s_.SecondaryDateScales = on;
  for (int i = 2; i <= kCharts; ++i) Chart(i).SetSecondaryDateScale(on || !s_.LockDateScales);
}

void TScreenData::SetItemTextsInHeader(bool on) {
  s_.ItemTextsInHeader = on;
  ForEachChart([&](TChartData& chart) {
    chart.SetItemTextsInHeader(on);
    chart.Header.Quarters = s_.Quarters;
  });
}

void TScreenData::SetFullHeader(bool on) {
  s_.FullHeader = on;
  // The quarter layout forces full headers and restores the saved setting
  // when it ends (and so does loading a screen file): outside it, the
  // saved setting is the setting.
  if (!s_.Quarters) s_.SavedFullHeader = on;
  ForEachChart([&](TChartData& chart) {
    chart.SetFullHeader(on);
    chart.Header.Quarters = s_.Quarters;
  });
}

void TScreenData::SetLineColour(int index) {
  s_.LineColour = index;
  ForEachChart([&](TChartData& chart) { chart.SetLineColour(index); });
}

void TScreenData::SetLogoColour(int index) {
  s_.LogoColour = index;
  ForEachChart([&](TChartData& chart) { chart.SetLogoColour(index); });
}

void TScreenData::SetLogoStrength(int percent) {
  s_.LogoStrength = percent;
  ForEachChart([&](TChartData& chart) { chart.SetLogoStrength(percent); });
}

void TScreenData::SetScaleColour(int index) {
  s_.ScaleColour = index;
  ForEachChart([&](TChartData& chart) { chart.SetScaleColour(index); });
}

void TScreenData::SetDateModeAll(uint8_t mode) {
  ForEachChart([&](TChartData& chart) { chart.SetDateMode(mode); });
}

void TScreenData::SetPeriodCodeAll(int code) {
  ForEachChart([&](TChartData& chart) { chart.SetPeriodCode(code); });
}

void TScreenData::SetPriceBasisAll(uint8_t basis) {
  ForEachChart([&](TChartData& chart) { chart.SetPriceBasis(basis); });
}

void TScreenData::SetLogScaleAll(bool on) {
  ForEachChart([&](TChartData& chart) { chart.SetLogScale(on); });
}

void TScreenData::SetQuartersFlag(bool on) {
  s_.Quarters = on;
  if (on) {
    s_.SavedFullHeader = s_.FullHeader;
    s_.SavedSecondaryDateScales = s_.SecondaryDateScales;
    SetFullHeader(true);
    SetSecondaryDateScales(true);
  } else {
    SetFullHeader(s_.SavedFullHeader);
    SetSecondaryDateScales(s_.SavedSecondaryDateScales);
  }
  for (int i = 1; i <= 4; ++i) Chart(i).SetInQuarters(on);
}

void TScreenData::SetQuarters(bool on) {
  if (on == s_.Quarters) return;
  SetQuartersFlag(on);
  CompactCharts();
  UpdateScreen();
}

void TScreenData::SyncLockedDateScales(double dateTo, double dateFrom) {
  if (!s_.LockDateScales) return;
  const int selected = SafeSelected();
  for (int i = 1; i <= SafeCount(); ++i) {
    if (i == selected) continue;
    TChartData& chart = Chart(i);
    // A chart on those dates already keeps its texts where they stand, so
    // that a screen loaded and saved again stays the same.
    if (chart.Settings().DateTo == dateTo && chart.Settings().DateFrom == dateFrom) continue;
    chart.SetDateTo(dateTo);
    chart.SetDateFrom(dateFrom);
    chart.SetDateMode(kDatesChosen);
    chart.RestackTexts();
    chart.ClearAndPaint();
  }
}

}  // namespace tw
