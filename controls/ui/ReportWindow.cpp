/*
 * Hosts one report control in an MDI child window and drives it from the options, the build
 * function and the user. Each build fills the control's content, after which the caption is
 * renewed and the control redrawn. Activation and deactivation arrive through the frame's
 * callbacks and switch the program-wide Print and Specify commands, with one shared pointer
 * recording which window holds them. The popup's commands go to the global switch, to the report
 * control or to hooks the owner may bind.
 */
#include "controls/ui/ReportWindow.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "controls/ui/MdiChildFrame.h"
#include "controls/ui/MyReport.h"
#include "services/GenSwitch.h"
#include "settings/OptPresentation.h"

namespace tw {
namespace {

// The report whose activation last enabled Print and Specify. Qt may
// activate the next window before the one it leaves hears that it was
// deactivated, so only this report switches them off again.
const TReportWindow* printOwner = nullptr;

}  // namespace

TReportWindow::TReportWindow(TReportWindowSpec spec, TBuild build, QWidget* parent)
    : QWidget(parent),
      spec_(std::move(spec)),
      frame_(new TMdiChildFrame(*this, spec_.Tag)),
      build_(std::move(build)),
      report_(new TMyReport(this)),
      popup_(new QMenu(this)) {
  frame_->OnActivated = [this] { Activated(); };
  frame_->OnDeactivated = [this] { Deactivated(); };
  frame_->OnFramed = [](QMdiSubWindow& sub) {
    sub.setMinimumSize(kReportWindowFloor, kReportWindowFloor);
  };
  setObjectName(QString::fromStdString(spec_.FormName));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(report_);
  setFocusProxy(report_);
  report_->Content().Title = spec_.Title;
  // The options must be in the content before build_ adds its lines, and the redraw comes after
  // both because ApplyOptions does not draw.
  ApplyOptions();
  build_(report_->Content());
  UpdateCaption();
  report_->Redraw();
  BuildPopup();
}

// Gives up the hold on Print, so that printOwner never points to a destroyed window.
TReportWindow::~TReportWindow() { Deactivated(); }

void TReportWindow::RegisterPoints(TWiring& wiring, const std::string& owner) {
  wiring.Replace(owner + ".OnSpecify", OnSpecify);
  wiring.Replace(owner + ".OnPresentationOptions", OnPresentationOptions);
}

void TReportWindow::BuildPopup() {
  popup_->addAction("&Print...", this, [] { GenSwitch().Reports.PrintActiveWindow(); });
  QAction* save = popup_->addAction("Sa&ve report to file...", this,
                                    [] { GenSwitch().Reports.SaveReportToFile(); });
  QAction* specify = new QAction("Specif&y report...", this);
  connect(specify, &QAction::triggered, this, [this] {
    if (OnSpecify) OnSpecify();
  });
  // With SpecifyBeforeSave the order is Print, Specify, Save; otherwise the null anchor makes Qt
  // append, giving Print, Save, Specify.
  popup_->insertAction(spec_.SpecifyBeforeSave ? save : nullptr, specify);
  options_ = popup_->addMenu("&Options");
  options_->addAction("Report &font", this, [this] {
    if (OnPresentationOptions) OnPresentationOptions(0);
  });
  options_->addAction("Report &layout", this, [this] {
    if (OnPresentationOptions) OnPresentationOptions(1);
  });
  // The kind's menus go before it, its file items after it.
  kindMenusBefore_ = popup_->addSeparator();
}

void TReportWindow::SetKindMenus(QMenu* entries, QMenu* reports) {
  InsertKindMenus(*popup_, kindMenusBefore_, entries, reports);
}

void TReportWindow::OfferSmartScrolling() {
  if (smartScrolling_) return;
  smartScrolling_ = new QAction("Smart &scrolling", this);
  smartScrolling_->setCheckable(true);
  smartScrolling_->setChecked(report_->SmartScroll());
  // Goes to the top of the submenu; for an empty menu value(0) is null, which Qt takes as append.
  options_->insertAction(options_->actions().value(0), smartScrolling_);
  // Bound to triggered, which setChecked does not emit, so ApplySmartScrolling can move the tick
  // without calling back here.
  connect(smartScrolling_, &QAction::triggered, this,
          [this](bool on) { report_->SetSmartScroll(on); });
}

void TReportWindow::UpdateCaption() { frame_->SetCaption(ReportWindowCaption(spec_)); }

void TReportWindow::ApplyOptions() {
  ApplyReportOptions(report_->Content());
  report_->SetZoom(ReportFonts.Zoom);
  ApplySmartScrolling();
}

void TReportWindow::ApplySmartScrolling() {
  if (report_->SmartScroll() != MiscPres.Scroll) report_->SetSmartScroll(MiscPres.Scroll);
  if (smartScrolling_) smartScrolling_->setChecked(MiscPres.Scroll);
}

void TReportWindow::RefreshPresentation() {
  ApplyOptions();
  report_->Redraw();
}

void TReportWindow::PrintOrSave(int mode, const std::string& fileName, int copies) {
  StampForOutput(report_->Content(), spec_.Kind);
  report_->PrintOrSave(mode, fileName, copies);
}

void TReportWindow::RebuildReport() {
  report_->Content().Clear();
  // A window that lets its user switch smart scrolling keeps the switch
  // only until it is built again.
  if (smartScrolling_) ApplySmartScrolling();
  build_(report_->Content());
  UpdateCaption();
  report_->Redraw();
  if (ActivatesOnBuild && OnActivated && IsActiveSubWindow()) OnActivated();
}

bool TReportWindow::IsActiveSubWindow() const {
  // A window not placed in a QMdiSubWindow, or whose sub-window has no area, counts as inactive.
  auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
  return sub && sub->mdiArea() && sub->mdiArea()->activeSubWindow() == sub;
}

void TReportWindow::Activated() {
  TGenSwitch& gen = GenSwitch();
  if (OnActivated)
    OnActivated();
  else
    gen.ClearStatusBar();
  gen.SetReportHelpKind(spec_.Kind);
  // Going from window A to window B, a late Deactivated of A finds B here and returns at once, so
  // Print stays enabled for B.
  printOwner = this;
  gen.SetPrintEnabled(true);
  if (spec_.SpecifyHelp) gen.SetSpecifyEnabled(true, spec_.SpecifyHelp);
}

void TReportWindow::Deactivated() {
  if (printOwner != this) return;
  printOwner = nullptr;
  TGenSwitch& gen = GenSwitch();
  gen.SetPrintEnabled(false);
  if (spec_.SpecifyHelp) gen.SetSpecifyEnabled(false, kReportsHelpContext);
}

void TReportWindow::keyPressEvent(QKeyEvent* event) {
  // Keys the report does not scroll by go to QWidget, which leaves them for the parent.
  if (!report_->KeyScroll(event->key(), event->modifiers())) QWidget::keyPressEvent(event);
}

void TReportWindow::wheelEvent(QWheelEvent* event) {
  report_->Wheel(*event);
  // Accepted whether or not the report scrolled, so the wheel does not also reach the MDI area
  // behind.
  event->accept();
}

void TReportWindow::contextMenuEvent(QContextMenuEvent* event) {
  popup_->popup(event->globalPos());
}

}  // namespace tw
