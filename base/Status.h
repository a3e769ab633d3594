#pragma once
// The outcome of a file operation: done, or why not. Every reader and
// writer of the program returns one, and its text reaches the message the
// user sees (or twdump's standard error), so the user is always told why a
// file did not open or save, never only that it did not.
//
// A status is a value: cheap to return, compared by its code, carrying a
// short text for the user, the step that failed ("writing the new file")
// where a writer has steps, and the system's error number where the
// failure came from the system.
#include <string>
#include <string_view>

namespace tw {

enum class StatusCode : int {
  Ok = 0,
  NotFound,          // no such file or folder
  PermissionDenied,  // the user may not read or write it
  IsFolder,          // a folder where a file was expected
  EndsEarly,         // the file ends before its data does
  BadCount,          // a stored count that cannot be right
  WrongKind,         // a file of another kind, or no data file at all
  Damaged,           // a value that does not read
  Refused,           // a value or name the format cannot hold
  DiscFull,          // no room left on the disc
  IoError,           // any other failure of the system
  ChangedOnDisc,     // another program or run wrote the file after it was read
};

class [[nodiscard]] TStatus {
 public:
  // Done.
  TStatus() = default;
  static TStatus Ok() { return {}; }
  // A failure with the text the user reads.
  static TStatus Of(StatusCode code, std::string text);
  // A failure with its code's usual text ("the file ends early").
  static TStatus Of(StatusCode code);
  // A failure of the system call at step, from its errno value; the text is
  // the system's reason in plain words ("permission denied"). Error 0 is Ok.
  static TStatus FromErrno(int error, std::string_view step = {});

  bool ok() const { return code_ == StatusCode::Ok; }
  StatusCode code() const { return code_; }
  // The reason, in words for the user; empty when ok.
  const std::string& Text() const { return text_; }
  // What was being done when it failed ("renaming the new file into
  // place"); empty for readers and where no step applies.
  const std::string& Step() const { return step_; }
  // The errno value behind the failure, 0 where none.
  int SystemError() const { return error_; }
  // Step and reason in one sentence-like text: "renaming the new file into
  // place: permission denied", or just the reason.
  std::string Describe() const;
  // Describe() as a sentence of its own, for a message: "The file ends
  // early."; empty when ok.
  std::string Sentence() const;
  // The file writers' result code: 0 done, 2 disc full, 1 anything else.
  int WriteResult() const;

  // The same failure seen one level up: the step is set when none is.
  TStatus& AtStep(std::string_view step);

 private:
  StatusCode code_ = StatusCode::Ok;
  std::string text_;
  std::string step_;
  int error_ = 0;
};

// The status code of an errno value.
StatusCode CodeOfErrno(int error);

}  // namespace tw
