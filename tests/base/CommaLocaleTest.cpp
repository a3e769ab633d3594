// The number, date and line tests again, under a global locale that writes
// "1.234,5". Files and typed numbers must read and write the same whatever
// the user's locale, so every case of those tests has to hold here too.
#include <gtest/gtest.h>

#include <locale>
#include <sstream>

namespace {

struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

class CommaLocale : public ::testing::Environment {
 public:
  void SetUp() override {
    previous_ = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  }
  void TearDown() override { std::locale::global(previous_); }

 private:
  std::locale previous_;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new CommaLocale);

TEST(CommaLocale, IsInForce) {
  std::ostringstream out;
  out << 1234.5;
  EXPECT_EQ(out.str(), "1.234,5");
}

}  // namespace

// The same cases, compiled into this program.
#include "DateParseTest.cpp"
#include "NumberFormatTest.cpp"
#include "NumbersTest.cpp"
#include "TextFileLinesTest.cpp"
#include "TimeTextTest.cpp"
