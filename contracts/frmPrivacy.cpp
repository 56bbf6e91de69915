/*
 * Builds the privacy-notice dialog from a table of eleven fields and prints it. Each row of the
 * table gives the member pointer to fill, the object name, the caption, the maximum length and the
 * alignment; one loop creates the boxes and stores them in the members. Stampa fills the report
 * from this dialog's own boxes, not from the editor, so corrections typed here reach the printout.
 * A failed print only brings a warning, and the dialog closes accepted either way.
 */
#include "contracts/frmPrivacy.h"

#include "common/ui/FocusHighlight.h"
#include "common/ui/TestoControllo.h"
#include "common/ui/WindowKit.h"
#include "contracts/StampaContratto.h"
#include "dialogs/ui/DialogKit.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ReportPrint.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TfrmPrivacy::TfrmPrivacy(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmPrivacy"));
    setWindowTitle(QStringLiteral(" Informativa sulla Privacy"));
    // With the customize hint and only the title hint, the title bar has no system buttons; Chiudi
    // closes the dialog.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(dlgkit::font(QStringLiteral("Verdana"), 12, false));

    auto *root = new QVBoxLayout(this);
    auto *titolo = kit::label(QStringLiteral("Informativa sulla Privacy"), this, QStringLiteral("imgTitolo01"));
    titolo->setFont(dlgkit::font(QStringLiteral("Verdana"), 18, true));
    titolo->setStyleSheet(QStringLiteral("color: #4682B4;"));
    root->addWidget(titolo);
    auto *sotto = kit::label(QStringLiteral("Dati del contratto da riportare nell'informativa"), this,
                             QStringLiteral("imgTitolo02"));
    root->addWidget(sotto);

    struct Campo
    {
        // Points at the member the loop must fill, so one table drives the creation of all eleven
        // boxes.
        QLineEdit **edit;
        const char *nome;
        const char *etichetta;
        int lunghezza;
        bool centrato;
    };
    const Campo campi[] = {
        {&txtNumContratto, "txtNumContratto", "Contratto n.", 30, true},
        {&txtData, "txtData", "Data stipula:", 10, true},
        {&txtDitta, "txtDitta", "Locatore (Ditta noleggio):", 250, false},
        {&txtCliente, "txtCliente", "Cognome e nome Cliente:", 120, false},
        {&txtCodFisc, "txtCodFisc", "Codice fiscale:", 16, false},
        {&txtDataNasc, "txtDataNasc", "Data di nascita:", 30, true},
        {&txtComuneNasc, "txtComuneNasc", "Comune di nascita:", 50, false},
        {&txtProvNasc, "txtProvNasc", "Prov.", 2, false},
        {&txtPrivacy, "txtPrivacy", "Titolare privacy:", 120, false},
        {&txtLuogoFirma, "txtLuogoFirma", "Luogo:", 120, false},
        {&txtDataFirma, "txtDataFirma", "Data:", 10, true},
    };
    auto *grid = new QGridLayout();
    int riga = 0;
    for (const Campo &c : campi) {
        auto *e = kit::named(new QLineEdit(this), QString::fromLatin1(c.nome));
        *c.edit = e;
        e->setMinimumWidth(360);
        if (c.centrato)
            e->setAlignment(Qt::AlignCenter);
        // The tax code and the province are trimmed and upper-cased as they are
        // typed; every box keeps to its length while typing.
        if (e == txtCodFisc || e == txtProvNasc)
            dlgkit::trimmedUpperRule(e, nullptr, c.lunghezza);
        else
            kit::setTypingRule(e, kit::limit(c.lunghezza));
        focus::evidenzia(e);
        grid->addWidget(kit::label(QString::fromUtf8(c.etichetta), this), riga, 0);
        grid->addWidget(e, riga, 1);
        ++riga;
    }
    root->addLayout(grid);
    // The list ends on the box it starts with, so the chain loops back from the last date to the
    // contract number.
    kit::enterChain({txtNumContratto, txtData, txtDitta, txtCliente, txtCodFisc, txtDataNasc, txtComuneNasc,
                     txtProvNasc, txtPrivacy, txtLuogoFirma, txtDataFirma, txtNumContratto});

    auto *btns = new QHBoxLayout();
    btnStampa = dlgkit::button(QStringLiteral("Stampa"), this, QStringLiteral("btnStampa"));
    btnChiudi = dlgkit::button(QStringLiteral("Chiudi"), this, QStringLiteral("btnChiudi"));
    for (QPushButton *b : {btnStampa, btnChiudi}) {
        b->setCursor(Qt::PointingHandCursor);
        b->setMinimumWidth(130);
    }
    btns->addStretch(1);
    btns->addWidget(btnStampa);
    btns->addWidget(btnChiudi);
    root->addLayout(btns);
    // The dialog takes the size of its contents and cannot be resized.
    root->setSizeConstraint(QLayout::SetFixedSize);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmPrivacy::btnStampaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);
    kit::noAutoDefault(this);
}

void TfrmPrivacy::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Only a show made by the program moves focus, to Stampa, since the editor has already filled
    // the boxes.
    if (!e->spontaneous())
        btnStampa->setFocus();
}

void TfrmPrivacy::btnStampaClick()
{
    report::Report rep = contratti::informativaPrivacy();
    // The report reads the boxes of this dialog, so any edit made here is printed.
    contratti::riempiPrivacy(rep, kit::lettoreControlli(this));
    if (report::print(rep, this) == report::PrintOutcome::Failed)
        platform::avviso(QStringLiteral("Attenzione: la stampa non è andata a buon fine.\n\r\n\rSi consiglia di "
                                        "controllare le impostazioni della stampante."),
                         this);
    // Runs after a failed print too: the dialog closes once the warning has been shown.
    accept();
}
