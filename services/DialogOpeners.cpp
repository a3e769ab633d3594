/*
 * Opens dialogs by passing the call to the controller held in TGenSwitch, after testing that
 * controller's pointer. ShowDownloadOptions adds a step of its own: once the options call returns,
 * it may ask a follow-up question, and a Yes leads on into ShowAddCodes.
 */
#include "services/DialogOpeners.h"

#include "base/MenuPaths.h"
#include "base/MessageBox.h"
#include "services/GenSwitch.h"
#include "settings/MasterFiles.h"

namespace tw {

void ShowNameCheck(TGenSwitch& gen, int page) {
  if (gen.CompSwitch) gen.CompSwitch->ShowNameCheckDialog(page);
}

void ShowAddCodes(TGenSwitch& gen) {
  if (gen.DownSwitch) gen.DownSwitch->ShowAddCodes();
}

void ShowEditNamesToCodes(TGenSwitch& gen) {
  if (gen.DownSwitch) gen.DownSwitch->ShowEditNamesToCodes();
}

void ShowDownloadOptions(TGenSwitch& gen, int page) {
  if (!gen.DownSwitch) return;
  gen.DownSwitch->ShowDownloadOptions(page);
  // The switch is queried after the options call because the choice is made in that dialog. With
  // no data source there is no download list for the message to point to, so the question is
  // skipped.
  if (!gen.DownSwitch->SwitchedToCodeNames() || MasterFiles.Count < 1) return;
  if (TaskMsgDlg("Update Files by Code Name",
                 "You have changed to 'Update files by Code name'.\r\r"
                 "You can only update by code names if there are code names for each company "
                 "in the Portfolio and Companies files.\r\r"
                 "To add codes, first open your download list by clicking:\r      " +
                     MenuPath(TMenuPlace::DownloadLists) +
                     "\r\rThen open the add codes dialog by clicking:\r      " +
                     MenuPath(TMenuPlace::AddCodeNamesToFiles) +
                     "\r\rDo you want to go straight there now?",
                 false, MsgKind::Confirmation, mbYesNo) == mrYes)
    ShowAddCodes(gen);
}

}  // namespace tw
