// The totals panel of the quote editor: VAT rate and "Calcola", the totals,
// the notes and the on-hold mark.
#include "quotes/frmPreventivi.h"

#include "common/ui/WindowKit.h"
#include "quotes/ui/PezziPreventivo.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace preventivi;
using namespace pezziPreventivo;

// Builds the totals frame as a one-column grid of two horizontal rows: the VAT rate, Calcola and
// the totals on the first row, the notes and the on-hold box on the second. It then enters the
// fields that hold quote values in m_campi under their index constants.
QWidget *TfrmPreventivi::buildTotals(QWidget *body)
{
    auto *f = kit::named(new QFrame(body), QStringLiteral("panTotali"));
    // The selector names this frame only, so child widgets keep their own look.
    f->setStyleSheet(QStringLiteral("QFrame#panTotali { background: white; border: 1px solid #87CEEB; border-radius: 4px; }"));
    clearsHint(f);
    auto *g = new QGridLayout(f);
    g->setContentsMargins(8, 4, 8, 4);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);

    txtPercIva = casella(f, QStringLiteral("txtPercIva"), 47);
    txtPercIva->setAlignment(Qt::AlignCenter);
    cmdCalcola = kit::named(new QPushButton(QStringLiteral("Calcola"), f), QStringLiteral("cmdCalcola"));
    cmdCalcola->setCursor(Qt::PointingHandCursor);
    cmdCalcola->setFixedHeight(24);
    txtTotImponibile = totale(f, QStringLiteral("txtTotImponibile"));
    txtTotImposta = totale(f, QStringLiteral("txtTotImposta"));
    txtTotIva = totale(f, QStringLiteral("txtTotIva"));
    txtTotEsente = totale(f, QStringLiteral("txtTotEsente"));
    // true picks the larger font and minimum width for the grand total.
    txtTotFattura = totale(f, QStringLiteral("txtTotFattura"), true);
    txtNote = casella(f, QStringLiteral("txtNote"));
    chkSaldata = kit::named(new QCheckBox(QStringLiteral("In sospeso"), f), QStringLiteral("chkSaldata"));
    chkSaldata->setFont(carattere(12, true));

    auto *riga1 = new QHBoxLayout;
    riga1->setSpacing(6);
    riga1->addWidget(titolo(QStringLiteral("IVA:"), f, QStringLiteral("titPercIva")));
    riga1->addWidget(txtPercIva);
    riga1->addWidget(titolo(QStringLiteral("%"), f, QStringLiteral("lblPercIva")));
    riga1->addWidget(cmdCalcola);
    riga1->addSpacing(12);
    // Caption and amount label pairs, laid out in this order after Calcola.
    const std::pair<const char *, QLabel *> totali[] = {
        {"Tot. imponibile:", txtTotImponibile}, {"Tot. imposta:", txtTotImposta},
        {"Tot. IVA inclusa:", txtTotIva},       {"Tot. esente:", txtTotEsente},
    };
    for (const auto &[cap, lbl] : totali) {
        riga1->addWidget(titolo(QString::fromUtf8(cap), f));
        riga1->addWidget(lbl);
    }
    // The stretch pushes the grand total to the right end of the row.
    riga1->addStretch(1);
    QLabel *tot = titolo(QStringLiteral("TOTALE PREVENTIVO:"), f, QStringLiteral("titTotFattura"));
    tot->setFont(carattere(13, true));
    riga1->addWidget(tot);
    riga1->addWidget(txtTotFattura);
    g->addLayout(riga1, 0, 0);
    auto *riga2 = new QHBoxLayout;
    riga2->addWidget(titolo(QStringLiteral("NOTE:"), f, QStringLiteral("titNote")));
    // Stretch factor 1 gives the notes box all the width the check box leaves.
    riga2->addWidget(txtNote, 1);
    riga2->addSpacing(12);
    riga2->addWidget(chkSaldata);
    g->addLayout(riga2, 1, 0);

    // The grand total is entered under cTotPreventivo; cmdCalcola and chkSaldata are not entered
    // here.
    m_campi[cTotImponibile] = txtTotImponibile;
    m_campi[cPercIva] = txtPercIva;
    m_campi[cTotImposta] = txtTotImposta;
    m_campi[cTotIva] = txtTotIva;
    m_campi[cTotEsente] = txtTotEsente;
    m_campi[cTotPreventivo] = txtTotFattura;
    m_campi[cNote] = txtNote;
    return f;
}
