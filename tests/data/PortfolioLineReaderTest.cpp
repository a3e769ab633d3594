#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "base/TextReader.h"
#include "data/PortfolioLineReader.h"

namespace tw {
namespace {

std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

// Reads one value line both ways, in place and through the plain reader,
// and expects the same value, the same failure and the same reason.
void ExpectSameAsPlainReader(const std::string& line) {
  const std::string bytes = line + "\r\n";
  for (int decimals : {2, 3, 8}) {
    TTextReader inPlace(bytes), plain(bytes);
    const double value = TPortfolioLineReader(inPlace).Real(decimals);
    ASSERT_EQ(Bits(value), Bits(plain.ReadReal(decimals))) << '"' << line << '"';
    ASSERT_EQ(inPlace.Failed(), plain.Failed()) << '"' << line << '"';
    ASSERT_EQ(inPlace.FailReason(), plain.FailReason()) << '"' << line << '"';
  }
  TTextReader inPlace(bytes), plain(bytes);
  ASSERT_EQ(TPortfolioLineReader(inPlace).Count(), plain.ReadInteger()) << '"' << line << '"';
  ASSERT_EQ(inPlace.Failed(), plain.Failed()) << '"' << line << '"';
  TTextReader text(bytes), plainText(bytes);
  ASSERT_EQ(TPortfolioLineReader(text).Text(5), plainText.ReadLine().substr(0, 5));
  TTextReader date(bytes), plainDate(bytes);
  std::string field = "old";
  TPortfolioLineReader(date).Date(field);
  ASSERT_EQ(field, plainDate.ReadLine().substr(0, 7));
}

TEST(PortfolioLineReader, ValuesReadInPlaceAreThePlainReadersToTheBit) {
  // The shortcuts (plain zeros, one digit) and their near misses, spaces
  // and bare LFs around a number, what is no number, and the files' limit.
  for (const char* line : {"",
                           "0",
                           "00",
                           "0.",
                           "0.00",
                           "0.000",
                           "0.00000000",
                           "0.001",
                           "0.0004",
                           "-0",
                           "-0.00",
                           "+0",
                           "7",
                           "-7",
                           "07",
                           " 7",
                           "7 ",
                           " 12.50",
                           "12.50  ",
                           "\n3\n",
                           "\n",
                           "  ",
                           "1\n2",
                           "0.00 ",
                           " 0.00",
                           "0.0x",
                           "0x",
                           "x",
                           ".",
                           "-",
                           "1e5",
                           "1,5",
                           "2.675",
                           "-9312.000",
                           "1000000000000000",
                           "1000000000000000.5",
                           "1e308",
                           "99999999999",
                           "12345678901234567890",
                           "05Apr13"})
    ExpectSameAsPlainReader(line);

  // Amounts as a file writes them, and random lines of number bytes.
  std::mt19937_64 random(15);
  const char bytes[] = "0000123456789.. -\n";
  for (int i = 0; i < 5000; ++i) {
    std::string amount = std::to_string(random() % 10000000);
    amount.insert(amount.size() - std::min<size_t>(amount.size(), random() % 4), ".");
    ExpectSameAsPlainReader(random() % 2 ? amount : "-" + amount);
    std::string line(random() % 8, ' ');
    for (char& c : line) c = bytes[random() % (sizeof bytes - 1)];
    ExpectSameAsPlainReader(line);
  }
}

// The same with the line inside a file, lines after it, so that the reader
// can take it a word at a time; the line after it must come next.
void ExpectSameInsideAFile(const std::string& line) {
  const std::string bytes = line + "\r\nnext line\r\n" + std::string(40, '9');
  for (int decimals = 0; decimals <= 9; ++decimals) {
    TTextReader inPlace(bytes), plain(bytes);
    TPortfolioLineReader lines(inPlace);
    const double value = lines.Real(decimals);
    ASSERT_EQ(Bits(value), Bits(plain.ReadReal(decimals))) << '"' << line << '"' << decimals;
    ASSERT_EQ(inPlace.Failed(), plain.Failed()) << '"' << line << '"' << decimals;
    ASSERT_EQ(inPlace.FailReason(), plain.FailReason()) << '"' << line << '"';
    ASSERT_EQ(lines.Line(), plain.ReadLine()) << '"' << line << '"';
  }
  TTextReader inPlace(bytes), plain(bytes);
  TPortfolioLineReader lines(inPlace);
  ASSERT_EQ(lines.Count(), plain.ReadInteger()) << '"' << line << '"';
  ASSERT_EQ(inPlace.Failed(), plain.Failed()) << '"' << line << '"';
  ASSERT_EQ(lines.Line(), plain.ReadLine()) << '"' << line << '"';
  TTextReader letter(bytes), plainLetter(bytes);
  TPortfolioLineReader letterLines(letter);
  const std::string plainLine(plainLetter.ReadLineView());
  ASSERT_EQ(letterLines.Char(), plainLine.empty()      ? '\0'
                                : plainLine[0] == '\n' ? ' '
                                                       : plainLine[0]);
  ASSERT_EQ(letterLines.Line(), plainLetter.ReadLine()) << '"' << line << '"';
  TTextReader text(bytes), plainText(bytes);
  TPortfolioLineReader textLines(text);
  std::string field = "old";
  textLines.Text(field, 12);
  ASSERT_EQ(field, plainText.ReadLine().substr(0, 12));
  ASSERT_EQ(textLines.Line(), plainText.ReadLine()) << '"' << line << '"';
  TTextReader date(bytes), plainDate(bytes);
  TPortfolioLineReader dateLines(date);
  dateLines.Date(field);
  ASSERT_EQ(field, plainDate.ReadLine().substr(0, 7));
  ASSERT_EQ(dateLines.Line(), plainDate.ReadLine()) << '"' << line << '"';
}

TEST(PortfolioLineReader, ValuesReadAWordAtATimeAreThePlainReadersToTheBit) {
  // Amounts as a file writes them, at every length a word path takes or
  // gives up, and their near misses: a line not ended by CR LF, a sign or
  // digit out of place, too many digits for an exact double.
  for (const char* line : {"0",
                           "0.0",
                           "0.00",
                           "0.000",
                           "0.00000000",
                           "0.000000000",
                           "-0.00",
                           "",
                           "7",
                           "-7",
                           "1234567",
                           "12345678",
                           "-1234567",
                           "0.5",
                           "12.50",
                           "-2742.78",
                           "2931.150",
                           "40762646.53",
                           "1234567.8",
                           "-123456.78",
                           "1.2345678",
                           "12345678.9",
                           "0.0000000",
                           "12345678.1234567",
                           "1234567.12345678",
                           "99999999.99999999",
                           "9007199254740993",
                           "0.00\r",
                           "0.00\n",
                           "12.3\n4",
                           "1-2.00",
                           "1.2.3",
                           "--1.00",
                           "+1.00",
                           "1.00 ",
                           " 1.00",
                           ".50",
                           "5.",
                           "1e5",
                           "0.0x",
                           "00000000.00000000",
                           "S",
                           "\n",
                           "\r",
                           "O\n",
                           "\nO",
                           "05Apr13",
                           "5Apr13",
                           "05Apr133",
                           "05Ap\n13",
                           "05Apr1\n",
                           "05Apr13\r",
                           "05Apr\r13",
                           "05\tpr13"})
    ExpectSameInsideAFile(line);
  std::mt19937_64 random(16);
  // With the bytes either side of the digits, and bytes above 127.
  const char bytes[] = "0000123456789..-\n\r /:\x80\xB9\xBA\xFF";
  for (int i = 0; i < 20000; ++i) {
    std::string amount = std::to_string(random() % 100000000000ULL);
    const size_t places = random() % 10;
    if (places < amount.size()) amount.insert(amount.size() - places, ".");
    ExpectSameInsideAFile(random() % 2 ? amount : "-" + amount);
    std::string line(random() % 12, ' ');
    for (char& c : line) c = bytes[random() % (sizeof bytes - 1)];
    ExpectSameInsideAFile(line);
    // Texts longer than a word, with the control bytes that stop a word's
    // search for the line's end without ending the line.
    const std::string_view textBytes("Company \t\0\n\r", 12);
    std::string text(random() % 40, ' ');
    for (char& c : text) c = textBytes[random() % textBytes.size()];
    ExpectSameInsideAFile(text);
  }
}

TEST(PortfolioLineReader, TextsAndLettersHoldNoLineEnd) {
  TTextReader f(std::string("ab\ncd\r\n\nB\r\nCut to five\r\nlast"));
  TPortfolioLineReader lines(f);
  std::string field = "old";
  lines.Text(field, 10);
  EXPECT_EQ(field, "ab cd");
  EXPECT_EQ(lines.Char(), ' ');
  EXPECT_EQ(lines.Text(5), "Cut t");
  EXPECT_EQ(lines.Line(), "last");  // the last line, without CR LF
  EXPECT_FALSE(lines.Failed());
  EXPECT_TRUE(lines.Eof());
}

TEST(PortfolioLineReader, AFileEndsEarlyOnlyWhereItsLastValueIsMissingOrCut) {
  struct Case {
    const char* bytes;
    int reals;  // values read in turn
    bool failed;
    bool endedEarly;
  };
  const Case cases[] = {
      {"1.5\r\n2.5", 2, false, false},                               // the last line without CR LF
      {"1.5\r\n", 2, true, true},                                    // a value missing at the end
      {"1.5\r\n2e", 2, true, true},                                  // the last number cut inside
      {"1.5\r\n2e\r\n3", 3, true, false}, {"x\r\n", 1, true, true},  // the last line no number: cut
      {"x\r\n1\r\n", 3, true, false},  // damage first: no early end after it
  };
  for (const Case& c : cases) {
    TTextReader f{std::string(c.bytes)};
    TPortfolioLineReader lines(f);
    for (int i = 0; i < c.reals; ++i) lines.Real(2);
    EXPECT_EQ(lines.Failed(), c.failed) << c.bytes;
    EXPECT_EQ(lines.EndedEarly(), c.endedEarly) << c.bytes;
  }
}

}  // namespace
}  // namespace tw
