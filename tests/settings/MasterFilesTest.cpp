#include <gtest/gtest.h>

#include "base/Folders.h"
#include "base/TimeText.h"
#include "settings/MasterFiles.h"
#include "settings/SettingsTestEnv.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

class MasterFilesTest : public ::testing::Test {
 protected:
  MasterFilesTest() { DataPaths[fkCompanies] = CompaniesDataPath(); }
  void MakeCompaniesFile(const std::string& name) {
    test::WriteBytes(fs::path(DataPaths[fkCompanies]) / name, "");
  }
  test::SettingsEnv env;
};

TEST_F(MasterFilesTest, CompaniesFilePrefixNeedsAFileOfThatPrefix) {
  EXPECT_EQ(TMasterFiles::CompaniesFilePrefix("orv"), "cmp");
  MakeCompaniesFile("orv_A01.txt");   // not a Companies file
  MakeCompaniesFile("xorv_B01.pr7");  // the prefix must start the name
  EXPECT_EQ(TMasterFiles::CompaniesFilePrefix("orv"), "cmp");
  MakeCompaniesFile("ORV_A01.PR7");
  EXPECT_EQ(TMasterFiles::CompaniesFilePrefix("orv"), "orv");
  EXPECT_EQ(TMasterFiles::CompaniesFilePrefix("zz"), "cmp");
  MakeCompaniesFile("long_Z01.pr7");
  EXPECT_EQ(TMasterFiles::CompaniesFilePrefix("longer"), "long");  // four characters at most
}

TEST_F(MasterFilesTest, BuiltInSources) {
  MakeCompaniesFile("orv_A01.pr7");
  TMasterFile close, ochlv, teletext;
  TMasterFiles::SetOrvaniteCloseSource(close);
  TMasterFiles::SetOrvaniteOchlvSource(ochlv);
  TMasterFiles::SetZedeRadaSource(teletext);

  EXPECT_EQ(close.Name, "OrvaniteClose");
  EXPECT_EQ(close.Path, (fs::path(MainDataPath()) / "OrvaniteClose").string());
  EXPECT_EQ(close.Prefix, "orv");
  EXPECT_EQ(close.Method, dmInternet);
  EXPECT_EQ(close.DataFeed, dfClose);
  EXPECT_EQ(close.DaysAvailable, 30);
  EXPECT_EQ(DateTimeToTimeText(close.TimeReady), "18:30");
  EXPECT_EQ(close.DateStyle, 4);
  EXPECT_EQ(close.WebSite, kMakerDataHosts[0]);
  EXPECT_EQ(close.PricesLocation, "../downdata/close");
  EXPECT_EQ(close.PriceFile.Extension, "c");
  EXPECT_EQ(close.NameFile.FileName, "namelist");
  EXPECT_EQ(close.HistsLocation, "");

  EXPECT_EQ(ochlv.DataFeed, dfOCHLV);
  EXPECT_EQ(ochlv.NamesLocation, "../downdata/ochlv");
  const TMasterDetails& p = ochlv.PriceFile;
  EXPECT_EQ(p.Extension, "ocv");
  EXPECT_EQ(
      (std::vector<int>{p.CodeFrom, p.OpenFrom, p.PriceFrom, p.HighFrom, p.LowFrom, p.VolumeFrom}),
      (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(p.VolumeTo, p.VolumeFrom);
  EXPECT_EQ(p.Order, ' ');

  EXPECT_EQ(teletext.Prefix, "cmp");  // no "ctf" Companies file
  EXPECT_EQ(teletext.Method, dmIndependent);
  EXPECT_EQ(teletext.DateStyle, 5);
  EXPECT_EQ(teletext.DaysAvailable, 20);
  EXPECT_EQ(teletext.PriceFile.Extension, "m");
  EXPECT_EQ(teletext.NameFile.FileName, "seaqcode");
  EXPECT_EQ(teletext.WebSite, "");
}

TEST_F(MasterFilesTest, ClearedSource) {
  TMasterFile source;
  TMasterFiles::SetZedeRadaSource(source);
  TMasterFiles::ClearSource(source);
  EXPECT_EQ(source.Name, "");
  EXPECT_EQ(source.DaysAvailable, 1);
  EXPECT_EQ(source.DayReady, 1);
  EXPECT_EQ(source.DownFreq, 0);
  EXPECT_EQ(source.PriceFile, TMasterDetails{});
  EXPECT_EQ(source.PriceFile.Order, ' ');
}

}  // namespace
}  // namespace tw
