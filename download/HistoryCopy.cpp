#include "download/HistoryCopy.h"

#include "companies/CopyDatesValues.h"
#include "data/Companies.h"
#include "services/GenSwitch.h"

namespace tw {

void TCompaniesHistoryCopy::CopyHistoryFile(const std::string& companiesFile,
                                            const std::filesystem::path& historyFile,
                                            const std::string& name) {
  TCopyDatesValues copy(Companies(), GenSwitch());
  copy.FileChanged = FileChanged;
  // The download went through, so a copy that stored nothing or left
  // prices out must say so, or the user believes the history arrived.
  const TCopyPricesResult result = copy.CopyHistoryFile(companiesFile, historyFile, name);
  ShowCopyOutcome(result, historyFile.filename().string(), name);
}

}  // namespace tw
