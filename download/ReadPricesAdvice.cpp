/*
 * Composes the box that tells the user how many names of the download list lack prices and which
 * commands read them. The command names come from the caller, the source's name, path and method
 * from the list's record, and the counts from the list and TListUpdates. The pieces are joined
 * into one message, shown once.
 */
#include "download/ReadPricesAdvice.h"

#include "base/FileKinds.h"
#include "base/MessageBox.h"
#include "download/ListUpdates.h"

namespace tw {

void TellHowToReadPrices(TEnterMasterModel& list, const TRunContext& run,
                         const std::string& heading, const TReadPricesCommands& commands) {
  if (list.Unattended || run.Batch || list.AutoUpdate) return;
  const TMasterFile& source = list.SourceRecord();
  const std::string& update = commands.UpdateListAndFiles;
  const std::string into = "the download list and the Companies and Portfolio files";
  std::string how;
  if (source.Method == dmInternet)
    how = "  -  The " + commands.CompleteUpdate + " downloads the latest price files from " +
          source.Name + " and reads them into " + into + ".\r\r  -  Or the " + commands.LoadPrices +
          " downloads price files, and the " + update + " then reads them.";
  else
    how = "  -  The " + update + " reads the price files in " + source.Path + " into " + into + ".";
  const int names = list.Count();
  const int without = TListUpdates::NamesWithoutPrices(list);
  const std::string held = "The download list of " + source.Name + " holds " +
                           std::to_string(names) + " names, and the Companies files [" +
                           TListUpdates::SeriesPrefix(source) + "a01" +
                           DottedExtension(fkCompanies) + ", etc] hold them";
  // The case of all names comes first, so a list of one name without a price reads ", with no
  // prices yet." and not "1 of them"; 1 of 40 takes the singular, 3 of 40 the plural.
  const std::string which = without == names ? ", with no prices yet."
                            : without == 1
                                ? "; 1 of them has no price yet."
                                : "; " + std::to_string(without) + " of them have no prices yet.";
  TaskMsgDlg(heading, held + which + "\r\rTo read the prices, in the list's window:\r\r" + how,
             false, MsgKind::Information, mbOK);
}

}  // namespace tw
