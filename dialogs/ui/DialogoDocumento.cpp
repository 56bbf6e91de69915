#include "dialogs/ui/DialogoDocumento.h"

#include "common/ui/WindowKit.h"
#include "dialogs/ui/DialogKit.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace documento {

namespace {
QVBoxLayout *radice(QDialog *dialog)
{
    return qobject_cast<QVBoxLayout *>(dialog->layout());
}
} // namespace

void impagina(QDialog *dialog, const QString &nome, const QString &caption, const QString &titolo,
              const QString &spiegazione)
{
    dialog->setObjectName(nome);
    dialog->setWindowTitle(caption);
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    kit::windowBackground(dialog, kit::steelBlueToWhite());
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

void colonna(QDialog *dialog, std::initializer_list<QPushButton *> pulsanti)
{
    for (QPushButton *b : pulsanti)
        radice(dialog)->addWidget(b);
}

void riga(QDialog *dialog, std::initializer_list<QPushButton *> pulsanti)
{
    auto *r = new QHBoxLayout();
    bool primo = true;
    for (QPushButton *b : pulsanti) {
        if (!primo)
            r->addStretch(1);
        b->setMinimumWidth(130);
        r->addWidget(b);
        primo = false;
    }
    radice(dialog)->addLayout(r);
}

} // namespace documento
