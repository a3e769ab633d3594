/*
 * Checks the reading, editing and writing of settings text held in memory. Parse takes the text
 * apart leniently, edits find sections and keys without regard to case, and Serialise puts
 * everything back in order with CRLF line ends. Value tells a missing key, nullopt, from an empty
 * one, while the Read methods take a default instead. Control characters are stopped both ways:
 * Parse drops them from values and lists the keys in CleanedValues, and WriteString refuses them.
 */
#include <gtest/gtest.h>

#include <limits>

#include "settings/IniFile.h"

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
  // The blank before the colon in "Code/Name : Order" belongs to the key, so only the ends of a
  // name may be trimmed.
  const TIniFile ini = TIniFile::Parse(text);
  EXPECT_EQ(ini.Value("Download Source 1", "Code/Name : File name"), "namelist");
  EXPECT_EQ(ini.Value("Download Source 1", "Name/Price: File name"), "");
  EXPECT_EQ(ini.Serialise(), text);
}

TEST(IniFile, ReadsWhatOtherEditorsLeaveBehind) {
  // Lines end here in LF, in a lone CR or with the text itself. A value runs from the first equals
  // sign, so "Tahoma=Bold" stays whole, and a line with no name before the sign is dropped.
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
  EXPECT_EQ(ini.Value("Report Fonts", "Name"), "Tahoma=Bold");
  EXPECT_EQ(ini.Value("Main Form", ""), std::nullopt);
  EXPECT_EQ(ini.Value("Main Form", "Form top"), std::nullopt);
  EXPECT_EQ(ini.Value("Other", "Form left"), std::nullopt);
}

TEST(IniFile, AByteOrderMarkDoesNotHideTheFirstSection) {
  const TIniFile ini = TIniFile::Parse("\xEF\xBB\xBF[Main Form]\r\nForm left=12\r\n");
  EXPECT_EQ(ini.Value("Main Form", "Form left"), "12");
  // The mark is not written back, so the saved text starts with the bracket.
  EXPECT_EQ(ini.Serialise(), "[Main Form]\r\nForm left=12\r\n");
}

TEST(IniFile, IntegersAndBooleansFallBackToTheDefault) {
  struct Case {
    const char* stored;
    int integer;
    bool boolean;
  };
  // The rows are read with the defaults 42 and true. Blanks around a number are allowed, but other
  // text beside it, or a number too large for int, gives the default; a bool is false here only
  // for 0.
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
  // The match ignores case and the file's own spelling stays: "X" in "a" becomes x=10 under [A].
  ini.WriteInteger("a", "X", 10);
  ini.WriteBool("A", "new", true);
  ini.WriteString("C", "k", "v");
  ini.EraseSection("b");
  ini.DeleteKey("A", "Y");
  EXPECT_EQ(ini.Serialise(), "[A]\r\nx=10\r\nnew=1\r\n\r\n[C]\r\nk=v\r\n");
}

// A damaged value keeps its text, only the control characters go, and the
// file says which values it mended, so that they can be written back whole.
TEST(IniFile, AValueWithControlCharactersIsReadWithoutThemAndNamed) {
  // The text holds a zero byte, at which a plain literal would end, so its length is given: 93
  // bytes.
  const std::string file = std::string(
      "[Last Files]\r\nPortfolio1=/data/Sm\x01ith\0.ac7\r\n"
      "Portfolio2=/data/Jones.ac7\r\n[Other]\r\nKey=\ta\tb\x7f \r\n",
      93);
  const TIniFile ini = TIniFile::Parse(file);
  EXPECT_EQ(ini.Value("Last Files", "Portfolio1"), "/data/Smith.ac7");
  EXPECT_EQ(ini.Value("Last Files", "Portfolio2"), "/data/Jones.ac7");
  EXPECT_EQ(ini.Value("Other", "Key"), "ab");
  ASSERT_EQ(ini.CleanedValues().size(), 2u);
  EXPECT_EQ(ini.CleanedValues()[0].section, "Last Files");
  EXPECT_EQ(ini.CleanedValues()[0].key, "Portfolio1");
  EXPECT_EQ(ini.CleanedValues()[1].key, "Key");

  const TIniFile reread = TIniFile::Parse(ini.Serialise());
  EXPECT_EQ(reread.Value("Last Files", "Portfolio1"), "/data/Smith.ac7");
  EXPECT_TRUE(reread.CleanedValues().empty());
}

// A name or value with a control character could start a line of its own
// in the file, which the next read takes for a section or key of its own.
TEST(IniFile, NothingWithAControlCharacterIsEverWritten) {
  const std::string file = "[Last Files]\r\nPortfolio1=/data/Smith.ac7\r\n";
  // The literal with 0x7f is split in two, since a b right after it would be read as part of the
  // hex escape.
  const std::string controls[] = {"\n[Operation Miscell]\nBackup=0",
                                  "a\rb",
                                  "a\tb",
                                  std::string("a\0b", 3),
                                  "a\x7f"
                                  "b",
                                  "\x1f"};
  for (const std::string& bad : controls) {
    // The bad text takes the place of section, key and value in turn, with the other two valid, so
    // a refusal is due to that place alone.
    for (int where = 0; where < 3; ++where) {
      TIniFile ini = TIniFile::Parse(file);
      const std::string section = where == 0 ? bad : "Last Files";
      const std::string key = where == 1 ? bad : "Portfolio1";
      const std::string value = where == 2 ? bad : "/data/Jones.ac7";
      EXPECT_FALSE(TIniFile::CanHold(bad));
      EXPECT_FALSE(ini.WriteString(section, key, value)) << where;
      EXPECT_EQ(ini.Serialise(), file) << where << ": the file as it was";
    }
  }
  // Every other byte is text: UTF-8 names, cp1252 letters, spaces.
  TIniFile ini = TIniFile::Parse(file);
  // Bytes from 0x80 up are negative where char is signed, so a bare comparison with 0x20 would
  // wrongly refuse them.
  const std::string names[] = {"/data/Łódź fund.ac7", "/data/caf\xe9 \x80.ac7"};
  for (const std::string& name : names) {
    EXPECT_TRUE(ini.WriteString("Last Files", "Portfolio1", name)) << name;
    EXPECT_EQ(TIniFile::Parse(ini.Serialise()).Value("Last Files", "Portfolio1"), name);
  }
}

}  // namespace
}  // namespace tw
