#pragma once
// The vertical scroll bar of a custom list that shows visibleRows of
// totalRows rows. Positions count the first visible row from 0; Maximum is
// the last row, so the last top position is Maximum - PageSize + 1.
namespace tw {

struct TScrollSetup {
  bool Enabled = false;
  bool Visible = false;
  int Maximum = 0;
  int PageSize = 1;
  int LargeChange = 1;  // rows moved by a click beside the thumb

  bool operator==(const TScrollSetup&) const = default;
};

// Enabled and visible while the rows do not all fit; otherwise disabled,
// and hidden only when hideWhenFits.
TScrollSetup ScrollSetupFor(int visibleRows, int totalRows, bool hideWhenFits);

}  // namespace tw
