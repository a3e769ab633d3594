#pragma once
// The Companies controller: the one object through which the rest of the
// program opens, raises, refreshes and closes the Companies windows (entry
// windows 201 and 202, reports 221 and 222, the list, name-check and
// adjustment dialogs) and the chart windows (tags 1101 to 1126), keeps the
// index of every name of every Companies file, adds a name to a Companies
// file and looks up a price at a date in the loaded one. It keeps no
// Companies data of its own.
//
// Windows are known by one reference per tag (chart windows by slot),
// trusted only while the window registry confirms an open child window
// with that tag. Everything it does is a no-op once the program is
// closing, since the registry then reports no window open.
#include <array>
#include <optional>
#include <string>

#include "base/WindowTags.h"
#include "companies/CompServices.h"
#include "data/Companies.h"
#include "services/Controllers.h"
#include "services/GenSwitch.h"
#include "shell/CompCommands.h"

namespace tw {

// The chart slot of a fixed screen code (1..9 itself, 101..112 code - 91,
// 201..202 code - 179); 0 for any other code.
int SlotOfScreenCode(int code);
// "Plot Price" .. "Plot Kagi Diagram" for slots 1..23, "Custom Screen"
// for 24..26; empty otherwise.
std::string SlotCaption(int slot);

class TCompSwitch : public TCompController, public TCompCommands {
 public:
  static constexpr int kChartSlots = kChartWindowCount;
  static constexpr int kCustomSlot = 25;

  TCompSwitch(TGenSwitch& gen, TCompanies& companies, TCompWindows& windows,
              TCompServices services = {});

  // --- Openers.
  void OpenCompPricesWindow() override;
  void OpenCompNamesWindow() override;
  void OpenCompPricesReport(TClickSender sender) override;
  void OpenCompNamesReport() override;
  bool SpecifyPricesReport();
  void RespecifyActiveReport() override;
  void ShowCompaniesList() override;
  void ShowNameCheck(int check) override;
  void ShowPriceAdjustments() override;
  void ShowNameCheckDialog(int page) override;
  bool OffersNameCheckDialog() const override { return DialogOffered(TCompDialog::CheckNames); }
  // What the application object dispatches: report 201 opens the prices
  // report (202 and 203 nothing); chart codes 1..300 a fixed screen,
  // 301..400 a custom screen; anything else nothing.
  void RunReportCode(int code, TClickSender sender);
  void RunChartCode(int code);

  // --- Refreshing; each touches only the windows that are open.
  void RefreshWindows() override;
  void ReloadEntryWindows();
  void RefreshReports(bool closePricesReport);
  void RefreshCharts();
  // With a Companies file loaded: the entry windows, reports and charts
  // follow it; with none, every window of tags 200..299 goes. Both clear
  // ReloadAll.
  void CompaniesFileUpdated(bool closePricesReport);
  void CompaniesFileChanged() { CompaniesFileUpdated(false); }
  void CompaniesFileOpened() override { CompaniesFileUpdated(true); }
  void ApplyReportOptions();
  void ApplyReportFonts() override { ApplyReportOptions(); }
  void ApplySmartScroll() override;
  // To whichever of 221, 222 or a chart window is the active one.
  void PrintOrSaveActive(int mode, const std::string& fileName, int copies) override;
  void UpdatePortTotalItems(bool on);
  // Every open chart window takes the presentation options again.
  void ApplyChartOptions();
  void SelectNameInPricesWindow(const std::string& name, const std::string& code) override;
  void SelectNameInNamesWindow(const std::string& name, const std::string& code);

  // --- The current security.
  // Makes the Companies file that holds CurrentSecurity the loaded one,
  // asking the save question once; false on Cancel or when none holds it.
  bool OpenFileOfCurrentSecurity();
  void EditActiveNameInPrices() override;
  void EditActiveNameInNames() override;

  // --- Charts (not offered until the chart subsystem is bound).
  bool CanPlotCharts() const;
  void PlotAFixedScreen(int code) override;
  void PlotScreen(int code) override;
  void PlotScreenFile(const std::string& path);
  // Code 98 a screen file given by path, 99 a saved screen chosen, shown
  // in the custom screen window (slot 25): a file that does not read opens
  // nothing, another file replaces the screen of the open window, the same
  // file only brings it to the front.
  void PlotCustomScreen(int code, const std::string& path);
  void PlotActiveNameChart() override;
  void PlotCurrentSecurity();
  // The price chart of a name of the loaded Companies file.
  void PlotPriceChartOf(const std::string& name);
  void PlotPortfolioTotal() override;
  void SelectNameInChartDialog(const TCurrentSecurityID& security);
  void ScrollActiveChart(int position);
  void PlotPrevFile() override;
  void PlotPrevName() override;
  void PlotNextName() override;
  void PlotNextFile() override;
  // The slot (1..26) of the active chart window; 0 when none, while closing
  // or with no child windows.
  int ActiveChartSlot() const;
  // The active chart window's name code; empty when no chart window is
  // active.
  std::string ActiveChartNameCode() const override;
  // What the chart windows tell the main window, through the controller's
  // one notification channel: the chart bar shown (by a window's
  // activation and commands, and by the measuring tool), the AutoPlot and
  // Pause ticks (0 off).
  void DoShowChartBar();
  void DoShowChartBar2();
  void DoAutoPlotChanged(int state);
  void DoPauseChanged(int state);
  // The first line of a screen file (at most 256 bytes); empty on error.
  static std::string ReadScreenFileTitle(const std::string& path);

  // --- Other services.
  // Adds the name to the Companies file (loading it first, after the save
  // question) and saves it at once. False, silently, for an empty name, a
  // locked file or a name the file holds; with a message for a full file
  // or one that does not load; false with the saver's reason when the
  // save fails.
  bool AddNameToCompaniesFile(const std::string& file, const std::string& name,
                              double typicalValue);
  // The closing price at exactly that date of the loaded file's first name
  // that matches (by code when prices go by code and a code is given, else
  // by name, both without regard to case): -1 when no name matches, 0 when
  // the file has no such date.
  double GetPriceAtDate(const std::string& name, const std::string& code,
                        const std::string& dateText) override;
  // Whether the security names the loaded Companies file and that file
  // holds it (matched as GetPriceAtDate matches).
  bool LoadedFileHolds(const TCurrentSecurityID& security) const;

  // --- The index of every name (companies/CompSwitchIndex.cpp).
  void BuildNameIndex() override { BuildNameIndexAt(std::nullopt); }
  void BuildNameIndexAt(std::optional<std::string> dateText) override;
  void AddNameToIndex(const std::string& file, const std::string& name, const std::string& code,
                      const std::string& dateText, double price) override;
  void ResortNameIndex() override;
  std::vector<std::string> BuildForeignPrefixList() const;
  bool IsForeignSourceFile(const std::string& fileName) const;
  // The latest date met by a build without a date; empty before one.
  std::string LatestIndexDate() const override;

  bool Offers(TCompCall call) const override;

  TCompServices Services;

 private:
  bool IsOpen(int tag) const;
  TCompEntryWindow* Entry(int tag);
  TCompReport* Report(int tag);
  bool MayOpen(int tag);
  void OpenEntryWindow(int tag);
  bool DialogOffered(TCompDialog dialog) const;
  // The number of the loaded file's first name that matches (see
  // GetPriceAtDate); 0 when none matches or no file is loaded.
  int LoadedNameNumber(const std::string& name, const std::string& code) const;

  bool ChartOpen(int slot) const;
  TChartWindow* Chart(int slot);
  bool ChooseComparator(TNameRecord& comparator);
  void PlotIntoSlot(int code, int slot, const TNameRecord& comparator);
  void StepActiveChart(void (TChartNameDialog::*step)());
  void ShowInCustomSlot(TChartWindow& chart, const std::string& file);
  // Asks for the name a screen file that stores none is plotted for (the
  // stored name read from it given); false on Cancel.
  bool AskFixedName(const std::optional<std::string>& stored, TNameRecord& fixed);
  // True when the file was read and applied.
  bool LoadCustomScreen(TChartWindow& chart, const std::string& file,
                        const std::optional<std::string>& stored, const TNameRecord& fixed);
  // Loads the Companies file after the save question was answered.
  bool LoadCompaniesFile(const std::string& file);

  TGenSwitch& gen_;
  TCompanies& companies_;
  TCompWindows& windows_;
  // The window last made of each tag 200..299 (index tag - 200).
  std::array<TWindowRef, 100> refs_{};
  std::array<TWindowRef, kChartSlots + 1> charts_{};
  // The screen file the custom screen window (slot 25) shows.
  std::string customFile_;
  double latestIndexSerial_ = 0;
};

}  // namespace tw
