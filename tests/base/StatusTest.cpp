/*
 * Checks the status value that file operations report with: how a system error number turns into a
 * code, a plain reason and a save result, and how the step being done is put before that reason.
 * The cases pin exact wording, so a changed message has to be changed here too.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "base/SafeFile.h"
#include "base/Status.h"

namespace tw {
namespace {

TEST(StatusTest, SystemErrorsBecomeCodesAndPlainReasons) {
  struct Case {
    int error;
    StatusCode code;
    const char* text;
    int writeResult;
  };
  // EROFS shares its code with EACCES but keeps a text of its own, and just the two disc-full
  // errors give wrDiscFull.
  const Case cases[] = {
      {ENOENT, StatusCode::NotFound, "no such file or folder", wrCannotWrite},
      {EACCES, StatusCode::PermissionDenied, "permission denied", wrCannotWrite},
      {EISDIR, StatusCode::IsFolder, "it is a folder, not a file", wrCannotWrite},
      {ENOSPC, StatusCode::DiscFull, "the disc is full", wrDiscFull},
      {EDQUOT, StatusCode::DiscFull, "the disc is full", wrDiscFull},
      {EROFS, StatusCode::PermissionDenied, "the disc is read-only", wrCannotWrite},
      {EIO, StatusCode::IoError, "the disc could not be read or written (input/output error)",
       wrCannotWrite},
  };
  for (const Case& c : cases) {
    const TStatus status = TStatus::FromErrno(c.error, "writing the new file");
    EXPECT_FALSE(status.ok()) << c.error;
    EXPECT_EQ(status.code(), c.code) << c.error;
    EXPECT_EQ(status.Text(), c.text) << c.error;
    EXPECT_EQ(status.SystemError(), c.error);
    EXPECT_EQ(status.Describe(), std::string("writing the new file: ") + c.text);
    EXPECT_EQ(status.WriteResult(), c.writeResult) << c.error;
  }
}

TEST(StatusTest, UnlistedErrorsKeepTheSystemsReasonInLowerCase) {
  // EBADF has no wording of its own here, and the system's text differs between platforms, so only
  // its first letter is checked.
  const TStatus status = TStatus::FromErrno(EBADF);
  EXPECT_EQ(status.code(), StatusCode::IoError);
  ASSERT_FALSE(status.Text().empty());
  EXPECT_TRUE(status.Text()[0] >= 'a' && status.Text()[0] <= 'z') << status.Text();
}

TEST(StatusTest, ErrorZeroAndTheDefaultAreDone) {
  // Error number 0 means success even when a step is named.
  EXPECT_TRUE(TStatus::FromErrno(0, "renaming").ok());
  EXPECT_TRUE(TStatus().ok());
  EXPECT_EQ(TStatus().WriteResult(), wrDone);
  EXPECT_EQ(TStatus().Describe(), "");
}

TEST(StatusTest, AStepIsAddedOnlyWhereNoneIsKnown) {
  TStatus read = TStatus::Of(StatusCode::EndsEarly, "the file ends early");
  EXPECT_EQ(read.Describe(), "the file ends early");
  read.AtStep("reading the Bank file");
  EXPECT_EQ(read.Describe(), "reading the Bank file: the file ends early");
  // The first step named stays, so a caller further out can call AtStep without hiding the more
  // exact step set nearer the failure.
  read.AtStep("another step");
  EXPECT_EQ(read.Step(), "reading the Bank file");

  TStatus done;
  // A success takes no step, which lets callers add one without testing ok() first.
  done.AtStep("anything");
  EXPECT_TRUE(done.Step().empty());
}

TEST(StatusTest, EveryFailureCodeHasAUsualText) {
  EXPECT_EQ(TStatus::Of(StatusCode::EndsEarly).Text(), "the file ends early");
  EXPECT_EQ(TStatus::Of(StatusCode::BadCount).Text(), "impossible number of entries");
  EXPECT_EQ(TStatus::Of(StatusCode::NotFound).Text(), TStatus::FromErrno(ENOENT).Text());
  EXPECT_TRUE(TStatus::Of(StatusCode::Ok).ok());
  // Relies on IoError being the highest code: one placed after it would go unchecked here.
  for (int code = 1; code <= static_cast<int>(StatusCode::IoError); ++code) {
    const TStatus status = TStatus::Of(static_cast<StatusCode>(code));
    EXPECT_EQ(static_cast<int>(status.code()), code);
    EXPECT_FALSE(status.Text().empty()) << code;
  }
}

}  // namespace
}  // namespace tw
