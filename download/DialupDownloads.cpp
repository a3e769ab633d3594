#include "download/DialupDownloads.h"

namespace tw {

TDownloadOutcome TDialupDownloads::Outcome() const {
  return {dialup_.Failed, dialup_.CredentialsChanged, dialup_.FailureReason, dialup_.NotFound};
}

TDownloadOutcome TDialupDownloads::PriceFile(int source, const std::string& fileName,
                                             TMissingDays missing) {
  dialup_.DownloadPriceFile(source, fileName, missing);
  return Outcome();
}

TDownloadOutcome TDialupDownloads::PriceFiles(int source, const std::vector<std::string>& files,
                                              TMissingDays missing) {
  dialup_.DownloadPriceFiles(source, files, missing);
  return Outcome();
}

TDownloadOutcome TDialupDownloads::NamesFile(int source, const std::string& fileName) {
  dialup_.DownloadNamesFile(source, fileName);
  return Outcome();
}

}  // namespace tw
