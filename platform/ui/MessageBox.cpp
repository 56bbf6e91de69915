/*
 * Shows the five kinds of message box, or hands each message to a test handler once
 * setMessageHandler has stored one. The four-argument showMessage checks that the requested
 * default button belongs to the kind, builds a QMessageBox with Italian titles and buttons, and
 * maps the button clicked back to a MsgAnswer.
 */
#include "platform/ui/MessageBox.h"

#include "platform/ui/WindowFrame.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform {
namespace {
MessageHandler &handler()
{
    // Empty until setMessageHandler assigns one; an empty function tests false, so real boxes are
    // shown.
    static MessageHandler h;
    return h;
}

// Whether a box of that kind has the button.
bool hasButton(MsgKind kind, MsgAnswer button)
{
    switch (kind) {
    case MsgKind::Confirmation: return button == MsgAnswer::Yes || button == MsgAnswer::No;
    case MsgKind::Plain: return button == MsgAnswer::Ok;
    // Warning, Error and Information land here, as the boxes with OK and Annulla.
    default: return button == MsgAnswer::Ok || button == MsgAnswer::Cancel;
    }
}
} // namespace

void setMessageHandler(MessageHandler h)
{
    handler() = std::move(h);
}

QString displayText(const QString &text)
{
    QString t = text;
    // For example "a\n\rb" becomes "a\nb"; a lone "\r" is left in place.
    t.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

MsgAnswer showMessage(MsgKind kind, const QString &text, QWidget *parent)
{
    // Yes and Ok each pass hasButton for their kinds, so the four-argument call does not recurse
    // again.
    return showMessage(kind, text, parent, kind == MsgKind::Confirmation ? MsgAnswer::Yes : MsgAnswer::Ok);
}

MsgAnswer showMessage(MsgKind kind, const QString &text, QWidget *parent, MsgAnswer defaultButton)
{
    // A default the box lacks falls back to the usual one, so the handler is always told a button
    // the box really has.
    if (!hasButton(kind, defaultButton))
        return showMessage(kind, text, parent);
    if (handler())
        return handler()(kind, text, defaultButton);

    // With no parent the box is placed over the active window, which may also be null.
    QMessageBox box(parent ? parent : QApplication::activeWindow());
    frame(&box, messageBoxFlags());
    // Plain text, so markup-like characters in the message are shown as typed.
    box.setTextFormat(Qt::PlainText);
    box.setText(displayText(text));
    QPushButton *ok = nullptr, *cancel = nullptr, *yes = nullptr, *no = nullptr;
    switch (kind) {
    case MsgKind::Warning:
        box.setWindowTitle(QStringLiteral("Attenzione"));
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgKind::Error:
        box.setWindowTitle(QStringLiteral("Errore"));
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgKind::Information:
        box.setWindowTitle(QStringLiteral("Informazione"));
        box.setIcon(QMessageBox::Information);
        break;
    case MsgKind::Confirmation:
        box.setWindowTitle(QStringLiteral("Conferma"));
        box.setIcon(QMessageBox::Question);
        break;
    case MsgKind::Plain:
        box.setWindowTitle(QStringLiteral("Rotalis R.V.D. 5.0"));
        break;
    }
    if (kind == MsgKind::Confirmation) {
        yes = box.addButton(QStringLiteral("Sì"), QMessageBox::YesRole);
        no = box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
        box.setDefaultButton(defaultButton == MsgAnswer::No ? no : yes);
        // Escape and the close button both count as No.
        box.setEscapeButton(no);
    } else {
        ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
        if (kind != MsgKind::Plain) {
            cancel = box.addButton(QStringLiteral("Annulla"), QMessageBox::RejectRole);
            if (defaultButton == MsgAnswer::Cancel)
                box.setDefaultButton(cancel);
            box.setEscapeButton(cancel);
        } else {
            box.setEscapeButton(ok);
        }
    }
    box.exec();
    QAbstractButton *clicked = box.clickedButton();
    if (kind == MsgKind::Confirmation)
        return clicked == yes ? MsgAnswer::Yes : MsgAnswer::No;
    if (cancel && clicked == cancel)
        return MsgAnswer::Cancel;
    // Reached on OK, and on any box closed without pressing Annulla.
    return MsgAnswer::Ok;
}

} // namespace platform
