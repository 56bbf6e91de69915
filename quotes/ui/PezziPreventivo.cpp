/*
 * Makes the widgets the quote windows are built from. Each sets a font through carattere, and the
 * boxes and labels get a fixed height of 24 pixels so that lines and totals line up.
 */
#include "quotes/ui/PezziPreventivo.h"

#include "common/ui/WindowKit.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>

namespace pezziPreventivo {

QFont carattere(int pixels, bool bold, const QString &family)
{
    QFont f(family);
    // A size in pixels rather than points keeps the text height the same whatever the screen's dot
    // density.
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QLabel *titolo(const QString &text, QWidget *parent, const QString &name)
{
    QLabel *l = kit::label(text, parent, name);
    l->setFont(carattere(12));
    return l;
}

QLineEdit *casella(QWidget *parent, const QString &name, int larghezza)
{
    auto *e = kit::named(new QLineEdit(parent), name);
    e->setFont(carattere(12));
    e->setFixedHeight(24);
    // With 0 or less the width is left free for the layout to set.
    if (larghezza > 0)
        e->setFixedWidth(larghezza);
    return e;
}

QToolButton *attrezzo(QWidget *parent, const QString &name, const QIcon &picture)
{
    auto *b = kit::pictureButton(parent, name, QString(), picture);
    b->setIconSize(QSize(16, 16));
    b->setFixedSize(22, 22);
    return b;
}

QLabel *totale(QWidget *parent, const QString &name, bool grande)
{
    // The label starts at zero, written with a decimal comma.
    QLabel *l = kit::label(QStringLiteral("0,00"), parent, name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFont(carattere(grande ? 14 : 12, true));
    l->setMinimumWidth(grande ? 120 : 96);
    l->setFixedHeight(24);
    l->setStyleSheet(QStringLiteral("QLabel { background: white; border: 1px solid #87CEEB; padding: 0 4px; }"));
    return l;
}

} // namespace pezziPreventivo
