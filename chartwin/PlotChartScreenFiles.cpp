// The chart window's screen files, its custom-screen commands and its
// printed and saved pictures.
#include <filesystem>

#include "base/DiscNames.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/MessageBox.h"
#include "chartwin/PlotChartModel.h"
#include "chartwin/ScreenFileName.h"
#include "companies/ChartPorts.h"
#include "companies/CompSwitch.h"
#include "data/PortfolioFileNames.h"
#include "shell/Screen1Items.h"

namespace tw {

namespace {

constexpr char kAutoPlotScreen[] = "auto01";
constexpr char kCannotSaveScreen[] = "Cannot Save Screen";

// Joins the parts without testing the name, so a name handed in from outside has to pass
// IsPlainBaseName before it comes here, as SaveScreenByName arranges. CloseQuery passes the fixed
// auto01.
std::filesystem::path ScreenFolderFile(const std::string& name) {
  return std::filesystem::path(DataPaths[fkScreen]) /
         (DiscNameOf(name) + DottedExtension(fkScreen));
}

void TellScreenNotSaved(const std::filesystem::path& file, const TStatus& why) {
  const bool discFull = why.code() == StatusCode::DiscFull;
  TaskMsgDlg(kCannotSaveScreen,
             std::string(discFull ? "Disc Full: " : "") + "Cannot save screen file\r\r" +
                 ShownDiscName(file.string()) + "\r\r" + why.Sentence(),
             false, MsgKind::Warning, mbOK);
}

}  // namespace

bool TPlotChartModel::LoadScreenFile(const std::filesystem::path& file) {
  RefreshItems();
  Repaint();
  const bool loaded = screen_.LoadScreenFile(file, loader_);
  // The window items are refreshed after a failed load as well; the caller learns of the failure
  // only from the result.
  RefreshWindowItems();
  return loaded;
}

// Only remembers the three names and touches no file. LoadScreen calls it after the load has
// succeeded, so a failed load leaves the earlier record standing.
void TPlotChartModel::SetScreenFile(const std::string& fileName, const std::string& title,
                                    const std::string& storedName) {
  screenFile_ = {fileName, title, storedName};
}

// A false result has already been explained to the user, whether the name was refused or the write
// failed, so a caller needs no message of its own.
bool TPlotChartModel::SaveScreenByName(const std::string& name) {
  if (name.empty() || !IsPlainBaseName(name)) {
    TaskMsgDlg(kCannotSaveScreen,
               name.empty() ? std::string("A screen is saved under a name, and none was given.")
                            : "Screen name: " + name +
                                  "\r\rA screen name is the name of a file in the Screen folder: "
                                  "it may not hold \"/\", \"\\\", \"..\" or control characters.",
               false, MsgKind::Warning, mbOK);
    return false;
  }
  const std::filesystem::path file = ScreenFolderFile(name);
  const TStatus saved = screen_.SaveScreenFile(file, false);
  if (!saved.ok()) TellScreenNotSaved(file, saved);
  return saved.ok();
}

// Returns nothing, so a failed save is reported but cannot hold up the caller.
void TPlotChartModel::CloseQuery() {
  // A screen without a name has nothing to keep.
  if (screen_.ScreenKind != TScreenData::kAutoPlotScreen || !HasName1()) return;
  // This kAutoPlotScreen is the file name auto01 from the top of the file; the one in the test
  // above is the screen kind in TScreenData.
  const std::filesystem::path file = ScreenFolderFile(kAutoPlotScreen);
  if (const TStatus saved = screen_.SaveScreenFile(file, true); !saved.ok())
    TellScreenNotSaved(file, saved);
}

// An empty fileName means printing, any other means saving under that name; the failure message
// follows the same split.
void TPlotChartModel::PrintOrSave(const std::string& fileName, int copies) {
  const TStatus done = screen_.PrintOrSavePicture(fileName, copies);
  if (done.ok()) return;
  if (fileName.empty())
    TaskMsgDlg("Cannot Print Chart", done.Sentence(), false, MsgKind::Warning, mbOK);
  else
    TaskMsgDlg("Cannot Save Chart",
               "Cannot save the chart as\r\r" + ShownDiscName(fileName) + "\r\r" + done.Sentence(),
               false, MsgKind::Warning, mbOK);
}

// --- Custom screens ---

void TPlotChartModel::LoadScreen() {
  // Comes before the choice of a file, so the tools are cancelled even when the user then chooses
  // nothing.
  CancelAllTools();
  const std::string file = Links.ChooseSavedScreen ? Links.ChooseSavedScreen() : std::string();
  if (file.empty()) return;
  const std::optional<std::string> stored = ScreenFileStoredName(file);
  // Only a stored name that is present but empty makes the screen unnamed. When no stored name
  // comes back at all, the screen is loaded without asking for one.
  const bool unnamed = stored && stored->empty();
  if (unnamed) {
    if (!NameDialog || !NameDialog->Execute()) return;
    // The name has to be fixed before the load below; cancelling the dialog returns before
    // anything is loaded.
    SetFixedName(NameDialog->NameData());
  }
  if (!screen_.LoadScreenFile(file, loader_)) return;
  // Keeps the bare file name without its folder, and an empty stored name where none was found.
  SetScreenFile(std::filesystem::path(file).filename().string(),
                TCompSwitch::ReadScreenFileTitle(file), stored.value_or(std::string()));
  if (unnamed) {
    screen_.SetActiveName(1);
    ReplotNames();
  } else {
    UpdateNameHint();
    UpdateNamesBar();
    screen_.RefreshScreen();
    Repaint();
  }
  UpdateScaleButtons();
  UpdateItemChecks();
  UpdateItemStates();
}

// This edition saves, deletes and lists no screens of its own.
void TPlotChartModel::SaveScreen() {}
void TPlotChartModel::DeleteScreen() {}
void TPlotChartModel::ScreenMenuEntries() { UpdateCustomScreenItem(); }

void TPlotChartModel::UpdateSavedScreenItems() {
  const std::string why = "Saved screens are not part of this edition";
  // The same link that LoadScreen tests, so the item is enabled exactly when there is a chooser to
  // call.
  const bool canLoad = static_cast<bool>(Links.ChooseSavedScreen);
  Enable(TChartItem::LoadScreen, canLoad);
  if (!canLoad) Hint(TChartItem::LoadScreen, why);
  for (TChartItem item : {TChartItem::SaveScreen, TChartItem::DeleteScreen}) {
    Enable(item, false);
    Hint(item, why);
  }
}

void TPlotChartModel::UpdateCustomScreenItem() {
  const TScreen1Items items = UpdateScreen1MenuItems({});
  State(TChartItem::CustomScreen1).Caption = items.MenuCaption;
  Enable(TChartItem::CustomScreen1, items.MenuEnabled);
}

}  // namespace tw
