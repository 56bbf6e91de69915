/*
 * Builds the layout of the document dialogs. impagina sets a gradient background and a white panel
 * with a title and a wrapped explanation. pulsante makes the styled buttons. colonna and riga add
 * buttons below the panel, stacked or in a row, each optionally centred on a coloured band.
 * impagina must run first: the others find the root layout by casting the dialog's layout to
 * QVBoxLayout.
 */
#include "dialogs/ui/DialogoDocumento.h"

#include "common/ui/WindowKit.h"
#include "dialogs/ui/DialogKit.h"

#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace documento {

namespace {
QVBoxLayout *radice(QDialog *dialog)
{
    // Null when the dialog has no layout or its layout is not a vertical box.
    return qobject_cast<QVBoxLayout *>(dialog->layout());
}

// The button in the middle of its band. The band is the button's sibling,
// laid under it in the same grid, not its parent: the button keeps the
// dialog's palette, from which the style draws its outline.
QLayout *suFascia(QPushButton *b)
{
    constexpr int margine = 10;
    auto *fascia = new QWidget(b->parentWidget());
    // The button's name without its first three characters is appended, so "btnStampa" gives
    // "shpFasciaStampa".
    fascia->setObjectName(QStringLiteral("shpFascia") + b->objectName().mid(3));
    kit::windowBackground(fascia, QColor(0xB0, 0xC4, 0xDE));
    // Band and button share the grid area; lowering the band keeps it painted beneath the button.
    fascia->lower();
    auto *g = new QGridLayout();
    g->setContentsMargins(0, 0, 0, 0);
    g->setSpacing(0);
    // The band spans all three rows and columns, while the button sits in the centre cell, leaving
    // a 10-pixel band margin on each side.
    g->addWidget(fascia, 0, 0, 3, 3);
    g->addWidget(b, 1, 1);
    g->setRowMinimumHeight(0, margine);
    g->setRowMinimumHeight(2, margine);
    g->setColumnMinimumWidth(0, margine);
    g->setColumnMinimumWidth(2, margine);
    // Room the band is given goes to the button, never to the margins.
    g->setRowStretch(1, 1);
    g->setColumnStretch(1, 1);
    return g;
}

void aggiungi(QBoxLayout *l, QPushButton *b, Fondo fondo)
{
    if (fondo == Fondo::Fascia)
        l->addLayout(suFascia(b));
    else
        l->addWidget(b);
}
} // namespace

void impagina(QDialog *dialog, const QString &nome, const QString &caption, const QString &titolo,
              const QString &spiegazione, const QColor &sopra)
{
    dialog->setObjectName(nome);
    dialog->setWindowTitle(caption);
    // A title bar without close, minimise or maximise buttons.
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    kit::windowBackground(dialog, kit::verticalGradient(sopra, Qt::white));
    auto *root = new QVBoxLayout(dialog);
    root->setContentsMargins(18, 18, 18, 18);
    root->setSpacing(12);
    auto *pannello = new QFrame(dialog);
    pannello->setObjectName(QStringLiteral("shpPannello"));
    pannello->setStyleSheet(QStringLiteral("QFrame#shpPannello { background: white; }"));
    auto *col = new QVBoxLayout(pannello);
    col->setContentsMargins(16, 16, 16, 16);
    auto *tit = kit::label(titolo, pannello, QStringLiteral("lblTitolo"));
    tit->setFont(dlgkit::font(QStringLiteral("Verdana"), 18, true));
    tit->setStyleSheet(QStringLiteral("color: #4682B4;"));
    auto *testo = kit::label(spiegazione, pannello, QStringLiteral("lblSpiegazione"));
    testo->setWordWrap(true);
    testo->setFont(dlgkit::font(QStringLiteral("Verdana"), 12, false));
    col->addWidget(tit);
    col->addWidget(testo);
    col->addStretch(1);
    pannello->setMinimumSize(320, 150);
    root->addWidget(pannello, 1);
    // The dialog takes its layout's size and cannot be resized.
    dialog->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QPushButton *pulsante(QDialog *dialog, const QString &nome, const QString &testo)
{
    QPushButton *b = dlgkit::button(testo, dialog, nome);
    b->setFont(dlgkit::font(QStringLiteral("Verdana"), 12, false));
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumHeight(30);
    return b;
}

void colonna(QDialog *dialog, std::initializer_list<QPushButton *> pulsanti, Fondo fondo)
{
    // Each button or banded button goes straight into the root layout, one under another.
    for (QPushButton *b : pulsanti)
        aggiungi(radice(dialog), b, fondo);
}

void riga(QDialog *dialog, std::initializer_list<QPushButton *> pulsanti, Fondo fondo)
{
    auto *r = new QHBoxLayout();
    bool primo = true;
    for (QPushButton *b : pulsanti) {
        // Stretches go only between buttons, so three buttons give button, stretch, button,
        // stretch, button, with the outer ones at the edges.
        if (!primo)
            r->addStretch(1);
        b->setMinimumWidth(130);
        aggiungi(r, b, fondo);
        primo = false;
    }
    radice(dialog)->addLayout(r);
}

} // namespace documento
