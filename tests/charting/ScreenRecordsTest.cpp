// The records of chart screen files against fixtures made by hand from
// the format, in memory and back, and against damage.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <locale>
#include <string>
#include <vector>

#include "base/TextHelpers.h"
#include "charting/ScreenRecords.h"
#include "support/CrLfText.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

using test::CrLfLines;
using test::WithLine;
using testing::HasSubstr;

// Gives the raw bytes of a fixture, line ends included, because the tests compare CR LF pairs and
// characters above 0x7F exactly.
std::string Fixture(const std::string& name) {
  return test::ReadBytes(test::FixturePath("charting/screen-records/" + name));
}

// Reads one record from the reader into a record of the given start and
// writes it again.
using TRecordCopy = std::function<std::string(TTextReader&)>;

// Joins the reader and the writer of one record type behind a single signature, so that records of
// different types can share a table. Record is deduced from both function pointers, so a pair that
// disagrees does not compile. A failed read is not reported here: the caller keeps the reader and
// asks it.
template <class Record>
TRecordCopy Copy(void (*read)(TTextReader&, Record&), void (*write)(TTextWriter&, const Record&)) {
  return [=](TTextReader& f) {
    Record record{};
    read(f, record);
    TTextWriter out;
    write(out, record);
    EXPECT_TRUE(out.Status().ok()) << out.Status().Text();
    return out.Bytes();
  };
}

// One row of the table below: a fixture holding a single record, the line count the record's
// constant promises, and the copy function that reads and writes it.
struct RecordKind {
  const char* fixture;
  int lines;
  TRecordCopy copy;
};

// The table is built at the first call and then shared. Its order is also the order in which
// AllRecords joins the fixtures and ReadAllRecords reads them, so both must go on walking this one
// list; a second list in another order would put the reader out of step.
const std::vector<RecordKind>& Kinds() {
  static const std::vector<RecordKind> kinds = {
      {"screen-settings.txt", kScreenSettingsLines, Copy(ReadScreenSettings, WriteScreenSettings)},
      {"name-record.txt", kNameRecordLines, Copy(ReadNameRecord, WriteNameRecord)},
      {"chart-settings.txt", kChartSettingsLines, Copy(ReadSettings, WriteSettings)},
      {"item-block.txt", kNameItemsLines, Copy(ReadNameItems, WriteNameItems)},
      {"item-record.txt", kItemRecordLines, Copy(ReadItemRecord, WriteItemRecord)},
      {"average-record.txt", kAverageRecordLines, Copy(ReadAverageRecord, WriteAverageRecord)},
      {"trend-record.txt", kTrendRecordLines, Copy(ReadTrendRecord, WriteTrendRecord)},
      {"line-record.txt", kLineRecordLines, Copy(ReadLineRecord, WriteLineRecord)},
      {"text-record.txt", kTextRecordLines, Copy(ReadTextRecord, WriteTextRecord)},
  };
  return kinds;
}

// Reads a record that must fill its input exactly: bytes left over fail the Eof check, and missing
// ones fail the reader. The checks are EXPECT because the ASSERT macros return without a value and
// cannot stand in a function that returns a record.
template <class Record>
Record Read(void (*read)(TTextReader&, Record&), const std::string& bytes) {
  TTextReader f(bytes);
  Record record{};
  read(f, record);
  EXPECT_FALSE(f.Failed()) << f.FailReason();
  EXPECT_TRUE(f.Eof());
  return record;
}

// Writes one record to memory and returns its bytes. Together with Read it makes the round trip
// the tests below rely on.
template <class Record>
std::string Written(void (*write)(TTextWriter&, const Record&), const Record& record) {
  TTextWriter f;
  write(f, record);
  EXPECT_TRUE(f.Status().ok()) << f.Status().Text();
  return f.Bytes();
}

// Each fixture reads to its end and writes back byte for byte, in exactly
// the lines its record has.
TEST(ScreenRecords, FixturesReadAndWriteBackByteForByte) {
  // The line count ties each fixture to its constant, the comparison ties reader to writer, and
  // Eof shows that no line was left unread. An error made alike in reading and writing can pass
  // here, which is why the next tests look at single fields.
  for (const RecordKind& kind : Kinds()) {
    SCOPED_TRACE(kind.fixture);
    const std::string bytes = Fixture(kind.fixture);
    EXPECT_EQ(CrLfLines(bytes), kind.lines);
    TTextReader f(bytes);
    EXPECT_EQ(kind.copy(f), bytes);
    EXPECT_FALSE(f.Failed()) << f.FailReason();
    EXPECT_TRUE(f.Eof());
  }
}

TEST(ScreenRecords, NameRecordKeepsItsRowsByteForByte) {
  const TNameRecord r = Read(ReadNameRecord, Fixture("name-record.txt"));
  EXPECT_EQ(r.Name, "Acme Holdings \xA3 plc");
  EXPECT_EQ(r.Extra2, "MYPORT2");
  EXPECT_EQ(r.SourceKind, kSourcePortfolio);
  EXPECT_FALSE(r.AllPrices);
  EXPECT_EQ(r.DateCount, 3);
  // The scale is ten to the power of the exponent: 2 gives 100 and -1 gives 0.1.
  EXPECT_EQ(r.PriceExponent, 2);
  EXPECT_EQ(r.PriceScale, 100);
  EXPECT_EQ(r.VolumeExponent, -1);
  EXPECT_DOUBLE_EQ(r.VolumeScale, 0.1);
  // A code is two bytes of nearly free choice, here with a bare line feed in front, so a lone LF
  // inside a row must not be taken for the end of the line.
  EXPECT_EQ(r.DateRow.CodeAt(2), "\nb");
  // The literal is in two parts because c is a hex digit: written as one, the escape would take it
  // in and no longer mean the byte 0xC8.
  EXPECT_EQ(r.DateRow.CodeAt(3),
            "\xC8"
            "c");
  EXPECT_EQ(r.PriceRow.CodeAt(2), "\x03\n");
  EXPECT_EQ(r.PriceRow.CodeAt(3), "\xFF\x7F");
  // The record has three dates, so the fourth place in the price row holds the empty code.
  EXPECT_EQ(r.PriceRow.CodeAt(4), kEmptyCode);
}

TEST(ScreenRecords, ScreenSettingsPassTheirKindsThroughTheConversions) {
  const TScreenSettings r = Read(ReadScreenSettings, Fixture("screen-settings.txt"));
  EXPECT_EQ(r.SelectedChart, 2);
  EXPECT_EQ(r.Reserved, 7);
  EXPECT_EQ(r.BackColour, 16);
  EXPECT_EQ(r.ChartCount, 3);
  // The file counts these kinds from 1 and the record from 0, so a stored 2 reads as 1 and a
  // stored 3 as 2.
  EXPECT_EQ(r.DateStyle, 1);      // stored 2: one line
  EXPECT_EQ(r.ScalePosition, 2);  // stored 3: both
  // Exact comparison of doubles works here since 62.5 and 37.25 have exact binary forms.
  EXPECT_EQ(r.XPercent, 62.5);
  EXPECT_EQ(r.YPercent, 37.25);
  // With three charts the ends are 40, 70 and 100; the leading 0 is the top edge, and the entries
  // beyond the third chart stay at 100.
  EXPECT_EQ(r.BottomPercent, (std::array<double, 6>{0, 40, 70, 100, 100, 100}));
  EXPECT_EQ(r.LineThickness, 2);
  EXPECT_EQ(r.LogoStrength, 25);
  EXPECT_TRUE(r.FullHeader);
  EXPECT_FALSE(r.SavedFullHeader);
  EXPECT_TRUE(r.SecondaryDateScales);
}

TEST(ScreenRecords, ChartSettingsPassTheirKindsThroughTheConversions) {
  // The Read helper would start from a fresh record and hide what happens to fields the file
  // lacks. So the record is filled first with values that differ from the presets: the reader must
  // leave the 42 alone but clear the flag.
  TChartSettings r;
  r.CurrentBuySell = 42;
  r.ReservedFlag3 = true;
  TTextReader f(Fixture("chart-settings.txt"));
  ReadSettings(f, r);
  // Stops the test if the read failed, as the field checks after it would only repeat that one
  // failure.
  ASSERT_FALSE(f.Failed()) << f.FailReason();
  EXPECT_EQ(r.ActiveName, 2);
  EXPECT_EQ(r.CurrentTrigger, 9);
  EXPECT_EQ(r.BackColour, 0xEFFFFF);
  EXPECT_EQ(r.ChartKind, kChartDiagram);   // stored 3
  EXPECT_EQ(r.DateLabelStyle, 1);          // stored 2: one line
  EXPECT_EQ(r.ScalePosition, kScaleBoth);  // stored 3
  EXPECT_EQ(r.DateMode, kDatesChosen);
  EXPECT_EQ(r.LineThickness, 2);
  EXPECT_EQ(r.ValueBottom, -0.01);
  EXPECT_EQ(r.FullValueTop, 215.75);
  EXPECT_EQ(r.PlotTop, 24);
  EXPECT_EQ(r.CurrentBuySell, 42);  // not stored: kept
  EXPECT_FALSE(r.ReservedFlag3);    // not stored: false
}

TEST(ScreenRecords, ObjectRecordsReadTheirStylesAsPenStyles) {
  const TItemRecord item = Read(ReadItemRecord, Fixture("item-record.txt"));
  EXPECT_EQ(item.Code, "BUY");
  EXPECT_EQ(item.Params[5], -5);
  EXPECT_EQ(item.Levels[2], -0.75);
  EXPECT_EQ(item.Colours[1], 0xFF0000);
  // Two codings of styles exist side by side. Item records store the pen style's own number, 5 as
  // 5, while averages store 1 for a dot and 2 for a dash, as checked below. Sharing one conversion
  // between them would change the look of stored charts.
  EXPECT_EQ(item.Styles[3], 5);  // pen styles as they are
  EXPECT_TRUE(item.Flags[3]);

  const TNameItemsRecord block = Read(ReadNameItems, Fixture("item-block.txt"));
  EXPECT_EQ(block.OCHLKind, 2);
  EXPECT_EQ(block.StochasticKind, 1);
  // The first and the last record of the block carry different numbers, 1 and 24. A record in
  // between that took one line too many or too few would shift the last one and show here.
  EXPECT_EQ(block.Price.Params[1], 1);    // the first stored record
  EXPECT_EQ(block.Volume.Params[1], 24);  // the last
  EXPECT_EQ(block.Stochastic.Colours[1], 16000);

  const TAverageData average = Read(ReadAverageRecord, Fixture("average-record.txt"));
  EXPECT_EQ(average.Lagging, 0);
  EXPECT_EQ(average.BandPercent, 3.25);
  EXPECT_EQ(average.Style, psDash);     // stored 2
  EXPECT_EQ(average.BandStyle, psDot);  // stored 1

  const TTrendData trend = Read(ReadTrendRecord, Fixture("trend-record.txt"));
  EXPECT_EQ(trend.Mode, 2);
  EXPECT_EQ(trend.Value2, 130.75);
  EXPECT_EQ(trend.ChannelOffset, 3);

  const TLineData line = Read(ReadLineRecord, Fixture("line-record.txt"));
  EXPECT_EQ(line.Style, psDash);  // a dashed line stays dashed
  EXPECT_EQ(line.Param2, 1);
  EXPECT_EQ(line.Date2, 45100);

  const TTextData text = Read(ReadTextRecord, Fixture("text-record.txt"));
  EXPECT_EQ(text.Caption, "Results due \xA3");
  EXPECT_FALSE(text.Opaque);
  EXPECT_EQ(text.FontSize, 10);
}

// Records in memory come back equal, every stored field set away from its
// preset; the fields not stored keep the preset the reader starts from.
TEST(ScreenRecords, RecordsInMemoryComeBackEqual) {
  TNameRecord name;
  // The text is exactly 24 characters long, counting the byte 0xA3 as one, so it fills the name
  // field to its limit without being cut.
  name.Name = std::string("\xA3 24 characters of name!").substr(0, kChartNameChars);
  name.Code = "CODE";
  name.FileName = "F";
  name.SourceFile = "S";
  name.Extra1 = "E1";
  name.Extra2 = "E2";
  name.SourceFolder = "/home/user/Tips";
  name.SourceKind = kSourceTips;
  name.AllPrices = false;
  // 780 is the highest date count, as the damage cases show by reading 99999 as 780. The code put
  // at that last place consists of two line feeds, the hardest bytes for a reader that works by
  // lines.
  name.DateCount = 780;
  name.SetExponents(-4, 3);
  name.DateRow.PutCode(780, "\n\n");
  name.PriceRow.PutCode(1, "\x80\xFE");
  EXPECT_EQ(Read(ReadNameRecord, Written(WriteNameRecord, name)), name);

  TChartSettings s;
  s.ActiveName = 5;
  s.CurrentLine = 210;
  s.CurrentFibonacci = 10;
  s.CurrentGann = 9;
  s.CurrentSpeedLines = 8;
  s.CurrentText = 210;
  s.CurrentTrigger = 101;
  s.ReservedFlag = s.Inverted = s.Selected = s.TooSmall = s.HideDateScale = true;
  s.RebuildLegends = s.ReservedFlag2 = s.InQuarters = s.Drawable = true;
  s.GridsShown = s.ScalesShown = s.LogoShown = s.TriggersShown = true;
  s.LogScale = false;
  s.BackColour = 0x123456;
  s.ChartKind = kChartVolatility;
  s.CurrentAverage = 5;
  s.DateMode = kDatesPeriod;
  s.PeriodCode = 8;
  s.DateLabelStyle = 1;
  s.LineColour = 16;
  s.LineThickness = 2;
  s.LogoColour = 15;
  s.LogoStrength = 100;
  s.PriceBasis = 2;
  s.StandardRange = 1;
  s.ScaleColour = 3;
  s.ScalePosition = kScaleRight;
  // Dates are written with two decimals, as 12.50 in the locale test, so the half day comes back
  // without rounding.
  s.DateTo = 45291.5;
  s.DateFrom = 1;
  s.ValueTop = 99999999.99;
  s.ValueBottom = -12.25;
  s.FullDateTo = 45300;
  s.FullDateFrom = 2;
  s.FullValueTop = 0.01;
  s.FullValueBottom = -0.01;
  s.PlotRight = 1000;
  s.PlotLeft = -3;
  s.PlotBottom = 700;
  s.PlotTop = 0;
  EXPECT_EQ(Read(ReadSettings, Written(WriteSettings, s)), s);

  TNameItemsRecord block;
  int n = 0;
  // Walks the block's item records through pointers to members. The counter n goes into the values
  // so that neighbours differ and swapped records would spoil the comparison: the first gets Tag
  // -1, parameters 101 to 105 and a caption of b's, the second Tag -2, parameters 201 to 205 and
  // c's.
  for (TItemField field : kStoredItemRecords) {
    TItemRecord& r = block.*field;
    ++n;
    r.Tag = -n;
    r.Code = "NIL";
    r.Caption = std::string(kCaptionChars, 'a' + n % 26);
    for (int k = 1; k <= 5; ++k) r.Params[k] = n * 100 + k;
    // Four decimals must survive in a level, -1.0001 in the first record, and so must a number as
    // large as 1e12 next to it.
    r.Levels[1] = -n - 0.0001;
    r.Levels[2] = 1e12;
    r.Options[2] = true;
    for (int k = 1; k <= 4; ++k) r.Colours[k] = 0xFFFFFF - k;
    // The remainder keeps the style between 0 and 5: the first record gets 2, 3 and 4, the fifth
    // gets 0, 1 and 2.
    for (int k = 1; k <= 3; ++k) r.Styles[k] = static_cast<TPenStyle>((n + k) % 6);
    r.Shown = n % 2 == 0;
    r.Flags[4] = true;
  }
  block.OCHLKind = 1;
  block.StochasticKind = 2;
  EXPECT_EQ(Read(ReadNameItems, Written(WriteNameItems, block)), block);

  // The braces fill the members in the order TAverageData declares them. A member moved or
  // inserted there changes what the values here mean, often without an error from the compiler.
  const TAverageData average{200,   0,        3,     true, 1,      0.5, 12.125,
                             false, 0xABCDEF, psDot, 7,    psDash, true};
  EXPECT_EQ(Read(ReadAverageRecord, Written(WriteAverageRecord, average)), average);

  TTrendData trend;
  trend.Colour = 0xFF;
  trend.Mode = 0;
  trend.Date1 = 40000;
  trend.Date2 = 40100.5;
  trend.Value1 = -1.2345;
  trend.Value2 = 1e9;
  trend.ChannelOffset = -99;
  trend.Option = trend.Shown = true;
  EXPECT_EQ(Read(ReadTrendRecord, Written(WriteTrendRecord, trend)), trend);

  // The style is converted on its way out and on its way in, so each of the three must return as
  // itself; a mistake in one direction only would show as a changed style.
  for (TPenStyle style : {psSolid, psDot, psDash}) {
    TLineData line;
    line.Date1 = 40000;
    line.Value1 = 0.0001;
    line.Date2 = 40001;
    line.Value2 = 2;
    line.Param1 = 3;
    line.Param2 = 2;
    line.Colour = 0x808080;
    line.Style = style;
    line.Shown = true;
    EXPECT_EQ(Read(ReadLineRecord, Written(WriteLineRecord, line)), line);
  }

  TTextData text;
  // The pound byte stands in a literal of its own because the digit 1 would otherwise join its hex
  // escape. The text has 79 characters and the file keeps 60, so the records can be equal only
  // because SetCaption has already shortened it.
  text.SetCaption(
      "\xA3"
      "1,234 \x80 " +
      std::string(70, 'x'));
  text.Colour = 0xFF00FF;
  // Turned round rather than set to a fixed value, so that it differs from the preset whichever
  // that is.
  text.Opaque = !text.Opaque;
  text.AnchorDate = 45000.25;
  text.AnchorValue = -0.5;
  text.FontSize = 14;
  text.Shown = text.Fixed = true;
  EXPECT_EQ(Read(ReadTextRecord, Written(WriteTextRecord, text)), text);
}

// Texts longer than their field are written cut, and a line break in one
// is written as a space, so the file always reads back in step.
TEST(ScreenRecords, TextsAreWrittenCutAndOnOneLine) {
  TTextData text;
  // The caption is assigned directly, past SetCaption, which leaves the cutting to the writer. CR
  // and LF become one space each, so the start takes 3 + 2 + 5 = 10 characters and 50 of the 80
  // dots fit into the 60.
  text.Caption = "two\r\nlines" + std::string(80, '.');
  const std::string bytes = Written(WriteTextRecord, text);
  // A line break let through would add a line here, and the lines after it would be read into the
  // wrong fields.
  EXPECT_EQ(CrLfLines(bytes), kTextRecordLines);
  EXPECT_EQ(Read(ReadTextRecord, bytes).Caption, ("two  lines" + std::string(50, '.')));

  TNameRecord name;
  name.Name = std::string(30, 'N');
  name.Code = std::string(20, 'C');
  const TNameRecord back = Read(ReadNameRecord, Written(WriteNameRecord, name));
  EXPECT_EQ(back.Name.size(), kChartNameChars);
  EXPECT_EQ(back.Code.size(), kChartCodeChars);
}

// Numbers in the style of a comma locale: 12.5 would come out as 12,5 and 12345 as 12.345, the
// grouping string asking for groups of three digits.
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

// A user whose locale writes "12,5" still gets "12.50" in the file, and
// reads it back.
TEST(ScreenRecords, NumbersKeepTheirPointUnderACommaLocale) {
  // The locale takes ownership of the facet, so it is not deleted here. Streams made from now on
  // start with this locale, which is why both the writing and the reading happen before it is put
  // back.
  const std::locale previous =
      std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  TChartSettings s;
  s.DateTo = 12.5;
  s.PlotRight = 12345;
  const std::string bytes = Written(WriteSettings, s);
  const TChartSettings back = Read(ReadSettings, bytes);
  // The global locale outlives the test, so it goes back before the checks; the tests that follow
  // must not run with decimal commas.
  std::locale::global(previous);
  // The line ends on both sides make the search match a whole line, so neither 12,50 nor 12.345
  // could pass.
  EXPECT_NE(bytes.find("\r\n12.50\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\r\n12345\r\n"), std::string::npos);
  EXPECT_EQ(back.DateTo, 12.5);
}

// --- Damage ---

// Every record kind in a row, read by one reader as a screen file does.
const std::string& AllRecords() {
  // The lambda runs once, at the first call, and the joined bytes are kept for the calls after it.
  static const std::string bytes = [] {
    std::string all;
    for (const RecordKind& kind : Kinds()) all += Fixture(kind.fixture);
    return all;
  }();
  return bytes;
}

// Reads every record; the reader tells whether that failed and why.
TTextReader ReadAllRecords(const std::string& bytes) {
  TTextReader f(bytes);
  // The written bytes are dropped, but copying still checks that the writer accepts whatever
  // record a damaged file leaves behind.
  for (const RecordKind& kind : Kinds()) kind.copy(f);
  return f;
}

// A file cut anywhere but after its last line's CR fails with a reason
// (it ends early, or a number was cut to a sign): at every line's start,
// one byte into it and halfway through it.
TEST(ScreenRecords, EveryTruncationFails) {
  const std::string& all = AllRecords();
  std::vector<std::size_t> cuts;
  std::size_t start = 0;
  for (std::size_t end = all.find("\r\n"); end != std::string::npos;
       end = all.find("\r\n", start)) {
    // For a line from byte 10 to its CR at byte 16 the cuts fall at 10, 11 and 13. In an empty
    // line the second cut falls between CR and LF, and the other two are the same, which does no
    // harm.
    cuts.insert(cuts.end(), {start, start + 1, (start + end) / 2});
    start = end + 2;
  }
  for (const std::size_t cut : cuts) {
    // Cuts that remove nothing, or only the very last LF, are left out, since such a file still
    // reads, as the check after the loop shows.
    if (cut >= all.size() - 1) continue;
    SCOPED_TRACE(cut);
    const TTextReader f = ReadAllRecords(all.substr(0, cut));
    EXPECT_TRUE(f.Failed());
    EXPECT_FALSE(f.FailReason().empty());
  }
  EXPECT_FALSE(ReadAllRecords(all.substr(0, all.size() - 1)).Failed());
  EXPECT_FALSE(ReadAllRecords(all).Failed());
}

// The fixture with line `line` (from 1) replaced.

template <class Record, class Expect>
std::function<void(const std::string&)> Reads(void (*read)(TTextReader&, Record&), Expect expect) {
  // The expectation runs on a record that came through Read, so a case built this way also demands
  // that the reader did not fail and used up its input: the odd value was corrected, not refused.
  return [=](const std::string& bytes) { expect(Read(read, bytes)); };
}

// For input that must be refused. Only a part of the reason is compared, because the message can
// also quote the offending text. The lambda copies the reason, so a string put together in the
// call may go away.
template <class Record>
std::function<void(const std::string&)> Damaged(void (*read)(TTextReader&, Record&),
                                                const std::string& why) {
  return [=](const std::string& bytes) {
    TTextReader f(bytes);
    Record record{};
    read(f, record);
    EXPECT_TRUE(f.Failed());
    EXPECT_THAT(f.FailReason(), HasSubstr(why));
  };
}

// Numbers outside a field's range read as the field's first valid value
// or are brought into it; a number line that holds no number the field
// can take makes the record damaged.
TEST(ScreenRecords, CorruptedFieldsReadIntoRangeOrFailTheRecord) {
  // One damaged line: the fixture, the line counted from 1, the text put in its place, and the
  // check that receives the whole changed file.
  struct Case {
    const char* fixture;
    int line;
    std::string text;
    std::function<void(const std::string&)> check;
  };
  using N = const TNameRecord&;
  using S = const TChartSettings&;
  using W = const TScreenSettings&;
  const char* screen = "screen-settings.txt";
  const char* name = "name-record.txt";
  const char* chart = "chart-settings.txt";
  const std::string notNumber = "stands where a number belongs";
  // Three outcomes are covered. Amounts move to the nearest limit: 99999 dates become 780 and 150
  // percent becomes 100. Choices and indexes fall back to their first value: colour 99 becomes 0
  // and chart 9999 becomes 1. Text that is no number fails the record, as do nan, -inf and a
  // decimal comma, while spaces around a number are accepted. Size alone is judged by field:
  // 99999999999999 is still brought down to 780 dates, but 1e300 as a chart date is damage.
  const Case cases[] = {
      {name, 10, "99999", Reads(ReadNameRecord, [](N r) { EXPECT_EQ(r.DateCount, 780); })},
      {name, 10, "99999999999999", Reads(ReadNameRecord, [](N r) { EXPECT_EQ(r.DateCount, 780); })},
      {name, 10, "-5", Reads(ReadNameRecord, [](N r) { EXPECT_EQ(r.DateCount, 0); })},
      {name, 10, "abc", Damaged(ReadNameRecord, "\"abc\" " + notNumber)},
      {name, 10, "", Damaged(ReadNameRecord, notNumber)},
      {name, 11, "-50",
       Reads(ReadNameRecord,
             [](N r) {
               EXPECT_EQ(r.PriceExponent, 1);
               // The scale must follow the corrected exponent and not the stored one, so 1 goes
               // with 10.
               EXPECT_EQ(r.PriceScale, 10);
               EXPECT_EQ(r.VolumeExponent, -1);  // the other keeps its own
             })},
      {name, 12, "100",
       Reads(ReadNameRecord,
             [](N r) {
               // This is a fallback and not the nearest limit: the fixture's own -1 is valid and
               // higher than -2, yet 100 ends at -2.
               EXPECT_EQ(r.VolumeExponent, -2);
               EXPECT_EQ(r.VolumeScale, 0.01);
             })},
      {name, 8, "3", Reads(ReadNameRecord, [](N r) { EXPECT_EQ(r.SourceKind, kSourceAllNames); })},
      {name, 9, "true", Reads(ReadNameRecord, [](N r) { EXPECT_FALSE(r.AllPrices); })},
      {name, 1, std::string(40, 'x'),
       Reads(ReadNameRecord, [](N r) { EXPECT_EQ(r.Name.size(), 24u); })},
      {screen, 5, "99", Reads(ReadScreenSettings, [](W r) { EXPECT_EQ(r.ChartCount, 5); })},
      {screen, 5, "0",
       Reads(ReadScreenSettings,
             [](W r) {
               EXPECT_EQ(r.ChartCount, 1);
               // The selected chart is stored before the chart count, so it can be checked against
               // the count only after that has been read. The stored 2 is valid by itself and
               // becomes 1 because one chart is left.
               EXPECT_EQ(r.SelectedChart, 1);  // 2 is outside one chart
             })},
      {screen, 1, "0", Reads(ReadScreenSettings, [](W r) { EXPECT_EQ(r.SelectedChart, 1); })},
      {screen, 1, "9999", Reads(ReadScreenSettings, [](W r) { EXPECT_EQ(r.SelectedChart, 1); })},
      {screen, 1, "3", Reads(ReadScreenSettings, [](W r) { EXPECT_EQ(r.SelectedChart, 3); })},
      {screen, 3, "99", Reads(ReadScreenSettings, [](W r) { EXPECT_EQ(r.BackColour, 0); })},
      {screen, 4, "-5", Reads(ReadScreenSettings, [](W r) { EXPECT_EQ(r.BackStrength, 0); })},
      {screen, 9, "150.00", Reads(ReadScreenSettings, [](W r) { EXPECT_EQ(r.XPercent, 100); })},
      {screen, 10, "-1.00", Reads(ReadScreenSettings, [](W r) { EXPECT_EQ(r.YPercent, 0); })},
      {screen, 13, "20.00",
       Reads(ReadScreenSettings,
             [](W r) {  // a chart end above the one before it moves down to it
               // The third entry, 70 in the fixture, becomes 20, lies above the 40 before it and
               // is moved to 40; the entries after it are already in order.
               EXPECT_EQ(r.BottomPercent, (std::array<double, 6>{0, 40, 40, 100, 100, 100}));
             })},
      {screen, 11, "500.00",
       Reads(ReadScreenSettings,
             [](W r) {
               // The first entry is brought from 500 to 100, and the order rule then lifts each
               // later one to 100 as well.
               EXPECT_EQ(r.BottomPercent, (std::array<double, 6>{100, 100, 100, 100, 100, 100}));
             })},
      {screen, 18, "7", Reads(ReadScreenSettings, [](W r) { EXPECT_EQ(r.LineThickness, 1); })},
      {screen, 21, "101", Reads(ReadScreenSettings, [](W r) { EXPECT_EQ(r.LogoStrength, 100); })},
      {screen, 6, "5", Reads(ReadScreenSettings, [](W r) { EXPECT_EQ(r.DateStyle, 0); })},
      {screen, 26, "0", Reads(ReadScreenSettings, [](W r) { EXPECT_EQ(r.ScalePosition, 0); })},
      {screen, 9, "abc", Damaged(ReadScreenSettings, notNumber)},
      {chart, 1, "0", Reads(ReadSettings, [](S r) { EXPECT_EQ(r.ActiveName, 1); })},
      {chart, 1, "9999", Reads(ReadSettings, [](S r) { EXPECT_EQ(r.ActiveName, 1); })},
      {chart, 2, "211", Reads(ReadSettings, [](S r) { EXPECT_EQ(r.CurrentLine, 1); })},
      {chart, 3, "11", Reads(ReadSettings, [](S r) { EXPECT_EQ(r.CurrentFibonacci, 1); })},
      {chart, 6, "210", Reads(ReadSettings, [](S r) { EXPECT_EQ(r.CurrentText, 210); })},
      {chart, 7, "102", Reads(ReadSettings, [](S r) { EXPECT_EQ(r.CurrentTrigger, 1); })},
      {chart, 13, "-1", Reads(ReadSettings, [](S r) { EXPECT_EQ(r.CurrentAverage, 1); })},
      {chart, 12, "9", Reads(ReadSettings, [](S r) { EXPECT_EQ(r.ChartKind, kChartPrice); })},
      {chart, 16, "7", Reads(ReadSettings, [](S r) { EXPECT_EQ(r.DateLabelStyle, 0); })},
      {chart, 31, "0", Reads(ReadSettings, [](S r) { EXPECT_EQ(r.ScalePosition, kScaleLeft); })},
      {chart, 19, "99", Reads(ReadSettings, [](S r) { EXPECT_EQ(r.LineColour, 0); })},
      {chart, 19, "16", Reads(ReadSettings, [](S r) { EXPECT_EQ(r.LineColour, 16); })},
      {chart, 30, "-1", Reads(ReadSettings, [](S r) { EXPECT_EQ(r.ScaleColour, 0); })},
      {chart, 20, "3", Reads(ReadSettings, [](S r) { EXPECT_EQ(r.LineThickness, 1); })},
      {chart, 20, "0", Reads(ReadSettings, [](S r) { EXPECT_EQ(r.LineThickness, 1); })},
      {chart, 22, "150", Reads(ReadSettings, [](S r) { EXPECT_EQ(r.LogoStrength, 100); })},
      {chart, 22, "-5", Reads(ReadSettings, [](S r) { EXPECT_EQ(r.LogoStrength, 0); })},
      {chart, 44, "abc", Damaged(ReadSettings, notNumber)},
      {chart, 44, "99999999999", Damaged(ReadSettings, "too large")},
      {chart, 36, "1e300", Damaged(ReadSettings, "too large")},
      {chart, 36, "12,50", Damaged(ReadSettings, notNumber)},
      {chart, 37, "nan", Damaged(ReadSettings, notNumber)},
      {chart, 38, "-inf", Damaged(ReadSettings, notNumber)},
      {chart, 36, " 12.5 ", Reads(ReadSettings, [](S r) { EXPECT_EQ(r.DateTo, 12.5); })},
      {"item-record.txt", 17, "9",
       Reads(ReadItemRecord, [](const TItemRecord& r) { EXPECT_EQ(r.Styles[1], psSolid); })},
      {"item-record.txt", 9, "x", Damaged(ReadItemRecord, notNumber)},
      {"item-block.txt", 1, "5",
       Reads(ReadNameItems, [](const TNameItemsRecord& r) { EXPECT_EQ(r.OCHLKind, 0); })},
      {"average-record.txt", 2, "7",
       Reads(ReadAverageRecord, [](const TAverageData& r) { EXPECT_EQ(r.Lagging, 0); })},
      {"average-record.txt", 10, "5",
       Reads(ReadAverageRecord, [](const TAverageData& r) { EXPECT_EQ(r.Style, psSolid); })},
      {"trend-record.txt", 2, "4",
       Reads(ReadTrendRecord, [](const TTrendData& r) { EXPECT_EQ(r.Mode, 0); })},
      {"line-record.txt", 6, "-1",
       Reads(ReadLineRecord, [](const TLineData& r) { EXPECT_EQ(r.Style, psSolid); })},
      {"text-record.txt", 6, "ten", Damaged(ReadTextRecord, notNumber)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fixture) + " line " + std::to_string(c.line) + " \"" + c.text +
                 "\"");
    // Only the named line changes, so the other lines keep their good values and a failure points
    // to this one.
    c.check(WithLine(Fixture(c.fixture), c.line, c.text));
  }
}

// A reader that has failed reads nothing more: its first reason stays and
// the record's remaining fields take their empty values.
TEST(ScreenRecords, AFailedReaderKeepsItsFirstReason) {
  TTextReader f(WithLine(Fixture("chart-settings.txt"), 2, "abc"));
  TChartSettings r;
  ReadSettings(f, r);
  // The second read on the failed reader must not put a new reason in place of the first.
  ReadSettings(f, r);
  EXPECT_THAT(f.FailReason(), HasSubstr("\"abc\""));
  // The fixture holds 24 here. Zero shows that the reader hands out empty values once it has
  // failed, even for lines that are in good order.
  EXPECT_EQ(r.PlotTop, 0);
}

}  // namespace
}  // namespace tw
