// The chart-name dialog's previous and next steps, the file chain they
// follow and the hints of the navigation items.
#include <algorithm>
#include <filesystem>

#include "base/CurrentFile.h"
#include "base/DiscNames.h"
#include "base/FileKinds.h"
#include "base/MessageBox.h"
#include "base/PathUtils.h"
#include "base/TextCompare.h"
#include "chartwin/ChartNameModel.h"
#include "data/Companies.h"
#include "data/DataFileHeader.h"
#include "data/NamedFiles.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileNames.h"
#include "services/ControllerNotices.h"
#include "services/GenSwitch.h"
#include "settings/OptOperation.h"

namespace tw {

namespace {

// Longest file name, extension included, that the hints of the neighbour files show; with a
// three-letter extension that leaves eight characters for the name. A longer one shows as "-".
constexpr std::size_t kHintNameChars = 12;

// Companies files are asked through TCompanies, other kinds through their header. A header that
// cannot be read counts as not locked, so StoreLink goes on to the write and reports the status
// that gives.
bool FileLocked(int kind, const std::string& path) {
  if (kind == fkCompanies) return TCompanies::IsFileLocked(path);
  TDataFileHeader header;
  return ReadHeaderOfFile(path, kind, header).ok() && header.Locked;
}

}  // namespace

// Steps 0 to 3 follow the navigation items. With a file source they are the previous file, the
// previous name, the next name and the next file; in the names list 0 and 3 are the long steps.
// Other values do nothing.
void TChartNameModel::StepSelection(int step) {
  if (step < 0 || step > 3) return;
  // Taken before a file step replaces the source, so that the next file can be given a link back
  // to this one.
  const std::string from = SourceStem();
  LoadList();
  // The file's own links count, however the choice was made.
  ReadNeighbourFiles();
  int row = selected_;
  bool nextFileReached = false;
  bool fileStep = false;
  if (IsFileSource()) {
    int kind = step;
    // Stepping off either end of a file turns into a file step: with 40 rows, step 2 on row 39
    // becomes kind 3, and step 1 on row 0 becomes kind 0.
    if (step == 1 && row <= 0) kind = 0;
    if (step == 2 && row == RowCount() - 1) kind = 3;
    if (kind == 0 || kind == 3) {
      // A neighbour the user declined to name leaves everything as it was.
      if (!StepIntoNeighbour(kind == 3)) return SendNavigationHints();
      fileStep = true;
      nextFileReached = kind == 3;
      // It is step, not kind, that tells a jump to the previous file from walking back into it:
      // the jump lands on its first row, the walk on its last. The next file is entered at its
      // first row either way.
      row = kind == 3 || step == 0 ? 0 : RowCount() - 1;
    } else {
      row += kind == 1 ? -1 : 1;
    }
  } else {
    const int by = step == 0 || step == 3 ? kAllNamesStep : 1;
    row += step <= 1 ? -by : by;
  }
  if (RowCount() == 0) {
    // An empty list leaves no name behind, so the one shown before cannot be taken for a name of
    // this source.
    SetNameAndCode({}, {});
    selected_ = -1;
  } else {
    // A long step may overshoot and stops at the end of the list: fifty back from row 20 gives -30
    // and takes row 0. RowCount is above 0 here, which clamp needs for its upper bound.
    TakeRow(std::clamp(row, 0, RowCount() - 1));
  }
  // The source has changed, so its neighbours are read again. This comes before StoreBackLink,
  // which compares the new file's previous link with from.
  if (fileStep) ReadNeighbourFiles();
  // Going forward alone writes a back link. A file of the same name, reached in another folder,
  // gets none, as it would appear to link to itself.
  if (nextFileReached && !SameText(SourceStem(), from)) StoreBackLink(from);
  LoadChosenName();
  SendNavigationHints();
}

bool TChartNameModel::StepIntoNeighbour(bool next) {
  // A reference, so that the name AskNeighbourFile stores in the same field is the one used below.
  const std::string& neighbour = next ? c_.NextFile : c_.PreviousFile;
  if (neighbour.empty() && !AskNeighbourFile(next)) return false;
  c_.KindFile[c_.Source] = neighbour + "." + KindExtension();
  LoadList();
  return true;
}

// --- The file chain ---

std::string TChartNameModel::KnownNeighbour(const std::string& name) const {
  // A link counts when it is a plain base name, differs from the source and its file exists in the
  // folder. Anything else comes back empty, and a step that way then asks the user for a file.
  if (name.empty() || name == kNoFileName || !IsPlainBaseName(name)) return {};
  if (SameText(name, SourceStem())) return {};
  return ExistingKindFile(Folder(), name, KindExtension()).empty() ? std::string() : name;
}

void TChartNameModel::ReadNeighbourFiles() {
  if (c_.Source != kSourcePortfolio && c_.Source != kSourceCompanies) return;
  const std::string path = SourcePath();
  std::string next;
  std::string previous;
  // The loaded file's links are its document's; a file the list was read
  // from gave its links with it.
  const bool read = c_.Source == kSourceCompanies && !IsOpenFilePath(fkCompanies, path) &&
                    companiesRows_.Links(path, next, previous);
  // Without a path both names stay empty, which clears the neighbours below.
  if (!path.empty() && !read) {
    if (c_.Source == kSourcePortfolio)
      TPortfolio::ReadNextPrevOfFile(path, next, previous);
    else
      TCompanies::ReadNextPrevFiles(path, next, previous);
  }
  c_.PreviousFile = KnownNeighbour(previous);
  c_.NextFile = KnownNeighbour(next);
  // The name's record carries the chain with it: Extra1 holds the previous file, Extra2 the next.
  c_.NameData.Extra1 = c_.PreviousFile;
  c_.NameData.Extra2 = c_.NextFile;
  c_.NameData.SourceFile = SourceStem();
}

bool TChartNameModel::AskNeighbourFile(bool next) {
  if (!Chooser || (c_.Source != kSourcePortfolio && c_.Source != kSourceCompanies)) return false;
  // Taken before the folder below may change, so that the link is written to the file being left.
  const std::string sourcePath = SourcePath();
  const std::optional<TNeighbourChoice> choice =
      Chooser->Choose(c_.Source, next, c_.KindFile[c_.Source], Folder());
  if (!choice) return false;
  const std::string name = FileNameNoExt(choice->File);
  if (name.empty() || !IsPlainBaseName(name) || name.size() > kFileNameLength) return false;
  const bool sameFolder = choice->Folder.empty() ||
                          std::filesystem::path(choice->Folder) == std::filesystem::path(Folder());
  // The source cannot be its own neighbour, but a file of the same name in another folder can.
  if (sameFolder && SameText(name, SourceStem())) return false;
  if (!choice->Folder.empty()) c_.KindFolder[FolderSlot()] = StripBackslash(choice->Folder);
  (next ? c_.NextFile : c_.PreviousFile) = name;
  StoreLink(c_.Source, sourcePath, next ? TFileLink::Next : TFileLink::Previous, name);
  return true;
}

void TChartNameModel::StoreBackLink(const std::string& from) {
  // A file that already names from as its previous one is not written again.
  if (from.empty() || SameText(c_.PreviousFile, from)) return;
  c_.PreviousFile = from;
  c_.NameData.Extra1 = from;
  StoreLink(c_.Source, SourcePath(), TFileLink::Previous, from);
}

void TChartNameModel::StoreLink(int kind, const std::string& path, TFileLink link,
                                const std::string& name) {
  if (path.empty()) return;
  // The open file's links change in memory and the file is marked modified; another file is
  // written on disc at once.
  if (IsOpenFilePath(kind, path)) {
    const TCurrentFile& open = Current(kind);
    if (open.Locked) return;
    // SetCurrentChain takes both links, so the one not being stored is passed on as it stands.
    const std::string next = link == TFileLink::Next ? name : open.NextFile;
    const std::string previous = link == TFileLink::Previous ? name : open.PreviousFile;
    SetCurrentChain(kind, next, previous);
    GenSwitch().FileModified(kind);
    return;
  }
  if (FileLocked(kind, path)) return;
  // The rows kept in memory are dropped even if the write leaves the file's size and time looking
  // the same.
  companiesRows_.Forget();
  const TStatus status = WriteFileLink(kind, path, link, name);
  if (status.ok()) return;
  TaskMsgDlg("Cannot Link Files",
             "Cannot store " + name + " as the " + (link == TFileLink::Next ? "next" : "previous") +
                 " file of " + ShownDiscName(std::filesystem::path(path).filename().string()) +
                 ".\r\r" + status.Sentence(),
             true, MsgKind::Warning, mbOK);
}

// --- Hints ---

std::array<std::string, 6> TChartNameModel::NavigationHints() const {
  // Places 0 to 3 match the steps of StepSelection; 4 and 5 belong to Pause and AutoPlot.
  std::array<std::string, 6> hints;
  if (!IsFileSource()) {
    hints[0] = "Plot chart for name fifty names back in Company names list";
    hints[1] = "Plot chart for previous name in Company names list";
    hints[2] = "Plot chart for next name in Company names list";
    hints[3] = "Plot chart for name fifty names forward in Company names list";
  } else {
    const std::string kind(FolderKindName(c_.Source));
    const auto shown = [this](const std::string& name) {
      const std::string file = name + "." + KindExtension();
      return name.empty() || file.size() > kHintNameChars ? std::string("-") : file;
    };
    const std::string& source = c_.KindFile[c_.Source];
    hints[0] =
        "Plot chart for first name in previous " + kind + " file [" + shown(c_.PreviousFile) + "]";
    hints[1] = "Plot chart for previous name in this " + kind + " file [" + source + "]";
    hints[2] = "Plot chart for next name in this " + kind + " file [" + source + "]";
    hints[3] = "Plot chart for first name in next " + kind + " file [" + shown(c_.NextFile) + "]";
  }
  hints[4] = "Pause AutoPlot";
  hints[5] =
      "AutoPlot: Plot chart for next name after " + std::to_string(MiscOper.AutoDelay) + " seconds";
  return hints;
}

void TChartNameModel::SendNavigationHints() const {
  CompNotices().DoNavigationHints(NavigationHints());
}

}  // namespace tw
