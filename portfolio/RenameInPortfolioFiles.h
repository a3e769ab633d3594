#pragma once
// Mending the references to a renamed file in the Portfolio files of the
// Portfolio folder: a renamed Portfolio file in the lists of associated
// Portfolio files, a renamed Bank file in the lists of associated Bank
// files and in the transactions and dividends posted to it, a renamed
// Companies file as the file that keeps a Portfolio's total value.
#include <string>
#include <string_view>

#include "controls/CheckProgress.h"
#include "services/NotSavedFiles.h"

namespace tw {

class TGenSwitch;
class TPortfolio;
struct TRunContext;

// Replaces oldName by newName (cut to a file name's 16 characters)
// wherever p names the renamed file of that kind (1 Portfolio, 2
// Companies, 3 Bank); names compare without regard to case. A transfer's
// other Portfolio file is no Bank file, so a Bank rename leaves it alone.
// Returns how many names were replaced.
int ReplaceRenamedFile(TPortfolio& p, int kind, std::string_view oldName, std::string_view newName);

// What a run over the folder did with its files.
struct TRenameCounts {
  int Updated = 0;    // something replaced, and saved
  int Unchanged = 0;  // nothing to replace, or locked against updates
  int NotLoaded = 0;
  TNotSavedFiles NotSaved;  // something replaced, but the save failed
  bool Cancelled = false;
};

// The message that ends the run.
std::string RenameCountsText(const TRenameCounts& counts);

// After the save question for a modified current Portfolio (false when
// the user cancels it, and nothing else happens), loads every Portfolio
// file of the Portfolio folder in name order as the current Portfolio,
// until the context's Cancel is requested, and saves only those in which a name was
// replaced; files locked against updates are left as they are. The recent
// lists stay as they were. The last file that loaded stays loaded, with
// ReloadAll set for the refresh that the caller makes. The progress box,
// when the context has one, shows "3 of 12: name.ac7" for each file, and
// its Cancel stops the run as the context's does.
bool RenameInPortfolioFolder(TGenSwitch& gen, TPortfolio& p, int kind, const std::string& oldName,
                             const std::string& newName, TRenameCounts& counts,
                             TRunContext& context);

}  // namespace tw
