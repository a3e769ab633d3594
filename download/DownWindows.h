#pragma once
// The windows the download controller opens, made by the download
// windows: the download-list window of a data source over its model, the
// data-service wizard, the Download options dialog and the add-codes
// dialog. While none are
// bound, no list window opens (an unattended run works without one) and
// the commands that would open them are not offered.
#include "download/AddCodesRun.h"
#include "download/EnterMasterModel.h"
#include "download/WizOrvaniteModel.h"
#include "services/MainFormPort.h"

namespace tw {

class TDownWindows {
 public:
  virtual ~TDownWindows() = default;
  // Makes the download-list window of source 1..5 over the model, a child
  // of the main window carrying tag 2100 + source, shown maximised with its
  // cover on. The window attaches itself as the model's view, calls the
  // model's Deactivate when it loses the focus and Close when it closes,
  // and detaches before it goes. 0 when none was made.
  virtual TWindowRef CreateListWindow(int source, TEnterMasterModel& model) = 0;
  virtual bool IsMaximised(TWindowRef window) const = 0;
  // Covers an open list window's grid and maximises it.
  virtual void CoverAndMaximise(TWindowRef window) = 0;
  // The data-service wizard, modally; true when it closed by Finish.
  virtual bool ShowServiceWizard(TWizOrvaniteModel& wizard) = 0;
  // The "Options: Download" dialog at a page; true when its OK switched
  // "Update files by" to code names.
  virtual bool ShowDownloadOptions(int page) = 0;
  // The add-codes dialog in that mode, modally, until the user closes it.
  virtual void ShowAddCodes(TAddCodesMode mode) = 0;
};

}  // namespace tw
