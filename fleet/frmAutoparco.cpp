/*
 * Implements the vehicle fleet editor window: 32 line edits bound to an AutomezzoRecord, six
 * attachment labels, a photo frame and the command bar. An archive::ArchiveEditor loads,
 * navigates, saves and duplicates records, calling mostraRecord to show one and compilaRecord to
 * read the boxes back. The photo is loaded and written through autoparco::loadPhoto and savePhoto,
 * keyed on the text of lblPosizione, by the free functions ApriFotoScheda and SalvaFotoScheda;
 * m_fotoDaScrivere records whether the frame must be written. targaAmmessa and targaValida keep
 * the plate usable inside file names.
 */
#include "fleet/frmAutoparco.h"

#include "common/ui/Screens.h"
#include "common/Text.h"
#include "common/ui/FocusHighlight.h"
#include "common/ui/BoxWidth.h"
#include "common/ui/WindowKit.h"
#include "dialogs/frmAllegaCartella.h"
#include "dialogs/ui/DateBox.h"
#include "fleet/DidascalieVeicolo.h"
#include "fleet/frmTrovaAutomezzi.h"
#include "fleet/ui/FleetDialogs.h"
#include "fleet/ui/PhotoFrame.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

// Global window handle: the delivery callback, ApriFotoScheda and SalvaFotoScheda check it for
// null, and the destructor clears it when it refers to the window being destroyed.
screens::Screen<TfrmAutoparco> frmAutoparco{"frmAutoparco"};

namespace autoparco {

// Typing filter for the plate box (applied at index 4 in build): it refuses code points below 32,
// DEL, the backslash and every listed character, among them / and accented letters. It judges
// single typed characters only; targaValida checks the whole text at save time.
bool targaAmmessa(QChar c)
{
    static const QString vietati = QStringLiteral(
        "&/<>€£°ÀÁÂÄÇÈÉÊËÌÍÎÏÑÒÓÔÖÙÚÛÜàáâäçèéêëìíîïñòóôöùúûü");
    // The backslash and control characters are kept out as well: the plate
    // becomes part of file names.
    return c.unicode() >= 32 && c != u'\\' && c.unicode() != 127 && !vietati.contains(c);
}

// Checked by cmdSalvaClick on the whole trimmed plate, including text the program placed, which
// the typing filter never sees: it refuses '/', '\\', control characters and the names . and ..
// while accented letters pass. A blank plate would pass, but the required-field check runs first.
bool targaValida(const QString &targa)
{
    const QString t = text::trim(targa);
    if (t == QStringLiteral(".") || t == QStringLiteral(".."))
        return false;
    for (QChar c : t)
        if (c == u'/' || c == u'\\' || c.unicode() < 32 || c.unicode() == 127)
            return false;
    return true;
}

} // namespace autoparco

namespace {

// One edit box's caption; panel marks the boxes laid on the light-blue panels, which take the
// white focus highlight instead of AliceBlue.
struct Campo
{
    const char *caption;
    bool panel; // on the light-blue panels (white resting colour)
};

// Captions of the 32 edit boxes in record order.
const Campo kCampi[32] = {
    {"Tipo veicolo:", false},      {"Accessori:", false},
    {"Marca:", false},             {"Modello:", false},
    {"Targa:", false},             {"Immatricolazione:", false},
    {"Colore:", false},            {"Telaio:", false},
    {"Pneumatici:", false},        {"Stato veicolo:", false},
    {"Chilometri percorsi:", false}, {"Data lettura:", false},
    {"Alimentazione:", false},     {"Cilindrata:", false},
    {"kW:", false},                {"Compatibilità ambientale:", false},
    {"Numero posti:", false},      {"Portata massima:", false},
    {"Compagnia assicurativa:", false}, {"Tel. assicuratore:", false},
    {"Numero polizza:", false},    {"Incidenti subiti:", false},
    {"Centraline installate:", false}, {"Proprietario:", true},
    {"Telefono:", true},           {"Meccanico:", true},
    {"Telefono:", true},           {"Scad. revisione:", true},
    {"Scad. tagliando:", true},    {"Scad. assicurazione:", true},
    {"Scad. bollo:", true},        {"Note:", true},
};

// Indices into m_boxes of the date boxes: 11 is Data lettura, and 27 to 30 are the four deadlines.
// kDateTags pairs with this array by position, and build leaves these boxes out of the Enter
// chain, handing their next box to datebox::attach instead.
const int kDateBoxes[5] = {11, 27, 28, 29, 30};
const char *const kDateTags[5] = {"autoparco_lettura", "autoparco_scadrevisione", "autoparco_scadtagliando",
                                  "autoparco_scadassicurazione", "autoparco_scadbollo"};


// A QFrame whose background is painted in the given colour through its palette's Window role;
// setAutoFillBackground is what makes that colour show.
QWidget *panel(QWidget *parent, const QString &name, const QString &colour)
{
    auto *f = new QFrame(parent);
    f->setObjectName(name);
    f->setAutoFillBackground(true);
    QPalette pal = f->palette();
    pal.setColor(QPalette::Window, QColor(colour));
    f->setPalette(pal);
    return f;
}

// Starts from the shared bar settings and overrides the styles, the ready message, the attachments
// tag and the help texts; the constructor passes the result to EditorFrame before build runs.
editor::FrameSettings impostazioni()
{
    editor::FrameSettings s = editor::barSettings();
    s.positionStyle = QStringLiteral("QLabel#lblPosizione { background: white; border: 1px solid #7A8CA5; }");
    s.commandsStyle = QStringLiteral("QFrame#panComandi { background: #E4ECF7; }");
    s.margins = QMargins(0, 0, 0, 0);
    s.spacing = 0;
    s.ready = QStringLiteral("Pronto per registrare una nuova scheda...");
    s.statusStyle = QStringLiteral("QFrame#panStatus { background: #1F3F7F; }");
    s.infoStyle = QStringLiteral("QLabel { color: white; font: 12px 'Tahoma'; padding: 2px; }");
    s.attachmentsTag = QStringLiteral("autoparco");
    s.helpTitle = [] { return QStringLiteral("App Parco Veicoli"); };
    s.helpText = &TfrmAutoparco::testoGuida;
    return s;
}

} // namespace

// Static so that impostazioni can point helpText at it and cmdGuidaClick can show the same text;
// paragraphs are separated by \r\n\r\n.
QString TfrmAutoparco::testoGuida()
{
    return QStringLiteral(
        "La scheda veicolo registra i dati di ogni automezzo del parco: tipo, accessori, marca, modello, targa, "
        "immatricolazione, colore, telaio, pneumatici, stato, chilometri percorsi con la data della lettura, "
        "alimentazione, cilindrata, potenza, compatibilità ambientale, posti e portata massima.\r\n\r\n"
        "Nella scheda si possono annotare anche gli incidenti subiti, la compagnia assicurativa con il suo "
        "telefono e il numero di polizza, le centraline installate, il proprietario e il meccanico; ogni altra "
        "informazione trova posto nelle note.\r\n\r\n"
        "Per inserire una nuova scheda premere Nuovo, compilare i campi e premere Salva: tipo veicolo, marca, "
        "modello e targa sono obbligatori.\r\n\r\n"
        "Una scheda in archivio si richiama con la ricerca o con le frecce di scorrimento; dopo averla "
        "modificata la si salva con Salva.\r\n\r\n"
        "I quattro pulsanti sotto la foto caricano un'immagine in formato Jpeg o Bitmap, adattata alla "
        "cornice, la mostrano a tutto schermo, la salvano su disco o la cancellano.\r\n\r\n"
        "Lo slide show mostra a tutto schermo la foto di ogni veicolo in archivio ogni sei secondi, ricomincia "
        "dopo l'ultima e termina con un clic.\r\n\r\n"
        "Duplica prepara una nuova scheda con i dati di quella mostrata, utile per veicoli simili: al termine "
        "premere Salva.\r\n\r\n"
        "Alla scheda si possono allegare documenti come la carta di circolazione o la polizza "
        "assicurativa.\r\n\r\n"
        "Trova cerca le schede con chiavi parziali e più filtri insieme e ne stampa il riepilogo.\r\n\r\n"
        "Tenendo aggiornate le quattro date di scadenza, l'applicazione Scadenze Imminenti le tiene sotto "
        "controllo.\r\n\r\n"
        "I dati del veicolo si possono importare nei contratti di noleggio; la scheda si può visualizzare in "
        "anteprima e stampare con la sua foto, e l'archivio si può esportare in Excel.");
}

TfrmAutoparco::TfrmAutoparco(QWidget *parent)
    : EditorFrame(QStringLiteral("frmAutoparco"), QStringLiteral(" Rotalis R.V.D. 5.0 - Parco Veicoli"),
                  impostazioni(), parent)
{
    // build creates the boxes, labels and photo frame first: the archive editor made below calls
    // mostraRecord and compilaRecord, which index m_boxes and m_labels.
    build();
    // The vehicle search hands the chosen vehicle back with its photo.
    autoparco::consegne().add(QStringLiteral("autoparco"), [](const AutomezzoRecord &r, qint64 k) {
        // The callback goes through the global handle rather than this, and does nothing once the
        // window is gone. The position is written to lblPosizione before ApriFotoScheda because
        // the photo is looked up by that label's text; in the other order the previous number
        // would be used.
        if (!frmAutoparco)
            return;
        frmAutoparco->m_archivio->shown(r, k);
        frmAutoparco->mostraRecord(r);
        frmAutoparco->lblPosizione->setText(QString::number(k));
        ApriFotoScheda();
    });
    m_archivio = std::make_unique<archive::ArchiveEditor<AutomezzoRecord>>(
        this, lblPosizione, autoparco::archivePath,
        [this](const AutomezzoRecord &r, qint64) { mostraRecord(r); },
        [this](AutomezzoRecord &r) { compilaRecord(r); });
    m_archivio->navigator().captions = autoparco::didascalie();
    // Duplicating keeps the copied field values but not the attachments or the photo: the labels
    // are cleared, the placeholder is shown, and the frame is marked so SalvaFotoScheda writes it
    // instead of keeping a photo file that already exists.
    m_archivio->onDuplicate = [this] {
        for (QLabel *l : m_labels)
            l->clear();
        imgFoto->setPicture(imgBianco);
        m_fotoDaScrivere = true;
        txtTipo->setFocus();
    };
    // Runs after the archive has stored the record; a photo that fails to be written does not undo
    // the save, it only raises the warning, and the flag stays set for the next save.
    m_archivio->afterSave = [this](qint64) {
        if (!SalvaFotoScheda())
            platform::avviso(QStringLiteral("Attenzione: la scheda è stata salvata ma non è stato possibile "
                                            "salvare la foto del veicolo nella cartella Autoparco.\n\r\n\r"
                                            "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                                            "installazione del programma."),
                             this);
    };
}

TfrmAutoparco::~TfrmAutoparco()
{
    // The handle is cleared only when it still refers to this window, so a handle pointing to
    // another window is left in place.
    if (frmAutoparco == this)
        frmAutoparco = nullptr;
}

void TfrmAutoparco::build()
{
    setFont(QFont(QStringLiteral("Tahoma"), 9));
    imgBianco = autoparco::placeholder();

    // Member pointers in record order, the same order as kCampi; index 22 is txtProprietario
    // (captioned Centraline installate) and 23 is txtAutista (captioned Proprietario), so
    // positions, not names, tie a box to its field.
    QLineEdit **fields[32] = {&txtTipo, &txtDestinazione, &txtMarca, &txtModello, &txtTarga, &txtAnno,
                              &txtColore, &txtTelaio, &txtPneumatici, &txtStato, &txtChilometri, &txtLettura,
                              &txtAlimentazione, &txtCilindrata, &txtKW, &txtAmbiente, &txtPosti, &txtPortata,
                              &txtCompagnia, &txtTelAssicuratore, &txtPolizza, &txtIncidenti, &txtProprietario,
                              &txtAutista, &txtTelAutista, &txtMeccanico, &txtTelMeccanico, &txtScadRevisione,
                              &txtScadTagliando, &txtScadAssicurazione, &txtScadBollo, &txtNote};
    for (int i = 0; i < 32; ++i) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(autoparco::kControlli[i]));
        // The capacity limits typing only: text placed by the program stays whole.
        const int cap = autoparco::kCapacita[i];
        // Index 4 is the plate: its rule adds the targaAmmessa character filter to the capacity.
        if (i == 4)
            kit::setTypingRule(e, kit::TypingRule{autoparco::targaAmmessa, true, cap});
        else
            kit::setTypingRule(e, kit::limit(cap));
        *fields[i] = e;
        m_boxes[i] = e;
    }
    // The people on the owner's panel show their whole names: the owner (a
    // firm as often as not; its box is txtAutista, captioned "Proprietario:")
    // and the mechanic.
    kit::wideEnoughFor(txtAutista, kit::Holds::Owner);
    kit::wideEnoughFor(txtMeccanico, kit::Holds::Name);
    // The plate is trimmed while typed.
    connect(txtTarga, &QLineEdit::textEdited, this, [this](const QString &) {
        const QString t = text::trim(txtTarga->text());
        if (t != txtTarga->text()) {
            const int pos = std::min<int>(txtTarga->cursorPosition(), int(t.size()));
            txtTarga->setText(t);
            txtTarga->setCursorPosition(pos);
        }
    });
    // The frame's six attachment labels are kept in m_labels; mostraRecord and compilaRecord map
    // them to record fields 32 to 37.
    const auto labels = attachmentLabels();
    for (int i = 0; i < 6; ++i)
        m_labels[i] = labels[std::size_t(i)];
    // Hidden button that cmdSalvaClick clicks before validating; its clicked handler, connected at
    // the end of build, trims txtTipo.
    btnFocus = new QPushButton(this);
    btnFocus->setObjectName(QStringLiteral("btnFocus"));
    btnFocus->hide();

    // Commands.
    auto run = [this](void (TfrmAutoparco::*handler)()) { return [this, handler] { (this->*handler)(); }; };
    auto u = [](const char *t) { return QString::fromUtf8(t); };
    // cmdEsci gets no handler and cmdTrova no hint; the buttons are fetched back by these names
    // just below, so each name must match in both places.
    addCommands({
        {"cmdNuovo", "Nuovo", QStyle::SP_FileIcon, u("Prepara la schermata per l'inserimento di una nuova scheda."),
         run(&TfrmAutoparco::PulisciScheda)},
        {"cmdDuplica", "Duplica", QStyle::SP_FileDialogNewFolder,
         u("Prepara la schermata per l'inserimento di una nuova scheda duplicando i dati correnti."),
         run(&TfrmAutoparco::cmdDuplicaClick)},
        {"cmdSalva", "Salva", QStyle::SP_DialogSaveButton, u("Salva la scheda in archivio."),
         run(&TfrmAutoparco::cmdSalvaClick)},
        {"cmdTrova", "Trova", QStyle::SP_FileDialogContentsView, {}, run(&TfrmAutoparco::cmdTrovaClick)},
        {"cmdFile", "Allega", QStyle::SP_DirLinkIcon, u("Allega file alla scheda."), run(&TfrmAutoparco::cmdFileClick)},
        {"cmdAnteprima", "Anteprima", QStyle::SP_FileDialogInfoView, u("Visualizza l'anteprima di stampa della scheda."),
         run(&TfrmAutoparco::cmdAnteprimaClick)},
        {"cmdStampa", "Stampa", QStyle::SP_FileDialogDetailedView, u("Stampa la scheda."),
         run(&TfrmAutoparco::cmdStampaClick)},
        editor::group(),
        editor::navigation(),
        editor::group(),
        {"cmdEsporta", "Excel", QStyle::SP_DriveHDIcon, u("Esporta l'archivio in Excel."),
         run(&TfrmAutoparco::cmdEsportaClick)},
        {"cmdSlideshow", "Slide show", QStyle::SP_MediaPlay, u("Esegui lo slide show del parco automezzi."),
         run(&TfrmAutoparco::cmdSlideshowClick)},
        editor::pushToEnd(),
        {"cmdGuida", "Guida", QStyle::SP_DialogHelpButton, u("Visualizza la guida in linea."),
         run(&TfrmAutoparco::cmdGuidaClick)},
        {"cmdEsci", "Esci", QStyle::SP_DialogCloseButton, u("Esci da questa schermata.")},
    });
    cmdNuovo = command(QStringLiteral("cmdNuovo"));
    cmdDuplica = command(QStringLiteral("cmdDuplica"));
    cmdSalva = command(QStringLiteral("cmdSalva"));
    cmdTrova = command(QStringLiteral("cmdTrova"));
    cmdFile = command(QStringLiteral("cmdFile"));
    cmdAnteprima = command(QStringLiteral("cmdAnteprima"));
    cmdStampa = command(QStringLiteral("cmdStampa"));
    cmdEsporta = command(QStringLiteral("cmdEsporta"));
    cmdSlideshow = command(QStringLiteral("cmdSlideshow"));
    cmdGuida = command(QStringLiteral("cmdGuida"));
    cmdEsci = command(QStringLiteral("cmdEsci"));
    // Each navigation command goes through afterNavigation, so a record it loads also gets its
    // photo.
    setNavigation(run(&TfrmAutoparco::cmdPrimoClick), run(&TfrmAutoparco::cmdIndietroClick),
                  run(&TfrmAutoparco::cmdAvantiClick), run(&TfrmAutoparco::cmdUltimoClick));

    QStyle *st = style();
    auto cmd = [&](QToolButton *&b, const char *name, const char *text, QStyle::StandardPixmap icon) {
        b = kit::pictureButton(this, QString::fromLatin1(name), QString::fromUtf8(text), st->standardIcon(icon));
    };
    cmd(btnCaricaFoto, "btnCaricaFoto", "Carica foto", QStyle::SP_DialogOpenButton);
    cmd(btnSalvaFoto, "btnSalvaFoto", "Salva foto", QStyle::SP_DialogSaveButton);
    cmd(btnCancFoto, "btnCancFoto", "Cancella foto", QStyle::SP_TrashIcon);
    cmd(btnZoomFoto, "btnZoomFoto", "Zoom", QStyle::SP_TitleBarMaxButton);

    QWidget *body = this->body();
    body->setAutoFillBackground(true);
    {
        QPalette pal = body->palette();
        pal.setColor(QPalette::Window, Qt::white);
        body->setPalette(pal);
    }
    auto *bodyLay = new QGridLayout(body);
    bodyLay->setContentsMargins(12, 12, 12, 12);
    bodyLay->setHorizontalSpacing(16);
    bodyLay->setVerticalSpacing(10);

    // Left column: the photo, its commands, owner, mechanic and deadlines.
    auto *left = new QVBoxLayout();
    imgFoto = new PhotoFrame(body, QStringLiteral("imgFoto"));
    imgFoto->setFixedSize(308, 173);
    imgFoto->setPicture(imgBianco);
    left->addWidget(imgFoto, 0, Qt::AlignLeft);
    auto *photoCmds = new QHBoxLayout();
    for (QToolButton *b : {btnCaricaFoto, btnSalvaFoto, btnCancFoto, btnZoomFoto})
        photoCmds->addWidget(b);
    photoCmds->addStretch(1);
    left->addLayout(photoCmds);
    QWidget *owners = panel(body, QStringLiteral("panProprietario"), QStringLiteral("#ADD8E6"));
    auto *ownLay = new QGridLayout(owners);
    ownLay->setVerticalSpacing(8);
    // Boxes 23 to 30 (owner to the last deadline) go on the owner panel, one per row from row 0;
    // the notes box, index 31, is placed on its own panel below.
    for (int i = 23; i <= 30; ++i) {
        ownLay->addWidget(kit::label(QString::fromUtf8(kCampi[i].caption), owners), i - 23, 0);
        ownLay->addWidget(m_boxes[i], i - 23, 1);
    }
    left->addWidget(owners);
    left->addStretch(1);
    // The left column spans rows 0 and 1, beside the header and the field grid.
    bodyLay->addLayout(left, 0, 0, 2, 1);

    // Right: the header and the other fields in rows.
    auto *header = kit::label(QStringLiteral("SCHEDA VEICOLO"), body, QStringLiteral("imgScheda"));
    header->setAlignment(Qt::AlignCenter);
    header->setStyleSheet(QStringLiteral("QLabel { background: #4169E1; color: white; font: bold 20px 'Verdana'; padding: 6px; }"));
    bodyLay->addWidget(header, 0, 1);
    auto *grid = new QGridLayout();
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    // Two columns of caption + box; the long texts take a whole row.
    int row = 0, col = 0;
    // Boxes 0 to 22 fill a two-pair grid, with captions in column 0 or 2 and boxes in column 1 or
    // 3. A wide box (indices 1, 8, 18, 21, 22) spans columns 1 to 3 and always starts a fresh row:
    // Tipo takes row 0, column 0, so Accessori arrives with col 1, moves to row 1 and spans it,
    // and Marca starts row 2.
    for (int i = 0; i <= 22; ++i) {
        const bool wide = i == 8 || i == 18 || i == 21 || i == 22 || i == 1;
        if (wide && col == 1) {
            ++row;
            col = 0;
        }
        grid->addWidget(kit::label(QString::fromUtf8(kCampi[i].caption), body), row, col * 2);
        if (wide) {
            grid->addWidget(m_boxes[i], row, 1, 1, 3);
            ++row;
            continue;
        }
        grid->addWidget(m_boxes[i], row, col * 2 + 1);
        if (++col == 2) {
            col = 0;
            ++row;
        }
    }
    // Only the box columns stretch, so captions keep their natural width.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    auto *rightWrap = new QVBoxLayout();
    rightWrap->addLayout(grid);
    rightWrap->addStretch(1);
    bodyLay->addLayout(rightWrap, 1, 1);
    bodyLay->setColumnStretch(1, 1);

    // Notes across the bottom.
    QWidget *notes = panel(body, QStringLiteral("panNote"), QStringLiteral("#ADD8E6"));
    auto *notesLay = new QHBoxLayout(notes);
    notesLay->addWidget(kit::label(QStringLiteral("Note:"), notes));
    notesLay->addWidget(txtNote, 1);
    bodyLay->addWidget(notes, 2, 0, 1, 2);


    // Highlight, Enter chain, date boxes.
    for (int i = 0; i < 32; ++i) {
        focus::evidenzia(m_boxes[i], kCampi[i].panel ? focus::Bianco : focus::AliceBlue);
        if (std::find(std::begin(kDateBoxes), std::end(kDateBoxes), i) == std::end(kDateBoxes))
            kit::enterMovesTo(m_boxes[i], m_boxes[(i + 1) % 32]);
        setTabOrder(m_boxes[i], m_boxes[(i + 1) % 32]);
    }
    for (int d = 0; d < 5; ++d) {
        const int i = kDateBoxes[d];
        datebox::attach(m_boxes[i], QString::fromLatin1(kDateTags[d]), m_boxes[(i + 1) % 32]);
    }

    // Hints of the photo commands.
    const std::pair<QWidget *, const char *> hints[] = {
        {btnCaricaFoto, "Carica una foto."},
        {btnSalvaFoto, "Salva la foto su disco."},
        {btnCancFoto, "Cancella la foto."},
        {btnZoomFoto, "Visualizza la foto nelle sue dimensioni reali."},
    };
    for (const auto &[w, t] : hints)
        hint(w, QString::fromUtf8(t));
    for (QWidget *w : {owners, notes, static_cast<QWidget *>(header), static_cast<QWidget *>(imgFoto)})
        clearsHint(w);

    connect(btnFocus, &QPushButton::clicked, this, [this] { txtTipo->setText(text::trim(txtTipo->text())); });
    connect(btnCaricaFoto, &QToolButton::clicked, this, &TfrmAutoparco::btnCaricaFotoClick);
    connect(btnSalvaFoto, &QToolButton::clicked, this, &TfrmAutoparco::btnSalvaFotoClick);
    connect(btnCancFoto, &QToolButton::clicked, this, &TfrmAutoparco::btnCancFotoClick);
    connect(btnZoomFoto, &QToolButton::clicked, this, &TfrmAutoparco::btnZoomFotoClick);
    kit::noAutoDefault(this);
}

// Resets the window for a new record: boxes, attachment labels, position label and photo. The
// placeholder is marked to be written, so the first save writes it. Runs for Nuovo and on each
// non-spontaneous show.
void TfrmAutoparco::PulisciScheda()
{
    for (QLineEdit *e : m_boxes)
        e->clear();
    for (QLabel *l : m_labels)
        l->clear();
    imgFoto->setPicture(imgBianco);
    m_fotoDaScrivere = true;
    lblPosizione->clear();
    txtTipo->setFocus();
}

// Record fields 0 to 31 go to the boxes in m_boxes order and fields 32 to 37 to the attachment
// labels; compilaRecord is the exact inverse.
void TfrmAutoparco::mostraRecord(const AutomezzoRecord &r)
{
    for (int i = 0; i < 32; ++i)
        m_boxes[i]->setText(autoparco::campo(r, i));
    for (int i = 0; i < 6; ++i)
        m_labels[i]->setText(autoparco::campo(r, 32 + i));
}

void TfrmAutoparco::compilaRecord(AutomezzoRecord &r) const
{
    for (int i = 0; i < 32; ++i)
        autoparco::setCampo(r, i, m_boxes[i]->text());
    for (int i = 0; i < 6; ++i)
        autoparco::setCampo(r, 32 + i, m_labels[i]->text());
}

// Spontaneous show events come from the window system, as when a minimised window is restored;
// only a show the program asked for clears the form, so restoring the window keeps the record
// being edited.
void TfrmAutoparco::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (!e->spontaneous())
        PulisciScheda();
}


// Steps run in this order: focus leaves the current box, btnFocus trims the type, and the four
// required boxes are checked in turn, the first empty one getting a warning and the focus. Next
// the plate is checked against the file-name rules. Only then does the archive save, and its
// afterSave writes the photo.
void TfrmAutoparco::cmdSalvaClick()
{
    // The box being edited finishes its leaving actions first.
    if (QWidget *f = QApplication::focusWidget(); f && f->window() == this)
        f->clearFocus();
    btnFocus->click();
    const std::pair<QLineEdit *, const char *> required[] = {
        {txtTipo, "Attenzione: per salvare la scheda è necessario indicare il tipo di veicolo."},
        {txtMarca, "Attenzione: per salvare la scheda è necessario indicare la marca del veicolo."},
        {txtModello, "Attenzione: per salvare la scheda è necessario indicare il modello del veicolo."},
        {txtTarga, "Attenzione: per salvare la scheda è necessario indicare la targa del veicolo."},
    };
    for (const auto &[box, msg] : required) {
        if (text::trim(box->text()).isEmpty()) {
            platform::avviso(QString::fromUtf8(msg), this);
            box->setFocus();
            return;
        }
    }
    if (!autoparco::targaValida(txtTarga->text())) {
        platform::avviso(QStringLiteral("Attenzione: la targa del veicolo non può contenere i caratteri / e \\, "
                                        "caratteri di controllo, né essere \".\" o \"..\", perché diventa parte "
                                        "del nome di un file."),
                         this);
        txtTarga->setFocus();
        return;
    }
    // Where the user chose to see the version another station stored, its
    // photo is shown with it.
    afterNavigation(m_archivio->cmdSalva());
}

void TfrmAutoparco::cmdDuplicaClick()
{
    m_archivio->cmdDuplica();
}

// Only a Loaded outcome reloads the photo; any other outcome leaves the frame and m_fotoDaScrivere
// as they were.
void TfrmAutoparco::afterNavigation(archive::Outcome o)
{
    if (o == archive::Outcome::Loaded)
        ApriFotoScheda();
}

void TfrmAutoparco::cmdPrimoClick() { afterNavigation(m_archivio->cmdPrimo()); }
void TfrmAutoparco::cmdIndietroClick() { afterNavigation(m_archivio->cmdIndietro()); }
void TfrmAutoparco::cmdAvantiClick() { afterNavigation(m_archivio->cmdAvanti()); }
void TfrmAutoparco::cmdUltimoClick() { afterNavigation(m_archivio->cmdUltimo()); }

// The "autoparco" key is the one the constructor registers with consegne, so the vehicle chosen in
// the search comes back through that callback.
void TfrmAutoparco::cmdTrovaClick() { fleetdlg::apriTrovaAutomezzi(this, QStringLiteral("autoparco")); }
void TfrmAutoparco::cmdFileClick() { fleetdlg::apriAllegati(this); }
void TfrmAutoparco::cmdAnteprimaClick() { fleetdlg::apriScheda(this, true); }
void TfrmAutoparco::cmdStampaClick() { fleetdlg::apriScheda(this, false); }
void TfrmAutoparco::cmdEsportaClick() { fleetdlg::apriEsporta(this); }
void TfrmAutoparco::cmdSlideshowClick() { fleetdlg::apriSlideshow(this); }
void TfrmAutoparco::cmdGuidaClick() { fleetdlg::apriGuida(this, QStringLiteral("App Parco Veicoli"), testoGuida()); }
void TfrmAutoparco::btnZoomFotoClick() { fleetdlg::apriZoom(this, imgFoto->picture()); }

void TfrmAutoparco::btnCaricaFotoClick()
{
    const QString path = platform::openFileName(this, QStringLiteral("Selezionare un file di immagine in formato Jpeg o Bitmap."),
                                                QString(),
                                                QStringLiteral("Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)"));
    // An empty path leaves the frame and the flag untouched.
    if (path.isEmpty())
        return;
    QImage img(path);
    if (img.isNull()) {
        // The vehicle's stored photo is not replaced by the placeholder
        // because of an unreadable choice: the next save leaves it alone
        // unless the frame held a new picture already.
        imgFoto->setPicture(imgBianco);
        return;
    }
    // A readable picture replaces the frame's content and marks it to be written at the next save.
    imgFoto->setPicture(img);
    m_fotoDaScrivere = true;
}

void TfrmAutoparco::btnSalvaFotoClick()
{
    QString path = platform::saveFileName(this, QStringLiteral("Selezionare la cartella in cui si desidera salvare il file Jpeg."),
                                          QStringLiteral("Foto.jpg"), QStringLiteral("File Jpeg (*.jpg)"));
    if (path.isEmpty())
        return;
    // A name without a suffix gets .jpg, so Foto becomes Foto.jpg; a name with any other suffix is
    // kept as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".jpg");
    if (!autoparco::savePicture(path, imgFoto->picture()))
        platform::avviso(QStringLiteral("Attenzione: non è stato possibile salvare la foto nel file indicato."), this);
}

void TfrmAutoparco::btnCancFotoClick()
{
    // Deleting shows the placeholder and marks it to be written, so the next save writes the blank
    // picture rather than keeping the existing file.
    imgFoto->setPicture(imgBianco);
    m_fotoDaScrivere = true;
}

// Works through the global handle, so the delivery callback can use it as well as navigation. The
// photo is looked up by the text of lblPosizione, which must already show the record's number;
// when loadPhoto fails, the placeholder is shown.
void ApriFotoScheda()
{
    TfrmAutoparco *f = frmAutoparco;
    if (!f)
        return;
    QImage img;
    if (autoparco::loadPhoto(f->lblPosizione->text(), img))
        f->imgFoto->setPicture(img);
    else
        f->imgFoto->setPicture(f->imgBianco);
    // What the frame now shows is the vehicle's own state: the save writes it
    // only when it changes (or when the vehicle has no photo file at all).
    f->setFotoDaScrivere(false);
}

// Called from afterSave, with the position label already holding the saved record's number. With
// the flag clear and a photo file present it writes nothing; otherwise it writes the frame's
// picture and clears the flag only on success.
bool SalvaFotoScheda()
{
    TfrmAutoparco *f = frmAutoparco;
    if (!f)
        return false;
    const QString numero = f->lblPosizione->text();
    if (!f->fotoDaScrivere() && autoparco::photoFileExists(numero))
        return true; // unchanged: a photo that failed to load is kept as it is
    if (!autoparco::savePhoto(numero, f->imgFoto->picture()))
        return false; // the frame keeps its picture: a later save tries again
    f->setFotoDaScrivere(false);
    return true;
}
