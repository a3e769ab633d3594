#pragma once
// The scrambled form in which settings files of earlier versions kept
// passwords under the key "Address". The program no longer writes it (see
// CredentialStore.h); it only reads such a key once to move the password
// into the credential store.
//
// Each character c becomes three decimal digits of r - code(c), where the
// rolling value r starts at a fixed start value and then changes by
// (code(c) mod 5) - 2. This hides a password from a glance, nothing more.
#include <string>
#include <string_view>

namespace tw {

// The start value earlier versions used. It is a setting (see
// TOptMiscDown::ScramblerStart) so that settings written with another start
// value can still be read.
constexpr int kDefaultScramblerStart = 627;

// The scrambled text of a password; empty for an empty password. With the
// default start every group stays within three digits for passwords of up
// to 186 characters.
std::string ScrambleText(std::string_view password, int start = kDefaultScramblerStart);

// The password back from its scrambled text. A trailing group of fewer than
// three characters is ignored, a code outside 0..255 is skipped, and a
// group that is not a number makes the whole result empty.
std::string UnscrambleText(std::string_view scrambled, int start = kDefaultScramblerStart);

}  // namespace tw
