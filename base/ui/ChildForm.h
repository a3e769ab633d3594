#pragma once
// The base of every page that a host dialog shows inside one of its tabs
// (the options pages, the name-check pages). A page is laid out as a form
// of its own, with whatever size it was given, and lives as a plain child
// of the host's tab sheet: no caption, no frame, at the sheet's top-left
// corner, hidden until the host shows it.
#include <QWidget>

namespace tw {

class TChildForm : public QWidget {
  Q_OBJECT
 public:
  // The page starts hidden at (0, 0) of the sheet, keeping its own size
  // until the host resizes it. A page made without a sheet is placed in
  // one later with PlaceIn.
  explicit TChildForm(QWidget* sheet = nullptr);

  // Makes the page a hidden child of the sheet at (0, 0), whatever window
  // caption or frame it was given.
  void PlaceIn(QWidget* sheet);
};

}  // namespace tw
