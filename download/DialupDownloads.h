#pragma once
// The download-list commands' downloads, run by the dial-up and download
// driver.
#include "download/DialupDlg.h"
#include "download/ListServices.h"

namespace tw {

class TDialupDownloads : public TListDownloads {
 public:
  explicit TDialupDownloads(TDialupDlg& dialup) : dialup_(dialup) {}

  TDownloadOutcome PriceFile(int source, const std::string& fileName,
                             TMissingDays missing) override;
  TDownloadOutcome PriceFiles(int source, const std::vector<std::string>& files,
                              TMissingDays missing) override;
  TDownloadOutcome NamesFile(int source, const std::string& fileName) override;

 private:
  TDialupDlg& dialup_;
};

}  // namespace tw
