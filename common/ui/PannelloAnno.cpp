/*
 * Builds and drives the year panel a list dialog shows before its filters. costruisci creates the
 * widgets as children of the dialog and puts the panel first in its outer box layout; it must run
 * before mostra or apri, which use those widgets. mostra hides the dialog's panAvvio and
 * panContainer and fills in the current year. apri checks the typed year, stores the file that
 * fileDellAnno gives for it in the hidden lblFile, and swaps this panel for panAvvio.
 */
#include "common/ui/PannelloAnno.h"

#include "common/YearlyFile.h"
#include "common/ui/ListDialog.h"
#include "common/ui/WindowKit.h"
#include "platform/ui/MessageBox.h"

#include <QBoxLayout>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lists {

void PannelloAnno::costruisci(ListDialog *dlg, const QString &titolo, const QString &info01, const QString &info02,
                              const QFont &annoFont, bool aCapoInfo01)
{
    // The panel is a child of the dialog, so Qt deletes it and every widget built in it together
    // with the dialog.
    panAnno = kit::named(new QWidget(dlg), QStringLiteral("panAnno"));
    auto *v = new QVBoxLayout(panAnno);
    lblTitolo = kit::label(titolo, panAnno, QStringLiteral("lblTitolo"));
    QFont tf(QStringLiteral("Arial"));
    tf.setPixelSize(18);
    tf.setBold(true);
    lblTitolo->setFont(tf);
    lblInfoAnno = kit::label(QStringLiteral("Indicare l'anno solare e premere Apri."), panAnno,
                             QStringLiteral("lblInfoAnno"));
    txtAnno = kit::named(new QLineEdit(panAnno), QStringLiteral("txtAnno"));
    kit::setTypingRule(txtAnno, kit::digitsOnly(4));
    txtAnno->setFixedWidth(100);
    txtAnno->setFont(annoFont);
    btnApri = kit::named(new QPushButton(QStringLiteral("Apri"), panAnno), QStringLiteral("btnApri"));
    btnClose = kit::named(new QPushButton(QStringLiteral("Chiudi"), panAnno), QStringLiteral("btnClose"));
    btnNoCerca = kit::named(new QPushButton(QStringLiteral("Cerca"), panAnno), QStringLiteral("btnNoCerca"));
    // "Cerca" is created disabled and never connected: it only keeps the button's place at the
    // right.
    btnNoCerca->setEnabled(false);
    lblInfo01 = kit::label(info01, panAnno, QStringLiteral("lblInfo01"));
    lblInfo01->setWordWrap(aCapoInfo01);
    lblInfo02 = kit::label(info02, panAnno, QStringLiteral("lblInfo02"));
    lblFile = kit::label(QString(), panAnno, QStringLiteral("lblFile"));
    // lblFile stays hidden for good; apri writes the chosen year's file here for the caller to
    // read back.
    lblFile->hide();
    v->addWidget(lblTitolo);
    v->addSpacing(10);
    v->addWidget(lblInfoAnno);
    auto *row = new QHBoxLayout;
    row->addWidget(txtAnno);
    row->addWidget(btnApri);
    row->addStretch();
    v->addLayout(row);
    v->addSpacing(10);
    v->addWidget(lblInfo01);
    v->addWidget(lblInfo02);
    v->addStretch();
    // "Chiudi" at the left and the idle "Cerca" at the right, where the
    // filter page that follows has them.
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnClose);
    buttons->addStretch();
    buttons->addWidget(btnNoCerca);
    v->addLayout(buttons);
    v->addWidget(lblFile);
    // With a dialog whose layout is not a box layout, the panel goes into no layout at all; index
    // 0 puts it above whatever the dialog already holds.
    if (auto *outer = qobject_cast<QBoxLayout *>(dlg->layout()))
        outer->insertWidget(0, panAnno);

    kit::enterMovesTo(txtAnno, btnApri);
    QObject::connect(btnClose, &QPushButton::clicked, dlg, &QDialog::reject);
}

void PannelloAnno::mostra(ListDialog *dlg)
{
    dlg->panAvvio->hide();
    dlg->panContainer->hide();
    panAnno->show();
    // The year is written again on every call, so a year typed during an earlier opening is
    // replaced.
    txtAnno->setText(yearly::currentYear());
    txtAnno->setFocus();
}

bool PannelloAnno::apri(ListDialog *dlg, const std::function<QString(const QString &)> &fileDellAnno, QWidget *primo)
{
    // A refused year changes no panel and leaves lblFile as it was; only the focus goes back to
    // the year box.
    if (!yearly::validYear(txtAnno->text())) {
        platform::avviso(yearly::yearWarning(), dlg);
        txtAnno->setFocus();
        return false;
    }
    // fileDellAnno receives the text exactly as typed, and is called before any panel changes.
    lblFile->setText(fileDellAnno(txtAnno->text()));
    dlg->panAvvio->show();
    // The result panel stays hidden; only the filter panel comes forward.
    dlg->panContainer->hide();
    panAnno->hide();
    // `primo` is used without a null check, so the caller must pass a widget.
    primo->setFocus();
    return true;
}

} // namespace lists
