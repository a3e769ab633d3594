#pragma once
// Where a command came from. A report opener re-runs the Specify dialog of
// its open, maximised report only when a tool-bar button asked for it; a
// menu item just brings the report to the front. The report chooser and
// calls made by the program itself give no sender.
namespace tw {

enum class TClickSender { None, Menu, Button };

}  // namespace tw
