/*
 * Screen for editing the year's rental contracts. It builds the command bar, the boxed sections
 * and the year panel, then registers hand-backs under kTag; through these the customer, vehicle
 * and tariff lookups, the booking import and the contract lists write into this screen via the
 * global frmContrattiRVD. A show that comes from the program reloads the stored defaults, sets the
 * current year and clears the contract, and closing writes the defaults back. cmdNuovoClick counts
 * the year's file to propose a number, and cmdSalvaClick checks the contract before storing it
 * through m_numero. Most other commands open a modal dialog, several marked with kTag in
 * lblMemory.
 */
#include "contracts/frmContrattiRVD.h"

#include "bookings/Prenotazioni.h"
#include "bookings/frmImpPrenotazioni.h"
#include "common/Text.h"
#include "common/YearlyFile.h"
#include "common/ui/CommandPictures.h"
#include "common/ui/FocusHighlight.h"
#include "common/ui/MoneyField.h"
#include "common/ui/WindowKit.h"
#include "contracts/Consegne.h"
#include "contracts/DidascalieContratto.h"
#include "contracts/frmDaSaldare.h"
#include "contracts/frmExpContratti.h"
#include "contracts/frmPrivacy.h"
#include "contracts/frmStampaContrattoRVD.h"
#include "contracts/frmStampaLav.h"
#include "contracts/frmTrovaContrattiRVD.h"
#include "customers/frmTrovaClienti.h"
#include "dialogs/frmLogo.h"
#include "dialogs/frmNumerazione.h"
#include "dialogs/Numerazione.h"
#include "dialogs/ui/DateBox.h"
#include "dialogs/ui/VerificaCodice.h"
#include "fleet/frmTrovaAutomezzi.h"
#include "platform/Clock.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"
#include "tariffs/frmTrovaTariffa.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

// The single screen instance. Every hand-back registered in the constructor tests it before use,
// so a record handed back while no screen exists is dropped.
screens::Screen<TfrmContrattiRVD> frmContrattiRVD{"frmContrattiRVD"};

using namespace contratti;

namespace {

// Key under which this screen registers its hand-backs and its attachments, marks the dialogs it
// opens, and keeps its numbering start.
const QString kTag = QStringLiteral("contrattirvd");
const QString kBlu = QStringLiteral("#1F4E79");

// Frame settings for this editor: caption, status-panel style, attachments tag and help text, plus
// navigation hints taken from suggerimenti.
editor::FrameSettings impostazioni()
{
    editor::FrameSettings s = ui::impostazioniEditore(QStringLiteral("Contratti di noleggio veicoli senza conducente"),
                                                      QStringLiteral("QFrame#panStatus { background: #1565C0; }"));
    s.attachmentsTag = kTag;
    s.helpTitle = titoloGuida;
    s.helpText = testoGuida;
    // The arrows speak of contracts, not of cards.
    const char *frecce[] = {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"};
    // Slot i takes the hint whose name equals frecce[i]. A name with no entry in suggerimenti
    // leaves that slot's default hint as it was.
    for (std::size_t i = 0; i < s.navigationHints.size(); ++i)
        for (const auto &[n, h] : suggerimenti())
            if (qstrcmp(n, frecce[i]) == 0)
                s.navigationHints[i] = h;
    return s;
}

} // namespace

TfrmContrattiRVD::TfrmContrattiRVD(QWidget *parent)
    : EditorContratto(QStringLiteral("frmContrattiRVD"), titoloFinestra(), impostazioni(), titoloFinestra, parent)
{
    // Turns a member-function pointer into a no-argument callable bound to this, the form the
    // command table expects.
    auto run = [this](void (TfrmContrattiRVD::*handler)()) { return [this, handler] { (this->*handler)(); }; };
    // Linear search of suggerimenti by name; an unknown name yields an empty hint.
    const auto hintOf = [](const char *name) {
        for (const auto &[n, h] : suggerimenti())
            if (qstrcmp(n, name) == 0)
                return h;
        return QString();
    };
    using editor::Command;
    addCommands({
        {"cmdNuovo", "Nuovo", QStyle::SP_FileIcon, hintOf("cmdNuovo"), run(&TfrmContrattiRVD::cmdNuovoClick)},
        {"cmdSalva", "Salva", QStyle::SP_DialogSaveButton, hintOf("cmdSalva"), run(&TfrmContrattiRVD::cmdSalvaClick)},
        {"cmdTrova", "Trova", QStyle::SP_FileDialogContentsView, hintOf("cmdTrova"), run(&TfrmContrattiRVD::cmdTrovaClick)},
        {"cmdDaSaldare", "Da saldare", QStyle::SP_DialogYesButton, hintOf("cmdDaSaldare"),
         run(&TfrmContrattiRVD::cmdDaSaldareClick)},
        editor::group(),
        {"cmdImporta", "Importa", QStyle::SP_ArrowDown, hintOf("cmdImporta"), run(&TfrmContrattiRVD::cmdImportaClick)},
        {"cmdNumerazione", "Numeri", QStyle::SP_FileDialogListView, hintOf("cmdNumerazione"),
         run(&TfrmContrattiRVD::cmdNumerazioneClick)},
        {"cmdFile", "Allega", QStyle::SP_DirOpenIcon, hintOf("cmdFile"), run(&TfrmContrattiRVD::cmdFileClick)},
        {"btnLogo", "Logo", QStyle::SP_DesktopIcon, hintOf("btnLogo"), run(&TfrmContrattiRVD::btnLogoClick)},
        editor::group(),
        {"cmdStampa", "Stampa", QStyle::SP_FileDialogDetailedView, hintOf("cmdStampa"),
         run(&TfrmContrattiRVD::cmdStampaClick)},
        {"cmdWord", "RTF", QStyle::SP_FileDialogInfoView, hintOf("cmdWord"), run(&TfrmContrattiRVD::cmdWordClick)},
        {"cmdEsporta", "Excel", QStyle::SP_DriveHDIcon, hintOf("cmdEsporta"), run(&TfrmContrattiRVD::cmdEsportaClick)},
        editor::group(),
        {"cmdGuida", "Guida", QStyle::SP_DialogHelpButton, hintOf("cmdGuida"), run(&TfrmContrattiRVD::cmdGuidaClick)},
        {"cmdEsci", "Esci", QStyle::SP_DialogCloseButton, hintOf("cmdEsci"), run(&TfrmContrattiRVD::cmdEsciClick)},
        editor::navigation(),
    });
    // The command pointers are fetched by the names given in the table above, so each name here
    // must match one there.
    cmdNuovo = command(QStringLiteral("cmdNuovo"));
    cmdSalva = command(QStringLiteral("cmdSalva"));
    cmdTrova = command(QStringLiteral("cmdTrova"));
    cmdDaSaldare = command(QStringLiteral("cmdDaSaldare"));
    cmdImporta = command(QStringLiteral("cmdImporta"));
    cmdNumerazione = command(QStringLiteral("cmdNumerazione"));
    cmdFile = command(QStringLiteral("cmdFile"));
    btnLogo = command(QStringLiteral("btnLogo"));
    cmdStampa = command(QStringLiteral("cmdStampa"));
    cmdWord = command(QStringLiteral("cmdWord"));
    cmdEsporta = command(QStringLiteral("cmdEsporta"));
    cmdGuida = command(QStringLiteral("cmdGuida"));
    cmdEsci = command(QStringLiteral("cmdEsci"));
    for (const char *n : {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"})
        hint(findChild<QToolButton *>(QLatin1StringView(n)), hintOf(n));

    // Order matters: buildBoxes creates impCliente, impVeicolo, impTariffa, btnCodFisc and
    // btnPrivacy, which buildLayout then places in the sections.
    buildBoxes();
    buildLayout();
    buildYearPanel();
    mostraAnno(true);

    // Whenever the archive needs the current contract, it rebuilds the record from the boxes on
    // screen.
    creaArchivio([this](ContrattoRecord &r) { r = scheda().record(); });
    m_archivio->navigator().captions = contratti::didascalie();
    // A new contract whose proposed number another station stored meanwhile
    // takes the number of its place in the year's file.
    m_numero.collega(*m_archivio, txtNumContratto, &ContrattoRecord::NumContratto, kTag);

    kit::noAutoDefault(this);

    // What the lookups and the booking import hand to this screen.
    clienti::consegne().add(kTag, [](const ClienteRecord &r, qint64) {
        // Each lookup turns its record into control-name/value pairs and writes them through
        // scriviValori; the record key is not used.
        if (frmContrattiRVD)
            frmContrattiRVD->scriviValori(valoriCliente(r));
    });
    autoparco::consegne().add(kTag, [](const AutomezzoRecord &r, qint64) {
        if (frmContrattiRVD)
            frmContrattiRVD->scriviValori(valoriVeicolo(r));
    });
    tariffe::consegne().add(kTag, [](const TariffaRecord &r, qint64) {
        if (frmContrattiRVD)
            frmContrattiRVD->scriviValori(valoriTariffa(r));
    });
    prenotazioni::importazioni().add(kTag, [](const PrenotazioneRecord &r, qint64) {
        if (frmContrattiRVD)
            frmContrattiRVD->scriviValori(prenotazioni::valoriContratto(r));
    });
    // The contract search and the contracts to be settled scan the year open
    // here and load the chosen contract into this screen.
    contratti::archivioAperto() = [] {
        // Lets the contract lists find the year file open here: the trimmed text of lblFile, or
        // empty when no screen exists.
        return frmContrattiRVD ? text::trim(frmContrattiRVD->lblFile->text()) : QString();
    };
    // Unlike the lookups, a chosen contract is loaded together with its key, so the screen then
    // works on that stored record.
    contratti::consegne().add(kTag, [](const ContrattoRecord &r, qint64 k) {
        if (frmContrattiRVD)
            frmContrattiRVD->caricaScheda(r, k);
    });
}

// Withdraws the customer, vehicle, tariff and booking hand-backs registered in the constructor, so
// none reaches a destroyed screen.
TfrmContrattiRVD::~TfrmContrattiRVD()
{
    clienti::consegne().remove(kTag);
    autoparco::consegne().remove(kTag);
    tariffe::consegne().remove(kTag);
    prenotazioni::importazioni().remove(kTag);
}

// Adds the logo button and its link label beside the help icon, 24 pixels apart. A click on either
// opens the logo dialog, the same as btnLogo.
void TfrmContrattiRVD::buildYearPanel()
{
    QHBoxLayout *icons = creaPannelloAnno(QStringLiteral("Contratti di noleggio veicoli senza conducente"),
                                          QStringLiteral("QLineEdit { font: bold 24px 'Courier New'; }"));
    QWidget *box = imgGuida->parentWidget();
    icoLogo = kit::pictureButton(box, QStringLiteral("icoLogo"), QString());
    lnkWeb = kit::label(QStringLiteral("Imposta Logo Ditta"), box, QStringLiteral("lnkWeb"));
    icons->addSpacing(24);
    icons->addWidget(icoLogo);
    icons->addWidget(lnkWeb);
    kit::linkBehaviour(lnkWeb, icoLogo, [this] { btnLogoClick(); });
    lblFile->setText(QStringLiteral("FilePath"));
}

// Creates the boxes and the extra buttons. The money boxes start at "0,00", and the hidden
// lblInizio holds the numbering start, "1" until cmdNuovoClick reads the stored one.
void TfrmContrattiRVD::buildBoxes()
{
    creaCaselle();
    for (QLineEdit *m : {txtImporto, txtTotale, txtCauzione})
        m->setText(QStringLiteral("0,00"));

    lblInizio = kit::label(QStringLiteral("1"), this, QStringLiteral("lblInizio"));
    lblInizio->hide();
    // cmdSalvaClick clicks btnFocus to leave the edited box; the click also trims the company
    // name.
    connect(btnFocus, &QPushButton::clicked, this, [this] { txtDitta->setText(text::trim(txtDitta->text())); });
    btnCodFisc = kit::named(new QPushButton(QStringLiteral("?"), body()), QStringLiteral("btnCodFisc"));
    btnCodFisc->setFixedWidth(28);
    // With no focus policy, clicking the button leaves focus in the box being edited.
    btnCodFisc->setFocusPolicy(Qt::NoFocus);
    const QIcon importa = pictures::of(QStringLiteral("ImportaDati"));
    impCliente = kit::pictureButton(body(), QStringLiteral("impCliente"), QString(), importa);
    impVeicolo = kit::pictureButton(body(), QStringLiteral("impVeicolo"), QString(), importa);
    impTariffa = kit::pictureButton(body(), QStringLiteral("impTariffa"), QString(), importa);
    connect(btnCodFisc, &QPushButton::clicked, this, &TfrmContrattiRVD::btnCodFiscClick);
    // "P" beside the privacy controller: the privacy notice of this contract.
    btnPrivacy = kit::named(new QPushButton(QStringLiteral("P"), body()), QStringLiteral("btnPrivacy"));
    btnPrivacy->setFixedWidth(28);
    btnPrivacy->setFocusPolicy(Qt::NoFocus);
    connect(btnPrivacy, &QPushButton::clicked, this, &TfrmContrattiRVD::btnPrivacyClick);
    connect(impCliente, &QToolButton::clicked, this, &TfrmContrattiRVD::impClienteClick);
    connect(impVeicolo, &QToolButton::clicked, this, &TfrmContrattiRVD::impVeicoloClick);
    connect(impTariffa, &QToolButton::clicked, this, &TfrmContrattiRVD::impTariffaClick);
}

// Lays the boxes out in three columns of titled sections and wires the money boxes and the hints.
void TfrmContrattiRVD::buildLayout()
{
    kit::windowBackground(this, QColor(0xDC, 0xE6, 0xF0));
    workArea()->setStyleSheet(QStringLiteral("QLineEdit, QComboBox { font: 12px 'Verdana'; }"));
    // The sections: rows of boxes; -1 stands for the tax-code button, -2 for
    // Calcola, -3 for the "Saldato" check box, -4 for the privacy notice's "P".
    // The customer's name, the address and the two sites go under their
    // captions, the whole width of their section: the whole text in sight.
    // The colour has a row of its own, beside no drop-down.
    using contratti::ui::kSopra;
    // Each inner list is one row of box indexes; kSopra + n puts the caption of box n above it.
    // For example, {39, -2} is box 39 followed by cmdCalcola.
    const std::vector<ui::Sezione> colonne[3] = {
        {{u"Contratto", nullptr, {{0}, {1, 2}, {3}}},
         {u"Cliente", impCliente,
          {{kSopra + 4, 5}, {kSopra + 6}, {7}, {8, 9}, {10, -1}, {11}, {12}, {13, 14}, {15, 16}, {17}, {18, 19}, {20}}}},
        {{u"Veicolo", impVeicolo, {{21}, {22}, {23}, {24, 25}, {26}, {27}}},
         {u"Tariffa", impTariffa, {{28}, {29}, {30}, {31, 32}}},
         {u"Condizioni", nullptr, {{45}, {46}, {47}, {48, -4}, {49}}}},
        {{u"Noleggio", nullptr, {{33, 34}, {kSopra + 35}, {36, 37}, {kSopra + 38}, {39, -2}, {40}, {41, 42}, {43}, {44}, {-3}}}},
    };
    // Maps the negative row entries to their widgets; any other value yields no widget.
    const auto extra = [this](int i) -> QWidget * {
        switch (i) {
        case -1: return btnCodFisc;
        case -2: return cmdCalcola;
        case -3: return chkDaSaldare;
        case -4: return btnPrivacy;
        default: return nullptr;
        }
    };
    // Every box from 0 to kCaselle - 1, in record order, both for the layout and for the Enter
    // chain.
    std::vector<int> tutte(kCaselle);
    for (int i = 0; i < kCaselle; ++i)
        tutte[std::size_t(i)] = i;
    disponi(colonne, tutte, extra);

    // Enter walks the boxes in record order, Note back to Ditta.
    catena(tutte, QStringLiteral("rvd"));
    for (QLineEdit *m : {txtImporto, txtTotale, txtCauzione}) {
        // Box 31 is the amount, 32 the total and 43 the deposit. Their eff frame is hidden through
        // the money-box callback; when a box has no such frame, the callback does nothing.
        QFrame *eff = m_caselle.eff(m == txtImporto ? 31 : m == txtTotale ? 32 : 43);
        const QString nome = m == txtImporto ? QStringLiteral("Importo") : m == txtTotale ? QStringLiteral("Totale")
                                                                                          : QStringLiteral("Cauzione");
        money::campoImporto(m, nome, VarianteImporto::importo4(), 10, [eff] {
            if (eff)
                eff->hide();
        });
    }
    // Tool buttons are skipped here because the commands already got their hints from the table.
    // The three import buttons, which are also tool buttons, get theirs in the next loop.
    for (const auto &[name, h] : suggerimenti())
        if (QWidget *w = findChild<QWidget *>(QLatin1StringView(name)); w && !qobject_cast<QToolButton *>(w))
            hint(w, h);
    for (QToolButton *b : {impCliente, impVeicolo, impTariffa})
        for (const auto &[name, h] : suggerimenti())
            if (b->objectName() == QLatin1StringView(name))
                hint(b, h);
}

// Writes the pairs in order, so a control named twice keeps the later value.
void TfrmContrattiRVD::scriviValori(const std::vector<std::pair<QString, QString>> &valori)
{
    for (const auto &[controllo, valore] : valori)
        setTesto(controllo, valore);
}

// A spontaneous show, one coming from outside the program, keeps the screen as it is. Any other
// show resets it to a fresh start on the current year.
void TfrmContrattiRVD::showEvent(QShowEvent *event)
{
    EditorFrame::showEvent(event);
    if (event->spontaneous())
        return;
    const QStringList valori = leggiPredefiniti();
    int i = 0;
    for (const auto &[chiave, nome] : predefiniti())
        setTesto(QLatin1StringView(campo(QLatin1StringView(nome))->controllo), valori.value(i++));
    setWindowTitle(titoloFinestra());
    mostraAnno(true);
    txtAnno->setText(yearly::currentYear());
    PulisciScheda();
    txtAnno->setFocus(Qt::OtherFocusReason);
}

// Saves the default controls' texts in the order of predefiniti, the same order showEvent reads
// them back. A failed write only warns, and the window still closes.
void TfrmContrattiRVD::closeEvent(QCloseEvent *event)
{
    QStringList valori;
    for (const auto &[chiave, nome] : predefiniti())
        valori << testo(QLatin1StringView(campo(QLatin1StringView(nome))->controllo));
    if (!scriviPredefiniti(valori))
        platform::avviso(avvisoPredefiniti(), this);
    EditorFrame::closeEvent(event);
}

// Fills the boxes with the values of an empty record, then clears the Saldato flag, the
// attachments, the position label and the proposed number. Focus moves to the customer box only
// when that box is shown.
void TfrmContrattiRVD::PulisciScheda()
{
    m_caselle.scrivi(schedaVuota(scheda()).valori());
    chkDaSaldare->setChecked(false);
    clearAttachments();
    lblPosizione->clear();
    m_numero.dimentica();
    if (!txtCliente->isHidden())
        txtCliente->setFocus(Qt::OtherFocusReason);
}

void TfrmContrattiRVD::cmdNuovoClick()
{
    QString inizio = numerazione::leggiInizio(kTag);
    // A blank stored start, such as "  ", becomes "1"; any other text, such as "100", is kept as
    // read.
    lblInizio->setText(text::trim(inizio).isEmpty() ? QStringLiteral("1") : inizio);
    // The number comes first: when the year cannot be counted the contract on
    // the screen stays as it is.
    qint64 n = 0;
    // conta reads the count of the year file at path() into n, and numeroNuovo derives the
    // proposal from the start and that count. If either step fails, only the error is shown.
    const bool letto = conta(path(), n);
    const std::optional<QString> numero = letto ? numeroNuovo(lblInizio->text(), n) : std::nullopt;
    if (!numero) {
        platform::errore(archive::EditorTexts::accessErrorText(), this);
        return;
    }
    PulisciScheda();
    txtNumContratto->setText(*numero);
    // Remembers the proposal and the count it came from, so the link made in the constructor can
    // renumber the contract if that number is taken before it is stored.
    m_numero.proposto(*numero, n);
    txtData->setText(TodayText());
    txtDataInizio->setText(TodayText());
    txtOraInizio->setText(NowTimeText());
    txtCliente->setFocus(Qt::OtherFocusReason);
}

// Stores the contract on screen after checking it.
void TfrmContrattiRVD::cmdSalvaClick()
{
    // The box being edited is left first: a money box is normalised before
    // the contract is read.
    const int i = m_caselle.indice(focusWidget());
    // A money box that still has focus is normalised to the importo4 form, so the check and the
    // stored record see the normalised amount.
    if (i >= 0 && ui::casella(i).tipo == ui::Tipo::Importo)
        money::normalizza(m_caselle.linea(i), VarianteImporto::importo4());
    if (leaveField())
        btnFocus->click();
    const Esito e = controllaSalvataggio(scheda());
    // A failed check shows its message, moves focus to the control it names, and stores nothing.
    if (e.failed) {
        platform::showMessage(e.kind, e.message, this);
        focusOn(e.focus);
        return;
    }
    m_archivio->kinds.accessError = platform::MsgKind::Warning;
    // The store goes through m_numero, which holds the number proposed by cmdNuovoClick until the
    // contract is stored.
    m_numero.salva();
}


void TfrmContrattiRVD::cmdTrovaClick()
{
    // Each dialog is owned by a unique_ptr and destroyed when execModal returns. kTag in lblMemory
    // is the same key the chosen contract's hand-back is registered under.
    auto dlg = std::make_unique<TfrmTrovaContrattiRVD>(this);
    dlg->lblMemory->setText(kTag);
    platform::execModal(dlg.get());
}

void TfrmContrattiRVD::cmdDaSaldareClick()
{
    // Not marked: the list itself hands back to the "contrattirvd" entry.
    auto dlg = std::make_unique<TfrmDaSaldare>(this);
    platform::execModal(dlg.get());
}

void TfrmContrattiRVD::cmdImportaClick()
{
    auto dlg = std::make_unique<TfrmImpPrenotazioni>(this);
    dlg->lblMemory->setText(kTag);
    platform::execModal(dlg.get());
}

void TfrmContrattiRVD::cmdNumerazioneClick()
{
    numerazione::apri(this, kTag, QStringLiteral(" Impostazione inizio numerazione contratti"));
}

void TfrmContrattiRVD::cmdFileClick()
{
    openAttachments();
}

void TfrmContrattiRVD::btnLogoClick()
{
    auto dlg = std::make_unique<TfrmLogo>(this);
    platform::execModal(dlg.get());
}

void TfrmContrattiRVD::cmdStampaClick()
{
    auto dlg = std::make_unique<TfrmStampaLav>(this);
    platform::execModal(dlg.get());
}

void TfrmContrattiRVD::cmdWordClick()
{
    auto dlg = std::make_unique<TfrmStampaContrattoRVD>(this);
    // The literal equals kTag.
    dlg->lblMemory->setText(QStringLiteral("contrattirvd"));
    platform::execModal(dlg.get());
}

void TfrmContrattiRVD::cmdEsportaClick()
{
    auto dlg = std::make_unique<TfrmExpContratti>(this);
    platform::execModal(dlg.get());
}

// Copies the contract's data, trimmed, into the privacy dialog. txtData serves both as the
// contract date and as the date of signature, and the birth province comes from the drop-down's
// current text.
void TfrmContrattiRVD::btnPrivacyClick()
{
    auto dlg = std::make_unique<TfrmPrivacy>(this);
    const auto copia = [](QLineEdit *da, QLineEdit *in) { in->setText(text::trim(da->text())); };
    copia(txtNumContratto, dlg->txtNumContratto);
    copia(txtData, dlg->txtData);
    copia(txtDitta, dlg->txtDitta);
    copia(txtCliente, dlg->txtCliente);
    copia(txtCodFisc, dlg->txtCodFisc);
    copia(txtDataNasc, dlg->txtDataNasc);
    copia(txtComuneNasc, dlg->txtComuneNasc);
    copia(txtPrivacy, dlg->txtPrivacy);
    copia(txtLuogo, dlg->txtLuogoFirma);
    copia(txtData, dlg->txtDataFirma);
    dlg->txtProvNasc->setText(text::trim(txtProvNasc->currentText()));
    platform::execModal(dlg.get());
}

void TfrmContrattiRVD::btnCodFiscClick()
{
    // Passes the tax code untrimmed, exactly as typed.
    VerificaCodiceFiscale(this, txtCodFisc->text());
}

void TfrmContrattiRVD::impClienteClick()
{
    auto dlg = std::make_unique<TfrmTrovaClienti>(this);
    dlg->lblMemory->setText(kTag);
    platform::execModal(dlg.get());
}

void TfrmContrattiRVD::impVeicoloClick()
{
    auto dlg = std::make_unique<TfrmTrovaAutomezzi>(this);
    dlg->lblMemory->setText(kTag);
    platform::execModal(dlg.get());
}

void TfrmContrattiRVD::impTariffaClick()
{
    auto dlg = std::make_unique<TfrmTrovaTariffa>(this);
    dlg->lblMemory->setText(kTag);
    platform::execModal(dlg.get());
}

void TfrmContrattiRVD::cmdGuidaClick()
{
    showHelp();
}

void TfrmContrattiRVD::cmdEsciClick()
{
    close();
}
