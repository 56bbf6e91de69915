/*
 * The fines editor screen. It creates 39 boxes (three of them editable lists), a pending check box
 * and a fiscal-code button, lays them out in seven coloured panels on an EditorFrame, and links
 * them to the fines archive through an ArchiveEditor. Records arrive through caricaScheda, both
 * from navigation and from the search, pending and import windows, which reach it through
 * registries filled in the constructor under the tag "multe". Saving first runs controllaSalva on
 * valori(); compilaScheda is the function the archive editor uses to fill a record. Default values
 * are loaded when the screen is shown and written back when it closes.
 */
#include "fines/frmMulte.h"

#include "common/Text.h"
#include "common/ui/BoxWidth.h"
#include "common/ui/CommandPictures.h"
#include "common/ui/FocusHighlight.h"
#include "common/ui/MoneyField.h"
#include "common/ui/WindowKit.h"
#include "customers/Clienti.h"
#include "dialogs/frmCodFisc.h"
#include "dialogs/frmPartitaIva.h"
#include "dialogs/ui/DialogKit.h"
#include "fines/DidascalieMulta.h"
#include "fines/Impostazioni.h"
#include "fines/ImportaContratto.h"
#include "fines/frmImpContrattiRVD.h"
#include "fines/frmExpMulte.h"
#include "fines/frmSospeso.h"
#include "fines/frmStampaRicorso.h"
#include "fines/frmTrovaMulte.h"
#include "platform/Clock.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"
#include "tariffs/Tariffario.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

// The global is tested by every registered callback, which does nothing, or returns empty values,
// when it holds no screen.
screens::Screen<TfrmMulte> frmMulte{"frmMulte"};

namespace {

// Boxes by field index (0..38).
enum : int {
    cDitta, cNomeCont, cTelCont, cNumVerb, cDataVerb, cEnteVerb, cCittaVerb, cAgente, cDataNot, cImporto,
    cProprietario, cCliente, cIndirizzoRes, cComuneRes, cProvRes, cCapRes, cCodFisc, cRecapito, cDataNasc,
    cComuneNasc, cProvNasc, cNumContratto, cDataContratto, cDataInizio, cOraInizio, cDataFine, cOraFine,
    cVeicolo, cMarca, cModello, cTarga, cInfrazione, cArticolo, cDataInf, cOraInf, cEsito, cLuogo, cData, cFirma,
};

// The caption of each box.
const char *const kEtichette[multe::kCaselle] = {
    "Ditta noleggio:", "Nome contatto:", "Tel. contatto:", "Verbale n.", "Data verbale:", "Ente emittente:",
    "Città:", "Agente accertatore:", "Data notifica:", "Importo sanzione:", "Proprietario veicolo:",
    "Cliente responsabile:", "Residente in Via / Piazza e numero civico:", "Comune di residenza:", "Prov.", "CAP:",
    "Codice fiscale:", "Tel.", "Data di nascita:", "Comune di nascita:", "Prov.", "Contratto n.",
    "Data contratto:", "Data inizio noleggio:", "Ora inizio:", "Data fine noleggio:", "Ora fine:", "Tipo veicolo:",
    "Marca e modello:", "Colore:", "Targa:", "Infrazione:", "Articolo violato:", "Data infrazione:",
    "Ora infrazione:", "Esito ricorso:", "Luogo:", "Data:", "Firma:",
};

// Dates, times and the contract number are centred; the amount is right-aligned separately, in
// buildFields.
bool centrato(int i)
{
    switch (i) {
    case cDataVerb: case cDataNot: case cDataNasc: case cNumContratto: case cDataContratto: case cDataInizio:
    case cOraInizio: case cDataFine: case cOraFine: case cDataInf: case cOraInf: case cData:
        return true;
    default:
        return false;
    }
}

// These four boxes get the trimmed upper-case typing rule instead of the plain length limit.
bool maiuscolo(int i)
{
    return i == cCodFisc || i == cTarga || i == cProvRes || i == cProvNasc;
}

// An edit box with a list: the list proposes, the box takes any text.
QComboBox *elenco(QWidget *parent, const QString &name, const QStringList &voci)
{
    auto *c = kit::named(new QComboBox(parent), name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(voci);
    c->setMaxVisibleItems(20);
    c->setCurrentIndex(-1);
    c->setEditText(QString());
    // Returns true only for wheel events. This consumes them, so scrolling the form over a list
    // never changes its entry.
    kit::onEvent(c, [](QObject *, QEvent *e) { return e->type() == QEvent::Wheel; });
    // About to take the focus: no item of the list is selected, the text stays.
    kit::onEvent(c->lineEdit(), [c](QObject *, QEvent *e) {
        // If an item is still selected when the box takes the focus, the index is set to -1 and
        // the same text is written back. The blocker keeps these two steps from emitting change
        // signals.
        if (e->type() == QEvent::FocusIn && c->currentIndex() >= 0) {
            const QString t = c->currentText();
            const QSignalBlocker block(c);
            c->setCurrentIndex(-1);
            c->setEditText(t);
        }
        // Returning false lets the focus event still reach the line edit.
        return false;
    });
    return c;
}

// A white panel with a small drawn icon at its left.
QFrame *pannello(QWidget *parent, QColor colore, QGridLayout *&griglia)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QStringLiteral("panCampi"));
    f->setStyleSheet(QStringLiteral("QFrame#panCampi { background: white; border-radius: 6px; }"));
    auto *h = new QHBoxLayout(f);
    h->setContentsMargins(8, 4, 10, 6);
    h->setSpacing(10);
    // The 28×28 transparent pixmap receives a coloured disc with a white rounded rectangle on it.
    // The painter lives in its own scope so that painting ends before the pixmap goes to the
    // label.
    QPixmap pm(28, 28);
    pm.fill(Qt::transparent);
    {
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(colore);
        p.drawEllipse(QRectF(2, 2, 24, 24));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(9, 7, 10, 14), 2, 2);
    }
    auto *icona = new QLabel(f);
    icona->setPixmap(pm);
    h->addWidget(icona, 0, Qt::AlignTop | Qt::AlignLeft);
    // The grid goes back through the reference parameter, so the caller's riempi fills this panel.
    // Vertical spacing 0 keeps each caption tight against its box.
    griglia = new QGridLayout;
    griglia->setHorizontalSpacing(10);
    griglia->setVerticalSpacing(0);
    h->addLayout(griglia, 1);
    return f;
}

editor::FrameSettings impostazioni()
{
    editor::FrameSettings s;
    s.commands = editor::Place::Bar;
    s.pictureSize = 28;
    s.navigationPictureSize = 24;
    s.positionStyle = QStringLiteral("QLabel#lblPosizione { background: white; font: bold 16px 'Verdana'; color: #000080; }");
    s.positionMinWidth = 56;
    s.background = QStringLiteral("#1E3A6E");
    s.groupStyle = QStringLiteral("QFrame#grpComandi { background: white; border-radius: 6px; }");
    s.margins = QMargins(8, 8, 8, 0);
    s.spacing = 6;
    s.ready = QStringLiteral("Pronto per stampare una nuova scheda...");
    s.statusStyle = QStringLiteral("QFrame#panStatus { background: #000080; }");
    s.infoStyle = QStringLiteral("QLabel { color: white; font: 12px 'Tahoma'; padding: 3px; }");
    s.attachmentsTag = QStringLiteral("multe");
    s.helpTitle = multe::titoloGuida;
    s.helpText = multe::testoGuida;
    return s;
}

} // namespace

TfrmMulte::TfrmMulte(QWidget *parent)
    : EditorFrame(QStringLiteral("frmMulte"), QStringLiteral(" Rotalis R.V.D. 5.0 - Gestione ricorsi contro multe"),
                  impostazioni(), parent)
{
    // Wraps a member handler in a no-argument callable bound to this; every command and the four
    // navigation buttons use it.
    auto run = [this](void (TfrmMulte::*handler)()) { return [this, handler] { (this->*handler)(); }; };
    addCommands({
        {"cmdNuovo", "Nuovo", QStyle::SP_FileIcon, {}, run(&TfrmMulte::cmdNuovoClick)},
        {"cmdSalva", "Salva", QStyle::SP_DialogSaveButton, {}, run(&TfrmMulte::cmdSalvaClick)},
        {"cmdTrova", "Trova", QStyle::SP_FileDialogContentsView, {}, run(&TfrmMulte::cmdTrovaClick)},
        {"cmdImporta", "Importa", QStyle::SP_ArrowDown,
         QStringLiteral("Importa i dati dall'archivio annuale dei contratti di noleggio senza conducente."),
         run(&TfrmMulte::cmdImportaClick)},
        {"cmdFile", "Allegati", QStyle::SP_DirOpenIcon, {}, run(&TfrmMulte::cmdFileClick)},
        {"cmdStampa", "Stampa", QStyle::SP_FileDialogDetailedView, QStringLiteral("Esporta e stampa il ricorso corrente."),
         run(&TfrmMulte::cmdStampaClick)},
        editor::group(),
        editor::navigation(),
        editor::group(),
        {"cmdSospeso", "In sospeso", QStyle::SP_MessageBoxWarning,
         QStringLiteral("Visualizza l'elenco dei ricorsi in sospeso."), run(&TfrmMulte::cmdSospesoClick)},
        {"cmdEsporta", "Excel", QStyle::SP_DriveHDIcon, {}, run(&TfrmMulte::cmdEsportaClick)},
        {"cmdGuida", "Guida", QStyle::SP_DialogHelpButton, {}, run(&TfrmMulte::cmdGuidaClick)},
        {"cmdEsci", "Esci", QStyle::SP_DialogCloseButton, {}, run(&TfrmMulte::cmdEsciClick)},
    });
    // The lookups use the object names given in addCommands above, so the two lists must keep the
    // same names.
    cmdNuovo = command(QStringLiteral("cmdNuovo"));
    cmdSalva = command(QStringLiteral("cmdSalva"));
    cmdTrova = command(QStringLiteral("cmdTrova"));
    cmdImporta = command(QStringLiteral("cmdImporta"));
    cmdFile = command(QStringLiteral("cmdFile"));
    cmdStampa = command(QStringLiteral("cmdStampa"));
    cmdSospeso = command(QStringLiteral("cmdSospeso"));
    cmdEsporta = command(QStringLiteral("cmdEsporta"));
    cmdGuida = command(QStringLiteral("cmdGuida"));
    cmdEsci = command(QStringLiteral("cmdEsci"));
    setNavigation(run(&TfrmMulte::cmdPrimoClick), run(&TfrmMulte::cmdIndietroClick), run(&TfrmMulte::cmdAvantiClick),
                  run(&TfrmMulte::cmdUltimoClick));

    // buildFields must run first: buildLayout reparents the boxes and reads m_caselle, btnCodFisc
    // and chkSospeso, which buildFields creates.
    buildFields();
    buildLayout();

    // The archive editor receives the position label, the path function, the loader (caricaScheda)
    // and the filler (compilaScheda).
    m_archivio = std::make_unique<archive::ArchiveEditor<MultaRecord>>(
        this, lblPosizione, multe::archivePath, [this](const MultaRecord &r, qint64 k) { caricaScheda(r, k); },
        [this](MultaRecord &r) { compilaScheda(r); });
    m_archivio->navigator().captions = multe::didascalie();
    kit::noAutoDefault(this);

    // What the windows of this application hand back to the editor, and what
    // the appeal letter reads from it.
    auto carica = [](const MultaRecord &r, qint64 k) {
        if (frmMulte)
            frmMulte->caricaScheda(r, k);
    };
    // "multe" is the caller tag that cmdTrovaClick, cmdImportaClick and cmdStampaClick write into
    // the dialogs' lblMemory, so records handed back find this screen.
    multe::consegne().add(QStringLiteral("multe"), carica);
    TfrmSospeso::registraRitorno(carica);
    // The letter reads the boxes as they stand, or an empty Valori when there is no screen.
    ricorso::registra(QStringLiteral("multe"), [] { return frmMulte ? frmMulte->valori() : multe::Valori{}; });
    // The contract's key is ignored; only its values are copied into the boxes.
    multe::importazioni().add(QStringLiteral("multe"), [](const ContrattoRecord &c, qint64) {
        if (frmMulte)
            frmMulte->importaContratto(c);
    });
}

TfrmMulte::~TfrmMulte() = default;

void TfrmMulte::buildFields()
{
    // The nullptr entries sit at cProvRes, cProvNasc and cVeicolo. The loop creates those three as
    // lists and never dereferences their entries, so they must stay at the list indices.
    QLineEdit **boxes[multe::kCaselle] = {
        &txtDitta, &txtNomeCont, &txtTelCont, &txtNumVerb, &txtDataVerb, &txtEnteVerb, &txtCittaVerb, &txtAgente,
        &txtDataNot, &txtImporto, &txtProprietario, &txtCliente, &txtIndirizzoRes, &txtComuneRes, nullptr,
        &txtCapRes, &txtCodFisc, &txtRecapito, &txtDataNasc, &txtComuneNasc, nullptr, &txtNumContratto,
        &txtDataContratto, &txtDataInizio, &txtOraInizio, &txtDataFine, &txtOraFine, nullptr, &txtMarca,
        &txtModello, &txtTarga, &txtInfrazione, &txtArticolo, &txtDataInf, &txtOraInf, &txtEsito, &txtLuogo,
        &txtData, &txtFirma,
    };
    for (int i = 0; i < multe::kCaselle; ++i) {
        // The object name comes from the field's control name, which lets cmdSalvaClick find the
        // box that controllaSalva names and lets importaContratto match the boxes by name.
        const QString name = QString::fromLatin1(multe::campo(i).controllo);
        QWidget *w = nullptr;
        if (i == cProvRes)
            w = txtProvRes = elenco(this, name, clienti::province());
        else if (i == cProvNasc)
            w = txtProvNasc = elenco(this, name, clienti::province());
        else if (i == cVeicolo)
            w = txtVeicolo = elenco(this, name, tariffe::vociElenco(tariffe::cVeicolo));
        else
            w = *boxes[i] = kit::named(new QLineEdit(this), name);
        m_caselle[std::size_t(i)] = w;
        QLineEdit *e = editOf(i);
        // For example, cImporto aligns right, cDataVerb is centred (centrato) and cDitta aligns
        // left.
        e->setAlignment(i == cImporto ? Qt::AlignRight : centrato(i) ? Qt::AlignHCenter : Qt::AlignLeft);
        // The lengths hold typing only: a text written by another window
        // arrives whole and is cut to its field when the fine is saved.
        const int n = multe::campo(i).capacita;
        // cImporto gets no typing rule here; money::campoImporto, in buildLayout, sets its own
        // rule with the same capacity.
        if (maiuscolo(i))
            dlgkit::trimmedUpperRule(e, nullptr, n);
        else if (i != cImporto)
            kit::setTypingRule(e, kit::limit(n));
    }
    // The plate, the make and model, the colour and the address that an
    // import brings in take the width of their typical texts.
    kit::wideEnoughFor(txtTarga, kit::Holds::Plate);
    kit::wideEnoughFor(txtMarca, kit::Holds::MakeModel);
    kit::wideEnoughFor(txtModello, kit::Holds::Colour);
    kit::wideEnoughFor(txtIndirizzoRes, kit::Holds::Address);
    chkSospeso = kit::named(new QCheckBox(QStringLiteral("In sospeso"), this), QStringLiteral("chkSospeso"));
    btnCodFisc = kit::pictureButton(this, QStringLiteral("btnCodFisc"), QString(),
                                    pictures::of(QStringLiteral("Controlla")));
    connect(btnCodFisc, &QToolButton::clicked, this, &TfrmMulte::btnCodFiscClick);
}

// A list box gives back its inner line edit. Every other entry of m_caselle was created as a
// QLineEdit, so the static_cast holds.
QLineEdit *TfrmMulte::editOf(int i) const
{
    QWidget *w = m_caselle[std::size_t(i)];
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->lineEdit();
    return static_cast<QLineEdit *>(w);
}

void TfrmMulte::buildLayout()
{
    workArea()->setStyleSheet(QStringLiteral("QLineEdit, QComboBox { font: bold 12px 'Verdana'; }"
                                             "QFrame#panCampi QLabel { font: 11px 'Verdana'; color: #00008B; }"
                                             "QCheckBox { font: bold 12px 'Verdana'; color: #00008B; }"));
    // Each field: its caption above its box; `stretch` shares the row's width.
    struct Posto
    {
        int campo, riga, colonna, stretch;
    };
    // Row r of a panel uses grid row 2r for captions and 2r+1 for boxes; riga 1, for example, uses
    // rows 2 and 3. The column stretch keeps the largest value asked for, so a column given 3 and
    // then 2 stays at 3.
    auto riempi = [this](QGridLayout *g, std::initializer_list<Posto> posti) {
        for (const Posto &p : posti) {
            QWidget *box = m_caselle[std::size_t(p.campo)];
            QWidget *cella = box;
            // The fiscal-code box shares its cell with the check button. box->parentWidget() is
            // already the panel, because crea reparents the boxes before riempi runs.
            if (p.campo == cCodFisc) {
                cella = new QWidget(box->parentWidget());
                auto *h = new QHBoxLayout(cella);
                h->setContentsMargins(0, 0, 0, 0);
                h->setSpacing(4);
                h->addWidget(box, 1);
                h->addWidget(btnCodFisc);
            }
            g->addWidget(kit::label(QString::fromUtf8(kEtichette[p.campo]), box->parentWidget()), p.riga * 2,
                         p.colonna);
            g->addWidget(cella, p.riga * 2 + 1, p.colonna);
            g->setColumnStretch(p.colonna, std::max(g->columnStretch(p.colonna), p.stretch));
            focus::eff(box);
        }
    };
    auto *grid = new QGridLayout(body());
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(6);
    QGridLayout *g = nullptr;
    // Each panel spans cs of the five columns of the outer grid, in outer row r.
    auto aggiungi = [&](QFrame *p, int r, int c, int cs) {
        clearsHint(p);
        grid->addWidget(p, r, c, 1, cs);
    };
    // g is reassigned by pannello through its reference parameter, so each riempi that follows a
    // crea fills the newest panel.
    auto crea = [&](QColor colore, std::initializer_list<int> campi) {
        QFrame *f = pannello(body(), colore, g);
        for (int i : campi)
            m_caselle[std::size_t(i)]->setParent(f);
        return f;
    };

    QFrame *p1 = crea(QColor(0x1E, 0x88, 0xE5), {cDitta});
    riempi(g, {{cDitta, 0, 0, 1}});
    aggiungi(p1, 0, 0, 3);
    QFrame *p2 = crea(QColor(0x43, 0xA0, 0x47), {cNomeCont, cTelCont});
    riempi(g, {{cNomeCont, 0, 0, 3}, {cTelCont, 0, 1, 2}});
    aggiungi(p2, 0, 3, 2);
    QFrame *p3 = crea(QColor(0xE5, 0x39, 0x35), {cNumVerb, cDataVerb, cEnteVerb, cCittaVerb, cAgente, cDataNot,
                                                 cImporto, cProprietario});
    riempi(g, {{cNumVerb, 0, 0, 3}, {cDataVerb, 0, 1, 2}, {cEnteVerb, 0, 2, 4}, {cCittaVerb, 0, 3, 4},
               {cAgente, 1, 0, 3}, {cDataNot, 1, 1, 2}, {cImporto, 1, 2, 4}, {cProprietario, 1, 3, 4}});
    aggiungi(p3, 1, 0, 5);
    QFrame *p4 = crea(QColor(0xFB, 0x8C, 0x00), {cCliente, cIndirizzoRes, cComuneRes, cProvRes, cCapRes, cCodFisc,
                                                 cRecapito, cDataNasc, cComuneNasc, cProvNasc});
    riempi(g, {{cCliente, 0, 0, 4}, {cIndirizzoRes, 0, 1, 5}, {cComuneRes, 0, 3, 4}, {cProvRes, 0, 5, 1},
               {cCapRes, 1, 0, 4}, {cCodFisc, 1, 1, 5}, {cRecapito, 1, 2, 3}, {cDataNasc, 1, 3, 4},
               {cComuneNasc, 1, 4, 3}, {cProvNasc, 1, 5, 1}});
    // The address box moves to box row 1, spanning columns 1–2, which no riga-0 field uses, so it
    // gets a wider cell; its caption stays at column 1.
    g->removeWidget(txtIndirizzoRes);
    g->addWidget(txtIndirizzoRes, 1, 1, 1, 2);
    aggiungi(p4, 2, 0, 5);
    QFrame *p5 = crea(QColor(0x8E, 0x24, 0xAA), {cNumContratto, cDataContratto, cDataInizio, cOraInizio, cDataFine,
                                                 cOraFine});
    riempi(g, {{cNumContratto, 0, 0, 2}, {cDataContratto, 0, 1, 2}, {cDataInizio, 0, 2, 2}, {cOraInizio, 0, 3, 1},
               {cDataFine, 0, 4, 2}, {cOraFine, 0, 5, 1}});
    aggiungi(p5, 3, 0, 3);
    QFrame *p6 = crea(QColor(0x00, 0x89, 0x7B), {cVeicolo, cMarca, cModello, cTarga});
    riempi(g, {{cVeicolo, 0, 0, 3}, {cMarca, 0, 1, 3}, {cModello, 0, 2, 2}, {cTarga, 0, 3, 2}});
    aggiungi(p6, 3, 3, 2);
    QFrame *p7 = crea(QColor(0x39, 0x49, 0xAB), {cInfrazione, cArticolo, cDataInf, cOraInf, cEsito, cLuogo, cData,
                                                 cFirma});
    chkSospeso->setParent(p7);
    riempi(g, {{cInfrazione, 0, 0, 6}, {cArticolo, 0, 1, 3}, {cDataInf, 0, 2, 2}, {cOraInf, 0, 3, 1},
               {cEsito, 0, 4, 4}, {cLuogo, 1, 0, 6}, {cData, 1, 2, 2}, {cFirma, 1, 4, 4}});
    // Grid row 3 is the box row of riga 1. Column 5 is free there, since the riga-1 fields of this
    // panel use only columns 0, 2 and 4.
    g->addWidget(chkSospeso, 3, 5, Qt::AlignCenter);
    aggiungi(p7, 4, 0, 5);
    for (int c = 0; c < 5; ++c)
        grid->setColumnStretch(c, 1);
    // Outer row 5 holds no panel and takes all spare height, which keeps the panels packed at the
    // top.
    grid->setRowStretch(5, 1);
    panInfo->setMinimumHeight(26);

    hint(btnCodFisc, QStringLiteral("Controlla il codice fiscale."));
    hint(chkSospeso, QStringLiteral("Spunta questa casella per annotare che il ricorso contro la multa è in sospeso."));

    // Enter moves along the ring of the 39 boxes (txtFirma back to txtDitta),
    // which is also the tab order; the check box follows txtFirma in tab
    // order only.
    for (int i = 0; i < multe::kCaselle; ++i) {
        // (i + 1) % kCaselle wraps the last box to the first: with 39 boxes, index 38 goes to 0.
        // The tab chain stops before that wrap, so the check box can follow txtFirma.
        QWidget *from = m_caselle[std::size_t(i)];
        QWidget *to = m_caselle[std::size_t((i + 1) % multe::kCaselle)];
        kit::enterMovesTo(from, to);
        if (i + 1 < multe::kCaselle)
            setTabOrder(from, to);
    }
    setTabOrder(txtFirma, chkSospeso);

    // The dates of the fine, its contract and its report: a date typed
    // short is written out in full.
    for (QLineEdit *d : {txtDataVerb, txtDataNot, txtDataContratto, txtDataInizio, txtDataFine, txtDataInf, txtData})
        kit::typedDate(d);

    // The amount: digits and comma only, normalised when left.
    QFrame *effImporto = findChild<QFrame *>(QStringLiteral("effImporto"));
    money::campoImporto(txtImporto, QStringLiteral("Importo"), VarianteImporto::importo4(), multe::campo(cImporto).capacita, [effImporto] {
        if (effImporto)
            effImporto->hide();
    });
    // The provinces are trimmed and upper-cased again when left, also a text
    // that arrived without typing.
    for (QComboBox *c : {txtProvRes, txtProvNasc}) {
        auto lascia = [c](QObject *, QEvent *e) {
            if (e->type() == QEvent::FocusOut) {
                const QString t = text::upperAZ(text::trim(c->currentText()));
                if (t != c->currentText())
                    c->setEditText(t);
            }
            return false;
        };
        kit::onEvent(c, lascia);
        kit::onEvent(c->lineEdit(), lascia);
    }
}

QString TfrmMulte::testo(int i) const
{
    return editOf(i)->text();
}

void TfrmMulte::setTesto(int i, const QString &value)
{
    editOf(i)->setText(value);
}

// The 39 boxes, the Sì/No flag and the six attachment labels make up the 46 values of a Valori.
// The attachment texts fill the six slots that follow kSospeso.
multe::Valori TfrmMulte::valori() const
{
    multe::Valori v;
    for (int i = 0; i < multe::kCaselle; ++i)
        v[std::size_t(i)] = testo(i);
    v[multe::kSospeso] = chkSospeso->isChecked() ? flag::yes() : flag::no();
    const auto allegati = attachmentLabels();
    for (int i = 0; i < 6; ++i)
        v[std::size_t(multe::kSospeso + 1 + i)] = allegati[std::size_t(i)]->text();
    return v;
}

void TfrmMulte::caricaScheda(const MultaRecord &r, qint64 k)
{
    // The archive editor learns the shown record and its key before the boxes change.
    m_archivio->shown(r, k);
    for (int i = 0; i < multe::kCaselle; ++i)
        setTesto(i, multe::valore(r, i));
    // flag::load gives no value for a stored text it does not recognise. In that case the check
    // box keeps its previous state.
    if (const auto spunta = flag::load(r.Sospeso))
        chkSospeso->setChecked(*spunta);
    setAttachments({r.File01.get(), r.File02.get(), r.File03.get(), r.Desc01.get(), r.Desc02.get(), r.Desc03.get()});
    lblPosizione->setText(QString::number(k));
}

void TfrmMulte::compilaScheda(MultaRecord &r) const
{
    // The record is built from the same valori() that the save check and the letter read, so what
    // is checked is what is stored.
    r = multe::record(valori());
}

void TfrmMulte::cmdNuovoClick()
{
    // A box is skipped when any default names its field, so defaults loaded in showEvent survive.
    // The check compares every box against every entry of predefiniti.
    for (int i = 0; i < multe::kCaselle; ++i) {
        bool predefinito = false;
        for (const auto &p : multe::predefiniti())
            predefinito = predefinito || multe::indiceCampo(QLatin1String(p.campo)) == i;
        if (!predefinito)
            setTesto(i, QString());
    }
    // The lists also lose their selected index, not only their text, so no list item stays
    // selected.
    for (QComboBox *c : {txtProvRes, txtProvNasc, txtVeicolo}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    // A new fine starts with amount "0,00", the pending box cleared and today's date.
    txtImporto->setText(QStringLiteral("0,00"));
    chkSospeso->setChecked(false);
    txtData->setText(TodayText());
    clearAttachments();
    lblPosizione->clear();
    txtNumVerb->setFocus(Qt::OtherFocusReason);
}

void TfrmMulte::cmdSalvaClick()
{
    // The seven required boxes, in order; then an amount that its field
    // cannot hold whole is refused rather than cut.
    const multe::ControlloSalva c = multe::controllaSalva(valori());
    // An empty message means every check passed. Otherwise the box is found by the object name
    // that buildFields gave it, and nothing is saved.
    if (!c.messaggio.isEmpty()) {
        platform::avviso(c.messaggio, this);
        if (QWidget *w = findChild<QWidget *>(c.controllo))
            w->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_archivio->cmdSalva();
}

void TfrmMulte::cmdPrimoClick() { m_archivio->cmdPrimo(); }
void TfrmMulte::cmdIndietroClick() { m_archivio->cmdIndietro(); }
void TfrmMulte::cmdAvantiClick() { m_archivio->cmdAvanti(); }
void TfrmMulte::cmdUltimoClick() { m_archivio->cmdUltimo(); }

void TfrmMulte::cmdTrovaClick()
{
    auto dlg = std::make_unique<TfrmTrovaMulte>(this);
    // The tag must equal the one registered in the constructor, so the search window can hand its
    // choice back to this screen.
    dlg->lblMemory->setText(QStringLiteral("multe"));
    platform::execModal(dlg.get());
}

void TfrmMulte::cmdImportaClick()
{
    auto dlg = std::make_unique<TfrmImpContrattiRVD>(this);
    dlg->lblMemory->setText(QStringLiteral("multe"));
    platform::execModal(dlg.get());
}

void TfrmMulte::importaContratto(const ContrattoRecord &c)
{
    // Control names that match no box are ignored; each pair is compared against all the boxes.
    for (const auto &[controllo, valore] : multe::valoriDaContratto(c))
        for (int i = 0; i < multe::kCaselle; ++i)
            if (controllo == QLatin1String(multe::campo(i).controllo))
                setTesto(i, valore);
}

void TfrmMulte::cmdFileClick()
{
    openAttachments();
}

void TfrmMulte::cmdStampaClick()
{
    auto dlg = std::make_unique<TfrmStampaRicorso>(this);
    dlg->lblMemory->setText(QStringLiteral("multe"));
    platform::execModal(dlg.get());
}

void TfrmMulte::cmdSospesoClick()
{
    auto dlg = std::make_unique<TfrmSospeso>(this);
    platform::execModal(dlg.get());
}

void TfrmMulte::cmdEsportaClick()
{
    auto dlg = std::make_unique<TfrmExpMulte>(this);
    platform::execModal(dlg.get());
}

void TfrmMulte::cmdGuidaClick()
{
    showHelp();
}

void TfrmMulte::cmdEsciClick()
{
    close();
}

void TfrmMulte::btnCodFiscClick()
{
    const QString t = text::trim(txtCodFisc->text());
    // A value that multe::partitaIva accepts opens the VAT-number check; any other value opens the
    // fiscal-code check.
    if (multe::partitaIva(t)) {
        auto dlg = std::make_unique<TfrmPartitaIva>(this);
        dlg->txtPartitaIva->setText(t);
        platform::execModal(dlg.get());
    } else {
        auto dlg = std::make_unique<TfrmCodFisc>(this);
        dlg->txtCodFisc->setText(t);
        platform::execModal(dlg.get());
    }
}

void TfrmMulte::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous shows, such as a restore from minimised, keep the current boxes instead of
    // resetting the form.
    if (event->spontaneous())
        return;
    const auto valori = multe::leggiPredefiniti();
    // The defaults are written before cmdNuovoClick, which clears every other box but skips these
    // fields, so they remain.
    for (int i = 0; i < multe::kPredefiniti; ++i)
        setTesto(multe::indiceCampo(QLatin1String(multe::predefiniti()[std::size_t(i)].campo)), valori[std::size_t(i)]);
    cmdNuovoClick();
}

void TfrmMulte::closeEvent(QCloseEvent *event)
{
    std::array<QString, multe::kPredefiniti> valori;
    for (int i = 0; i < multe::kPredefiniti; ++i)
        valori[std::size_t(i)] = testo(multe::indiceCampo(QLatin1String(multe::predefiniti()[std::size_t(i)].campo)));
    // A failed write only shows a warning; the close still goes ahead.
    if (!multe::scriviPredefiniti(valori))
        platform::avviso(multe::erroreImpostazioni(), this);
    EditorFrame::closeEvent(event);
}
