// The names the Security dialog's picker offers: the current data source's
// download list and the loaded Companies file, each name once.
#include <gtest/gtest.h>

#include "base/CurrentFile.h"
#include "data/Companies.h"
#include "data/DatePrices.h"
#include "data/DownloadListTestSupport.h"
#include "data/SelectedList.h"
#include "portfolio/NamePicker.h"

namespace tw {
namespace {

class NamePickerTest : public test::DownloadListTestBase {
 protected:
  // Fills a fresh Companies table with the given names and makes it the current, loaded file.
  // Names are counted from 1, so the increment comes before the first one is stored.
  void LoadCompanies(std::initializer_list<std::pair<const char*, const char*>> names) {
    Companies().Prices = std::make_unique<TDatePrices>();
    // The reference is taken after the new table is in place; one taken earlier would refer to the
    // table just replaced.
    TDatePrices& table = *Companies().Prices;
    table.NameCount = static_cast<int>(names.size());
    int n = 0;
    for (const auto& [name, code] : names) {
      table.Names[++n].Name = name;
      table.Names[n].Code = code;
    }
    TCurrentFile file;
    file.Name = "ftse";
    file.Loaded = true;
    MakeCurrent(fkCompanies, file);
  }
};

TEST_F(NamePickerTest, OffersTheDownloadListThenTheLoadedCompaniesFile) {
  LoadCompanies({{"Zeta Mining", "ZET"}, {"acme", "ACM"}, {"", "NON"}});
  // Two of the three: the row with an empty name is not offered, though it has a code.
  EXPECT_EQ(PickerEntries(SelectedList()).size(), 2u)
      << "without a current data source, the Companies file only";

  TDownloadList list;
  list.SelectSource(1);
  Append(list, "ACM", "Acme");
  Append(list, "BET", "Beta Mills");
  list.Close();
  MasterFiles.CurrentSource = 1;

  const std::vector<TPickerEntry> entries = PickerEntries(SelectedList());
  // Two downloaded names and three Companies rows give three entries, because the nameless row is
  // dropped and "acme" is the same name as "Acme" in other case. Source tells where an entry came
  // from, with 0 for the Companies file.
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].Name, "Acme") << "the download list's spelling wins";
  EXPECT_EQ(entries[0].Source, 1);
  EXPECT_EQ(entries[1].Name, "Beta Mills");
  EXPECT_EQ(entries[2].Name, "Zeta Mining");
  EXPECT_EQ(entries[2].Code, "ZET");
  EXPECT_EQ(entries[2].Source, 0);
}

}  // namespace
}  // namespace tw
