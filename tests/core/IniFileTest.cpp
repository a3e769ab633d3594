/*
 * Parses INI text held in memory, reads and changes values, and compares the results or the
 * serialised text. Lookups ignore the case of section and key names, and the typed reads fall back
 * to the caller's default when a key is missing or its text is not a number. Serialising keeps
 * sections and keys in their order.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/IniFile.h"

namespace tw {
namespace {

TEST(IniFile, KeysWithSlashesAndColonsRoundTripByteForByte) {
  const std::string text =
      "[Download Source 1]\r\n"
      "Name=OrvaniteClose\r\n"
      "Name/Price: File name=\r\n"
      "Name/Price: Extension=c\r\n"
      "Code/Name : File name=namelist\r\n"
      "Code/Name : Order=A\r\n"
      "\r\n"
      "[Download lists]\r\n"
      "Order=M\r\n"
      "Initial list=1\r\n";
  const TIniFile ini = TIniFile::Parse(text);
  EXPECT_EQ(ini.Value("Download Source 1", "Code/Name : File name"), "namelist");
  // A key stored with nothing after its equals sign gives an empty string, unlike a missing key,
  // which gives no value.
  EXPECT_EQ(ini.Value("Download Source 1", "Name/Price: File name"), "");
  EXPECT_EQ(ini.Serialise(), text);
}

TEST(IniFile, ReadsWhatOtherEditorsLeaveBehind) {
  // The text mixes "\n" with a lone "\r" and ends without a line break.
  const TIniFile ini = TIniFile::Parse(
      "stray=before any section\n"
      "; a comment\n"
      "[Main Form]\r"
      "  Form left =  12  \n"
      "no equals sign here\n"
      "=no key\n"
      "form LEFT=99\n"
      "[ Report Fonts ]\n"
      "Name=Tahoma=Bold");
  EXPECT_FALSE(ini.SectionExists("stray"));
  EXPECT_EQ(ini.Value("main form", "Form Left"), "12");  // names ignore case; first one counts
  // Only the first equals sign divides key from value.
  EXPECT_EQ(ini.Value("Report Fonts", "Name"), "Tahoma=Bold");
  EXPECT_EQ(ini.Value("Main Form", ""), std::nullopt);
  EXPECT_EQ(ini.Value("Main Form", "Form top"), std::nullopt);
  EXPECT_EQ(ini.Value("Other", "Form left"), std::nullopt);
}

TEST(IniFile, IntegersAndBooleansFallBackToTheDefault) {
  struct Case {
    const char* stored;
    int integer;
    bool boolean;
  };
  // The whole text must be an integer that fits in an int, spaces around it aside; otherwise both
  // reads give their defaults, 42 and true. For a valid number, any value but 0 reads as true.
  const Case cases[] = {
      {"12", 12, true},
      {" -3 ", -3, true},
      {"+7", 7, true},
      {"0", 0, false},
      {"", 42, true},
      {"abc", 42, true},
      {"12abc", 42, true},
      {"1.5", 42, true},
      {"99999999999", 42, true},
      {"-2147483648", std::numeric_limits<int>::min(), true},
  };
  for (const Case& c : cases) {
    TIniFile ini;
    ini.WriteString("S", "K", c.stored);
    EXPECT_EQ(ini.ReadInteger("S", "K", 42), c.integer) << '"' << c.stored << '"';
    EXPECT_EQ(ini.ReadBool("S", "K", true), c.boolean) << '"' << c.stored << '"';
  }
  TIniFile ini;
  EXPECT_EQ(ini.ReadInteger("S", "Missing", 5), 5);
  EXPECT_FALSE(ini.ReadBool("S", "Missing", false));
  EXPECT_EQ(ini.ReadString("S", "Missing", "preset"), "preset");
}

TEST(IniFile, WritingReplacesInPlaceAndKeepsTheOrder) {
  TIniFile ini = TIniFile::Parse("[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\nz=3\r\n");
  ini.WriteInteger("a", "X", 10);
  ini.WriteBool("A", "new", true);
  ini.WriteString("C", "k", "v");
  ini.EraseSection("b");
  ini.DeleteKey("A", "Y");
  // The rewritten key keeps its first spelling, "x", and its place; a new key goes to the end of
  // its section and a new section to the end of the text.
  EXPECT_EQ(ini.Serialise(), "[A]\r\nx=10\r\nnew=1\r\n\r\n[C]\r\nk=v\r\n");
}

}  // namespace
}  // namespace tw
