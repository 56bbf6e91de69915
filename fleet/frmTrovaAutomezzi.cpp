#include "fleet/frmTrovaAutomezzi.h"

#include "bookings/ui/ConsegnePrenotazioni.h"

#include "common/ArchiveNavigator.h"
#include "common/RecordFile.h"
#include "common/Text.h"
#include "common/ui/FocusHighlight.h"
#include "common/ui/WindowKit.h"
#include "fleet/ListeAutomezzi.h"
#include "fleet/frmAutoparco.h"
#include "fleet/ui/VehicleList.h"
#include "platform/ui/MessageBox.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include <vector>

namespace {

void versoAutoparco(const AutomezzoRecord &r, qint64 k)
{
    if (!frmAutoparco)
        return;
    frmAutoparco->mostraRecord(r);
    frmAutoparco->lblPosizione->setText(QString::number(k));
    ApriFotoScheda();
}

// Caller tag -> receiving screen. The booking editor, the contract editor and
// the income-summary launcher add their line when their screens exist.
const struct
{
    const char *tag;
    TfrmTrovaAutomezzi::HandBack apply;
} kDestinatari[] = {
    {"autoparco", versoAutoparco},
    {"prenotazioni", veicoloInPrenotazione},
};

struct Filtro
{
    const char *name;
    const char *caption;
    const char *rect;
};
// In record-field order of FiltriVeicolo.
const Filtro kFiltri[10] = {
    {"txtTipo", "Tipo veicolo:", "effCampo01"},
    {"txtDestinazione", "Accessori:", "effCampo02"},
    {"txtMarca", "Marca:", "effCampo09"},
    {"txtModello", "Modello:", "effCampo10"},
    {"txtTarga", "Targa:", "effCampo05"},
    {"txtStato", "Stato veicolo:", "effCampo06"},
    {"txtAutista", "Proprietario:", "effCampo07"},
    {"txtMeccanico", "Meccanico:", "effCampo08"},
    {"txtProprietario", "Centraline installate:", "effCampo03"},
    {"txtNote", "Note:", "effCampo04"},
};

} // namespace

TfrmTrovaAutomezzi::HandBack TfrmTrovaAutomezzi::handBackFor(const QString &tag)
{
    const QString t = text::trim(tag);
    for (const auto &d : kDestinatari)
        if (t == QLatin1String(d.tag))
            return d.apply;
    return nullptr;
}

TfrmTrovaAutomezzi::TfrmTrovaAutomezzi(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmTrovaAutomezzi"));
    setWindowTitle(QStringLiteral(" Trova veicoli in archivio"));
    setFont(QFont(QStringLiteral("Tahoma"), 9));
    resize(900, 560);

    auto *root = new QVBoxLayout(this);
    lblMemory = kit::label(QString(), this, QStringLiteral("lblMemory"));
    lblMemory->hide();

    // Filter panel.
    panAvvio = new QWidget(this);
    panAvvio->setObjectName(QStringLiteral("panAvvio"));
    auto *av = new QVBoxLayout(panAvvio);
    auto *istr = kit::label(QStringLiteral("Digitare una o più parole consecutive dei veicoli cercati nei campi "
                                           "desiderati, lasciando vuoti gli altri, e premere Cerca. Si possono "
                                           "usare più campi insieme."),
                            panAvvio, QStringLiteral("imgIstruzioni"));
    istr->setWordWrap(true);
    av->addWidget(istr);
    auto *grid = new QGridLayout();
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(12);
    QLineEdit **boxes[10] = {&txtTipo, &txtDestinazione, &txtMarca, &txtModello, &txtTarga,
                             &txtStato, &txtAutista, &txtMeccanico, &txtProprietario, &txtNote};
    for (int i = 0; i < 10; ++i) {
        auto *e = new QLineEdit(panAvvio);
        e->setObjectName(QString::fromLatin1(kFiltri[i].name));
        *boxes[i] = e;
        m_filtri[i] = e;
        grid->addWidget(kit::label(QString::fromUtf8(kFiltri[i].caption), panAvvio), i / 2, (i % 2) * 2);
        grid->addWidget(e, i / 2, (i % 2) * 2 + 1);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    av->addLayout(grid);
    lblConta = kit::label(QStringLiteral("0"), panAvvio, QStringLiteral("lblConta"));
    lblConta->hide();
    lblAttendere = kit::label(QStringLiteral("Ricerca schede in corso. Attendere..."), panAvvio,
                              QStringLiteral("lblAttendere"));
    lblAttendere->hide();
    av->addWidget(lblAttendere);
    av->addStretch(1);
    auto *avBtns = new QHBoxLayout();
    btnCerca = new QPushButton(QStringLiteral("Cerca"), panAvvio);
    btnCerca->setObjectName(QStringLiteral("btnCerca"));
    btnAnnulla = new QPushButton(QStringLiteral("Chiudi"), panAvvio);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    avBtns->addStretch(1);
    avBtns->addWidget(btnCerca);
    avBtns->addWidget(btnAnnulla);
    av->addLayout(avBtns);
    root->addWidget(panAvvio);

    // List panel.
    panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    auto *lc = new QVBoxLayout(panContainer);
    auto *istr2 = kit::label(QStringLiteral("Digitare parole consecutive di una voce in elenco e premere Trova; "
                                            "premere ancora Trova per passare alla voce successiva che le contiene."),
                             panContainer, QStringLiteral("imgIstruzioniLista"));
    istr2->setWordWrap(true);
    lc->addWidget(istr2);
    auto *findRow = new QHBoxLayout();
    txtTrova = new QLineEdit(panContainer);
    txtTrova->setObjectName(QStringLiteral("txtTrova"));
    btnTrova = new QPushButton(QStringLiteral("Trova"), panContainer);
    btnTrova->setObjectName(QStringLiteral("btnTrova"));
    findRow->addWidget(txtTrova, 1);
    findRow->addWidget(btnTrova);
    lc->addLayout(findRow);
    lstRecords = vlist::createList(panContainer);
    lc->addWidget(lstRecords, 1);
    lblTrovate = kit::label(QStringLiteral("Il presente riepilogo contiene 0 schede"), panContainer,
                            QStringLiteral("lblTrovate"));
    lc->addWidget(lblTrovate);
    lc->addWidget(kit::label(QStringLiteral("Fare doppio clic sulla voce in elenco per richiamare la scheda"),
                             panContainer, QStringLiteral("lblIstruzioni")));
    auto *lcBtns = new QHBoxLayout();
    btnStampa = new QPushButton(QStringLiteral("Stampa"), panContainer);
    btnStampa->setObjectName(QStringLiteral("btnStampa"));
    btnChiudi = new QPushButton(QStringLiteral("Chiudi"), panContainer);
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    lcBtns->addStretch(1);
    lcBtns->addWidget(btnStampa);
    lcBtns->addWidget(btnChiudi);
    lc->addLayout(lcBtns);
    root->addWidget(panContainer);
    panContainer->hide();

    // Keys and highlight.
    for (int i = 0; i < 10; ++i)
        focus::eff(m_filtri[i], QString::fromLatin1(kFiltri[i].rect));
    kit::enterChain({txtTipo, txtDestinazione, txtMarca, txtModello, txtTarga, txtStato, txtAutista, txtMeccanico,
                     txtProprietario, txtNote, txtTipo});
    kit::enterMovesTo(txtTrova, btnTrova);
    kit::onEvent(btnCerca, [this](QObject *, QEvent *e) {
        if (e->type() == QEvent::MouseButtonPress) {
            lblAttendere->show();
            lblAttendere->repaint();
        }
        return false;
    });

    connect(btnCerca, &QPushButton::clicked, this, &TfrmTrovaAutomezzi::btnCercaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnTrova, &QPushButton::clicked, this, &TfrmTrovaAutomezzi::btnTrovaClick);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmTrovaAutomezzi::btnStampaClick);
    connect(lstRecords, &QListWidget::itemDoubleClicked, this, [this] { lstRecordsDblClick(); });
    kit::noAutoDefault(this);
}

void TfrmTrovaAutomezzi::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (e->spontaneous())
        return;
    vlist::resetFind(lstRecords);
    txtTrova->clear();
    txtTipo->setFocus();
}

void TfrmTrovaAutomezzi::done(int r)
{
    lstRecords->clear();
    lblAttendere->hide();
    QDialog::done(r);
}

void TfrmTrovaAutomezzi::btnCercaClick()
{
    autoparco::FiltriVeicolo filtri;
    for (int i = 0; i < 10; ++i)
        filtri.testi[i] = m_filtri[i]->text();
    lblConta->setText(QString::number(filtri.inVigore()));
    std::vector<AutomezzoRecord> records;
    lstRecords->clear();
    if (!readAllRecords(autoparco::archivePath(), records)) {
        platform::messaggio(archive::EditorTexts::accessErrorText(), this);
        return;
    }
    QStringList lines;
    for (const AutomezzoRecord &r : records)
        if (filtri.accetta(r))
            lines.append(autoparco::lineaVeicolo(r));
    vlist::fill(lstRecords, lines);
    lblTrovate->setText(QStringLiteral("Il presente riepilogo contiene %1 schede").arg(lstRecords->count()));
    panAvvio->hide();
    panContainer->show();
    txtTrova->clear();
    txtTrova->setFocus();
}

void TfrmTrovaAutomezzi::btnTrovaClick()
{
    vlist::find(lstRecords, txtTrova->text(), this);
}

void TfrmTrovaAutomezzi::btnStampaClick()
{
    vlist::print(lstRecords, QStringLiteral("Riepilogo schede veicoli in archivio"), this);
}

void TfrmTrovaAutomezzi::lstRecordsDblClick()
{
    QListWidgetItem *item = lstRecords->currentItem();
    if (!item) {
        accept();
        return;
    }
    const QString chosen = text::trim(item->text());
    const HandBack apply = handBackFor(lblMemory->text());
    std::vector<AutomezzoRecord> records;
    if (readAllRecords(autoparco::archivePath(), records)) {
        for (std::size_t i = 0; i < records.size(); ++i)
            if (text::trim(autoparco::lineaVeicolo(records[i])) == chosen && apply)
                apply(records[i], qint64(i) + 1);
    }
    accept();
}
