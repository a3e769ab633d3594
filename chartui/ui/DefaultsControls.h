#pragma once
// The controls of the chart default dialogs' pages, each bound to a field
// of the dialog's copy of the chart defaults: a change stores the field
// and every page shows the copy again; Load shows it without storing
// anything.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "charting/OptionConversions.h"
#include "settings/ChartDefaults.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

namespace tw {

class TColorComboBox;
class TLineChoice;
class TNumberEdit;

class TDefaultsControls {
 public:
  explicit TDefaultsControls(TOptChartDefaults& defaults) : defaults_(defaults) {}

  // A colour box of the 16 chart colours storing its item as the index.
  TColorComboBox* ColourBox(const char* name, int TOptChartDefaults::*field);
  TColorComboBox* ColourBox(const char* name, std::function<void(int)> store,
                            std::function<int()> shown);
  // A list storing through store and showing what shown gives.
  QComboBox* List(const char* name, const QStringList& items, std::function<void(int)> store,
                  std::function<int()> shown);
  // A list that stores its item in the field ("Solid", "Dotted").
  QComboBox* ItemList(const char* name, const QStringList& items, int TOptChartDefaults::*field);
  QCheckBox* Box(const char* name, const QString& caption, bool TOptChartDefaults::*field);
  // A text, stored when the box is left.
  QLineEdit* Text(const char* name, std::string TOptChartDefaults::*field);
  // A whole number from..to, taken when the box is left.
  TNumberEdit* Number(const char* name, int from, int to, std::function<void(int)> store,
                      std::function<int()> shown);
  // A line button opening the colour and line dialog.
  TLineChoice* Line(const QString& caption, int styleSet,
                    std::function<void(int32_t colour, TPenStyle style)> store,
                    std::function<int32_t()> colour, std::function<TPenStyle()> style);
  // Something the page shows beyond its own controls.
  void OnLoad(std::function<void()> load) { loaders_.push_back(std::move(load)); }

  void Load();
  // A number box still being typed into is taken (OK pressed while it has
  // the focus).
  void TakeNumberIn(QWidget* focus);

 private:
  TOptChartDefaults& defaults_;
  std::vector<std::function<void()>> loaders_;
  std::vector<TNumberEdit*> numbers_;
  bool loading_ = false;
};

// The "Solid"/"Dotted" items of the default dialogs' style lists.
QStringList SolidDottedItems();

}  // namespace tw
