/*
 * Implements the quote editor: a command bar, three header blocks (issuer, customer, quote data),
 * pages of quote lines and a totals area, all tied to the year file named by the hidden lblFile.
 * Screen text travels through PreventivoTesti: schermata() reads every field box and line cell
 * into it, and applica() and applicaCalcolo() write it back. fromRecord and toRecord convert it to
 * and from PreventivoRecord for the ArchiveEditor that browses and stores records. Other dialogs
 * hand data back by caller tag through the consegne() registries filled in wireCommands. The
 * issuer fields are loaded from the settings on show and written back on close.
 */
#include "quotes/frmPreventivi.h"

#include "common/Text.h"
#include "common/ui/CommandPictures.h"
#include "common/ui/FiltroTasti.h"
#include "common/ui/FocusHighlight.h"
#include "common/ui/BoxWidth.h"
#include "common/ui/MoneyField.h"
#include "customers/frmTrovaClienti.h"
#include "dialogs/frmLogo.h"
#include "dialogs/ui/DialogKit.h"
#include "dialogs/ui/VerificaCodice.h"
#include "platform/ui/Modal.h"
#include "quotes/DidascaliePreventivo.h"
#include "quotes/ui/CampiPreventivo.h"
#include "quotes/ui/PezziPreventivo.h"
#include "quotes/ImportaTariffa.h"
#include "quotes/frmImportaTariffa.h"
#include "quotes/frmSospesi.h"
#include "quotes/frmTrovaPreventivi.h"
#include "common/ui/Screens.h"
#include "common/ui/WindowKit.h"
#include "dialogs/Numerazione.h"
#include "dialogs/frmNumerazione.h"
#include "platform/ui/MessageBox.h"
#include "quotes/Preventivi.h"
#include "quotes/TotaliPreventivo.h"
#include "quotes/frmDatiVeicolo.h"
#include "quotes/frmExpPreventivi.h"
#include "quotes/frmStampaPrev.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include <type_traits>

// Global handle of the editor. Every hand-back callback checks it first, since the editor may be
// gone when another dialog answers, and the destructor clears it.
screens::Screen<TfrmPreventivi> frmPreventivi{"frmPreventivi"};

using namespace preventivi;
using namespace pezziPreventivo;

namespace {

// Built once at start-up and shown by cmdNuovo when the year file cannot be opened or numbered.
const QString kAccesso = archive::EditorTexts::accessErrorText();

// Reads the text of a line edit, a combo box (its current text, typed or picked) or a label. Any
// other widget, or a null pointer, gives an empty string, so schermata can treat every field slot
// alike.
QString testoDi(const QWidget *w)
{
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    if (auto *c = qobject_cast<const QComboBox *>(w))
        return c->currentText();
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    return QString();
}

// Writes text into the same three kinds of control. A line edit is left alone when its text
// already matches, because setText would move the cursor to the end and clear its undo history.
// Other widgets and null pointers are ignored.
void scriviIn(QWidget *w, const QString &t)
{
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        if (e->text() != t)
            e->setText(t);
    } else if (auto *c = qobject_cast<QComboBox *>(w)) {
        c->setEditText(t);
    } else if (auto *l = qobject_cast<QLabel *>(w)) {
        l->setText(t);
    }
}

// A label created hidden, which carries a value on screen without showing it: the year file path,
// the numbering start and the vehicle data.
QLabel *nascosta(QWidget *parent, const QString &name, const QString &text = QString())
{
    QLabel *l = kit::label(text, parent, name);
    l->hide();
    return l;
}

// The help title and text are callables, so they are fetched when the guide opens, not when the
// window is built.
editor::FrameSettings impostazioni()
{
    editor::FrameSettings s;
    s.commands = editor::Place::Bar;
    s.pictureSize = 24;
    s.ready = QStringLiteral("Pronto per archiviare una nuova scheda...");
    s.background = QStringLiteral("#DCE8F4");
    s.groupStyle = QStringLiteral("QFrame#grpComandi { background: white; border-radius: 4px; }");
    s.statusStyle = QStringLiteral("QFrame#panStatus { background: #1E4E8C; }");
    s.navigationHints = {QStringLiteral("Visualizza il primo preventivo in archivio."),
                         QStringLiteral("Visualizza il preventivo precedente in archivio."),
                         QStringLiteral("Visualizza il preventivo successivo in archivio."),
                         QStringLiteral("Visualizza l'ultimo preventivo in archivio.")};
    s.helpTitle = [] { return titoloGuida(); };
    s.helpText = [] { return testoGuida(); };
    return s;
}

} // namespace

TfrmPreventivi::TfrmPreventivi(QWidget *parent)
    : EditorFrame(QStringLiteral("frmPreventivi"), QStringLiteral(" Rotalis R.V.D. 5.0 - Emissione preventivi"),
                  impostazioni(), parent)
{
    // Wraps a member handler into a callable with no arguments bound to this window, the form that
    // the command list and setNavigation take.
    auto run = [this](void (TfrmPreventivi::*handler)()) { return [this, handler] { (this->*handler)(); }; };
    // Commands with an empty action get no handler here; Trova, Sospesi, Anteprima, Stampa, PDF
    // and Excel are connected in wireCommands.
    addCommands({
        {"cmdNuovo", "Nuovo", QStyle::SP_FileIcon,
         QStringLiteral("Predispone la schermata per l'emissione di un nuovo preventivo."), run(&TfrmPreventivi::cmdNuovoClick)},
        {"cmdSalva", "Salva", QStyle::SP_DialogSaveButton, QStringLiteral("Salva o aggiorna il preventivo corrente."),
         run(&TfrmPreventivi::cmdSalvaClick)},
        {"cmdTrova", "Trova", QStyle::SP_FileDialogContentsView, QStringLiteral("Trova un preventivo in archivio."), {}},
        {"cmdSospese", "Sospesi", QStyle::SP_MessageBoxInformation,
         QStringLiteral("Visualizza il riepilogo dei preventivi in sospeso."), {}},
        editor::group(),
        {"cmdAnteprima", "Anteprima", QStyle::SP_FileDialogInfoView,
         QStringLiteral("Visualizza l'anteprima di stampa del preventivo corrente."), {}},
        {"cmdStampa", "Stampa", QStyle::SP_FileDialogDetailedView, QStringLiteral("Stampa il preventivo corrente."), {}},
        {"cmdPDF", "PDF", QStyle::SP_FileLinkIcon, QStringLiteral("Esporta il preventivo corrente in formato PDF."), {}},
        editor::group(),
        editor::navigation(),
        editor::group(),
        {"cmdNumerazione", "Numerazione", QStyle::SP_FileDialogListView,
         QStringLiteral("Imposta il numero iniziale per la numerazione dei preventivi."),
         run(&TfrmPreventivi::cmdNumerazioneClick)},
        {"cmdEsporta", "Excel", QStyle::SP_DriveHDIcon,
         QStringLiteral("Esporta i preventivi in archivio in un file di Excel."), {}},
        editor::pushToEnd(),
        {"cmdGuida", "Guida", QStyle::SP_DialogHelpButton, {}, {}},
        {"cmdEsci", "Esci", QStyle::SP_DialogCloseButton, {}, {}},
    });
    // Fetches each created button by object name into its member pointer. The two arrays pair up
    // by position, so they must keep the same length and order.
    QToolButton **comandi[] = {&cmdNuovo, &cmdSalva, &cmdTrova, &cmdSospese, &cmdAnteprima, &cmdStampa,
                               &cmdPDF, &cmdNumerazione, &cmdEsporta, &cmdGuida, &cmdEsci};
    const char *nomi[] = {"cmdNuovo", "cmdSalva", "cmdTrova", "cmdSospese", "cmdAnteprima", "cmdStampa",
                          "cmdPDF", "cmdNumerazione", "cmdEsporta", "cmdGuida", "cmdEsci"};
    for (std::size_t i = 0; i < std::size(comandi); ++i)
        *comandi[i] = command(QString::fromLatin1(nomi[i]));
    setNavigation(run(&TfrmPreventivi::cmdPrimoClick), run(&TfrmPreventivi::cmdIndietroClick),
                  run(&TfrmPreventivi::cmdAvantiClick), run(&TfrmPreventivi::cmdUltimoClick));

    QWidget *b = body();
    auto *v = new QVBoxLayout(b);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(6);
    // buildBlocks adds its row through body->layout(), so the vertical layout must already be set
    // on the body; the header blocks then sit above the line pages and the totals.
    buildBlocks(b);
    v->addWidget(buildPages(b));
    v->addWidget(buildTotals(b));
    v->addStretch(1);

    // Both labels are kept out of the layouts. lblFile stays empty until the year menu names a
    // file; lblInizio holds the numbering start, "1" until cmdNuovo reads the stored one.
    lblFile = nascosta(b, QStringLiteral("lblFile"));
    lblInizio = nascosta(b, QStringLiteral("lblInizio"), QStringLiteral("1"));
    // A hidden button with no place in the layout; it can only be clicked from code, and a click
    // trims the quote number.
    btnFocus = kit::named(new QPushButton(b), QStringLiteral("btnFocus"));
    btnFocus->hide();
    connect(btnFocus, &QPushButton::clicked, this, &TfrmPreventivi::btnFocusClick);
    connect(cmdCalcola, &QPushButton::clicked, this, &TfrmPreventivi::cmdCalcolaClick);

    wireFields();
    wireCommands();

    // The archive editor gets lblPosizione, the path callable percorso() (read on each call, so a
    // year set later in the menu applies), MostraScheda to show a record, and a filler that builds
    // the record to store from the whole screen through toRecord.
    m_archivio = std::make_unique<archive::ArchiveEditor<PreventivoRecord>>(
        this, lblPosizione, [this] { return percorso(); },
        [this](const PreventivoRecord &r, qint64 k) { MostraScheda(r, k); },
        [this](PreventivoRecord &r) { r = toRecord(schermata()); });
    m_archivio->navigator().captions = preventivi::didascalie();
    // A new quote whose proposed number another station stored meanwhile
    // takes the number of its place in the year's file.
    m_numero.collega(*m_archivio, txtNumFatt, &PreventivoRecord::NumPreventivo, QStringLiteral("preventivi"));
    kit::noAutoDefault(this);
}

TfrmPreventivi::~TfrmPreventivi()
{
    if (frmPreventivi == this)
        frmPreventivi = nullptr;
}

// Builds the three header blocks side by side with stretch 4, 4 and 3 (issuer, customer, quote
// data) and records the boxes of the single record fields in m_campi.
void TfrmPreventivi::buildBlocks(QWidget *body)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    // The selector names the frame itself, so the white box and border stay on that frame and do
    // not reach the QFrame-based labels inside it.
    const QString stile = QStringLiteral("QFrame#%1 { background: white; border: 1px solid #87CEEB; border-radius: 4px; }");
    auto blocco = [&](const QString &name, const QString &intestazione, int stretch) {
        auto *f = kit::named(new QFrame(body), name);
        f->setStyleSheet(stile.arg(name));
        auto *g = new QGridLayout(f);
        g->setContentsMargins(8, 4, 8, 6);
        g->setHorizontalSpacing(6);
        g->setVerticalSpacing(6);
        QLabel *h = kit::label(intestazione, f);
        h->setFont(carattere(12, true));
        h->setStyleSheet(QStringLiteral("color: #1E4E8C;"));
        g->addWidget(h, 0, 0);
        row->addWidget(f, stretch);
        clearsHint(f);
        return g;
    };
    // An editable province list: typed text is never added to the list, and the list starts with
    // no code selected.
    auto provincia = [](QWidget *parent, const QString &name) {
        auto *c = kit::named(new QComboBox(parent), name);
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        // No completion: the text typed is the text kept, in its own case.
        c->setCompleter(nullptr);
        c->addItems(province());
        c->setCurrentIndex(-1);
        c->setFixedHeight(22);
        c->setFont(carattere(12));
        kit::wideEnoughFor(c, kit::Holds::Code, 2);
        return c;
    };
    // A caption and its box (or row of boxes), in the next cells of a row.
    auto metti = [](QGridLayout *g, int r, int c, QLabel *cap, auto *w) {
        g->addWidget(cap, r, c);
        // Chosen at compile time from the type of w: a layout, such as a row built by insieme,
        // goes in with addLayout, and anything else with addWidget.
        if constexpr (std::is_base_of_v<QLayout, std::remove_pointer_t<decltype(w)>>)
            g->addLayout(w, r, c + 1);
        else
            g->addWidget(w, r, c + 1);
    };
    // A row of boxes and captions in one cell; a stretch factor of 1 for
    // the boxes that take the room left. The row is a layout of the block,
    // not a widget of its own: each box's focus rectangle lies in the box's
    // parent, 4 points round it, and a widget as tight as its boxes would
    // cut the rectangle off above, below and at the left.
    auto insieme = [](std::initializer_list<std::pair<QWidget *, int>> parti) {
        auto *h = new QHBoxLayout;
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(4);
        for (const auto &[parte, stretch] : parti)
            h->addWidget(parte, stretch);
        // Where every part keeps its width, the rest of the row stays empty.
        h->addStretch(0);
        return h;
    };

    // Issuer.
    QGridLayout *g = blocco(QStringLiteral("panDitta"), QStringLiteral("Ditta emittente"), 4);
    // The boxes are parented to the block's frame, reached through the grid's parent widget.
    QWidget *p = g->parentWidget();
    txtDitta = casella(p, QStringLiteral("txtDitta"));
    txtViaDitta = casella(p, QStringLiteral("txtViaDitta"));
    txtCapDitta = casella(p, QStringLiteral("txtCapDitta"));
    txtCittaDitta = casella(p, QStringLiteral("txtCittaDitta"));
    txtProvDitta = provincia(p, QStringLiteral("txtProvDitta"));
    txtIvaDitta = casella(p, QStringLiteral("txtIvaDitta"));
    txtCodFiscDitta = casella(p, QStringLiteral("txtCodFiscDitta"));
    txtLibero01 = casella(p, QStringLiteral("txtLibero01"));
    txtLibero02 = casella(p, QStringLiteral("txtLibero02"));
    kit::wideEnoughFor(txtDitta, kit::Holds::Name);
    kit::wideEnoughFor(txtCapDitta, kit::Holds::Digits, 5);
    kit::wideEnoughFor(txtIvaDitta, kit::Holds::VatNumber);
    kit::wideEnoughFor(txtCodFiscDitta, kit::Holds::TaxCode);
    btnIvaDitta = attrezzo(p, QStringLiteral("btnIvaDitta"), pictures::of(QStringLiteral("Controlla")));
    btnCodFiscDitta = attrezzo(p, QStringLiteral("btnCodFiscDitta"), pictures::of(QStringLiteral("Controlla")));
    btnCancDitta = attrezzo(p, QStringLiteral("btnCancDitta"), pictures::of(QStringLiteral("CancellaDati")));
    btnLogo = attrezzo(p, QStringLiteral("btnLogo"), QIcon());
    auto *tools = new QHBoxLayout;
    tools->addStretch(1);
    tools->addWidget(btnLogo);
    tools->addWidget(btnCancDitta);
    // The tools sit in the heading row, pushed right by the stretch, beside the block's heading.
    g->addLayout(tools, 0, 1);
    metti(g, 1, 0, titolo(QStringLiteral("Ditta emittente:"), p, QStringLiteral("titDitta")), txtDitta);
    metti(g, 2, 0, titolo(QStringLiteral("Via e numero civico:"), p, QStringLiteral("titViaDitta")), txtViaDitta);
    metti(g, 3, 0, titolo(QStringLiteral("CAP:"), p, QStringLiteral("titCapDitta")),
          insieme({{txtCapDitta, 0}, {titolo(QStringLiteral("Città:"), p, QStringLiteral("titCittaDitta")), 0},
                   {txtCittaDitta, 1}, {titolo(QStringLiteral("Prov."), p, QStringLiteral("titProvDitta")), 0},
                   {txtProvDitta, 0}}));
    // The VAT number and the tax code each on a row of their own, whole.
    metti(g, 4, 0, titolo(QStringLiteral("Partita IVA:"), p, QStringLiteral("titIvaDitta")),
          insieme({{txtIvaDitta, 0}, {btnIvaDitta, 0}}));
    metti(g, 5, 0, titolo(QStringLiteral("Codice fiscale:"), p, QStringLiteral("titCodFiscDitta")),
          insieme({{txtCodFiscDitta, 0}, {btnCodFiscDitta, 0}}));
    metti(g, 6, 0, titolo(QStringLiteral("Campo libero 1:"), p, QStringLiteral("titLibero01")), txtLibero01);
    metti(g, 7, 0, titolo(QStringLiteral("Campo libero 2:"), p, QStringLiteral("titLibero02")), txtLibero02);
    g->setColumnStretch(1, 1);

    // Customer.
    g = blocco(QStringLiteral("panCliente"), QStringLiteral("Cliente"), 4);
    p = g->parentWidget();
    txtCliente = casella(p, QStringLiteral("txtCliente"));
    txtViaCliente = casella(p, QStringLiteral("txtViaCliente"));
    txtCapCliente = casella(p, QStringLiteral("txtCapCliente"));
    txtCittaCliente = casella(p, QStringLiteral("txtCittaCliente"));
    txtProvCliente = provincia(p, QStringLiteral("txtProvCliente"));
    txtIvaCliente = casella(p, QStringLiteral("txtIvaCliente"));
    txtCodFiscCliente = casella(p, QStringLiteral("txtCodFiscCliente"));
    txtRiferimenti = casella(p, QStringLiteral("txtRiferimenti"));
    kit::wideEnoughFor(txtCliente, kit::Holds::Name);
    kit::wideEnoughFor(txtCapCliente, kit::Holds::Digits, 5);
    kit::wideEnoughFor(txtIvaCliente, kit::Holds::VatNumber);
    kit::wideEnoughFor(txtCodFiscCliente, kit::Holds::TaxCode);
    impCliente = attrezzo(p, QStringLiteral("impCliente"), pictures::of(QStringLiteral("ImportaDati")));
    btnIvaCliente = attrezzo(p, QStringLiteral("btnIvaCliente"), pictures::of(QStringLiteral("Controlla")));
    btnCodFiscCliente = attrezzo(p, QStringLiteral("btnCodFiscCliente"), pictures::of(QStringLiteral("Controlla")));
    cmdDatiComputer = kit::named(new QPushButton(QStringLiteral("Dati veicolo"), p), QStringLiteral("cmdDatiComputer"));
    cmdDatiComputer->setCursor(Qt::PointingHandCursor);
    cmdDatiComputer->setFixedHeight(22);
    // Column 0 of rows 0 and 1 holds only the heading, so the customer's caption and the name row
    // both go in column 1.
    g->addWidget(titolo(QStringLiteral("Cognome e nome o ragione sociale cliente:"), p, QStringLiteral("titCliente")),
                 0, 1);
    g->addLayout(insieme({{txtCliente, 1}, {impCliente, 0}}), 1, 1);
    metti(g, 2, 0, titolo(QStringLiteral("Via e numero civico:"), p, QStringLiteral("titViaCliente")), txtViaCliente);
    metti(g, 3, 0, titolo(QStringLiteral("CAP:"), p, QStringLiteral("titCapCliente")),
          insieme({{txtCapCliente, 0}, {titolo(QStringLiteral("Città:"), p, QStringLiteral("titCittaCliente")), 0},
                   {txtCittaCliente, 1}, {titolo(QStringLiteral("Prov."), p, QStringLiteral("titProvCliente")), 0},
                   {txtProvCliente, 0}}));
    metti(g, 4, 0, titolo(QStringLiteral("Partita IVA:"), p, QStringLiteral("titIvaCliente")),
          insieme({{txtIvaCliente, 0}, {btnIvaCliente, 0}}));
    metti(g, 5, 0, titolo(QStringLiteral("Codice fiscale:"), p, QStringLiteral("titCodFiscCliente")),
          insieme({{txtCodFiscCliente, 0}, {btnCodFiscCliente, 0}}));
    metti(g, 6, 0, titolo(QStringLiteral("Riferimenti:"), p, QStringLiteral("titRiferimenti")),
          insieme({{txtRiferimenti, 1}, {cmdDatiComputer, 0}}));
    // Hidden labels holding the vehicle data. The vehicle dialog and the tariff import write them,
    // and they are stored as record fields through m_campi.
    memVeicolo = nascosta(p, QStringLiteral("memVeicolo"));
    memMarca = nascosta(p, QStringLiteral("memMarca"));
    memColore = nascosta(p, QStringLiteral("memColore"));
    memImmatricolazione = nascosta(p, QStringLiteral("memImmatricolazione"));
    memAlimentazione = nascosta(p, QStringLiteral("memAlimentazione"));
    memTarga = nascosta(p, QStringLiteral("memTarga"));
    g->setColumnStretch(1, 1);

    // Number, date and payment.
    g = blocco(QStringLiteral("panNumFattura"), QStringLiteral("Preventivo"), 3);
    p = g->parentWidget();
    txtNumFatt = casella(p, QStringLiteral("txtNumFatt"));
    txtData = casella(p, QStringLiteral("txtData"));
    kit::wideEnoughFor(txtData, kit::Holds::Date);
    txtPagamento = casella(p, QStringLiteral("txtPagamento"));
    txtBanca = casella(p, QStringLiteral("txtBanca"));
    txtIban = casella(p, QStringLiteral("txtIban"));
    kit::wideEnoughFor(txtIban, kit::Holds::Iban);
    impOggi = attrezzo(p, QStringLiteral("impOggi"), style()->standardIcon(QStyle::SP_BrowserReload));
    QLabel *num = titolo(QStringLiteral("Preventivo n."), p, QStringLiteral("titNumFatt"));
    num->setFont(carattere(12, true));
    metti(g, 1, 0, num, txtNumFatt);
    // The plain widget with stretch 1 takes the free width, keeping the date box and its button at
    // the left.
    metti(g, 2, 0, titolo(QStringLiteral("Data emissione:"), p, QStringLiteral("titData")),
          insieme({{txtData, 0}, {impOggi, 0}, {new QWidget(p), 1}}));
    metti(g, 3, 0, titolo(QStringLiteral("Pagamento:"), p, QStringLiteral("titPagamento")), txtPagamento);
    metti(g, 4, 0, titolo(QStringLiteral("Banca d'appoggio:"), p, QStringLiteral("titBanca")), txtBanca);
    metti(g, 5, 0, titolo(QStringLiteral("IBAN:"), p, QStringLiteral("titIban")), txtIban);
    g->setColumnStretch(1, 1);
    // Row 6 is empty and takes the spare height, so the rows stay at the top when a neighbouring
    // block is taller.
    g->setRowStretch(6, 1);

    static_cast<QVBoxLayout *>(body->layout())->addLayout(row);

    // The single fields of the record and their boxes; the typing limits are
    // the field capacities (text handed in by the program arrives whole).
    QWidget *perCampo[kCampi] = {
        txtNumFatt, txtData, txtDitta, txtViaDitta, txtCapDitta, txtCittaDitta, txtProvDitta, txtIvaDitta,
        txtCodFiscDitta, txtLibero01, txtLibero02, txtCliente, txtViaCliente, txtCapCliente, txtCittaCliente,
        txtProvCliente, txtIvaCliente, txtCodFiscCliente, txtRiferimenti, txtPagamento, txtBanca, txtIban,
        memVeicolo, memMarca, memColore, memImmatricolazione, memAlimentazione, memTarga,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, // totals, rate and notes: buildTotals
    };
    for (int i = 0; i < kCampi; ++i)
        m_campi[std::size_t(i)] = perCampo[i];
}

QWidget *TfrmPreventivi::controllo(Campo c) const
{
    return m_campi[std::size_t(c)];
}

// Builds the six cells of line r in Colonna order and picks column c. r must lie between 0 and
// kRighePreventivo - 1.
QWidget *TfrmPreventivi::cella(int r, Colonna c) const
{
    const Riga &riga = righe[std::size_t(r)];
    QWidget *celle[kColonne] = {riga.txtQuant, riga.txtCodice, riga.txtDesc,
                                riga.txtPrezzo, riga.txtPercSconto, riga.txtImporto};
    return celle[c];
}

// Trimmed, so stray spaces in lblFile never reach the file name.
QString TfrmPreventivi::percorso() const
{
    return text::trim(lblFile->text());
}

// Copies every field and every line cell as text, plus the line exemption boxes and the suspended
// box, into one PreventivoTesti. The calculation, the save checks and toRecord all work on this
// copy.
PreventivoTesti TfrmPreventivi::schermata() const
{
    PreventivoTesti t;
    for (int i = 0; i < kCampi; ++i)
        t.campo[std::size_t(i)] = testoDi(m_campi[std::size_t(i)]);
    for (int r = 0; r < kRighePreventivo; ++r) {
        for (int c = 0; c < kColonne; ++c)
            t.riga[std::size_t(r)].testo[std::size_t(c)] = testoDi(cella(r, Colonna(c)));
        t.riga[std::size_t(r)].esente = righe[std::size_t(r)].chkEs->isChecked();
    }
    t.sospeso = chkSaldata->isChecked();
    return t;
}

// The reverse of schermata. The two check flags are optional: when a value carries none, the check
// box keeps its current state.
void TfrmPreventivi::applica(const PreventivoTesti &t)
{
    for (int i = 0; i < kCampi; ++i)
        scriviIn(m_campi[std::size_t(i)], t.campo[std::size_t(i)]);
    if (t.sospeso)
        chkSaldata->setChecked(*t.sospeso);
    for (int r = 0; r < kRighePreventivo; ++r) {
        for (int c = 0; c < kColonne; ++c)
            scriviIn(cella(r, Colonna(c)), t.riga[std::size_t(r)].testo[std::size_t(c)]);
        if (t.riga[std::size_t(r)].esente)
            righe[std::size_t(r)].chkEs->setChecked(*t.riga[std::size_t(r)].esente);
    }
}

// Writes back only these cells: each line's quantity, price and amount, and the six total fields.
// Codes, descriptions and the other fields stay as typed.
void TfrmPreventivi::applicaCalcolo(const PreventivoTesti &t)
{
    for (int r = 0; r < kRighePreventivo; ++r)
        for (Colonna c : {rQuant, rPrezzo, rImporto})
            scriviIn(cella(r, c), t.riga[std::size_t(r)].testo[c]);
    for (Campo c : {cTotImponibile, cPercIva, cTotImposta, cTotIva, cTotEsente, cTotPreventivo})
        scriviIn(m_campi[c], t.campo[c]);
}

// The record position is not used; the screen shows only the record's text.
void TfrmPreventivi::MostraScheda(const PreventivoRecord &rec, qint64)
{
    applica(fromRecord(rec));
}

// Entry point for the quote lists. The archive editor is told first which record, at position k,
// is on screen; the record is then shown and k is written to lblPosizione.
void TfrmPreventivi::CaricaPreventivo(const PreventivoRecord &rec, qint64 k)
{
    m_archivio->shown(rec, k);
    MostraScheda(rec, k);
    lblPosizione->setText(QString::number(k));
}

void TfrmPreventivi::showEvent(QShowEvent *event)
{
    EditorFrame::showEvent(event);
    // Only a show asked for by the program reloads the issuer from the settings and clears the
    // quote; a spontaneous show, such as a restore after minimising, keeps what is typed.
    if (event->spontaneous())
        return;
    // leggiDitta returns its values in the order of chiaviDitta(), whose entries name the field
    // each value fills.
    const auto valori = leggiDitta();
    for (int i = 0; i < kChiaviDitta; ++i)
        scriviIn(m_campi[chiaviDitta()[std::size_t(i)].campo], valori[std::size_t(i)]);
    PulisciScheda();
}

// Stores the issuer boxes, in chiaviDitta() order, before the frame handles the close. A failed
// write is only reported, and the close still goes on to the frame.
void TfrmPreventivi::closeEvent(QCloseEvent *event)
{
    std::array<QString, kChiaviDitta> valori;
    for (int i = 0; i < kChiaviDitta; ++i)
        valori[std::size_t(i)] = testoDi(m_campi[chiaviDitta()[std::size_t(i)].campo]);
    if (!scriviDitta(valori))
        platform::avviso(QStringLiteral("Attenzione: non è stato possibile scrivere il file delle impostazioni "
                                        "Rotalis.ini.\r\n\r\nI dati della ditta emittente non sono stati salvati."),
                         this);
    EditorFrame::closeEvent(event);
}

// Empties the quote but not the issuer: number, date, customer, notes, the vehicle fields, totals,
// and every line cell and exemption box. It then turns to the first page.
void TfrmPreventivi::PulisciScheda()
{
    for (Campo c : {cNumPreventivo, cData, cCliente, cViaCliente, cCapCliente, cCittaCliente, cProvCliente,
                    cIvaCliente, cCodFiscCliente, cRiferimenti, cNote, cVeicolo, cClasse, cRitiro, cRiconsegna,
                    cAlimentazione, cPosti, cTotImponibile, cTotImposta, cTotIva, cTotEsente, cTotPreventivo})
        scriviIn(m_campi[c], QString());
    for (int r = 0; r < kRighePreventivo; ++r) {
        for (int c = 0; c < kColonne; ++c)
            scriviIn(cella(r, Colonna(c)), QString());
        righe[std::size_t(r)].chkEs->setChecked(false);
    }
    // The pages share a stacked layout on grpPage[0]'s parent; index 0 is the first page.
    static_cast<QStackedLayout *>(grpPage[0]->parentWidget()->layout())->setCurrentIndex(0);
    chkSaldata->setChecked(false);
    // No item selected in the province lists; the issuer's text stays.
    for (QComboBox *c : {txtProvDitta, txtProvCliente}) {
        // An editable combo box empties its text when its index is set to -1, so the text is
        // copied first and written back afterwards.
        const QString t = c->currentText();
        c->setCurrentIndex(-1);
        c->setEditText(t);
    }
    lblPosizione->clear();
    m_numero.dimentica();
    txtCliente->setFocus(Qt::OtherFocusReason);
}

// Returns the shown page, counted from 1. The stacked layout hides every page except the current
// one, so the first page not hidden is the shown one: with index 2 current this gives 3. If all
// six pages are hidden it falls back to 1.
int TfrmPreventivi::paginaVisibile() const
{
    for (int p = 0; p < 6; ++p)
        if (!grpPage[std::size_t(p)]->isHidden())
            return p + 1;
    return 1;
}

void TfrmPreventivi::vaiAPagina(int p)
{
    static_cast<QStackedLayout *>(grpPage[0]->parentWidget()->layout())->setCurrentIndex(p - 1);
    righe[std::size_t((p - 1) * 5)].txtQuant->setFocus(Qt::OtherFocusReason);
}

// Finds a control by object name, the form in which the calculation and save checks report it. If
// the control is on a line page, it turns to that page, then gives the control the focus. An
// unknown name does nothing.
void TfrmPreventivi::focusSu(const QString &name)
{
    auto *w = findChild<QWidget *>(name);
    if (!w)
        return;
    for (int p = 0; p < 6; ++p)
        if (grpPage[std::size_t(p)]->isAncestorOf(w))
            static_cast<QStackedLayout *>(grpPage[0]->parentWidget()->layout())->setCurrentIndex(p);
    w->setFocus(Qt::OtherFocusReason);
}

void TfrmPreventivi::cmdCalcolaClick()
{
    // The calculation runs on a copy of the screen, and only the computed cells are written back.
    PreventivoTesti q = schermata();
    calcolaTotali(q); // a failure leaves the totals at 0,00, as the button has always done
    applicaCalcolo(q);
}

void TfrmPreventivi::cmdSalvaClick()
{
    // The field being edited is left first, so its exit rule runs.
    if (QWidget *f = QApplication::focusWidget(); f && isAncestorOf(f))
        f->clearFocus();
    PreventivoTesti q = schermata();
    if (const auto errore = calcolaTotali(q)) {
        // Nothing is stored in place of a calculation that failed.
        platform::avviso(avvisoCalcolo(*errore), this);
        focusSu(controlloCalcolo(*errore));
        return;
    }
    applicaCalcolo(q);
    // The two checks run in turn on the computed copy. The first refusal is reported, its control
    // gets the focus, and nothing is saved.
    for (const auto &rifiuto : {controllaSalvataggio(q), controllaLunghezze(q)}) {
        if (rifiuto) {
            platform::avviso(rifiuto->messaggio, this);
            focusSu(rifiuto->controllo);
            return;
        }
    }
    // Before each archive call, the kind of message for a file access error is set: a warning for
    // saving and for the first record, an error for previous, next and last.
    m_archivio->kinds.accessError = platform::MsgKind::Warning;
    // m_numero saves through the archive editor it was linked to in the constructor.
    m_numero.salva();
}

void TfrmPreventivi::cmdPrimoClick()
{
    m_archivio->kinds.accessError = platform::MsgKind::Warning;
    m_archivio->cmdPrimo();
}

void TfrmPreventivi::cmdIndietroClick()
{
    m_archivio->kinds.accessError = platform::MsgKind::Error;
    m_archivio->cmdIndietro();
}

void TfrmPreventivi::cmdAvantiClick()
{
    m_archivio->kinds.accessError = platform::MsgKind::Error;
    m_archivio->cmdAvanti();
}

void TfrmPreventivi::cmdUltimoClick()
{
    m_archivio->kinds.accessError = platform::MsgKind::Error;
    m_archivio->cmdUltimo();
}

void TfrmPreventivi::cmdNuovoClick()
{
    // The numbering start is the one stored under "preventivi", the key the Numerazione command
    // writes; an empty value counts as 1.
    lblInizio->setText(numerazione::leggiInizio(QStringLiteral("preventivi")));
    if (text::trim(lblInizio->text()).isEmpty())
        lblInizio->setText(QStringLiteral("1"));
    // The year file is opened only to count its records. -1 stands for a file that could not be
    // opened, and in that case the screen is left untouched.
    TypedRecordFile<PreventivoRecord> f(percorso());
    const qint64 archiviati = f.open() ? f.count() : -1;
    f.close();
    if (archiviati < 0) {
        platform::errore(kAccesso, this);
        return;
    }
    // The screen is cleared before numbering, so when numeroProposto fails, the error shows over
    // an empty quote.
    PulisciScheda();
    QString numero;
    if (!numeroProposto(lblInizio->text(), archiviati, numero)) {
        platform::errore(kAccesso, this);
        return;
    }
    txtNumFatt->setText(numero);
    // The proposed number and the record count it came from are kept for the check made when the
    // quote is saved.
    m_numero.proposto(numero, archiviati);
    txtData->setText(TodayText());
    txtCliente->setFocus(Qt::OtherFocusReason);
}

void TfrmPreventivi::cmdNumerazioneClick()
{
    numerazione::apri(this, QStringLiteral("preventivi"), QStringLiteral(" Impostazione inizio numerazione preventivi"));
}

void TfrmPreventivi::btnFocusClick()
{
    txtNumFatt->setText(text::trim(txtNumFatt->text()));
}

// A key in a line's numeric box empties that line's amount and all totals, so no stale total stays
// on screen until the next calculation. riga -1, used by the VAT rate box, empties the totals
// only.
void TfrmPreventivi::svuotaImporti(int riga)
{
    if (riga >= 0)
        righe[std::size_t(riga)].txtImporto->clear();
    for (QLabel *t : {txtTotImponibile, txtTotImposta, txtTotIva, txtTotEsente, txtTotFattura})
        t->clear();
}

namespace {

// The description boxes refuse these characters when typed or pasted.
bool carattereDescrizione(QChar c)
{
    static const QString rifiutati = QStringLiteral("&/<>£ÀÁÂÄÇÈÉÊËÌÍÎÏÑÒÓÔÖÙÚÛÜàáâäçèéêëìíîïñòóôöùúûü");
    return !rifiutati.contains(c);
}

// Province boxes: taking the focus clears the list's selection (the text
// stays), and Up or Down from no selection show the first code.
void regoleProvincia(QComboBox *c)
{
    // Returning true swallows the event, so the combo box never handles it itself.
    kit::onEvent(c, [c](QObject *, QEvent *e) {
        if (e->type() == QEvent::FocusIn) {
            const QString t = c->currentText();
            c->setCurrentIndex(-1);
            c->setEditText(t);
        } else if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(e)->key();
            if ((key == Qt::Key_Up || key == Qt::Key_Down) && c->currentIndex() < 0 && c->count() > 0) {
                c->setCurrentIndex(0);
                return true;
            }
        } else if (e->type() == QEvent::Wheel) {
            return true; // the wheel never changes the code
        }
        return false;
    });
}

} // namespace

// Sets the typing rules, focus rectangles and Enter order of every box; it runs once from the
// constructor, after the pages and totals exist. The fields given a plain length limit are all
// line edits, which the cast in that loop relies on.
void TfrmPreventivi::wireFields()
{
    // Focus rectangles behind every box the user types in.
    for (QWidget *box : std::initializer_list<QWidget *>{
             txtDitta, txtViaDitta, txtCapDitta, txtCittaDitta, txtProvDitta, txtIvaDitta, txtCodFiscDitta,
             txtLibero01, txtLibero02, txtCliente, txtViaCliente, txtCapCliente, txtCittaCliente, txtProvCliente,
             txtIvaCliente, txtCodFiscCliente, txtRiferimenti, txtNumFatt, txtData, txtPagamento, txtBanca, txtIban,
             txtNote, txtPercIva})
        focus::eff(box);

    // Typing limits of the text boxes: the capacity of their fields. Text
    // the program writes (a hand-back, a loaded quote) arrives whole.
    for (Campo c : {cNumPreventivo, cData, cDitta, cViaDitta, cCapDitta, cCittaDitta, cLibero01, cLibero02, cCliente,
                    cViaCliente, cCapCliente, cCittaCliente, cRiferimenti, cPagamento, cBanca, cNote})
        kit::setTypingRule(static_cast<QLineEdit *>(m_campi[c]), kit::limit(campi()[c].capacita));
    kit::typedDate(txtData);
    // Both VAT boxes take the issuer field's capacity, and both tax code boxes below do the same.
    for (QLineEdit *iva : {txtIvaDitta, txtIvaCliente}) {
        tasti::filtroTasti(iva, kit::isDigit);
        kit::setTypingRule(iva, kit::digitsOnly(campi()[cIvaDitta].capacita));
    }
    // Tax codes, IBAN and provinces: trimmed and upper case as typed.
    for (QLineEdit *e : {txtCodFiscDitta, txtCodFiscCliente, txtIban})
        dlgkit::trimmedUpperRule(e, nullptr, e == txtIban ? campi()[cIban].capacita : campi()[cCodFiscDitta].capacita);
    for (QComboBox *c : {txtProvDitta, txtProvCliente}) {
        dlgkit::trimmedUpperRule(c->lineEdit(), nullptr, campi()[cProvDitta].capacita);
        regoleProvincia(c);
    }
    // The customer province is also cleaned when the box is left, so text pasted or handed back by
    // the customer lookup ends up trimmed and in upper case. The event is still passed on.
    kit::onEvent(txtProvCliente, [this](QObject *, QEvent *e) {
        if (e->type() == QEvent::FocusOut) {
            const QString t = text::upperAZ(text::trim(txtProvCliente->currentText()));
            if (t != txtProvCliente->currentText())
                txtProvCliente->setEditText(t);
        }
        return false;
    });

    // The closed Enter cycle of the header fields.
    kit::enterChain({txtDitta, txtViaDitta, txtCapDitta, txtCittaDitta, txtProvDitta, txtIvaDitta, txtCodFiscDitta,
                     txtLibero01, txtLibero02, txtCliente, txtViaCliente, txtCapCliente, txtCittaCliente,
                     txtProvCliente, txtIvaCliente, txtCodFiscCliente, txtRiferimenti, txtNumFatt, txtData,
                     txtPagamento, txtBanca, txtIban, txtNote, txtDitta});

    // The numeric boxes: digits and the comma only (typed, pasted or
    // composed), normalised on leaving; every key empties the amounts that
    // depend on the box, before anything else.
    const auto numerico = [this](QLineEdit *box, const QString &nome, const VarianteImporto &variante, int capacita,
                                 QWidget *dopo, int riga) {
        money::campoImporto(box, nome, variante, capacita);
        focus::eff(box);
        kit::enterMovesTo(box, dopo);
        tasti::primaDiOgniTasto(box, [this, riga] { svuotaImporti(riga); });
    };
    // Each numeric box is set up the same way and given the box that Enter moves to: quantity to
    // code, price to discount, discount to the exemption box.
    for (int r = 0; r < kRighePreventivo; ++r) {
        Riga &riga = righe[std::size_t(r)];
        numerico(riga.txtQuant, QStringLiteral("Quantità"), VarianteImporto::quantitaPreventivo(),
                 colonne()[rQuant].capacita, riga.txtCodice, r);
        numerico(riga.txtPrezzo, QStringLiteral("Prezzo"), VarianteImporto::prezzoPreventivo(),
                 colonne()[rPrezzo].capacita, riga.txtPercSconto, r);
        numerico(riga.txtPercSconto, QStringLiteral("Sconto %"), VarianteImporto::quantitaPreventivo(),
                 colonne()[rSconto].capacita, riga.chkEs, r);
        kit::setTypingRule(riga.txtCodice, kit::limit(colonne()[rCodice].capacita));
        kit::setTypingRule(riga.txtDesc, kit::TypingRule{carattereDescrizione, false, colonne()[rDesc].capacita});
        for (QLineEdit *e : {riga.txtCodice, riga.txtDesc})
            focus::eff(e);
        kit::enterMovesTo(riga.txtCodice, riga.txtDesc);
        kit::enterMovesTo(riga.txtDesc, riga.txtPrezzo);
    }
    // The VAT rate box belongs to no line, so its keys empty the totals only.
    money::campoImporto(txtPercIva, QStringLiteral("IVA"), VarianteImporto::quantitaPreventivo(),
                        campi()[cPercIva].capacita);
    kit::enterMovesTo(txtPercIva, txtNote);
    tasti::primaDiOgniTasto(txtPercIva, [this] { svuotaImporti(-1); });
}

void TfrmPreventivi::wireCommands()
{
    // The document and export windows read this editor themselves.
    const auto apri = [](QDialog *finestra) {
        // The dialog is owned by a unique_ptr and deleted when the modal run returns.
        std::unique_ptr<QDialog> dlg(finestra);
        platform::execModal(dlg.get());
    };
    connect(cmdAnteprima, &QToolButton::clicked, this, [this, apri] { apri(new TfrmAnteprimaPrev(this)); });
    connect(cmdStampa, &QToolButton::clicked, this, [this, apri] { apri(new TfrmStampaPrev(this)); });
    connect(cmdPDF, &QToolButton::clicked, this, [this, apri] { apri(new TfrmCrea_PDF_Prev(this)); });
    connect(cmdEsporta, &QToolButton::clicked, this, [this, apri] { apri(new TfrmExpPreventivi(this)); });
    connect(btnCancDitta, &QToolButton::clicked, this, &TfrmPreventivi::btnCancDittaClick);
    connect(btnLogo, &QToolButton::clicked, this, [this] { logo::apriImpostazione(this); });
    connect(btnIvaDitta, &QToolButton::clicked, this, [this] { VerificaPartitaIva(this, txtIvaDitta->text()); });
    connect(btnIvaCliente, &QToolButton::clicked, this, [this] { VerificaPartitaIva(this, txtIvaCliente->text()); });
    connect(btnCodFiscDitta, &QToolButton::clicked, this,
            [this] { VerificaCodiceFiscale(this, txtCodFiscDitta->text()); });
    connect(btnCodFiscCliente, &QToolButton::clicked, this,
            [this] { VerificaCodiceFiscale(this, txtCodFiscCliente->text()); });
    connect(impCliente, &QToolButton::clicked, this, &TfrmPreventivi::impClienteClick);
    connect(impOggi, &QToolButton::clicked, this, &TfrmPreventivi::impOggiClick);
    connect(cmdDatiComputer, &QPushButton::clicked, this, &TfrmPreventivi::cmdDatiComputerClick);
    // The vehicle data dialog hands its six values to this screen.
    dativeicolo::consegne().add(QStringLiteral("preventivi"), [](const dativeicolo::Valori &v, qint64) {
        // Registered under the tag that cmdDatiComputerClick sets. The six values go to the hidden
        // labels in etichetteVeicolo order, and nothing happens once the editor is gone.
        if (!frmPreventivi)
            return;
        const auto etichette = frmPreventivi->etichetteVeicolo();
        for (std::size_t i = 0; i < v.size(); ++i)
            etichette[i]->setText(v[i]);
    });

    // The customer lookup hands the chosen customer to this screen.
    clienti::consegne().add(QStringLiteral("preventivi"), [](const ClienteRecord &r, qint64) {
        if (!frmPreventivi)
            return;
        // Surname and first name are joined by a space and trimmed, so a missing first name leaves
        // no trailing space.
        frmPreventivi->txtCliente->setText(text::trim(r.Cognome.get() + QStringLiteral(" ") + r.Nome.get()));
        frmPreventivi->txtViaCliente->setText(r.IndirizzoRes.get());
        frmPreventivi->txtCapCliente->setText(r.CapRes.get());
        frmPreventivi->txtCittaCliente->setText(r.ComuneRes.get());
        frmPreventivi->txtProvCliente->setEditText(r.ProvRes.get());
        frmPreventivi->txtCodFiscCliente->setText(r.CodFisc.get());
        frmPreventivi->txtIvaCliente->setText(r.PartitaIva.get());
    });

    // Hints of the controls that have one.
    const std::pair<QWidget *, const char *> suggerimenti[] = {
        {btnCancDitta, "Cancella i dati della ditta emittente."},
        {btnLogo, "Carica il logo della ditta emittente."},
        {btnIvaDitta, "Controlla il numero di partita IVA."},
        {btnIvaCliente, "Controlla il numero di partita IVA."},
        {btnCodFiscDitta, "Controlla il codice fiscale."},
        {btnCodFiscCliente, "Controlla il codice fiscale."},
        {impCliente, "Importa i dati del cliente dall'archivio anagrafico."},
        {cmdDatiComputer, "Apri la finestra per l'inserimento dei dati del veicolo."},
        {impOggi, "Inserisci la data corrente."},
        {cmdCalcola, "Effettua il calcolo dei totali."},
        {chkSaldata, "Contrassegna come preventivo in sospeso."},
    };
    for (const auto &[w, h] : suggerimenti)
        hint(w, QString::fromUtf8(h));
    for (Riga &riga : righe) {
        hint(riga.impMag, QStringLiteral("Importa i dati dal listino tariffe."));
        hint(riga.chkEs, QStringLiteral("Contrassegna come articolo esente da IVA."));
    }

    // The quote lists scan the year open here and load the chosen quote
    // through CaricaPreventivo.
    preventivi::archivioAperto() = [] { return frmPreventivi ? text::trim(frmPreventivi->lblFile->text()) : QString(); };
    preventivi::consegne().add(QStringLiteral("preventivi"), [](const PreventivoRecord &r, qint64 k) {
        if (frmPreventivi)
            frmPreventivi->CaricaPreventivo(r, k);
    });
    // The search gets the caller tag "preventivi", under which the quote hand-back above is
    // registered.
    connect(cmdTrova, &QToolButton::clicked, this, [this, apri] {
        auto *dlg = new TfrmTrovaPreventivi(this);
        dlg->lblMemory->setText(QStringLiteral("preventivi"));
        apri(dlg);
    });
    connect(cmdSospese, &QToolButton::clicked, this, [this, apri] { apri(new TfrmSospesi(this)); });
    // The tariff import of line NN (tag "pre_art_NN") fills that line's type,
    // description and price and the quote's six vehicle labels; it computes
    // nothing.
    for (int r = 0; r < kRighePreventivo; ++r) {
        // One registration per line, each capturing its own r, so a tag fills only its own line.
        tariffe::consegne().add(tagRiga(r), [r](const TariffaRecord &t, qint64) {
            if (!frmPreventivi)
                return;
            const TariffaImportata v = daTariffa(t);
            const Riga &riga = frmPreventivi->righe[std::size_t(r)];
            riga.txtCodice->setText(v.tipo);
            riga.txtDesc->setText(v.descrizione);
            riga.txtPrezzo->setText(v.prezzo);
            const auto etichette = frmPreventivi->etichetteVeicolo();
            for (std::size_t i = 0; i < etichette.size(); ++i)
                etichette[i]->setText(v.veicolo[i]);
        });
        // Each line's import button opens the tariff import with that line's tag, so the chosen
        // tariff returns to the same line.
        connect(righe[std::size_t(r)].impMag, &QToolButton::clicked, this, [this, apri, r] {
            auto *dlg = new TfrmImportaTariffa(this);
            dlg->lblMemory->setText(tagRiga(r));
            apri(dlg);
        });
    }
}

// Clears only the issuer boxes on screen. The settings keep the old issuer until the window closes
// and closeEvent writes these empty values.
void TfrmPreventivi::btnCancDittaClick()
{
    for (Campo c : {cDitta, cViaDitta, cCapDitta, cCittaDitta, cProvDitta, cIvaDitta, cCodFiscDitta, cLibero01,
                    cLibero02})
        scriviIn(m_campi[c], QString());
    txtDitta->setFocus(Qt::OtherFocusReason);
}

void TfrmPreventivi::impOggiClick()
{
    txtData->setText(TodayText());
}

// The chosen customer arrives through the clienti hand-back registered under "preventivi" in
// wireCommands.
void TfrmPreventivi::impClienteClick()
{
    auto dlg = std::make_unique<TfrmTrovaClienti>(this);
    dlg->lblMemory->setText(QStringLiteral("preventivi"));
    platform::execModal(dlg.get());
}

// The order matches the dialog's caselle() and dativeicolo::Valori, which the hand-backs rely on
// when they copy by index.
std::array<QLabel *, 6> TfrmPreventivi::etichetteVeicolo() const
{
    return {memVeicolo, memMarca, memColore, memImmatricolazione, memAlimentazione, memTarga};
}

void TfrmPreventivi::cmdDatiComputerClick()
{
    auto dlg = std::make_unique<TfrmDatiVeicolo>(this);
    dlg->lblMemory->setText(QStringLiteral("preventivi"));
    const auto etichette = etichetteVeicolo();
    // The dialog opens with the current vehicle data, trimmed. What it applies comes back through
    // the "preventivi" hand-back.
    for (std::size_t i = 0; i < etichette.size(); ++i)
        dlg->caselle()[i]->setText(text::trim(etichette[i]->text()));
    platform::execModal(dlg.get());
}
