#pragma once
// What opening a handed file asks of the Companies controller: plotting a
// chart screen file, and the copy-prices step and price chart of a price
// history import. The Companies controller binds it once it offers them;
// until then such files count as files the program cannot open.
#include <string>

namespace tw {

class TCompImport {
 public:
  virtual ~TCompImport() = default;
  // Whether chart screens can be plotted; a screen file is otherwise a
  // file the program cannot open.
  virtual bool OffersCharts() const { return true; }
  virtual void PlotScreenFile(const std::string& path) = 0;
  // The "Copy company prices to" dialog for the name, with "&Overwrite
  // existing prices" and "Add &new dates" ticked and "&Ask before adding
  // dates" cleared, copying from the price history at path into the current
  // Companies file; a name it creates takes the code. True when it stored
  // prices.
  virtual bool CopyPricesFromFile(const std::string& path, const std::string& name,
                                  const std::string& code) = 0;
  // The price chart of the name in the current Companies file.
  virtual void PlotPriceChart(const std::string& name) = 0;
};

}  // namespace tw
