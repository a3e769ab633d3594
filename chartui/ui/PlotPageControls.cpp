/*
 * Builds page controls tied to a model by callbacks that store an edit and read back the value to
 * show. Each factory method wires its control's signal to the store and then to changed_, and adds
 * a loader; Load runs the loaders in the order they were added. The signal handlers hold this
 * object and the loaders hold bare control pointers, so the object must outlive the controls'
 * signals and the controls must outlive the last Load.
 */
#include "chartui/ui/PlotPageControls.h"

#include <QCheckBox>
#include <QComboBox>

#include "chartui/ui/LineChoice.h"
#include "controls/ColorComboBoxColours.h"
#include "controls/ui/ColorComboBox.h"
#include "controls/ui/NumberEdit.h"

namespace tw {

void TPlotPageControls::Load() {
  // Setting a number or combo box can send the same signal as a user's edit; loading_ keeps it
  // from being stored.
  loading_ = true;
  for (const auto& load : loaders_) load();
  loading_ = false;
}

TNumberEdit* TPlotPageControls::Number(int from, int to, std::function<void(int)> store,
                                       std::function<int()> shown) {
  auto* edit = new TNumberEdit;
  edit->SetIntegerOnly(true);
  edit->SetMinusOK(false);
  edit->SetDigits(3);
  edit->SetMinValue(from);
  edit->SetMaxValue(to);
  edit->SetSpinVisible(true);
  edit->OnChange = [this, edit, from, to, store = std::move(store)](TNumEdit2*) {
    const int value = edit->IntAmount();
    // A number being typed can pass through values out of range: with 10 to 50, typing 25 gives 2
    // first, which is not stored.
    if (loading_ || value < from || value > to) return;
    store(value);
    changed_();
  };
  // A spin click goes the same way as typing, range check included.
  edit->OnSpinClick = [edit](TUpDownEdit2*) { edit->OnChange(nullptr); };
  // The number being typed stays as the user types it.
  loaders_.push_back([edit, shown = std::move(shown)] {
    if (!edit->isAncestorOf(edit->window()->focusWidget())) edit->SetIntAmount(shown());
  });
  return edit;
}

QCheckBox* TPlotPageControls::Box(const QString& caption, std::function<void(bool)> store,
                                  std::function<bool()> shown) {
  auto* box = new QCheckBox(caption);
  // clicked is not sent by setChecked, so this handler needs no loading_ check.
  QObject::connect(box, &QCheckBox::clicked, box, [this, store = std::move(store)](bool on) {
    store(on);
    changed_();
  });
  loaders_.push_back([box, shown = std::move(shown)] { box->setChecked(shown()); });
  return box;
}

QComboBox* TPlotPageControls::List(const QStringList& items, std::function<void(int)> store,
                                   std::function<int()> shown) {
  auto* box = new QComboBox;
  box->addItems(items);
  // Connected after addItems, whose selection of the first item would otherwise be stored as an
  // edit.
  QObject::connect(box, &QComboBox::currentIndexChanged, box,
                   [this, store = std::move(store)](int item) {
                     if (loading_ || item < 0) return;
                     store(item);
                     changed_();
                   });
  loaders_.push_back([box, shown = std::move(shown)] { box->setCurrentIndex(shown()); });
  return box;
}

TColorComboBox* TPlotPageControls::Colours(std::function<void(int)> store,
                                           std::function<int()> shown) {
  auto* box = new TColorComboBox(nullptr, kChartColourCount);
  QObject::connect(box, &QComboBox::currentIndexChanged, box,
                   [this, store = std::move(store)](int item) {
                     if (loading_ || item < 0) return;
                     store(item);
                     changed_();
                   });
  loaders_.push_back([box, shown = std::move(shown)] { box->setCurrentIndex(shown()); });
  return box;
}

TLineChoice* TPlotPageControls::Line(const QString& caption, int styleSet,
                                     std::function<void(int32_t, TPenStyle)> store,
                                     std::function<int32_t()> colour,
                                     std::function<TPenStyle()> style) {
  auto* line = new TLineChoice(caption, styleSet);
  line->OnPicked = [this, store = std::move(store)](int32_t c, TPenStyle s) {
    store(c, s);
    changed_();
  };
  loaders_.push_back([line, colour = std::move(colour), style = std::move(style)] {
    line->Show(colour(), style());
  });
  return line;
}

}  // namespace tw
