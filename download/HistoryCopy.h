#pragma once
// The copy step of the price-history download: the downloaded file's
// prices into the share's name of the Companies file, through
// TCopyDatesValues::CopyHistoryFile, the user told what stopped it or
// what it left out.
#include <functional>

#include "download/HistoryDownload.h"

namespace tw {

class TCompanies;
class TGenSwitch;

class THistoryCopy : public THistoryCopyPort {
 public:
  THistoryCopy(TCompanies& companies, TGenSwitch& gen) : companies_(companies), gen_(gen) {}

  // The Companies controller's CompaniesFileChanged, called when the copy
  // changed the file.
  std::function<void()> FileChanged;

  void CopyHistoryFile(const std::string& companiesFile, const std::filesystem::path& historyFile,
                       const std::string& name) override;

 private:
  TCompanies& companies_;
  TGenSwitch& gen_;
};

}  // namespace tw
