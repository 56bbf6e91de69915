#include "contracts/frmContrattiRVD.h"

#include "bookings/Prenotazioni.h"
#include "bookings/frmImpPrenotazioni.h"
#include "common/Text.h"
#include "common/YearlyFile.h"
#include "common/ui/FocusHighlight.h"
#include "common/ui/MoneyField.h"
#include "common/ui/WindowKit.h"
#include "contracts/Consegne.h"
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

TfrmContrattiRVD *frmContrattiRVD = nullptr;

using namespace contratti;

namespace {

const QString kTag = QStringLiteral("contrattirvd");
const QString kBlu = QStringLiteral("#1F4E79");

enum class Tipo { Libero, Data, Importo, Cifre, MaiuscoloRifilato, Maiuscolo, Elenco, Provincia };

// The boxes in record order: caption, kind, alignment and drop-down list.
struct Casella
{
    const char16_t *etichetta;
    Tipo tipo = Tipo::Libero;
    Qt::Alignment allineamento = Qt::AlignLeft;
    const QStringList *(*elenco)() = nullptr;
};

const QStringList *veicoli() { return &listaVeicoli(); }
const QStringList *alimentazioni() { return &listaAlimentazione(); }
const QStringList *tariffe_() { return &listaTariffe(); }
const QStringList *livelli() { return &listaLivelli(); }
const QStringList *province() { return &listaProvince(); }

const Casella kTabella[TfrmContrattiRVD::kCaselle] = {
    {u"Ditta rotalis:"},
    {u"Contratto n.", Tipo::Libero, Qt::AlignHCenter},
    {u"Data stipula:", Tipo::Data, Qt::AlignHCenter},
    {u"Luogo stipula:"},
    {u"Cognome e nome Cliente:"},
    {u"Sesso:", Tipo::Maiuscolo, Qt::AlignHCenter},
    {u"Indirizzo e numero civico:"},
    {u"Comune di residenza:"},
    {u"Prov.", Tipo::Provincia, Qt::AlignLeft, province},
    {u"CAP:"},
    {u"Codice fiscale:", Tipo::MaiuscoloRifilato},
    {u"Tel."},
    {u"Data di nascita:", Tipo::Libero, Qt::AlignHCenter},
    {u"Comune di nascita:"},
    {u"Prov.", Tipo::Provincia, Qt::AlignLeft, province},
    {u"Tipo patente:", Tipo::Libero, Qt::AlignHCenter},
    {u"Numero:"},
    {u"Ente rilascio:"},
    {u"Data rilascio:", Tipo::Libero, Qt::AlignHCenter},
    {u"Data scadenza:", Tipo::Libero, Qt::AlignHCenter},
    {u"Conducente supplementare:"},
    {u"Tipo veicolo locato:", Tipo::Elenco, Qt::AlignLeft, veicoli},
    {u"Marca e modello:"},
    {u"Colore:"},
    {u"Alimentazione:", Tipo::Elenco, Qt::AlignLeft, alimentazioni},
    {u"Targa:", Tipo::MaiuscoloRifilato},
    {u"Posti:"},
    {u"Accessori in dotazione:"},
    {u"Tipologia tariffa:", Tipo::Elenco, Qt::AlignLeft, tariffe_},
    {u"Criterio conteggio:"},
    {u"Criterio calcolo eccedenza:"},
    {u"Importo unitario:", Tipo::Importo, Qt::AlignRight},
    {u"Importo totale:", Tipo::Importo, Qt::AlignRight},
    {u"Data inizio:", Tipo::Data, Qt::AlignHCenter},
    {u"Ora inizio:", Tipo::Libero, Qt::AlignHCenter},
    {u"Sede ritiro veicolo:"},
    {u"Data fine:", Tipo::Data, Qt::AlignHCenter},
    {u"Ora fine:", Tipo::Libero, Qt::AlignHCenter},
    {u"Sede riconsegna veicolo:"},
    {u"Totale giorni:", Tipo::Cifre, Qt::AlignHCenter},
    {u"Livello carburante:", Tipo::Elenco, Qt::AlignLeft, livelli},
    {u"Km partenza:", Tipo::Libero, Qt::AlignHCenter},
    {u"Km rientro:", Tipo::Libero, Qt::AlignHCenter},
    {u"Importo cauzione:", Tipo::Importo, Qt::AlignRight},
    {u"Difetti veicolo riscontrati al rientro:"},
    {u"Modalità di pagamento:"},
    {u"Foro competente:"},
    {u"Polizze assicurative e franchigie:"},
    {u"Titolare privacy:"},
    {u"Note:"},
};

// The tags of the three date boxes.
QString tagData(int i)
{
    switch (i) {
    case 2: return QStringLiteral("rvd_data");
    case 33: return QStringLiteral("rvd_datainizio");
    case 36: return QStringLiteral("rvd_datafine");
    default: return QString();
    }
}

// The contract's drop-downs complete nothing by themselves: what is typed stays.
QComboBox *dropDown(QWidget *parent, const QString &name, const QStringList &items)
{
    QComboBox *c = kit::dropDown(parent, name, items, 16);
    c->setCompleter(nullptr);
    c->lineEdit()->setObjectName(name + QStringLiteral("Edit"));
    return c;
}

QLabel *didascalia(const QString &text, QWidget *parent)
{
    QLabel *l = kit::label(text, parent);
    l->setStyleSheet(QStringLiteral("QLabel { font: 12px 'Tahoma'; color: #1F1F1F; }"));
    return l;
}

editor::FrameSettings impostazioni()
{
    editor::FrameSettings s;
    s.title = QStringLiteral("Contratti di noleggio veicoli senza conducente");
    s.commands = editor::Place::Column;
    s.columns = 2;
    s.pictureSize = 24;
    s.navigationCaptions = false;
    s.margins = QMargins(8, 6, 8, 0);
    s.spacing = 6;
    s.ready = QStringLiteral("Pronto per inserire una nuova scheda...");
    s.statusStyle = QStringLiteral("QFrame#panStatus { background: #1565C0; }");
    s.attachmentsTag = kTag;
    s.helpTitle = titoloGuida;
    s.helpText = testoGuida;
    return s;
}

} // namespace

TfrmContrattiRVD::TfrmContrattiRVD(QWidget *parent)
    : EditorFrame(QStringLiteral("frmContrattiRVD"), titoloFinestra(), impostazioni(), parent)
{
    auto run = [this](void (TfrmContrattiRVD::*handler)()) { return [this, handler] { (this->*handler)(); }; };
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
    setNavigation(run(&TfrmContrattiRVD::cmdPrimoClick), run(&TfrmContrattiRVD::cmdIndietroClick),
                  run(&TfrmContrattiRVD::cmdAvantiClick), run(&TfrmContrattiRVD::cmdUltimoClick));
    for (const char *n : {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"})
        hint(findChild<QToolButton *>(QLatin1StringView(n)), hintOf(n));

    buildBoxes();
    buildLayout();
    buildYearPanel();
    mostraAnno(true);

    m_archivio = std::make_unique<archive::ArchiveEditor<ContrattoRecord>>(
        this, lblPosizione, [this] { return path(); },
        [this](const ContrattoRecord &r, qint64 k) { caricaScheda(r, k); },
        [this](ContrattoRecord &r) { r = scheda().record(); });
    m_archivio->kinds.accessError = platform::MsgKind::Warning;

    kit::noAutoDefault(this);

    // What the lookups and the booking import hand to this screen.
    clienti::consegne().add(kTag, [](const ClienteRecord &r, qint64) {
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
}

TfrmContrattiRVD::~TfrmContrattiRVD()
{
    clienti::consegne().remove(kTag);
    autoparco::consegne().remove(kTag);
    tariffe::consegne().remove(kTag);
    prenotazioni::importazioni().remove(kTag);
}

void TfrmContrattiRVD::buildYearPanel()
{
    panAvvio = kit::named(new QWidget(this), QStringLiteral("panAvvio"));
    auto *outer = new QVBoxLayout(panAvvio);
    auto *box = kit::named(new QFrame(panAvvio), QStringLiteral("shpAvvio"));
    box->setStyleSheet(QStringLiteral("QFrame#shpAvvio { background: white; border: 1px solid #87ceeb; border-radius: 8px; }"));
    auto *g = new QGridLayout(box);
    g->setContentsMargins(36, 24, 36, 24);
    g->setVerticalSpacing(14);

    QLabel *title = kit::label(QStringLiteral("Contratti di noleggio veicoli senza conducente"), box);
    title->setStyleSheet(QStringLiteral("QLabel { font: bold 22px 'Arial'; color: %1; }").arg(kBlu));
    QLabel *prompt = kit::label(QStringLiteral("Indicare l'anno solare e premere Apri."), box, QStringLiteral("lblApri"));
    prompt->setStyleSheet(QStringLiteral("QLabel { font: 13px 'Tahoma'; }"));
    txtAnno = kit::named(new QLineEdit(box), QStringLiteral("txtAnno"));
    kit::setTypingRule(txtAnno, kit::digitsOnly(4));
    txtAnno->setStyleSheet(QStringLiteral("QLineEdit { font: bold 24px 'Courier New'; }"));
    txtAnno->setAlignment(Qt::AlignCenter);
    txtAnno->setFixedWidth(120);
    btnApri = kit::named(new QPushButton(QStringLiteral("Apri"), box), QStringLiteral("btnApri"));
    btnApri->setMinimumHeight(34);
    imgGuida = kit::pictureButton(box, QStringLiteral("imgGuida"), QStringLiteral("Guida"),
                                  style()->standardIcon(QStyle::SP_DialogHelpButton));
    imgEsci = kit::pictureButton(box, QStringLiteral("imgEsci"), QStringLiteral("Esci"),
                                 style()->standardIcon(QStyle::SP_DialogCloseButton));
    icoLogo = kit::pictureButton(box, QStringLiteral("icoLogo"), QString(), style()->standardIcon(QStyle::SP_DesktopIcon));
    lnkWeb = kit::label(QStringLiteral("Imposta Logo Ditta"), box, QStringLiteral("lnkWeb"));

    g->addWidget(title, 0, 0, 1, 2, Qt::AlignHCenter);
    g->addWidget(prompt, 1, 0, 1, 2, Qt::AlignHCenter);
    g->addWidget(txtAnno, 2, 0, Qt::AlignRight);
    g->addWidget(btnApri, 2, 1, Qt::AlignLeft);
    auto *icons = new QHBoxLayout;
    icons->addWidget(imgGuida);
    icons->addWidget(imgEsci);
    icons->addSpacing(24);
    icons->addWidget(icoLogo);
    icons->addWidget(lnkWeb);
    g->addLayout(icons, 3, 0, 1, 2, Qt::AlignHCenter);

    outer->addStretch();
    auto *h = new QHBoxLayout;
    h->addStretch();
    h->addWidget(box);
    h->addStretch();
    outer->addLayout(h);
    outer->addStretch();
    if (auto *root = qobject_cast<QBoxLayout *>(layout()))
        root->insertWidget(0, panAvvio, 1);

    kit::enterMovesTo(txtAnno, btnApri);
    connect(btnApri, &QPushButton::clicked, this, &TfrmContrattiRVD::btnApriClick);
    connect(imgGuida, &QToolButton::clicked, this, &TfrmContrattiRVD::cmdGuidaClick);
    connect(imgEsci, &QToolButton::clicked, this, &TfrmContrattiRVD::cmdEsciClick);
    kit::linkBehaviour(lnkWeb, icoLogo, [this] { btnLogoClick(); });
}

void TfrmContrattiRVD::buildBoxes()
{
    const std::vector<Campo> &t = campi();
    for (int i = 0; i < kCaselle; ++i) {
        const Casella &c = kTabella[i];
        const QString name = QLatin1StringView(t[std::size_t(i)].controllo);
        QWidget *w = c.elenco ? static_cast<QWidget *>(dropDown(body(), name, *c.elenco()))
                              : kit::named(new QLineEdit(body()), name);
        m_box[std::size_t(i)] = w;
        QLineEdit *e = kit::lineEditOf(w);
        e->setAlignment(c.allineamento | Qt::AlignVCenter);
        const int capacita = t[std::size_t(i)].capacita;
        switch (c.tipo) {
        case Tipo::Cifre: kit::setTypingRule(e, kit::digitsOnly(capacita)); break;
        case Tipo::Maiuscolo: kit::setTypingRule(e, kit::upperCase(capacita)); break;
        case Tipo::Importo:
        case Tipo::Data: break; // their own rules below
        default: kit::setTypingRule(e, kit::limit(capacita)); break;
        }
        if (c.tipo == Tipo::MaiuscoloRifilato || c.tipo == Tipo::Provincia) {
            // Trimmed and in upper case while typing.
            connect(e, &QLineEdit::textEdited, e, [e](const QString &typed) {
                const QString fixed = text::upperAZ(text::trim(typed));
                if (fixed != typed) {
                    const int cursor = std::min<int>(e->cursorPosition(), int(fixed.size()));
                    e->setText(fixed);
                    e->setCursorPosition(cursor);
                }
            });
        }
    }
    auto line = [this](int i) { return static_cast<QLineEdit *>(m_box[std::size_t(i)]); };
    auto combo = [this](int i) { return static_cast<QComboBox *>(m_box[std::size_t(i)]); };
    txtDitta = line(0), txtNumContratto = line(1), txtData = line(2), txtLuogo = line(3);
    txtCliente = line(4), txtSesso = line(5), txtIndirizzoRes = line(6), txtComuneRes = line(7);
    txtProvRes = combo(8), txtCapRes = line(9), txtCodFisc = line(10), txtRecapito = line(11);
    txtDataNasc = line(12), txtComuneNasc = line(13), txtProvNasc = combo(14), txtTipoPat = line(15);
    txtNumPat = line(16), txtEnteRil = line(17), txtDataRil = line(18), txtDataSca = line(19);
    txtConducente = line(20), txtVeicolo = combo(21), txtMarca = line(22), txtColore = line(23);
    txtAlimentazione = combo(24), txtTarga = line(25), txtPosti = line(26), txtImpianti = line(27);
    txtTariffa = combo(28), txtConteggio = line(29), txtEccedenza = line(30), txtImporto = line(31);
    txtTotale = line(32), txtDataInizio = line(33), txtOraInizio = line(34), txtSedeRit = line(35);
    txtDataFine = line(36), txtOraFine = line(37), txtSedeRic = line(38), txtTotGiorni = line(39);
    txtLivello = combo(40), txtKmParte = line(41), txtKmRientro = line(42), txtCauzione = line(43);
    txtDifetti = line(44), txtPagamento = line(45), txtForo = line(46), txtAssicurazioni = line(47);
    txtPrivacy = line(48), txtNote = line(49);
    for (QLineEdit *m : {txtImporto, txtTotale, txtCauzione})
        m->setText(QStringLiteral("0,00"));

    chkDaSaldare = kit::named(new QCheckBox(QStringLiteral("Saldato"), body()), QStringLiteral("chkDaSaldare"));
    lblFile = kit::label(QStringLiteral("FilePath"), this, QStringLiteral("lblFile"));
    lblFile->hide();
    lblInizio = kit::label(QStringLiteral("1"), this, QStringLiteral("lblInizio"));
    lblInizio->hide();
    btnFocus = kit::named(new QPushButton(this), QStringLiteral("btnFocus"));
    btnFocus->hide();
    connect(btnFocus, &QPushButton::clicked, this, [this] { txtDitta->setText(text::trim(txtDitta->text())); });
    btnCodFisc = kit::named(new QPushButton(QStringLiteral("?"), body()), QStringLiteral("btnCodFisc"));
    btnCodFisc->setFixedWidth(28);
    btnCodFisc->setFocusPolicy(Qt::NoFocus);
    cmdCalcola = kit::named(new QPushButton(QStringLiteral("Calcola"), body()), QStringLiteral("cmdCalcola"));
    impCliente = kit::pictureButton(body(), QStringLiteral("impCliente"), QString(), style()->standardIcon(QStyle::SP_ArrowRight));
    impVeicolo = kit::pictureButton(body(), QStringLiteral("impVeicolo"), QString(), style()->standardIcon(QStyle::SP_ArrowRight));
    impTariffa = kit::pictureButton(body(), QStringLiteral("impTariffa"), QString(), style()->standardIcon(QStyle::SP_ArrowRight));
    connect(btnCodFisc, &QPushButton::clicked, this, &TfrmContrattiRVD::btnCodFiscClick);
    // "P" beside the privacy controller: the privacy notice of this contract.
    btnPrivacy = kit::named(new QPushButton(QStringLiteral("P"), body()), QStringLiteral("btnPrivacy"));
    btnPrivacy->setFixedWidth(28);
    btnPrivacy->setFocusPolicy(Qt::NoFocus);
    connect(btnPrivacy, &QPushButton::clicked, this, &TfrmContrattiRVD::btnPrivacyClick);
    connect(cmdCalcola, &QPushButton::clicked, this, &TfrmContrattiRVD::cmdCalcolaClick);
    connect(impCliente, &QToolButton::clicked, this, &TfrmContrattiRVD::impClienteClick);
    connect(impVeicolo, &QToolButton::clicked, this, &TfrmContrattiRVD::impVeicoloClick);
    connect(impTariffa, &QToolButton::clicked, this, &TfrmContrattiRVD::impTariffaClick);
}

void TfrmContrattiRVD::buildLayout()
{
    setStyleSheet(QStringLiteral("TfrmContrattiRVD { background: #DCE6F0; }"
                                 "QLineEdit, QComboBox { font: 12px 'Verdana'; }"));
    // The sections: rows of boxes; -1 stands for the tax-code button, -2 for
    // Calcola, -3 for the "Saldato" check box, -4 for the privacy notice's "P".
    struct Sezione
    {
        const char16_t *titolo;
        QToolButton *importa;
        std::vector<std::vector<int>> righe;
    };
    const Sezione colonne[3][3] = {
        {{u"Contratto", nullptr, {{0}, {1, 2}, {3}}},
         {u"Cliente", impCliente,
          {{4, 5}, {6}, {7}, {8, 9}, {10, -1, 11}, {12}, {13, 14}, {15, 16}, {17}, {18, 19}, {20}}},
         {nullptr, nullptr, {}}},
        {{u"Veicolo", impVeicolo, {{21, 23}, {22}, {24, 25}, {26}, {27}}},
         {u"Tariffa", impTariffa, {{28}, {29}, {30}, {31, 32}}},
         {u"Condizioni", nullptr, {{45}, {46}, {47}, {48, -4}, {49}}}},
        {{u"Noleggio", nullptr, {{33, 34}, {35}, {36, 37}, {38}, {39, -2}, {40}, {41, 42}, {43}, {44}, {-3}}},
         {nullptr, nullptr, {}},
         {nullptr, nullptr, {}}},
    };
    auto *grid = new QHBoxLayout(body());
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(8);
    const int larghezze[3] = {4, 4, 3};
    int n = 0;
    for (const auto &colonna : colonne) {
        auto *col = new QVBoxLayout;
        col->setSpacing(8);
        for (const Sezione &s : colonna) {
            if (!s.titolo)
                continue;
            auto *f = kit::named(new QFrame(body()), QStringLiteral("shpSezione"));
            f->setStyleSheet(QStringLiteral("QFrame#shpSezione { background: white; border-radius: 6px; }"));
            clearsHint(f);
            auto *v = new QVBoxLayout(f);
            v->setContentsMargins(10, 6, 10, 8);
            v->setSpacing(4);
            auto *head = new QHBoxLayout;
            QLabel *t = kit::label(QString::fromUtf16(s.titolo), f);
            t->setStyleSheet(QStringLiteral("QLabel { background: %1; color: white; font: bold 13px 'Verdana';"
                                            " padding: 2px 8px; border-radius: 4px; }")
                                 .arg(kBlu));
            head->addWidget(t, 0, Qt::AlignVCenter);
            if (s.importa) {
                s.importa->setParent(f);
                s.importa->setIconSize(QSize(20, 20));
                head->addWidget(s.importa, 0, Qt::AlignVCenter);
            }
            head->addStretch(1);
            v->addLayout(head);
            for (const std::vector<int> &riga : s.righe) {
                auto *h = new QHBoxLayout;
                h->setSpacing(6);
                for (int i : riga) {
                    if (i == -1) {
                        btnCodFisc->setParent(f);
                        h->addWidget(btnCodFisc);
                    } else if (i == -2) {
                        cmdCalcola->setParent(f);
                        h->addWidget(cmdCalcola);
                    } else if (i == -3) {
                        chkDaSaldare->setParent(f);
                        h->addWidget(chkDaSaldare);
                    } else if (i == -4) {
                        btnPrivacy->setParent(f);
                        h->addWidget(btnPrivacy);
                    } else {
                        QWidget *w = m_box[std::size_t(i)];
                        w->setParent(f);
                        h->addWidget(didascalia(QString::fromUtf16(kTabella[i].etichetta), f));
                        // Short fields keep to their size, the others share the row.
                        const int cap = campi()[std::size_t(i)].capacita;
                        if (cap <= 5 && kTabella[i].tipo != Tipo::Cifre)
                            w->setFixedWidth(cap <= 2 ? 58 : 64);
                        else if (cap <= 16)
                            w->setMinimumWidth(92);
                        h->addWidget(w, cap <= 16 ? 0 : 1);
                    }
                }
                if (riga.size() == 1 && riga[0] >= 0 && campi()[std::size_t(riga[0])].capacita <= 30
                    && kTabella[riga[0]].tipo != Tipo::Elenco)
                    h->addStretch(1);
                v->addLayout(h);
            }
            v->addStretch(1);
            col->addWidget(f);
        }
        col->addStretch(1);
        grid->addLayout(col, larghezze[n++]);
    }
    for (int i = 0; i < kCaselle; ++i)
        m_eff[std::size_t(i)] = focus::eff(m_box[std::size_t(i)]);

    // Permanent tints: the contract's heading and the two return fields.
    for (QWidget *w : {static_cast<QWidget *>(txtDitta), static_cast<QWidget *>(txtNumContratto),
                       static_cast<QWidget *>(txtData), static_cast<QWidget *>(txtLuogo)})
        focus::EvidenziaCampo(w, focus::AliceBlue);
    for (QWidget *w : {static_cast<QWidget *>(txtKmRientro), static_cast<QWidget *>(txtDifetti)})
        focus::EvidenziaCampo(w, focus::Beige);

    // Enter walks the boxes in record order, Note back to Ditta; the tab
    // order adds "Saldato" after DataSca and Calcola after TotGiorni.
    for (int i = 0; i < kCaselle; ++i) {
        QWidget *from = m_box[std::size_t(i)];
        QWidget *to = m_box[std::size_t((i + 1) % kCaselle)];
        if (tagData(i).isEmpty())
            kit::enterMovesTo(from, to);
        else
            datebox::attach(static_cast<QLineEdit *>(from), tagData(i), to);
    }
    QWidget *prev = nullptr;
    for (int i = 0; i < kCaselle; ++i) {
        QWidget *w = m_box[std::size_t(i)];
        if (prev)
            setTabOrder(prev, w);
        prev = w;
        if (i == 19) {
            setTabOrder(prev, chkDaSaldare);
            prev = chkDaSaldare;
        } else if (i == 39) {
            setTabOrder(prev, cmdCalcola);
            prev = cmdCalcola;
        }
    }
    for (QLineEdit *m : {txtImporto, txtTotale, txtCauzione}) {
        QFrame *eff = m_eff[std::size_t(m == txtImporto ? 31 : m == txtTotale ? 32 : 43)];
        money::campoImporto(m, VarianteImporto::importo4(), 10, [eff] {
            if (eff)
                eff->hide();
        });
    }
    // Leaving a province box tidies a text that a dialog wrote into it.
    for (QComboBox *c : {txtProvRes, txtProvNasc})
        kit::onEvent(c->lineEdit(), [c](QObject *, QEvent *e) {
            if (e->type() == QEvent::FocusOut) {
                const QString fixed = text::upperAZ(text::trim(c->currentText()));
                if (fixed != c->currentText())
                    c->setEditText(fixed);
            }
            return false;
        });

    for (const auto &[name, h] : suggerimenti())
        if (QWidget *w = findChild<QWidget *>(QLatin1StringView(name)); w && !qobject_cast<QToolButton *>(w))
            hint(w, h);
    for (QToolButton *b : {impCliente, impVeicolo, impTariffa})
        for (const auto &[name, h] : suggerimenti())
            if (b->objectName() == QLatin1StringView(name))
                hint(b, h);
}

void TfrmContrattiRVD::mostraAnno(bool anno)
{
    panAvvio->setVisible(anno);
    for (const char *name : {"panContainer", "panComandi", "panStatus", "panTestata"})
        if (auto *w = findChild<QWidget *>(QLatin1StringView(name)))
            w->setVisible(!anno);
}

QWidget *TfrmContrattiRVD::casella(const QString &controllo) const
{
    for (QWidget *w : m_box)
        if (w->objectName() == controllo)
            return w;
    return nullptr;
}

QString TfrmContrattiRVD::testo(const QString &controllo) const
{
    QWidget *w = casella(controllo);
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    return QString();
}

void TfrmContrattiRVD::setTesto(const QString &controllo, const QString &valore)
{
    QWidget *w = casella(controllo);
    if (auto *c = qobject_cast<QComboBox *>(w)) {
        c->setCurrentIndex(-1);
        c->setEditText(valore);
    } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
        e->setText(valore);
    }
}

Scheda TfrmContrattiRVD::scheda() const
{
    Scheda s;
    for (int i = 0; i < kCaselle; ++i)
        s.valori()[i] = testo(m_box[std::size_t(i)]->objectName());
    s.set("Saldato", chkDaSaldare->isChecked() ? flag::yes() : flag::no());
    const auto labels = attachmentLabels();
    const char *nomi[6] = {"File01", "File02", "File03", "Desc01", "Desc02", "Desc03"};
    for (int i = 0; i < 6; ++i)
        s.set(nomi[i], labels[std::size_t(i)]->text());
    return s;
}

void TfrmContrattiRVD::caricaScheda(const ContrattoRecord &r, qint64 k)
{
    const Scheda s(r);
    for (int i = 0; i < kCaselle; ++i)
        setTesto(m_box[std::size_t(i)]->objectName(), s.valori()[i]);
    if (const auto f = flag::load(r.Saldato))
        chkDaSaldare->setChecked(*f);
    setAttachments({s["File01"], s["File02"], s["File03"], s["Desc01"], s["Desc02"], s["Desc03"]});
    lblPosizione->setText(k > 0 ? QString::number(k) : QString());
}

void TfrmContrattiRVD::scriviValori(const std::vector<std::pair<QString, QString>> &valori)
{
    for (const auto &[controllo, valore] : valori)
        setTesto(controllo, valore);
}

QString TfrmContrattiRVD::path() const
{
    return text::trim(lblFile->text());
}

void TfrmContrattiRVD::focusOn(const QString &controllo)
{
    if (controllo.isEmpty())
        return;
    if (QWidget *w = findChild<QWidget *>(controllo))
        w->setFocus(Qt::OtherFocusReason);
}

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

void TfrmContrattiRVD::closeEvent(QCloseEvent *event)
{
    QStringList valori;
    for (const auto &[chiave, nome] : predefiniti())
        valori << testo(QLatin1StringView(campo(QLatin1StringView(nome))->controllo));
    if (!scriviPredefiniti(valori))
        platform::avviso(avvisoPredefiniti(), this);
    EditorFrame::closeEvent(event);
}

void TfrmContrattiRVD::btnApriClick()
{
    if (!yearly::validYear(txtAnno->text())) {
        platform::avviso(yearly::yearWarning(), this);
        txtAnno->setFocus(Qt::OtherFocusReason);
        return;
    }
    lblFile->setText(archivePath(txtAnno->text()));
    setWindowTitle(titoloFinestra(txtAnno->text()));
    mostraAnno(false);
    PulisciScheda();
}

void TfrmContrattiRVD::PulisciScheda()
{
    const Scheda vuota = schedaVuota(scheda());
    for (int i = 0; i < kCaselle; ++i)
        setTesto(m_box[std::size_t(i)]->objectName(), vuota.valori()[i]);
    chkDaSaldare->setChecked(false);
    clearAttachments();
    lblPosizione->clear();
    if (!txtCliente->isHidden())
        txtCliente->setFocus(Qt::OtherFocusReason);
}

void TfrmContrattiRVD::cmdNuovoClick()
{
    QString inizio = numerazione::leggiInizio(kTag);
    lblInizio->setText(text::trim(inizio).isEmpty() ? QStringLiteral("1") : inizio);
    qint64 n = 0;
    const bool letto = conta(path(), n);
    PulisciScheda();
    const std::optional<QString> numero = letto ? numeroNuovo(lblInizio->text(), n) : std::nullopt;
    if (!numero) {
        platform::errore(archive::EditorTexts::accessErrorText(), this);
        return;
    }
    txtNumContratto->setText(*numero);
    txtData->setText(TodayText());
    txtDataInizio->setText(TodayText());
    txtOraInizio->setText(NowTimeText());
    txtCliente->setFocus(Qt::OtherFocusReason);
}

// The box being edited gives up the focus, as when the focus moves to the
// hidden btnFocus: its highlight goes and a money box is normalised before
// the contract is read. Qt never focuses a hidden button, so the exit rules
// run here directly.
void TfrmContrattiRVD::leaveField()
{
    QWidget *fw = focusWidget();
    if (!fw)
        return;
    for (int i = 0; i < kCaselle; ++i) {
        QWidget *w = m_box[std::size_t(i)];
        if (fw != w && !w->isAncestorOf(fw))
            continue;
        if (QFrame *eff = m_eff[std::size_t(i)])
            eff->hide();
        if (kTabella[i].tipo == Tipo::Importo)
            money::normalizza(static_cast<QLineEdit *>(w), VarianteImporto::importo4());
        break;
    }
    fw->clearFocus();
    btnFocus->click();
}

void TfrmContrattiRVD::cmdSalvaClick()
{
    leaveField();
    const Esito e = controllaSalvataggio(scheda());
    if (e.failed) {
        platform::showMessage(e.kind, e.message, this);
        focusOn(e.focus);
        return;
    }
    run(&archive::ArchiveEditor<ContrattoRecord>::cmdSalva, platform::MsgKind::Warning);
}

void TfrmContrattiRVD::run(archive::Outcome (archive::ArchiveEditor<ContrattoRecord>::*command)(),
                           platform::MsgKind accessKind)
{
    m_archivio->kinds.accessError = accessKind;
    ((*m_archivio).*command)();
}

void TfrmContrattiRVD::cmdPrimoClick()
{
    run(&archive::ArchiveEditor<ContrattoRecord>::cmdPrimo, platform::MsgKind::Warning);
}
void TfrmContrattiRVD::cmdIndietroClick()
{
    run(&archive::ArchiveEditor<ContrattoRecord>::cmdIndietro, platform::MsgKind::Error);
}
void TfrmContrattiRVD::cmdAvantiClick()
{
    run(&archive::ArchiveEditor<ContrattoRecord>::cmdAvanti, platform::MsgKind::Error);
}
void TfrmContrattiRVD::cmdUltimoClick()
{
    run(&archive::ArchiveEditor<ContrattoRecord>::cmdUltimo, platform::MsgKind::Error);
}

void TfrmContrattiRVD::cmdCalcolaClick()
{
    QString giorni;
    const Esito e = calcolaGiorni(txtDataInizio->text(), txtDataFine->text(), giorni);
    if (e.failed) {
        platform::showMessage(e.kind, e.message, this);
        focusOn(e.focus);
        return;
    }
    txtTotGiorni->setText(giorni);
}

void TfrmContrattiRVD::cmdTrovaClick()
{
    auto dlg = std::make_unique<TfrmTrovaContrattiRVD>(this);
    dlg->lblMemory->setText(kTag);
    platform::execModal(dlg.get());
}

void TfrmContrattiRVD::cmdDaSaldareClick()
{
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
    dlg->lblMemory->setText(QStringLiteral("contrattirvd"));
    platform::execModal(dlg.get());
}

void TfrmContrattiRVD::cmdEsportaClick()
{
    auto dlg = std::make_unique<TfrmExpContratti>(this);
    platform::execModal(dlg.get());
}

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
