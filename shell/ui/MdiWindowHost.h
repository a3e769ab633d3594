#pragma once
// A kind's windows as sub-windows of the main window's document area. The
// window of each tag is made by the factory bound for it, a form that
// implements the kind's entry-window or report interface; the host gives it
// its tag and frames it in a sub-window that frees itself when closed. A
// tag with no factory is not offered.
#include <QPointer>
#include <functional>
#include <map>

#include "services/MainFormPort.h"

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace tw {

// The framing every kind shares, free of the kind's interfaces.
class TMdiFormHost {
 public:
  // Makes a window's form, not yet shown; nullptr when it cannot.
  using TMakeForm = std::function<QWidget*()>;

  explicit TMdiFormHost(QMdiArea& area);

  void Bind(int tag, TMakeForm make);
  bool Offers(int tag) const;
  TWindowRef Create(int tag);
  bool IsMaximised(TWindowRef window) const;
  void Maximise(TWindowRef window);
  // The window's form; nullptr when the window is gone.
  QWidget* Form(TWindowRef window) const;

 private:
  QMdiSubWindow* Find(TWindowRef window) const;

  QPointer<QMdiArea> area_;
  std::map<int, TMakeForm> factories_;
};

// Implements a kind's window interface (Windows) over the shared framing;
// EntryWindow and Report find the form's EntryIface or ReportIface.
template <class Windows, class EntryIface, class ReportIface>
class TMdiWindowHost : public Windows {
 public:
  using TMakeForm = TMdiFormHost::TMakeForm;

  explicit TMdiWindowHost(QMdiArea& area) : forms_(area) {}

  void Bind(int tag, TMakeForm make) { forms_.Bind(tag, std::move(make)); }

  bool Offers(int tag) const override { return forms_.Offers(tag); }
  TWindowRef Create(int tag) override { return forms_.Create(tag); }
  bool IsMaximised(TWindowRef window) const override { return forms_.IsMaximised(window); }
  void Maximise(TWindowRef window) override { forms_.Maximise(window); }
  EntryIface* EntryWindow(TWindowRef window) override {
    return dynamic_cast<EntryIface*>(forms_.Form(window));
  }
  ReportIface* Report(TWindowRef window) override {
    return dynamic_cast<ReportIface*>(forms_.Form(window));
  }

 private:
  TMdiFormHost forms_;
};

}  // namespace tw
