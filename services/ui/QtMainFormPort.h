#pragma once
// The main window as model code sees it (TMainFormPort): its child windows
// are the sub-windows of its QMdiArea, each known by the integer tag its
// form carries, and it owns the application title, the message loop and
// the trash.
#include <functional>

#include "services/MainFormPort.h"

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace tw {

class QtMainFormPort : public TMainFormPort {
 public:
  explicit QtMainFormPort(QMdiArea& area) : area_(area) {}

  // The tag a form carries (base/WindowTags.h); 0 when it has none.
  static void SetWindowTag(QWidget* form, int tag);
  static int WindowTag(const QWidget* form);
  // The reference the model knows a sub-window by; 0 for none.
  static TWindowRef RefOf(QMdiSubWindow* window);
  // The help context a form shows (services/HelpTopics.h); 0 when it has none.
  static void SetWindowHelpContext(QWidget* form, int context);

  std::vector<TWindowRef> ChildWindows() const override;
  // The current sub-window, also while another application has the focus.
  TWindowRef ActiveChild() const override;
  int TagOf(TWindowRef window) const override;
  int HelpContextOf(TWindowRef window) const override;
  std::string ActiveFormName() const override;
  void CloseWindow(TWindowRef window) override;
  // Takes the sub-window out of the area at once and deletes it when
  // control returns to the event loop.
  void ReleaseWindow(TWindowRef window) override;
  // The cells of services/ui/InPlaceEditing.h.
  bool TakeTypedTexts() override;
  void SetApplicationTitle(const std::string& title) override;
  void WakeMessageLoop() override;
  // The main window's recent-file menus, rebuilt by the window.
  std::function<void()> OnRebuildRecentMenus;
  void RebuildRecentMenus() override {
    if (OnRebuildRecentMenus) OnRebuildRecentMenus();
  }
  TStatus MoveToTrash(const std::string& path) override;

 private:
  QMdiSubWindow* Find(TWindowRef window) const;

  QMdiArea& area_;
};

}  // namespace tw
