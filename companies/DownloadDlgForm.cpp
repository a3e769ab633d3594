/*
 * Supplies the parts of the file update dialog that need no window: its texts and folder for
 * either mode, the list of dates and the check of the user's choice.
 */
#include "companies/DownloadDlgForm.h"

#include "base/DateSerial.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "data/DatePrices.h"

namespace tw {

TDownloadDlgSetup DownloadDlgSetupFor(TDownloadMode mode) {
  const bool portfolio = mode == TDownloadMode::Portfolio;
  // The folder, mask and texts below all follow from this one kind, so they cannot disagree.
  const int kind = portfolio ? fkPortfolio : fkCompanies;
  const std::string kindName(FolderKindName(kind));
  TDownloadDlgSetup setup;
  setup.Caption = "Update " + kindName + " files";
  setup.HelpContext = portfolio ? 2116 : 2094;
  setup.Folder = DataPaths[kind];
  setup.Mask = "*" + DottedExtension(kind);
  setup.AllFilesText = portfolio ? "&All " + kindName + " files" : "&All files";
  setup.PathHint = "Current " + kindName + " files path";
  setup.ShowsCopyFrom = portfolio;
  return setup;
}

std::vector<std::string> DatesNewestFirst(const TDatePrices& table) {
  std::vector<std::string> dates;
  // Slots count from 1 with the oldest date first, so walking down gives the newest first; an
  // empty table gives an empty list.
  for (int s = table.DateCount; s >= 1; --s)
    dates.push_back(SerialToDateText(TDatePrices::DateOfSlotInRow(table.DateRow, s)));
  return dates;
}

TItemCheck CheckDownloadChoice(const TDownloadChoice& choice) {
  if (!choice.AllFiles && choice.FileName.empty())
    return TItemCheck::Standard(kDownloadFileField, kIncompleteInformation);
  return {};
}

}  // namespace tw
