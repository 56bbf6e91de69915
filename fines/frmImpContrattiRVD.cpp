#include "fines/frmImpContrattiRVD.h"

#include "common/Text.h"
#include "common/YearlyFile.h"
#include "common/ui/FocusHighlight.h"
#include "common/ui/WindowKit.h"
#include "contracts/ListaContratti.h"
#include "platform/ui/MessageBox.h"

#include <QBoxLayout>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace {

lists::ListSettings impostazioni()
{
    lists::ListSettings s;
    s.sorted = false;
    s.trimFilters = false;
    s.printTitle = QStringLiteral("Riepilogo Contratti R.V.D.");
    return s;
}

} // namespace

handback::Registry<ContrattoRecord> &multe::importazioni()
{
    static handback::Registry<ContrattoRecord> r;
    return r;
}

TfrmImpContrattiRVD::TfrmImpContrattiRVD(QWidget *owner)
    : ArchiveListDialog(owner, QStringLiteral("frmImpContrattiRVD"),
                        QStringLiteral(" Importa dati da archivio annuale contratti R.V.D."), impostazioni(),
                        &s_ultimaRicerca)
{
    panAnno = kit::named(new QWidget(this), QStringLiteral("panAnno"));
    auto *v = new QVBoxLayout(panAnno);
    lblTitolo = kit::label(QStringLiteral("Importa dati da archivio annuale contratti R.V.D."), panAnno,
                           QStringLiteral("lblTitolo"));
    QFont tf(QStringLiteral("Arial"));
    tf.setPixelSize(18);
    tf.setBold(true);
    lblTitolo->setFont(tf);
    lblInfoAnno = kit::label(QStringLiteral("Indicare l'anno solare e premere Apri."), panAnno,
                             QStringLiteral("lblInfoAnno"));
    txtAnno = kit::named(new QLineEdit(panAnno), QStringLiteral("txtAnno"));
    kit::setTypingRule(txtAnno, kit::digitsOnly(4));
    txtAnno->setFixedWidth(120);
    QFont yf(QStringLiteral("Verdana"));
    yf.setPixelSize(28);
    yf.setBold(true);
    txtAnno->setFont(yf);
    btnApri = kit::named(new QPushButton(QStringLiteral("Apri"), panAnno), QStringLiteral("btnApri"));
    btnClose = kit::named(new QPushButton(QStringLiteral("Chiudi"), panAnno), QStringLiteral("btnClose"));
    btnNoCerca = kit::named(new QPushButton(QStringLiteral("Cerca"), panAnno), QStringLiteral("btnNoCerca"));
    btnNoCerca->setEnabled(false);
    lblInfo01 = kit::label(QStringLiteral("Utilizzare questo ambiente per compilare il documento attingendo i dati "
                                          "da un contratto di rotalis senza conducente."),
                           panAnno, QStringLiteral("lblInfo01"));
    lblInfo01->setWordWrap(true);
    lblInfo02 = kit::label(QStringLiteral("N.B. Ciascun documento può importare i dati da un solo contratto."),
                           panAnno, QStringLiteral("lblInfo02"));
    lblFile = kit::label(QString(), panAnno, QStringLiteral("lblFile"));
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
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnNoCerca);
    buttons->addWidget(btnClose);
    v->addLayout(buttons);
    v->addWidget(lblFile);
    if (auto *outer = qobject_cast<QBoxLayout *>(layout()))
        outer->insertWidget(0, panAnno);

    archivePath = [this] { return text::trim(lblFile->text()); };
    lineOf = contratti::lineaContratto;
    const auto &campi = contratti::campiRicerca();
    const struct
    {
        QLineEdit **edit;
        const char *nome, *etichetta, *evidenza;
    } filtri[] = {
        {&txtNumContratto, "txtNumContratto", "Contratto n.", "effCampo01"},
        {&txtData, "txtData", "Data stipula:", "effCampo02"},
        {&txtCliente, "txtCliente", "Cognome e nome cliente:", "effCampo09"},
        {&txtCodFisc, "txtCodFisc", "Codice fiscale:", "effCampo10"},
        {&txtConducente, "txtConducente", "Conducente supplementare:", "effCampo05"},
        {&txtTariffa, "txtTariffa", "Tipologia tariffa:", "effCampo06"},
        {&txtMarca, "txtMarca", "Marca e modello veicolo:", "effCampo07"},
        {&txtTarga, "txtTarga", "Targa:", "effCampo08"},
        {&txtDifetti, "txtDifetti", "Difetti veicolo al rientro:", "effCampo03"},
        {&txtNote, "txtNote", "Note:", "effCampo04"},
    };
    std::size_t i = 0;
    for (const auto &f : filtri) {
        *f.edit = addFilter(QLatin1String(f.nome), QString::fromUtf8(f.etichetta), campi[i++]);
        focus::eff(*f.edit, QLatin1String(f.evidenza));
    }
    kit::enterChain({txtNumContratto, txtData, txtCliente, txtCodFisc, txtConducente, txtTariffa, txtMarca, txtTarga,
                     txtDifetti, txtNote, txtNumContratto});
    setFirstFocus(txtNumContratto);
    kit::noAutoDefault(this);

    kit::enterMovesTo(txtAnno, btnApri);
    connect(btnApri, &QPushButton::clicked, this, &TfrmImpContrattiRVD::btnApriClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    handBacksFrom(multe::importazioni());
}

void TfrmImpContrattiRVD::showEvent(QShowEvent *event)
{
    ArchiveListDialog::showEvent(event);
    if (event->spontaneous())
        return;
    panAvvio->hide();
    panContainer->hide();
    panAnno->show();
    txtAnno->setText(yearly::currentYear());
    txtAnno->setFocus();
}

void TfrmImpContrattiRVD::btnApriClick()
{
    if (!yearly::validYear(txtAnno->text())) {
        platform::avviso(yearly::yearWarning(), this);
        txtAnno->setFocus();
        return;
    }
    lblFile->setText(contratti::archivePath(text::trim(txtAnno->text())));
    panAvvio->show();
    panContainer->hide();
    panAnno->hide();
    txtNumContratto->setFocus();
}
