#include <gtest/gtest.h>

#include <string>

#include "core/TextReader.h"
#include "core/TextWriter.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

TEST(TextFileLines, LinesEndAtCrAndKeepBareLineFeeds) {
  TTextReader f(std::string("one\r\nt\nwo\r\rlast"));
  EXPECT_EQ(f.ReadLine(), "one");
  EXPECT_EQ(f.ReadLine(), "t\nwo");  // packed rows may hold byte 10
  EXPECT_EQ(f.ReadLine(), "");
  EXPECT_FALSE(f.Eof());
  EXPECT_EQ(f.ReadLine(), "last");
  EXPECT_TRUE(f.Eof());
  EXPECT_EQ(f.ReadLine(), "");  // past the end: empty, not a failure
  EXPECT_FALSE(f.Failed());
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
  TTextReader f(std::string("12.50\r\n-0.125\r\n\r\n1,5\r\ninf\r\n"));
  EXPECT_EQ(f.ReadReal(), 12.5);
  EXPECT_EQ(f.ReadReal(), -0.125);
  EXPECT_EQ(f.ReadReal(), 0);
  EXPECT_FALSE(f.Failed());
  EXPECT_EQ(f.ReadReal(), 0);
  EXPECT_TRUE(f.Failed());
  TTextReader g(std::string("inf\r\n"));
  EXPECT_EQ(g.ReadReal(), 0);
  EXPECT_TRUE(g.Failed());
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
  EXPECT_EQ(f->ReadReal(), 1234.57);
  EXPECT_EQ(f->ReadReal(), 0);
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
