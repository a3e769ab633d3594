/*
 * Saves a small chart picture through SavePicture into temporary folders and calls the format
 * encoders directly. The tests follow a save from the choice of encoder by extension, through the
 * file calls, to what is left in the folder. FaultyFileOps stands in for the file calls while a
 * ScopedFileOps is alive, which lets a test make a chosen call fail or the disc look full.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <set>
#include <string>

#include "base/SafeFile.h"
#include "charting/pictures/BmpWriter.h"
#include "charting/pictures/GifWriter.h"
#include "charting/pictures/JpegWriter.h"
#include "charting/pictures/PictureFile.h"
#include "charting/pictures/PngWriter.h"
#include "support/ChartPicture.h"
#include "support/FaultyFileOps.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using test::FaultyFileOps;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;
using testing::HasSubstr;

using TEncoder = TStatus (*)(const TPicture&, std::string&);

// Lists one level only and as a set, since directory_iterator gives the entries in no fixed order.
std::set<std::string> NamesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

// Drawn on the first call and kept, so every save and encoding in these tests works on the same
// pixels and their bytes can be compared.
const TPicture& Chart() {
  static const TPicture picture = test::ChartPicture(300, 200);
  return picture;
}

TEST(PictureFile, TheExtensionInAnyCaseChoosesTheWriter) {
  struct Case {
    const char* name;
    TEncoder encoder;
    const char* signature;
  };
  const Case cases[] = {
      {"chart.png", EncodePng, "\x89PNG\r\n"},    {"chart.PNG", EncodePng, "\x89PNG\r\n"},
      {"chart.gif", EncodeGif, "GIF8"},           {"Chart.Gif", EncodeGif, "GIF8"},
      {"chart.jpg", EncodeJpeg, "\xFF\xD8\xFF"},  {"chart.jpeg", EncodeJpeg, "\xFF\xD8\xFF"},
      {"chart.JPEG", EncodeJpeg, "\xFF\xD8\xFF"}, {"chart.bmp", EncodeBmp, "BM"},
      {"chart.old.BMP", EncodeBmp, "BM"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    ASSERT_TRUE(SavePicture(dir / c.name, Chart()).ok()) << c.name;
    std::string expected;
    ASSERT_TRUE(c.encoder(Chart(), expected).ok()) << c.name;
    const std::string written = ReadBytes(dir / c.name);
    // The signature is checked apart from the comparison below, which alone would also pass if the
    // encoder itself wrote the wrong format.
    EXPECT_EQ(written.compare(0, std::string(c.signature).size(), c.signature), 0) << c.name;
    // EXPECT_TRUE on the comparison keeps a failure from printing both pictures' bytes.
    EXPECT_TRUE(written == expected) << c.name;
  }
}

TEST(PictureFile, AnyOtherExtensionIsRefusedNamingTheFourAndNothingIsWritten) {
  // Only the last extension counts, so chart.png.tif is refused although it contains .png. The
  // name .png is a file name with a leading dot and has no extension at all.
  for (const char* name : {"chart.tif", "chart", "chart.png.tif", "chart.pngx", "chart.", ".png"}) {
    TempDir dir;
    // For the name chart.tif this is the target itself, which a refusal must not truncate; for the
    // other names it is a neighbour that must stay the only file.
    WriteBytes(dir / "chart.tif", "someone's picture");
    const TStatus status = SavePicture(dir / name, Chart());
    EXPECT_EQ(status.code(), StatusCode::Refused) << name;
    for (const char* extension : {".png", ".gif", ".jpg", ".jpeg", ".bmp"})
      EXPECT_THAT(status.Text(), HasSubstr(extension)) << name;
    EXPECT_EQ(NamesIn(dir.path()), std::set<std::string>{"chart.tif"}) << name;
    EXPECT_EQ(ReadBytes(dir / "chart.tif"), "someone's picture") << name;
  }
}

TEST(PictureFile, AFailedWriteLeavesNoNewFileAndTheOldOneAsItWasWithTheReason) {
  struct Case {
    const char* call;  // the call that fails; none for a disc found full
    int error;
    int result;
    const char* reason;
  };
  const Case cases[] = {
      {"write", EIO, wrCannotWrite, "input/output error"},
      {"write", ENOSPC, wrDiscFull, "the disc is full"},
      {"rename", EACCES, wrCannotWrite, "permission denied"},
      {nullptr, 0, wrDiscFull, "the disc is full"},
  };
  for (const Case& c : cases) {
    for (const bool oldFile : {false, true}) {
      SCOPED_TRACE(std::string(c.call ? c.call : "free space") + (oldFile ? ", over a file" : ""));
      TempDir dir;
      const fs::path target = dir / "chart.png";
      // Puts the folder back to its starting state, with the old picture or with no target.
      const auto setUp = [&] {
        fs::remove(target);
        if (oldFile) WriteBytes(target, "the old picture");
      };
      FaultyFileOps ops;
      setUp();
      if (c.call) {
        // Where the call comes in a good save, the same save fails.
        {
          ScopedFileOps scope(ops);
          // A trial run without faults, which records the order of the file calls. Its scope
          // closes before the faults are set.
          ASSERT_TRUE(SavePicture(target, Chart()).ok());
        }
        const auto at = std::find(ops.calls.begin(), ops.calls.end(), c.call);
        ASSERT_NE(at, ops.calls.end());
        // The position in the recorded list is the number of calls that come before the chosen
        // one.
        ops.failFrom = static_cast<int>(at - ops.calls.begin());
        ops.error = c.error;
        ops.calls.clear();
        // The trial save left a new picture at the target. Without this reset the checks below
        // would find that one instead of the old picture or an empty folder.
        setUp();
      } else {
        // One byte under the limit is enough to count as a full disc, with no call failing.
        ops.freeSpace = kDiscFullBytes - 1;
      }

      ScopedFileOps scope(ops);
      const TStatus status = SavePicture(target, Chart());
      EXPECT_EQ(status.WriteResult(), c.result);
      EXPECT_THAT(status.Describe(), HasSubstr(c.reason));
      if (oldFile) {
        EXPECT_EQ(ReadBytes(target), "the old picture");
        // Checking the whole folder also catches a temporary file left beside the target.
        EXPECT_EQ(NamesIn(dir.path()), std::set<std::string>{"chart.png"});
      } else {
        EXPECT_TRUE(NamesIn(dir.path()).empty());
      }
    }
  }
}

TEST(PictureFile, AMissingFolderIsNamedAsTheReasonAndNothingIsMade) {
  TempDir dir;
  // The folder "gone" is never created, and a save must not create it on the way.
  const TStatus status = SavePicture(dir / "gone" / "chart.png", Chart());
  EXPECT_EQ(status.WriteResult(), wrCannotWrite);
  EXPECT_THAT(status.Describe(), HasSubstr("no such file or folder"));
  EXPECT_TRUE(NamesIn(dir.path()).empty());
}

TEST(PictureFile, WritersRefuseWhatTheirFormatCannotHoldAndStayUsable) {
  struct Case {
    const char* what;
    TEncoder encoder;
    TPicture picture;
    const char* reason;
  };
  // The two size cases lie one pixel over their limits: 65535 + 1 and 65500 + 1.
  const Case cases[] = {
      {"empty PNG", EncodePng, TPicture(), "empty"},
      {"empty GIF", EncodeGif, TPicture(0, 5), "empty"},
      {"empty JPEG", EncodeJpeg, TPicture(5, 0), "empty"},
      {"empty bitmap", EncodeBmp, TPicture(), "empty"},
      {"GIF wider than 65,535", EncodeGif, TPicture(65536, 1), "too large"},
      // libjpeg's own limit: its error exit must come back as the status.
      {"JPEG wider than 65,500", EncodeJpeg, TPicture(65501, 1), "65500"},
  };
  for (const Case& c : cases) {
    // Starts with text in it so that the check for empty bytes shows the encoder cleared its
    // output on failure.
    std::string bytes = "left over";
    const TStatus status = c.encoder(c.picture, bytes);
    EXPECT_FALSE(status.ok()) << c.what;
    EXPECT_THAT(status.Text(), HasSubstr(c.reason)) << c.what;
    EXPECT_TRUE(bytes.empty()) << c.what;
    // A failure leaves nothing behind that spoils the next picture.
    EXPECT_TRUE(c.encoder(Chart(), bytes).ok()) << c.what;
    EXPECT_FALSE(bytes.empty()) << c.what;
  }
}

}  // namespace
}  // namespace tw
