#include "platform/ui/Modal.h"

#include "platform/ui/WindowFrame.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QWindow>

namespace platform {
namespace {
ModalHandler &modalHandler()
{
    static ModalHandler h;
    return h;
}
FileHandler &fileHandler()
{
    static FileHandler h;
    return h;
}
} // namespace

void setModalHandler(ModalHandler h) { modalHandler() = std::move(h); }
void setFileHandler(FileHandler h) { fileHandler() = std::move(h); }

namespace {

// Holds back the input of every window but the dialog's (and the windows it
// opens itself: its pop-ups, its message boxes), passing their keys on to
// the dialog.
class OwnModality : public QObject
{
public:
    explicit OwnModality(QDialog *dialog) : m_dialog(dialog) { qApp->installEventFilter(this); }
    ~OwnModality() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *receiver, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::Close:
            break;
        default:
            return false;
        }
        if (!m_dialog || isDialogOrItsOwn(receiver))
            return false;
        if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != m_dialog)
            return false; // a box the dialog opened: the window system blocks the rest
        if (e->type() == QEvent::Close) {
            e->ignore(); // no other window closes meanwhile
            return true;
        }
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride)
            passOn(static_cast<QKeyEvent *>(e));
        e->accept();
        return true;
    }

private:
    bool isDialogOrItsOwn(QObject *receiver) const
    {
        QWidget *w = qobject_cast<QWidget *>(receiver);
        if (!w) {
            auto *window = qobject_cast<QWindow *>(receiver);
            if (!window)
                return true; // not a window's input
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (top->windowHandle() == window) {
                    w = top;
                    break;
                }
            }
            if (!w)
                return true;
        }
        for (; w; w = w->parentWidget())
            if (w == m_dialog)
                return true;
        return false;
    }
    // A key reaches a window first as ShortcutOverride, then as KeyPress:
    // it goes on once.
    void passOn(const QKeyEvent *k)
    {
        const bool override = k->type() == QEvent::ShortcutOverride;
        if (!override && m_passedOn == k->key()) {
            m_passedOn = 0;
            return;
        }
        m_passedOn = override ? k->key() : 0;
        QWidget *target = m_dialog->focusWidget() ? m_dialog->focusWidget() : m_dialog.data();
        QKeyEvent copy(QEvent::KeyPress, k->key(), k->modifiers(), k->text(), k->isAutoRepeat(), k->count());
        QCoreApplication::sendEvent(target, &copy);
    }

    QPointer<QDialog> m_dialog;
    int m_passedOn = 0;
};

} // namespace

int execModalKeepingTypeAhead(QDialog *dialog)
{
    if (modalHandler())
        return execModal(dialog);
    dialog->setResult(0);
    frame(dialog, dialogFlags());
    dialog->setWindowModality(Qt::NonModal);
    OwnModality modality(dialog);
    QEventLoop loop;
    QObject::connect(dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    loop.exec(QEventLoop::DialogExec);
    return dialog->result();
}

int execModal(QDialog *dialog)
{
    frame(dialog, dialogFlags());
    if (modalHandler()) {
        // Mirror what a real show does before the handler touches the dialog:
        // its show handler runs, then the test drives it like a user.
        dialog->setResult(0);
        dialog->show();
        const int code = modalHandler()(dialog);
        if (dialog->isVisible())
            dialog->hide();
        return code;
    }
    return dialog->exec();
}

QString openFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    if (fileHandler())
        return fileHandler()(false, caption, filter);
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString saveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    if (fileHandler())
        return fileHandler()(true, caption, filter);
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

} // namespace platform
