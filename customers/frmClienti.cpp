/*
 * Implements the customer editor window: it builds the fields in five panels, the command column
 * and the check buttons beside the codes, then hands record storage to an ArchiveEditor over the
 * archive file. Records move between file and screen only through caricaScheda, which the search
 * and call-back lists also reach through the "clienti" delivery, and compilaScheda, which the
 * archive editor holds as its fill callback. Each field gets a length limit, a key filter and a
 * rule applied to its whole text while typing. A programmatic show clears the window; Salva checks
 * the required fields first; the sheet commands read the controls' current text.
 */
#include "customers/frmClienti.h"

#include "common/CaratteriVietati.h"
#include "common/Text.h"
#include "common/ui/ArchiveEditor.h"
#include "common/ui/BoxWidth.h"
#include "common/ui/CommandPictures.h"
#include "common/ui/FocusHighlight.h"
#include "common/ui/WindowKit.h"
#include "customers/Clienti.h"
#include "customers/DidascalieCliente.h"
#include "customers/SchedaCliente.h"
#include "customers/frmExpClienti.h"
#include "customers/frmRicontatta.h"
#include "customers/frmTrovaClienti.h"
#include "dialogs/ui/VerificaCodice.h"
#include "platform/Shell.h"
#include "platform/report/Renderer.h"
#include "platform/ui/ReportPrint.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

// The constructor's delivery handler tests this before use, so a delivery that finds no window
// does nothing.
screens::Screen<TfrmClienti> frmClienti{"frmClienti"};

namespace {

// Key filter of a field.
enum class Filtro { Nessuno, Vietati, VietatiDitta, Cifre };
// What happens to the whole text after each change the user types, and on
// leaving the field.
enum class Forma { Nessuna, Maiuscolo, Spazi, SpaziMaiuscolo };

// Maps each shaping rule to its change of the text; it is used when a province box loses the
// focus, while formaDuranteDigitazione applies the same rules as keys are typed.
QString applicaForma(Forma f, const QString &t)
{
    switch (f) {
    case Forma::Nessuna: return t;
    case Forma::Maiuscolo: return text::upperAZ(t);
    case Forma::Spazi: return text::trim(t);
    case Forma::SpaziMaiuscolo: return text::upperAZ(text::trim(t));
    }
    // Reached only with a value outside the four enumerators; it gives the function a return on
    // every path.
    return t;
}

// Replaces the edit's whole text by its transformed form after every change
// the user makes, keeping the caret where it was in the remaining text.
void formaDuranteDigitazione(QLineEdit *edit, Forma forma)
{
    // Nessuna connects nothing, leaving the text exactly as typed.
    if (forma == Forma::Nessuna)
        return;
    // textEdited is emitted only for user changes, not for setText, so loading a record never
    // reshapes a field and the setText calls made inside this handler do not trigger it again.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, forma](const QString &) {
        // After the key filter has run.
        if (forma == Forma::Maiuscolo) {
            // Saved before setText, which puts the caret at the end of the new text.
            const int cursore = edit->cursorPosition();
            const QString nuovo = text::upperAZ(edit->text());
            // Written back only on a real change, so typing a digit or a letter already in upper
            // case leaves the caret untouched.
            if (nuovo != edit->text()) {
                edit->setText(nuovo);
                edit->setCursorPosition(cursore);
            }
            return;
        }
        // Spazi and SpaziMaiuscolo both go to kit::tidyKeepingCaret, whose flag is true only for
        // SpaziMaiuscolo.
        kit::tidyKeepingCaret(edit, forma == Forma::SpaziMaiuscolo);
    });
}

// The capacity becomes the maximum length and the filter picks the allowed-character test; with
// Nessuno, allowed stays unset.
kit::TypingRule regola(Filtro filtro, int capienza)
{
    kit::TypingRule r;
    r.maxLength = capienza;
    switch (filtro) {
    case Filtro::Nessuno: break;
    case Filtro::Vietati: r.allowed = caratteri::ammesso; break;
    case Filtro::VietatiDitta: r.allowed = caratteri::ammessoDitta; break;
    case Filtro::Cifre: r.allowed = kit::isDigit; break;
    }
    return r;
}

// Commands in two columns of 30-point pictures at least 88 wide, 22-point navigation pictures, the
// ready text for a new record, the attachment tag "clienti" and testoGuida as the help text.
editor::FrameSettings impostazioni()
{
    editor::FrameSettings s;
    s.title = QStringLiteral("Archivio Clienti");
    s.commands = editor::Place::Column;
    s.columns = 2;
    s.pictureSize = 30;
    s.commandMinWidth = 88;
    s.navigationPictureSize = 22;
    s.ready = QStringLiteral("Pronto per archiviare una nuova scheda...");
    s.attachmentsTag = QStringLiteral("clienti");
    s.helpText = &TfrmClienti::testoGuida;
    return s;
}

} // namespace

// Order matters: the commands and panels must exist before the Enter chain, the tab order and the
// hints refer to their widgets, and the archive editor comes after the fields because its load and
// fill callbacks write and read them.
TfrmClienti::TfrmClienti(QWidget *parent)
    : EditorFrame(QStringLiteral("frmClienti"), QStringLiteral(" Rotalis R.V.D. 5.0 - Archivio Clienti"),
                  impostazioni(), parent)
{
    // Set on the window, so the child widgets created afterwards inherit Tahoma at 13 pixels.
    QFont base(QStringLiteral("Tahoma"));
    base.setPixelSize(13);
    setFont(base);

    costruisciComandi();
    costruisciPannelli();

    // Enter chain (wraps), and the same order for Tab with the check box
    // between the pending issues and the notes.
    kit::enterChain({txtCognome, txtNome, txtDitta, txtSesso, txtRecapito, txtIndirizzoRes, txtProvRes,
                     txtComuneRes, txtCapRes, txtDataNasc, txtComuneNasc, txtProvNasc, txtTelCasa, txtTelUff,
                     txtTelCel, txtPec, txtEmail, txtCodFisc, txtCarta, txtScadeCarta, txtPartitaIva, txtIban,
                     txtTipoPat, txtNumPat, txtEnteRil, txtDataRil, txtDataSca, txtConducente, txtQuestioni, txtNote,
                     txtCodiceDest, txtCognome});
    // Unlike the Enter chain, this list does not return to txtCognome, and it adds chkRicontatta
    // between txtQuestioni and txtNote.
    const QList<QWidget *> tab{txtCognome, txtNome, txtDitta, txtSesso, txtRecapito, txtIndirizzoRes, txtProvRes,
                               txtComuneRes, txtCapRes, txtDataNasc, txtComuneNasc, txtProvNasc, txtTelCasa,
                               txtTelUff, txtTelCel, txtPec, txtEmail, txtCodFisc, txtCarta, txtScadeCarta,
                               txtPartitaIva, txtIban, txtTipoPat, txtNumPat, txtEnteRil, txtDataRil, txtDataSca,
                               txtConducente, txtQuestioni, chkRicontatta, txtNote, txtCodiceDest};
    // setTabOrder links consecutive pairs, so the 32 widgets take 31 calls.
    for (qsizetype i = 0; i + 1 < tab.size(); ++i)
        setTabOrder(tab[i], tab[i + 1]);

    // After costruisciPannelli, because it connects the buttons created there.
    collegaComandi();

    // The customer search and the customers to be called back hand the whole
    // record back, then its position.
    clienti::consegne().add(QStringLiteral("clienti"), [](const ClienteRecord &r, qint64 k) {
        // The check skips the load when the screen holds no window.
        if (frmClienti)
            frmClienti->caricaScheda(r, k);
    });
    // It receives the path function rather than a path, and the load and fill callbacks;
    // caricaScheda in turn reports back to it through shown().
    m_archivio = std::make_unique<archive::ArchiveEditor<ClienteRecord>>(
        this, lblPosizione, clienti::archivePath, [this](const ClienteRecord &r, qint64 k) { caricaScheda(r, k); },
        [this](ClienteRecord &r) { compilaScheda(r); });
    // Captions for the navigator from DidascalieCliente, in the record's field order.
    m_archivio->navigator().captions = clienti::didascalie();
    // A duplicate starts without attachments, with the caret in the surname.
    m_archivio->onDuplicate = [this] {
        clearAttachments();
        txtCognome->setFocus(Qt::OtherFocusReason);
    };
    navigateWith(*m_archivio);
}

TfrmClienti::~TfrmClienti() = default;

// Creates every field with its typing rules, the check box and the check buttons, then places them
// in five group boxes on a grid inside body().
void TfrmClienti::costruisciPannelli()
{
    QWidget *area = body();

    // A caption over its box, the box inside its focus frame, an optional
    // button beside it.
    auto blocco = [this](QWidget *box, const QString &caption, QToolButton *button = nullptr) {
        auto *w = new QWidget;
        auto *v = new QVBoxLayout(w);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(0);
        auto *lbl = kit::label(caption, w);
        lbl->setContentsMargins(4, 0, 0, 0);
        v->addWidget(lbl);
        auto *riga = new QHBoxLayout;
        riga->setSpacing(2);
        // Room for the focus rectangle, 4 points around the box.
        auto *cornice = new QWidget(w);
        auto *corniceLayout = new QHBoxLayout(cornice);
        corniceLayout->setContentsMargins(4, 4, 4, 4);
        corniceLayout->addWidget(box);
        focus::eff(box);
        // Stretch 1 gives the framed box all the spare width of the row; the optional button keeps
        // its own size.
        riga->addWidget(cornice, 1);
        if (button)
            riga->addWidget(button);
        v->addLayout(riga);
        return w;
    };

    // Every line edit is named because cmdSalvaClick and scheda() find controls by name; it then
    // gets its length limit and filter, and finally its shaping rule.
    auto edit = [this](const QString &name, int capienza, Filtro filtro, Forma forma) {
        auto *e = kit::named(new QLineEdit(this), name);
        e->setMinimumHeight(28);
        kit::setTypingRule(e, regola(filtro, capienza));
        formaDuranteDigitazione(e, forma);
        return e;
    };
    // Editable so a code can be typed, while NoInsert keeps Enter from adding what was typed to
    // the fixed list of 112 codes.
    auto provincia = [this](const QString &name, Filtro filtro) {
        auto *c = kit::named(new QComboBox(this), name);
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->addItems(clienti::province());
        // No item selected and empty text, so a new window starts without a province.
        c->setCurrentIndex(-1);
        c->setEditText(QString());
        // The inner edit gets the name plus "_edit", so findChild<QLineEdit *> by the combo's name
        // never finds it and scheda() falls through to the combo box.
        c->lineEdit()->setObjectName(name + QStringLiteral("_edit"));
        // Capacity 2; only the residence province gets the forbidden-character filter, the birth
        // province takes any key.
        kit::setTypingRule(c->lineEdit(), regola(filtro, 2));
        formaDuranteDigitazione(c->lineEdit(), Forma::SpaziMaiuscolo);
        c->setMinimumContentsLength(3);
        c->setMinimumHeight(28);
        kit::onEvent(c, [c](QObject *, QEvent *e) {
            switch (e->type()) {
            case QEvent::FocusIn: {
                // The list selection is reset each time the box takes the focus;
                // the text stays.
                const QString t = c->currentText();
                c->setCurrentIndex(-1);
                c->setEditText(t);
                break;
            }
            case QEvent::FocusOut: {
                // On leaving, the text is trimmed and upper-cased like the shaped line edits, and
                // written back only when it changed.
                const QString t = applicaForma(Forma::SpaziMaiuscolo, c->currentText());
                if (t != c->currentText())
                    c->setEditText(t);
                break;
            }
            case QEvent::Wheel:
                return true; // the wheel never changes the province
            default:
                break;
            }
            // False lets every event not stopped above, the focus events included, reach the combo
            // box as usual.
            return false;
        });
        return c;
    };
    // Icon-only tool buttons with 20-point pictures, for the e-mail and the four check buttons.
    auto bottone = [this](const QString &name, const QIcon &icona) {
        auto *b = kit::pictureButton(this, name, QString(), icona);
        b->setIconSize(QSize(20, 20));
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        return b;
    };

    // Each capacity equals the width of its record field (Cognome 50, CapRes 5, CodFisc 16, Note
    // 250), so what fits in the box fits in the field on save.
    txtCognome = edit(QStringLiteral("txtCognome"), 50, Filtro::Vietati, Forma::Nessuna);
    txtNome = edit(QStringLiteral("txtNome"), 50, Filtro::Vietati, Forma::Nessuna);
    txtDitta = edit(QStringLiteral("txtDitta"), 50, Filtro::VietatiDitta, Forma::Nessuna);
    // One letter, upper-cased while typing: "m" becomes "M".
    txtSesso = edit(QStringLiteral("txtSesso"), 1, Filtro::Nessuno, Forma::Maiuscolo);
    txtRecapito = edit(QStringLiteral("txtRecapito"), 50, Filtro::Vietati, Forma::Nessuna);
    txtIndirizzoRes = edit(QStringLiteral("txtIndirizzoRes"), 50, Filtro::Vietati, Forma::Nessuna);
    txtProvRes = provincia(QStringLiteral("txtProvRes"), Filtro::Vietati);
    txtComuneRes = edit(QStringLiteral("txtComuneRes"), 50, Filtro::Vietati, Forma::Nessuna);
    // Digits only, then trimmed and upper-cased while typing.
    txtCapRes = edit(QStringLiteral("txtCapRes"), 5, Filtro::Cifre, Forma::SpaziMaiuscolo);
    txtDataNasc = edit(QStringLiteral("txtDataNasc"), 30, Filtro::Nessuno, Forma::Nessuna);
    txtComuneNasc = edit(QStringLiteral("txtComuneNasc"), 50, Filtro::Nessuno, Forma::Nessuna);
    txtProvNasc = provincia(QStringLiteral("txtProvNasc"), Filtro::Nessuno);
    txtTelCasa = edit(QStringLiteral("txtTelCasa"), 30, Filtro::Nessuno, Forma::Nessuna);
    txtTelUff = edit(QStringLiteral("txtTelUff"), 30, Filtro::Nessuno, Forma::Nessuna);
    // The mobile number takes digits only, unlike the home and office numbers.
    txtTelCel = edit(QStringLiteral("txtTelCel"), 30, Filtro::Cifre, Forma::Nessuna);
    txtPec = edit(QStringLiteral("txtPec"), 60, Filtro::Vietati, Forma::Spazi);
    txtEmail = edit(QStringLiteral("txtEmail"), 50, Filtro::Nessuno, Forma::Spazi);
    // Trimmed and upper-cased while typing; the check button beside it receives the trimmed text.
    txtCodFisc = edit(QStringLiteral("txtCodFisc"), 16, Filtro::Vietati, Forma::SpaziMaiuscolo);
    txtCarta = edit(QStringLiteral("txtCarta"), 30, Filtro::Cifre, Forma::Nessuna);
    txtScadeCarta = edit(QStringLiteral("txtScadeCarta"), 30, Filtro::Nessuno, Forma::Nessuna);
    txtPartitaIva = edit(QStringLiteral("txtPartitaIva"), 11, Filtro::Cifre, Forma::Nessuna);
    txtIban = edit(QStringLiteral("txtIban"), 27, Filtro::Vietati, Forma::SpaziMaiuscolo);
    txtTipoPat = edit(QStringLiteral("txtTipoPat"), 30, Filtro::Nessuno, Forma::Nessuna);
    txtNumPat = edit(QStringLiteral("txtNumPat"), 50, Filtro::Nessuno, Forma::Nessuna);
    txtEnteRil = edit(QStringLiteral("txtEnteRil"), 50, Filtro::Nessuno, Forma::Nessuna);
    txtDataRil = edit(QStringLiteral("txtDataRil"), 10, Filtro::Nessuno, Forma::Nessuna);
    txtDataSca = edit(QStringLiteral("txtDataSca"), 10, Filtro::Nessuno, Forma::Nessuna);
    txtConducente = edit(QStringLiteral("txtConducente"), 250, Filtro::Nessuno, Forma::Nessuna);
    txtQuestioni = edit(QStringLiteral("txtQuestioni"), 250, Filtro::Nessuno, Forma::Nessuna);
    txtNote = edit(QStringLiteral("txtNote"), 250, Filtro::Nessuno, Forma::Nessuna);
    txtCodiceDest = edit(QStringLiteral("txtCodiceDest"), 7, Filtro::Vietati, Forma::SpaziMaiuscolo);
    // The identity card's and the licence's dates: a date typed short is
    // written out in full (the birth date is kept as typed).
    for (QLineEdit *d : {txtScadeCarta, txtDataRil, txtDataSca})
        kit::typedDate(d);
    // Codes stay readable whole; their blocks may still widen them.
    for (const auto &[box, kind] : {std::pair{txtCodFisc, kit::Holds::TaxCode},
                                    std::pair{txtPartitaIva, kit::Holds::VatNumber},
                                    std::pair{txtIban, kit::Holds::Iban}})
        kit::wideEnoughFor(box, kit::typicalText(kind), false);
    // The e-mail is trimmed on leaving too.
    kit::onEvent(txtEmail, [this](QObject *, QEvent *e) {
        if (e->type() == QEvent::FocusOut) {
            const QString t = text::trim(txtEmail->text());
            // Set only when trimming changed something, so leaving an already tidy address leaves
            // the text alone.
            if (t != txtEmail->text())
                txtEmail->setText(t);
        }
        // False lets the edit handle the focus change itself.
        return false;
    });

    chkRicontatta = kit::named(new QCheckBox(QStringLiteral("Da ricontattare"), this), QStringLiteral("chkRicontatta"));

    const QIcon controlla = pictures::of(QStringLiteral("Controlla"));
    // The e-mail button gets no icon here; the four check buttons share the "Controlla" picture.
    btnEmail = bottone(QStringLiteral("btnEmail"), QIcon());
    btnCodFisc = bottone(QStringLiteral("btnCodFisc"), controlla);
    btnCarta = bottone(QStringLiteral("btnCarta"), controlla);
    btnPartitaIva = bottone(QStringLiteral("btnPartitaIva"), controlla);
    btnIban = bottone(QStringLiteral("btnIban"), controlla);

    // A panel: rows of blocks, each with its stretch.
    struct Voce
    {
        QWidget *blocco;
        int stretch;
    };
    // Each inner vector is one row; a block's stretch sets its share of that row's width, e.g.
    // 4:4:5 for surname, name and firm.
    auto pannello = [this](const QString &name, const QString &title, std::initializer_list<std::vector<Voce>> righe) {
        auto *g = kit::named(new QGroupBox(title, this), name);
        auto *v = new QVBoxLayout(g);
        v->setContentsMargins(10, 10, 10, 10);
        v->setSpacing(8);
        for (const auto &riga : righe) {
            auto *h = new QHBoxLayout;
            h->setSpacing(6);
            for (const Voce &voce : riga)
                h->addWidget(voce.blocco, voce.stretch);
            v->addLayout(h);
        }
        kit::clearsHint(g, panInfo);
        return g;
    };

    auto *pan1 = pannello(QStringLiteral("panAnagrafica"), QStringLiteral("Dati anagrafici"),
                          {{{blocco(txtCognome, QStringLiteral("Cognome:")), 4},
                            {blocco(txtNome, QStringLiteral("Nome:")), 4},
                            {blocco(txtDitta, QStringLiteral("Denominazione Ditta:")), 5}},
                           {{blocco(txtSesso, QStringLiteral("Sesso:")), 1},
                            {blocco(txtRecapito, QStringLiteral("Telefono preferenziale:")), 4},
                            {blocco(txtIndirizzoRes, QStringLiteral("Residente in Via / Piazza e numero civico:")), 7},
                            {blocco(txtProvRes, QStringLiteral("Prov.")), 1}},
                           {{blocco(txtComuneRes, QStringLiteral("Comune di residenza:")), 5},
                            {blocco(txtCapRes, QStringLiteral("CAP:")), 2},
                            {blocco(txtDataNasc, QStringLiteral("Data di nascita:")), 3},
                            {blocco(txtComuneNasc, QStringLiteral("Comune di nascita:")), 5},
                            {blocco(txtProvNasc, QStringLiteral("Prov.")), 1}}});
    auto *pan2 = pannello(QStringLiteral("panContatti"), QStringLiteral("Recapiti"),
                          {{{blocco(txtTelCasa, QStringLiteral("Tel. casa:")), 1},
                            {blocco(txtTelUff, QStringLiteral("Tel. ufficio:")), 1},
                            {blocco(txtTelCel, QStringLiteral("Tel. cellulare:")), 1}},
                           {{blocco(txtPec, QStringLiteral("Indirizzo PEC:")), 1},
                            {blocco(txtEmail, QStringLiteral("E-mail:"), btnEmail), 1}}});
    auto *pan3 = pannello(QStringLiteral("panFiscali"), QStringLiteral("Dati fiscali e pagamento"),
                          {{{blocco(txtCodFisc, QStringLiteral("Codice fiscale:"), btnCodFisc), 4},
                            {blocco(txtCarta, QStringLiteral("Carta di credito n."), btnCarta), 5},
                            {blocco(txtScadeCarta, QStringLiteral("Scadenza:")), 2}},
                           {{blocco(txtPartitaIva, QStringLiteral("Partita IVA:"), btnPartitaIva), 4},
                            {blocco(txtIban, QStringLiteral("IBAN:"), btnIban), 7}}});
    auto *pan4 = pannello(QStringLiteral("panPatente"), QStringLiteral("Patente di guida"),
                          {{{blocco(txtTipoPat, QStringLiteral("Tipo patente:")), 2},
                            {blocco(txtNumPat, QStringLiteral("Numero:")), 3},
                            {blocco(txtEnteRil, QStringLiteral("Ente di rilascio:")), 4}},
                           {{blocco(txtDataRil, QStringLiteral("Data di rilascio:")), 2},
                            {blocco(txtDataSca, QStringLiteral("Data di scadenza:")), 2},
                            {blocco(txtConducente, QStringLiteral("Conducente supplementare:")), 5}}});
    // The stretch above the check box pushes it to the bottom, level with the box of txtQuestioni
    // beside it rather than with its caption.
    auto *chkBlock = new QWidget;
    {
        auto *v = new QVBoxLayout(chkBlock);
        v->setContentsMargins(4, 0, 0, 4);
        v->addStretch(1);
        v->addWidget(chkRicontatta);
    }
    auto *pan5 = pannello(QStringLiteral("panAltro"), QStringLiteral("Altre informazioni"),
                          {{{blocco(txtQuestioni, QStringLiteral("Questioni in sospeso:")), 5}, {chkBlock, 1}},
                           {{blocco(txtNote, QStringLiteral("Note:")), 5},
                            {blocco(txtCodiceDest, QStringLiteral("Codice Destinatario (SDI):")), 1}}});

    // The personal-data panel spans both columns; the other four pair up below it, and row 3, left
    // empty, takes the spare height so the panels stay at the top.
    auto *grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(10);
    grid->addWidget(pan1, 0, 0, 1, 2);
    grid->addWidget(pan2, 1, 0);
    grid->addWidget(pan3, 1, 1);
    grid->addWidget(pan4, 2, 0);
    grid->addWidget(pan5, 2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(3, 1);
}

void TfrmClienti::costruisciComandi()
{
    // Turns a member function into a slot bound to this window; cmdEsci is given no handler in the
    // list below.
    auto run = [this](void (TfrmClienti::*handler)()) { return [this, handler] { (this->*handler)(); }; };
    // Two columns, read top to bottom; the arrows at the foot.
    addCommands({
        {"cmdNuovo", "Nuovo", QStyle::SP_FileIcon, {}, run(&TfrmClienti::cmdNuovoClick)},
        {"cmdDuplica", "Duplica", QStyle::SP_FileDialogDetailedView, {}, run(&TfrmClienti::cmdDuplicaClick)},
        {"cmdFile", "Allega", QStyle::SP_DirOpenIcon, {}, run(&TfrmClienti::cmdFileClick)},
        {"cmdSalva", "Salva", QStyle::SP_DialogSaveButton, {}, run(&TfrmClienti::cmdSalvaClick)},
        {"cmdTrova", "Trova", QStyle::SP_FileDialogContentsView, {}, run(&TfrmClienti::cmdTrovaClick)},
        {"cmdAnteprima", "Anteprima", QStyle::SP_FileDialogInfoView, {}, run(&TfrmClienti::cmdAnteprimaClick)},
        {"cmdStampa", "Stampa", QStyle::SP_ComputerIcon, {}, run(&TfrmClienti::cmdStampaClick)},
        {"cmdPDF", "PDF", QStyle::SP_FileLinkIcon, {}, run(&TfrmClienti::cmdPDFClick)},
        {"cmdRicontatta", "Ricontatta", QStyle::SP_MessageBoxInformation,
         QStringLiteral("Visualizza l'elenco dei Clienti da ricontattare."), run(&TfrmClienti::cmdRicontattaClick)},
        {"cmdEsporta", "Esporta", QStyle::SP_DriveHDIcon, {}, run(&TfrmClienti::cmdEsportaClick)},
        {"cmdGuida", "Guida", QStyle::SP_DialogHelpButton, {}, run(&TfrmClienti::cmdGuidaClick)},
        {"cmdEsci", "Esci", QStyle::SP_DialogCloseButton},
    });
    // The buttons exist only after addCommands; their pointers are taken back by the names given
    // there.
    cmdNuovo = command(QStringLiteral("cmdNuovo"));
    cmdDuplica = command(QStringLiteral("cmdDuplica"));
    cmdFile = command(QStringLiteral("cmdFile"));
    cmdSalva = command(QStringLiteral("cmdSalva"));
    cmdTrova = command(QStringLiteral("cmdTrova"));
    cmdAnteprima = command(QStringLiteral("cmdAnteprima"));
    cmdStampa = command(QStringLiteral("cmdStampa"));
    cmdPDF = command(QStringLiteral("cmdPDF"));
    cmdRicontatta = command(QStringLiteral("cmdRicontatta"));
    cmdEsporta = command(QStringLiteral("cmdEsporta"));
    cmdGuida = command(QStringLiteral("cmdGuida"));
    cmdEsci = command(QStringLiteral("cmdEsci"));
}

void TfrmClienti::collegaComandi()
{
    struct Hint
    {
        QWidget *control;
        const char16_t *text;
    };
    // Hints for the five buttons beside the fields and for the check box.
    const Hint hints[] = {
        {btnCodFisc, u"Controlla il codice fiscale."},
        {btnCarta, u"Controlla il numero di carta di credito."},
        {btnPartitaIva, u"Controlla il numero di partita IVA."},
        {btnIban, u"Controlla l'IBAN."},
        {btnEmail, u"Invia una e-mail all'indirizzo indicato."},
        {chkRicontatta, u"Annota che il cliente è da ricontattare per questioni in sospeso."},
    };
    for (const Hint &h : hints)
        hint(h.control, QString::fromUtf16(h.text));

    // Connects one button's click to a handler of this window.
    auto on = [this](QToolButton *b, void (TfrmClienti::*handler)()) {
        connect(b, &QToolButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    on(btnEmail, &TfrmClienti::btnEmailClick);
    on(btnCodFisc, &TfrmClienti::btnCodFiscClick);
    on(btnCarta, &TfrmClienti::btnCartaClick);
    on(btnPartitaIva, &TfrmClienti::btnPartitaIvaClick);
    on(btnIban, &TfrmClienti::btnIbanClick);
}

// --- Record <-> controls ---------------------------------------------------

void TfrmClienti::caricaScheda(const ClienteRecord &r, qint64 k)
{
    // The archive editor is told of the record and its position before the controls change.
    m_archivio->shown(r, k);
    txtCognome->setText(r.Cognome.get());
    txtNome->setText(r.Nome.get());
    txtDitta->setText(r.Ditta.get());
    txtDataNasc->setText(r.DataNasc.get());
    txtComuneNasc->setText(r.ComuneNasc.get());
    // Provinces go in as edit text, so a stored code that is not in the list still shows.
    txtProvNasc->setEditText(r.ProvNasc.get());
    txtSesso->setText(r.Sesso.get());
    txtRecapito->setText(r.Recapito.get());
    txtIndirizzoRes->setText(r.IndirizzoRes.get());
    txtProvRes->setEditText(r.ProvRes.get());
    txtComuneRes->setText(r.ComuneRes.get());
    txtCapRes->setText(r.CapRes.get());
    txtTelCasa->setText(r.TelCasa.get());
    txtTelUff->setText(r.TelUff.get());
    txtTelCel->setText(r.TelCel.get());
    txtPec->setText(r.Pec.get());
    txtEmail->setText(r.Email.get());
    txtCodFisc->setText(r.CodFisc.get());
    txtCarta->setText(r.Carta.get());
    txtScadeCarta->setText(r.ScadeCarta.get());
    txtPartitaIva->setText(r.PartitaIva.get());
    txtIban->setText(r.Iban.get());
    txtTipoPat->setText(r.TipoPat.get());
    txtNumPat->setText(r.NumPat.get());
    txtEnteRil->setText(r.EnteRil.get());
    txtDataRil->setText(r.DataRil.get());
    txtDataSca->setText(r.DataSca.get());
    txtConducente->setText(r.Conducente.get());
    txtQuestioni->setText(r.Questioni.get());
    txtNote->setText(r.Note.get());
    txtCodiceDest->setText(r.CodiceDest.get());
    // flag::load gives no value for a flag that is neither yes nor no; the check box then keeps
    // its current state.
    if (const auto ticked = flag::load(r.Ricontatta))
        chkRicontatta->setChecked(*ticked);
    // The order is the three paths, then the three descriptions.
    setAttachments({r.File01.get(), r.File02.get(), r.File03.get(), r.Desc01.get(), r.Desc02.get(), r.Desc03.get()});
    lblPosizione->setText(QString::number(k));
}

// The reverse of caricaScheda, called through the archive editor's fill callback: each control's
// text goes into its field, the flag comes from the check box and the attachments from the six
// labels.
void TfrmClienti::compilaScheda(ClienteRecord &r) const
{
    r.Cognome.set(txtCognome->text());
    r.Nome.set(txtNome->text());
    r.Ditta.set(txtDitta->text());
    r.Sesso.set(txtSesso->text());
    r.Recapito.set(txtRecapito->text());
    r.IndirizzoRes.set(txtIndirizzoRes->text());
    // For an editable combo box currentText is the typed text, so a code missing from the list is
    // stored as typed.
    r.ProvRes.set(txtProvRes->currentText());
    r.ComuneRes.set(txtComuneRes->text());
    r.CapRes.set(txtCapRes->text());
    r.DataNasc.set(txtDataNasc->text());
    r.ComuneNasc.set(txtComuneNasc->text());
    r.ProvNasc.set(txtProvNasc->currentText());
    r.TelCasa.set(txtTelCasa->text());
    r.TelUff.set(txtTelUff->text());
    r.TelCel.set(txtTelCel->text());
    r.Pec.set(txtPec->text());
    r.Email.set(txtEmail->text());
    r.CodFisc.set(txtCodFisc->text());
    r.Carta.set(txtCarta->text());
    r.ScadeCarta.set(txtScadeCarta->text());
    r.PartitaIva.set(txtPartitaIva->text());
    r.Iban.set(txtIban->text());
    r.TipoPat.set(txtTipoPat->text());
    r.NumPat.set(txtNumPat->text());
    r.EnteRil.set(txtEnteRil->text());
    r.DataRil.set(txtDataRil->text());
    r.DataSca.set(txtDataSca->text());
    r.Conducente.set(txtConducente->text());
    r.Questioni.set(txtQuestioni->text());
    r.Note.set(txtNote->text());
    r.CodiceDest.set(txtCodiceDest->text());
    flag::store(r.Ricontatta, chkRicontatta->isChecked());
    r.File01.set(lblFile01->text());
    r.File02.set(lblFile02->text());
    r.File03.set(lblFile03->text());
    r.Desc01.set(lblDesc01->text());
    r.Desc02.set(lblDesc02->text());
    r.Desc03.set(lblDesc03->text());
}

// Clears the 29 line edits, both provinces with no selection, the check box, the attachments and
// the position label.
void TfrmClienti::svuota()
{
    for (QLineEdit *e : {txtCognome, txtNome, txtDitta, txtSesso, txtRecapito, txtIndirizzoRes, txtComuneRes,
                         txtCapRes, txtDataNasc, txtComuneNasc, txtTelCasa, txtTelUff, txtTelCel, txtPec, txtEmail,
                         txtCodFisc, txtCarta, txtScadeCarta, txtPartitaIva, txtIban, txtTipoPat, txtNumPat,
                         txtEnteRil, txtDataRil, txtDataSca, txtConducente, txtQuestioni, txtNote, txtCodiceDest})
        e->clear();
    for (QComboBox *c : {txtProvRes, txtProvNasc}) {
        // Index and text are both reset, as when the box was created.
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    chkRicontatta->setChecked(false);
    clearAttachments();
    lblPosizione->clear();
}

// --- Show and close --------------------------------------------------------

void TfrmClienti::showEvent(QShowEvent *event)
{
    // The base show runs first; FormShow then clears the window and sets the focus.
    QWidget::showEvent(event);
    // A window restored from the taskbar keeps what it holds.
    if (!event->spontaneous())
        FormShow();
}

// Each programmatic show starts from an empty sheet with the caret in the surname, discarding
// whatever the window held before.
void TfrmClienti::FormShow()
{
    svuota();
    txtCognome->setFocus(Qt::OtherFocusReason);
}

// --- Record commands -------------------------------------------------------

void TfrmClienti::cmdNuovoClick()
{
    // Same as FormShow: Nuovo and each new showing of the window start alike.
    svuota();
    txtCognome->setFocus(Qt::OtherFocusReason);
}

void TfrmClienti::cmdSalvaClick()
{
    // Checked in table order, and only the first empty field is reported: with surname and phone
    // both empty, only the surname warning shows and the focus goes to txtCognome.
    for (const auto &campo : clienti::campiObbligatori()) {
        // Found by name, so the names in campiObbligatori must match those given in
        // costruisciPannelli.
        QWidget *w = findChild<QWidget *>(QString::fromLatin1(campo.controllo));
        auto *e = qobject_cast<QLineEdit *>(w);
        // Trimmed first, so a field holding only blanks counts as empty; a control that is not a
        // QLineEdit is not checked.
        if (e && text::trim(e->text()).isEmpty()) {
            platform::avviso(campo.messaggio, this);
            e->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // Reached only when every required field is filled; the archive editor holds compilaScheda as
    // its fill callback.
    m_archivio->cmdSalva();
}

void TfrmClienti::cmdDuplicaClick()
{
    m_archivio->cmdDuplica();
}

// The four arrow commands only forward to the archive editor.
void TfrmClienti::cmdPrimoClick()
{
    m_archivio->cmdPrimo();
}

void TfrmClienti::cmdIndietroClick()
{
    m_archivio->cmdIndietro();
}

void TfrmClienti::cmdAvantiClick()
{
    m_archivio->cmdAvanti();
}

void TfrmClienti::cmdUltimoClick()
{
    m_archivio->cmdUltimo();
}

// --- Dialogs ---------------------------------------------------------------

QString TfrmClienti::testoGuida()
{
    const QStringList paragrafi{
        QStringLiteral("L'App Archivio Clienti raccoglie le schede anagrafiche dei clienti. I dati registrati "
                       "vengono importati nelle prenotazioni, nei contratti di noleggio e nei preventivi; "
                       "l'archivio può servire anche come rubrica e per annotare i dati del personale."),
        QStringLiteral("Ogni scheda contiene i dati anagrafici e di residenza, i recapiti telefonici, gli indirizzi "
                       "PEC ed e-mail, il codice fiscale, la partita IVA, la carta di credito, l'IBAN e il codice "
                       "destinatario per la fatturazione elettronica."),
        QStringLiteral("I dati della patente di guida e del conducente supplementare servono alla compilazione dei "
                       "contratti di noleggio; il campo Note accoglie ogni altra informazione utile."),
        QStringLiteral("Per inserire una nuova scheda premere Nuovo, compilare i campi e premere Salva. Per "
                       "modificare una scheda visualizzarla con le frecce di scorrimento o con la ricerca, "
                       "apportare le modifiche e premere Salva."),
        QStringLiteral("Il campo Questioni in sospeso annota ciò che resta da definire con il cliente; spuntando "
                       "la casella Da ricontattare il cliente compare nell'elenco dei clienti da ricontattare, "
                       "dal quale la scheda si richiama con un doppio clic."),
        QStringLiteral("Il comando Duplica prepara una nuova scheda con i dati di quella visualizzata, utile per "
                       "clienti simili come i familiari: modificare i dati e premere Salva per inserirla."),
        QStringLiteral("La ricerca permette di indicare più filtri contemporaneamente: vengono elencate le schede "
                       "che li soddisfano tutti."),
        QStringLiteral("Con il comando Allega si possono collegare alla scheda fino a tre file, ciascuno con la "
                       "propria descrizione, e aprirli in seguito con il pulsante Apri."),
        QStringLiteral("I pulsanti accanto ai campi controllano il codice fiscale, la partita IVA (indicando "
                       "l'Ufficio IVA provinciale che l'ha rilasciata), la carta di credito e l'IBAN; il pulsante "
                       "accanto all'e-mail apre il programma di posta per scrivere al cliente."),
        QStringLiteral("La scheda si può stampare, visualizzare in anteprima o salvare in formato PDF; l'intero "
                       "archivio si può esportare in un file di Excel."),
    };
    // Each paragraph is followed by CR LF twice, leaving one blank line between paragraphs.
    return paragrafi.join(QStringLiteral("\r\n\r\n"));
}

void TfrmClienti::cmdTrovaClick()
{
    // Owned by the unique_ptr and deleted when this method returns, after execModal.
    auto dlg = std::make_unique<TfrmTrovaClienti>(this);
    // "clienti" is the same tag under which the constructor registers its delivery.
    dlg->lblMemory->setText(QStringLiteral("clienti"));
    platform::execModal(dlg.get());
}

void TfrmClienti::cmdFileClick()
{
    openAttachments();
}

void TfrmClienti::cmdRicontattaClick()
{
    // Owned here and deleted when the modal run ends and the method returns.
    auto dlg = std::make_unique<TfrmRicontatta>(this);
    platform::execModal(dlg.get());
}

void TfrmClienti::cmdEsportaClick()
{
    TfrmExpClienti::apri(this);
}

void TfrmClienti::cmdGuidaClick()
{
    showHelp();
}

// --- Customer sheet --------------------------------------------------------

report::Report TfrmClienti::scheda() const
{
    // Looked up by the names in the sheet table: a line edit first, then a combo box, whose inner
    // edit has a different name; an unknown name gives an empty value.
    return clienti::schedaCliente([this](const QString &nome) {
        if (auto *e = findChild<QLineEdit *>(nome))
            return e->text();
        if (auto *c = findChild<QComboBox *>(nome))
            return c->currentText();
        return QString();
    });
}

void TfrmClienti::cmdAnteprimaClick()
{
    // Only Failed warns; other outcomes pass silently.
    if (report::preview(scheda(), this) == report::PrintOutcome::Failed)
        platform::avviso(QStringLiteral("Attenzione: la stampa della scheda non è andata a buon fine."), this);
}

void TfrmClienti::cmdStampaClick()
{
    if (report::print(scheda(), this) == report::PrintOutcome::Failed)
        platform::avviso(QStringLiteral("Attenzione: la stampa della scheda non è andata a buon fine."), this);
}

void TfrmClienti::cmdPDFClick()
{
    const QString pdf = clienti::percorsoPdfScheda();
    // On failure the warning shows and the method stops before offering to open the file.
    if (!report::exportPdf(scheda(), pdf)) {
        platform::avviso(QStringLiteral("Attenzione: non è stato possibile salvare la scheda in formato PDF.\n\r\n\r"
                                        "Accertarsi che il file Cliente.pdf non sia già aperto e di possedere i "
                                        "privilegi di scrittura nella cartella di installazione del programma."),
                         this);
        return;
    }
    if (platform::conferma(QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                                          "Si vuole aprire il file?"),
                           this))
        TMisc::Open(u'"' + pdf + u'"');
}

void TfrmClienti::btnEmailClick()
{
    // An empty address still opens a message, one with no recipient.
    TMisc::OpenUrl(clienti::mailto(txtEmail->text()));
}

void TfrmClienti::btnCodFiscClick()
{
    // Each check receives the field's trimmed text, so blanks around a code do not reach the
    // check.
    VerificaCodiceFiscale(this, text::trim(txtCodFisc->text()));
}

void TfrmClienti::btnCartaClick()
{
    VerificaCarta(this, text::trim(txtCarta->text()));
}

void TfrmClienti::btnPartitaIvaClick()
{
    VerificaPartitaIva(this, text::trim(txtPartitaIva->text()));
}

void TfrmClienti::btnIbanClick()
{
    VerificaIban(this, text::trim(txtIban->text()));
}
