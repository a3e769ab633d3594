// Price files read into a download list, as data: each folder under
// tests/data/download-lists holds the price files and case.txt (the data
// feed, the list's date and entries, the answers to its questions, the file
// read by "Update list" or "updateList=all" for every file, and the
// headings of the messages expected); expected.txt is the list afterwards
// as twdump prints it.
#include <gtest/gtest.h>

#include <sstream>

#include "base/TextHelpers.h"
#include "download/ListLoading.h"
#include "download/ListTestEnv.h"
#include "support/GoldenCases.h"
#include "tools/dump/Dumpers.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

class ListGoldenCase : public testing::TestWithParam<std::string> {};

// "CODE,Name,price" appended as an entry.
void AppendEntry(TDownloadList& list, const std::string& text) {
  const std::size_t first = text.find(',');
  const std::size_t second = text.find(',', first + 1);
  TDownloadRec entry;
  entry.Code = text.substr(0, first);
  entry.Name = text.substr(first + 1, second - first - 1);
  entry.Price = std::stod(text.substr(second + 1));
  list.AppendRecord();
  list.PutRecord(list.LastRecord(), entry);
}

TEST_P(ListGoldenCase, TheListReadsAsExpected) {
  const fs::path folder = test::FixturePath("download-lists") / GetParam();
  const test::TGoldenCase c(folder / "case.txt");
  test::ListEnv env(c.Number("feed", dfClose));
  for (const fs::directory_entry& file : fs::directory_iterator(folder))
    if (file.path().extension() == ".csv")
      fs::copy_file(file.path(), env.folder / file.path().filename());
  TDownloadList& list = env.list();
  list.SetSortMode('F');
  for (const std::string& entry : c.All("entry")) AppendEntry(list, entry);
  list.SetListDate(c.Text("date"));
  for (const std::string& answer : c.All("answer")) env.ui().QueueAnswer(std::stoi(answer));

  TNameDialogAnswer answer;
  answer.Folder = env.folder.string();
  answer.FileName = c.Text("read");
  answer.AllFiles = c.Text("updateList") == "all";
  env.dialogs.names.push_back({true, answer});
  TListLoading(env.model, env.run).UpdateList();

  std::vector<std::string> headings = env.Headings();
  EXPECT_EQ(JoinNames(headings), c.Text("headings"));
  list.Close();
  std::ostringstream out, errors;
  ASSERT_EQ(dump::DumpDownloadList(list.ListFileName(), out, errors), 0) << errors.str();
  test::CompareGolden(folder / "expected.txt", out.str());
}

INSTANTIATE_TEST_SUITE_P(Golden, ListGoldenCase,
                         testing::ValuesIn(test::GoldenCaseNames("download-lists")),
                         test::GoldenTestName);

}  // namespace
}  // namespace tw
