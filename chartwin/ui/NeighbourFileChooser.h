#pragma once
// The chart-name dialog's question for an unknown next or previous file:
// the next-file chooser of the file's kind, the file itself left out.
#include "chartwin/ChartNameModel.h"

class QWidget;

namespace tw {

class TNeighbourFileChooser : public TNeighbourChooser {
 public:
  explicit TNeighbourFileChooser(QWidget* owner) : owner_(owner) {}
  std::optional<TNeighbourChoice> Choose(int kind, bool next, const std::string& currentFile,
                                         const std::string& folder) override;

 private:
  QWidget* owner_;
};

}  // namespace tw
