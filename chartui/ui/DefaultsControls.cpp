/*
 * Creates dialog controls bound to the chart defaults held in defaults_. Each builder connects a
 * handler that stores the new value and calls Load(), and adds a loader that shows the value
 * again, so one change refreshes all bound controls. The handlers and loaders keep this object and
 * the controls by plain pointer: this object must outlive the controls' signals, and the controls
 * must exist whenever Load() runs.
 */
#include "chartui/ui/DefaultsControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "base/ui/Cp1252.h"
#include "chartui/ui/LineChoice.h"
#include "controls/ColorComboBoxColours.h"
#include "controls/ui/ColorComboBox.h"
#include "controls/ui/NumberEdit.h"

namespace tw {

// ItemList stores an item's position, so with this list Solid is 0 and Dotted is 1; changing the
// order would change what stored values mean.
QStringList SolidDottedItems() { return {"Solid", "Dotted"}; }

// Runs the loaders in the order they were added, with loading_ set so that the signals they cause
// store nothing. A loader must not call Load(), which would clear the flag before the outer loop
// ends, nor add a control, which would change loaders_ during the loop.
void TDefaultsControls::Load() {
  loading_ = true;
  for (const auto& load : loaders_) load();
  loading_ = false;
}

TColorComboBox* TDefaultsControls::ColourBox(const char* name, int TOptChartDefaults::*field) {
  // Both lambdas go through defaults_ when they run, so a later Load() shows the field's value at
  // that time.
  return ColourBox(
      name, [this, field](int index) { defaults_.*field = index; },
      [this, field] { return defaults_.*field; });
}

TColorComboBox* TDefaultsControls::ColourBox(const char* name, std::function<void(int)> store,
                                             std::function<int()> shown) {
  auto* box = new TColorComboBox(nullptr, kChartColourCount);
  box->setObjectName(name);
  QObject::connect(box, &QComboBox::currentIndexChanged, box,
                   [this, store = std::move(store)](int index) {
                     if (loading_ || index < 0) return;
                     store(index);
                     // Load() also resets this box from shown(), so if store changes or refuses
                     // the index, the box ends on the value actually kept.
                     Load();
                   });
  loaders_.push_back([box, shown = std::move(shown)] { box->setCurrentIndex(shown()); });
  return box;
}

QComboBox* TDefaultsControls::List(const char* name, const QStringList& items,
                                   std::function<void(int)> store, std::function<int()> shown) {
  auto* box = new QComboBox;
  box->setObjectName(name);
  // The items go in before the connection; adding the first one selects it and would otherwise
  // store item 0 over the current value.
  box->addItems(items);
  QObject::connect(box, &QComboBox::currentIndexChanged, box,
                   [this, store = std::move(store)](int item) {
                     if (loading_ || item < 0) return;
                     store(item);
                     Load();
                   });
  loaders_.push_back([box, shown = std::move(shown)] { box->setCurrentIndex(shown()); });
  return box;
}

QComboBox* TDefaultsControls::ItemList(const char* name, const QStringList& items,
                                       int TOptChartDefaults::*field) {
  return List(
      name, items, [this, field](int item) { defaults_.*field = item; },
      [this, field] { return defaults_.*field; });
}

QCheckBox* TDefaultsControls::Box(const char* name, const QString& caption,
                                  bool TOptChartDefaults::*field) {
  auto* box = new QCheckBox(caption);
  box->setObjectName(name);
  // No loading_ test is needed, as setChecked in the loader does not emit clicked.
  QObject::connect(box, &QCheckBox::clicked, box, [this, field](bool on) {
    defaults_.*field = on;
    Load();
  });
  loaders_.push_back([this, box, field] { box->setChecked(defaults_.*field); });
  return box;
}

QLineEdit* TDefaultsControls::Text(const char* name, std::string TOptChartDefaults::*field) {
  auto* edit = new QLineEdit;
  edit->setObjectName(name);
  QObject::connect(edit, &QLineEdit::editingFinished, edit, [this, edit, field] {
    if (loading_) return;
    defaults_.*field = ToCp1252(edit->text());
    Load();
  });
  loaders_.push_back([this, edit, field] { edit->setText(FromCp1252(defaults_.*field)); });
  return edit;
}

TNumberEdit* TDefaultsControls::Number(const char* name, int from, int to,
                                       std::function<void(int)> store, std::function<int()> shown) {
  auto* edit = new TNumberEdit;
  edit->setObjectName(name);
  edit->SetIntegerOnly(true);
  edit->SetMinusOK(false);
  edit->SetDigits(3);
  edit->SetMinValue(from);
  edit->SetMaxValue(to);
  edit->SetSpinVisible(true);
  edit->OnExit = [this, edit, store = std::move(store)] {
    if (loading_) return;
    store(edit->IntAmount());
    Load();
  };
  loaders_.push_back([edit, shown = std::move(shown)] { edit->SetIntAmount(shown()); });
  // Remembered so that TakeNumberIn can find the box that holds the focus.
  numbers_.push_back(edit);
  return edit;
}

TLineChoice* TDefaultsControls::Line(const QString& caption, int styleSet,
                                     std::function<void(int32_t, TPenStyle)> store,
                                     std::function<int32_t()> colour,
                                     std::function<TPenStyle()> style) {
  auto* line = new TLineChoice(caption, styleSet);
  // Runs after the colour dialog is accepted; the loader's Show does not call it, so there is no
  // loading_ test.
  line->OnPicked = [this, store = std::move(store)](int32_t c, TPenStyle s) {
    store(c, s);
    Load();
  };
  loaders_.push_back([line, colour = std::move(colour), style = std::move(style)] {
    line->Show(colour(), style());
  });
  return line;
}

// Runs the OnExit of the number box that contains the focused widget, storing a number whose box
// has not been left. Ancestry is tested because the focus may be on a child widget inside the box.
void TDefaultsControls::TakeNumberIn(QWidget* focus) {
  for (TNumberEdit* edit : numbers_)
    if (edit->isAncestorOf(focus) && edit->OnExit) edit->OnExit();
}

}  // namespace tw
