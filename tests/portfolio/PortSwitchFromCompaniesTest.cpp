// The Companies prices window's "Update Portfolio files": prices of a date
// from the loaded Companies file into Portfolio files, through the
// Portfolio Update window, with the Companies file and its window back
// afterwards.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "base/Folders.h"
#include "data/PortfolioFileReader.h"
#include "data/PortfolioFileWriter.h"
#include "data/PortfolioTestSupport.h"
#include "data/SelectedList.h"
#include "portfolio/PortSwitch.h"
#include "portfolio/PortSwitchFakes.h"
#include "services/GenSwitch.h"
#include "shell/DataDocuments.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::ElementsAre;

// The loaded Companies file as the controller sees it: Acme at 120 on
// 10Jan07.
class FakeComp : public TCompController {
 public:
  void CompaniesFileOpened() override {}
  void BuildNameIndex() override {}
  void BuildNameIndexAt(std::optional<std::string>) override {}
  // Gives three kinds of answer: -1 for a name it does not hold, 0 for a known name without a
  // price on that date, and the price itself. Acme on 10Jan07 gives 120, Acme on another date 0,
  // and Bolt -1 on any date.
  double GetPriceAtDate(const std::string& name, const std::string&,
                        const std::string& date) override {
    if (name != "Acme") return -1;
    return date == "10Jan07" ? 120 : 0;
  }
  void AddNameToIndex(const std::string&, const std::string&, const std::string&,
                      const std::string&, double) override {}
  void ResortNameIndex() override {}
  void RefreshWindows() override {}
  // Counts the calls, so a test can tell whether the Companies prices window was brought back.
  void OpenCompPricesWindow() override { ++raised; }
  void OpenCompNamesWindow() override {}
  int raised = 0;
};

class PortSwitchFromCompaniesTest : public PortfolioTestBase {
 protected:
  // Gives the three file kinds separate folders under the temporary root and points the
  // program-wide GenSwitch at members of this fixture. The Portfolio file goes to disk only, while
  // the Companies file is made the current one.
  PortSwitchFromCompaniesTest() {
    for (int kind : {fkPortfolio, fkCompanies, fkBank}) {
      DataPaths[kind] = (root / std::to_string(kind)).string();
      fs::create_directories(DataPaths[kind]);
    }
    SetProgPath(root / "program");
    GenSwitch().Documents = &documents;
    GenSwitch().CompSwitch = &comp;
    GenSwitch().MainForm = &windows;
    MiscPres.AllSecurities = true;
    TPortfolio p;
    p.Clear();
    AddSecurity(p, "Acme", "", 100);
    AddSecurity(p, "Bolt", "", 200);
    // Earlier than the 10Jan07 the tests ask for, so the update brings newer prices.
    p.PriceDate = "05Jan07";
    WriteBytes(Portfolios() / "growth.ac7", PortfolioFileBytes(p, {}).Bytes);
    MakeOpen(fkCompanies, fs::path(DataPaths[fkCompanies]) / "ftse.pr7");
  }
  // GenSwitch outlives the fixture, so its pointers to these members have to be cleared before the
  // members are destroyed.
  ~PortSwitchFromCompaniesTest() override {
    GenSwitch().Documents = nullptr;
    GenSwitch().CompSwitch = nullptr;
    GenSwitch().MainForm = nullptr;
    ForgetCurrent(fkPortfolio);
    ForgetCurrent(fkCompanies);
    SetProgPath();
  }
  static fs::path Portfolios() { return DataPaths[fkPortfolio]; }
  // Reads the file again from disk, so the result shows what was written and not what is in
  // memory. Records count from 1 in the order added: Acme, then Bolt.
  static std::vector<double> Prices() {
    TPortfolio p;
    EXPECT_TRUE(ReadPortfolioFile(p, Portfolios() / "growth.ac7").Status.ok());
    return {p.Securities.Rec(1).Price, p.Securities.Rec(2).Price};
  }

  TempDir root;
  TSelectedList lists;
  // Built from lists, so it must stay below it; in the same way port needs windows and updater
  // declared above it.
  TDataDocuments documents{lists};
  FakeComp comp;
  FakePortWindows windows;
  TUpdatePortPrices updater{GenSwitch(), Portfolio()};
  TPortSwitch port{GenSwitch(), Portfolio(), windows, {.PriceUpdater = &updater}};
};

// Acme goes from 100 to 120, while Bolt, which the Companies file does not hold, keeps its 200.
// The current Companies file must still be ftse at the end.
TEST_F(PortSwitchFromCompaniesTest, TheLoadedCompaniesFilesPricesGoIntoThePortfolioFile) {
  const TUpdateFilesResult result = port.UpdatePortfoliosFromCompanies(
      "10Jan07", false, false, "growth.ac7", Portfolios().string());
  EXPECT_EQ(result.Updated, 1);
  EXPECT_THAT(Prices(), ElementsAre(120, 200));
  EXPECT_THAT(windows.Tags(), Contains(wtPortfolioUpdate));
  EXPECT_EQ(comp.raised, 1) << "the Companies prices window comes back";
  EXPECT_EQ(Current(fkCompanies).Name, "ftse");
}

TEST_F(PortSwitchFromCompaniesTest, NothingChangesWhenTheSaveQuestionOrTheWindowIsRefused) {
  // An unsaved Companies file is what brings up the save question, and the queued Cancel must stop
  // the run before a window is made.
  EditCurrent(fkCompanies, [](TCurrentFile& file) { file.Saved = false; });
  ui_.QueueAnswer(mrCancel);
  port.UpdatePortfoliosFromCompanies("10Jan07", true, true, "", Portfolios().string());
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Save Current Companies File");
  EXPECT_TRUE(windows.Tags().empty());

  // Now the update window itself is not on offer. The prices and the raise count are checked after
  // both calls, so they cover the cancelled run too.
  windows.missing = {wtPortfolioUpdate};
  port.UpdatePortfoliosFromCompanies("10Jan07", false, true, "", Portfolios().string());
  EXPECT_THAT(Prices(), ElementsAre(100, 200));
  EXPECT_EQ(comp.raised, 0);
}

}  // namespace
}  // namespace tw::test
