#pragma once
// What opening a handed file asks of the Companies side: a chart screen
// file plotted, a price history copied into a name of the loaded Companies
// file, and that name's price chart. Charts are offered only once the
// chart subsystem is bound to the Companies controller.
#include "companies/CopyDatesValues.h"
#include "shell/CompImport.h"

namespace tw {

class TCompSwitch;

class TCopyPricesImport : public TCompImport {
 public:
  TCopyPricesImport(TCompSwitch& compSwitch, TCompanies& companies, TGenSwitch& gen);

  bool OffersCharts() const override;
  void PlotScreenFile(const std::string& path) override;
  // Reads the history with the import layout that reads most rows and
  // copies it into the name (created with the code when the file lacks
  // it), overwriting and adding dates without asking. A history without a
  // readable row copies nothing and says so; a copy the file cannot take
  // is explained.
  bool CopyPricesFromFile(const std::string& path, const std::string& name,
                          const std::string& code) override;
  void PlotPriceChart(const std::string& name) override;

  // What the last copy did.
  const TCopyPricesResult& LastResult() const { return result_; }

 private:
  TCompSwitch& compSwitch_;
  TCompanies& companies_;
  TCopyDatesValues engine_;
  TCopyPricesResult result_;
};

}  // namespace tw
