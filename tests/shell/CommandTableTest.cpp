/*
 * Checks the command table and the menus, toolbars and popups built from it. A list holds entries
 * that carry only a command id; Render looks up the row for that id and writes caption, shortcut
 * and hint as indented text, which the tests compare with a full expected picture. Other tests
 * walk the same lists for rules that hold across them: unique keys, a place for each command,
 * children only under submenu rows, and no words from dropped features. A changed caption, key,
 * order or depth therefore has to be changed in the expected text too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "base/FileKinds.h"
#include "shell/CommandTable.h"
#include "shell/EntryMenus.h"
#include "shell/MainMenus.h"

namespace tw {
namespace {

// One line per entry, indented by depth: the caption, " [shortcut]" and
// " {hint}" when the row has them; "-" for a separator.
void Render(const std::vector<TMenuEntry>& entries, int depth, std::string& out) {
  for (const TMenuEntry& entry : entries) {
    // Two spaces per level: an entry at depth 2 starts after four spaces. Without the indent a
    // submenu's items would look the same as items of its parent.
    out += std::string(2 * depth, ' ');
    switch (entry.Kind) {
      case TMenuEntry::Separator:
        out += "-";
        break;
      case TMenuEntry::Blank:
        out += "(blank)";
        break;
      case TMenuEntry::WindowList:
        out += "(open windows)";
        break;
      case TMenuEntry::Command: {
        // The entry itself has no text; whatever is shown comes from the row, so two entries with
        // the same id always render alike.
        const TCommandRow& row = CommandRow(entry.Id);
        out += row.Caption;
        if (!row.Shortcut.empty()) out += " [" + std::string(row.Shortcut) + "]";
        if (!row.Hint.empty()) out += " {" + std::string(row.Hint) + "}";
        break;
      }
    }
    out += "\n";
    // Runs for every kind of entry, not only commands; entries without children simply add
    // nothing.
    Render(entry.Children, depth + 1, out);
  }
}

// AllLists and the shortcut test both loop over this array, so a new kind of Edit menu is left out
// of their checks until it is added here.
constexpr TEditMenu kEditMenus[] = {TEditMenu::Standard, TEditMenu::BankTransactions,
                                    TEditMenu::Transactions, TEditMenu::CompPrices,
                                    TEditMenu::CompNames};

// Top-level entries start at depth 0 without indent, and the text ends in a line break, so
// renderings of several lists can be joined without running two captions together.
std::string Rendered(const std::vector<TMenuEntry>& entries) {
  std::string out;
  Render(entries, 0, out);
  return out;
}

// Every list the main window and the child windows are built from.
std::vector<const std::vector<TMenuEntry>*> AllLists() {
  // Holds pointers, not copies, so the lists behind EditMenuOf and FilePopupItems must outlive the
  // caller's use of the result.
  std::vector<const std::vector<TMenuEntry>*> lists = MainWindowLists();
  for (TEditMenu menu : kEditMenus) lists.push_back(&EditMenuOf(menu));
  for (int kind : {fkPortfolio, fkCompanies, fkBank}) lists.push_back(&FilePopupItems(kind));
  return lists;
}

// Walks depth first and adds an id once per place it is found; separators, blanks and the window
// list are passed over because they name no command.
void CollectIds(const std::vector<TMenuEntry>& entries, std::multiset<TCommandId>& ids) {
  for (const TMenuEntry& entry : entries) {
    if (entry.Kind == TMenuEntry::Command) ids.insert(entry.Id);
    CollectIds(entry.Children, ids);
  }
}

TEST(CommandTable, HoldsOneRowPerIdInIdOrder) {
  const auto& rows = CommandRows();
  // A wrong count stops the test here, before the loop could read past the end of a shorter table.
  // The loop then asks that row 0 has id 0, row 1 has id 1 and so on, which rules out gaps,
  // repeats and swapped rows.
  ASSERT_EQ(static_cast<int>(rows.size()), kCommandCount);
  for (int i = 0; i < kCommandCount; ++i) EXPECT_EQ(static_cast<int>(rows[i].Id), i);
}

void ExpectUniqueShortcuts(const std::vector<TCommandId>& ids, const std::string& where) {
  std::map<std::string_view, TCommandId> seen;
  // emplace reports false when the key is already there, so the second holder of a shortcut is the
  // one named in the failure. This holds even if it is the same id listed twice.
  for (TCommandId id : ids) {
    const TCommandRow& row = CommandRow(id);
    // Rows without a shortcut have to be skipped, or the second of them would clash with the first
    // on the empty text.
    if (row.Shortcut.empty()) continue;
    EXPECT_TRUE(seen.emplace(row.Shortcut, row.Id).second) << row.Shortcut << " in " << where;
  }
}

// A key means one item wherever it works: in the main window, and inside a
// child window, whose own items take the keys of the main window's Edit
// menu (off while the child lends its own) but no other key of the main
// window's.
TEST(CommandTable, ShortcutsAreUniqueWhereTheyWork) {
  const std::vector<TCommandId> main = MainWindowCommands();
  ExpectUniqueShortcuts(main, "the main window");
  // Keys of the main window that stay live while a child window is active. The ids from EditAdd to
  // EditBalances are left out by their position in the enum, so the commands of the main Edit menu
  // have to stay together in that range: Ctrl+Ins, for one, belongs to both the main menu and the
  // child menus. The set stores views into the rows' text, and it also takes in the empty shortcut
  // of rows without a key.
  std::set<std::string_view> mainKeys;
  for (TCommandId id : main)
    if (id < TCommandId::EditAdd || id > TCommandId::EditBalances)
      mainKeys.insert(CommandRow(id).Shortcut);
  for (TEditMenu menu : kEditMenus)
    for (int kind : {fkPortfolio, fkCompanies, fkBank}) {
      // A child window's keys come from its Edit menu and its file popup together. All five menus
      // are tried with all three file kinds, 15 pairs in total, so a clash shows whichever way
      // they are combined.
      std::vector<TCommandId> window = CommandsOf(EditMenuOf(menu));
      for (TCommandId id : CommandsOf(FilePopupItems(kind))) window.push_back(id);
      const std::string where = "window " + std::to_string(static_cast<int>(menu));
      ExpectUniqueShortcuts(window, where);
      // The test for an empty shortcut comes first because the empty text is itself in mainKeys.
      // As an example, Ctrl+N is "Next date" in the prices window; giving Ctrl+N to a main window
      // command outside the Edit range would fail here.
      for (TCommandId id : window)
        EXPECT_FALSE(!CommandRow(id).Shortcut.empty() && mainKeys.count(CommandRow(id).Shortcut))
            << CommandRow(id).Shortcut << " in " << where;
    }
}

TEST(CommandTable, EveryRowHasAPlaceAndOnlySubmenuRowsHoldItems) {
  // Only whether an id occurs at all matters here; a command may sit in several lists. A row added
  // to the table without being put in a menu, toolbar or popup fails by its caption.
  std::multiset<TCommandId> placed;
  for (const auto* list : AllLists()) CollectIds(*list, placed);
  for (const TCommandRow& row : CommandRows())
    EXPECT_TRUE(placed.count(row.Id)) << "no place for " << row.Caption;

  // Submenus that stay empty here are filled while the program runs: the
  // recent files and the active chart window's own commands.
  const std::set<TCommandId> filledLater = {TCommandId::FileReopen, TCommandId::ChartsSpecify};
  // A lambda held in auto could not call itself by name, so it is stored in a std::function and
  // captures that variable by reference. It must not be used after this test returns.
  std::function<void(const std::vector<TMenuEntry>&)> check =
      [&](const std::vector<TMenuEntry>& entries) {
        for (const TMenuEntry& entry : entries) {
          if (entry.Kind != TMenuEntry::Command) continue;
          // Call is a variant, and the TSubmenu alternative marks a row that opens a list instead
          // of running something.
          const bool submenu = std::holds_alternative<TSubmenu>(CommandRow(entry.Id).Call);
          // Works in both directions: a submenu row with no children fails, and so does an
          // ordinary command that has some. For the two ids in filledLater the right side is true
          // even when the list is empty, so they still have to be submenu rows.
          EXPECT_EQ(submenu, !entry.Children.empty() || filledLater.count(entry.Id))
              << CommandRow(entry.Id).Caption;
          check(entry.Children);
        }
      };
  for (const auto* list : AllLists()) check(*list);
}

TEST(CommandTable, OffersNothingOfTheFeaturesThisEditionDoesNotCarry) {
  // Plain, case-sensitive pieces of text, found anywhere in a caption, shortcut or hint. A new
  // caption that merely contains one of them, such as a longer word beginning with "Result", fails
  // as well.
  const char* removed[] = {"Tips",    "Club",     "Notes",    "Watch",     "Email",     "E-mail",
                           "RPI",     "CPI",      "Indices",  "CGT",       "sector",    "Stop",
                           "Import",  "Ichimoku", "Candle",   "OCHL",      "Bollinger", "AutoPlot",
                           "Result",  "Perform",  "Password", "Web sites", "Analysis",  "Indicator",
                           "Diagram", "Custom",   "Compare",  "Volume",    "Print pre"};
  std::string all;
  for (const auto* list : AllLists()) all += Rendered(*list);
  // Page captions belong to the page and not to a command row, so they are added separately. The
  // line break keeps the end of one caption and the start of the next from forming a word
  // together.
  for (const TSpeedBarPage& page : ButtonBarPages()) all += std::string(page.Caption) + "\n";
  for (const char* word : removed) EXPECT_EQ(all.find(word), std::string::npos) << word;
}

// Compares the whole bar as one string, which the compiler joins from the adjacent literals.
// Captions such as "&Portfolio..." recur under several menus, so only the indent and the order
// tell which submenu an item belongs to. "&Reopen..." and "&Specify" show no items because theirs
// arrive at run time, and "(open windows)" marks the spot of the window list.
TEST(CommandTable, MenuBarHoldsWhatThisEditionOffersWithItsShortcuts) {
  EXPECT_EQ(Rendered(MainMenuBar()),
            "&File\n"
            "  &New\n"
            "    &Portfolio...\n"
            "    &Bank...\n"
            "    &Companies...\n"
            "  &Open\n"
            "    &Portfolio...\n"
            "    &Bank...\n"
            "    &Companies...\n"
            "    -\n"
            "    &Reopen...\n"
            "    &Restore files...\n"
            "  &Save\n"
            "    &Portfolio\n"
            "    Ban&k\n"
            "    &Companies\n"
            "    -\n"
            "    &Backup files...\n"
            "  Save &as\n"
            "    &Portfolio...\n"
            "    &Bank...\n"
            "    &Companies...\n"
            "  -\n"
            "  Rena&me\n"
            "    &Portfolio...\n"
            "    &Bank...\n"
            "    &Companies...\n"
            "  &Delete\n"
            "    &Portfolio...\n"
            "    &Bank...\n"
            "    &Companies...\n"
            "  Descrip&tion\n"
            "    &Portfolio...\n"
            "    &Bank...\n"
            "    &Companies...\n"
            "  -\n"
            "  &Print... [Ctrl+P]\n"
            "  P&rinter setup...\n"
            "  -\n"
            "  E&xit\n"
            "&Edit\n"
            "  &Add... [Ctrl+Ins]\n"
            "  &Edit... [F3]\n"
            "  &Delete... [Ctrl+Del]\n"
            "  Con&firm before deleting\n"
            "  -\n"
            "  C&opy from another file...\n"
            "  Edit by &item [Ctrl+F3]\n"
            "  -\n"
            "  &Sort entries\n"
            "    &Name [Alt+F2]\n"
            "    &Date [Alt+F3]\n"
            "    &Manually\n"
            "  &Raise entry [Alt+F7]\n"
            "  &Lower entry [Alt+F8]\n"
            "  -\n"
            "  Account &balances...\n"
            "E&ntries\n"
            "  Portfolio &update\n"
            "    Current &prices\n"
            "    PE ratios / &Yields\n"
            "  &Transactions\n"
            "  &Dividends\n"
            "  -\n"
            "  &Bank transactions\n"
            "  -\n"
            "  Company &prices\n"
            "  Price &adjustments...\n"
            "  -\n"
            "  &Names\n"
            "    Portfolio &securities\n"
            "    &Types of security\n"
            "    Portfolio c&urrency...\n"
            "    &Associated files\n"
            "      &Portfolio files\n"
            "      &Bank files\n"
            "    -\n"
            "    Bank &categories\n"
            "    Bank cu&rrency...\n"
            "    -\n"
            "    Company &names\n"
            "  -\n"
            "  Download &lists\n"
            "    Download list &1\n"
            "    Download list &2\n"
            "    Download list &3\n"
            "    Download list &4\n"
            "    Download list &5\n"
            "    -\n"
            "    &Download prices\n"
            "&Reports\n"
            "  Portfolio &summaries\n"
            "    &Current summary\n"
            "    &Historic summary\n"
            "    &Associated files\n"
            "  &Transactions\n"
            "  &Dividends\n"
            "  -\n"
            "  &Bank transactions\n"
            "  -\n"
            "  Company &prices\n"
            "  -\n"
            "  &Names\n"
            "    Portfolio &securities\n"
            "    &Types of security\n"
            "    -\n"
            "    Bank &categories\n"
            "    -\n"
            "    Company &names\n"
            "  Companies list...\n"
            "  -\n"
            "  Specif&y report... [Ctrl+Y]\n"
            "  Sa&ve report to file... [Ctrl+F]\n"
            "&Charts\n"
            "  &Basic charts\n"
            "    &Price\n"
            "    A&verage\n"
            "    Active &name chart\n"
            "    Portfolio &total\n"
            "  &Specify\n"
            "&Options\n"
            "  &Operation\n"
            "    &Normal data folders...\n"
            "    &Opening / saving...\n"
            "    &File information...\n"
            "    &Deletion dates...\n"
            "    &Miscellaneous...\n"
            "  &Presentation\n"
            "    Report &fonts...\n"
            "    Report &layout...\n"
            "    &Basic charts...\n"
            "    Chart &scales/lines...\n"
            "    Chart d&esign...\n"
            "    &Miscellaneous...\n"
            "  &Download\n"
            "    &Data sources...\n"
            "    &Internet connection...\n"
            "    &Miscellaneous...\n"
            "  &Tax / costs\n"
            "    &Tax rates...\n"
            "    &Dealing cost rates...\n"
            "&Tools\n"
            "  &Wizards\n"
            "    &Welcome...\n"
            "    Set up &data source\n"
            "      Set up &Closing prices ...\n"
            "    Start a &Virtual Portfolio...\n"
            "  &Name checks\n"
            "    &Portfolio files...\n"
            "    &Companies files...\n"
            "    -\n"
            "    Portfolio: no c&ode entered...\n"
            "    Portfolio: not in a Co&mpanies file...\n"
            "    Portfolio: not in the do&wnload list...\n"
            "    Portfolio: no p&rice entered...\n"
            "    -\n"
            "    Companies: no code &entered...\n"
            "    Companies: duplicate &names...\n"
            "    Companies: duplicate code&s...\n"
            "    Companies: not in the download &list...\n"
            "    Companies: no pr&ice entered...\n"
            "  -\n"
            "  &Calculator...\n"
            "&Window\n"
            "  Ca&scade\n"
            "  Tile &horizontally [Ctrl+Alt+H]\n"
            "  Tile &vertically [Ctrl+Alt+V]\n"
            "  -\n"
            "  &Close\n"
            "  Close &all\n"
            "  -\n"
            "  Screen &position\n"
            "    Screen &left [Ctrl+Alt+L]\n"
            "    Screen &right [Ctrl+Alt+R]\n"
            "    &Full screen [Ctrl+Alt+F]\n"
            "  -\n"
            "  (open windows)\n"
            "&Help\n"
            "  &Contents [F1]\n"
            "  &Index\n"
            "  -\n"
            "  &Welcome...\n"
            "  &Manuals\n"
            "    &Getting Started\n"
            "    &User Manual [Ctrl+F1]\n"
            "  Orvanite Works we&b site\n"
            "  -\n"
            "  &About Tradewarden 6...\n"
            "  About your com&puter...\n");
}

// Each entry window's own Edit menu, which takes the main window's place
// while the window is active.
TEST(CommandTable, EachEntryWindowsEditMenuHoldsItsOwnItemsWithTheirKeys) {
  // Shared by the standard, transactions and company names menus, so a change to these four items
  // is made once. The prices menu edits dates and spells out its own.
  const std::string recordItems =
      "  &Add... [Ctrl+Ins]\n"
      "  &Edit... [F3]\n"
      "  &Delete... [Ctrl+Del]\n"
      "  Con&firm before deleting\n";
  // Also the base of the bank menu, which is this text plus a separator and the balances item.
  const std::string standard = "&Edit\n" + recordItems +
                               "  -\n"
                               "  Co&py from another file...\n"
                               "  -\n"
                               "  &Sort entries\n"
                               "    &Name [Alt+F2]\n"
                               "    &Date [Alt+F3]\n"
                               "    &Manually\n"
                               "  &Raise entry [Alt+F7]\n"
                               "  &Lower entry [Alt+F8]\n";
  EXPECT_EQ(Rendered(EditMenuOf(TEditMenu::Standard)), standard);
  EXPECT_EQ(Rendered(EditMenuOf(TEditMenu::BankTransactions)),
            standard + "  -\n  Account &balances...\n");
  // Has no copy item, and its first sort is by security. Alt+F2 goes to the first sort order of
  // each menu, whatever that is called, which is allowed because these menus are checked for
  // clashes one at a time.
  EXPECT_EQ(Rendered(EditMenuOf(TEditMenu::Transactions)), "&Edit\n" + recordItems +
                                                               "  -\n"
                                                               "  &Sort entries\n"
                                                               "    &Security [Alt+F2]\n"
                                                               "    &Date [Alt+F3]\n"
                                                               "    &Reference\n"
                                                               "    &Manually\n"
                                                               "  &Raise entry [Alt+F7]\n"
                                                               "  &Lower entry [Alt+F8]\n"
                                                               "  -\n"
                                                               "  T&otal dealing costs...\n");
  // With the code as an additional sort order, only the name sort keeps a key: the date sort has
  // Alt+F3 in the standard menu but none here.
  EXPECT_EQ(Rendered(EditMenuOf(TEditMenu::CompNames)), "&Edit\n" + recordItems +
                                                            "  -\n"
                                                            "  Co&py from another file...\n"
                                                            "  -\n"
                                                            "  &Sort entries\n"
                                                            "    &Name [Alt+F2]\n"
                                                            "    &Code\n"
                                                            "    &Date\n"
                                                            "    &Manually\n"
                                                            "  &Raise entry [Alt+F7]\n"
                                                            "  &Lower entry [Alt+F8]\n"
                                                            "  -\n"
                                                            "  Add &code names\n");
  // Ctrl+Ins and Ctrl+Del act on dates here, where the other menus use them for records, and
  // Alt+F3 sorts by code. This is also the only one of the five menus with items on F7 and F9.
  EXPECT_EQ(Rendered(EditMenuOf(TEditMenu::CompPrices)),
            "&Edit\n"
            "  &Next date [Ctrl+N]\n"
            "  Ins&ert date [Ctrl+Ins]\n"
            "  &Delete date... [Ctrl+Del]\n"
            "  Con&firm before deleting\n"
            "  -\n"
            "  Co&py from another file...\n"
            "  -\n"
            "  &Sort entries\n"
            "    &Security [Alt+F2]\n"
            "    &Code [Alt+F3]\n"
            "    &Manually\n"
            "  &Raise entry [Alt+F7]\n"
            "  &Lower entry [Alt+F8]\n"
            "  Move do&wn\n"
            "  -\n"
            "  &Update these prices... [F7]\n"
            "  Update P&ortfolio files... [F9]\n"
            "  D&ownload prices...\n"
            "  Delete d&aily prices...\n");
  // Render does not write the help context, so the one on the menu's top row needs a check of its
  // own.
  EXPECT_EQ(CommandRow(EditMenuOf(TEditMenu::CompPrices).front().Id).HelpContext, 2111);
  // The three file popups use the same keys and differ only in the kind they name. That causes no
  // clash, since the shortcut test puts just one of them in a window at a time.
  EXPECT_EQ(Rendered(FilePopupItems(fkCompanies)),
            "Open Companies &file [Ctrl+O]\n&Save Companies file [Ctrl+S]\n&Close window "
            "[Ctrl+F4]\n");
  EXPECT_EQ(Rendered(FilePopupItems(fkBank)),
            "Open Bank &file [Ctrl+O]\n&Save Bank file [Ctrl+S]\n&Close window [Ctrl+F4]\n");
  EXPECT_EQ(Rendered(FilePopupItems(fkPortfolio)),
            "Open Portfolio &file [Ctrl+O]\n&Save Portfolio file [Ctrl+S]\n&Close window "
            "[Ctrl+F4]\n");
}

TEST(CommandTable, SingleBarAndLeftToolbarCarryTheirCaptionsAndHints) {
  // Toolbar rows are separate from the menu rows: they have short captions and a hint but no
  // shortcut. Print, for example, shows Ctrl+P in the File menu and no key here.
  EXPECT_EQ(Rendered(GeneralToolbar()),
            "New {Create a new Portfolio, Bank or Companies file}\n"
            "Open {Open an existing Portfolio, Bank or Companies file}\n"
            "Save {Save the current Portfolio, Bank or Companies file}\n"
            "-\n"
            "Print {Print the current report / chart}\n"
            "Download {Update Portfolio/Companies files}\n"
            "-\n"
            "P'folio {Update portfolio prices, PE ratios/yields}\n"
            "Trans {Add, edit, delete transactions (purchases, sales, scrips, etc)}\n"
            "Divi'd {Add, edit, delete dividends}\n"
            "Bank {Add, edit, delete bank transactions}\n"
            "Comp'y {Manually add, edit, delete company prices for different dates}\n"
            "-\n"
            "Reports {Show reports of Portfolio, Bank and Companies files}\n"
            "Specify {Specify content of current report}\n"
            "Charts {Draw charts of share prices, averages, etc}\n"
            "-\n"
            "Calculator {Show calculator}\n"
            "Help {Show Help}\n");
  // Blank entries keep their places in the list and are part of the expected order. The hints are
  // not all those of the single bar: Print speaks of the report alone here, while Help reads the
  // same in both.
  EXPECT_EQ(Rendered(ToolbarLeft()),
            "Help {Show Help}\n"
            "Print {Print current report}\n"
            "(blank)\n"
            "(blank)\n"
            "Close {Close active window}\n"
            "New {Create a new Portfolio, Bank or Companies file}\n"
            "(blank)\n"
            "(blank)\n"
            "Calc {Show calculator}\n"
            "CloseAll {Close all windows}\n");
}

TEST(CommandTable, SpeedBarPagesHoldTheirButtonsInOrder) {
  // Builds one line per page instead of using Render, so that a page reads as its row of buttons,
  // with "|" for a separator. Hints are left out.
  std::string captions;
  for (const TSpeedBarPage& page : ButtonBarPages()) {
    captions += std::string(page.Caption) + ":";
    // Anything that is not a separator is looked up as a command, so a page may hold only these
    // two kinds of entry.
    for (const TMenuEntry& entry : page.Items)
      captions += " " + (entry.Kind == TMenuEntry::Separator ? "|" : CommandRow(entry.Id).Caption);
    captions += "\n";
  }
  // Some captions occur twice on a page, such as "Trans" on the Portfolio page; the separators
  // show which group each one stands in.
  EXPECT_EQ(captions,
            "Portfolio: Open Save | Update Trans Divi'd | Current Historic Trans Divi'd\n"
            "P'folio names: Secur'y Type Assoc' | Secur'y Type Assoc'\n"
            "Bank: Open Save | Trans Cat'g'y | Trans Cat'g'y\n"
            "Companies: Open Save | Prices Names Adjust | Prices Names\n"
            "Charts: Price Average\n"
            "Download: List 1 List 2 List 3 List 4 List 5 | Set up Close\n");
  // The Update button shares the single bar's hint.
  EXPECT_EQ(CommandRow(TCommandId::PagePortUpdate).Hint,
            "Update portfolio prices, PE ratios/yields");
}

TEST(CommandTable, PopupsAndStatusBarMenusHoldTheirItems) {
  // The keyed "Download prices" is a different command from the one of the same caption in the
  // Entries menu: a row has a single shortcut, and that one shows none.
  EXPECT_EQ(Rendered(MainPopupMenu()),
            "&New\n  &Portfolio...\n  &Bank...\n  &Companies...\n"
            "&Open\n  &Portfolio...\n  &Bank...\n  &Companies...\n"
            "&Save\n  &Portfolio\n  Ban&k\n  &Companies\n"
            "-\n"
            "&Download prices [Ctrl+D]\n");
  EXPECT_EQ(Rendered(ToolbarPopupMenu()), "&Single bar\n&Tabbed bars\n");
  EXPECT_EQ(Rendered(FileBarPopupMenu()),
            "Do &not show\n&Above toolbar\n&Below toolbar\nBottom of s&creen\n");
  // Unlike the other small popups, this list has a single top row with the choices beneath it, so
  // they appear one level in.
  EXPECT_EQ(Rendered(ActiveNameMenu()),
            "Active name\n"
            "  Edit Portfolio &security\n"
            "  &Transactions report\n"
            "  &Dividends report\n"
            "  Edit Company &prices\n"
            "  Edit Company n&ame\n"
            "  Plot price &chart\n");
  EXPECT_EQ(Rendered(NamePopupMenu()), "&Plot chart\nOpen &Companies file\n");
  // Plain captions without keys or hints; a key or hint given to one of these rows would appear in
  // the text and fail here.
  EXPECT_EQ(Rendered(ChartNavBar()), "PrevFile\nPrevName\nNextName\nNextFile\nPause\n");
}

}  // namespace
}  // namespace tw
