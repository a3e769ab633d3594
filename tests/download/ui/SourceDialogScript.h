#pragma once
// Drives the data-source dialog as a user would: each box brought forward
// on its page, typed into and left for the next, choices picked from the
// combo boxes, and OK pressed. The dialog is shown without a loop of its
// own, so a test runs it where the page would run it modally.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "base/UiPort.h"
#include "controls/ui/NumberEdit.h"
#include "download/ui/ExternalSourceDlg.h"
#include "download/ui/SourceFilePage.h"

namespace tw::test {

class SourceDialogScript {
 public:
  explicit SourceDialogScript(TExternalSourceDlg& dialog) : d_(dialog) {
    d_.show();
    QApplication::setActiveWindow(&d_);
  }

  void Type(TSourceControl control, const QString& text) {
    d_.Pages()->setCurrentIndex(TExternalSourceModel::PageOf(control));
    TypeInto(d_.Control(control), text);
  }
  void TypeColumn(bool nameFile, TColumn column, bool to, const QString& text) {
    d_.Pages()->setCurrentIndex(nameFile ? spNameFile : spPriceFile);
    TypeInto(d_.FilePage(nameFile)->ColumnBox(column, to), text);
  }
  void Choose(TSourceControl control, int index) {
    d_.Pages()->setCurrentIndex(TExternalSourceModel::PageOf(control));
    QComboBox* box = d_.Combo(control);
    box->setFocus();
    box->setCurrentIndex(index);
    emit box->activated(index);
  }
  // Enter in the box that has the focus.
  void Enter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }
  // OK as a click: the box being typed in is left first. mrNone while the
  // dialog stays open.
  int PressOk() {
    d_.OkButton()->setFocus();
    d_.OkButton()->click();
    return d_.isVisible() ? mrNone : d_.result();
  }

 private:
  static void TypeInto(QWidget* box, const QString& text) {
    QWidget* target = box;
    if (auto* number = qobject_cast<TNumberEdit*>(box)) target = number->InnerEdit();
    target->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(target)) edit->selectAll();
    QTest::keyClicks(target, text);
  }

  TExternalSourceDlg& d_;
};

}  // namespace tw::test
