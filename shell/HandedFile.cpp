#include "shell/HandedFile.h"

#include "base/DiscNames.h"
#include "base/FileKinds.h"
#include "base/FileOps.h"
#include "base/Globals.h"
#include "base/MenuPaths.h"
#include "base/MessageBox.h"
#include "base/Status.h"
#include "base/TextCompare.h"
#include "data/PriceDataList.h"
#include "data/SelectedList.h"
#include "services/Controllers.h"
#include "services/GenSwitch.h"
#include "services/OpenWithFile.h"
#include "settings/MasterFiles.h"
#include "shell/CompImport.h"
#include "shell/MainFormHost.h"

namespace tw {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kChartNameChars = 24;

class BusyCursor {
 public:
  explicit BusyCursor(TMainFormHost& host) : host_(host) { host_.SetBusyCursor(true); }
  ~BusyCursor() { host_.SetBusyCursor(false); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

 private:
  TMainFormHost& host_;
};

// A relative path is the caller's; a bare name that is not there may be a
// data file of its kind's folder, which the classifier finds.
std::string Resolved(const std::string& path, const fs::path& callerDirectory) {
  const fs::path given(path);
  if (given.is_absolute()) return path;
  const fs::path inCaller = callerDirectory / given;
  std::error_code ignored;
  if (given.has_parent_path() || fs::exists(inCaller, ignored)) return inCaller.string();
  return path;
}

// Whether the file can be read, in the words the message gives.
TStatus Readable(const std::string& path) {
  std::error_code error;
  if (fs::is_directory(path, error))
    return TStatus::Of(StatusCode::IsFolder, "it is a folder, not a file");
  int fd = -1;
  if (const int failed = Files().OpenForReading(path, fd)) return TStatus::FromErrno(failed);
  Files().Close(fd);
  return TStatus::Ok();
}

void ReportCannotOpen(const std::string& path, const std::string& reason) {
  TaskMsgDlg("Cannot Open File",
             "Cannot open the file\r      " + path + "\r\r" + "Reason: " + reason + ".", true,
             MsgKind::Warning, mbOK);
}

bool IsDataKind(int kind) { return kind >= fkPortfolio && kind <= fkBank; }

// The Companies file of histories whose code no Companies file holds; the
// next such history replaces it.
constexpr const char* kTempCompanies = "temp";

void ReportTemporaryFile(const std::string& code) {
  TaskMsgDlg("Prices in Temporary File",
             "No Companies file holds the code [" + code + "], so its prices have gone into the " +
                 "temporary Companies file \"" + kTempCompanies + "\".\r\r" +
                 "The next price history of a code that no Companies file holds replaces that " +
                 "file. To keep these prices, save it under another name (" +
                 MenuPath(TMenuPlace::SaveCompaniesAs) + ").",
             true, MsgKind::Information, mbOK);
}

}  // namespace

void THandedFile::OpenHandedFile(const std::string& path, bool closeAfter,
                                 const fs::path& callerDirectory) {
  if (path.empty() || SameText(path, "/a")) return;
  BusyCursor busy(host_);
  std::string full = Resolved(path, callerDirectory);
  const int kind = TOpenWithFile(Probe).Classify(full, callerDirectory);
  if (full.empty()) full = (callerDirectory / path).string();
  if (const TStatus readable = Readable(full); !readable.ok()) {
    ReportCannotOpen(full, readable.Text());
    return;
  }

  TGenSwitch& gen = GenSwitch();
  if (IsDataKind(kind)) {
    if (gen.Saver.AskSaveModified(kind)) gen.Files.OpenFile(kind, full);
  } else if (kind == fkScreen && CompImport && CompImport->OffersCharts()) {
    CompImport->PlotScreenFile(full);
  } else if (kind > kClassImportBase && kind < kClassPriceBase && CompImport) {
    ImportPriceFile(full);
  } else if (kind > kClassPriceBase && gen.DownSwitch) {
    ImportDownloadedFile(full, kind - kClassPriceBase, closeAfter);
  } else {
    ReportCannotOpen(full, "it is not a file that this program can open");
  }
}

void THandedFile::ImportPriceFile(const std::string& path) {
  if (!CompImport) return;
  BusyCursor busy(host_);
  TGenSwitch& gen = GenSwitch();
  const std::string code = ModelNameOfPath(path);
  std::string name;
  const int source = MasterFiles.CurrentSource;
  if (source >= 1 && source <= MasterFiles.Count) {
    name = lists_.Select(source).NameOfCode(code);
  }
  // The file is named by its security's code, so the Companies file that
  // holds the code is where the prices belong, whether or not downloads
  // match names by code.
  std::string file = NamesIndex().FileOfCode(code);
  if (file.empty()) file = NamesIndex().FileOfCodeOrName(name, code);
  name = NamesIndex().NameOfCode(code);

  if (!gen.Saver.AskSaveModified(fkCompanies)) return;
  const std::string companies =
      (fs::path(DataPaths[fkCompanies]) / (file + std::string(DottedExtension(fkCompanies))))
          .string();
  const bool temporary = file.empty() || !gen.Files.LoadFileQuiet(fkCompanies, companies);
  if (temporary) gen.Files.NewFileNamed(fkCompanies, kTempCompanies, "Temporary file");
  // A name made for the history is its code, and keeps it, so that a
  // later history or download of the code finds it.
  if (name.empty()) name = code;

  const bool stored = CompImport->CopyPricesFromFile(path, name, code);
  // A "temp" file left from an earlier import is replaced by the safe
  // save, so it is never deleted before its successor is written.
  gen.Saver.SaveFile(fkCompanies);
  if (stored && temporary) ReportTemporaryFile(code);
  // The chart of the prices follows: the speed bar turns to its page.
  gen.ShowKindPage(fkScreen);
  CompImport->PlotPriceChart(name.substr(0, kChartNameChars));
}

void THandedFile::ImportDownloadedFile(const std::string& path, int source, bool closeAfter) {
  TDownController* down = GenSwitch().DownSwitch;
  if (!down) return;
  if (!UpdateUnattended(*down, path, source) || !closeAfter) return;
  down->CloseDownloadList(source);
  host_.CloseMainWindow();
}

bool THandedFile::UpdateUnattended(TDownController& down, const std::string& path, int source) {
  BusyCursor busy(host_);
  const bool wasBatch = BatchMode;
  BatchMode = true;
  down.ShowDownloadList(source);
  const bool ran = down.UpdateFromFile(source, path);
  BatchMode = wasBatch;
  return ran;
}

}  // namespace tw
