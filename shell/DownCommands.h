#pragma once
// What the main window's commands ask of the download controller. Bound
// at start-up; until then, and for every call it does not offer yet, the
// commands that make the call stay disabled.
namespace tw {

enum class TDownCall {
  ShowDownloadList,
  RunServiceWizard,
};

class TDownCommands {
 public:
  virtual ~TDownCommands() = default;
  // Whether the call can be made now; a call answered false is never made.
  virtual bool Offers(TDownCall call) const = 0;

  // Opens or restores the download-list window of data source 1..5.
  virtual void ShowDownloadList(int source) = 0;
  // The set-up wizard of the maker's data service: 1 closing prices.
  virtual void RunServiceWizard(int service) = 0;
};

}  // namespace tw
