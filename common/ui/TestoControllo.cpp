/*
 * Looks a control up by name anywhere in a window. It tries a line edit, a drop-down, a plain-text
 * memo, a rich-text memo and a label, in that order, and returns the text of the first match. The
 * reader from lettoreControlli holds the window through a QPointer.
 */
#include "common/ui/TestoControllo.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace kit {

QString testoControllo(const QWidget *finestra, const QString &nome)
{
    if (!finestra)
        return {};
    if (const auto *e = finestra->findChild<QLineEdit *>(nome))
        return e->text();
    if (const auto *c = finestra->findChild<QComboBox *>(nome))
        return c->currentText();
    if (const auto *m = finestra->findChild<QPlainTextEdit *>(nome))
        return m->toPlainText();
    if (const auto *t = finestra->findChild<QTextEdit *>(nome))
        return t->toPlainText();
    if (const auto *l = finestra->findChild<QLabel *>(nome))
        return l->text();
    return {};
}

std::function<QString(const QString &)> lettoreControlli(QWidget *finestra)
{
    // Once the window is deleted, f.data() is null and every name reads as an empty string.
    QPointer<QWidget> f(finestra);
    return [f](const QString &nome) { return testoControllo(f.data(), nome); };
}

} // namespace kit
