#include "download/HistoryCopy.h"

#include "companies/CopyDatesValues.h"

namespace tw {

void THistoryCopy::CopyHistoryFile(const std::string& companiesFile,
                                   const std::filesystem::path& historyFile,
                                   const std::string& name) {
  TCopyDatesValues copy(companies_, gen_);
  copy.FileChanged = FileChanged;
  const TCopyPricesResult result = copy.CopyHistoryFile(companiesFile, historyFile, name);
  ShowCopyOutcome(result, historyFile.filename().string(), name);
}

}  // namespace tw
