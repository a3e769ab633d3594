#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "base/DateSerial.h"
#include "base/Globals.h"
#include "base/PackedValue.h"
#include "base/ScriptedUiPort.h"
#include "base/TextWriter.h"
#include "data/Companies.h"
#include "data/CompaniesLines.h"
#include "data/CompaniesTextFile.h"
#include "data/SelectedList.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

using test::FixturePath;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

std::string CompaniesFixture(const std::string& name) {
  return ReadBytes(FixturePath("companies/" + name));
}

// The lines of a file; Companies rows never hold CR, so CR LF splits them.
std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// A version-7 file of `names` names (in reverse display order) and `dates`
// dates, in which the first price code of every name is its number.
std::string NumberedFile(int names, int dates) {
  TTextWriter f;
  for (const char* line : {"PR7", "A", "Big", "FALSE", "", "", "", "FALSE", ""}) f.WriteLine(line);
  f.WriteInteger(names);
  f.WriteInteger(dates);
  WriteBlankLines(3, f);
  TDatePricesName record;
  for (int n = 1; n <= names; ++n) {
    record.Code = "C" + std::to_string(n);
    record.Name = "Name " + std::to_string(n);
    WriteNameHeader(f, record);
  }
  for (int t = 1; t <= 2; ++t)
    for (int i = 1; i <= names; ++i) f.WriteInteger(names + 1 - i);
  f.WriteLine("MMMNN");
  TDatePricesRows dateRow;
  for (int s = 1; s <= std::min(dates, kMaxDates); ++s)
    dateRow.PutCode(s, EncodeTwoCharValue(40000 + s));
  WriteDateRow(f, dateRow);
  for (int n = 1; n <= names; ++n) {
    record.Close.Clear();
    record.Close.PutCode(1, EncodeTwoCharValue(n));
    WriteSeriesRows(f, record);
  }
  f.WriteLine("0");
  f.WriteLine("M");
  return f.Bytes();
}

class CompaniesTextFile : public ::testing::Test {
 protected:
  void SetUp() override {
    AddCodesAfterLoad = false;
    UpdateNamesAfterLoad = false;
    companies = std::make_unique<TCompanies>();
  }

  // Loads bytes written as a file of that name.
  bool LoadBytes(const std::string& bytes, const std::string& name = "prices.pr7") {
    WriteBytes(dir / name, bytes);
    return Load(dir / name);
  }
  bool Load(const std::filesystem::path& path) {
    last = companies->Load(path, lists);
    return last.Status.ok();
  }
  // The table as a file, with the header it was read with.
  std::string Saved() const { return companies->FileBytes(last.Header).Bytes; }

  const TDatePrices& Table() const { return *companies->Prices; }
  double Price(int n, int s) const { return Table().ValueAt(kSeriesClose, n, s); }
  std::string Date(int s) const {
    return SerialToDateText(TDatePrices::DateOfSlotInRow(Table().DateRow, s));
  }

  test::ProgramStateGuard state;
  TempDir dir;
  ScriptedUiPort ui;
  TSelectedList lists;
  std::unique_ptr<TCompanies> companies;
  TCompaniesLoadResult last;
};

TEST_F(CompaniesTextFile, AVersion7FileLoadsAndSavesBackUnchanged) {
  const std::string original = CompaniesFixture("prices-v7.pr7");
  ASSERT_TRUE(LoadBytes(original));
  EXPECT_FALSE(last.Modified);
  EXPECT_FALSE(ClosingPricesOnly);
  EXPECT_EQ(last.Header.Description, "Test prices");
  EXPECT_EQ(last.Header.NextFile, "Second");
  EXPECT_EQ(last.Header.PreviousFile, "First");
  ASSERT_EQ(Table().NameCount, 3);
  ASSERT_EQ(Table().DateCount, 5);
  EXPECT_EQ(Table().Names[1].Code, "BARC");
  EXPECT_EQ(Table().Names[3].Name, "Total: Portfolio");
  EXPECT_EQ(Table().Names[3].VolumeExponent, -3);
  // 07Dec12 and the price 0.9 pack with byte 10: their rows are read whole.
  EXPECT_EQ(Date(1), "07Dec12");
  EXPECT_EQ(Date(5), "10Apr13");
  EXPECT_DOUBLE_EQ(Price(1, 1), 0.9);
  EXPECT_DOUBLE_EQ(Price(1, 2), 123.4);
  EXPECT_EQ(Price(1, 4), 0);
  EXPECT_DOUBLE_EQ(Price(2, 5), 6.01);
  EXPECT_DOUBLE_EQ(Price(3, 5), 64000);
  EXPECT_EQ(Table().Order[1][1], 2);
  EXPECT_EQ(Table().Order[2][1], 3);

  EXPECT_EQ(Saved(), original);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(CompaniesTextFile, OlderVersionsConvertToVersion7) {
  struct Case {
    const char* file;
    const char* expected;
    int dates;
  };
  const Case cases[] = {
      {"prices-v5.pr5", "prices-v5.expected.pr7", 5},
      // Version 4 asks for a re-sort, which also marks it modified.
      {"prices-v4.pr4", "prices-v4.expected.pr7", 3},
      // The first version has the layout of version 4.
      {"prices-v1.pri", "prices-v1.expected.pr7", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ASSERT_TRUE(LoadBytes(CompaniesFixture(c.file), c.file));
    EXPECT_TRUE(ClosingPricesOnly);
    EXPECT_TRUE(last.Modified);
    EXPECT_FALSE(AddCodesAfterLoad);
    EXPECT_EQ(Table().DateCount, c.dates);
    EXPECT_EQ(Table().Names[1].Code, "");
    EXPECT_DOUBLE_EQ(Price(1, 2), 123.4);
    EXPECT_EQ(Saved(), CompaniesFixture(c.expected));
  }
}

TEST_F(CompaniesTextFile, AVersion4FileHoldsAt260Dates) {
  std::vector<std::string> lines = Lines(CompaniesFixture("prices-v4.pr4"));
  ASSERT_EQ(lines[0], "PR4");
  lines[9] = "300";  // the date count; only 3 dates are in the rows
  ASSERT_TRUE(LoadBytes(Joined(lines), "old.pr4"));
  EXPECT_EQ(Table().DateCount, 3);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("40 dates"), std::string::npos) << ui.messages[0].text;
}

TEST_F(CompaniesTextFile, NamesBeyond500AreReadPastAndReported) {
  ASSERT_TRUE(LoadBytes(NumberedFile(600, 5)));
  ASSERT_EQ(Table().NameCount, 500);
  EXPECT_EQ(Table().Names[500].Name, "Name 500");
  EXPECT_DOUBLE_EQ(Price(500, 1), 500 / 10.0) << "name 500 keeps its own prices";
  EXPECT_EQ(Table().DateCount, 5);
  EXPECT_EQ(Table().Order[2][1], 500);
  EXPECT_EQ(Table().Order[2][500], 1);
  EXPECT_EQ(Table().Names[0], TDatePricesName()) << "the scratch record is left clean";
  EXPECT_TRUE(last.Modified);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].kind, MsgKind::Warning);
  EXPECT_NE(ui.messages[0].text.find("100 names"), std::string::npos) << ui.messages[0].text;
}

TEST_F(CompaniesTextFile, AbsurdOrUnreadableCountsFailTheLoadWithTheirReason) {
  struct File {
    const char* fixture;
    int namesLine;  // from 0; the dates follow
  };
  struct Case {
    const char* names;
    const char* dates;
    StatusCode code;
  };
  // The first version has no revision line.
  const File files[] = {{"prices-v7.pr7", 9}, {"prices-v1.pri", 8}};
  const StatusCode count = StatusCode::BadCount;
  const Case cases[] = {{"3000", "5", count},
                        {"-1", "5", count},
                        {"x", "5", StatusCode::Damaged},
                        {"3", "3901", count},
                        {"3", "-2", count}};
  for (const File& file : files) {
    for (const Case& c : cases) {
      std::vector<std::string> lines = Lines(CompaniesFixture(file.fixture));
      lines[file.namesLine] = c.names;
      lines[file.namesLine + 1] = c.dates;
      EXPECT_FALSE(LoadBytes(Joined(lines), file.fixture)) << c.names << " " << c.dates;
      EXPECT_EQ(last.Status.code(), c.code) << c.names << " " << c.dates;
      EXPECT_EQ(Table().NameCount, 0);
      EXPECT_EQ(Table().DateCount, 0);
    }
  }
  EXPECT_TRUE(ui.messages.empty()) << "the caller reports a file that failed";
}

TEST_F(CompaniesTextFile, ADateCountAboveTheDatesHeldIsCutBack) {
  std::vector<std::string> lines = Lines(CompaniesFixture("prices-v7.pr7"));
  lines[10] = "800";
  ASSERT_TRUE(LoadBytes(Joined(lines)));
  EXPECT_EQ(Table().DateCount, 5);
  EXPECT_TRUE(last.Modified);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("20 dates"), std::string::npos);
}

TEST_F(CompaniesTextFile, DamagedFieldsAreMendedOrFailTheLoad) {
  struct Case {
    int line;
    const char* text;
    bool loads;
    bool saved;  // when it loads
  };
  // Lines (from 0): 2 description, 16 and 17 the exponents of the first
  // name, 32..37 the order tables, 38 the sort flags.
  const Case cases[] = {
      {16, "abc", false, false}, {16, "9", true, true},   {16, "-99", true, true},
      {17, "", true, true},      {17, "zz", true, true},  {32, "7", true, false},
      {33, "2", true, false},    {35, "x", false, false},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines = Lines(CompaniesFixture("prices-v7.pr7"));
    lines[c.line] = c.text;
    const bool loaded = LoadBytes(Joined(lines));
    EXPECT_EQ(loaded, c.loads) << c.line << " " << c.text;
    if (!loaded) continue;
    EXPECT_EQ(!last.Modified, c.saved) << c.line << " " << c.text;
    const TDatePricesName& first = Table().Names[1];
    EXPECT_TRUE(first.PriceExponent >= kLowestExponent && first.PriceExponent <= kHighestExponent);
    EXPECT_DOUBLE_EQ(first.PriceScale, ScaleOfExponent(first.PriceExponent));
    EXPECT_DOUBLE_EQ(first.VolumeScale, ScaleOfExponent(first.VolumeExponent));
    for (int t = 1; t <= 2; ++t) {
      std::vector<int> seen(4, 0);
      for (int i = 1; i <= 3; ++i) ++seen.at(Table().Order[t][i]);
      EXPECT_EQ(seen, (std::vector<int>{0, 1, 1, 1})) << "order " << t;
    }
  }
}

TEST_F(CompaniesTextFile, FieldsOutOfShapeReadAsFarAsTheyGo) {
  std::vector<std::string> lines = Lines(CompaniesFixture("prices-v7.pr7"));
  lines[2] = std::string(30, 'd');
  lines[16] = "9";
  lines[17] = "";
  lines[22] = "-99";
  lines[38] = "C";
  ASSERT_TRUE(LoadBytes(Joined(lines)));
  EXPECT_EQ(last.Header.Description, std::string(24, 'd'));
  EXPECT_EQ(Table().Names[1].PriceExponent, 3);
  EXPECT_EQ(Table().Names[1].VolumeExponent, -2);
  EXPECT_EQ(Table().Names[2].PriceExponent, -4);
  EXPECT_EQ(Table().SortLetter, 'C');
  EXPECT_EQ(Table().LastSortLetter, 0);

  lines[38] = "";
  ASSERT_TRUE(LoadBytes(Joined(lines)));
  EXPECT_EQ(Table().SortLetter, 'M');
}

// A lone CR ends a line, so one inside a header line, or a count below the
// records that follow, puts every later line in the wrong field: such a
// file must fail whole rather than load as a table of other (or no) names,
// which a save would then write over the user's prices.
TEST_F(CompaniesTextFile, LinesOutOfStepWithTheCountsFailTheLoad) {
  struct Case {
    int line;  // from 0: 2 description, 9 name count
    const char* text;
  };
  const Case cases[] = {{2, "Smith\rfamily prices"}, {9, "2"}, {9, "0"}};
  for (const Case& c : cases) {
    std::vector<std::string> lines = Lines(CompaniesFixture("prices-v7.pr7"));
    lines[c.line] = c.text;
    EXPECT_FALSE(LoadBytes(Joined(lines))) << c.line << " " << c.text;
    EXPECT_EQ(last.Status.code(), StatusCode::Damaged) << c.line << " " << c.text;
    EXPECT_EQ(Table().NameCount, 0) << c.line << " " << c.text;
  }
  // A price row typed twice or deleted, or a row end made or lost (a CR LF
  // made inside a row, as an editor mending the rows' bare LFs makes; a
  // row's CR turned into another byte), puts every later row one line out.
  // Each damages line 60 (a price row) and the lines after it.
  using RowDamage = void (*)(std::vector<std::string> & lines);
  const std::pair<const char*, RowDamage> rowDamages[] = {
      {"doubled", [](std::vector<std::string>& l) { l.insert(l.begin() + 60, l[60]); }},
      {"broken", [](std::vector<std::string>& l) { l[60].insert(50, "\r\n"); }},
      {"deleted", [](std::vector<std::string>& l) { l.erase(l.begin() + 60); }},
      {"joined",
       [](std::vector<std::string>& l) {
         l[60] += "Y\n" + l[61];
         l.erase(l.begin() + 61);
       }},
  };
  for (const auto& [what, damage] : rowDamages) {
    std::vector<std::string> lines = Lines(CompaniesFixture("prices-v7.pr7"));
    ASSERT_EQ(lines[60].size(), kRowChars);
    damage(lines);
    EXPECT_FALSE(LoadBytes(Joined(lines))) << what;
    EXPECT_EQ(last.Status.code(), StatusCode::Damaged) << what;
  }
  // Empty lines after the two closing ones change nothing.
  EXPECT_TRUE(LoadBytes(CompaniesFixture("prices-v7.pr7") + "\r\n\r\n"));
  EXPECT_EQ(Table().NameCount, 3);
}

// Some copy tools end a file with one Ctrl-Z (byte 26), the old end-of-file
// mark, after its last line; Portfolio and Bank files with it load, and so
// does a Companies file. A byte after the mark, or a second mark, is still
// a line over the end.
TEST_F(CompaniesTextFile, AnEndOfFileMarkAfterTheLastLineIsNoPartOfTheFile) {
  const std::string whole = CompaniesFixture("prices-v7.pr7");
  ASSERT_TRUE(LoadBytes(whole));
  const double lastPrice = Price(3, 5);
  const std::string mark = "\x1A";
  const struct {
    const char* what;
    std::string ending;
    bool loads;
  } cases[] = {
      {"the mark", mark, true},
      {"an empty line and the mark", "\r\n" + mark, true},
      {"a byte after the mark", mark + "x", false},
      {"two marks", mark + mark, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LoadBytes(whole + c.ending), c.loads) << c.what << ": " << last.Status.Describe();
    EXPECT_EQ(Table().NameCount, c.loads ? 3 : 0) << c.what;
    if (c.loads) EXPECT_EQ(Price(3, 5), lastPrice) << c.what;
  }
}

// Packed codes never hold CR, so a CR found in a row is damage to that
// row's codes alone: the row still ends at its CR LF, and every other row,
// date and price reads as in the whole file. Ending the row at the stray CR
// put every later row one line out, and the file loaded as prices moved by
// a year, or dates cut short, which the next save wrote.
TEST_F(CompaniesTextFile, AStrayCrInARowDamagesThatRowOnly) {
  const std::string whole = CompaniesFixture("prices-v7.pr7");
  ASSERT_TRUE(LoadBytes(whole));
  std::vector<std::vector<double>> prices(4, std::vector<double>(6));
  for (int n = 1; n <= 3; ++n)
    for (int s = 1; s <= 5; ++s) prices[n][s] = Price(n, s);
  std::vector<int> rows;  // the lines of 104 bytes: the date row, then each name's
  const std::vector<std::string> lines = Lines(whole);
  for (int k = 0; k < static_cast<int>(lines.size()); ++k)
    if (lines[k].size() == kRowChars) rows.push_back(k);
  ASSERT_EQ(rows.size(), 4u * kTableRows);
  struct Case {
    const char* what;
    int row;  // from 0 among the rows
    bool inserted;
  };
  const Case cases[] = {
      {"a date code's byte became CR", 1, false},
      {"a CR was put into the date row", 1, true},
      {"a price code's byte became CR", kTableRows, false},
      {"a CR was put into a name's row", kTableRows + 3, true},
  };
  for (const Case& c : cases) {
    std::vector<std::string> damaged = lines;
    std::string& row = damaged[rows[c.row]];
    if (c.inserted)
      row.insert(60, 1, '\r');
    else
      row[60] = '\r';
    ASSERT_TRUE(LoadBytes(Joined(damaged))) << c.what << ": " << last.Status.Describe();
    ASSERT_EQ(Table().DateCount, 5) << c.what;
    EXPECT_EQ(Date(1), "07Dec12") << c.what;
    EXPECT_EQ(Date(5), "10Apr13") << c.what;
    for (int n = 1; n <= 3; ++n)
      for (int s = 1; s <= 5; ++s) EXPECT_EQ(Price(n, s), prices[n][s]) << c.what;
  }
}

// A row with a stray CR loads, but the CR would end the row's line if
// written. Past the last date the slot holds no value and is saved as the
// empty code; a dated value refuses the save, naming what to type again.
TEST_F(CompaniesTextFile, AStrayCrIsNamedWhenSavedOrDroppedPastTheLastDate) {
  const std::vector<std::string> lines = Lines(CompaniesFixture("prices-v7.pr7"));
  std::vector<int> rows;  // the lines of 104 bytes: the date row, then each name's
  for (int k = 0; k < static_cast<int>(lines.size()); ++k)
    if (lines[k].size() == kRowChars) rows.push_back(k);
  ASSERT_EQ(rows.size(), 4u * kTableRows);
  ASSERT_TRUE(LoadBytes(Joined(lines)));
  const std::string clean = Saved();
  const std::string second = Date(2);
  const struct {
    int row;              // from 0 among the rows
    int byte;             // 2: slot 2's first byte; 60: slot 31's, past the five dates
    const char* refusal;  // empty: the save goes through
  } cases[] = {
      {kTableRows, 2, "The price of Barclays (BARC) on "},
      {2 * kTableRows, 2, "The price of Aviva on "},
      {0, 2, "The date in column 2, shown as "},
      {kTableRows, 60, ""},
      {0, 60, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + " " + std::to_string(c.byte));
    std::vector<std::string> damaged = lines;
    damaged[rows[c.row]][c.byte] = '\r';
    ASSERT_TRUE(LoadBytes(Joined(damaged))) << last.Status.Describe();
    const TFileBytes saved = companies->FileBytes(last.Header);
    if (*c.refusal) {
      EXPECT_EQ(saved.Status.code(), StatusCode::Refused);
      const std::string& text = saved.Status.Text();
      EXPECT_EQ(text.find(c.refusal), 0u) << text;
      if (c.row > 0)
        EXPECT_NE(text.find(c.refusal + second + " is stored damaged"), std::string::npos) << text;
      continue;
    }
    ASSERT_TRUE(saved.Status.ok()) << saved.Status.Describe();
    EXPECT_EQ(saved.Bytes, clean);
  }
}

// Reads bytes as a Companies file; true when they load.
bool Reads(const std::string& bytes, TDatePrices& table) {
  TTextReader f(bytes);
  return ReadCompaniesText(f, table).status.ok();
}

TEST(CompaniesTextTruncation, EveryCutFailsUntilTheLastRowIsWhole) {
  auto table = std::make_unique<TDatePrices>();
  const std::string original = CompaniesFixture("prices-v7.pr7");
  const std::size_t endLines = original.size() - std::string("0\r\nM\r\n").size();
  for (std::size_t length = 0; length < original.size(); ++length) {
    const bool loaded = Reads(original.substr(0, length), *table);
    ASSERT_EQ(loaded, length > endLines) << length;
    // What a cut file keeps is whole names only: never the last one, whose
    // prices end the file.
    if (!loaded) {
      ASSERT_LT(table->NameCount, 3) << length;
    }
  }
}

TEST(CompaniesTextTruncation, OlderFilesCutInsideTheirRowsFail) {
  auto table = std::make_unique<TDatePrices>();
  for (const char* fixture : {"prices-v4.pr4", "prices-v1.pri"}) {
    const std::string original = CompaniesFixture(fixture);
    const std::size_t lastRow = original.size() - (kRowChars + 2);
    for (std::size_t length = 0; length < original.size(); ++length)
      ASSERT_EQ(Reads(original.substr(0, length), *table), length > lastRow)
          << fixture << " cut at " << length;
  }
}

TEST_F(CompaniesTextFile, OtherFilesAreRefused) {
  std::vector<std::string> lines = Lines(CompaniesFixture("prices-v7.pr7"));
  lines[0] = "AC7";
  EXPECT_FALSE(LoadBytes(Joined(lines)));
  EXPECT_EQ(last.Status.code(), StatusCode::WrongKind);
  EXPECT_EQ(last.Status.Text(), "this is not a Companies file");

  lines[0] = "pr7";
  EXPECT_TRUE(LoadBytes(Joined(lines))) << "tags read without regard to case";
  EXPECT_FALSE(last.Modified);
  lines[0] = "PR6";
  EXPECT_TRUE(LoadBytes(Joined(lines)));
  EXPECT_TRUE(ClosingPricesOnly);
  EXPECT_TRUE(last.Modified);

  WriteBytes(dir / "prices.ocv", CompaniesFixture("prices-v7.pr7"));
  EXPECT_FALSE(Load(dir / "prices.ocv"));
  EXPECT_FALSE(Load(dir / "absent.pr7"));
  EXPECT_EQ(last.Status.code(), StatusCode::NotFound);
  EXPECT_FALSE(Load(""));
  EXPECT_TRUE(ui.messages.empty()) << "the caller reports a file that failed";
}

TEST(CompaniesNameHeader, TextFieldsAreOneLineAndTheVolumeExponentReadsOrDefaults) {
  // A bare LF in a code or name becomes a space; a volume exponent line
  // that is not a whole number gives the default, one outside -4..3 is
  // brought into it. The reader stays in step and does not fail.
  struct Case {
    const char* code;
    const char* name;
    const char* volume;
    const char* wantCode;
    const char* wantName;
    int wantVolume;
  };
  const Case cases[] = {
      {"C1", "Plain", "-3", "C1", "Plain", -3},
      {"C\nLF", "Big\nCo\n", "2", "C LF", "Big Co ", 2},
      {"\n", "A name far longer than twenty-four", "0", " ", "A name far longer than t", 0},
      {"C", "N", "-0", "C", "N", 0},
      {"C", "N", "", "C", "N", kDefaultVolumeExponent},
      {"C", "N", "-", "C", "N", kDefaultVolumeExponent},
      {"C", "N", "x", "C", "N", kDefaultVolumeExponent},
      {"C", "N", " 1", "C", "N", kDefaultVolumeExponent},
      {"C", "N", "1 ", "C", "N", kDefaultVolumeExponent},
      {"C", "N", "+1", "C", "N", 1},
      {"C", "N", "12", "C", "N", kHighestExponent},
      {"C", "N", "-9", "C", "N", kLowestExponent},
      {"C", "N", "-12", "C", "N", kLowestExponent},
  };
  for (const Case& c : cases) {
    const std::string bytes =
        std::string(c.code) + "\r\n" + c.name + "\r\n1\r\n" + c.volume + "\r\n\r\n\r\nnext\r\n";
    TTextReader f(bytes);
    TDatePricesName record;
    ReadNameHeader(f, kCompaniesVersion, record);
    EXPECT_EQ(record.Code, c.wantCode) << c.code;
    EXPECT_EQ(record.Name, c.wantName) << c.name;
    EXPECT_EQ(record.PriceExponent, 1) << c.volume;
    EXPECT_EQ(record.VolumeExponent, c.wantVolume) << c.volume;
    EXPECT_DOUBLE_EQ(record.VolumeScale, ScaleOfExponent(c.wantVolume)) << c.volume;
    EXPECT_FALSE(f.Failed()) << c.volume;
    EXPECT_EQ(f.ReadLine(), "next") << c.volume;
  }
}

TEST(CompaniesNameHeader, ThePriceExponentReadsAlikeInTheUsualLinesAndInAnyOther) {
  // The lines after a name as the program writes them are taken in one
  // step; any other form is read line by line, to the same values and the
  // same next line.
  struct Case {
    const char* lines;  // after the name
    int wantPrice;
    int wantVolume;
    const char* next = "next";
  };
  const Case cases[] = {
      {"1\r\n-2\r\n\r\n\r\n", 1, -2},
      {"-4\r\n-2\r\n\r\n\r\n", -4, -2},
      {"3\r\n-2\r\n\r\n\r\n", 3, -2},
      {"0\r\n-2\r\n\r\n\r\n", 0, -2},
      {"-0\r\n-2\r\n\r\n\r\n", 0, -2},
      {"4\r\n-2\r\n\r\n\r\n", 3, -2},
      {"-5\r\n-2\r\n\r\n\r\n", -4, -2},
      {"+1\r\n-2\r\n\r\n\r\n", 1, -2},
      {"12\r\n-2\r\n\r\n\r\n", 3, -2},
      {"2\r\n-1\r\n\r\n\r\n", 2, -1},
      {"2\r\n-2\r\nx\r\n\r\n", 2, -2},
      // A bare LF is a byte of its line: "-2\n" reads as the default, and
      // the two lines skipped are the first empty one and "next".
      {"2\r\n-2\n\r\n\r\n", 2, -2, ""},
  };
  for (const Case& c : cases) {
    TTextReader f(std::string("C\r\nN\r\n") + c.lines + "next\r\n");
    TDatePricesName record;
    ReadNameHeader(f, kCompaniesVersion, record);
    EXPECT_EQ(record.PriceExponent, c.wantPrice) << c.lines;
    EXPECT_DOUBLE_EQ(record.PriceScale, ScaleOfExponent(c.wantPrice)) << c.lines;
    EXPECT_EQ(record.VolumeExponent, c.wantVolume) << c.lines;
    EXPECT_DOUBLE_EQ(record.VolumeScale, ScaleOfExponent(c.wantVolume)) << c.lines;
    EXPECT_FALSE(f.Failed()) << c.lines;
    EXPECT_EQ(f.ReadLine(), c.next) << c.lines;
  }
}

TEST(CompaniesSeriesRows, ReadAsTheirLinesWhateverBreaksThem) {
  // A series of fifteen rows, mostly as written (104 bytes, CR LF), now and
  // then with a CR inside a row, a row a byte short or long, a bare CR at
  // its end, or cut off: the rows, the answer and the next line are those
  // of reading the row lines (ended by CR LF only) one by one.
  std::mt19937_64 random(38);
  for (int file = 0; file < 3000; ++file) {
    std::string bytes;
    for (int row = 0; row < kTableRows; ++row) {
      std::string text(kRowChars, ' ');
      for (char& c : text) {
        c = static_cast<char>(1 + random() % 255);
        if (c == '\r') c = '\n';  // a bare LF is an ordinary byte of a row
      }
      switch (random() % 40) {
        case 0:
          text[random() % text.size()] = '\r';
          break;
        case 1:
          text.pop_back();
          break;
        case 2:
          text += 'x';
          break;
      }
      bytes += text + (random() % 40 == 0 ? "\r" : "\r\n");
    }
    bytes += "next\r\n";
    if (random() % 10 == 0) bytes.resize(random() % bytes.size());

    TTextReader f(bytes), lines(bytes);
    TDatePricesName record;
    const bool present = ReadSeriesRows(f, kTableRows, record);
    TDatePricesRows expected;
    bool expectedPresent = true;
    for (int row = 1; row <= kTableRows; ++row) {
      expectedPresent = expectedPresent && !lines.Eof();
      expected.SetRow(row, lines.ReadRowLineView());
    }
    ASSERT_TRUE(record.Close == expected) << "file " << file;
    ASSERT_EQ(present, expectedPresent) << "file " << file;
    ASSERT_EQ(f.ReadLine(), lines.ReadLine()) << "file " << file;
  }
}

}  // namespace
}  // namespace tw
