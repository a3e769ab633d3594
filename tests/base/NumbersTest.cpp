/*
 * Checks the numeric helpers: rounding, powers, number parsing and small range tests. Hand-written
 * tables fix the edge cases, while seeded random inputs compare PowerOf with std::exp and
 * ParseReal with std::from_chars bit for bit. The seeds are constants, so a failing input comes up
 * again on the next run. The parsers report success through a flag or return value and are also
 * checked to give 0 on refusal.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "base/Numbers.h"

namespace tw {
namespace {

TEST(Numbers, RoundMoneyGoesAwayFromZeroFromPoint495) {
  struct Case {
    double x, rounded;
  };
  const Case cases[] = {
      {2.345, 2.35},           {-2.345, -2.35},  {1.005, 1.01},      {1.00496, 1.01},
      {1.004951, 1.01},        {1.004949, 1.00}, {-1.004951, -1.01}, {-1.004949, -1.00},
      {1.0049, 1.00},          {1.004, 1.00},    {-2.675, -2.68},    {0, 0},
      {123456.789, 123456.79}, {-0.004, 0},      {1.23495, 1.24},    {1.2349, 1.23},
      {-1.23495, -1.24},       {-1.2349, -1.23},
  };
  // The comparison is by value, so a negative zero from -0.004 would also match the 0 in the
  // table.
  for (const Case& c : cases) EXPECT_EQ(RoundMoney(c.x), c.rounded) << c.x;
}

TEST(Numbers, RoundToUsesExactScales) {
  // The first argument is the number of decimal places. Halves go away from zero on both sides,
  // unlike the half-to-even rule that ParseBoundedInt is held to below.
  EXPECT_EQ(RoundTo(0, 2.5), 3);
  EXPECT_EQ(RoundTo(0, -2.5), -3);
  EXPECT_EQ(RoundTo(0, 2.49), 2);
  // A scale of exp(2 ln 10) = 100.00000000000004 would give 1.0999999999999996.
  EXPECT_EQ(RoundTo(2, 1.1), 1.1);
  EXPECT_EQ(RoundTo(4, 0.0001), 0.0001);
  EXPECT_EQ(RoundTo(3, 0.1235), 0.124);
  // Negative places round to the left of the point: -2 means hundreds, so 1249 is 12.49 hundreds
  // and gives 1200.
  EXPECT_EQ(RoundTo(-2, 1249), 1200);
  EXPECT_EQ(RoundTo(-2, 1251), 1300);
  EXPECT_EQ(RoundTo(2, 1e300), 1e300);
}

TEST(Numbers, PowerOf) {
  EXPECT_DOUBLE_EQ(PowerOf(10, 2), 100);
  EXPECT_DOUBLE_EQ(PowerOf(2, 0.5), std::sqrt(2.0));
  EXPECT_DOUBLE_EQ(PowerOf(1.05, -3), 1 / (1.05 * 1.05 * 1.05));
  // A base of zero or below gives 0 whatever the exponent, so -2 squared is not 4 here.
  EXPECT_EQ(PowerOf(-2, 2), 0);
  EXPECT_EQ(PowerOf(0, 5), 0);
  // The power of e is capped at 41. 10^20 needs 20 * ln(10), about 46.05, so the result is e^41
  // and not 1e20.
  EXPECT_EQ(PowerOf(10, 20), 6.398434935300549e17);
  EXPECT_EQ(PowerOf(10, -400), 0);
  EXPECT_EQ(PowerOf(10, std::nan("")), 0);
  // Zero times the logarithm of infinity is not a number, and that too must come out as 0, not as
  // the usual 1.
  EXPECT_EQ(PowerOf(INFINITY, 0), 0);
  // To the bit e to the power exponent * ln(base), around the cap and
  // away from it.
  std::mt19937_64 random(41);
  // Bases stay above 1 so that the logarithm divided by below is positive. The range of -45 to 45
  // puts draws on both sides of the cap at 41.
  std::uniform_real_distribution<double> bases(1.000001, 1000), logs(-45, 45);
  for (int i = 0; i < 20000; ++i) {
    const double base = bases(random);
    const double exponent = logs(random) / std::log(base);
    // The product is worked out again instead of reusing the drawn value, because dividing and
    // multiplying back can change the last bit and the comparison is exact.
    const double power = exponent * std::log(base);
    const double expected = power > 41 ? 6.398434935300549e17 : std::exp(power);
    ASSERT_EQ(std::bit_cast<std::uint64_t>(PowerOf(base, exponent)),
              std::bit_cast<std::uint64_t>(expected))
        << base << "^" << exponent;
  }
}

// Blank text counts as a valid 0, outer blanks and thousands commas are ignored, and a minus may
// stand at either end but not at both. A tab is not taken as a blank, and a value too large for a
// double, such as 1e999, is refused.
TEST(Numbers, ParseNumber) {
  struct Case {
    const char* text;
    double value;
    bool valid;
  };
  const Case cases[] = {
      {"", 0, true},
      {"   ", 0, true},
      {" 1,234 ", 1234, true},
      {"12-", -12, true},
      {"1,234.5-", -1234.5, true},
      {"-12", -12, true},
      {"+12", 12, true},
      {"12.", 12, true},
      {".5", 0.5, true},
      {"1e3", 1000, true},
      {"1.5E-2", 0.015, true},
      {" 1.23450000000000E+0002", 123.45, true},
      {"1.2.3", 0, false},
      {"12--", 0, false},
      {"-12-", 0, false},
      {"abc", 0, false},
      {".", 0, false},
      {"-", 0, false},
      {"1e", 0, false},
      {"inf", 0, false},
      {"nan", 0, false},
      {"0x10", 0, false},
      {"1 2", 0, false},
      {"1e999", 0, false},
      {"12\t", 0, false},
  };
  for (const Case& c : cases) {
    // Starting from the opposite of the expected flag makes a call that never sets it fail.
    bool valid = !c.valid;
    EXPECT_EQ(ParseNumber(c.text, valid), c.value) << '"' << c.text << '"';
    EXPECT_EQ(valid, c.valid) << '"' << c.text << '"';
  }
}

// The digits after the point are a numerator when a slash follows: "12.3/4" is 12 + 3/4 = 12.75. A
// fraction of one or more, or one over zero, is dropped and the whole part stays, so "12.5/4"
// gives 12. The sign covers both parts: "-5.3/8" is -(5 + 0.375). Empty text is refused here,
// though ParseNumber takes it.
TEST(Numbers, ParseFraction) {
  struct Case {
    const char* text;
    double value;
    bool valid;
  };
  const Case cases[] = {
      {"12.3/4", 12.75, true},  {" 12.3/4 ", 12.75, true},
      {"12.5/4", 12, true},     {"12.4/4", 12, true},
      {"12.3/0", 12, true},     {".1/2", 0.5, true},
      {"-5.3/8", -5.375, true}, {"-.1/2", -0.5, true},
      {"12.75", 12.75, true},   {"12", 12, true},
      {"", 0, false},           {"12.3/", 0, false},
      {"12.3/x", 0, false},     {"12./4", 0, false},
      {"3/4", 0, false},        {"x.3/4", 0, false},
      {"1,2", 0, false},
  };
  for (const Case& c : cases) {
    bool valid = !c.valid;
    EXPECT_DOUBLE_EQ(ParseFraction(c.text, valid), c.value) << '"' << c.text << '"';
    EXPECT_EQ(valid, c.valid) << '"' << c.text << '"';
  }
}

// Halves go to the even neighbour, so 12.5 gives 12 and 13.5 gives 14. The caller's maximum is not
// the sole ceiling: 40000 is refused even with a maximum of 50000, while 32000 passes.
TEST(Numbers, ParseBoundedInt) {
  struct Case {
    const char* text;
    int maximum;
    int value;
    bool valid;
  };
  const Case cases[] = {
      {"12.6", 100, 13, true},       {"12.5", 100, 12, true},   {"13.5", 100, 14, true},
      {"100", 100, 100, true},       {"101", 100, 0, false},    {"40000", 50000, 0, false},
      {"32000", 50000, 32000, true}, {"-5", 100, -5, true},     {"", 100, 0, true},
      {"x", 100, 0, false},          {"-1e300", 100, 0, false},
  };
  for (const Case& c : cases) {
    bool valid = !c.valid;
    EXPECT_EQ(ParseBoundedInt(c.text, c.maximum, valid), c.value) << c.text;
    EXPECT_EQ(valid, c.valid) << c.text;
  }
}

TEST(Numbers, ParseIntegerAndParseRealAreStrict) {
  int i = -1;
  EXPECT_TRUE(ParseInteger("+42", i));
  EXPECT_EQ(i, 42);
  const char* badIntegers[] = {"", " 1", "1 ", "+-1", "1.0", "99999999999", "1,000"};
  for (const char* t : badIntegers) {
    EXPECT_FALSE(ParseInteger(t, i)) << t;
    // A refusal overwrites the earlier result: the 42 read above must become 0 at the first bad
    // text.
    EXPECT_EQ(i, 0) << t;
  }
  long long big = 0;
  // The same digits were refused for an int above; the type of the output variable sets the range.
  EXPECT_TRUE(ParseInteger("99999999999", big));
  EXPECT_EQ(big, 99999999999LL);
  double r = -1;
  EXPECT_TRUE(ParseReal("-1.25", r));
  EXPECT_EQ(r, -1.25);
  EXPECT_FALSE(ParseReal("1,25", r));
  EXPECT_EQ(r, 0);
}

// The value the standard library reads from a literal, the sign taken
// apart as ParseReal takes it.
double StandardValue(std::string_view text) {
  const bool negative = text.front() == '-';
  // std::from_chars does not accept a leading plus, so the sign has to come off first.
  if (text.front() == '-' || text.front() == '+') text.remove_prefix(1);
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  // Negating afterwards turns "-0" into negative zero, which the bit comparisons tell apart from
  // plain zero.
  return negative ? -value : value;
}

// Whether the standard library takes a literal's value as in range.
bool InStandardRange(std::string_view text) {
  if (text.front() == '-' || text.front() == '+') text.remove_prefix(1);
  double value = 0;
  return std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc();
}

TEST(Numbers, ParseRealGivesTheStandardLibrarysValueToTheLastBit) {
  // Around every limit of the short way: 2^53 and one above it, 19 and 20
  // digits, 22 and 23 places, exponents, and values that need the last bit.
  std::vector<std::string> literals = {
      "0",
      "-0",
      "-0.000",
      "+7",
      "5.",
      ".5",
      "-.5",
      "0.1",
      "0.3",
      "2.675",
      "1081.340",
      "-9312.000",
      "0.00000001",
      "123456789.12345678",
      "9007199254740992",
      "9007199254740993",
      "-9007199254740993.0",
      "900719925474099.3",
      "1234567890123456789",
      "12345678901234567890",
      "0.1234567890123456789",
      "1.0000000000000000000000",
      "0.0000000000000000000001",
      "0.00000000000000000000001",
      "1e5",
      "-2.5E-3",
      "1e308",
      "4.9406564584124654e-324",
      "1000000000000000.5",
      // A download list's prices, and the exponents around the short way's
      // reach: 10^22 and 10^23 with 2^53, exponents written with many digits.
      "1.23450000000000E+0002",
      "-9.87654321098765E-0003",
      "9007199254740993E-5",
      "9007199254740992e22",
      "1e22",
      "1e23",
      "1.5e-22",
      "15e-23",
      "0.5e+0000000000000000000000001",
      "123e-0000000000000000000000025",
  };
  // Amounts as files hold them, and literals of every length from 1 to 26
  // digits (leading zeros, a point anywhere, a sign, now and then an
  // exponent), so that both sides of every limit of the short way are met
  // many times.
  std::mt19937_64 random(15);
  for (int i = 0; i < 20000; ++i) {
    std::string literal = std::to_string(random() % 100000000000000000ULL);
    // One draw past the last digit means no point is inserted, so some literals stay whole
    // numbers.
    const size_t point = random() % (literal.size() + 1);
    if (point < literal.size()) literal.insert(point, ".");
    if (random() % 2) literal.insert(0, "-");
    literals.push_back(literal);
  }
  for (int i = 0; i < 20000; ++i) {
    std::string literal(1 + random() % 26, '0');
    const int zeros = static_cast<int>(random() % 4);
    for (size_t k = 0; k < literal.size(); ++k)
      if (static_cast<int>(k) >= zeros) literal[k] = static_cast<char>('0' + random() % 10);
    // Here the extra draws differ: a point at the very end is allowed, as in "5.", and one
    // position further means none.
    const size_t point = random() % (literal.size() + 2);
    if (point <= literal.size()) literal.insert(point, ".");
    // The exponent is added after the point is placed, or the point could land inside it. With at
    // most 26 digits, exponents from -30 to 30 stay well within a double's range, as the
    // ASSERT_TRUE below needs.
    if (random() % 8 == 0) literal += "e" + std::to_string(static_cast<int>(random() % 61) - 30);
    const char* signs[] = {"", "", "-", "+"};
    literals.push_back(signs[random() % 4] + literal);
  }
  for (const std::string& literal : literals) {
    double value = -1;
    ASSERT_TRUE(ParseReal(literal, value)) << literal;
    const double expected = StandardValue(literal);
    // Comparing bits is stricter than ==, which would let a wrong sign on zero pass.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(expected))
        << literal;
  }
  for (const char* refused : {"", "-", ".", "+.", "1.2.3", "1e", "--1", "+-1", " 1", "1 ", "0x10",
                              "1,5", "inf", "nan", "12345678901234567890x"}) {
    double value = -1;
    EXPECT_FALSE(ParseReal(refused, value)) << refused;
    EXPECT_EQ(value, 0) << refused;
  }
}

TEST(Numbers, ParseRealTakesExactlyTheDecimalLiterals) {
  // Random texts of the bytes a literal is made of, and a few that it is
  // not, held against the grammar written out (values out of the
  // standard library's range refused as well): what reads gives the
  // standard library's value, what does not gives 0.
  const std::regex literal(R"([+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?)");
  // The digits are repeated four times so that they outnumber the other characters and a fair
  // share of the random texts are real literals.
  const char alphabet[] = "0123456789012345678901234567890123456789..+-eE x,";
  const auto check = [&literal](const std::string& text) {
    // The grammar test must come first: random texts can be empty, and InStandardRange reads the
    // first character. The && skips it for text that does not match.
    const bool isLiteral = std::regex_match(text, literal) && InStandardRange(text);
    double value = -1;
    // A failed ASSERT leaves just this lambda, so the loops outside go on to the next text.
    ASSERT_EQ(ParseReal(text, value), isLiteral) << '"' << text << '"';
    const double expected = isLiteral ? StandardValue(text) : 0;
    ASSERT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(expected))
        << '"' << text << '"';
  };
  std::mt19937_64 random(16);
  for (int i = 0; i < 20000; ++i) {
    std::string text(random() % 12, ' ');
    // The minus one leaves out the terminating null of the array.
    for (char& c : text) c = alphabet[random() % (sizeof alphabet - 1)];
    check(text);
  }
  // Exponents past what a machine word holds, which must not wrap round
  // to a small one.
  for (const char* text : {"1e4294967297", "1e-4294967295", "2E+18446744073709551617",
                           "0e99999999999", "5E+000000000000000000002", "1e-00000000000000000022"})
    check(text);
}

// Both ends of a range belong to it. A divisor of zero or below counts as dividing everything
// tried here: 13 is no multiple of 3, yet -3 gives true.
TEST(Numbers, SmallTests) {
  EXPECT_TRUE(IsBetween(5, 5, 6));
  EXPECT_TRUE(IsBetween(6, 5, 6));
  EXPECT_FALSE(IsBetween(6.01, 5, 6));
  EXPECT_TRUE(IsDivisible(12, 4));
  EXPECT_FALSE(IsDivisible(13, 4));
  EXPECT_TRUE(IsDivisible(13, 0));
  EXPECT_TRUE(IsDivisible(13, -3));
}

// An empty text means the number is accepted. The limit of 1e15 itself passes with either sign.
TEST(Numbers, TypedNumbersAreHeldToTheFilesLimit) {
  for (double fits : {0.0, 1e15, -1e15, 123.45, 5e-324})
    EXPECT_EQ(TypedNumberProblem(fits), "") << fits;
  // NaN needs its own row because every ordering comparison with it is false, so a plain "greater
  // than the limit" test would let it through.
  for (double refused :
       {1.0000000000000002e15, -2e15, 1e308, std::numeric_limits<double>::infinity(), std::nan("")})
    EXPECT_NE(TypedNumberProblem(refused), "") << refused;
}

}  // namespace
}  // namespace tw
