// The chart commands of the Companies controller.
#include <filesystem>
#include <fstream>

#include "base/MenuPaths.h"
#include "base/MessageBox.h"
#include "base/WindowTags.h"
#include "companies/CompSwitch.h"
#include "data/Portfolio.h"
#include "data/PriceDataList.h"
#include "portfolio/PortSwitch.h"
#include "services/ControllerNotices.h"
#include "settings/ChartDefaults.h"

namespace tw {

namespace {

constexpr std::array<std::string_view, 24> kSlotCaptions = {
    "",
    "Plot Price",
    "Plot OCHL",
    "Plot Candlesticks",
    "Plot Average 1",
    "Plot Average",
    "Plot Average 3",
    "Plot Bollinger Bands",
    "Plot Ichimoku",
    "Plot Comparison",
    "Plot ROC Oscillator",
    "Plot Momentum Oscillator",
    "Plot MACD Oscillator",
    "Plot RSI Oscillator",
    "Plot Meisels Indicator",
    "Plot Trix Indicator",
    "Plot Williams Indicator",
    "Plot Stochastic Indicator",
    "Plot Money Flow Index",
    "Plot Force Index",
    "Plot Chaikin Money Flow",
    "Plot Volume",
    "Plot Point+Figure Diagram",
    "Plot Kagi Diagram",
};

constexpr int kPriceSlot = 1;
constexpr int kComparisonSlot = 9;
constexpr int kMoneyFlowIndicator = 9;
constexpr std::size_t kTitleLimit = 256;

}  // namespace

int SlotOfScreenCode(int code) {
  if (code >= 1 && code <= 9) return code;
  if (code >= 101 && code <= 112) return code - 91;
  if (code >= 201 && code <= 202) return code - 179;
  return 0;
}

std::string SlotCaption(int slot) {
  if (slot >= 1 && slot <= 23) return std::string(kSlotCaptions[slot]);
  if (slot >= 24 && slot <= TCompSwitch::kChartSlots) return "Custom Screen";
  return {};
}

bool TCompSwitch::CanPlotCharts() const {
  return Services.Charts != nullptr && Services.ChartName != nullptr;
}

bool TCompSwitch::ChartOpen(int slot) const {
  return slot >= 1 && slot <= kChartSlots &&
         gen_.Windows.IsWindowOpen(charts_[slot], wtChartBase + slot);
}

TChartWindow* TCompSwitch::Chart(int slot) {
  return ChartOpen(slot) && Services.Charts ? Services.Charts->Chart(charts_[slot]) : nullptr;
}

int TCompSwitch::ActiveChartSlot() const {
  if (gen_.Closing || gen_.MainForm == nullptr || gen_.Windows.ChildCount() == 0) return 0;
  const TWindowRef active = gen_.MainForm->ActiveChild();
  for (int slot = 1; slot <= kChartSlots; ++slot)
    if (ChartOpen(slot) && charts_[slot] == active) return slot;
  return 0;
}

void TCompSwitch::DoShowChartBar() { CompNotices().DoShowChartBar(); }
void TCompSwitch::DoShowChartBar2() { CompNotices().DoShowChartBar2(); }
void TCompSwitch::DoAutoPlotChanged(int state) { CompNotices().DoAutoPlotChanged(state); }
void TCompSwitch::DoPauseChanged(int state) { CompNotices().DoPauseChanged(state); }

void TCompSwitch::PlotIntoSlot(int code, int slot, const TNameRecord& comparator) {
  TChartWindow* chart = Chart(slot);
  if (chart == nullptr) return;
  chart->SetScreenName(Services.ChartName->NameData());
  if (code == 9) chart->SetComparatorName(comparator);
  if (code == 2) {
    // The OCHL screen carries the money flow index beneath its bars.
    chart->PlotIndicatorChart(TUpperChart::Ochl, kMoneyFlowIndicator);
  } else if (code >= 101) {
    if (code <= 112) {
      chart->PlotIndicatorChart(TUpperChart::Price, code - 100);
    } else {
      chart->PlotDiagramChart(code - 200);
    }
  } else {
    chart->PlotBasicChart(code);
  }
}

bool TCompSwitch::ChooseComparator(TNameRecord& comparator) {
  TChartNameDialog& dialog = *Services.ChartName;
  const bool known =
      !NamesIndex().FileOfCodeOrName(ChartDesign.CompareName, ChartDesign.CompareCode).empty();
  if (known && TaskMsgDlg("Compare With",
                          "Compare with " + ChartDesign.CompareName + "\r\r[Set in " +
                              MenuPath(TMenuPlace::ChartDesign) + "]",
                          true, MsgKind::Confirmation, mbYesNo) == mrYes) {
    TCurrentSecurityID security;
    security.Name = ChartDesign.CompareName.substr(0, 24);
    security.Code = ChartDesign.CompareCode.substr(0, 16);
    SelectNameInChartDialog(security);
    comparator = dialog.NameData();
    dialog.SetNameAndCode({}, {});
    return true;
  }
  dialog.SetCaptionOverride("Select Comparator");
  const bool ok = dialog.Execute();
  dialog.SetCaptionOverride({});
  comparator = dialog.NameData();
  return ok;
}

void TCompSwitch::PlotAFixedScreen(int code) {
  const int slot = SlotOfScreenCode(code);
  if (slot == 0 || !CanPlotCharts()) return;
  TChartWindows& charts = *Services.Charts;
  TChartNameDialog& dialog = *Services.ChartName;
  TNameRecord comparator;
  if (TChartWindow* chart = Chart(slot)) {
    if (!charts.IsMaximised(charts_[slot])) {
      chart->HideGrids();
      charts.Maximise(charts_[slot]);
    } else if (dialog.NoAsk || dialog.Execute()) {
      if (slot == kComparisonSlot) comparator = chart->ComparatorName();
      PlotIntoSlot(code, slot, comparator);
    }
    if (TChartWindow* shown = Chart(slot)) shown->ShowGrids();
    return;
  }
  if (slot == kComparisonSlot && !ChooseComparator(comparator)) return;
  if (!dialog.NoAsk && !dialog.Execute()) return;
  if (!gen_.Windows.CheckWindowLimit()) return;
  charts.ClearMiniChart();
  charts_[slot] = charts.Create(slot, SlotCaption(slot));
  TChartWindow* chart = Chart(slot);
  if (chart == nullptr) return;
  chart->SetScreenKind(slot);
  PlotIntoSlot(code, slot, comparator);
  chart->ShowGrids();
}

void TCompSwitch::PlotScreen(int code) { PlotCustomScreen(code, {}); }

void TCompSwitch::PlotScreenFile(const std::string& path) { PlotCustomScreen(98, path); }

void TCompSwitch::PlotCustomScreen(int code, const std::string& path) {
  // The screen menu has no entries, so only a given file (98) or a chosen
  // one (99) is ever plotted.
  if (code == 0 || !CanPlotCharts() || !gen_.Windows.CheckWindowLimit()) return;
  TChartWindows& charts = *Services.Charts;
  std::string file;
  if (code == 98) file = path;
  if (code == 99) file = charts.ChooseSavedScreen();
  std::error_code error;
  if (file.empty() || !std::filesystem::is_regular_file(file, error)) return;
  if (TChartWindow* chart = Chart(kCustomSlot)) return ShowInCustomSlot(*chart, file);
  const std::optional<std::string> stored = charts.ReadScreenFileName(file);
  TNameRecord fixed;
  if (!AskFixedName(stored, fixed)) return;
  charts.ClearMiniChart();
  charts_[kCustomSlot] = charts.Create(kCustomSlot, SlotCaption(kCustomSlot));
  TChartWindow* chart = Chart(kCustomSlot);
  if (chart == nullptr) return;
  chart->SetScreenKind(kCustomSlot);
  if (!LoadCustomScreen(*chart, file, stored, fixed)) {
    // A screen that does not read opens nothing; the user was told why.
    gen_.MainForm->CloseWindow(charts_[kCustomSlot]);
    charts_[kCustomSlot] = 0;
    return;
  }
  chart->ShowGrids();
}

// The file asked for is the file shown: another file replaces the screen
// of the open window, the same file only brings the window to the front.
void TCompSwitch::ShowInCustomSlot(TChartWindow& chart, const std::string& file) {
  std::error_code error;
  const bool same = !customFile_.empty() && std::filesystem::equivalent(file, customFile_, error);
  std::optional<std::string> stored;
  TNameRecord fixed;
  if (!same) {
    stored = Services.Charts->ReadScreenFileName(file);
    if (!AskFixedName(stored, fixed)) return;
  }
  const TWindowRef window = charts_[kCustomSlot];
  if (!Services.Charts->IsMaximised(window)) chart.HideGrids();
  Services.Charts->Maximise(window);
  // A file that does not read leaves the screen shown as it was.
  if (!same) LoadCustomScreen(chart, file, stored, fixed);
  chart.ShowGrids();
}

bool TCompSwitch::AskFixedName(const std::optional<std::string>& stored, TNameRecord& fixed) {
  if (!stored || !stored->empty()) return true;
  if (!Services.ChartName->Execute()) return false;
  fixed = Services.ChartName->NameData();
  return true;
}

bool TCompSwitch::LoadCustomScreen(TChartWindow& chart, const std::string& file,
                                   const std::optional<std::string>& stored,
                                   const TNameRecord& fixed) {
  if (stored && stored->empty()) chart.SetFixedName(fixed);
  if (!chart.LoadScreenFile(file)) return false;
  chart.SetScreenFile(std::filesystem::path(file).filename().string(), ReadScreenFileTitle(file),
                      stored.value_or(std::string()));
  customFile_ = file;
  return true;
}

std::string TCompSwitch::ActiveChartNameCode() const {
  const int slot = ActiveChartSlot();
  const TChartWindow* chart = slot == 0 ? nullptr : Services.Charts->Chart(charts_[slot]);
  return chart ? chart->NameCode() : std::string();
}

void TCompSwitch::SelectNameInChartDialog(const TCurrentSecurityID& security) {
  if (!CanPlotCharts()) return;
  TChartNameDialog& dialog = *Services.ChartName;
  if (!security.PortfolioFile.empty()) {
    dialog.UsePortfolioSource(security.PortfolioFile);
  } else if (!security.CompaniesFile.empty()) {
    dialog.UseCompaniesSource(security.CompaniesFile);
  }
  const std::string file = security.CompaniesFile.empty()
                               ? NamesIndex().FileOfCodeOrName(security.Name, security.Code)
                               : security.CompaniesFile;
  dialog.SelectCompaniesName(file, security.Name, security.Code);
  dialog.SetNameAndCode(security.Name.substr(0, 24), security.Code.substr(0, 16));
}

void TCompSwitch::PlotActiveNameChart() {
  if (!CanPlotCharts()) return;
  const TCurrentSecurityID& security = CurrentSecurity;
  // The index knows only the Companies folder's files; the loaded file
  // may have been opened from elsewhere and still holds the name.
  if (LoadedFileHolds(security) ||
      !NamesIndex().FileOfCodeOrName(security.Name, security.Code).empty())
    return PlotCurrentSecurity();
  TaskMsgDlg(
      "Cannot Plot Chart",
      "Cannot plot chart for " + security.Name + ".\r\rPrice data not found in any Companies file.",
      true, MsgKind::Warning, mbOK);
  PlotAFixedScreen(1);
}

void TCompSwitch::PlotCurrentSecurity() {
  if (!CanPlotCharts() || ActiveChartSlot() == kPriceSlot) return;
  if (ChartOpen(kPriceSlot)) gen_.MainForm->ReleaseWindow(charts_[kPriceSlot]);
  SelectNameInChartDialog(CurrentSecurity);
  Services.ChartName->NoAsk = true;
  PlotAFixedScreen(1);
  Services.ChartName->NoAsk = false;
}

void TCompSwitch::PlotPriceChartOf(const std::string& name) {
  if (!CanPlotCharts()) return;
  if (ChartOpen(kPriceSlot)) gen_.MainForm->ReleaseWindow(charts_[kPriceSlot]);
  TCurrentSecurityID security;
  security.Name = name;
  security.CompaniesFile = Current(fkCompanies).Name;
  SelectNameInChartDialog(security);
  Services.ChartName->NoAsk = true;
  PlotAFixedScreen(1);
  Services.ChartName->NoAsk = false;
}

void TCompSwitch::PlotPortfolioTotal() {
  if (!CanPlotCharts()) return;
  if (ChartOpen(kPriceSlot)) {
    // The command may come from this very window: it goes once the event
    // loop runs again, and its successor takes the slot now.
    Services.Charts->CloseLater(charts_[kPriceSlot]);
    charts_[kPriceSlot] = 0;
  }
  TCurrentSecurityID total;
  total.Name = TPortSwitch::PortfolioTotalName();
  total.CompaniesFile = Portfolio().TotalsFile;
  SelectNameInChartDialog(total);
  Services.ChartName->NoAsk = true;
  PlotAFixedScreen(1);
  Services.ChartName->NoAsk = false;
}

void TCompSwitch::ScrollActiveChart(int position) {
  if (TChartWindow* chart = Chart(ActiveChartSlot())) chart->ScrollDates(position);
}

void TCompSwitch::StepActiveChart(void (TChartNameDialog::*step)()) {
  const int slot = ActiveChartSlot();
  if (slot == 0 || !CanPlotCharts()) return;
  (Services.ChartName->*step)();
  if (TChartWindow* chart = Chart(slot)) chart->ReplotNames();
}

void TCompSwitch::PlotPrevFile() { StepActiveChart(&TChartNameDialog::SelectPrevFile); }
void TCompSwitch::PlotPrevName() { StepActiveChart(&TChartNameDialog::SelectPrevName); }
void TCompSwitch::PlotNextName() { StepActiveChart(&TChartNameDialog::SelectNextName); }
void TCompSwitch::PlotNextFile() { StepActiveChart(&TChartNameDialog::SelectNextFile); }

std::string TCompSwitch::ReadScreenFileTitle(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::string head(kTitleLimit, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  return head.substr(0, head.find_first_of("\r\n"));
}

}  // namespace tw
