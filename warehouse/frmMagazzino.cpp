/*
 * Builds the warehouse article editor: an EditorFrame with its commands, twenty entry boxes
 * arranged in four sections, and an ArchiveEditor that moves records between the archive and the
 * form. Boxes are addressed by position through campo, whose order is the record's field order.
 * valori and setValori turn the form into a string list and back, and campi and daCampi turn that
 * list into and out of an ArticoloRecord. Price, value and stock arithmetic is done by the
 * CalcoliMagazzino functions, whose answers are written back into the boxes. Child dialogs return
 * their results through the global frmMagazzino screen.
 */
#include "warehouse/frmMagazzino.h"

#include "common/CaratteriVietati.h"
#include "common/Money.h"
#include "common/Text.h"
#include "common/ui/BoxWidth.h"
#include "common/ui/FocusHighlight.h"
#include "common/ui/MoneyField.h"
#include "common/ui/WindowKit.h"
#include "platform/Shell.h"
#include "platform/report/Renderer.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"
#include "platform/ui/ReportPrint.h"
#include "warehouse/CalcoliMagazzino.h"
#include "warehouse/DidascalieArticolo.h"
#include "warehouse/GuidaMagazzino.h"
#include "warehouse/SchedaArticolo.h"
#include "warehouse/frmDatiPneumatici.h"
#include "warehouse/frmGiacenza.h"
#include "warehouse/frmListeMagazzino.h"
#include "warehouse/ui/FiltroCifre.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

// The one editor screen; dialog callbacks reach it through this global and test it before use, so
// a callback does nothing when the screen is not there.
screens::Screen<TfrmMagazzino> frmMagazzino{"frmMagazzino"};

using namespace magazzino;

namespace {

// Background of each section's title badge.
const QString kSfondo = QStringLiteral("#5D4037");

editor::FrameSettings impostazioni()
{
    editor::FrameSettings s;
    s.title = QStringLiteral("Magazzino Articoli");
    s.titleStyle = QStringLiteral("QFrame#panTestata { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                                  "stop:0 #4E342E, stop:1 #A1887F); border-radius: 4px; }");
    // Two columns of commands: one would be taller than a 1366x768 display.
    s.columns = 2;
    s.pictureSize = 26;
    s.commandMinWidth = 150;
    s.background = QStringLiteral("#EFEBE9");
    s.ready = QStringLiteral("Pronto per archiviare una nuova scheda...");
    s.attachmentsTag = QStringLiteral("magazzino");
    s.helpTitle = titoloGuida;
    s.helpText = testoGuida;
    return s;
}

// Holds a record value that has no visible box: the four extra texts, the folder pair, and the
// three VAT rates read at show time.
QLabel *hiddenLabel(QWidget *parent, const QString &name)
{
    QLabel *l = kit::label(QString(), parent, name);
    l->hide();
    return l;
}

QPushButton *pulsante(QWidget *parent, const QString &name, const QString &text)
{
    auto *b = kit::named(new QPushButton(text, parent), name);
    b->setAutoDefault(false);
    b->setDefault(false);
    // Neither focusable nor default, these buttons are never pressed by Enter and never reached by
    // Tab, and a click leaves the focus in the box being edited.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

TfrmMagazzino::TfrmMagazzino(QWidget *parent)
    : EditorFrame(QStringLiteral("frmMagazzino"), QStringLiteral(" Rotalis R.V.D. 5.0 - Magazzino Articoli"),
                  impostazioni(), parent)
{
    using editor::Command;
    // Wraps a member handler as a plain callable bound to this screen, for the command table.
    auto run = [this](void (TfrmMagazzino::*handler)()) { return [this, handler] { (this->*handler)(); }; };
    // Names here must match the command() lookups below; an entry listed without a handler, such
    // as Allega or Guida, is given none by this table.
    addCommands({
        {"cmdNuovo", "Nuovo", QStyle::SP_FileIcon, {}, run(&TfrmMagazzino::cmdNuovoClick)},
        {"cmdDuplica", "Duplica", QStyle::SP_FileDialogNewFolder, {}, run(&TfrmMagazzino::cmdDuplicaClick)},
        {"cmdFile", "Allega", QStyle::SP_DirOpenIcon},
        {"cmdSalva", "Salva", QStyle::SP_DialogSaveButton, {}, run(&TfrmMagazzino::cmdSalvaClick)},
        {"cmdTrova", "Trova", QStyle::SP_FileDialogContentsView, {}, run(&TfrmMagazzino::cmdTrovaClick)},
        {"cmdStampa", "Stampa", QStyle::SP_FileDialogDetailedView, {}, run(&TfrmMagazzino::cmdStampaClick)},
        {"cmdPDF", "PDF", QStyle::SP_FileLinkIcon, {}, run(&TfrmMagazzino::cmdPDFClick)},
        {"cmdWeb", "Inventario", QStyle::SP_FileDialogListView,
         QStringLiteral("Visualizza l'inventario di magazzino con il valore totale degli articoli in giacenza."),
         run(&TfrmMagazzino::cmdWebClick)},
        {"cmdSottoscorta", "Sottoscorta", QStyle::SP_MessageBoxWarning,
         QStringLiteral("Visualizza l'elenco dei materiali in esaurimento."), run(&TfrmMagazzino::cmdSottoscortaClick)},
        {"cmdEsporta", "Esporta archivio", QStyle::SP_DriveHDIcon,
         QStringLiteral("Esporta le schede in archivio in un file di Microsoft Excel."),
         run(&TfrmMagazzino::cmdEsportaClick)},
        {"cmdGuida", "Guida", QStyle::SP_DialogHelpButton},
        {"cmdEsci", "Esci", QStyle::SP_DialogCloseButton},
        editor::navigation(),
    });
    // command() finds each button by the name given in the table, so the table must come first.
    cmdNuovo = command(QStringLiteral("cmdNuovo"));
    cmdDuplica = command(QStringLiteral("cmdDuplica"));
    cmdFile = command(QStringLiteral("cmdFile"));
    cmdSalva = command(QStringLiteral("cmdSalva"));
    cmdTrova = command(QStringLiteral("cmdTrova"));
    cmdStampa = command(QStringLiteral("cmdStampa"));
    cmdPDF = command(QStringLiteral("cmdPDF"));
    cmdWeb = command(QStringLiteral("cmdWeb"));
    cmdSottoscorta = command(QStringLiteral("cmdSottoscorta"));
    cmdEsporta = command(QStringLiteral("cmdEsporta"));
    cmdGuida = command(QStringLiteral("cmdGuida"));
    cmdEsci = command(QStringLiteral("cmdEsci"));

    // The archive editor gets the position label, the archive path, a loader that shows a record
    // with its key, and a saver that rebuilds the record from the form, so a saved record equals
    // daCampi(valori()).
    m_archivio = std::make_unique<archive::ArchiveEditor<ArticoloRecord>>(
        this, lblPosizione, archivePath, [this](const ArticoloRecord &r, qint64 k) { CaricaArticolo(r, k); },
        [this](ArticoloRecord &r) { r = daCampi(valori()); });
    // Captions the navigator uses for the record's fields.
    m_archivio->navigator().captions = magazzino::didascalie();
    // Archive access errors are shown as warnings.
    m_archivio->kinds.accessError = platform::MsgKind::Warning;
    // A duplicate keeps the fields but drops the attachments and their folder, and the focus goes
    // to the article code.
    m_archivio->onDuplicate = [this] {
        clearAttachments();
        lblCartella->clear();
        lblCartellaDesc->clear();
        txtCodice->setFocus(Qt::OtherFocusReason);
    };
    // Record navigation commands act through the archive editor.
    navigateWith(*m_archivio);

    // Order matters: buildFields creates the boxes, buildLayout reparents them into sections,
    // wireKeys needs them all, and schedaVuota can only fill boxes that exist.
    buildFields();
    buildLayout();
    wireKeys();
    kit::noAutoDefault(this);
    schedaVuota();
}

TfrmMagazzino::~TfrmMagazzino() = default;

void TfrmMagazzino::buildFields()
{
    // All boxes are first parented to the body; buildLayout moves each one into its section frame.
    QWidget *b = body();
    auto edit = [b](const char *name) { return kit::named(new QLineEdit(b), QString::fromLatin1(name)); };
    txtCodice = edit("txtCodice");
    txtTipologia = edit("txtTipologia");
    txtMarca = edit("txtMarca");
    txtModello = edit("txtModello");
    txtAccessori = edit("txtAccessori");
    txtDescrizione = edit("txtDescrizione");
    txtFornitore = edit("txtFornitore");
    txtRecapiti = edit("txtRecapiti");
    txtData = edit("txtData");
    txtCosto = edit("txtCosto");
    txtValore = edit("txtValore");
    txtDocumento = edit("txtDocumento");
    txtOrdine = edit("txtOrdine");
    txtPrezzo = edit("txtPrezzo");
    txtPercIva = kit::named(new QComboBox(b), QStringLiteral("txtPercIva"));
    // Editable so any text can be shown, while NoInsert keeps typed text out of the list of rates.
    txtPercIva->setEditable(true);
    txtPercIva->setInsertPolicy(QComboBox::NoInsert);
    txtPrezzo_con_Iva = edit("txtPrezzo_con_Iva");
    txtCollocazione = edit("txtCollocazione");
    txtGiacenza = edit("txtGiacenza");
    txtSottoscorta = edit("txtSottoscorta");
    txtNote = edit("txtNote");
    for (QLineEdit *e : {txtCosto, txtValore, txtPrezzo, txtPrezzo_con_Iva})
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLineEdit *e : {txtGiacenza, txtSottoscorta})
        e->setAlignment(Qt::AlignCenter);

    // These hidden labels store the record's non-visible values, so valori and setValori treat
    // them like boxes.
    memConsumo = hiddenLabel(b, QStringLiteral("memConsumo"));
    memAderenza = hiddenLabel(b, QStringLiteral("memAderenza"));
    memRumore = hiddenLabel(b, QStringLiteral("memRumore"));
    memOnde = hiddenLabel(b, QStringLiteral("memOnde"));
    lblCartella = hiddenLabel(b, QStringLiteral("lblCartella"));
    lblCartellaDesc = hiddenLabel(b, QStringLiteral("lblCartellaDesc"));
    memIva01 = hiddenLabel(b, QStringLiteral("memIva01"));
    memIva02 = hiddenLabel(b, QStringLiteral("memIva02"));
    memIva03 = hiddenLabel(b, QStringLiteral("memIva03"));

    btnAggiungi = pulsante(b, QStringLiteral("btnAggiungi"), QStringLiteral("+"));
    btnSottrai = pulsante(b, QStringLiteral("btnSottrai"), QStringLiteral("-"));
    btnValore = pulsante(b, QStringLiteral("btnValore"), QStringLiteral("Calcola valore"));
    btnCalcola = pulsante(b, QStringLiteral("btnCalcola"), QStringLiteral("Calcola"));
    btnScorpora = pulsante(b, QStringLiteral("btnScorpora"), QStringLiteral("Scorpora"));
    btnPneumatici = pulsante(b, QStringLiteral("btnPneumatici"), QStringLiteral("Altre informazioni"));
    for (QPushButton *p : {btnAggiungi, btnSottrai})
        p->setFixedWidth(30);
    connect(btnAggiungi, &QPushButton::clicked, this, &TfrmMagazzino::btnAggiungiClick);
    connect(btnSottrai, &QPushButton::clicked, this, &TfrmMagazzino::btnSottraiClick);
    connect(btnValore, &QPushButton::clicked, this, &TfrmMagazzino::btnValoreClick);
    connect(btnCalcola, &QPushButton::clicked, this, &TfrmMagazzino::btnCalcolaClick);
    connect(btnScorpora, &QPushButton::clicked, this, &TfrmMagazzino::btnScorporaClick);
    connect(btnPneumatici, &QPushButton::clicked, this, &TfrmMagazzino::btnPneumaticiClick);

    // Each button's hint, registered through hint().
    const std::pair<QWidget *, const char16_t *> suggerimenti[] = {
        {btnAggiungi, u"Aggiorna la giacenza aggiungendo una certa quantità."},
        {btnSottrai, u"Aggiorna la giacenza sottraendo una certa quantità."},
        {btnValore, u"Calcola il valore totale della merce in magazzino moltiplicando il costo per la giacenza."},
        {btnCalcola, u"Calcola il prezzo IVA inclusa dell'articolo corrente in base all'aliquota indicata."},
        {btnScorpora, u"Scorpora il prezzo lordo dell'articolo corrente calcolando l'imponibile in base all'aliquota "
                      u"IVA indicata."},
        {btnPneumatici, u"Registra ulteriori informazioni sul prodotto corrente."},
    };
    for (const auto &[w, t] : suggerimenti)
        hint(w, QString::fromUtf16(t));
}

void TfrmMagazzino::buildLayout()
{
    workArea()->setStyleSheet(QStringLiteral("QLineEdit, QComboBox { font: 13px 'Verdana'; }"
                                 "QLabel { font: 12px 'Tahoma'; }"
                                 "QFrame#grpSezione { background: white; border: 1px solid #BCAAA4; border-radius: 6px; }"));
    QWidget *b = body();
    clearsHint(b);
    // Returns the section frame and its grid; row 0 holds the title across all four columns, so
    // fields start at row 1.
    auto sezione = [this, b](const QString &titolo) {
        auto *f = kit::named(new QFrame(b), QStringLiteral("grpSezione"));
        clearsHint(f);
        auto *g = new QGridLayout(f);
        g->setContentsMargins(12, 6, 12, 8);
        g->setHorizontalSpacing(8);
        g->setVerticalSpacing(2);
        QLabel *h = kit::label(titolo, f);
        h->setStyleSheet(QStringLiteral("QLabel { background: %1; color: white; font: bold 13px 'Verdana'; "
                                        "padding: 2px 8px; border-radius: 3px; }")
                             .arg(kSfondo));
        g->addWidget(h, 0, 0, 1, 4, Qt::AlignLeft);
        return std::make_pair(f, g);
    };
    // Caption above its box; `span` columns of the section's four.
    auto campoIn = [](QGridLayout *g, QWidget *f, int row, int col, const QString &caption, QWidget *box, int span = 1) {
        // The caption goes on row and the box on row + 1, e.g. Codice articolo at row 1 puts its
        // caption on row 1 and its box on row 2, columns 0-1.
        g->addWidget(kit::label(caption, f), row, col, 1, span);
        box->setParent(f);
        g->addWidget(box, row + 1, col, 1, span);
    };

    auto [s1, g1] = sezione(QStringLiteral("Articolo"));
    campoIn(g1, s1, 1, 0, QStringLiteral("Codice articolo:"), txtCodice, 2);
    campoIn(g1, s1, 1, 2, QStringLiteral("Tipologia:"), txtTipologia, 2);
    campoIn(g1, s1, 3, 0, QStringLiteral("Marca:"), txtMarca, 2);
    campoIn(g1, s1, 3, 2, QStringLiteral("Modello:"), txtModello, 2);
    campoIn(g1, s1, 5, 0, QStringLiteral("Descrizione:"), txtDescrizione, 4);
    campoIn(g1, s1, 7, 0, QStringLiteral("Accessori:"), txtAccessori, 3);
    // Row 8 column 3 sits beside the Accessori box, which fills columns 0-2 of the same row.
    btnPneumatici->setParent(s1);
    g1->addWidget(btnPneumatici, 8, 3);

    auto [s2, g2] = sezione(QStringLiteral("Fornitore e acquisto"));
    campoIn(g2, s2, 1, 0, QStringLiteral("Fornitore:"), txtFornitore, 2);
    campoIn(g2, s2, 1, 2, QStringLiteral("Recapito preferenziale:"), txtRecapiti, 2);
    campoIn(g2, s2, 3, 0, QStringLiteral("Data di acquisto:"), txtData, 1);
    campoIn(g2, s2, 3, 1, QStringLiteral("Estremi documento di acquisto:"), txtDocumento, 3);
    campoIn(g2, s2, 5, 0, QStringLiteral("Modalità di ordine merce:"), txtOrdine, 4);

    auto [s3, g3] = sezione(QStringLiteral("Giacenza e prezzi"));
    // The boxes stand one under the other here, with no caption between
    // them: rows far enough apart that the focus rectangle, 4 points around
    // its box, is not hidden under the next row.
    g3->setVerticalSpacing(6);
    // One row of the price section: widgets side by side, then a stretch that keeps them to the
    // left.
    auto riga = [](QWidget *f, std::initializer_list<QWidget *> widgets) {
        auto *h = new QHBoxLayout;
        h->setSpacing(4);
        for (QWidget *w : widgets) {
            w->setParent(f);
            h->addWidget(w);
        }
        h->addStretch(1);
        return h;
    };
    auto etichetta = [](QGridLayout *g, QWidget *f, int row, const QString &t) {
        g->addWidget(kit::label(t, f), row, 0);
    };
    // Stock and reorder boxes are 90 wide; amount boxes are wide enough for 15 characters, the
    // same 15 that wireKeys allows them.
    for (QLineEdit *e : {txtGiacenza, txtSottoscorta})
        e->setFixedWidth(90);
    for (QLineEdit *e : {txtCosto, txtValore, txtPrezzo, txtPrezzo_con_Iva})
        kit::wideEnoughFor(e, kit::Holds::Amount, 15);
    txtPercIva->setFixedWidth(90);
    // Price section rows: the caption in column 0, the row of widgets across columns 1-3.
    etichetta(g3, s3, 1, QStringLiteral("Giacenza:"));
    g3->addLayout(riga(s3, {txtGiacenza, btnAggiungi, btnSottrai}), 1, 1, 1, 3);
    etichetta(g3, s3, 2, QStringLiteral("Avviso sottoscorta n."));
    g3->addLayout(riga(s3, {txtSottoscorta, kit::label(QStringLiteral("pezzi rimasti."), s3)}), 2, 1, 1, 3);
    etichetta(g3, s3, 3, QStringLiteral("Costo:"));
    g3->addLayout(riga(s3, {txtCosto}), 3, 1, 1, 3);
    etichetta(g3, s3, 4, QStringLiteral("Valore (costo x giacenza):"));
    g3->addLayout(riga(s3, {txtValore, btnValore}), 4, 1, 1, 3);
    etichetta(g3, s3, 5, QStringLiteral("Prezzo:"));
    g3->addLayout(riga(s3, {txtPrezzo}), 5, 1, 1, 3);
    etichetta(g3, s3, 6, QStringLiteral("Perc. IVA:"));
    g3->addLayout(riga(s3, {txtPercIva, kit::label(QStringLiteral("%"), s3)}), 6, 1, 1, 3);
    etichetta(g3, s3, 7, QStringLiteral("Prezzo con IVA:"));
    g3->addLayout(riga(s3, {txtPrezzo_con_Iva, btnCalcola, btnScorpora}), 7, 1, 1, 3);
    // Only column 3 stretches, so the caption column keeps its natural width.
    g3->setColumnStretch(3, 1);

    auto [s4, g4] = sezione(QStringLiteral("Collocazione e note"));
    campoIn(g4, s4, 1, 0, QStringLiteral("Collocazione in magazzino:"), txtCollocazione, 4);
    campoIn(g4, s4, 3, 0, QStringLiteral("Note:"), txtNote, 4);

    // The other sections split their width equally among four columns, so a span of 2 is half the
    // section.
    for (QGridLayout *g : {g1, g2, g4})
        for (int c = 0; c < 4; ++c)
            g->setColumnStretch(c, 1);

    // The left column takes sections 1 and 2, the right column 3 and 4; stretches of 3 and 2 give
    // the left column three fifths of the spare width, and the empty row 2 takes spare height so
    // the sections stay at the top.
    auto *griglia = new QGridLayout(b);
    griglia->setContentsMargins(0, 0, 0, 0);
    griglia->setSpacing(8);
    griglia->addWidget(s1, 0, 0);
    griglia->addWidget(s2, 1, 0);
    griglia->addWidget(s3, 0, 1);
    griglia->addWidget(s4, 1, 1);
    griglia->setColumnStretch(0, 3);
    griglia->setColumnStretch(1, 2);
    griglia->setRowStretch(2, 1);
}

void TfrmMagazzino::wireKeys()
{
    // Lengths bind typing only: a loaded or handed-back text arrives whole
    // and the save cuts it to its field.
    const std::pair<QLineEdit *, int> lunghezze[] = {
        {txtCodice, 30},       {txtTipologia, 250}, {txtMarca, 250},    {txtModello, 250},
        {txtAccessori, 250},   {txtFornitore, 250}, {txtRecapiti, 50},  {txtData, 50},
        {txtDocumento, 250},   {txtOrdine, 250},    {txtCollocazione, 250}, {txtNote, 250},
    };
    // kit::limit(n) caps typing at n characters per box, e.g. 30 for the code.
    for (const auto &[e, n] : lunghezze)
        kit::setTypingRule(e, kit::limit(n));
    kit::typedDate(txtData); // free text, but a date typed short is written out in full
    // The description is limited to characters caratteri::ammesso accepts, at most 250.
    kit::setTypingRule(txtDescrizione, kit::TypingRule{caratteri::ammesso, false, 250});
    const std::pair<QLineEdit *, const char *> importi[] = {
        {txtCosto, "Costo"}, {txtValore, "Valore"}, {txtPrezzo, "Prezzo"}, {txtPrezzo_con_Iva, "Prezzo con IVA"}};
    // Each amount uses the two-decimal variant and up to 15 characters; nome is the caption the
    // field is given.
    for (const auto &[e, nome] : importi)
        money::campoImporto(e, QString::fromUtf8(nome), VarianteImporto::importo2(), 15);
    const std::pair<QLineEdit *, const char *> interi[] = {{txtGiacenza, "Giacenza"},
                                                           {txtSottoscorta, "Avviso sottoscorta"}};
    for (const auto &[e, nome] : interi) {
        // Digits only, up to 15, normalised as a whole number on leaving.
        filtroCifre(e, 15);
        money::normalizzaInUscita(e, QString::fromUtf8(nome), VarianteImporto::numeroIntero());
    }

    // The VAT rate is picked from the list or emptied; typing does nothing
    // else. The wheel does not change it; taking the focus clears the list's
    // selection and keeps the text.
    kit::onEvent(txtPercIva, [this](QObject *, QEvent *e) {
        if (e->type() == QEvent::Wheel)
            return true;
        // Only when a list item is selected: setting index -1 on an editable combo empties its
        // text, so the text is saved first and put back, with signals blocked so listeners see no
        // change.
        if (e->type() == QEvent::FocusIn && txtPercIva->currentIndex() >= 0) {
            const QString t = txtPercIva->currentText();
            const QSignalBlocker block(txtPercIva);
            txtPercIva->setCurrentIndex(-1);
            txtPercIva->setEditText(t);
        }
        return false;
    });
    // Filters go on both the combo and its line edit, because key presses reach whichever of the
    // two has the focus.
    for (QObject *o : {static_cast<QObject *>(txtPercIva), static_cast<QObject *>(txtPercIva->lineEdit())}) {
        kit::onEvent(o, [this](QObject *, QEvent *e) {
            // Input-method text is dropped, so nothing can be composed into the box.
            if (e->type() == QEvent::InputMethod)
                return true;
            if (e->type() != QEvent::KeyPress)
                return false;
            const auto *k = static_cast<QKeyEvent *>(e);
            switch (k->key()) {
            // Backspace or Delete empties the whole rate rather than one character.
            case Qt::Key_Backspace:
            case Qt::Key_Delete:
                txtPercIva->setEditText(QString());
                return true;
            case Qt::Key_Left:
            case Qt::Key_Right:
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
                return false;
            // Every other key is swallowed, Up and Down included, so the rate changes only through
            // the popup list.
            default:
                return true;
            }
        });
    }
    // A typing rule that rejects every character stands behind the key filter.
    kit::setTypingRule(txtPercIva->lineEdit(), kit::TypingRule{[](QChar) { return false; }, false, -1});

    // The Enter order differs from campo order: Descrizione comes before Accessori here.
    QList<QWidget *> catena = {txtCodice,     txtTipologia, txtMarca,  txtModello,    txtDescrizione,
                               txtAccessori,  txtFornitore, txtRecapiti, txtData,     txtDocumento,
                               txtOrdine,     txtGiacenza,  txtSottoscorta, txtCosto, txtValore,
                               txtPrezzo,     txtPercIva,   txtPrezzo_con_Iva, txtCollocazione, txtNote};
    for (int i = 0; i < catena.size(); ++i) {
        // Enter wraps round: the last box, txtNote at index 19, moves to (19 + 1) % 20 = 0,
        // txtCodice; Tab order is set only between neighbours, with no wrap.
        kit::enterMovesTo(catena[i], catena[(i + 1) % catena.size()]);
        focus::eff(catena[i]);
        if (i + 1 < catena.size())
            setTabOrder(catena[i], catena[i + 1]);
    }
}

QWidget *TfrmMagazzino::campo(int i) const
{
    // Maps a field index to its widget in the record's field order, which the c* indexes such as
    // cGiacenza and campi/daCampi share; i must run from 0 to kCampi - 1. The 32 widgets include
    // hidden and attachment labels but not memIva01-03, so the read VAT rates never enter the
    // record.
    const std::array<QWidget *, kCampi> campi = {
        txtCodice, txtTipologia, txtMarca, txtModello, txtAccessori, txtDescrizione, txtFornitore, txtRecapiti,
        txtData, txtCosto, txtValore, txtDocumento, txtOrdine, txtPrezzo, txtPercIva, txtPrezzo_con_Iva,
        txtCollocazione, txtGiacenza, txtSottoscorta, memConsumo, memAderenza, memRumore, memOnde, txtNote,
        lblFile01, lblFile02, lblFile03, lblDesc01, lblDesc02, lblDesc03, lblCartella, lblCartellaDesc};
    return campi[std::size_t(i)];
}

QStringList TfrmMagazzino::valori() const
{
    QStringList out;
    // Each widget is read by kind, and anything that is neither a line edit nor a combo is taken
    // as a QLabel.
    for (int i = 0; i < kCampi; ++i) {
        QWidget *w = campo(i);
        if (auto *e = qobject_cast<QLineEdit *>(w))
            out << e->text();
        else if (auto *c = qobject_cast<QComboBox *>(w))
            out << c->currentText();
        else
            out << static_cast<QLabel *>(w)->text();
    }
    return out;
}

void TfrmMagazzino::setValori(const QStringList &v)
{
    for (int i = 0; i < kCampi; ++i) {
        QWidget *w = campo(i);
        // A list shorter than kCampi leaves the remaining boxes empty, since value() returns an
        // empty string past the end; the rate goes in as edit text, so it need not be one of the
        // listed rates.
        const QString t = v.value(i);
        if (auto *e = qobject_cast<QLineEdit *>(w))
            e->setText(t);
        else if (auto *c = qobject_cast<QComboBox *>(w))
            c->setEditText(t);
        else
            static_cast<QLabel *>(w)->setText(t);
    }
}

void TfrmMagazzino::CaricaArticolo(const ArticoloRecord &r, qint64 k)
{
    // The archive editor is told first which record and key are on screen, then the boxes are
    // filled; the key shows as the position, e.g. 12.
    m_archivio->shown(r, k);
    setValori(campi(r));
    lblPosizione->setText(QString::number(k));
}

void TfrmMagazzino::schedaVuota()
{
    QStringList v;
    for (int i = 0; i < kCampi; ++i)
        v << QString();
    // An empty card: every field is empty except the amounts at "0,00" and the stock and reorder
    // level at "0".
    for (int c : {cCosto, cValore, cPrezzo, cPrezzo_con_Iva})
        v[c] = QStringLiteral("0,00");
    v[cGiacenza] = v[cSottoscorta] = QStringLiteral("0");
    setValori(v);
    lblPosizione->clear();
    txtCodice->setFocus(Qt::OtherFocusReason);
}

void TfrmMagazzino::showEvent(QShowEvent *event)
{
    EditorFrame::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring a minimised window;
    // skipping them keeps the record on screen.
    if (event->spontaneous())
        return;
    // The rates are read again on each programmatic show; the first three are stored in the hidden
    // labels, and the list is built from aliquoteOfferte.
    const QStringList lette = aliquoteLette();
    memIva01->setText(lette.value(0));
    memIva02->setText(lette.value(1));
    memIva03->setText(lette.value(2));
    const QString testo = txtPercIva->currentText();
    txtPercIva->clear();
    txtPercIva->addItems(aliquoteOfferte(lette));
    // No item is selected after the rebuild.
    txtPercIva->setCurrentIndex(-1);
    txtPercIva->setEditText(testo);
    // Every programmatic show ends with an empty card.
    schedaVuota();
}

void TfrmMagazzino::cmdNuovoClick()
{
    schedaVuota();
}

void TfrmMagazzino::cmdDuplicaClick()
{
    m_archivio->cmdDuplica();
}

void TfrmMagazzino::cmdSalvaClick()
{
    // preparaSalvataggio checks the form; when it returns values, the six numeric boxes take its
    // text even if the save is refused.
    const Salvataggio s = preparaSalvataggio(valori());
    if (!s.valori.isEmpty())
        for (int c : {cGiacenza, cSottoscorta, cCosto, cValore, cPrezzo, cPrezzo_con_Iva})
            qobject_cast<QLineEdit *>(campo(c))->setText(s.valori[c]);
    // A refused save shows a warning, focuses the field it names when campo is 0 or more, and
    // stops before reaching the archive.
    if (s.esito != Salvataggio::Pronto) {
        platform::avviso(s.avviso, this);
        if (s.campo >= 0)
            campo(s.campo)->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The archive's saver reads the form again, so it stores the numeric texts just written.
    m_archivio->cmdSalva();
}

void TfrmMagazzino::btnCalcolaClick()
{
    // calcola gets the net price, the rate and the gross price, and gives no value when it cannot
    // compute; on success the two prices are rewritten.
    const auto out = calcola({txtPrezzo->text(), txtPercIva->currentText(), txtPrezzo_con_Iva->text()});
    if (out) {
        txtPrezzo->setText(out->prezzo);
        txtPrezzo_con_Iva->setText(out->prezzoConIva);
        return;
    }
    // On failure the prices and the rate are reset to prezziAzzerati, and the focus goes to the
    // gross price.
    platform::avviso(avvisoCalcola(), this);
    const CampiPrezzo zero = prezziAzzerati();
    txtPrezzo->setText(zero.prezzo);
    txtPercIva->setEditText(zero.percIva);
    txtPrezzo_con_Iva->setText(zero.prezzoConIva);
    txtPrezzo_con_Iva->setFocus(Qt::OtherFocusReason);
}

void TfrmMagazzino::btnScorporaClick()
{
    // Same flow as Calcola, but scorpora works from the gross price back to the net one.
    const auto out = scorpora({txtPrezzo->text(), txtPercIva->currentText(), txtPrezzo_con_Iva->text()});
    if (out) {
        txtPrezzo->setText(out->prezzo);
        txtPrezzo_con_Iva->setText(out->prezzoConIva);
        return;
    }
    platform::avviso(avvisoScorpora(), this);
    const CampiPrezzo zero = prezziAzzerati();
    txtPrezzo->setText(zero.prezzo);
    txtPercIva->setEditText(zero.percIva);
    txtPrezzo_con_Iva->setText(zero.prezzoConIva);
    txtPrezzo_con_Iva->setFocus(Qt::OtherFocusReason);
}

void TfrmMagazzino::btnValoreClick()
{
    // A failed value calculation gives no warning: the three boxes just take valoreAzzerato.
    const CampiValore out = calcolaValore({txtCosto->text(), txtGiacenza->text(), txtValore->text()})
                                .value_or(valoreAzzerato());
    txtCosto->setText(out.costo);
    txtGiacenza->setText(out.giacenza);
    txtValore->setText(out.valore);
}

void TfrmMagazzino::apriGiacenza(const QString &modo)
{
    // An empty stock becomes 0 first, so the dialog's stock and total start from a number.
    if (text::trim(txtGiacenza->text()).isEmpty())
        txtGiacenza->setText(QStringLiteral("0"));
    auto dlg = std::make_unique<TfrmGiacenza>(this);
    dlg->lblAggiunta->setText(modo);
    dlg->txtGiacenza->setText(text::trim(txtGiacenza->text()));
    dlg->txtAggiunta->setText(QStringLiteral("0"));
    // Stock and total start equal, with 0 to add, e.g. a stock of 7 shows 7, 0, 7.
    dlg->txtTotale->setText(text::trim(txtGiacenza->text()));
    // The total returns through the global screen rather than this, and only when the dialog is
    // applied.
    dlg->applica = [this](const QString &totale) {
        if (frmMagazzino)
            frmMagazzino->txtGiacenza->setText(totale);
    };
    // The dialog is owned by the unique_ptr and destroyed when this function returns.
    platform::execModal(dlg.get());
}

void TfrmMagazzino::btnAggiungiClick()
{
    apriGiacenza(modoAggiunta());
}

void TfrmMagazzino::btnSottraiClick()
{
    apriGiacenza(modoSottrazione());
}

void TfrmMagazzino::btnPneumaticiClick()
{
    auto dlg = std::make_unique<TfrmDatiPneumatici>(this);
    // The four hidden texts go in box order and come back in the same order; a missing entry comes
    // back empty.
    dlg->imposta({memConsumo->text(), memAderenza->text(), memRumore->text(), memOnde->text()});
    dlg->applica = [](const QStringList &v) {
        if (!frmMagazzino)
            return;
        frmMagazzino->memConsumo->setText(v.value(0));
        frmMagazzino->memAderenza->setText(v.value(1));
        frmMagazzino->memRumore->setText(v.value(2));
        frmMagazzino->memOnde->setText(v.value(3));
    };
    platform::execModal(dlg.get());
}

namespace {
// Callback for the list windows: loads the chosen record and key into the editor screen, if the
// screen exists.
void caricaNellEditor(const ArticoloRecord &r, qint64 k)
{
    if (frmMagazzino)
        frmMagazzino->CaricaArticolo(r, k);
}
} // namespace

void TfrmMagazzino::cmdTrovaClick()
{
    auto dlg = std::make_unique<TfrmTrovaMagazzino>(this);
    dlg->lblMemory->setText(QStringLiteral("magazzino"));
    dlg->handBack(QStringLiteral("magazzino"), caricaNellEditor);
    platform::execModal(dlg.get());
}

void TfrmMagazzino::cmdSottoscortaClick()
{
    auto dlg = std::make_unique<TfrmSottoscorta>(this);
    // The low-stock and inventory lists hand back through handBackAlways, with no tag.
    dlg->handBackAlways(caricaNellEditor);
    platform::execModal(dlg.get());
}

void TfrmMagazzino::cmdWebClick()
{
    auto dlg = std::make_unique<TfrmValoreTotale>(this);
    dlg->handBackAlways(caricaNellEditor);
    platform::execModal(dlg.get());
}

void TfrmMagazzino::cmdEsportaClick()
{
    auto dlg = std::make_unique<TfrmExpMagazzino>(this);
    platform::execModal(dlg.get());
}

void TfrmMagazzino::cmdStampaClick()
{
    // Only a Failed outcome is reported; any other outcome passes without a message.
    if (report::print(reportScheda(valori()), this) == report::PrintOutcome::Failed)
        platform::avviso(QStringLiteral("Attenzione: la stampa della scheda non è andata a buon fine."), this);
}

void TfrmMagazzino::cmdPDFClick()
{
    const QString pdf = percorsoPdfScheda();
    // The PDF goes to percorsoPdfScheda; a failed export shows a warning and stops.
    if (!report::exportPdf(reportScheda(valori()), pdf)) {
        platform::avviso(avvisoPdfScheda(), this);
        return;
    }
    // The file is opened only if the user agrees, with its path wrapped in double quotes.
    if (platform::conferma(domandaApriPdf(), this))
        TMisc::Open(u'"' + pdf + u'"');
}
