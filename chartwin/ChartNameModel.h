#pragma once
// The chart-name dialog without its widgets, one for the whole run. It
// chooses the name whose prices a chart plots, from a Portfolio file, a
// Companies file or the index of all names in all Companies files, and it
// keeps that choice between charts, so that the previous and next name and
// file commands step on from the last chart. Its result is a name record
// with the name's prices, which chart windows copy into a screen slot.
//
// Files form chains: each Portfolio and Companies file names its next and
// previous file. Stepping past a file's last name goes on in its next file;
// a file whose neighbour is not known asks the user for one, and a file
// reached by a next step learns its previous file, so the chain links both
// ways. A link goes into a file on disc alone, or into the loaded file's
// document (which becomes modified); the user's unsaved edits are never
// saved or lost by it. Cancel leaves the choice and every file as they were.
//
// The dialog (chartwin/ui/ChartNameDlg.h) shows the state below and hands
// the user's actions in here.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "charting/NameData.h"
#include "chartwin/ChartNameRows.h"
#include "chartwin/CompaniesFileRows.h"
#include "companies/ChartPorts.h"
#include "data/FileLinkWriter.h"

namespace tw {

class INameLoader;

// Shows the dialog modally over the model; true on OK.
class TChartNameView {
 public:
  virtual ~TChartNameView() = default;
  virtual bool ShowModal() = 0;
};

// The next-file chooser: a file of the kind (with its extension) and the
// folder it was chosen in; nothing when the user cancelled.
struct TNeighbourChoice {
  std::string Folder;
  std::string File;
};
class TNeighbourChooser {
 public:
  virtual ~TNeighbourChooser() = default;
  virtual std::optional<TNeighbourChoice> Choose(int kind, bool next,
                                                 const std::string& currentFile,
                                                 const std::string& folder) = 0;
};

// Where the focus goes: the first control that still needs input.
enum class TNameFocus { FileBox, NameBox, OkButton };

class TChartNameModel : public TChartNameDialog {
 public:
  static constexpr int kHelpContext = 2414;
  static constexpr int kAllNamesStep = 50;

  explicit TChartNameModel(INameLoader& loader);

  // Both may be missing: then Execute answers Cancel and an unknown
  // neighbour file stays unknown.
  TChartNameView* View = nullptr;
  TNeighbourChooser* Chooser = nullptr;

  // --- The choice, kept between showings ---
  struct TChoice {
    // kSourceAllNames, kSourcePortfolio, kSourceCompanies or kSourceTips.
    int Source = kSourceAllNames;
    std::array<std::string, 5> KindFile{};    // [1..4]: file with extension
    std::array<std::string, 5> KindFolder{};  // [0]: the All Companies folder
    std::string PreviousFile;                 // without extension; empty: unknown
    std::string NextFile;
    std::string ChosenName;
    std::string ChosenCode;
    int Letter = kLetterAll;
    bool AllNames = false;  // Portfolio: securities no longer held too
    TNameRecord NameData;

    bool operator==(const TChoice&) const = default;
  };
  const TChoice& Choice() const { return c_; }
  bool NameFirst() const { return nameFirst_; }
  bool AllListReady() const { return all_.Ready(); }
  std::string CaptionText;
  int HelpContext = kHelpContext;
  bool HistoryRequested = false;

  // --- The port ---
  bool Execute() override;
  void SetCaptionOverride(const std::string& caption) override { CaptionText = caption; }
  std::string ChosenName() const override { return c_.ChosenName; }
  TNameRecord NameData() const override { return c_.NameData; }
  void UsePortfolioSource(const std::string& file) override { SetPortfolioFile(file); }
  void UseCompaniesSource(const std::string& file) override { SetCompaniesFile(file); }
  void SelectCompaniesName(const std::string& file, const std::string& name,
                           const std::string& code) override;
  void SetNameAndCode(const std::string& name, const std::string& code) override;
  void SelectPrevFile() override { SelectPreviousFile(); }
  void SelectPrevName() override { SelectPreviousName(); }
  void SelectNextName() override { StepSelection(2); }
  void SelectNextFile() override { StepSelection(3); }

  // --- For the chart windows and the controller ---
  void SetPortfolioFile(const std::string& file);
  void SetCompaniesFile(const std::string& file);
  void SelectPreviousFile() { StepSelection(0); }
  void SelectPreviousName() { StepSelection(1); }
  // Steps 0 previous file, 1 previous name, 2 next name, 3 next file.
  void StepSelection(int step);
  // The dialog follows a chart's active name. The All Companies rows stay
  // as they are: they depend on the index and its order alone, and the
  // chart windows call this whenever they show their active name.
  void SetFromNameData(const TNameRecord& record);
  // The Companies file of a name in the names index, with its extension;
  // empty when none holds it.
  std::string CompaniesFileOfName(const std::string& name, const std::string& code) const;
  // Fills NameData from the chosen name's Companies file; false when no
  // name is chosen or its prices were not found.
  bool LoadChosenName();
  void ReadNeighbourFiles();
  // Asks for the next or previous file of the source file and links it;
  // false when none was chosen.
  bool AskNeighbourFile(bool next);
  // The file a next step reached names from as its previous file.
  void StoreBackLink(const std::string& from);
  // Previous file, previous name, next name, next file, Pause, AutoPlot.
  std::array<std::string, 6> NavigationHints() const;

  // --- For the dialog ---
  // Before showing: the current files, the folders, the list.
  TNameFocus Prepare();
  std::string Caption() const;
  // The kind whose files and folder the file box shows.
  int FileKind() const { return c_.Source == kSourceAllNames ? kSourceCompanies : c_.Source; }
  const std::string& Folder() const { return c_.KindFolder[FolderSlot()]; }
  std::vector<std::string> KindFiles() const;
  void ChooseSource(int source);
  void ChooseFile(const std::string& file);
  void BrowsedFile(const std::string& path);
  void ClickRow(int row);
  // Leaving the list takes the selected row's name and code.
  void TakeSelectedRow();
  void ToggleNameFirst();
  void ChooseLetter(int letter);
  void SetAllNames(bool on);
  void TypeCode(const std::string& text);
  // OK: the focus, and whether the dialog closes with NameData loaded.
  TNameFocus Ok(bool& accepted);

  int RowCount() const { return static_cast<int>(shown_.size()); }
  const TChartNameRow& Row(int i) const { return *shown_[static_cast<std::size_t>(i)]; }
  int Selected() const { return selected_; }
  const std::string& RowName(const TChartNameRow& row) const;
  const std::string& RowCode(const TChartNameRow& row) const;
  std::string NumberText() const;
  std::string NumberHint() const;
  std::string CompFileText() const;

 private:
  bool IsFileSource() const { return c_.Source != kSourceAllNames; }
  int FolderSlot() const { return c_.Source == kSourceAllNames ? 0 : c_.Source; }
  std::string SourcePath() const;
  std::string SourceStem() const;
  std::string KindExtension() const;
  void ResetFolders();
  TNameFocus FocusNeeded(bool& complete) const;
  // A neighbour's name when it is a plain name of another file of the
  // source's kind that exists in the source's folder; else empty.
  std::string KnownNeighbour(const std::string& name) const;
  void LoadList();
  void ShowRows(const std::vector<TChartNameRow>& rows, bool filter);
  void SelectChosen();
  void TakeRow(int row);
  bool StepIntoNeighbour(bool next);
  void StoreLink(int kind, const std::string& path, TFileLink link, const std::string& name);
  void SendNavigationHints() const;

  INameLoader& loader_;
  TChoice c_;
  bool nameFirst_ = true;
  bool preparedOnce_ = false;
  std::string lastCompaniesFolder_;
  TAllCompaniesRows all_;
  TCompaniesFileRows companiesRows_;
  std::vector<TChartNameRow> fileRows_;
  std::vector<const TChartNameRow*> shown_;
  int selected_ = -1;
  mutable std::string sourceKey_;
  mutable std::string sourcePath_;
};

}  // namespace tw
