#include "core/Globals.h"

#include "core/DateSerial.h"
#include "core/Edition.h"
#include "core/Folders.h"

namespace tw {

void ClearSecurityID() { CurrentSecurity = {}; }

void InitGlobals() {
  SetBuildInfo(kBuildYear, kBuildCode);
  DataPaths = {};
  for (TKindTexts* texts :
       {&CurrentPath, &CurrentName, &CurrentDescription, &NextFile, &PreviousFile})
    texts->fill("");
  CurrentLoaded.fill(false);
  CurrentSaved = kEveryKind;
  CurrentLocked.fill(false);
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
