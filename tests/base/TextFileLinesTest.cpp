#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "base/LineEnds.h"
#include "base/Numbers.h"
#include "base/TextReader.h"
#include "base/TextWriter.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

TEST(TextFileLines, LinesEndAtCrAndKeepBareLineFeeds) {
  TTextReader f(std::string("one\r\nt\nwo\r\rlast"));
  EXPECT_EQ(f.ReadLine(), "one");
  EXPECT_EQ(f.ReadLineView(), "t\nwo");  // packed rows may hold byte 10
  EXPECT_EQ(f.ReadLine(), "");
  EXPECT_FALSE(f.Eof());
  EXPECT_EQ(f.ReadLine(), "last");
  EXPECT_TRUE(f.Eof());
  EXPECT_EQ(f.ReadLine(), "");  // past the end: empty, not a failure
  EXPECT_FALSE(f.Failed());
}

// The lines of bytes as the rule has them, one at a time the slow way: a
// line ends at CR, and an LF right after that CR belongs to no line.
std::vector<std::string> LinesOneByOne(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t pos = 0;
  while (pos < bytes.size()) {
    size_t end = pos;
    while (end < bytes.size() && bytes[end] != '\r') ++end;
    lines.push_back(bytes.substr(pos, end - pos));
    pos = end + 1;
    if (pos < bytes.size() && bytes[pos] == '\n') ++pos;
  }
  return lines;
}

TEST(TextFileLines, EveryLineEndsWhereTheRuleSaysWhateverItsLengthAndPlace) {
  // Files of CRs, LFs and other bytes in every mix, long enough that lines
  // start, end and run across many 64-byte blocks, with and without a CR
  // LF at the end.
  std::mt19937_64 random(15);
  const char bytesToUse[] = {'\r', '\n', 'a', '0', '\xff', '\0'};
  for (int file = 0; file < 2000; ++file) {
    std::string bytes(random() % 300, 'x');
    const int kinds = 2 + static_cast<int>(random() % 5);
    for (char& c : bytes) c = bytesToUse[random() % kinds];
    if (file % 3 == 0) bytes += "\r\n";
    if (file % 7 == 0 && bytes.size() > 130) bytes.replace(63, 2, "\r\n");
    TTextReader f(bytes);
    for (const std::string& expected : LinesOneByOne(bytes)) {
      ASSERT_FALSE(f.Eof());
      ASSERT_EQ(f.ReadLineView(), expected) << "file " << file;
    }
    EXPECT_TRUE(f.Eof()) << "file " << file;
    EXPECT_EQ(f.ReadLineView(), "");
  }
  // A line of many blocks, and a last line without its CR LF.
  const std::string longLine(1000, 'z');
  TTextReader f(longLine + "\r\nend");
  EXPECT_EQ(f.ReadLineView(), longLine);
  EXPECT_EQ(f.ReadLineView(), "end");
  EXPECT_TRUE(f.Eof());
}

// Lines mostly of one length, as packed price rows are, taken by the
// shortcuts for that length in turn with the plain way: a CR inside such a
// line still ends it, and one cut short or without its LF is read as ever.
// Lengths below, at and across the widest compare's block.
TEST(TextFileLines, LinesOfAKnownLengthEndWhereTheRuleSays) {
  std::mt19937_64 random(16);
  for (const std::size_t length : {10, 40, 104}) {
    for (int file = 0; file < 2000; ++file) {
      std::string bytes;
      for (int line = random() % 12; line > 0; --line) {
        std::string text(length + random() % 3 - 1, 'p');
        if (random() % 4 == 0) text[random() % text.size()] = "\r\n"[random() % 2];
        bytes += text + (random() % 5 == 0 ? "\r" : "\r\n");
      }
      if (random() % 3 == 0) bytes += std::string(random() % (length + 3), 'q');
      // Lines copied one at a time, taken in runs of up to four, or read.
      TTextReader f(bytes);
      const std::vector<std::string> lines = LinesOneByOne(bytes);
      for (std::size_t line = 0; line < lines.size();) {
        ASSERT_FALSE(f.Eof());
        const std::size_t run = std::min<std::size_t>(1 + random() % 4, lines.size() - line);
        std::string copied(run * length, '?');
        std::vector<std::string> got;
        if (line % 4 == 1) {
          const std::string_view all = f.TakeLinesOfLength(length, run);
          for (std::size_t at = 0; at < all.size(); at += length + 2)
            got.emplace_back(all.substr(at, length));
        } else if (line % 4 == 2 && f.CopyLinesOfLength(length, run, copied.data())) {
          for (std::size_t at = 0; at < copied.size(); at += length)
            got.push_back(copied.substr(at, length));
        } else if (line % 4 == 0 && f.CopyLineOfLength(length, copied.data())) {
          got.push_back(copied.substr(0, length));
        }
        if (got.empty()) got.emplace_back(f.ReadLineView());
        for (const std::string& text : got)
          ASSERT_EQ(text, lines[line++])
              << "file " << file << " line " << line << " length " << length;
      }
      EXPECT_TRUE(f.Eof()) << "file " << file;
      std::string copied(length, '?');
      EXPECT_FALSE(f.CopyLineOfLength(length, copied.data()));
      EXPECT_FALSE(f.CopyLinesOfLength(length, 1, copied.data()));
      EXPECT_TRUE(f.TakeLinesOfLength(length, 1).empty());
    }
  }
}

// Whether each of count lines of length bytes in from holds no CR and has
// CR LF after it, the slow way.
bool AreWholeLines(const std::string& from, std::size_t length, std::size_t count) {
  for (std::size_t line = 0; line < count; ++line) {
    const std::string_view text = std::string_view(from).substr(line * (length + 2), length + 2);
    if (text.substr(0, length).find('\r') != std::string_view::npos) return false;
    if (text.substr(length) != "\r\n") return false;
  }
  return true;
}

TEST(TextFileLines, EveryWayOfCopyingLinesCopiesThemAndFindsTheirCrs) {
  // Every length up to three blocks of the widest compare, runs of one to
  // three lines, a CR, LF or other byte put anywhere (inside a line or over
  // a line end) or nowhere, and bytes that differ from CR by one bit.
  std::mt19937_64 random(17);
  const char bytesToUse[] = {'\n', '\x8d', '\x0c', 'a', '\0'};
  for (std::size_t length = 0; length <= 200; ++length) {
    for (int pass = 0; pass < 30; ++pass) {
      const std::size_t count = 1 + pass % 3;
      std::string from;
      for (std::size_t line = 0; line < count; ++line) {
        std::string text(length, ' ');
        for (char& c : text) c = bytesToUse[random() % sizeof bytesToUse];
        from += text + "\r\n";
      }
      if (pass % 2 == 1) from[random() % from.size()] = "\r\na"[random() % 3];
      const bool whole = AreWholeLines(from, length, count);
      std::string lines;
      for (std::size_t line = 0; line < count; ++line)
        lines += from.substr(line * (length + 2), length);
      for (TLineEnds::CopyLines way : TLineEnds::CopyLinesEveryWay()) {
        std::string to(count * length + 1, '#');
        ASSERT_EQ(way(from.data(), length, count, to.data()), whole) << length;
        EXPECT_EQ(to.back(), '#') << length;  // nothing written past the lines
        if (whole) ASSERT_EQ(to, lines + '#') << length;
      }
    }
  }
  // Every way counts the CRs of the same bytes.
  for (std::size_t n = 0; n <= 200; ++n) {
    std::string from(n, ' ');
    for (char& c : from) c = "\r\n\x8d"[random() % 3];
    const auto crs = static_cast<std::size_t>(std::count(from.begin(), from.end(), '\r'));
    for (TLineEnds::CountCrs way : TLineEnds::CountCrsEveryWay())
      ASSERT_EQ(way(from.data(), n), crs) << n;
  }
}

TEST(TextFileLines, EveryWayOfCountingCrsCountsAllOfALongRun) {
  // Runs long enough that a count held per byte would pass 255.
  for (const std::size_t n : {8191, 8192, 8193, 40000}) {
    for (const char other : {'\r', '\n'}) {
      std::string bytes(n, '\r');
      for (std::size_t i = 0; i < n; i += 7) bytes[i] = other;
      const auto crs = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\r'));
      for (TLineEnds::CountCrs way : TLineEnds::CountCrsEveryWay())
        ASSERT_EQ(way(bytes.data(), n), crs) << n;
    }
  }
}

TEST(TextFileLines, EveryWayOfMarkingLineEndsMarksTheSameBytes) {
  // Each compare this processor can run, held to the bytes themselves, on
  // blocks from no CR to all CRs and with bytes that differ from CR by one
  // bit or have the top bit set.
  std::mt19937_64 random(16);
  const char bytesToUse[] = {'\r', '\n', '\x8d', '\x0c', 'a', '\0'};
  for (int block = 0; block < 3000; ++block) {
    char bytes[64];
    const int kinds = 1 + static_cast<int>(random() % 6);
    for (char& c : bytes) c = bytesToUse[random() % kinds];
    std::uint64_t expected = 0;
    for (int i = 0; i < 64; ++i) expected |= std::uint64_t{bytes[i] == '\r'} << i;
    for (std::uint64_t crs : TLineEnds::CrsOfBlockEveryWay(bytes)) ASSERT_EQ(crs, expected);
  }
}

TEST(TextFileLines, WholeNumbersReadAsTheParserReadsThem) {
  // Short lines of digits take a way of their own: lines of digits, signs,
  // spaces and other bytes at every length around its limit.
  std::mt19937_64 random(18);
  const char bytesToUse[] = "0123456789012345678901234567890123456789 +-.x";
  for (int i = 0; i < 20000; ++i) {
    std::string line(random() % 13, ' ');
    for (char& c : line) c = bytesToUse[random() % (sizeof bytesToUse - 1)];
    TTextReader f(line + "\r\nnext\r\n");
    const std::string_view text = NumberText(line);
    long long expected = 0;
    const bool reads = text.empty() || ParseInteger(text, expected);
    ASSERT_EQ(f.ReadInteger(), reads ? expected : 0) << '"' << line << '"';
    ASSERT_EQ(f.Failed(), !reads) << '"' << line << '"';
    ASSERT_EQ(f.ReadLine(), "next");
  }
}

TEST(TextFileLines, ReadCountLine) {
  struct Case {
    const char* line;
    int count;
    bool failed;
  };
  const Case cases[] = {
      {"-1", 0, false},
      {"2501", 0, false},
      {"2500", 500, false},
      {"501", 500, false},
      {"499", 499, false},
      {"0", 0, false},
      {" 12 ", 12, false},
      {"", 0, false},
      {"abc", 0, true},
      {"12x", 0, true},
      {"99999999999999", 0, false},
      {"99999999999999999999999", 0, true},
  };
  for (const Case& c : cases) {
    TTextReader f(std::string(c.line) + "\r\nnext\r\n");
    EXPECT_EQ(ReadCountLine(f, 500), c.count) << c.line;
    EXPECT_EQ(f.Failed(), c.failed) << c.line;
    EXPECT_EQ(f.ReadLine(), "next") << c.line;  // the rest of the line is consumed
  }
  TTextReader empty(std::string{});
  EXPECT_EQ(ReadCountLine(empty, 500), 0);
  EXPECT_FALSE(empty.Failed());
}

TEST(TextFileLines, ReadBoolLine) {
  struct Case {
    const char* bytes;
    bool value;
  };
  const Case cases[] = {
      {"TRUE\r\n", true}, {"TRUE", true},   {"TRUE ", false}, {"true\r\n", false},
      {"True", false},    {"FALSE", false}, {"", false},
  };
  for (const Case& c : cases) {
    TTextReader f{std::string(c.bytes)};
    EXPECT_EQ(ReadBoolLine(f), c.value) << '"' << c.bytes << '"';
  }
}

TEST(TextFileLines, ReadReal) {
  struct Case {
    const char* line;
    int decimals;
    double value;
    bool failed;
  };
  const Case cases[] = {
      {"12.50", 2, 12.5, false},
      {"-0.125", 3, -0.125, false},
      {"", 2, 0, false},
      // Below the precision the field is written with: stored as written.
      {"1e-320", 3, 0, false},
      {"0.0004", 3, 0, false},
      {"-0.0004", 3, 0, false},
      {"0.0005", 3, 0.0005, false},
      {"0.00000001", 8, 1e-8, false},
      // The files' limit, either way, and what is no number at all.
      {"1000000000000000", 2, 1e15, false},
      {"-1000000000000000", 2, -1e15, false},
      {"1000000000000000.5", 2, 0, true},
      {"1e308", 3, 0, true},
      {"1e309", 3, 0, true},
      {"1,5", 2, 0, true},
      {"inf", 2, 0, true},
      {"nan", 2, 0, true},
  };
  for (const Case& c : cases) {
    TTextReader f(std::string(c.line) + "\r\n");
    EXPECT_EQ(f.ReadReal(c.decimals), c.value) << c.line;
    EXPECT_EQ(f.Failed(), c.failed) << c.line;
  }
  TTextReader large(std::string("1e308\r\n"));
  large.ReadReal(2);
  EXPECT_NE(large.FailReason().find("too large"), std::string::npos) << large.FailReason();
}

TEST(TextFileLines, TextLinesHoldNoLineEnd) {
  // A bare LF is a byte of its line; as text it becomes a space, while the
  // raw view keeps it for the packed rows.
  const std::string bytes = "a\nb\r\n\n\x0A\r\nc";
  TTextReader text(bytes);
  EXPECT_EQ(text.ReadLine(), "a b");
  EXPECT_EQ(text.ReadLine(), "  ");
  EXPECT_EQ(text.ReadLine(), "c");
  TTextReader raw(bytes);
  EXPECT_EQ(raw.ReadLineView(), "a\nb");
  EXPECT_EQ(raw.ReadLineView(), "\n\n");
}

TEST(TextFileLines, WriterRefusesWhatCannotBeReadBack) {
  struct Case {
    const char* what;
    void (*write)(TTextWriter&);
  };
  const Case cases[] = {
      {"CR in a text", [](TTextWriter& w) { w.WriteLine("Smith\rJones"); }},
      {"LF in a text", [](TTextWriter& w) { w.WriteLine("Smith\nJones"); }},
      {"CR in a row", [](TTextWriter& w) { w.WriteRow(std::string("\x01\r", 2)); }},
      {"infinity", [](TTextWriter& w) { w.WriteReal(std::numeric_limits<double>::infinity(), 2); }},
      {"not a number", [](TTextWriter& w) { w.WriteReal(std::nan(""), 2); }},
      {"beyond the limit", [](TTextWriter& w) { w.WriteReal(-1.5e15, 2); }},
  };
  for (const Case& c : cases) {
    TTextWriter w;
    w.WriteLine("first");
    c.write(w);
    w.WriteLine("last");
    EXPECT_EQ(w.Status().code(), StatusCode::Refused) << c.what;
    EXPECT_FALSE(w.Status().Text().empty()) << c.what;
    const TFileBytes file = w.Finish();
    EXPECT_FALSE(file.Status.ok()) << c.what;
  }
  // Byte 10 is a value in a packed row.
  TTextWriter row;
  row.WriteRow(std::string("\x0A\x01", 2));
  const TFileBytes file = row.Finish();
  EXPECT_TRUE(file.Status.ok());
  EXPECT_EQ(file.Bytes, std::string("\x0A\x01\r\n"));
}

TEST(TextFileLines, WrittenLinesReadBack) {
  TTextWriter w;
  w.WriteLine("PR7");
  w.WriteBool(true);
  w.WriteBool(false);
  WriteBlankLines(2, w);
  w.WriteInteger(-42);
  w.WriteReal(1234.5678, 2);
  w.WriteReal(-0.0001, 3);
  w.WriteLine("last");
  EXPECT_EQ(w.Bytes(), "PR7\r\nTRUE\r\nFALSE\r\n\r\n\r\n-42\r\n1234.57\r\n0.000\r\nlast\r\n");

  test::TempDir dir;
  test::WriteBytes(dir / "file.pr7", w.Bytes());
  auto f = TTextReader::Open(dir / "file.pr7");
  ASSERT_TRUE(f.has_value());
  EXPECT_EQ(f->ReadLine(), "PR7");
  EXPECT_TRUE(ReadBoolLine(*f));
  EXPECT_FALSE(ReadBoolLine(*f));
  SkipLines(2, *f);
  EXPECT_EQ(f->ReadInteger(), -42);
  EXPECT_EQ(f->ReadReal(2), 1234.57);
  EXPECT_EQ(f->ReadReal(3), 0);
  EXPECT_EQ(f->ReadLine(), "last");
  EXPECT_TRUE(f->Eof());
  EXPECT_FALSE(f->Failed());

  TStatus why;
  EXPECT_FALSE(TTextReader::Open(dir / "missing.pr7", &why).has_value());
  EXPECT_EQ(why.code(), StatusCode::NotFound);
  EXPECT_FALSE(TTextReader::Open(dir.path(), &why).has_value());
  EXPECT_EQ(why.code(), StatusCode::IsFolder);
}

}  // namespace
}  // namespace tw
