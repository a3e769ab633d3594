/*
 * Works out which commands the program's state allows. AllowedCommands walks the table and asks
 * RuleAllows about each row, which looks only at the row's rule and the inputs handed in. Whether
 * the call is offered or its row pending is not weighed here; that is
 * TCommandDispatcher::Available, and an enabled command needs both.
 */
#include "shell/CommandStates.h"

#include "base/FileKinds.h"
#include "shell/CommandTable.h"

namespace tw {

namespace {

// A kind outside the array counts as not loaded; the range is tested before the array is read.
bool Loaded(const TRuleInputs& inputs, int kind) {
  return kind >= 0 && kind < static_cast<int>(inputs.Loaded.size()) && inputs.Loaded[kind];
}

}  // namespace

bool RuleAllows(const TCommandRow& row, const TRuleInputs& inputs) {
  switch (row.Rule) {
    case TEnableRule::Always:
      return true;
    case TEnableRule::KindLoaded:
      return Loaded(inputs, row.RuleArg);
    case TEnableRule::AdjustablePrices:
      return Loaded(inputs, fkCompanies) && !inputs.CompaniesIndex;
    case TEnableRule::AnyKindLoaded:
      return Loaded(inputs, fkPortfolio) || Loaded(inputs, fkCompanies) || Loaded(inputs, fkBank);
    case TEnableRule::PortfolioTotal:
      return inputs.PortfolioTotal;
    case TEnableRule::ChildWindows:
      return inputs.ChildWindows;
    case TEnableRule::ActiveName:
      return inputs.ActiveName;
    case TEnableRule::PrintEnabled:
      return inputs.PrintEnabled;
    case TEnableRule::SpecifyEnabled:
      return inputs.SpecifyEnabled;
    case TEnableRule::DownloadSource:
      // Sources count from 1: with two defined, RuleArg 2 is allowed and 3 is not.
      return inputs.SourceCount >= row.RuleArg;
    case TEnableRule::CurrentSource:
      return inputs.CurrentSource > 0;
  }
  return false;
}

TCommandSet AllowedCommands(const TRuleInputs& inputs) {
  TCommandSet allowed;
  for (const TCommandRow& row : CommandRows())
    allowed[static_cast<int>(row.Id)] = RuleAllows(row, inputs);
  return allowed;
}

}  // namespace tw
