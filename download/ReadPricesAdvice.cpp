#include "download/ReadPricesAdvice.h"

#include <algorithm>
#include <vector>

#include "base/FileKinds.h"
#include "base/MessageBox.h"
#include "download/ListCalls.h"
#include "download/ListUpdates.h"

namespace tw {

void TellHowToReadPrices(TEnterMasterModel& list, const TRunContext& run,
                         const std::string& heading) {
  if (list.Unattended || run.Batch || list.AutoUpdate) return;
  const TMasterFile& source = list.SourceRecord();
  const TListFacts facts = ListFacts(list, {});
  const std::string update = ListCallButtonPath(TListCall::UpdateListAndFiles, facts);
  const std::string into = "the download list and the Companies and Portfolio files";
  std::string how;
  if (source.Method == dmInternet)
    how = "  -  The " + ListCallButtonPath(TListCall::CompleteUpdate, facts) +
          " downloads the latest price files from " + source.Name + " and reads them into " + into +
          ".\r\r  -  Or the " + ListCallButtonPath(TListCall::LoadPrices, facts) +
          " downloads price files, and the " + update + " then reads them.";
  else
    how = "  -  The " + update + " reads the price files in " + source.Path + " into " + into + ".";
  const int names = list.Count();
  const int without = NamesWithoutPrices(list);
  const std::string held = "The download list of " + source.Name + " holds " +
                           std::to_string(names) + " names, and the Companies files [" +
                           TListUpdates::SeriesPrefix(source) + "a01" +
                           DottedExtension(fkCompanies) + ", etc] hold them";
  const std::string which = without == names ? ", with no prices yet."
                            : without == 1
                                ? "; 1 of them has no price yet."
                                : "; " + std::to_string(without) + " of them have no prices yet.";
  TaskMsgDlg(heading, held + which + "\r\rTo read the prices, in the list's window:\r\r" + how,
             false, MsgKind::Information, mbOK);
}

int NamesWithoutPrices(TEnterMasterModel& list) {
  const std::vector<TDownloadRec> entries = list.List().GetRecords(1, list.Count());
  return static_cast<int>(std::count_if(
      entries.begin(), entries.end(), [](const TDownloadRec& entry) { return entry.Price == 0; }));
}

}  // namespace tw
