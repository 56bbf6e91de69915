/*
 * Small builders shared by the dialogs of this folder: typing rules and a key filter for their
 * edit boxes, named buttons, the dialog frame, fonts and the layout of the single-field check
 * dialogs. checkDialogLayout builds a dialog's whole layout and then calls dialogFrame.
 * dialogFrame has to come after the layout is set, because it fixes the dialog's size through that
 * layout.
 */
#include "dialogs/ui/DialogKit.h"

#include "common/ui/WindowKit.h"
#include "platform/ui/WindowFrame.h"

#include <QDialog>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dlgkit {

void trimmedUpperRule(QLineEdit *edit, std::function<bool(QChar)> allowed, int maxLength)
{
    kit::setTypingRule(edit, kit::TypingRule{std::move(allowed), true, maxLength, true});
}

void onlyDigitKeys(QLineEdit *edit)
{
    kit::onEvent(edit, [](QObject *, QEvent *e) {
        // Returning true consumes the key; false lets the box handle it.
        if (e->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        switch (k->key()) {
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            return false;
        default:
            break;
        }
        // Ctrl and Meta combinations pass, so copy, paste and undo still work; what is pasted is
        // left to the box's typing rule.
        if (k->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
            return false;
        const QString t = k->text();
        // Any other key passes only if its text is a single digit, so Tab (text "\t") and
        // Shift+digit symbols are dropped.
        return !(t.size() == 1 && kit::isDigit(t[0]));
    });
}

QPushButton *button(const QString &text, QWidget *parent, const QString &name)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

void dialogFrame(QDialog *dialog, const QString &caption)
{
    dialog->setWindowTitle(caption);
    platform::frame(dialog, platform::dialogFlags());
    // Only a layout already installed can be fixed, so a dialog framed before its layout exists
    // keeps a resizable size.
    if (dialog->layout())
        dialog->layout()->setSizeConstraint(QLayout::SetFixedSize);
    kit::noAutoDefault(dialog);
}

QFont font(const QString &family, int pixelSize, bool bold)
{
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

void checkDialogLayout(QDialog *dialog, const QString &caption, const QString &prompt, QLineEdit *edit,
                       int chars, QPushButton *controlla, QPushButton *chiudi)
{
    auto *root = new QVBoxLayout(dialog);
    root->setContentsMargins(16, 16, 16, 16);
    root->setSpacing(10);
    auto *lbl = kit::label(prompt, dialog, QStringLiteral("lblIstruzioni"));
    lbl->setFont(font(QStringLiteral("Verdana"), 12, false));
    root->addWidget(lbl);
    edit->setFont(font(QStringLiteral("Courier New"), 20, true));
    const QFontMetrics fm(edit->font());
    // For chars = 11 the width is 12 'W' advances plus 16 pixels: one spare character and room for
    // the frame.
    edit->setMinimumWidth(fm.horizontalAdvance(QString(chars + 1, u'W')) + 16);
    root->addWidget(edit);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(controlla);
    buttons->addWidget(chiudi);
    root->addLayout(buttons);
    dialogFrame(dialog, caption);
}

} // namespace dlgkit
