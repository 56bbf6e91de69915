#pragma once
// A box the program fills shows the start of its text. Qt leaves the caret
// after the last character of a text set with setText and scrolls the box to
// it, so a long make and model, address or policy loaded from a record would
// show its end; here every edit box of the application (the edit line of an
// editable drop-down included) takes its caret to the start instead, as a
// record loaded, a lookup handed back or an import writes into it.
//
// What the user does is left alone: an edit of the user's (typed, pasted,
// composed, dropped) keeps its caret where it is, and so does a text the
// program writes back into the box the user is at work in (a typing rule, an
// upper-casing while typing). A box that has the focus but in which the user
// is not at work (a record loaded with the arrows, which never take the
// focus) shows the start of its new text like any other. A text written again
// unchanged moves only Qt's caret: it goes back to the start too, except in
// the box that holds its window's focus, where the program may have put the
// caret at the end on purpose.
//
// Installed once for the whole application, at start-up:
//
//   kit::showProgramTextFromStart();

class QWidget;

namespace kit {

// Installs the rule for every edit box of the application (idempotent).
void showProgramTextFromStart();

// A record was loaded into the window: every box of it shows the start of
// its text, the one with the focus too. Qt says nothing when a load writes
// into a box the text it already holds (the same record loaded again after a
// save), so a box the user had typed to its end would stay scrolled there;
// the editor calls this once its load is over. A box whose text the load did
// not write and the user edited is left as it is.
void showStartsOf(QWidget *window);
// The same, once the event loop is back: for a load that is announced before
// its texts are written (a lookup's hand-back).
void showStartsOnceLoaded(QWidget *window);

} // namespace kit
