#pragma once
// One series of the price table: 15 rows of 52 packed two-character codes,
// one code per date slot. Slot s lives in row (s - 1) / 52 + 1 at position
// s - 52 * (row - 1). The rows lie end to end in one block, so inserting or
// deleting a slot moves every later row in one step, and a code pushed past
// slot 780 is lost.
#include <array>
#include <string_view>

namespace tw {

constexpr int kSlotsPerRow = 52;
constexpr int kRowChars = 2 * kSlotsPerRow;
constexpr int kTableRows = 15;
constexpr int kMaxDates = kTableRows * kSlotsPerRow;

// The packed code of 0: no price, or a date slot not in use.
inline constexpr std::string_view kEmptyCode{"\x01\x01", 2};

// A code no store writes: one holding a CR, which a row was read with by
// damage (a row ends only at CR LF), and which would end its line when the
// row is written.
inline bool IsDamagedCode(std::string_view code) {
  return code.find('\r') != std::string_view::npos;
}

class TDatePricesRows {
 public:
  TDatePricesRows() { Clear(); }

  // Every slot gets the empty code.
  void Clear();

  // Row 1..15 as its 104 characters.
  std::string_view Row(int row) const;
  // Row 1..15 from text: its first 104 characters, empty codes after it.
  void SetRow(int row, std::string_view text);
  // Row 1..15's 104 characters, to be written in place.
  char* RowBytes(int row) { return bytes_.data() + kRowChars * (row - 1); }
  // Slots 1 onwards from codes laid end to end; slots not covered empty.
  void Assign(std::string_view codes);
  // Every slot's code from slot 1 on, laid end to end, to be read or
  // written in place.
  const char* Codes() const { return bytes_.data(); }
  char* Codes() { return bytes_.data(); }

  // Slots outside 1..780 read as the empty code and ignore writes.
  std::string_view CodeAt(int slot) const {
    if (!IsSlot(slot)) return kEmptyCode;
    return {bytes_.data() + 2 * (slot - 1), 2};
  }
  void PutCode(int slot, std::string_view code);
  // Puts code in at slot; the codes from slot on move one slot later and the
  // code of slot 780 is lost.
  void InsertCode(int slot, std::string_view code);
  // Takes the code at slot out; later codes move one slot back and slot 780
  // becomes empty.
  void DeleteCode(int slot);

  bool operator==(const TDatePricesRows&) const = default;

 private:
  static bool IsSlot(int slot) { return slot >= 1 && slot <= kMaxDates; }
  char* At(int slot) { return bytes_.data() + 2 * (slot - 1); }

  std::array<char, 2 * kMaxDates> bytes_;
};

}  // namespace tw
