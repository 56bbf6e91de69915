/*
 * Implements the booking editor screen. It first shows a year prompt (panAvvio); a valid year
 * stores its archive path in the hidden lblFile and swaps in the work area (panContainer) with the
 * command bar and booking sheet. The ArchiveEditor reads that path through path(), loads records
 * with caricaScheda, and fills the record to save from m_daSalvare. cmdSalvaClick sets m_daSalvare
 * only after checkSave passes. Customer, vehicle and booking lookups are registered under the tag
 * "prenotazioni" and hand their choice back here; the dialogs opened here receive that tag in
 * lblMemory. Date and time fields are combo boxes whose value can come only from their list, a
 * "now" button or the program.
 */
#include "bookings/frmPrenotazioni.h"

#include "bookings/DidascaliePrenotazione.h"
#include "bookings/SchedaPrenotazione.h"
#include "bookings/ui/ConsegnePrenotazioni.h"
#include "bookings/frmExpPrenotazioni.h"
#include "bookings/frmRiepAnnualePren.h"
#include "bookings/frmRiepGiornalieroPren.h"
#include "bookings/frmRiepMensilePren.h"
#include "bookings/frmTrovaPrenotazioni.h"
#include "common/ui/CommandPictures.h"
#include "common/ui/FocusHighlight.h"
#include "customers/frmTrovaClienti.h"
#include "dialogs/ui/VerificaCodice.h"
#include "fleet/frmTrovaAutomezzi.h"
#include "platform/ui/Modal.h"
#include "platform/ui/ReportPrint.h"
#include "common/Text.h"
#include "common/YearlyFile.h"
#include "common/ui/WindowKit.h"
#include "platform/Clock.h"
#include "platform/Shell.h"
#include "platform/ui/MessageBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

// The global screen object; the lambdas registered in the constructor reach the screen through it
// rather than capturing this.
screens::Screen<TfrmPrenotazioni> frmPrenotazioni{"frmPrenotazioni"};

using namespace prenotazioni;

namespace {

// Frame settings for the editor. helpTitle and helpText are the functions from SchedaPrenotazione,
// called when the help page is shown.
editor::FrameSettings impostazioni()
{
    editor::FrameSettings s = editor::barSettings();
    s.positionCaption = QStringLiteral("Scheda n.");
    s.positionStyle = QStringLiteral("QLabel#lblPosizione { font: bold 18px 'Verdana'; }");
    s.positionMinWidth = 70;
    s.commandsStyle = QStringLiteral("#panComandi { background: white; border: 1px solid #87ceeb; }");
    s.margins = QMargins(10, 8, 10, 0);
    s.spacing = 8;
    s.workName = QStringLiteral("panContainer");
    s.bodyName = QStringLiteral("panScheda");
    s.ready = QStringLiteral("Pronto per stampare una nuova scheda...");
    s.statusStyle = QStringLiteral("QFrame#panStatus { background: #2f4f4f; }");
    s.infoStyle = QStringLiteral("QLabel { color: white; font: 12px 'Tahoma'; padding: 2px; }");
    s.helpTitle = titoloGuida;
    s.helpText = testoGuida;
    return s;
}

// A Tahoma label at 13 pixels. The year prompt also borrows its font for lblApri.
QLabel *caption(const QString &text, QWidget *parent)
{
    QLabel *l = kit::label(text, parent);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(13);
    l->setFont(f);
    return l;
}

// An edit-with-list field: the value comes only from its list, a "now"
// button, the program or a loaded booking.
QComboBox *listField(QWidget *parent, const QString &name, const QStringList &items, int width)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);
    c->addItems(items);
    // The field starts with no current item and an empty text.
    c->setCurrentIndex(-1);
    c->setEditText(QString());
    c->setMaxVisibleItems(12);
    c->setMinimumWidth(width);
    // The inner edit gets its own object name, "<name>Edit", beside the combo box's name.
    c->lineEdit()->setObjectName(name + QStringLiteral("Edit"));
    c->view()->setTextElideMode(Qt::ElideNone);

    // The list loses its selection as the field takes the focus.
    auto clearSelection = [c] {
        // The visible value is kept while the list loses its current row, so the field shows the
        // value without a selected item behind it.
        const QString t = c->currentText();
        c->setCurrentIndex(-1);
        c->setEditText(t);
    };
    // Keys: Backspace and Delete empty the field, Left and Right pass, Tab
    // moves on, F4 and Alt+Down open the list; every other key is dropped.
    auto focusRule = [c, clearSelection](QEvent *e) {
        if (e->type() == QEvent::FocusIn) {
            // Focus coming back from the open list leaves the choice just made untouched.
            if (static_cast<QFocusEvent *>(e)->reason() != Qt::PopupFocusReason)
                clearSelection();
        } else if (e->type() == QEvent::FocusOut) {
            // Leaving for the list popup keeps the text. Any other focus loss empties the field
            // unless its trimmed text matches a list item exactly, case included. A loaded value
            // that is not in the list is therefore wiped when the field is left.
            if (static_cast<QFocusEvent *>(e)->reason() == Qt::PopupFocusReason)
                return;
            const QString t = text::trim(c->currentText());
            if (c->findText(t, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
                c->setCurrentIndex(-1);
                c->setEditText(QString());
            }
        }
    };
    // Returns true to swallow an event and false to let it through.
    auto keyRule = [c](QObject *, QEvent *e) {
        switch (e->type()) {
        case QEvent::KeyPress: {
            auto *k = static_cast<QKeyEvent *>(e);
            switch (k->key()) {
            case Qt::Key_Backspace:
            case Qt::Key_Delete:
                // Backspace and Delete clear both the current row and the text instead of deleting
                // characters.
                c->setCurrentIndex(-1);
                c->setEditText(QString());
                return true;
            case Qt::Key_Left:
            case Qt::Key_Right:
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_F4:
                return false;
            case Qt::Key_Down:
                // Down passes only with Alt, which opens the list; plain Down is swallowed so the
                // value cannot step through the items.
                return !(k->modifiers() & Qt::AltModifier);
            default:
                return true;
            }
        }
        // Input-method text and drops are swallowed as well, so neither can put text in the field.
        case QEvent::InputMethod:
        case QEvent::Drop:
            return true;
        default:
            return false;
        }
    };
    // Keys reach the combo box (which passes them on to its edit) or the edit.
    kit::onEvent(c, keyRule);
    // The same filter goes on the inner edit, since key presses may arrive at either widget.
    kit::onEvent(c->lineEdit(), keyRule);
    // Nothing typed, pasted or dropped reaches the text.
    kit::setTypingRule(c->lineEdit(), kit::TypingRule{[](QChar) { return false; }, false, -1});
    // The wheel never changes the value.
    kit::onEvent(c, [focusRule](QObject *, QEvent *e) {
        focusRule(e);
        return e->type() == QEvent::Wheel;
    });
    return c;
}

QLineEdit *edit(QWidget *parent, const QString &name, int maxLength)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    // A plain edit limited to maxLength characters by kit::limit.
    kit::setTypingRule(e, kit::limit(maxLength));
    return e;
}

QToolButton *command(QWidget *parent, const QString &name, const QString &text, const QIcon &picture)
{
    return kit::pictureButton(parent, name, text, picture);
}

QToolButton *command(QWidget *parent, const QString &name, const QString &text, QStyle::StandardPixmap pix)
{
    // The icon is the standard pixmap of the parent's style.
    return command(parent, name, text, parent->style()->standardIcon(pix));
}

QLabel *yearLabel(QWidget *parent, const QString &name)
{
    // Shows "ANNO" until btnApriClick writes the opened year.
    QLabel *l = kit::label(QStringLiteral("ANNO"), parent, name);
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(26);
    f.setBold(true);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: #8b0000;"));
    return l;
}

// Hidden labels hold values the user never edits: the archive path and the derived date and time
// texts that schermata reads back.
QLabel *hiddenLabel(QWidget *parent, const QString &name, const QString &text = QString())
{
    QLabel *l = kit::label(text, parent, name);
    l->hide();
    return l;
}

} // namespace

TfrmPrenotazioni::TfrmPrenotazioni(QWidget *parent)
    : EditorFrame(QStringLiteral("frmPrenotazioni"), QStringLiteral(" Rotalis R.V.D. 5.0 - Prenotazione Veicoli"),
                  impostazioni(), parent)
{
    // Closing only hides the window, so the global screen and the registered lambdas keep
    // referring to a live object.
    setAttribute(Qt::WA_DeleteOnClose, false);
    kit::windowBackground(this, QColor(0xDF, 0xE8, 0xF1));
    // The customer and vehicle lookups hand their choice to this screen.
    clienti::consegne().add(QStringLiteral("prenotazioni"), clienteInPrenotazione);
    autoparco::consegne().add(QStringLiteral("prenotazioni"), veicoloInPrenotazione);
    // The booking search scans the year open here and loads the chosen
    // booking into this screen.
    prenotazioni::archivioAperto() = [] {
        return frmPrenotazioni ? text::trim(frmPrenotazioni->lblFile->text()) : QString();
    };
    // The chosen booking and its key go to caricaScheda, which also updates the archive's
    // position.
    prenotazioni::consegne().add(QStringLiteral("prenotazioni"), [](const PrenotazioneRecord &r, qint64 k) {
        if (frmPrenotazioni)
            frmPrenotazioni->caricaScheda(r, k);
    });

    buildYearPrompt();
    buildWorkArea();
    // The year prompt comes first; the work area stays hidden until btnApriClick opens a year.
    addFront(panAvvio);
    panContainer->hide();

    // One archive object for the run; its file is the year opened.
    m_archivio = std::make_unique<archive::ArchiveEditor<PrenotazioneRecord>>(
        this, lblPosizione, [this] { return path(); },
        [this](const PrenotazioneRecord &r, qint64 k) { caricaScheda(r, k); },
        [this](PrenotazioneRecord &r) { r = toRecord(m_daSalvare); });
    // The navigator's captions come from prenotazioni::didascalie().
    m_archivio->navigator().captions = prenotazioni::didascalie();
    m_archivio->texts.appended = QStringLiteral("La scheda corrente è stata salvata in archivio.");
    navigateWith(*m_archivio);

    wireKeys();
    wireHints();
    // Focus rectangles: effGiornoRit .. effEmail.
    for (QComboBox *c : elenchi())
        focus::eff(c);
    for (QLineEdit *e : {txtSedeRit, txtSedeRic, txtVeicolo, txtMarca, txtModello, txtColore, txtAlimentazione,
                         txtTarga, txtPosti, txtCliente, txtCodFisc, txtRecapito, txtTelCel, txtEmail})
        focus::eff(e);
    kit::noAutoDefault(this);
}

TfrmPrenotazioni::~TfrmPrenotazioni() = default;

void TfrmPrenotazioni::buildYearPrompt()
{
    // The prompt is a white framed box centred by stretches on every side.
    panAvvio = kit::named(new QWidget(this), QStringLiteral("panAvvio"));
    auto *outer = new QVBoxLayout(panAvvio);
    auto *box = new QFrame(panAvvio);
    box->setObjectName(QStringLiteral("shpAvvio"));
    box->setStyleSheet(QStringLiteral("#shpAvvio { background: white; border: 1px solid #87ceeb; }"));
    auto *g = new QGridLayout(box);
    g->setContentsMargins(30, 24, 30, 24);
    g->setVerticalSpacing(14);

    QLabel *title = kit::label(QStringLiteral("Prenotazione Veicoli"), box);
    QFont tf(QStringLiteral("Arial"));
    tf.setPixelSize(22);
    tf.setBold(true);
    title->setFont(tf);
    title->setStyleSheet(QStringLiteral("color: #00008b;"));

    lblApri = kit::label(QStringLiteral("Indicare l'anno solare e premere Apri."), box, QStringLiteral("lblApri"));
    // lblApri takes the caption font, Tahoma 13 pixels.
    lblApri->setFont(caption(QString(), box)->font());
    txtAnno = new QLineEdit(box);
    txtAnno->setObjectName(QStringLiteral("txtAnno"));
    // The year box accepts digits only, through kit::digitsOnly(4).
    kit::setTypingRule(txtAnno, kit::digitsOnly(4));
    QFont yf(QStringLiteral("Courier New"));
    yf.setPixelSize(24);
    yf.setBold(true);
    txtAnno->setFont(yf);
    txtAnno->setAlignment(Qt::AlignCenter);
    txtAnno->setFixedWidth(120);
    btnApri = new QPushButton(QStringLiteral("Apri"), box);
    btnApri->setObjectName(QStringLiteral("btnApri"));
    btnApri->setMinimumHeight(34);
    // Until a year is opened, lblFile holds the placeholder "FilePath", and path() returns that.
    lblFile = hiddenLabel(box, QStringLiteral("lblFile"), QStringLiteral("FilePath"));
    // The double colon reaches the free command helpers; inside a member function the one-argument
    // member command would otherwise hide them.
    imgGuida = ::command(box, QStringLiteral("imgGuida"), QStringLiteral("Guida"), QStyle::SP_DialogHelpButton);
    imgEsci = ::command(box, QStringLiteral("imgEsci"), QStringLiteral("Esci"), QStyle::SP_DialogCloseButton);

    g->addWidget(title, 0, 0, 1, 3, Qt::AlignHCenter);
    g->addWidget(lblApri, 1, 0, 1, 3, Qt::AlignHCenter);
    g->addWidget(txtAnno, 2, 0, Qt::AlignRight);
    g->addWidget(btnApri, 2, 1, Qt::AlignLeft);
    auto *icons = new QHBoxLayout;
    icons->addWidget(imgGuida);
    icons->addWidget(imgEsci);
    g->addLayout(icons, 3, 0, 1, 3, Qt::AlignHCenter);
    g->addWidget(lblFile, 4, 0);

    outer->addStretch();
    auto *h = new QHBoxLayout;
    h->addStretch();
    h->addWidget(box);
    h->addStretch();
    outer->addLayout(h);
    outer->addStretch();

    connect(btnApri, &QPushButton::clicked, this, &TfrmPrenotazioni::btnApriClick);
    connect(imgGuida, &QToolButton::clicked, this, &TfrmPrenotazioni::cmdGuidaClick);
    // Because delete-on-close is off, Esci only hides the screen.
    connect(imgEsci, &QToolButton::clicked, this, &QWidget::close);
}

void TfrmPrenotazioni::buildWorkArea()
{
    panContainer = workArea();
    // Wraps a member handler in a callable with no arguments, bound to this, in the form
    // addCommands takes.
    auto run = [this](void (TfrmPrenotazioni::*handler)()) { return [this, handler] { (this->*handler)(); }; };
    // Buttons are created in this order with groups, the navigation block and a push to the end
    // between them. cmdEsci is given no handler here.
    addCommands({
        {"cmdNuovo", "Nuovo", QStyle::SP_FileIcon, {}, run(&TfrmPrenotazioni::cmdNuovoClick)},
        {"cmdSalva", "Salva", QStyle::SP_DialogSaveButton, {}, run(&TfrmPrenotazioni::cmdSalvaClick)},
        {"cmdTrova", "Trova", QStyle::SP_FileDialogContentsView, {}, run(&TfrmPrenotazioni::cmdTrovaClick)},
        {"cmdEsporta", "Esporta", QStyle::SP_FileDialogDetailedView, {}, run(&TfrmPrenotazioni::cmdEsportaClick)},
        {"cmdStampa", "Stampa", QStyle::SP_DriveFDIcon, {}, run(&TfrmPrenotazioni::cmdStampaClick)},
        {"cmdAnteprima", "Anteprima", QStyle::SP_FileDialogInfoView,
         QStringLiteral("Visualizza l'anteprima di stampa della scheda corrente."),
         run(&TfrmPrenotazioni::cmdAnteprimaClick)},
        editor::group(),
        editor::navigation(),
        editor::group(),
        {"cmdRiepGiornaliero", "G", QStyle::SP_CustomBase,
         QStringLiteral("Visualizza il riepilogo giornaliero delle prenotazioni veicoli."),
         run(&TfrmPrenotazioni::cmdRiepGiornalieroClick)},
        {"cmdRiepMensile", "M", QStyle::SP_CustomBase,
         QStringLiteral("Visualizza il riepilogo mensile delle prenotazioni veicoli."),
         run(&TfrmPrenotazioni::cmdRiepMensileClick)},
        {"cmdRiepAnnuale", "A", QStyle::SP_CustomBase,
         QStringLiteral("Visualizza il riepilogo annuale delle prenotazioni veicoli."),
         run(&TfrmPrenotazioni::cmdRiepAnnualeClick)},
        editor::pushToEnd(),
        {"cmdGuida", "Guida", QStyle::SP_DialogHelpButton, {}, run(&TfrmPrenotazioni::cmdGuidaClick)},
        {"cmdEsci", "Esci", QStyle::SP_DialogCloseButton},
    });
    // The member command looks up, by name, the button that addCommands created, so each name must
    // match an entry above.
    cmdNuovo = command(QStringLiteral("cmdNuovo"));
    cmdSalva = command(QStringLiteral("cmdSalva"));
    cmdTrova = command(QStringLiteral("cmdTrova"));
    cmdEsporta = command(QStringLiteral("cmdEsporta"));
    cmdStampa = command(QStringLiteral("cmdStampa"));
    cmdAnteprima = command(QStringLiteral("cmdAnteprima"));
    cmdRiepGiornaliero = command(QStringLiteral("cmdRiepGiornaliero"));
    cmdRiepMensile = command(QStringLiteral("cmdRiepMensile"));
    cmdRiepAnnuale = command(QStringLiteral("cmdRiepAnnuale"));
    cmdGuida = command(QStringLiteral("cmdGuida"));
    cmdEsci = command(QStringLiteral("cmdEsci"));
    // G, M and A get large bold white letters on a green rounded background, at least 44 by 44.
    for (QToolButton *b : {cmdRiepGiornaliero, cmdRiepMensile, cmdRiepAnnuale}) {
        QFont f(QStringLiteral("Verdana"));
        f.setPixelSize(20);
        f.setBold(true);
        b->setFont(f);
        b->setMinimumSize(44, 44);
        b->setStyleSheet(QStringLiteral("QToolButton { color: white; background: #2e8b57; border-radius: 6px; }"));
    }

    // Fields.
    auto *sheetHolder = new QVBoxLayout(body());
    sheetHolder->setContentsMargins(0, 0, 0, 0);
    auto *sheet = new QFrame(body());
    sheet->setObjectName(QStringLiteral("shpScheda"));
    sheet->setStyleSheet(QStringLiteral("#shpScheda { background: white; border: 1px solid #87ceeb; }"));
    auto *grid = new QGridLayout(sheet);
    grid->setContentsMargins(14, 10, 14, 10);
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(10);

    txtGiornoRit = listField(sheet, QStringLiteral("txtGiornoRit"), dayList(), 64);
    txtMeseRit = listField(sheet, QStringLiteral("txtMeseRit"), monthNames(), 130);
    txtOreRit = listField(sheet, QStringLiteral("txtOreRit"), hourList(), 64);
    txtMinutiRit = listField(sheet, QStringLiteral("txtMinutiRit"), minuteList(), 64);
    txtGiornoRic = listField(sheet, QStringLiteral("txtGiornoRic"), dayList(), 64);
    txtMeseRic = listField(sheet, QStringLiteral("txtMeseRic"), monthNames(), 130);
    txtOreRic = listField(sheet, QStringLiteral("txtOreRic"), hourList(), 64);
    txtMinutiRic = listField(sheet, QStringLiteral("txtMinutiRic"), minuteList(), 64);
    // Hours and minutes start at "00", as PulisciScheda also sets them.
    for (QComboBox *c : {txtOreRit, txtMinutiRit, txtOreRic, txtMinutiRic})
        c->setEditText(QStringLiteral("00"));
    lblAnnoRit = yearLabel(sheet, QStringLiteral("lblAnnoRit"));
    lblAnnoRic = yearLabel(sheet, QStringLiteral("lblAnnoRic"));
    // Derived date and time texts live here. cmdSalvaClick sets them from checkSave, and
    // caricaScheda sets them from the record.
    lblDataRit = hiddenLabel(sheet, QStringLiteral("lblDataRit"));
    lblOraRit = hiddenLabel(sheet, QStringLiteral("lblOraRit"));
    lblDataRic = hiddenLabel(sheet, QStringLiteral("lblDataRic"));
    lblOraRic = hiddenLabel(sheet, QStringLiteral("lblOraRic"));
    impRitiro = ::command(sheet, QStringLiteral("impRitiro"), QStringLiteral("Adesso"), QStyle::SP_BrowserReload);
    impRiconsegna = ::command(sheet, QStringLiteral("impRiconsegna"), QStringLiteral("Adesso"), QStyle::SP_BrowserReload);

    // The year label spans both rows of column 2 and the "now" button spans column 3. The stretch
    // in column 4 keeps everything to the left.
    auto dateGroup = [&](const QString &name, const QString &title, QComboBox *day, QComboBox *month, QLabel *year,
                         QToolButton *now) {
        auto *g = new QGroupBox(title, sheet);
        g->setObjectName(name);
        auto *l = new QGridLayout(g);
        l->addWidget(caption(QStringLiteral("Giorno:"), g), 0, 0);
        l->addWidget(caption(QStringLiteral("Mese:"), g), 0, 1);
        l->addWidget(day, 1, 0);
        l->addWidget(month, 1, 1);
        l->addWidget(year, 0, 2, 2, 1, Qt::AlignVCenter);
        l->addWidget(now, 0, 3, 2, 1);
        l->setColumnStretch(4, 1);
        return g;
    };
    auto timeGroup = [&](const QString &name, const QString &title, QComboBox *hours, QComboBox *minutes) {
        auto *g = new QGroupBox(title, sheet);
        g->setObjectName(name);
        auto *l = new QGridLayout(g);
        l->addWidget(caption(QStringLiteral("Ore:"), g), 0, 0);
        l->addWidget(caption(QStringLiteral("Minuti:"), g), 0, 2);
        l->addWidget(hours, 1, 0);
        l->addWidget(kit::label(QStringLiteral(":"), g), 1, 1);
        l->addWidget(minutes, 1, 2);
        l->setColumnStretch(3, 1);
        return g;
    };

    txtSedeRit = edit(sheet, QStringLiteral("txtSedeRit"), 50);
    txtSedeRic = edit(sheet, QStringLiteral("txtSedeRic"), 50);
    txtVeicolo = edit(sheet, QStringLiteral("txtVeicolo"), 50);
    txtMarca = edit(sheet, QStringLiteral("txtMarca"), 50);
    txtModello = edit(sheet, QStringLiteral("txtModello"), 50);
    txtColore = edit(sheet, QStringLiteral("txtColore"), 50);
    txtAlimentazione = edit(sheet, QStringLiteral("txtAlimentazione"), 50);
    // Plate: upper case, at most 30 characters, through kit::upperCase.
    txtTarga = new QLineEdit(sheet);
    txtTarga->setObjectName(QStringLiteral("txtTarga"));
    kit::setTypingRule(txtTarga, kit::upperCase(30));
    txtPosti = edit(sheet, QStringLiteral("txtPosti"), 30);
    txtPosti->setAlignment(Qt::AlignCenter);
    txtCliente = edit(sheet, QStringLiteral("txtCliente"), 50);
    // Tax code: upper case, at most 16 characters.
    txtCodFisc = new QLineEdit(sheet);
    txtCodFisc->setObjectName(QStringLiteral("txtCodFisc"));
    kit::setTypingRule(txtCodFisc, kit::upperCase(16));
    txtRecapito = edit(sheet, QStringLiteral("txtRecapito"), 50);
    txtTelCel = new QLineEdit(sheet);
    txtTelCel->setObjectName(QStringLiteral("txtTelCel"));
    // Mobile number: digits only, at most 30.
    kit::setTypingRule(txtTelCel, kit::digitsOnly(30));
    txtEmail = edit(sheet, QStringLiteral("txtEmail"), 50);

    impVeicolo = ::command(sheet, QStringLiteral("impVeicolo"), QStringLiteral("Importa veicolo"),
                           pictures::of(QStringLiteral("ImportaDati")));
    impCliente = ::command(sheet, QStringLiteral("impCliente"), QStringLiteral("Importa cliente"),
                           pictures::of(QStringLiteral("ImportaDati")));
    btnCodFisc = ::command(sheet, QStringLiteral("btnCodFisc"), QStringLiteral("Controlla"),
                           pictures::of(QStringLiteral("Controlla")));
    for (QToolButton *b : {impVeicolo, impCliente, btnCodFisc})
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    cmdEmail = ::command(sheet, QStringLiteral("cmdEmail"), QStringLiteral("E-mail"), QStyle::SP_CommandLink);
    cmdEmail->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    icoWhatsapp = ::command(sheet, QStringLiteral("icoWhatsapp"), QStringLiteral("WhatsApp"), QStyle::SP_MessageBoxInformation);
    icoWhatsapp->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    // Left: departure over return; right: vehicle and customer. Two columns
    // keep the sheet within the width of a 1366-pixel display.
    auto *left = new QVBoxLayout;
    left->addWidget(dateGroup(QStringLiteral("grpDataRit"), QStringLiteral(" Data partenza: "), txtGiornoRit,
                              txtMeseRit, lblAnnoRit, impRitiro));
    left->addWidget(timeGroup(QStringLiteral("grpOraRit"), QStringLiteral(" Ora partenza: "), txtOreRit, txtMinutiRit));
    left->addWidget(caption(QStringLiteral("Sede partenza:"), sheet));
    left->addWidget(txtSedeRit);
    left->addSpacing(18);
    left->addWidget(dateGroup(QStringLiteral("grpDataRic"), QStringLiteral(" Data rientro: "), txtGiornoRic,
                              txtMeseRic, lblAnnoRic, impRiconsegna));
    left->addWidget(timeGroup(QStringLiteral("grpOraRic"), QStringLiteral(" Ora rientro: "), txtOreRic, txtMinutiRic));
    left->addWidget(caption(QStringLiteral("Sede rientro:"), sheet));
    left->addWidget(txtSedeRic);
    left->addStretch();

    auto *middle = new QGridLayout;
    middle->setVerticalSpacing(6);
    int row = 0;
    auto addRow = [&](const QString &text, QWidget *field, QWidget *extra = nullptr) {
        middle->addWidget(caption(text, sheet), row, 0);
        middle->addWidget(field, row, 1);
        if (extra)
            middle->addWidget(extra, row, 2);
        ++row;
    };
    addRow(QStringLiteral("Tipo veicolo:"), txtVeicolo, impVeicolo);
    addRow(QStringLiteral("Marca:"), txtMarca);
    addRow(QStringLiteral("Modello:"), txtModello);
    addRow(QStringLiteral("Colore:"), txtColore);
    addRow(QStringLiteral("Posti:"), txtPosti);
    addRow(QStringLiteral("Targa:"), txtTarga);
    addRow(QStringLiteral("Alimentazione:"), txtAlimentazione);
    // An empty row of at least 12 pixels separates the vehicle rows from the customer rows. The
    // increment makes the next addRow land below it.
    middle->setRowMinimumHeight(row++, 12);
    addRow(QStringLiteral("Cognome e nome cliente:"), txtCliente, impCliente);
    addRow(QStringLiteral("Codice fiscale:"), txtCodFisc, btnCodFisc);
    addRow(QStringLiteral("Tel. preferenziale:"), txtRecapito);
    addRow(QStringLiteral("Tel. cellulare:"), txtTelCel, icoWhatsapp);
    addRow(QStringLiteral("E-mail:"), txtEmail, cmdEmail);
    middle->setColumnMinimumWidth(1, 320);
    // A stretching row after the last one keeps the rows packed at the top.
    middle->setRowStretch(row, 1);

    grid->addLayout(left, 0, 0);
    grid->addLayout(middle, 0, 1);
    grid->setColumnStretch(1, 1);
    // The four hidden labels share cell (1, 0); being hidden, they take no visible space.
    grid->addWidget(lblDataRit, 1, 0);
    grid->addWidget(lblOraRit, 1, 0);
    grid->addWidget(lblDataRic, 1, 0);
    grid->addWidget(lblOraRic, 1, 0);
    sheetHolder->addWidget(sheet, 1);
    panInfo->setMinimumHeight(24);

    connect(btnCodFisc, &QToolButton::clicked, this, &TfrmPrenotazioni::btnCodFiscClick);
    connect(impCliente, &QToolButton::clicked, this, &TfrmPrenotazioni::impClienteClick);
    connect(impVeicolo, &QToolButton::clicked, this, &TfrmPrenotazioni::impVeicoloClick);
    connect(impRitiro, &QToolButton::clicked, this, &TfrmPrenotazioni::impRitiroClick);
    connect(impRiconsegna, &QToolButton::clicked, this, &TfrmPrenotazioni::impRiconsegnaClick);
    connect(cmdEmail, &QToolButton::clicked, this, &TfrmPrenotazioni::cmdEmailClick);
    connect(icoWhatsapp, &QToolButton::clicked, this, &TfrmPrenotazioni::icoWhatsappClick);
}

void TfrmPrenotazioni::wireKeys()
{
    // Enter in the year box moves to Apri.
    kit::enterMovesTo(txtAnno, btnApri);
    // The Enter ring of the booking fields.
    const QList<QWidget *> ring = {txtGiornoRit, txtMeseRit, txtOreRit, txtMinutiRit, txtSedeRit, txtVeicolo,
                                   txtMarca, txtModello, txtColore, txtPosti, txtTarga, txtAlimentazione,
                                   txtCliente, txtCodFisc, txtRecapito, txtTelCel, txtEmail, txtGiornoRic,
                                   txtMeseRic, txtOreRic, txtMinutiRic, txtSedeRic};
    // Each field's Enter moves to the next field in the ring, and the modulo wraps the last one
    // back to the first. For example, i = 21 in a ring of 22 gives 0, so txtSedeRic leads back to
    // txtGiornoRit. The ring goes departure, vehicle, customer, then return, which is not the
    // on-screen order.
    for (qsizetype i = 0; i < ring.size(); ++i) {
        QWidget *from = ring[i];
        kit::enterMovesTo(from, ring[(i + 1) % ring.size()]);
        // List fields also get the rule on their inner edit, where the key press may arrive.
        if (auto *c = qobject_cast<QComboBox *>(from))
            kit::enterMovesTo(c->lineEdit(), ring[(i + 1) % ring.size()]);
    }

    // Plate and tax code: trimmed and in upper case after every change.
    for (QLineEdit *e : {txtTarga, txtCodFisc}) {
        // The connection uses the box itself as context, so it ends when the box is destroyed.
        connect(e, &QLineEdit::textEdited, e, [e] { kit::tidyKeepingCaret(e, true); });
    }
    // E-mail: trimmed after every change and when it loses the focus.
    // (The box, not the window: editingFinished also comes while the window
    // is being destroyed with the focus in the box.)
    connect(txtEmail, &QLineEdit::textEdited, txtEmail, [e = txtEmail] {
        const QString t = text::trim(e->text());
        if (t != e->text())
            e->setText(t);
    });
    connect(txtEmail, &QLineEdit::editingFinished, txtEmail, [e = txtEmail] { e->setText(text::trim(e->text())); });
}

void TfrmPrenotazioni::wireHints()
{
    const std::pair<QWidget *, const char *> hints[] = {
        {cmdEmail, "Invia una e-mail al cliente."},
        {icoWhatsapp, "Invia al cliente un messaggio WhatsApp di conferma prenotazione."},
        {btnCodFisc, "Controlla il codice fiscale."},
        {impCliente, "Importa i dati dall'archivio anagrafico dei clienti."},
        {impVeicolo, "Importa i dati dal parco veicoli."},
        {impRitiro, "Inserisci la data e l'ora corrente."},
        {impRiconsegna, "Inserisci la data e l'ora corrente."},
    };
    // Each listed widget shows its hint in the status area.
    for (const auto &[w, h] : hints)
        hint(w, QString::fromUtf8(h));
    // Object names are matched by the pattern, so the frames named with "shp" (shpAvvio and
    // shpScheda) and every group box in the work area clear the hint.
    for (QFrame *f : findChildren<QFrame *>(QRegularExpression(QStringLiteral("^shp"))))
        clearsHint(f);
    for (QGroupBox *g : panContainer->findChildren<QGroupBox *>())
        clearsHint(g);
}

QList<QComboBox *> TfrmPrenotazioni::elenchi() const
{
    // The eight list fields, departure first, then return.
    return {txtGiornoRit, txtMeseRit, txtOreRit, txtMinutiRit, txtGiornoRic, txtMeseRic, txtOreRic, txtMinutiRic};
}

void TfrmPrenotazioni::perdiSelezione()
{
    // Same as the focus rule's clearing, applied to every list field at once so each keeps its
    // text with no current row.
    for (QComboBox *c : elenchi()) {
        const QString t = c->currentText();
        c->setCurrentIndex(-1);
        c->setEditText(t);
    }
}

QWidget *TfrmPrenotazioni::control(const QString &name) const
{
    // Recursive search by object name; a null result makes focusOn do nothing.
    return findChild<QWidget *>(name);
}

void TfrmPrenotazioni::focusOn(const QString &name)
{
    if (QWidget *w = control(name))
        w->setFocus(Qt::OtherFocusReason);
}

QString TfrmPrenotazioni::path() const
{
    // The year file set by btnApriClick, trimmed.
    return text::trim(lblFile->text());
}

void TfrmPrenotazioni::showEvent(QShowEvent *event)
{
    // Only shows started by the program reset the screen. Each one brings back the year prompt
    // with the current year, while the sheet keeps its contents until Apri clears it.
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    setWindowTitle(QStringLiteral(" Rotalis R.V.D. 5.0 - Prenotazione Veicoli"));
    panContainer->hide();
    panAvvio->show();
    txtAnno->setText(yearly::currentYear());
    txtAnno->setFocus(Qt::OtherFocusReason);
}


void TfrmPrenotazioni::btnApriClick()
{
    const QString typed = txtAnno->text();
    // The check runs on the text as typed; only a valid year is trimmed and used.
    if (!yearly::validYear(typed)) {
        platform::avviso(yearly::yearWarning(), this);
        txtAnno->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString year = text::trim(typed);
    // From here on, path(), the booking search and the export read this path.
    lblFile->setText(prenotazioni::archivePath(year));
    lblAnnoRit->setText(year);
    lblAnnoRic->setText(year);
    setWindowTitle(QStringLiteral(" Rotalis R.V.D. 5.0 - Prenotazione veicoli anno ") + year);
    panAvvio->hide();
    panContainer->show();
    // Opening a year always starts from an empty sheet.
    PulisciScheda();
}

void TfrmPrenotazioni::PulisciScheda()
{
    // The current rows are dropped before the texts are set, so no list selection survives.
    for (QComboBox *c : elenchi())
        c->setCurrentIndex(-1);
    for (QComboBox *c : {txtGiornoRit, txtMeseRit, txtGiornoRic, txtMeseRic})
        c->setEditText(QString());
    for (QComboBox *c : {txtOreRit, txtMinutiRit, txtOreRic, txtMinutiRic})
        c->setEditText(QStringLiteral("00"));
    for (QLineEdit *e : {txtVeicolo, txtMarca, txtModello, txtColore, txtAlimentazione, txtTarga, txtPosti, txtSedeRit,
                         txtSedeRic, txtCliente, txtCodFisc, txtRecapito, txtTelCel, txtEmail})
        e->clear();
    // An empty position means no archived record is shown.
    lblPosizione->clear();
    txtGiornoRit->setFocus(Qt::OtherFocusReason);
}

BookingTexts TfrmPrenotazioni::schermata() const
{
    // Every value is trimmed. The hidden labels give the derived texts from the last check or
    // load.
    auto t = [](const QString &s) { return text::trim(s); };
    BookingTexts b;
    b.GiornoRit = t(txtGiornoRit->currentText());
    b.MeseRit = t(txtMeseRit->currentText());
    b.AnnoRit = t(lblAnnoRit->text());
    b.DataRit = t(lblDataRit->text());
    b.OreRit = t(txtOreRit->currentText());
    b.MinutiRit = t(txtMinutiRit->currentText());
    b.OraRit = t(lblOraRit->text());
    b.GiornoRic = t(txtGiornoRic->currentText());
    b.MeseRic = t(txtMeseRic->currentText());
    b.AnnoRic = t(lblAnnoRic->text());
    b.DataRic = t(lblDataRic->text());
    b.OreRic = t(txtOreRic->currentText());
    b.MinutiRic = t(txtMinutiRic->currentText());
    b.OraRic = t(lblOraRic->text());
    b.SedeRit = t(txtSedeRit->text());
    b.SedeRic = t(txtSedeRic->text());
    b.Veicolo = t(txtVeicolo->text());
    b.Marca = t(txtMarca->text());
    b.Modello = t(txtModello->text());
    b.Colore = t(txtColore->text());
    b.Posti = t(txtPosti->text());
    b.Targa = t(txtTarga->text());
    b.Alimentazione = t(txtAlimentazione->text());
    b.Cliente = t(txtCliente->text());
    b.CodFisc = t(txtCodFisc->text());
    b.Recapito = t(txtRecapito->text());
    b.TelCel = t(txtTelCel->text());
    b.Email = t(txtEmail->text());
    return b;
}

void TfrmPrenotazioni::caricaScheda(const PrenotazioneRecord &rec, qint64 k)
{
    // The archive learns the shown record and its key before the fields change.
    m_archivio->shown(rec, k);
    const BookingTexts b = fromRecord(rec);
    txtGiornoRit->setEditText(b.GiornoRit);
    txtMeseRit->setEditText(b.MeseRit);
    // The year labels take the record's own values, not the year opened.
    lblAnnoRit->setText(b.AnnoRit);
    lblDataRit->setText(b.DataRit);
    txtOreRit->setEditText(b.OreRit);
    txtMinutiRit->setEditText(b.MinutiRit);
    lblOraRit->setText(b.OraRit);
    txtGiornoRic->setEditText(b.GiornoRic);
    txtMeseRic->setEditText(b.MeseRic);
    lblAnnoRic->setText(b.AnnoRic);
    lblDataRic->setText(b.DataRic);
    txtOreRic->setEditText(b.OreRic);
    txtMinutiRic->setEditText(b.MinutiRic);
    lblOraRic->setText(b.OraRic);
    txtVeicolo->setText(b.Veicolo);
    txtMarca->setText(b.Marca);
    txtModello->setText(b.Modello);
    txtColore->setText(b.Colore);
    txtAlimentazione->setText(b.Alimentazione);
    txtTarga->setText(b.Targa);
    txtCliente->setText(b.Cliente);
    txtCodFisc->setText(b.CodFisc);
    txtRecapito->setText(b.Recapito);
    txtTelCel->setText(b.TelCel);
    txtSedeRic->setText(b.SedeRic);
    txtSedeRit->setText(b.SedeRit);
    txtPosti->setText(b.Posti);
    txtEmail->setText(b.Email);
    // The position shows the record's key k.
    lblPosizione->setText(QString::number(k));
}

void TfrmPrenotazioni::cmdSalvaClick()
{
    // List selections are dropped first, so schermata reads the texts alone.
    perdiSelezione();
    BookingTexts b = schermata();
    // check.failed is 0 on success, otherwise the number of the check that failed.
    const SaveCheck check = checkSave(b);
    // The derived labels follow the checks that built them.
    if (check.failed == 0 || check.failed >= 20) {
        lblOraRit->setText(b.OraRit);
        lblOraRic->setText(b.OraRic);
    }
    if (check.failed == 0 || check.failed >= 21)
        lblDataRit->setText(b.DataRit);
    if (check.failed == 0 || check.failed >= 23)
        lblDataRic->setText(b.DataRic);
    if (check.failed) {
        platform::showMessage(check.kind, check.message, this);
        // An empty focus name leaves the focus where it is.
        if (!check.focus.isEmpty())
            focusOn(check.focus);
        return;
    }

    // Must precede cmdSalva, whose fill callback converts m_daSalvare into the record.
    m_daSalvare = b;
    m_archivio->cmdSalva();
}

void TfrmPrenotazioni::cmdPrimoClick() { m_archivio->cmdPrimo(); }
void TfrmPrenotazioni::cmdIndietroClick() { m_archivio->cmdIndietro(); }
void TfrmPrenotazioni::cmdAvantiClick() { m_archivio->cmdAvanti(); }
void TfrmPrenotazioni::cmdUltimoClick() { m_archivio->cmdUltimo(); }

void TfrmPrenotazioni::setNow(QComboBox *day, QComboBox *month, QComboBox *hours, QComboBox *minutes)
{
    // A single clock reading, so the day, month, hour and minute all come from the same moment.
    const QDateTime now = platform::now();
    // Zero-padded to two digits: day 5 gives "05". The month is written as its name from
    // monthName.
    day->setEditText(QString::number(now.date().day()).rightJustified(2, u'0'));
    month->setEditText(monthName(now.date().month()));
    hours->setEditText(QString::number(now.time().hour()).rightJustified(2, u'0'));
    minutes->setEditText(QString::number(now.time().minute()).rightJustified(2, u'0'));
}

void TfrmPrenotazioni::impRitiroClick()
{
    setNow(txtGiornoRit, txtMeseRit, txtOreRit, txtMinutiRit);
}

void TfrmPrenotazioni::impRiconsegnaClick()
{
    setNow(txtGiornoRic, txtMeseRic, txtOreRic, txtMinutiRic);
}

void TfrmPrenotazioni::cmdEmailClick()
{
    // The untrimmed e-mail text goes to mailtoUrl.
    TMisc::OpenUrl(mailtoUrl(txtEmail->text()));
}

void TfrmPrenotazioni::icoWhatsappClick()
{
    const BookingTexts b = schermata();
    const WhatsappCheck check = checkWhatsapp(b);
    // An empty message means every check passed. Otherwise the user is warned and sent to the
    // field named in check.focus.
    if (!check.message.isEmpty()) {
        platform::avviso(check.message, this);
        focusOn(check.focus);
        return;
    }
    // Opens the URL built from the mobile number and the confirmation message, both taken from the
    // trimmed screen.
    TMisc::OpenUrl(whatsappUrl(b.TelCel, whatsappMessage(b)));
}

void TfrmPrenotazioni::btnCodFiscClick()
{
    // The tax code is passed as typed.
    VerificaCodiceFiscale(this, txtCodFisc->text());
}

void TfrmPrenotazioni::impClienteClick()
{
    auto *dlg = new TfrmTrovaClienti(this);
    // This tag selects the handback that clienteInPrenotazione was registered under in the
    // constructor.
    dlg->lblMemory->setText(QStringLiteral("prenotazioni"));
    platform::execModal(dlg);
    // The dialog is deleted once its modal run returns.
    delete dlg;
}

void TfrmPrenotazioni::impVeicoloClick()
{
    auto *dlg = new TfrmTrovaAutomezzi(this);
    dlg->lblMemory->setText(QStringLiteral("prenotazioni"));
    platform::execModal(dlg);
    delete dlg;
}

void TfrmPrenotazioni::cmdStampaClick()
{
    // Only a Failed outcome is reported; any other outcome is silent.
    if (report::print(schedaPrenotazione(schermata()), this) == report::PrintOutcome::Failed)
        platform::avviso(QStringLiteral("Attenzione: non è stato possibile stampare la scheda di prenotazione."), this);
}

void TfrmPrenotazioni::cmdAnteprimaClick()
{
    // Same as printing, but the card goes to the preview.
    if (report::preview(schedaPrenotazione(schermata()), this) == report::PrintOutcome::Failed)
        platform::avviso(QStringLiteral("Attenzione: non è stato possibile visualizzare l'anteprima della scheda di prenotazione."), this);
}

void TfrmPrenotazioni::cmdGuidaClick()
{
    showHelp();
}

void TfrmPrenotazioni::cmdTrovaClick()
{
    auto *dlg = new TfrmTrovaPrenotazioni(this);
    // The tag sends the chosen booking to the handback registered under "prenotazioni", which
    // loads it through caricaScheda.
    dlg->lblMemory->setText(QStringLiteral("prenotazioni"));
    platform::execModal(dlg);
    delete dlg;
}

void TfrmPrenotazioni::cmdEsportaClick()
{
    // The export reads its archive path from lblFile through its own lambda, so it needs nothing
    // passed here.
    auto *dlg = new TfrmExpPrenotazioni(this);
    platform::execModal(dlg);
    delete dlg;
}

void TfrmPrenotazioni::cmdRiepGiornalieroClick()
{
    auto *dlg = new TfrmRiepGiornalieroPren(this);
    // The daily summary gets the opened year from the departure year label.
    dlg->lblAnno->setText(text::trim(lblAnnoRit->text()));
    platform::execModal(dlg);
    delete dlg;
}

void TfrmPrenotazioni::cmdRiepMensileClick()
{
    auto *dlg = new TfrmRiepMensilePren(this);
    // The monthly summary likewise gets the year from lblAnnoRit.
    dlg->lblAnno->setText(text::trim(lblAnnoRit->text()));
    platform::execModal(dlg);
    delete dlg;
}

void TfrmPrenotazioni::cmdRiepAnnualeClick()
{
    // The annual summary is given no year here.
    auto *dlg = new TfrmRiepAnnualePren(this);
    platform::execModal(dlg);
    delete dlg;
}
