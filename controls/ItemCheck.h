#pragma once
// What an item dialog's OK finds wrong with its record: the field that
// takes the focus and the message the user is shown. The checks themselves
// live beside each dialog's record, without Qt, so every rule runs headless;
// the dialog only moves the focus and shows the message.
#include <string>

namespace tw {

// The modes of the item dialogs; the mode word leads the caption.
enum TItemMode : int { imAdd = 0, imEdit = 1, imDelete = 2 };

// "Add", "Edit" or "Delete"; empty for any other number.
std::string ItemModeWord(int mode);

struct TItemCheck {
  // 0 when nothing is wrong; else the dialog's own number of the field.
  int Field = 0;
  // A standard warning (base/MessageBox.h) when 0 or more; else the
  // warning message of Heading and Text (paragraphs separated by "\r\r").
  int StandardWarning = -1;
  std::string Heading;
  std::string Text;

  bool Passed() const { return Field == 0; }

  static TItemCheck Standard(int field, int warning) { return {field, warning, {}, {}}; }
  static TItemCheck Warning(int field, std::string heading, std::string text) {
    return {field, -1, std::move(heading), std::move(text)};
  }
  // Refused with the user told already (by a question or a failed load).
  static TItemCheck Silent(int field) { return {field, -1, {}, {}}; }
};

// Shows the check's message through the UI port, with an OK button;
// nothing for a check that passed or a silent one.
void ShowItemCheck(const TItemCheck& check);

// The standard warnings the item dialogs give.
inline constexpr int kDuplicateName = 0;
inline constexpr int kIncompleteInformation = 2;

}  // namespace tw
