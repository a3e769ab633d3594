#pragma once
// Which rows of the command table the program's state allows, by each
// row's enabled rule (shell/CommandRow.h). Whether a row's service is
// bound is the dispatcher's answer; the window enables a row only when
// both allow it.
#include <array>
#include <bitset>

#include "shell/CommandId.h"
#include "shell/CommandRow.h"

namespace tw {

using TCommandSet = std::bitset<kCommandCount>;

// What the rules read, as the main window was last told it.
struct TRuleInputs {
  std::array<bool, 6> Loaded{};  // by file kind 1..5; element 0 unused
  bool PortfolioTotal = false;   // the Portfolio keeps its total in a Companies file
  bool CompaniesIndex = false;   // the loaded Companies file holds index values
  bool ChildWindows = false;
  bool ActiveName = false;
  bool PrintEnabled = false;
  bool SpecifyEnabled = false;
  int SourceCount = 0;    // data sources defined
  int CurrentSource = 0;  // the selected data source; 0 for none

  bool operator==(const TRuleInputs&) const = default;
};

bool RuleAllows(const TCommandRow& row, const TRuleInputs& inputs);
// Every row the inputs allow.
TCommandSet AllowedCommands(const TRuleInputs& inputs);

}  // namespace tw
