/*
 * Puts the program-wide variables back to their start values, dropping whatever earlier work left
 * in them. DataPaths is emptied before its settings folder is filled in, so that order must stay.
 */
#include "core/Globals.h"

#include "core/DateSerial.h"
#include "core/Edition.h"
#include "core/Folders.h"

namespace tw {

void ClearSecurityID() { CurrentSecurity = {}; }

void InitGlobals() {
  SetBuildInfo(kBuildYear, kBuildCode);
  DataPaths = {};
  RestoreCurrentFileTable({});
  IndexLoaded.fill(false);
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
