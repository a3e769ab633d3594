#pragma once
// Questions the chart window and the main window ask of the loaded
// Portfolio.
#include <string_view>

namespace tw {

// A Portfolio is loaded and it keeps its total value day by day in a
// Companies file (its totals file is named).
bool HasPortfolioTotal();

// The loaded Portfolio holds the security: by its code when prices are
// matched by code (the download option "Update by code"), else by its
// name, either without regard to case. False when no Portfolio is loaded.
bool FindSecurityInPortfolio(std::string_view name, std::string_view code);

}  // namespace tw
