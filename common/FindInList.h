#pragma once
// The find command of the list windows ("Trova"): finds the next line that
// contains a text, going round the list once.
//
//   QString ultimaRicerca;                       // the window's last find text
//   lists::FindResult r = lists::findInList(lines, selected, txtTrova->text(), ultimaRicerca);
//   if (r.outcome == lists::FindOutcome::EmptyList) show "Ricerca non applicabile: ..."
//   else select r.selected
//
// The text is taken as typed (not trimmed) with A-Z folded to a-z. A new text
// (different from the last one) starts at the first line and tests it first;
// the same text again starts after the selected line. The search steps
// forward, going on with the first line after the last, and ends on the first
// line that contains the text or when it is back at its start, which is then
// tested too: every line is tried once. The text is kept as the last one,
// found or not. An empty text is never found.
#include <QString>
#include <QStringList>

namespace lists {

class LineBuffer;

enum class FindOutcome { EmptyList, Found, NotFound };

struct FindResult
{
    FindOutcome outcome = FindOutcome::EmptyList;
    // The line to select: the line found, or the line that was selected (the
    // first line when none was); -1 for an empty list.
    int selected = -1;
};

// selected: the selected line, or -1 when none is selected.
FindResult findInList(const QStringList &lines, int selected, const QString &typed, QString &ultimaRicerca);
// The same on the lines of a list's buffer. The text is turned into
// Windows-1252 once; a text with a character the code page cannot hold is
// never found.
FindResult findInList(const LineBuffer &lines, int selected, const QString &typed, QString &ultimaRicerca);

// The message for a find on an empty list.
inline QString emptyListFindText()
{
    return QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");
}

} // namespace lists
