/*
 * Carries a file's new name into the Portfolio records that still hold the old one. The run loads
 * the Portfolio files of the folder one after another as the current Portfolio, replaces names
 * there according to the kind of the renamed file, and saves a file only when the number of
 * replacements is above zero. Each file reached ends in one of four results: updated, unchanged,
 * not loaded or not saved, and the closing message is built from these. The Portfolio passed in
 * must be the one the loader fills, because the replacing works on it straight after each load.
 */
#include "portfolio/RenameInPortfolioFiles.h"

#include <filesystem>
#include <vector>

#include "base/CurrentFile.h"
#include "base/DiscNames.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/TextCompare.h"
#include "controls/OpenFileList.h"
#include "controls/RunContext.h"
#include "data/Portfolio.h"
#include "services/GenSwitch.h"

namespace tw {

namespace {

constexpr std::size_t kFileNameChars = 16;

// Replaces name when it is the renamed file; true when it did.
bool ReplaceName(std::string& name, std::string_view oldName, const std::string& newName) {
  if (!SameText(name, oldName)) return false;
  name = newName;
  return true;
}

int ReplaceInList(TAssocFiles& list, std::string_view oldName, const std::string& newName) {
  int replaced = 0;
  // Records are numbered from 1, and each true from ReplaceName adds 1 to the sum.
  for (int n = 1; n <= list.Count(); ++n)
    replaced += ReplaceName(list.Rec(n).FileName, oldName, newName);
  return replaced;
}

// A transfer's linked file is the other Portfolio, never a Bank file.
bool IsTransfer(const TTransactionRec& transaction) {
  return transaction.TransType == 'T' || transaction.TransType == 't';
}

int ReplaceBankPostings(TPortfolio& p, std::string_view oldName, const std::string& newName) {
  int replaced = 0;
  for (int n = 1; n <= p.Transactions.Count(); ++n) {
    TTransactionRec& transaction = p.Transactions.Rec(n);
    if (!IsTransfer(transaction)) replaced += ReplaceName(transaction.LinkedFile, oldName, newName);
  }
  // A dividend has a Bank file field of its own, so no transfer test is needed here.
  for (int n = 1; n <= p.Dividends.Count(); ++n)
    replaced += ReplaceName(p.Dividends.Rec(n).BankFile, oldName, newName);
  return replaced;
}

// One file of the run: loaded as the current Portfolio, mended and saved
// when something was replaced, quietly, as in any run over many files: the
// recent lists stay as the user left them.
void RenameInFile(TGenSwitch& gen, TPortfolio& p, const std::string& path, int kind,
                  const std::string& oldName, const std::string& newName, TRenameCounts& counts) {
  if (!gen.Files.LoadFileOfKind(fkPortfolio, path, false, true)) {
    ++counts.NotLoaded;
    return;
  }
  // Set once the load has replaced the current Portfolio, even if no name changes in it; a failed
  // load returns before this.
  ReloadAll = true;
  // The lock is tested first: were the two swapped, a locked Portfolio would be altered in memory
  // before being counted as unchanged.
  if (Current(fkPortfolio).Locked || ReplaceRenamedFile(p, kind, oldName, newName) == 0) {
    ++counts.Unchanged;
    return;
  }
  gen.FileModified(fkPortfolio);
  if (gen.Saver.SaveFileInRun(fkPortfolio, true))
    ++counts.Updated;
  else
    counts.NotSaved.Add(std::filesystem::path(path).filename().string(), gen.Saver.LastFailure());
}

std::string CountLine(const std::string& label, int count) {
  return label + ": " + std::to_string(count);
}

}  // namespace

int ReplaceRenamedFile(TPortfolio& p, int kind, std::string_view oldName,
                       std::string_view newName) {
  // Cut once for all uses, so lists, transactions and dividends get the same text: a new name of
  // 20 characters is stored as its first 16.
  const std::string name(newName.substr(0, kFileNameChars));
  switch (kind) {
    case fkPortfolio:
      return ReplaceInList(p.PortfolioFiles, oldName, name);
    case fkCompanies:
      return ReplaceName(p.TotalsFile, oldName, name);
    case fkBank:
      // Both counts are added: a Bank file listed once and named by three transactions and one
      // dividend gives 5.
      return ReplaceInList(p.BankFiles, oldName, name) + ReplaceBankPostings(p, oldName, name);
    default:
      return 0;
  }
}

std::string RenameCountsText(const TRenameCounts& counts) {
  std::string text = CountLine("Portfolio files updated", counts.Updated) + "\r" +
                     CountLine("Left unchanged", counts.Unchanged) + "\r" +
                     CountLine("Could not be loaded", counts.NotLoaded);
  if (counts.NotSaved.Count() > 0) text += "\r" + counts.NotSaved.Line();
  if (counts.Cancelled) text += "\r\rThe update was cancelled.";
  return text;
}

bool RenameInPortfolioFolder(TGenSwitch& gen, TPortfolio& p, int kind, const std::string& oldName,
                             const std::string& newName, TRenameCounts& counts,
                             TRunContext& context) {
  // Asked once for the run, not again before each file.
  if (!gen.Saver.AskSaveModified(fkPortfolio)) return false;
  TCheckProgress* progress = context.Progress;
  const std::filesystem::path folder = DataPaths[fkPortfolio];
  // The list is taken once before the loop, so what the run itself saves cannot change which files
  // it visits.
  const std::vector<std::string> files = FolderFiles(folder, "*" + DottedExtension(fkPortfolio));
  const int n = static_cast<int>(files.size());
  if (progress) progress->SetMaximum(n);
  for (int i = 0; i < n; ++i) {
    // Tested between files, never within one: after a cancel the files already saved keep the new
    // name, the rest keep the old, and the result is still true.
    if (!RunGoesOn(context, progress)) {
      counts.Cancelled = true;
      break;
    }
    if (progress) {
      // The bar shows files finished, the text the file in hand: for the third of 12 the bar
      // stands at 2 beside "3 of 12".
      progress->SetProgress(i);
      progress->SetFileName(std::to_string(i + 1) + " of " + std::to_string(n) + ": " +
                            ShownDiscName(files[i]));
    }
    RenameInFile(gen, p, (folder / files[i]).string(), kind, oldName, newName, counts);
  }
  return true;
}

}  // namespace tw
