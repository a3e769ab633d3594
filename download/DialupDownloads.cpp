#include "download/DialupDownloads.h"

#include "base/FlagScope.h"

namespace tw {

TDownloadOutcome TDialupDownloads::Outcome() const {
  return {dialup_.Failed, dialup_.CredentialsChanged, dialup_.FailureReason, dialup_.NotFound};
}

TDownloadOutcome TDialupDownloads::PriceFile(int source, const std::string& fileName) {
  TFlagScope skipping(dialup_.SkipsMissingFiles, SkipsMissingDays);
  dialup_.DownloadPriceFile(source, fileName);
  return Outcome();
}

TDownloadOutcome TDialupDownloads::PriceFiles(int source, const std::vector<std::string>& files) {
  TFlagScope skipping(dialup_.SkipsMissingFiles, SkipsMissingDays);
  dialup_.DownloadPriceFiles(source, files);
  return Outcome();
}

TDownloadOutcome TDialupDownloads::NamesFile(int source, const std::string& fileName) {
  dialup_.DownloadNamesFile(source, fileName);
  return Outcome();
}

}  // namespace tw
