#pragma once
// The boxes of a report's Specify dialog bound to the dialog's form: its
// drop-down lists, tick boxes, date range and Reset. A choice goes into the
// form, then every box shows the form again, Reset's tick among them: so a
// choice away from the presets unticks Reset, and Reset puts every box
// back. What the boxes signal while they are being shown is no choice.
#include <QCheckBox>
#include <QComboBox>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "controls/ui/DateRangeGroup.h"
#include "controls/ui/SpecifyDates.h"

class QGroupBox;

namespace tw {

// A new drop-down list of the cp1252 items, in their order, with the hint.
QComboBox* ListBox(const std::vector<std::string>& items, const char* hint);
// A new tick box with the caption and the hint.
QCheckBox* TickBox(const char* caption, const char* hint);
// A titled group of lists, each on a row behind its caption.
QGroupBox* ListGroup(const char* title,
                     std::initializer_list<std::pair<const char*, QComboBox*>> rows);
// A titled group of tick boxes, one below another.
QGroupBox* TickGroup(const char* title, std::initializer_list<QCheckBox*> boxes);

// Form: the dialog's form, with its Reset flag and ResetClicked, and
// Dates() where the dialog has a date range. The form and the dialog must
// outlive the boxes; the dialog lays them out.
template <class Form>
class TSpecifyBoxes {
 public:
  // dialog: what the boxes' connections belong to. ok: where the focus
  // goes after Reset, and after Enter at the end of the date range.
  TSpecifyBoxes(Form& form, QObject* dialog, QWidget* ok) : form_(form), dialog_(dialog), ok_(ok) {}

  // What else of the form the dialog shows, each time the boxes are shown.
  std::function<void()> ShowRest;

  // A list of the items showing the form's index; a choice goes to choose.
  QComboBox* List(const std::vector<std::string>& items, const char* hint, int Form::*index,
                  void (Form::*choose)(int)) {
    QComboBox* box = ListBox(items, hint);
    shows_.push_back([this, box, index] { box->setCurrentIndex(form_.*index); });
    QObject::connect(box, &QComboBox::currentIndexChanged, dialog_, [this, choose](int chosen) {
      if (showing_ || chosen < 0) return;
      (form_.*choose)(chosen);
      Show();
    });
    return box;
  }

  // The lists and tick box several reports share, over the form's members
  // of the same names.
  QComboBox* TypeBox() {
    return List(form_.TypeList(), "Include All Entries or just one type of security",
                &Form::TypeIndex, &Form::SelectType);
  }
  QComboBox* SecurityBox() {
    return List(form_.SecurityList(), "Include All Entries or just one security",
                &Form::SecurityIndex, &Form::SelectSecurity);
  }
  QComboBox* StyleBox() {
    return List(form_.StyleList(), "Choose the columns of the report", &Form::StyleIndex,
                &Form::SelectStyle);
  }
  QComboBox* SubdivideBox() {
    return List(form_.SubdivideList(), "Report may be undivided or subdivided by type of security",
                &Form::SubdivideIndex, &Form::SelectSubdivision);
  }
  QCheckBox* ReferenceTick() {
    return Tick("Re&ference", "Include column showing reference (if entered)", &Form::Reference,
                &Form::SetReference);
  }

  // A tick box showing the form's flag; a click goes to set.
  QCheckBox* Tick(const char* caption, const char* hint, bool Form::*ticked,
                  void (Form::*set)(bool)) {
    return BindTick(
        caption, hint, [this, ticked] { return form_.*ticked; }, set);
  }
  // A tick box whose tick the form works out.
  QCheckBox* Tick(const char* caption, const char* hint, bool (Form::*ticked)() const,
                  void (Form::*set)(bool)) {
    return BindTick(
        caption, hint, [this, ticked] { return (form_.*ticked)(); }, set);
  }

  // The Reset box: ticked while the answers are the presets.
  QCheckBox* Reset(const char* caption) {
    QCheckBox* box = TickBox(caption, "Set all answers to preset values (usually <All Entries> )");
    shows_.push_back([this, box] { box->setChecked(form_.Reset); });
    QObject::connect(box, &QCheckBox::clicked, dialog_, [this] {
      form_.ResetClicked();
      Show();
      ok_->setFocus();
    });
    return box;
  }

  // The "Date range" group over the form's period.
  TDateRangeGroup* DateRange() {
    auto* group =
        new TDateRangeGroup(form_.Dates().TaxYearList(), FormDateSteps(form_, [this] { Show(); }));
    group->OnEnterAtEnd = [this] { ok_->setFocus(); };
    shows_.push_back([group] { group->ShowPeriod(); });
    return group;
  }

  // Every box, then the rest, as the form now stands.
  void Show() {
    showing_ = true;
    for (const auto& show : shows_) show();
    if (ShowRest) ShowRest();
    showing_ = false;
  }
  // True while the boxes are being shown: a change signalled then is no
  // choice of the user's.
  bool Showing() const { return showing_; }

 private:
  QCheckBox* BindTick(const char* caption, const char* hint, std::function<bool()> ticked,
                      void (Form::*set)(bool)) {
    QCheckBox* box = TickBox(caption, hint);
    shows_.push_back([box, ticked = std::move(ticked)] { box->setChecked(ticked()); });
    QObject::connect(box, &QCheckBox::clicked, dialog_, [this, set](bool on) {
      (form_.*set)(on);
      Show();
    });
    return box;
  }

  Form& form_;
  QObject* dialog_;
  QWidget* ok_;
  std::vector<std::function<void()>> shows_;
  bool showing_ = false;
};

}  // namespace tw
