#pragma once
// Where a command came from. A report opener re-runs the Specify dialog of
// its open, maximised report only when a tool-bar button asked for it; a
// menu item just brings the report to the front.
namespace tw {

enum class TClickSender { Menu, Button };

}  // namespace tw
