#pragma once
// Opens the options dialogs at a page: modal, owned by the main window,
// freed afterwards. A page index outside the dialog's tabs, or of a tab
// hidden in this edition, leaves the dialog's own tab selected.
namespace tw {

class TOptionsOpener {
 public:
  virtual ~TOptionsOpener() = default;
  virtual void ShowOperationOptions(int page) = 0;
  virtual void ShowPresentationOptions(int page) = 0;
  virtual void ShowCostOptions(int page) = 0;
};

}  // namespace tw
