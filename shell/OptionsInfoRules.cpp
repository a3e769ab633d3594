/*
 * Locks loaded files at once, but keeps the choice of total-value file as text in the host.
 * FillTotalFile sets that text, TotalFiles builds the list, TotalIndex finds the text in it and
 * ChooseTotalFile replaces it. Changes raise the data flag of the file kind concerned.
 */
#include "shell/OptionsInfoRules.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "base/DiscNames.h"
#include "base/FileKinds.h"
#include "base/MessageBox.h"
#include "base/TextCompare.h"

namespace tw {

std::string TOptionsInfoRules::LockCaption(int kind) {
  const TCurrentFile& file = Current(kind);
  if (!file.Loaded) return "  -";
  return "  " + file.Name + DottedExtension(kind);
}

bool TOptionsInfoRules::LockEnabled(int kind) { return Current(kind).Loaded; }

void TOptionsInfoRules::SetLocked(int kind, bool locked) {
  // Without a loaded file, or with the lock already as asked, neither the panel nor the flags are
  // touched.
  if (!LockEnabled(kind) || Current(kind).Locked == locked) return;
  SetCurrentLocked(kind, locked);
  host_.Services().ShowCurrentFile(kind);
  switch (kind) {
    case fkPortfolio:
      host_.Flags.PortData = true;
      break;
    case fkCompanies:
      host_.Flags.CompData = true;
      host_.Flags.NamesIndex = true;
      break;
    case fkBank:
      host_.Flags.BankData = true;
      break;
  }
}

void TOptionsInfoRules::FillTotalFile() {
  std::string name;
  if (Current(fkPortfolio).Loaded) name = host_.Services().PortfolioTotalFile();
  // The placeholder stands alone; a real name gets the Companies extension, because the total is
  // kept in a Companies file.
  host_.TotalFile = name.empty() || name == kNoFileName ? std::string(kNoFileName)
                                                        : name + DottedExtension(fkCompanies);
  host_.TotalFileFilled = true;
}

std::vector<std::string> TOptionsInfoRules::TotalFiles() {
  std::vector<std::string> files;
  const std::string extension = DottedExtension(fkCompanies);
  std::error_code error;
  // With the error code given, a folder that cannot be opened yields no entries instead of
  // throwing, so the list holds just the placeholder.
  for (const auto& entry : std::filesystem::directory_iterator(DataPaths[fkCompanies], error)) {
    const auto& path = entry.path();
    if (!entry.is_regular_file(error) || !SameText(path.extension().string(), extension)) continue;
    if (std::optional<std::string> name = DataFileNameOf(path.filename().string()))
      files.push_back(std::move(*name));
  }
  std::sort(files.begin(), files.end(),
            [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
  // Inserted after sorting so that the placeholder is item 0, as TotalIndex expects.
  files.insert(files.begin(), std::string(kNoFileName));
  return files;
}

int TOptionsInfoRules::TotalIndex(const std::vector<std::string>& files) const {
  // Starts at 1 because item 0 is the placeholder, which is also the answer when nothing matches.
  for (std::size_t i = 1; i < files.size(); ++i)
    if (SameText(files[i], host_.TotalFile)) return static_cast<int>(i);
  return 0;
}

std::string TOptionsInfoRules::ChooseTotalFile(const std::string& text) {
  std::string chosen = text;
  // The file already chosen is not tested again, so it can be kept even when full.
  if (chosen != kNoFileName && !SameText(chosen, host_.TotalFile) &&
      host_.Services().CompaniesFileFull(chosen)) {
    TaskMsgDlg("File Full",
               "The Companies file [" + chosen + "] is already full.\r\r" +
                   "Either select another existing Companies file " +
                   "or start a new Companies file (eg. totals2." +
                   std::string(FileExtension(fkCompanies)) + ").",
               false, MsgKind::Warning, mbOK);
    chosen = std::string(kNoFileName);
  }
  if (chosen.empty()) return host_.TotalFile;
  // Runs after a refusal too: if the host named a file, the fall back to the placeholder counts as
  // a change.
  if (!SameText(chosen, host_.TotalFile)) host_.Flags.PortData = true;
  host_.TotalFile = chosen;
  return chosen;
}

}  // namespace tw
