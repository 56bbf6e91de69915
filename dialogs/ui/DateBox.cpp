#include "dialogs/ui/DateBox.h"

#include "common/ui/WindowKit.h"
#include "dialogs/frmCalendario.h"
#include "platform/ui/Modal.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <memory>

namespace datebox {
namespace {

enum class Azione { Normale, Apri, Svuota, Invio, Ignora };

Azione azione(const QKeyEvent *k)
{
    const int key = k->key();
    const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Azione::Invio;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return Azione::Svuota;
    case Qt::Key_F4:
        return Azione::Apri;
    case Qt::Key_Down:
        return (mods & Qt::AltModifier) ? Azione::Apri : Azione::Normale;
    case Qt::Key_Space:
        return mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier) ? Azione::Normale : Azione::Apri;
    default:
        break;
    }
    if (k->matches(QKeySequence::Paste) || k->matches(QKeySequence::Cut) || k->matches(QKeySequence::Undo)
        || k->matches(QKeySequence::Redo))
        return Azione::Ignora; // the box is read-only anyway
    if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return Azione::Normale; // shortcuts and mnemonics
    const QString t = k->text();
    if (!t.isEmpty() && t[0].isPrint())
        return Azione::Apri;
    return Azione::Normale; // Tab, arrows, Esc, Home, End, modifiers alone...
}

} // namespace

int apriCalendario(QWidget *owner, const QString &tag, const QString &digitato)
{
    TfrmCalendario dlg(owner);
    dlg.lblMemory->setText(tag);
    if (digitato.isEmpty())
        return platform::execModal(&dlg);
    // The user is typing a date: what is typed before the picker has the
    // keyboard goes on into it.
    dlg.iniziaDigitazione(digitato);
    return platform::execModalKeepingTypeAhead(&dlg);
}

void attach(QLineEdit *box, const QString &tag, std::function<void()> onEnter)
{
    box->setReadOnly(true);
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
    box->setAcceptDrops(false);
    calendario::registraCampo(tag, box);
    QPointer<QLineEdit> guard(box);
    // Read-only keeps keys, menus and drops out; a paste or an input-method
    // commit that gets through all the same is undone at once.
    auto programText = std::make_shared<QString>(box->text());
    QObject::connect(box, &QLineEdit::textChanged, box, [box, programText] { *programText = box->text(); });
    QObject::connect(box, &QLineEdit::textEdited, box, [box, programText] {
        if (box->text() != *programText)
            box->setText(*programText);
    });
    kit::onEvent(box, [guard, tag, onEnter](QObject *, QEvent *e) {
        if (e->type() != QEvent::KeyPress || !guard)
            return false;
        switch (azione(static_cast<QKeyEvent *>(e))) {
        case Azione::Normale:
            return false;
        case Azione::Ignora:
            return true;
        case Azione::Svuota:
            guard->clear();
            return true;
        case Azione::Invio:
            if (onEnter)
                onEnter();
            return true;
        case Azione::Apri: {
            // A digit begins a date typed in the picker; any other key only
            // opens it.
            const QString t = static_cast<QKeyEvent *>(e)->text();
            const bool cifra = t.size() == 1 && t[0] >= u'0' && t[0] <= u'9';
            apriCalendario(guard->window(), tag, cifra ? t : QString());
            return true;
        }
        }
        return false;
    });
}

void attach(QLineEdit *box, const QString &tag, QWidget *next)
{
    QPointer<QWidget> target(next);
    attach(box, tag, [target] {
        if (target)
            target->setFocus(Qt::OtherFocusReason);
    });
}

} // namespace datebox
