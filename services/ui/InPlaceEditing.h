#pragma once
// What is typed into a cell is taken before anything that could lose it:
// a save, the question whether to save, the window closing, the program's
// exit. A widget that edits in place (a grid with an editor over its
// current cell) implements TInPlaceEditing; the child window's frame and
// the main window find it among the window's widgets.
class QWidget;

namespace tw {

class TInPlaceEditing {
 public:
  // Takes the open editor's text as Return takes it, without moving on.
  // A text the window refuses (with the message Return gives) stays in
  // the editor, which keeps the keyboard: false then. True when no editor
  // is open.
  virtual bool TakeTypedText() = 0;

 protected:
  ~TInPlaceEditing() = default;
};

// Every widget of the window that edits in place takes its typed text;
// false at the first refusal, the others then left as they are.
bool TakeTypedTexts(QWidget& window);

}  // namespace tw
