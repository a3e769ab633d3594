#pragma once
// What a download of price files does with the days the server does not
// have (answered "not found").

namespace tw {

enum class TMissingDays {
  // A failure like any other: the download tells it and waits for Cancel.
  Fail,
  // Passed over, for a caller that reads the days that arrived and tells
  // these itself: a download whose only failures were such days ends as if
  // it succeeded, with no message or wait of its own.
  Skip,
};

}  // namespace tw
