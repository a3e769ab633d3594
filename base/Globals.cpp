/*
 * Gives the program-wide variables their start values; the path table is emptied before the
 * settings folder is stored in it.
 */
#include "base/Globals.h"

#include "base/DateSerial.h"
#include "base/Edition.h"
#include "base/Folders.h"

namespace tw {

void ClearSecurityID() { CurrentSecurity = {}; }

void InitGlobals() {
  SetBuildInfo(kBuildYear, kBuildCode);
  DataPaths = {};
  RestoreCurrentFileTable({});
  IndexLoaded.fill(false);
  // With no index loaded there are no changes waiting to be saved.
  IndexSaved.fill(true);
  SetProgPath();
  DataPaths[fkProgram] = AppDataPath();
  BackupFolder.clear();
  NamesWindowFile.clear();
  ClearSecurityID();
  AddCodesAfterLoad = false;
  UpdateNamesAfterLoad = false;
  ReloadAll = false;
  PortfolioItemsEnabled = true;
  CancelRequest = false;
  BatchMode = false;
  YearPivot = 50;
}

}  // namespace tw
