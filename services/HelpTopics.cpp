/*
 * Turns a numeric help context into the file name of its help page. The rows are written in groups
 * by subject, so they are sorted by number once, on the first call, and that one table then serves
 * the rest of the run. A lookup is a binary search over it, which works only while the table stays
 * in ascending order. A number without a row leads to the contents page, so the caller gets a page
 * name either way.
 */
#include "services/HelpTopics.h"

#include <algorithm>

namespace tw {

namespace {

std::vector<THelpTopic> SortedTopics() {
  // Page is a view and does not own its text. These rows point at string literals, which last for
  // the whole run; a row built from a temporary string would be left dangling.
  std::vector<THelpTopic> topics = {
      // Files of each kind: new, open, save as, rename, description.
      {1011, "new_portfolio_file.htm"},
      {1012, "new_companies_file.htm"},
      {1013, "new_bank_file.htm"},
      {1021, "open_portfolio_file.htm"},
      {1022, "open_companies_file.htm"},
      {1023, "open_bank_file.htm"},
      {1041, "save_portfolio_file_as.htm"},
      {1042, "save_companies_file_as.htm"},
      {1043, "save_bank_file_as.htm"},
      {2100, "browse_for_file.htm"},
      {2220, "rename_file.htm"},
      {2221, "rename_portfolio_file.htm"},
      {2222, "rename_companies_file.htm"},
      {2223, "rename_bank_file.htm"},
      {2230, "file_description.htm"},
      {2231, "portfolio_file_description.htm"},
      {2232, "companies_file_description.htm"},
      {2233, "bank_file_description.htm"},
      // Backup, printing and saving reports.
      {1055, "backup_files.htm"},
      {1056, "restore_files.htm"},
      {1060, "print_report.htm"},
      {1065, "save_report_to_file.htm"},
      // Portfolio dialogs.
      {3124, "transaction_total.htm"},
      {3134, "dividend_total.htm"},
      // Download lists and code names.
      {3420, "download_toolbar.htm"},
      {3442, "add_codes_to_names.htm"},
      {3443, "edit_names_to_match_codes.htm"},
      // Reports and charts.
      {3950, "chart_reports.htm"},
      {4600, "reports.htm"},
      {5110, "basic_charts.htm"},
      {5130, "indicator_charts.htm"},
      {5150, "diagrams.htm"},
      {5170, "custom_charts.htm"},
      {5180, "autoplot.htm"},
      // Options.
      {7011, "options_data_folders.htm"},
      {7012, "options_open_save.htm"},
      {7013, "options_file_information.htm"},
      {7014, "options_deletions.htm"},
      {7015, "options_stop_loss.htm"},
      {7016, "options_company_data.htm"},
      {7017, "options_operation_miscellaneous.htm"},
      {7031, "options_report_fonts.htm"},
      {7032, "options_report_layout.htm"},
      {7033, "options_basic_charts.htm"},
      {7034, "options_indicators.htm"},
      {7035, "options_diagrams.htm"},
      {7036, "options_chart_scales.htm"},
      {7037, "options_chart_design.htm"},
      {7038, "options_presentation_miscellaneous.htm"},
      {7061, "options_tax_rates.htm"},
      {7062, "options_dealing_costs.htm"},
      {7081, "add_dealing_cost_rates.htm"},
      {7082, "edit_dealing_cost_rates.htm"},
      {7083, "delete_dealing_cost_rates.htm"},
      // The welcome pages.
      {8100, "welcome.htm"},
      {8111, "welcome_portfolio.htm"},
      {8112, "welcome_company.htm"},
      {8113, "welcome_bank.htm"},
      {8121, "welcome_charts.htm"},
      {8122, "welcome_data_source.htm"},
      // The tool-bar pages and their Reports buttons.
      {9380, "portfolio_toolbar.htm"},
      {9720, "portfolio_reports.htm"},
      {9760, "companies_toolbar.htm"},
      {9890, "companies_reports.htm"},
      {9950, "bank_toolbar.htm"},
      {10050, "bank_reports.htm"},
  };
  // The groups above are not in numeric order (2233 is followed by 1055), and std::lower_bound in
  // HelpPageOf needs them ascending. The sort is not stable, so two rows with the same number
  // would leave it open which page is found: keep each number once.
  std::sort(topics.begin(), topics.end(),
            [](const THelpTopic& a, const THelpTopic& b) { return a.Context < b.Context; });
  return topics;
}

}  // namespace

const std::vector<THelpTopic>& HelpTopics() {
  // Built on the first call and const from then on, so the reference handed out stays valid and
  // callers may keep it.
  static const std::vector<THelpTopic> topics = SortedTopics();
  return topics;
}

std::string_view HelpPageOf(int context) {
  const std::vector<THelpTopic>& topics = HelpTopics();
  // Finds the first row whose number is not below the wanted one, which need not be an equal one:
  // 2222 stops at its own row, but 2224 stops at 2230.
  const auto found =
      std::lower_bound(topics.begin(), topics.end(), context,
                       [](const THelpTopic& topic, int wanted) { return topic.Context < wanted; });
  // The end test must come first, as 10051 lies past the last row and there is nothing to compare.
  // For 2224 the row found is 2230, the numbers differ, and the contents page is given.
  return found != topics.end() && found->Context == context ? found->Page : kHelpContentsPage;
}

}  // namespace tw
