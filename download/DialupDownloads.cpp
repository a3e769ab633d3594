/*
 * Passes the list commands' price and names downloads on to the TDialupDlg it was given and
 * returns the outcomes unchanged; it holds only a reference, so that driver must outlive it.
 */
#include "download/DialupDownloads.h"

namespace tw {

TDownloadOutcome TDialupDownloads::PriceFile(int source, const std::string& fileName,
                                             TMissingDays missing) {
  return dialup_.DownloadPriceFile(source, fileName, missing);
}

TDownloadOutcome TDialupDownloads::PriceFiles(int source, const std::vector<std::string>& files,
                                              TMissingDays missing) {
  return dialup_.DownloadPriceFiles(source, files, missing);
}

TDownloadOutcome TDialupDownloads::NamesFile(int source, const std::string& fileName) {
  return dialup_.DownloadNamesFile(source, fileName);
}

}  // namespace tw
