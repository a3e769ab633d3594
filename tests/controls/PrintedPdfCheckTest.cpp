#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/FileOps.h"
#include "controls/PrintedPdfCheck.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// A disc with the given room left.
class RoomLeft : public FileOps {
 public:
  explicit RoomLeft(std::uintmax_t bytes) : bytes_(bytes) {}
  std::optional<std::uintmax_t> FreeSpace(const fs::path&) override { return bytes_; }

 private:
  std::uintmax_t bytes_;
};

TEST(PrintedPdfCheck, OnlyAFileThatReachesItsEndMarkIsWhole) {
  const std::string whole = "%PDF-1.4\n1 0 obj\n<<>>\nendobj\nstartxref\n9\n%%EOF\n";
  const struct {
    const char* what;
    std::string bytes;
    std::uintmax_t roomLeft;
    StatusCode expected;
  } cases[] = {
      {"whole", whole, 1 << 30, StatusCode::Ok},
      {"whole, CR LF and a space after the mark", whole + "\r\n ", 0, StatusCode::Ok},
      {"cut before the mark", whole.substr(0, whole.size() - 7), 1 << 30, StatusCode::EndsEarly},
      {"cut inside the mark", whole.substr(0, whole.size() - 3), 1 << 30, StatusCode::EndsEarly},
      {"empty", "", 1 << 30, StatusCode::EndsEarly},
      {"cut on a full disc", whole.substr(0, 20), 0, StatusCode::DiscFull},
  };
  for (const auto& c : cases) {
    test::TempDir dir;
    const fs::path pdf = dir / "Smith [Cur].pdf";
    test::WriteBytes(pdf, c.bytes);
    RoomLeft room(c.roomLeft);
    ScopedFileOps installed(room);
    EXPECT_EQ(CheckPrintedPdf(pdf).code(), c.expected) << c.what;
  }
  test::TempDir dir;
  EXPECT_EQ(CheckPrintedPdf(dir / "missing.pdf").code(), StatusCode::NotFound);
}

}  // namespace
}  // namespace tw
