#pragma once
// The controls of the indicator and diagram dialogs' pages, each bound to
// a value of the dialog's model: a change goes to the model through its
// store, then the dialog shows the model again; Load shows every value
// without storing anything.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "charting/OptionConversions.h"

class QCheckBox;
class QComboBox;

namespace tw {

class TColorComboBox;
class TLineChoice;
class TNumberEdit;

class TPlotPageControls {
 public:
  // changed: what the dialog does after a store (shows the model again).
  explicit TPlotPageControls(std::function<void()> changed) : changed_(std::move(changed)) {}

  // A whole number from..to, stored at every change within that range.
  TNumberEdit* Number(int from, int to, std::function<void(int)> store, std::function<int()> shown);
  QCheckBox* Box(const QString& caption, std::function<void(bool)> store,
                 std::function<bool()> shown);
  QComboBox* List(const QStringList& items, std::function<void(int)> store,
                  std::function<int()> shown);
  // A colour box of the 16 chart colours: items, not values.
  TColorComboBox* Colours(std::function<void(int)> store, std::function<int()> shown);
  TLineChoice* Line(const QString& caption, int styleSet,
                    std::function<void(int32_t colour, TPenStyle style)> store,
                    std::function<int32_t()> colour, std::function<TPenStyle()> style);
  void OnLoad(std::function<void()> load) { loaders_.push_back(std::move(load)); }

  void Load();

 private:
  std::function<void()> changed_;
  std::vector<std::function<void()>> loaders_;
  bool loading_ = false;
};

}  // namespace tw
