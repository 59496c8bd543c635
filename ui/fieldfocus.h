#pragma once
// Text fields that a screen reader names when Tab or Shift+Tab enters them,
// the first time as every time after.
//
// A line edit tells a screen reader where its caret stands whenever the
// caret's place differs from the one it told last, and before its first
// telling it has told none. So the first Tab into a field sent a caret
// event ahead of the focus event; Orca took the field for the focus on the
// caret event, silently, and then heard the focus on what it already stood
// on, and said nothing. Each field tells its caret once when it is first
// made ready to be shown, while it does not have the focus (a screen reader
// passes by a caret that is not focused); after that a Tab into it moves no
// caret of its own, and the focus event is read: its name and what it holds.
// Nothing on the screen changes.

namespace ui {

// Installs the hook once, for every line edit of the application; the window
// frame calls it when a window is built.
void prepareFieldFocus();

} // namespace ui
