#pragma once
// The system's message boxes: five kinds, Italian titles and buttons.
// Every message of every window goes through here, so tests can record the
// messages and script the answers.
#include "platform/MessageKinds.h"

#include <QString>

#include <functional>

class QWidget;

namespace platform {

// Shows a box of the given kind and waits for the answer. Warnings, errors and
// information have "OK" and "Annulla"; confirmations "Sì" and "No" (closing
// the box counts as "No"); plain boxes "OK" only. The default button, the one
// Enter presses, is "Sì" in a confirmation and "OK" in the other boxes.
MsgAnswer showMessage(MsgKind kind, const QString &text, QWidget *parent = nullptr);
// The same with another default button among the box's own (a confirmation
// whose Enter answers "No"); a button the box does not have leaves the usual
// default.
MsgAnswer showMessage(MsgKind kind, const QString &text, QWidget *parent, MsgAnswer defaultButton);

inline void avviso(const QString &text, QWidget *parent = nullptr) { showMessage(MsgKind::Warning, text, parent); }
inline void errore(const QString &text, QWidget *parent = nullptr) { showMessage(MsgKind::Error, text, parent); }
inline void informa(const QString &text, QWidget *parent = nullptr) { showMessage(MsgKind::Information, text, parent); }
inline void messaggio(const QString &text, QWidget *parent = nullptr) { showMessage(MsgKind::Plain, text, parent); }
// True unless the answer is "No".
inline bool conferma(const QString &text, QWidget *parent = nullptr)
{
    return showMessage(MsgKind::Confirmation, text, parent) != MsgAnswer::No;
}
// A question whose default button is "No", where Enter pressed without
// reading would undo someone's work: true only for "Sì".
inline bool confermaNo(const QString &text, QWidget *parent = nullptr)
{
    return showMessage(MsgKind::Confirmation, text, parent, MsgAnswer::No) == MsgAnswer::Yes;
}

// The text as shown: the "\r" of the paragraph separators is dropped.
QString displayText(const QString &text);

// Test seam: when set, the handler answers instead of a real box; it is told
// the box's default button.
using MessageHandler = std::function<MsgAnswer(MsgKind, const QString &, MsgAnswer defaultButton)>;
void setMessageHandler(MessageHandler handler);

} // namespace platform
