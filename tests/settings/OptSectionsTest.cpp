// The value rules of the settings sections: what a stored value reads as,
// and what is written back.
#include <gtest/gtest.h>

#include <locale>

#include "base/TimeText.h"
#include "settings/OptDownload.h"
#include "settings/OptKeys.h"
#include "settings/OptOperation.h"
#include "settings/OptPresentation.h"
#include "settings/OptTaxCosts.h"
#include "settings/SettingsTestEnv.h"

namespace tw {
namespace {

TEST(OptSections, MainFormStaysOnTheScreen) {
  const TScreenSize screen{1280, 1024};
  struct Case {
    const char* stored;
    int left, top, height, width;
  };
  const Case cases[] = {
      {"", 40, 40, 944, 1200},
      {"Form width=300\nForm height=100", 40, 40, 200, 400},
      {"Form left=5000\nForm width=1000", 280, 40, 944, 1000},
      {"Form left=-5\nForm top=-7\nForm height=500\nForm width=500", 0, 0, 500, 500},
      {"Form left=10\nForm width=2000", 0, 40, 944, 2000},
      {"Form top=900\nForm height=abc", 40, 80, 944, 1200},
  };
  for (const Case& c : cases) {
    TMainFormPlacement placement;
    ReadMainForm(TIniFile::Parse(std::string("[Main Form]\n") + c.stored), placement, screen);
    EXPECT_EQ(placement.Left, c.left) << c.stored;
    EXPECT_EQ(placement.Top, c.top) << c.stored;
    EXPECT_EQ(placement.Height, c.height) << c.stored;
    EXPECT_EQ(placement.Width, c.width) << c.stored;
  }
}

TEST(OptSections, ChartDesignMappings) {
  struct Case {
    const char* stored;
    int method, lineWidth, priceBasis;
    int writtenMethod;
  };
  // The record holds price basis 2 before each read.
  const Case cases[] = {
      {"", 0, 1, 0, 0},
      {"Method=0\nLine width=1\nPrice basis=1", 0, 1, 1, 0},
      {"Method=5\nLine width=3\nPrice basis=7", 2, 2, 2, 1},
      {"Method=2\nLine width=0\nPrice basis=x", 2, 2, 2, 1},
      {"Method=-1\nPrice basis=0", 2, 1, 0, 1},
  };
  for (const Case& c : cases) {
    TOptChartDesign design;
    design.PriceBasis = 2;
    ReadChartDesign(TIniFile::Parse(std::string("[Chart Design]\n") + c.stored), design);
    EXPECT_EQ(design.Method, c.method) << c.stored;
    EXPECT_EQ(design.LineWidth, c.lineWidth) << c.stored;
    EXPECT_EQ(design.PriceBasis, c.priceBasis) << c.stored;
    TIniFile written;
    WriteChartDesign(written, design);
    EXPECT_EQ(written.ReadInteger("Chart Design", "Method", -9), c.writtenMethod) << c.stored;
  }
}

TEST(OptSections, PageSizesAndMargins) {
  struct Case {
    const char* stored;
    double width, height;
  };
  const Case cases[] = {
      {"Page size=1\nPage width=5\nPage height=5", 21.0, 29.7},
      {"Page size=2", 14.85, 21.0},
      {"Page size=3", 21.6, 27.9},
      {"Page size=4\nPage width=5", 21.6, 35.6},
      {"Page size=5\nPage width=18.2\nPage height=25.7", 18.2, 25.7},
      {"Page size=9\nPage width=abc", 21.0, 29.7},
  };
  for (const Case& c : cases) {
    TOptReportMargins margins;
    ReadReportMargins(TIniFile::Parse(std::string("[Report Margins]\n") + c.stored), margins);
    EXPECT_DOUBLE_EQ(margins.PageWidth, c.width) << c.stored;
    EXPECT_DOUBLE_EQ(margins.PageHeight, c.height) << c.stored;
  }
  TOptReportMargins margins;
  ReadReportMargins(TIniFile(), margins);
  EXPECT_EQ(margins.PageSize, 1);
  EXPECT_DOUBLE_EQ(margins.LeftMargin, 2.0);
  EXPECT_DOUBLE_EQ(margins.RightMargin, 0.7);
  EXPECT_DOUBLE_EQ(margins.TopMargin, 2.0);
  EXPECT_DOUBLE_EQ(margins.BottomMargin, 0.8);
}

TEST(OptSections, RecentFilesDashIsAFreeEntry) {
  TOptLastFiles files;
  files.TipsFiles[0].FileName = "left over";
  ReadLastFiles(TIniFile::Parse("[Last Files]\n"
                                "Portfolio 1=/data/Smith.ac7\nPortfolio Pinned 1=1\n"
                                "Portfolio 2=-\nPortfolio Pinned 2=1\n"
                                "Companies 6=/data/Shares.pr7\n"),
                files);
  EXPECT_EQ(files.PortfolioFiles[0], (TLastFile{"/data/Smith.ac7", true}));
  EXPECT_EQ(files.PortfolioFiles[1], TLastFile{});
  EXPECT_EQ(files.CompaniesFiles[5].FileName, "/data/Shares.pr7");
  EXPECT_EQ(files.OfKind(fkCompanies)[5].FileName, "/data/Shares.pr7");
  EXPECT_EQ(files.TipsFiles[0], TLastFile{});
}

TEST(OptSections, DataSourcesCloseUpGapsAndMapTheirCodes) {
  TMasterFiles sources;
  ReadDownloadSources(TIniFile::Parse("[Download Source 1]\nName=First\nData feed=3\nMethod=1\n"
                                      "Web site=  https://somewhere.else  \n"
                                      "[Download Source 2]\nName=\nPath=/ignored\n"
                                      "[Download Source 3]\nName=Third\nData feed=7\nMethod=3\n"
                                      "Time ready=18:30\n"
                                      "Name/Price: Extension=price\nName/Price: Order=\n"
                                      "[Download lists]\nOrder=Alpha\nInitial list=2\n"),
                      sources, kDefaultScramblerStart);
  ASSERT_EQ(sources.Count, 2);
  const TMasterFile& first = sources.Sources[1];
  const TMasterFile& third = sources.Sources[2];
  EXPECT_EQ(first.Name, "First");
  EXPECT_EQ(third.Name, "Third");
  EXPECT_EQ(sources.Sources[3], TMasterFile{});
  EXPECT_EQ(first.DataFeed, dfOCHLV);
  EXPECT_EQ(first.Method, dmInternet);
  EXPECT_EQ(first.WebSite, "https://somewhere.else");  // as typed, blanks dropped
  EXPECT_EQ(third.DataFeed, dfClose);
  EXPECT_EQ(third.Method, dmIndependent);
  EXPECT_EQ(DateTimeToTimeText(third.TimeReady), "18:30");
  EXPECT_EQ(third.PriceFile.Extension, "pric");
  EXPECT_EQ(third.PriceFile.Order, ' ');
  EXPECT_EQ(third.PriceFile.Layout, 1);
  EXPECT_EQ(third.PriceFile.PriceFrom, 2);
  EXPECT_EQ(third.PriceFile.VolumeTo, 6);
  EXPECT_EQ(third.DayReady, 0);
  EXPECT_EQ(third.DownFreq, 1);
  EXPECT_EQ(sources.SortOrder, 'A');
  EXPECT_EQ(sources.CurrentSource, 2);
  EXPECT_EQ(sources.ChosenSource, 2);

  TIniFile written;
  WriteDownloadSources(written, sources);
  EXPECT_EQ(written.ReadInteger("Download Source 1", "Data feed", 0), 3);
  EXPECT_EQ(written.ReadInteger("Download Source 2", "Data feed", 0), 1);
  EXPECT_EQ(written.ReadString("Download Source 2", "Name/Price: Order", "?"), " ");
  EXPECT_FALSE(written.SectionExists("Download Source 3"));
}

TEST(OptSections, InitialListNamesADefinedSourceOrNone) {
  const struct {
    const char* stored;
    int current;
  } cases[] = {{"", 1}, {"Initial list=2", 2}, {"Initial list=4", 0}, {"Initial list=-1", 0}};
  for (const auto& c : cases) {
    TMasterFiles sources;
    ReadDownloadSources(TIniFile::Parse(std::string("[Download Source 1]\nName=A\n"
                                                    "[Download Source 2]\nName=B\n"
                                                    "[Download lists]\n") +
                                        c.stored),
                        sources, kDefaultScramblerStart);
    EXPECT_EQ(sources.CurrentSource, c.current) << c.stored;
  }
}

TEST(OptSections, ConnectionsKeepOnlyKnownDialupEntries) {
  const std::vector<std::string> phonebook = {"Home", "Work"};
  const struct {
    const char* stored;
    std::vector<std::string> phonebook;
    const char* server;
  } cases[] = {
      {"", {}, "-"},
      {"Server=", phonebook, "-"},
      {"Server=Work", phonebook, "Work"},
      {"Server=Gone", phonebook, "Home"},
      {"Server=Gone", {}, "-"},
  };
  for (const auto& c : cases) {
    TOptInternet connection;
    ReadInternetConnection(TIniFile::Parse(std::string("[Internet Connection 2]\n") + c.stored), 2,
                           connection, c.phonebook, kDefaultScramblerStart);
    EXPECT_EQ(connection.Server, c.server) << c.stored;
  }
}

TEST(OptSections, DownloadMiscellanyRules) {
  TMasterFiles sources;
  sources.Count = 1;
  sources.CurrentSource = 1;
  sources.Sources[1].Prefix = "cmp";
  TOptMiscDown options;
  ReadMiscDownload(TIniFile::Parse("[Download Miscell]\nUse second connection=1\n"
                                   "Scrambler start=5000\n"),
                   options, sources);
  EXPECT_FALSE(options.UseSecondConnection);
  EXPECT_TRUE(options.UpdateByCode);  // preset from the normal source's prefix
  EXPECT_EQ(options.ScramblerStart, kDefaultScramblerStart);

  sources.Sources[1].Prefix = "orv";
  ReadMiscDownload(TIniFile::Parse("[Download Miscell]\nScrambler start=400\n"), options, sources);
  EXPECT_FALSE(options.UpdateByCode);
  EXPECT_EQ(options.ScramblerStart, 400);
}

TEST(OptSections, BrokersCloseUpGapsAndDefaultToPercentages) {
  TDealCosts costs;
  ReadBrokers(TIniFile::Parse("[Broker 1]\nName=Alpha\nBasis=F\nComm rate 1=12.5\n"
                              "Comm break 1=abc\n"
                              "[Broker 3]\nName=Gamma\nMin comm=9.95\nFlat fee=1.5\n"
                              "[Broker 4]\nName=\nCurrency=Euro\n"),
              costs);
  ASSERT_EQ(costs.Count(), 2);
  EXPECT_EQ(costs.Broker(1).Basis, 'F');
  EXPECT_DOUBLE_EQ(costs.Broker(1).Rate[0], 12.5);
  EXPECT_DOUBLE_EQ(costs.Broker(1).Limit[0], 0);
  EXPECT_EQ(costs.Broker(2).Name, "Gamma");
  EXPECT_EQ(costs.Broker(2).Basis, 'P');

  TDealCostRec broker = costs.Broker(2);
  broker.Rate[1] = 0.0125;
  broker.Limit[1] = 2500.005;
  costs.SetBroker(2, broker);
  TIniFile written;
  WriteBrokers(written, costs);
  EXPECT_EQ(written.Value("Broker 2", "Comm rate 2"), "0.013");  // rates to 3 decimals
  EXPECT_EQ(written.Value("Broker 2", "Comm break 2"), "2500.01");
  EXPECT_EQ(written.Value("Broker 2", "Min comm"), "9.95");
  EXPECT_EQ(written.Value("Broker 2", "Flat fee"), "1.5");
  EXPECT_FALSE(written.SectionExists("Broker 3"));
}

TEST(OptSections, TextsCutToTheirCapacityReadBackAsTheyWereWritten) {
  // Each cut leaves a blank at the end of its text.
  const TIniFile stored = TIniFile::Parse(
      "[Download Source 1]\nName=ABC Price Feeds Ltd\nFile=orvanite prices lists\nPrefix=ab c\n"
      "Name/Price: Extension=csv x\n"
      "[Broker 1]\nName=A broker with a long name\nCurrency=Pounds sterling (GBP)\n");
  TMasterFiles sources;
  ReadDownloadSources(stored, sources, kDefaultScramblerStart);
  TDealCosts costs;
  ReadBrokers(stored, costs);
  EXPECT_EQ(sources.Sources[1].Name, "ABC Price Feeds");
  EXPECT_EQ(sources.Sources[1].ListFile, "orvanite prices");
  EXPECT_EQ(sources.Sources[1].PriceFile.Extension, "csv");
  EXPECT_EQ(costs.Broker(1).Name, "A broker with a");

  TIniFile written;
  WriteDownloadSources(written, sources);
  WriteBrokers(written, costs);
  const TIniFile reread = TIniFile::Parse(written.Serialise());
  TMasterFiles sourcesAgain;
  ReadDownloadSources(reread, sourcesAgain, kDefaultScramblerStart);
  TDealCosts costsAgain;
  ReadBrokers(reread, costsAgain);
  EXPECT_EQ(sourcesAgain.Sources[1], sources.Sources[1]);
  EXPECT_EQ(costsAgain.Broker(1).Name, costs.Broker(1).Name);
  EXPECT_EQ(costsAgain.Broker(1).Currency, costs.Broker(1).Currency);
}

// Writes "1.234,5" wherever the locale is asked.
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

TEST(OptSections, RealsAreWrittenAndReadWhateverTheLocale) {
  const std::locale previous =
      std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  const struct {
    double x;
    int decimals;
    const char* text;
  } cases[] = {
      {0.5, 3, "0.5"}, {20, 3, "20.0"},           {0, 3, "0.0"},       {17.5, 3, "17.5"},
      {2, 3, "2.0"},   {1234.5678, 2, "1234.57"}, {-1.25, 3, "-1.25"}, {3, 0, "3"},
  };
  for (const auto& c : cases) EXPECT_EQ(IniRealText(c.decimals, c.x), c.text) << c.x;

  const TIniFile ini = TIniFile::Parse("[S]\nabc=abc\nempty=\nhalf=0.5\ncomma=0,5\n");
  EXPECT_DOUBLE_EQ(ReadIniReal(ini, "S", "abc", 7), 7);
  EXPECT_DOUBLE_EQ(ReadIniReal(ini, "S", "empty", 7), 7);
  EXPECT_DOUBLE_EQ(ReadIniReal(ini, "S", "missing", 7), 7);
  EXPECT_DOUBLE_EQ(ReadIniReal(ini, "S", "half", 7), 0.5);
  EXPECT_DOUBLE_EQ(ReadIniReal(ini, "S", "comma", 7), 7);  // never 5
  std::locale::global(previous);
}

}  // namespace
}  // namespace tw
