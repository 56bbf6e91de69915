#pragma once
// The text a window's control shows, found by its name: what the print and
// document windows read from the editor that opened them ("txtCliente",
// "txtProvRes", ...). An edit box gives its text, a drop-down its edit text
// (whether or not it is one of its list's values), a memo its plain text, a
// label its text; no control of that name gives an empty text.
#include <QString>

#include <functional>

class QWidget;

namespace kit {

QString testoControllo(const QWidget *finestra, const QString &nome);

// A reader of the window's controls by name, for the document builders. The
// window is watched: once it is gone every control reads empty.
std::function<QString(const QString &)> lettoreControlli(QWidget *finestra);

} // namespace kit
