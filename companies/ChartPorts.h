#pragma once
// The chart windows and the chart-name dialog as the Companies controller
// drives them. The chart screens implement them; until they are bound the
// chart commands are not offered.
#include <optional>
#include <string>

#include "base/Globals.h"
#include "charting/NameData.h"
#include "services/MainFormPort.h"

namespace tw {

// The two halves of an indicator screen.
enum class TUpperChart { Price, Ochl };

// One chart window (tag 1100 + slot).
class TChartWindow {
 public:
  virtual ~TChartWindow() = default;
  virtual void HideGrids() = 0;
  virtual void ShowGrids() = 0;
  virtual void SetScreenKind(int slot) = 0;
  // The name in position 1 of the screen, with its prices.
  virtual void SetScreenName(const TNameRecord& name) = 0;
  // The name in the comparison position (6); cleared when none.
  virtual TNameRecord ComparatorName() const = 0;
  virtual void SetComparatorName(const TNameRecord& name) = 0;
  // Basic charts 1 to 9 (OCHL excepted), indicators 1 to 12, diagrams 1, 2.
  virtual void PlotBasicChart(int kind) = 0;
  virtual void PlotIndicatorChart(TUpperChart upper, int indicator) = 0;
  virtual void PlotDiagramChart(int kind) = 0;
  // The name a screen file that stores none is plotted for; set before
  // the file is loaded.
  virtual void SetFixedName(const TNameRecord& name) = 0;
  // Loads the screen file; true when it was read and applied. One that
  // does not read leaves the screen as it was and tells the user why (a
  // missing file silently).
  virtual bool LoadScreenFile(const std::string& path) = 0;
  // The custom screen shown: its file's name without folder, its title and
  // the name stored in it (empty when it stores none).
  virtual void SetScreenFile(const std::string& fileName, const std::string& title,
                             const std::string& storedName) = 0;
  // The first four characters of the code of the active chart's active
  // name: what a picture of the chart is proposed to be named.
  virtual std::string NameCode() const = 0;
  // Reads its price data again.
  virtual void ReloadPrices() = 0;
  virtual void EnablePortfolioTotalItem(bool on) = 0;
  virtual void ScrollDates(int position) = 0;
  // Plots again with the chart-name dialog's newly selected name.
  virtual void ReplotNames() = 0;
  virtual void PrintOrSave(int mode, const std::string& fileName, int copies) = 0;
  // The presentation options changed: the screen takes them and repaints.
  virtual void ApplyChartOptions() = 0;
};

// Makes the chart windows; each is a child of the main window.
class TChartWindows {
 public:
  virtual ~TChartWindows() = default;
  // Made maximised, carrying tag 1100 + slot and the caption; 0 when none.
  virtual TWindowRef Create(int slot, const std::string& caption) = 0;
  virtual bool IsMaximised(TWindowRef window) const = 0;
  virtual void Maximise(TWindowRef window) = 0;
  virtual TChartWindow* Chart(TWindowRef window) = 0;
  // Closes the window once the event loop runs again, so that a window's
  // own command may replace it.
  virtual void CloseLater(TWindowRef window) = 0;
  // Clears the stay-on-top (mini-chart) mark before a chart is made.
  virtual void ClearMiniChart() = 0;
  // The name stored in a screen file: empty when it stores none; nothing
  // when its beginning does not read as a screen file's.
  virtual std::optional<std::string> ReadScreenFileName(const std::string& path) = 0;
  // A saved screen the user picks (its path; empty when none).
  virtual std::string ChooseSavedScreen() = 0;
};

// The chart-name dialog, one for the whole run.
class TChartNameDialog {
 public:
  virtual ~TChartNameDialog() = default;
  // Set while a chart is plotted without asking for its name.
  bool NoAsk = false;
  // Shows it modally; true on OK.
  virtual bool Execute() = 0;
  virtual void SetCaptionOverride(const std::string& caption) = 0;
  // The name chosen for the chart.
  virtual std::string ChosenName() const = 0;
  // The chosen name's record with its prices, as a chart takes it.
  virtual TNameRecord NameData() const = 0;
  virtual void UsePortfolioSource(const std::string& portfolioFile) = 0;
  virtual void UseCompaniesSource(const std::string& companiesFile) = 0;
  // Takes the name's prices from the Companies file named: the Companies
  // folder's file of that name, or the loaded file when it was opened from
  // another folder and the Companies folder has none of that name.
  virtual void SelectCompaniesName(const std::string& file, const std::string& name,
                                   const std::string& code) = 0;
  // The name and code fields.
  virtual void SetNameAndCode(const std::string& name, const std::string& code) = 0;
  virtual void SelectPrevFile() = 0;
  virtual void SelectPrevName() = 0;
  virtual void SelectNextName() = 0;
  virtual void SelectNextFile() = 0;
};

}  // namespace tw
