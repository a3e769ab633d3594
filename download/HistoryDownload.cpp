/*
 * Fetches one share's price history and copies it into the Companies file. The dialog's choice is
 * checked against the sources, the file name is built from code and extension, and the copy runs
 * only after a download that did not fail.
 */
#include "download/HistoryDownload.h"

#include "download/DownloadUrls.h"

namespace tw {

std::string HistoryFileName(const std::string& code, const std::string& extension) {
  if (code.empty() || code == "-") return {};
  std::string name = code;
  if (name.back() == '.') name.back() = '_';
  name += "." + extension;
  // The test sees the finished name, so an unsuitable extension empties it as well.
  return IsPlainFileName(name) ? name : std::string();
}

THistoryProblem CheckHistoryChoice(const THistoryChoice& choice, const TMasterFiles& sources) {
  if (choice.Code.empty() || choice.Code == "-")
    return {"Cannot Download", "No code name entered for " + choice.Name};
  // This range test must come before the lookup below, which uses the number as an index.
  if (choice.Source < 1 || choice.Source > sources.Count)
    return {"Cannot Download", "No data source is chosen"};
  const TMasterFile& source = sources.Sources[choice.Source];
  if (source.Method != dmInternet)
    return {"Cannot Download", "Download method for " + source.Name + " is not Internet"};
  if (source.HistsLocation.empty())
    return {"Cannot Download", "Download location for histories for " + source.Name + " is blank"};
  if (HistoryFileName(choice.Code, source.PriceFile.Extension).empty())
    return {"Cannot Download", "The code " + choice.Code + " cannot name a file"};
  return {};
}

TDownloadOutcome TDownHistoryDlg::Execute(const std::vector<std::string>& names,
                                          const std::string& name) {
  THistoryChoice choice;
  // Cancel and an unusable choice both return a default outcome, without a message from here.
  if (!dialog_.Choose(names, name, choice) || CheckHistoryChoice(choice, sources_).Any()) return {};
  const TMasterFile& source = sources_.Sources[choice.Source];
  const std::string file = HistoryFileName(choice.Code, source.PriceFile.Extension);
  const TDownloadOutcome outcome = dialup_.DownloadHistoryFile(choice.Source, file);
  if (!outcome.Failed)
    copy_.CopyHistoryFile(CompaniesFile, std::filesystem::path(source.Path) / file, choice.Name);
  return outcome;
}

}  // namespace tw
