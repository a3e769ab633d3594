#pragma once
// The copy of a downloaded price history into a name of a Companies file,
// by the Companies copy engine.
#include "base/Wiring.h"
#include "download/HistoryDownload.h"

namespace tw {

class TCompaniesHistoryCopy : public THistoryCopyPort {
 public:
  // The Companies controller's CompaniesFileChanged.
  THook<void()> FileChanged;

  void CopyHistoryFile(const std::string& companiesFile, const std::filesystem::path& historyFile,
                       const std::string& name) override;
};

}  // namespace tw
