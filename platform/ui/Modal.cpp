#include "platform/ui/Modal.h"

#include <QDialog>
#include <QFileDialog>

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

int execModal(QDialog *dialog)
{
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
