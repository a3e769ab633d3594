#include <gtest/gtest.h>

#include "PortfolioTestSupport.h"
#include "data/PortfolioLookups.h"
#include "settings/OptDownload.h"

namespace tw {
namespace {

class PortfolioLookupsTest : public test::PortfolioTestBase {
 protected:
  PortfolioLookupsTest() {
    Portfolio().Clear();
    test::AddSecurity(Portfolio(), "Acme Holdings", "ACM");
    MakeCurrent(fkPortfolio, TCurrentFile{});
  }
  ~PortfolioLookupsTest() override { Portfolio().Clear(); }
};

TEST_F(PortfolioLookupsTest, FindsASecurityByCodeOrByNameAsPricesAreMatched) {
  struct Case {
    bool byCode;
    const char* name;
    const char* code;
    bool found;
  };
  const Case cases[] = {
      {false, "acme holdings", "", true}, {false, "Acme", "ACM", false},
      {true, "Other name", "acm", true},  {true, "Acme Holdings", "XYZ", false},
      {true, "Acme Holdings", "", false},
  };
  for (const Case& c : cases) {
    MiscDown.UpdateByCode = c.byCode;
    EXPECT_EQ(FindSecurityInPortfolio(c.name, c.code), c.found) << c.name << " " << c.code;
  }
  ForgetCurrent(fkPortfolio);
  MiscDown.UpdateByCode = false;
  EXPECT_FALSE(FindSecurityInPortfolio("Acme Holdings", "ACM"));
}

TEST_F(PortfolioLookupsTest, APortfolioTotalNeedsALoadedPortfolioThatNamesItsTotalsFile) {
  for (const char* totals : {"", "-"}) {
    Portfolio().TotalsFile = totals;
    EXPECT_FALSE(HasPortfolioTotal()) << totals;
  }
  Portfolio().TotalsFile = "totals";
  EXPECT_TRUE(HasPortfolioTotal());
  ForgetCurrent(fkPortfolio);
  EXPECT_FALSE(HasPortfolioTotal());
}

}  // namespace
}  // namespace tw
