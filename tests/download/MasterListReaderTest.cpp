#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "base/Clock.h"
#include "base/Numbers.h"
#include "download/MasterListReader.h"
#include "download/PriceValue.h"
#include "support/GoldenCases.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

// A case folder: the downloaded file, case.txt (its name, the kind, the
// layout's columns, the source's date style, the date expected and, where
// lines are left out, how many, the first and whether the file was cut
// inside its last line; where lines give no close, how many and the first)
// and expected.txt (the list lines).
std::filesystem::path CaseFolder(const std::string& name) {
  return test::FixturePath("pricefiles") / name;
}

TMasterFiles SourcesOf(const test::TGoldenCase& c) {
  TMasterFiles sources;
  sources.Count = 1;
  TMasterFile& source = sources.Sources[1];
  source.DateStyle = c.Number("dateStyle", 0);
  TMasterDetails& layout = c.Number("kind", 1) == mkNames ? source.NameFile : source.PriceFile;
  layout.Layout = c.Number("layout", 0);
  layout.CodeFrom = c.Number("codeFrom", 0);
  layout.CodeTo = c.Number("codeTo", 0);
  layout.PriceFrom = c.Number("priceFrom", 0);
  layout.PriceTo = c.Number("priceTo", 0);
  layout.OpenFrom = c.Number("openFrom", 0);
  layout.HighFrom = c.Number("highFrom", 0);
  layout.LowFrom = c.Number("lowFrom", 0);
  layout.VolumeFrom = c.Number("volumeFrom", 0);
  layout.VolumeTo = c.Number("volumeTo", 0);
  return sources;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

class PriceFileCase : public testing::TestWithParam<std::string> {};

TEST_P(PriceFileCase, ReadsTheExpectedLinesAndDate) {
  const std::filesystem::path folder = CaseFolder(GetParam());
  const test::TGoldenCase c(folder / "case.txt");
  TMasterFiles sources = SourcesOf(c);
  TMasterListReader reader(sources);
  std::string date = "stale";
  ASSERT_TRUE(reader.ReadMasterListOf(folder / c.Text("file"), c.Number("kind", 1), 1, date).ok());
  test::CompareGolden(folder / "expected.txt", Joined(reader.List));
  EXPECT_EQ(date, c.Text("date"));
  EXPECT_EQ(reader.LeftOut.Count, c.Number("leftOut", 0));
  EXPECT_EQ(reader.LeftOut.First, c.Text("firstLeftOut"));
  EXPECT_EQ(reader.LeftOut.Cut, c.Number("cut", 0) == 1);
  EXPECT_EQ(reader.LeftOut.NoPrice.Codes.size(), c.Number("noPrice", 0));
  EXPECT_EQ(reader.LeftOut.NoPrice.First, c.Text("firstNoPrice"));
}

// However a download breaks off, what arrived reads into whole lines: a
// code, then exactly the kind's number of values.
TEST_P(PriceFileCase, EveryTruncationReadsWholeLines) {
  const std::filesystem::path folder = CaseFolder(GetParam());
  const test::TGoldenCase c(folder / "case.txt");
  const TMasterFiles sources = SourcesOf(c);
  const int kind = c.Number("kind", 1);
  const std::size_t values = kind == mkOchlv ? 5 : kind == mkCloseVolume ? 2 : 1;
  const std::string bytes = test::ReadBytes(folder / c.Text("file"));
  const TMasterDetails& layout =
      kind == mkNames ? sources.Sources[1].NameFile : sources.Sources[1].PriceFile;
  for (std::size_t size = 0; size <= bytes.size(); ++size) {
    std::string date;
    std::vector<std::string> list;
    ReadMasterBytes(std::string_view(bytes).substr(0, size), layout, kind, date, list);
    for (const std::string& line : list) {
      EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), static_cast<long>(values)) << line;
      EXPECT_NE(line.front(), '\t') << "a line without its code at size " << size;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Golden, PriceFileCase,
                         testing::ValuesIn(test::GoldenCaseNames("pricefiles")),
                         test::GoldenTestName);

// Only the last line of a names file, with no line end and no name, is
// taken for a file cut short: never an entry, and such a file is no names
// file to take from a server.
TEST(MasterListReader, ANamesFileEndingInsideALineWithoutANameIsCutShort) {
  TMasterDetails layout;
  layout.Layout = 1;
  layout.CodeFrom = 1;
  layout.PriceFrom = 2;
  const struct {
    const char* bytes;
    std::vector<std::string> lines;
    bool cut;
  } cases[] = {
      {"AAL,Anglo\r\nSM", {"AAL\tAnglo"}, true},
      {"AAL,Anglo\r\nSM,", {"AAL\tAnglo"}, true},
      {"AAL,Anglo\r\nSM,Smit", {"AAL\tAnglo", "SM\tSmit"}, false},  // a name: whole
      {"AAL,Anglo\r\nSM\r\n", {"AAL\tAnglo", "SM\t"}, false},       // its line ends
      {"SM\rAAL,Anglo", {"SM\t", "AAL\tAnglo"}, false},             // not the last
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    std::string date;
    std::vector<std::string> list;
    const TLinesLeftOut leftOut = ReadMasterBytes(c.bytes, layout, mkNames, date, list);
    EXPECT_EQ(list, c.lines);
    EXPECT_EQ(leftOut.Cut, c.cut);
    EXPECT_EQ(leftOut.Count, c.cut ? 1 : 0);
    const std::string why = NoNamesFileReason(c.bytes, layout, "Prices");
    EXPECT_EQ(why.empty(), !c.cut) << why;
    if (c.cut)
      EXPECT_EQ(why, "the server sent the names file cut short: it ends inside its last line (\"" +
                         std::string(c.bytes).substr(11) +
                         "\"), which gives a code and no name, so it was not saved");
  }
}

TEST(MasterListReader, AFileThatCannotBeReadSaysWhyAndLeavesNothing) {
  test::TempDir dir;
  TMasterFiles sources;
  sources.Sources[1].DateStyle = 3;
  sources.Sources[1].PriceFile.Layout = 1;
  TMasterListReader reader(sources);
  reader.List = {"left over"};
  std::string date = "stale";
  const TStatus missing = reader.ReadMasterListOf(dir / "15032013.csv", mkClose, 1, date);
  EXPECT_EQ(missing.code(), StatusCode::NotFound);
  EXPECT_FALSE(missing.Text().empty());
  EXPECT_TRUE(reader.List.empty());
  EXPECT_EQ(date, "");
  EXPECT_FALSE(reader.ReadMasterListOf("", mkClose, 1, date).ok());
}

TEST(MasterListReader, AClosePriceFileRecordsItsDateAsTheSourcesUpdatedDate) {
  test::TempDir dir;
  test::WriteBytes(dir / "prices.csv", "VOXA,1\r\n");
  TMasterFiles sources;
  sources.Sources[1].PriceFile.Layout = 1;
  sources.Sources[1].PriceFile.CodeFrom = 1;
  sources.Sources[1].PriceFile.PriceFrom = 2;
  sources.Sources[2] = sources.Sources[1];
  TMasterListReader reader(sources);
  std::string date;
  ASSERT_TRUE(reader.ReadMasterListOf(dir / "prices.csv", mkClose, 1, date).ok());
  EXPECT_EQ(sources.Sources[1].Updated, FileDateText(dir / "prices.csv"));
  EXPECT_EQ(reader.List.size(), 1u);
  ASSERT_TRUE(reader.ReadMasterListOf(dir / "prices.csv", mkCloseVolume, 2, date).ok());
  EXPECT_EQ(sources.Sources[2].Updated, "");
  // A source number beyond the five reads nothing.
  ASSERT_TRUE(reader.ReadMasterListOf(dir / "prices.csv", mkClose, 6, date).ok());
  EXPECT_TRUE(reader.List.empty());
}

TEST(MasterListReader, FileNamesGiveTheirDateInEachStyle) {
  const struct {
    const char* name;
    int style;
    const char* date;
  } cases[] = {
      {"150313.csv", 1, "15Mar13"},
      {"1503113.csv", 2, "15Mar13"},
      {"15032013.csv", 3, "15Mar13"},
      {"130315.csv", 4, "15Mar13"},
      {"1130315.csv", 5, "15Mar13"},
      {"20130315.csv", 6, "15Mar13"},
      {"15031999.csv", 3, "15Mar99"},
      {"15032013.csv", 0, ""},
      {"15032013.csv", 7, ""},
      {"15x32013.csv", 3, ""},
      {"1503.csv", 3, ""},
      {"31022013.csv", 3, ""},
      {"15132013.csv", 3, ""},
      {"00032013.csv", 3, ""},
      {"/a/b.c/15032013", 3, "15Mar13"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DateOfFileName(c.name, c.style), c.date) << c.name << " style " << c.style;
}

// A fixed column fills with blanks after its price, and a 32nds price
// reads the same with them or without them, whichever separator it has.
TEST(MasterListReader, PaddedThirtySecondsInFixedColumnsKeepTheirThirtySeconds) {
  TMasterDetails layout;
  layout.Layout = 3;
  layout.CodeFrom = 1;
  layout.CodeTo = 7;
  layout.PriceFrom = 8;
  layout.PriceTo = 15;
  const struct {
    const char* line;
    double price;
  } cases[] = {
      {"AAA    119/5   ", 119.15625}, {"DDD    119/5", 119.15625},
      {"CCC    119-5   ", 119.15625}, {"EEE    119-5", 119.15625},
      {"FFF      119/5 ", 119.15625}, {"GGG    119/    ", 119},
      {"BBB    8.127   ", 8.127},
  };
  for (const auto& c : cases) {
    std::string date;
    std::vector<std::string> list;
    const TLinesLeftOut leftOut =
        ReadMasterBytes(std::string(c.line) + "\r\n", layout, mkClose, date, list);
    EXPECT_EQ(leftOut.Count, 0) << c.line;
    ASSERT_EQ(list.size(), 1u) << c.line;
    bool valid = false;
    EXPECT_EQ(ReadListValue(list[0].substr(list[0].find('\t') + 1), valid), c.price) << c.line;
  }
}

// A field is a number, no number at all, or a number running on into
// other characters (most often two lines run together).
TEST(PriceValue, FieldsReadAsRealsOrThirtySecondsElseAsNoNumberOrANumberRunningOn) {
  using TRead = TPriceField::TRead;
  constexpr TRead none = TRead::None, runsOn = TRead::RunsOn;
  const struct {
    const char* text;
    TRead read;
    double value;
  } cases[] = {
      {"123.5", TRead::Number, 123.5},
      {"+7", TRead::Number, 7},
      {"-.5", TRead::Number, -0.5},
      {"5.", TRead::Number, 5},
      {"1E+0002", TRead::Number, 100},
      {" 12", TRead::Number, 12},
      {"12.5 ", TRead::Number, 12.5},
      {"  7.25  ", TRead::Number, 7.25},
      {"-0.30", TRead::Number, -0.3},
      {"0", TRead::Number, 0},
      {"3-16", TRead::Number, 3.5},
      {"3/16", TRead::Number, 3.5},
      {"99/", TRead::Number, 99},
      {"/16", TRead::Number, 0.5},
      {"99-31", TRead::Number, 99.96875},
      {"", none, 0},
      {"   ", none, 0},
      {"n/a", none, 0},
      {"-", none, 0},
      {"/", none, 0},
      {"abc", none, 0},
      {"nan", none, 0},
      {"-inf", none, 0},
      {"1e999", none, 0},
      {"x/16", none, 0},
      {"99-64", none, 0},
      {"99-32", none, 0},
      {"12/-5", none, 0},
      {"12abc", runsOn, 0},
      {"658GRST", runsOn, 0},
      {"1,5", runsOn, 0},
      {"12.5p", runsOn, 0},
      {"1.5E", runsOn, 0},
      {"660-16GRST", runsOn, 0},
      {"660GRST-16", runsOn, 0},
      {"-100-16", runsOn, 0},
  };
  for (const auto& c : cases) {
    const TPriceField field = ReadPriceValue(c.text);
    EXPECT_EQ(field.Read, c.read) << '"' << c.text << '"';
    if (c.read == TRead::Number) EXPECT_EQ(field.Value, c.value) << '"' << c.text << '"';
  }
}

TEST(PriceValue, ValuesAreWrittenTwentyThreeCharactersWide) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {123.5, " 1.23500000000000E+0002"},  {0, " 0.00000000000000E+0000"},
      {-0.0, " 0.00000000000000E+0000"},   {-4.5, "-4.50000000000000E+0000"},
      {2e7, " 2.00000000000000E+0007"},    {1.0 / 3, " 3.33333333333333E-0001"},
      {1e-300, " 1.00000000000000E-0300"}, {9.999999999999999e15, " 1.00000000000000E+0016"},
  };
  for (const auto& c : cases) {
    std::string text;
    AppendListValue(text, c.value);
    EXPECT_EQ(text, c.text);
  }
}

// The C library's own rounding to 15 significant digits, in the list's
// 23 characters.
std::string PrintedFifteenDigits(double value) {
  char printed[40];
  std::snprintf(printed, sizeof printed, "%+.14E", value);
  std::string text(printed);
  text[0] = text[0] == '+' ? ' ' : '-';
  const std::size_t digits = text.size() - (text.find('E') + 2);
  text.insert(text.find('E') + 2, 4 - digits, '0');
  return text;
}

// Prices of up to six decimals; values of 16 digits ending in 5, a hair
// off the half that decides the 15th; any magnitude; the doubles either
// side of every power of ten, where a rounding carries into the next
// exponent; any normal or subnormal bit pattern.
std::vector<double> ValuesOfEveryKind() {
  std::vector<double> values;
  std::mt19937_64 random(23);
  for (int i = 0; i < 20000; ++i) {
    const double places = kExactPowersOfTen[random() % 7];
    values.push_back(static_cast<double>(random() % 100000000000ULL) / places);
  }
  for (int i = 0; i < 20000; ++i) {
    const std::string halfway = std::to_string(100000000000000ULL + random() % 900000000000000ULL) +
                                "5e" + std::to_string(static_cast<int>(random() % 40) - 27);
    values.push_back(std::strtod(halfway.c_str(), nullptr));
    values.push_back(std::pow(10.0, std::uniform_real_distribution<double>(-10, 24)(random)));
  }
  for (int k = -307; k <= 307; ++k) {
    const double power = std::pow(10.0, k);
    double below = power;
    for (int ulps = 1; ulps <= 8; ++ulps) values.push_back(below = std::nextafter(below, 0.0));
    values.push_back(power);
    values.push_back(std::nextafter(power, 1e308));
  }
  for (std::uint64_t units = 1; units <= 100; ++units)
    values.push_back(std::bit_cast<double>(units));  // the smallest subnormals
  for (int i = 0; i < 20000; ++i) {
    const double value = std::bit_cast<double>(random() & ~(std::uint64_t{1} << 63));
    if (std::isfinite(value)) values.push_back(i % 2 ? value : -value);
  }
  return values;
}

TEST(PriceValue, EveryValueIsRoundedToFifteenDigitsAsTheCLibraryRoundsIt) {
  for (const double value : ValuesOfEveryKind()) {
    std::string text;
    AppendListValue(text, value);
    ASSERT_EQ(text, PrintedFifteenDigits(value)) << std::bit_cast<std::uint64_t>(value);
  }
}

// A list line's value reads back to the bit as the long way reads it, for
// every value the reader writes; any other text goes the long way.
TEST(PriceValue, AListValueReadsTheShortWayAsTheLongWay) {
  std::vector<std::string> texts = {"",
                                    " 12",
                                    "1,234.5",
                                    "12-",
                                    "abc",
                                    " 1.2345000000000xE+0002",
                                    " 1.23450000000000E+00a2",
                                    "+1.23450000000000E+0002",
                                    " 1.23450000000000E+0037",
                                    " 1.23450000000000E-0009",
                                    " 1.23450000000000E-0030"};
  for (const double value : ValuesOfEveryKind()) AppendListValue(texts.emplace_back(), value);
  for (const std::string& text : texts) {
    bool valid = false, validTheLongWay = false;
    const double read = ReadListValue(text, valid);
    const double readTheLongWay = ParseNumber(text, validTheLongWay);
    ASSERT_EQ(valid, validTheLongWay) << text;
    ASSERT_EQ(std::bit_cast<std::uint64_t>(read), std::bit_cast<std::uint64_t>(readTheLongWay))
        << text;
  }
}

}  // namespace
}  // namespace tw
