#pragma once
// The model of the indicator and diagram defaults dialogs, which nothing
// in this edition opens: the item code chosen before showing, the page it
// names, and the dialog's own copy of the chart defaults. Their indicator
// and diagram fields keep what the settings file or the presets gave.
#include <string>
#include <string_view>
#include <vector>

#include "settings/ChartDefaults.h"

namespace tw {

class TAskDefaultPages {
 public:
  // The codes of the pages, in their order.
  explicit TAskDefaultPages(std::vector<std::string_view> codes) : codes_(std::move(codes)) {}

  // Stores the code (up to 4 characters) and selects its page by its
  // first three; an unknown code selects none.
  void SelectItem(std::string_view code);
  // The page's place among the codes; -1 for none.
  int Page() const { return page_; }
  const std::vector<std::string_view>& Codes() const { return codes_; }

  TOptChartDefaults DefaultsCopy;
  std::string ItemCode;

 private:
  std::vector<std::string_view> codes_;
  int page_ = -1;
};

// "ROC", "MOM", "RSI", "MAC", "MEI", "TRX", "WLM", "STO", "MFI", "ACD",
// "FOR", "CMF", "VOL", "GRD", "LGO".
std::vector<std::string_view> IndicatorDefaultCodes();
// "PAF", "KAG", "GRD", "LGO".
std::vector<std::string_view> DiagramDefaultCodes();

}  // namespace tw
