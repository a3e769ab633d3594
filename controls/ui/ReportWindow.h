#pragma once
// The window of every report (ReportWindowRules.h holds what needs no
// window): it owns one report control filling it, builds the report
// through the builder it is given, and carries the report popup: print,
// save, Specify, report font and layout, the kind's "&Entries" and
// "&Reports" submenus, open and save of the kind's file, close.
//
// The window is the widget of a QMdiSubWindow and carries its window tag
// and form name. While its sub-window is active, printing (and Specify,
// when the report has a Specify dialog) are enabled; keys and the wheel
// scroll the report; the sub-window is never smaller than 100 by 100.
#include <QWidget>
#include <functional>
#include <string>

#include "base/Wiring.h"
#include "controls/ReportWindowRules.h"

class QMenu;

namespace tw {

class TMdiChildFrame;
class TMyReport;

class TReportWindow : public QWidget, public TOwnPoints {
  Q_OBJECT

 public:
  // Appends the report's lines to the cleared content.
  using TBuild = std::function<void(TReportContent&)>;

  // Applies the options and builds the report at once.
  TReportWindow(TReportWindowSpec spec, TBuild build, QWidget* parent = nullptr);
  ~TReportWindow() override;

  const TReportWindowSpec& Spec() const { return spec_; }
  TMyReport& Report() const { return *report_; }
  QMenu* Popup() const { return popup_; }

  // What the popup's items call outside the window; an unbound item does
  // nothing. Specify goes to the kind's controller, which knows whether
  // the report has a dialog; the options dialog opens at page 0 (font) or
  // 1 (layout).
  THook<void()> OnSpecify;
  THook<void(int page)> OnPresentationOptions;
  void RegisterPoints(TWiring& wiring, const std::string& owner) override;
  // Called on activation before printing is enabled; clears the status bar
  // when unset.
  std::function<void()> OnActivated;
  // Set for a report whose every build, while it is the active window,
  // calls OnActivated again: what it shows may have changed with the build.
  bool ActivatesOnBuild = false;

  // Adds the kind's submenus (owned by the caller's popup object).
  void SetKindMenus(QMenu* entries, QMenu* reports);
  // Shows "Smart &scrolling" under "&Options": it turns smart scrolling of
  // this window on or off until the next build, which takes the "Scroll"
  // option again.
  void OfferSmartScrolling();
  QAction* SmartScrollingItem() const { return smartScrolling_; }

  void UpdateCaption();
  // The presentation options into the report control, without a redraw.
  void ApplyOptions();
  // ApplyOptions and a redraw, after the options changed.
  void RefreshPresentation();
  void ApplySmartScrolling();
  // Stamps the date and identifier lines as the options say and prints
  // (empty file name) or saves the report; see TMyReport::PrintOrSave.
  // Failures have been shown to the user.
  void PrintOrSave(int mode, const std::string& fileName, int copies);
  // Clears, builds afresh from the document and the choices, redraws;
  // then OnActivated, as ActivatesOnBuild asks.
  void RebuildReport();
  // Its sub-window is the active one of its MDI area.
  bool IsActiveSubWindow() const;

  void Activated();
  void Deactivated();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void BuildPopup();

  const TReportWindowSpec spec_;
  TMdiChildFrame* frame_;
  TBuild build_;
  TMyReport* report_;
  QMenu* popup_;
  QMenu* options_ = nullptr;
  QAction* smartScrolling_ = nullptr;
  QAction* kindMenusBefore_ = nullptr;
};

}  // namespace tw
