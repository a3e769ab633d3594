#include "download/ReadPricesAdvice.h"

#include "base/FileKinds.h"
#include "base/MessageBox.h"
#include "download/ListCalls.h"
#include "download/ListUpdates.h"

namespace tw {

void TellHowToReadPrices(TEnterMasterModel& list, const TRunContext& run,
                         const std::string& heading) {
  if (list.Unattended || run.Batch || list.AutoUpdate) return;
  const TMasterFile& source = list.SourceRecord();
  const std::string update = ListCallMenuPath(TListCall::UpdateListAndFiles);
  const std::string into = "the download list and the Companies and Portfolio files";
  std::string how;
  if (source.Method == dmInternet)
    how = "  -  " + ListCallMenuPath(TListCall::CompleteUpdate) +
          " downloads the latest price files from " + source.Name + " and reads them into " + into +
          ".\r\r  -  Or " + ListCallMenuPath(TListCall::LoadPrices) +
          " downloads price files, and " + update + " then reads them.";
  else
    how = "  -  " + update + " reads the price files in " + source.Path + " into " + into + ".";
  TaskMsgDlg(heading,
             "The download list of " + source.Name + " holds " + std::to_string(list.Count()) +
                 " names, and the Companies files [" + TListUpdates::SeriesPrefix(source) + "a01" +
                 DottedExtension(fkCompanies) +
                 ", etc] hold them, with no prices yet.\r\rTo read the prices:\r\r" + how,
             false, MsgKind::Information, mbOK);
}

}  // namespace tw
