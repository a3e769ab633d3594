// Two data sources that share codes, the second's list window opened
// while the program's list reads the first: the day an update writes, the
// names Select Name lists and the look-ups of the current source are the
// first source's, whatever that window did with its own list.
#include <gtest/gtest.h>

#include <functional>

#include "ListTestEnv.h"
#include "companies/CompNamesModel.h"
#include "companies/GetNameModel.h"
#include "companies/NameCheckReading.h"
#include "data/Companies.h"
#include "data/Portfolio.h"
#include "portfolio/SecuritiesModel.h"
#include "settings/OptDownload.h"

namespace tw {
namespace {

using test::ListEnv;

// "Alpha" (source 1, the list ListEnv's window shows) dated 16Dec26 with
// ACM 110, BRX 220, ONE 150, and "Beta" (source 2) dated 17Dec26 with
// ACM 999, BRX 888, ZED 777.
class TwoSources : public testing::Test {
 protected:
  TwoSources() {
    MasterFiles.Sources[1].Name = "Alpha";
    TMasterFile& beta = MasterFiles.Sources[2];
    beta = MasterFiles.Sources[1];
    beta.Name = "Beta";
    beta.Path = (env.temp.path() / "beta").string();
    beta.ListFile = "beta";
    beta.Prefix = "bet";
    MasterFiles.Count = 2;
    env.Entries({{"ACM", 110}, {"BRX", 220}, {"ONE", 150}});
    env.list().SetListDate("16Dec26");
    env.model.Close();
    TDownloadList list;
    list.SelectSource(2);
    for (const auto& [code, price] : {std::pair{"ACM", 999.0}, {"BRX", 888.0}, {"ZED", 777.0}}) {
      list.AppendRecord();
      list.PutRecord(list.LastRecord(),
                     {.Code = code, .Name = std::string("Beta ") + code, .Price = price});
    }
    list.SetListDate("17Dec26");
    list.Close();
    StartAfresh();
  }

  // As the program starts: its list selects the normal source.
  void StartAfresh() {
    env.selected.Deselect();
    env.selected.Select(1);
  }

  // The price of each code in prices, -1 for none.
  static std::vector<double> PricesOf(TPriceDataList& prices) {
    std::vector<double> found;
    for (const char* code : {"ACM", "BRX", "ONE", "ZED"}) found.push_back(prices.PriceOfCode(code));
    return found;
  }

  ListEnv env;
  const std::vector<double> alphaPrices = {110, 220, 150, -1};
};

TEST_F(TwoSources, TheFirstSourcesDayHoldsItsOwnPricesWhateverTheSecondsWindowDid) {
  // What happens to Beta's window, given its model; selectAlpha selects
  // the first source as an update from it does.
  struct Case {
    const char* what;
    std::function<void(TEnterMasterModel& beta, const std::function<void()>& selectAlpha)> run;
  };
  const Case cases[] = {
      {"opened and closed",
       [](TEnterMasterModel& beta, const auto&) {
         beta.ShowList();
         beta.Close();
       }},
      {"left open", [](TEnterMasterModel& beta, const auto&) { beta.ShowList(); }},
      {"a price typed in it, closed after Alpha's update",
       [](TEnterMasterModel& beta, const auto& selectAlpha) {
         beta.ShowList();
         selectAlpha();
         ASSERT_TRUE(beta.StorePrice(1, 2, 555));
         beta.Close();
       }},
      {"a day taken by it after Alpha's update",
       [](TEnterMasterModel& beta, const auto& selectAlpha) {
         beta.ShowList();
         selectAlpha();
         TPriceDataList day;
         TDownloadList::FillPriceDataList(beta.List().GetRecords(1, 3), day);
         beta.TakePriceDataList(std::move(day));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartAfresh();
    TEnterMasterModel beta{env.services};
    beta.SetSource(2);
    c.run(beta, [this] { env.selected.Select(1); });

    env.selected.Select(1);
    const TListDay day = env.selected.Day();
    EXPECT_EQ(day.Source, 1);
    EXPECT_EQ(day.Date, "16Dec26");
    EXPECT_EQ(PricesOf(*day.Prices), alphaPrices);
    EXPECT_EQ(PricesOf(env.selected.Prices()), alphaPrices) << "the look-ups read them too";
    beta.List().Close();
  }
}

// The window shows its source as the program's list: what looks a code up
// in the list selected reads the window's source, and only that.
TEST_F(TwoSources, AWindowSelectsItsSourceAndTheSecondsDayHoldsItsPricesAfter) {
  TEnterMasterModel beta{env.services};
  beta.SetSource(2);
  EXPECT_EQ(env.selected.Source(), 2);
  EXPECT_EQ(PricesOf(env.selected.Prices()), (std::vector<double>{999, 888, -1, 777}));

  env.selected.Select(1);
  ASSERT_TRUE(beta.StorePrice(1, 2, 555));
  beta.Close();
  env.selected.Select(2);
  const TListDay day = env.selected.Day();
  EXPECT_EQ(day.Date, "17Dec26");
  EXPECT_EQ(PricesOf(*day.Prices), (std::vector<double>{555, 888, -1, 777}))
      << "read afresh, with the price typed";
  beta.List().Close();
}

// The source chosen or, with none chosen, the current one (Alpha): the
// names of Beta's list, selected last, are never listed for another.
TEST_F(TwoSources, SelectNameListsTheNamesOfTheSourceChosenOrOfTheCurrentOne) {
  const std::vector<std::string> alpha = {"Name of ACM", "Name of BRX", "Name of ONE"};
  const struct {
    int source;
    int current;
    std::vector<std::string> listed;
  } cases[] = {
      {1, 1, alpha}, {TGetNameModel::kNoSource, 1, alpha}, {TGetNameModel::kNoSource, 0, {}}};
  TEnterMasterModel beta{env.services};
  beta.SetSource(2);
  beta.ShowList();
  for (bool closed : {false, true}) {
    if (closed) beta.Close();
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(closed ? "the window closed" : "the window open") + ", source " +
                   std::to_string(c.source) + ", current " + std::to_string(c.current));
      MasterFiles.CurrentSource = c.current;
      env.selected.Select(2);
      TGetNameModel pick{env.selected};
      pick.Start(c.source, "", "");
      std::vector<std::string> names;
      for (int row = 0; row < pick.Count(); ++row) names.push_back(pick.Item(row).Name);
      EXPECT_EQ(names, c.listed);
    }
  }
  MasterFiles.CurrentSource = 1;
  beta.List().Close();
}

// Alpha is the current source. Check Names' "on the download list" (by
// name, or by code while prices go by code) and Add code names in the
// Company names and Portfolio securities windows read Alpha's list after
// Beta's window was shown, and no list while no source is current.
TEST_F(TwoSources, TheLookUpsOfTheCurrentSourceReadItsListAfterTheSecondsWindow) {
  TCompanies companies;
  TCompNamesModel companyNames{companies, env.selected};
  TPortfolio portfolio;
  TSecuritiesModel securities{portfolio, env.selected};
  struct Reader {
    const char* what;
    std::function<bool(const std::string& name, const std::string& code)> finds;
  };
  const auto onList = [this](bool byCode) {
    return [this, byCode](const std::string& name, const std::string& code) {
      MiscDown.UpdateByCode = byCode;
      return OnDownloadList(env.selected, name, code);
    };
  };
  const Reader readers[] = {
      {"Check Names by name", onList(false)},
      {"Check Names by code", onList(true)},
      {"Add code names in Company names",
       [&](const std::string& name, const std::string& code) {
         return companyNames.CodeOfName(name) == code;
       }},
      {"Add code names in Portfolio securities",
       [&](const std::string& name, const std::string& code) {
         return securities.CodeOfName(name) == code;
       }},
  };
  const bool byCode = MiscDown.UpdateByCode;
  for (const Reader& reader : readers) {
    for (bool closed : {true, false}) {
      SCOPED_TRACE(std::string(reader.what) + (closed ? ", Beta's window closed" : ", left open"));
      StartAfresh();
      MasterFiles.CurrentSource = 1;
      TEnterMasterModel beta{env.services};
      beta.SetSource(2);
      beta.ShowList();
      if (closed) beta.Close();
      EXPECT_TRUE(reader.finds("Name of ONE", "ONE")) << "on Alpha's list";
      EXPECT_FALSE(reader.finds("Beta ZED", "ZED")) << "on Beta's list only";
      MasterFiles.CurrentSource = 0;
      EXPECT_FALSE(reader.finds("Name of ONE", "ONE")) << "no source current";
      beta.List().Close();
    }
  }
  MasterFiles.CurrentSource = 1;
  MiscDown.UpdateByCode = byCode;
}

}  // namespace
}  // namespace tw
