/*
 * Checks the conversion between Windows-1252 bytes and QString in both directions, and the
 * upper-casing that stays within that code page.
 */
#include <gtest/gtest.h>

#include "base/ui/Cp1252.h"

namespace tw {
namespace {

TEST(Cp1252, EveryByteButTheLineEndsSurvivesTheRoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  std::string expected = all;
  expected['\n'] = expected['\r'] = ' ';
  EXPECT_EQ(ToCp1252(FromCp1252(all)), expected);
}

TEST(Cp1252, MapsThePoundAndEuroSigns) {
  EXPECT_EQ(FromCp1252("\xA3"), QString(QChar(0x00A3)));
  EXPECT_EQ(FromCp1252("\x80"), QString(QChar(0x20AC)));
  EXPECT_EQ(ToCp1252(QString(QChar(0x20AC))), "\x80");
  // U+4E2D has no byte in the code page, so a question mark takes its place.
  EXPECT_EQ(ToCp1252(QString(QChar(0x4E2D))), "?");
}

TEST(Cp1252, CapitalsAreTheOnesTheCodePageHolds) {
  // The Unicode capital of µ is a Greek letter outside the code page and that of ß is two letters,
  // so both stay as they are.
  EXPECT_EQ(UpperWithinCp1252(QString::fromUtf8("abc é ÿ œ š µ ß")),
            QString::fromUtf8("ABC É Ÿ Œ Š µ ß"));
}

TEST(Cp1252, TypedLineBreaksBecomeSpaces) {
  EXPECT_EQ(ToCp1252(QStringLiteral("Smith\r\nJones\nLtd")), "Smith  Jones Ltd");
}

}  // namespace
}  // namespace tw
