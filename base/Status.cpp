/*
 * Turns failures into a code for the program to act on and a text for the user to read. An errno
 * value goes through two separate switches, one for the code and one for the wording, so several
 * reasons can share a code yet read differently. The step is kept apart from the reason until
 * Describe joins them, which lets a caller add it later through AtStep.
 */
#include "base/Status.h"

#include <cerrno>
#include <cstring>

#include "base/SafeFile.h"

namespace tw {

namespace {

// The system's reason in lower case, as it sits after a colon in a message.
std::string ReasonOfErrno(int error) {
  switch (error) {
    case ENOENT:
      return "no such file or folder";
    case EACCES:
    case EPERM:
      return "permission denied";
    case EISDIR:
      return "it is a folder, not a file";
    case ENXIO:
      return "it is a pipe or a device, not a file";
    case ENOTDIR:
      return "a part of the path is not a folder";
    case ENOSPC:
    case EDQUOT:
      return "the disc is full";
    case EROFS:
      return "the disc is read-only";
    case EIO:
      return "the disc could not be read or written (input/output error)";
    case ENAMETOOLONG:
      return "the name is too long";
    case ELOOP:
      return "too many symbolic links";
    case EXDEV:
      return "the files are on different discs";
    case EEXIST:
      return "a file of that name already exists";
    default:
      break;
  }
  std::string text = std::strerror(error);
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] + 32);
  return text;
}

}  // namespace

StatusCode CodeOfErrno(int error) {
  switch (error) {
    case 0:
      return StatusCode::Ok;
    case ENOENT:
    case ENOTDIR:
      return StatusCode::NotFound;
    case EACCES:
    case EPERM:
    // A read-only disc counts as permission denied here, though its text still says the disc is
    // read-only.
    case EROFS:
      return StatusCode::PermissionDenied;
    case EISDIR:
      return StatusCode::IsFolder;
    case ENOSPC:
    case EDQUOT:
      return StatusCode::DiscFull;
    default:
      return StatusCode::IoError;
  }
}

TStatus TStatus::Of(StatusCode code, std::string text) {
  TStatus status;
  status.code_ = code;
  status.text_ = std::move(text);
  return status;
}

// Borrows the errno wordings for codes that have one, but leaves SystemError() at 0, as no errno
// value was given.
TStatus TStatus::Of(StatusCode code) {
  switch (code) {
    case StatusCode::Ok:
      return Ok();
    case StatusCode::NotFound:
      return Of(code, ReasonOfErrno(ENOENT));
    case StatusCode::PermissionDenied:
      return Of(code, ReasonOfErrno(EACCES));
    case StatusCode::IsFolder:
      return Of(code, ReasonOfErrno(EISDIR));
    case StatusCode::EndsEarly:
      return Of(code, "the file ends early");
    case StatusCode::BadCount:
      return Of(code, "impossible number of entries");
    case StatusCode::WrongKind:
      return Of(code, "not a data file of this kind");
    case StatusCode::Damaged:
      return Of(code, "the data is damaged");
    case StatusCode::Refused:
      return Of(code, "a value the file cannot hold");
    case StatusCode::DiscFull:
      return Of(code, ReasonOfErrno(ENOSPC));
    case StatusCode::ChangedOnDisc:
      return Of(code,
                "another program, or another run of this one, changed the file on disc after "
                "it was read or saved here");
    // Leaves the switch for the shared return below, which also turns a value outside the enum
    // into IoError.
    case StatusCode::IoError:
      break;
  }
  return Of(StatusCode::IoError, ReasonOfErrno(EIO));
}

TStatus TStatus::FromErrno(int error, std::string_view step) {
  // Without this, error 0 would give an Ok status that carries a text and a step.
  if (error == 0) return Ok();
  TStatus status = Of(CodeOfErrno(error), ReasonOfErrno(error));
  status.error_ = error;
  status.step_ = step;
  return status;
}

std::string TStatus::Describe() const {
  if (step_.empty()) return text_;
  return step_ + ": " + text_;
}

std::string TStatus::Sentence() const {
  std::string sentence = Describe();
  // The lines below read sentence[0] and back(), which need a non-empty string.
  if (sentence.empty()) return sentence;
  if (sentence[0] >= 'a' && sentence[0] <= 'z') sentence[0] = static_cast<char>(sentence[0] - 32);
  if (sentence.back() != '.') sentence += '.';
  return sentence;
}

// Goes by the code alone, so EDQUOT also ends as wrDiscFull, because CodeOfErrno maps it to
// DiscFull.
int TStatus::WriteResult() const {
  if (ok()) return wrDone;
  return code_ == StatusCode::DiscFull ? wrDiscFull : wrCannotWrite;
}

TStatus& TStatus::AtStep(std::string_view step) {
  // A step already set stays, so the call nearest the failure names it; an ok status gets none.
  if (!ok() && step_.empty()) step_ = step;
  return *this;
}

}  // namespace tw
