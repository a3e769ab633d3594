#pragma once
// The shape of every item dialog: a record copied in, edited field by
// field, and copied out only on OK. A field does its work when it is left
// (and when OK is pressed while it holds the focus); Enter in a field runs
// the field's own step. OK asks the dialog's Check, a Qt-free rule that
// names the field to focus and the message; the dialog stays open until
// the check passes. Messages go through the UI port. Each show centres the
// dialog over its owner's window.
#include <QString>
#include <array>
#include <functional>
#include <map>

#include "base/ui/OkCancelDialog.h"
#include "controls/ItemCheck.h"

namespace tw {

class TItemDialog : public TOkCancelDialog {
  Q_OBJECT
 public:
  explicit TItemDialog(QWidget* parent);

 protected:
  // The caption is the mode word and the subject ("Add" + " security");
  // the help context is the mode's; OK reads "&OK", or "Delete" in Delete
  // mode. The focus goes to firstField in Add mode, OK in Edit mode and
  // Cancel in Delete mode.
  void ShowMode(int mode, const QString& subject, const std::array<int, 3>& helpContexts,
                QWidget* firstField);

  // leave runs when the field loses the focus to another part of this
  // dialog (except Cancel), and when OK is pressed while it has the focus.
  // It returns false when it refused the field's text (and told the user):
  // the OK whose press left the field then leaves the dialog open.
  void OnLeave(QWidget* field, std::function<bool()> leave);
  // Enter or Return in the field runs action instead of pressing OK; a
  // leave that the action causes by moving the focus on is not run again.
  void OnEnter(QWidget* field, std::function<void()> action);

  // Gives the field the focus when it can take it.
  static void FocusField(QWidget* field);

  // The rule of OK, asked after the focused field was left.
  virtual TItemCheck Check() = 0;
  // The widget of one of the dialog's field numbers; nullptr for none.
  virtual QWidget* FieldWidget(int field) const = 0;

  void OkClicked() final;
  void done(int result) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Runs the field's leave; true when it accepted (or has none).
  bool RunLeave(QObject* field);

  std::map<QObject*, std::function<bool()>> leaves_;
  bool entering_ = false;
  bool okHeldBack_ = false;
  bool closing_ = false;  // fields are no longer left once the dialog closes
};

}  // namespace tw
