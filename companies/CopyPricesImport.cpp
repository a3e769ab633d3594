/*
 * Passes requests for charts on to the Companies controller and runs the copy of a price history
 * into a name of the loaded file. The history is first read into the import rows shared through
 * TCompanies, then the engine stores them and the user is told the outcome. The engine reports
 * changes back to the controller through a callback.
 */
#include "companies/CopyPricesImport.h"

#include <filesystem>

#include "base/MessageBox.h"
#include "companies/CompSwitch.h"
#include "data/Companies.h"

namespace tw {

TCopyPricesImport::TCopyPricesImport(TCompSwitch& compSwitch, TCompanies& companies,
                                     TGenSwitch& gen)
    : compSwitch_(compSwitch), companies_(companies), engine_(companies, gen) {
  // The callback holds this object's address, so the object must stay in place while the engine
  // can call it.
  engine_.FileChanged = [this] { compSwitch_.CompaniesFileChanged(); };
}

bool TCopyPricesImport::OffersCharts() const { return compSwitch_.CanPlotCharts(); }

void TCopyPricesImport::PlotScreenFile(const std::string& path) {
  compSwitch_.PlotScreenFile(path);
}

bool TCopyPricesImport::CopyPricesFromFile(const std::string& path, const std::string& name,
                                           const std::string& code) {
  result_ = {};
  int rows = 0;
  companies_.DetectImportLayout(path, rows);
  // Stopping here keeps the engine from creating a name for a history without rows.
  if (rows == 0) {
    result_.Outcome = TCopyOutcome::SourceMissing;
    const TPriceImport& read = companies_.Import;
    TaskMsgDlg("No Prices Imported",
               "No dates and prices could be read from the file\r      " + path + "\r\r" +
                   (read.LinesLeftOut > 0
                        ? LinesLeftOutText(read.LinesLeftOut, read.FirstLineLeftOut) + "\r\r"
                        : std::string()) +
                   "Nothing has been copied.",
               true, MsgKind::Warning, mbOK);
    return false;
  }
  result_ = engine_.CopyImportedPrices(name, code);
  ShowCopyOutcome(result_, std::filesystem::path(path).filename().string(), name);
  // False also when the copy ran but stored no price.
  return result_.PricesStored > 0;
}

void TCopyPricesImport::PlotPriceChart(const std::string& name) {
  compSwitch_.PlotPriceChartOf(name);
}

}  // namespace tw
