/*
 * Builds the tariff editor: 25 fields, a drop-down where vociElenco gives items and a line edit
 * otherwise, set out in six white sections under a command bar, with an ArchiveEditor that moves
 * between stored records. Every read and write goes by field index through testo and setTesto, so
 * caricaScheda and compilaScheda copy the 25 texts via tariffe::campo and setCampo, plus three
 * attachment files and three descriptions. Saving first makes the focused field give up focus,
 * then checks the required fields, and only then asks the archive editor to store the card. The
 * search dialog returns its choice through a hand-back registered under "tariffario", which
 * reaches the global frmTariffario. A show that the program starts clears the card.
 */
#include "tariffs/frmTariffario.h"

#include "common/Money.h"
#include "common/Text.h"
#include "common/ui/FocusHighlight.h"
#include "common/ui/MoneyField.h"
#include "common/ui/WindowKit.h"
#include "dialogs/frmAllegaCartella.h"
#include "dialogs/frmIban.h"
#include "platform/ui/Modal.h"
#include "platform/ui/ReportPrint.h"
#include "platform/ui/MessageBox.h"
#include "tariffs/DidascalieTariffa.h"
#include "tariffs/Tariffario.h"
#include "tariffs/frmExpTariffario.h"
#include "tariffs/frmListino.h"
#include "tariffs/frmTrovaTariffa.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

// The global screen the search hand-back goes through, so the registered lambda captures no editor
// pointer.
screens::Screen<TfrmTariffario> frmTariffario{"frmTariffario"};

namespace {

// One colour for the window background, the section headings and the position label.
const QString kSfondo = QStringLiteral("#3B5B7E");

QFrame *whiteGroup(QWidget *parent)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QStringLiteral("grpBianco"));
    // The name selector limits the white background and rounded border to the frame, so the fields
    // inside do not take them.
    f->setStyleSheet(QStringLiteral("QFrame#grpBianco { background: white; border-radius: 6px; }"));
    return f;
}

QLabel *sectionHeading(const QString &text, QWidget *parent)
{
    // The heading is named "img" plus its title, e.g. "imgTipologia".
    QLabel *l = kit::label(text, parent, QStringLiteral("img") + text);
    l->setStyleSheet(QStringLiteral("QLabel { background: %1; color: white; font: bold 15px 'Verdana';"
                                    " padding: 3px 8px; border-radius: 4px; }")
                         .arg(kSfondo));
    return l;
}

} // namespace

namespace {
editor::FrameSettings impostazioni()
{
    editor::FrameSettings s = editor::barSettings();
    s.positionStyle = QStringLiteral("QLabel { font: bold 18px 'Verdana'; color: %1; }").arg(kSfondo);
    s.groupStyle = QStringLiteral("QFrame#grpComandi { background: white; border-radius: 6px; }");
    s.margins = QMargins(10, 10, 10, 0);
    s.spacing = 10;
    s.ready = QStringLiteral("Pronto per stampare una nuova scheda...");
    s.statusStyle = QString();
    s.infoStyle = QStringLiteral("QLabel { color: white; font: 12px 'Tahoma'; padding: 4px; }");
    s.attachmentsTag = QStringLiteral("tariffario");
    s.helpTitle = tariffe::titoloGuida;
    s.helpText = tariffe::testoGuida;
    return s;
}
} // namespace

TfrmTariffario::TfrmTariffario(QWidget *parent)
    : EditorFrame(QStringLiteral("frmTariffario"), QStringLiteral(" Rotalis R.V.D. 5.0 - Listino Tariffe"),
                  impostazioni(), parent)
{
    using editor::Command;
    // Turns a member function pointer into a callable with no arguments, e.g.
    // run(&TfrmTariffario::cmdNuovoClick) gives a lambda that calls this->cmdNuovoClick().
    auto run = [this](void (TfrmTariffario::*handler)()) { return [this, handler] { (this->*handler)(); }; };
    addCommands({
        {"cmdNuovo", "Nuovo", QStyle::SP_FileIcon, {}, run(&TfrmTariffario::cmdNuovoClick)},
        {"cmdDuplica", "Duplica", QStyle::SP_FileDialogNewFolder, {}, run(&TfrmTariffario::cmdDuplicaClick)},
        {"cmdSalva", "Salva", QStyle::SP_DialogSaveButton, {}, run(&TfrmTariffario::cmdSalvaClick)},
        {"cmdTrova", "Trova", QStyle::SP_FileDialogContentsView, {}, run(&TfrmTariffario::cmdTrovaClick)},
        editor::group(),
        {"cmdFile", "Allegati", QStyle::SP_DirOpenIcon, {}, run(&TfrmTariffario::cmdFileClick)},
        editor::group(),
        {"cmdStampa", "Stampa", QStyle::SP_FileDialogDetailedView, {}, run(&TfrmTariffario::cmdStampaClick)},
        editor::group(),
        editor::navigation(),
        editor::group(),
        {"cmdEsporta", "Excel", QStyle::SP_DriveHDIcon, {}, run(&TfrmTariffario::cmdEsportaClick)},
        {"cmdListino", "Listino", QStyle::SP_FileDialogListView, QStringLiteral("Visualizza il listino delle tariffe."),
         run(&TfrmTariffario::cmdListinoClick)},
        editor::group(),
        {"cmdGuida", "Guida", QStyle::SP_DialogHelpButton, {}, run(&TfrmTariffario::cmdGuidaClick)},
        {"cmdEsci", "Esci", QStyle::SP_DialogCloseButton, {}, run(&TfrmTariffario::cmdEsciClick)},
    });
    // The buttons are looked up by the names given to addCommands.
    cmdNuovo = command(QStringLiteral("cmdNuovo"));
    cmdDuplica = command(QStringLiteral("cmdDuplica"));
    cmdSalva = command(QStringLiteral("cmdSalva"));
    cmdTrova = command(QStringLiteral("cmdTrova"));
    cmdFile = command(QStringLiteral("cmdFile"));
    cmdStampa = command(QStringLiteral("cmdStampa"));
    cmdEsporta = command(QStringLiteral("cmdEsporta"));
    cmdListino = command(QStringLiteral("cmdListino"));
    cmdGuida = command(QStringLiteral("cmdGuida"));
    cmdEsci = command(QStringLiteral("cmdEsci"));
    // The four buttons placed by editor::navigation() get the first, back, next and last handlers.
    setNavigation(run(&TfrmTariffario::cmdPrimoClick), run(&TfrmTariffario::cmdIndietroClick),
                  run(&TfrmTariffario::cmdAvantiClick), run(&TfrmTariffario::cmdUltimoClick));

    // buildLayout reparents the widgets that buildFields stores in m_campi and uses btnIban, so
    // the fields must exist first.
    buildFields();
    buildLayout();

    // The archive editor gets the position label, the archive path, a callback that shows record r
    // as stored record k, and one that fills a record from the controls.
    m_archivio = std::make_unique<archive::ArchiveEditor<TariffaRecord>>(
        this, lblPosizione, tariffe::archivePath,
        [this](const TariffaRecord &r, qint64 k) { caricaScheda(r, k); },
        [this](TariffaRecord &r) { compilaScheda(r); });
    m_archivio->navigator().captions = tariffe::didascalie();
    // A duplicate keeps the field texts but drops the attachments and puts the cursor on the first
    // field.
    m_archivio->onDuplicate = [this] {
        clearAttachments();
        txtTariffa->setFocus(Qt::OtherFocusReason);
    };

    connect(btnIban, &QPushButton::clicked, this, &TfrmTariffario::btnIbanClick);
    connect(btnFocus, &QPushButton::clicked, this, &TfrmTariffario::btnFocusClick);
    // No push button stays auto-default, so Enter is left to the field chain set up in
    // buildLayout.
    kit::noAutoDefault(this);

    // The tariff search hands the chosen tariff back to this editor.
    tariffe::consegne().add(QStringLiteral("tariffario"), [](const TariffaRecord &r, qint64 k) {
        // The lambda does nothing while frmTariffario tests false.
        if (frmTariffario)
            frmTariffario->caricaScheda(r, k);
    });
}

TfrmTariffario::~TfrmTariffario() = default;

void TfrmTariffario::buildFields()
{
    const auto &campi = tariffe::campiScheda();
    // Field i is a drop-down when vociElenco(i) has items and a line edit otherwise, named after
    // campiScheda()[i].nome.
    for (int i = 0; i < tariffe::kCampiScheda; ++i) {
        const QString name = QString::fromLatin1(campi[std::size_t(i)].nome);
        const QStringList voci = tariffe::vociElenco(i);
        QWidget *w = nullptr;
        if (!voci.isEmpty())
            w = kit::dropDown(this, name, voci);
        else
            w = kit::named(new QLineEdit(this), name);
        m_campi[std::size_t(i)] = w;
    }
    // These casts are unchecked, so the combo fields here must be the ones vociElenco gives items
    // for: Tariffa, Veicolo, Classe and Alimentazione.
    auto line = [this](int i) { return static_cast<QLineEdit *>(m_campi[std::size_t(i)]); };
    auto combo = [this](int i) { return static_cast<QComboBox *>(m_campi[std::size_t(i)]); };
    using namespace tariffe;
    txtTariffa = combo(cTariffa);
    txtDescrizione = line(cDescrizione);
    txtCodice = line(cCodice);
    txtImporto = line(cImporto);
    txtConteggio = line(cConteggio);
    txtEccedenza = line(cEccedenza);
    txtVeicolo = combo(cVeicolo);
    txtClasse = combo(cClasse);
    txtAlimentazione = combo(cAlimentazione);
    txtPosti = line(cPosti);
    txtRitiro = line(cRitiro);
    txtRiconsegna = line(cRiconsegna);
    txtListino = line(cListino);
    txtPrezzoList = line(cPrezzoList);
    txtDescList = line(cDescList);
    txtPagamento = line(cPagamento);
    txtBanca = line(cBanca);
    txtCauzione = line(cCauzione);
    txtIban = line(cIban);
    txtIntestatario = line(cIntestatario);
    txtNote = line(cNote);
    txtPatente = line(cPatente);
    txtDocumenti = line(cDocumenti);
    txtAssicurazioni = line(cAssicurazioni);
    txtRequisiti = line(cRequisiti);

    // The money fields start at "0,00", with a comma as the decimal separator.
    for (QLineEdit *m : {txtImporto, txtPrezzoList, txtCauzione})
        m->setText(QStringLiteral("0,00"));

    // Edit lengths: what the user types is held to them, the program's own
    // texts (a loaded record, a hand-back) arrive whole and are cut on save.
    for (int i = 0; i < kCampiScheda; ++i) {
        const int len = campi[std::size_t(i)].lunghezza;
        // The money fields get no typing limit here; their length goes to money::campoImporto in
        // buildLayout.
        if (i == cImporto || i == cPrezzoList || i == cCauzione)
            continue;
        // For a drop-down the limit applies to its edit box, as returned by kit::lineEditOf.
        kit::setTypingRule(kit::lineEditOf(m_campi[std::size_t(i)]), kit::limit(len));
    }

    // btnFocus stays hidden; when clicked it trims the tariff name.
    btnFocus = kit::named(new QPushButton(this), QStringLiteral("btnFocus"));
    btnFocus->hide();
    btnIban = kit::named(new QPushButton(QStringLiteral("?"), this), QStringLiteral("btnIban"));
    btnIban->setFixedWidth(28);
    // With no focus, clicking "?" leaves the cursor in the IBAN field.
    btnIban->setFocusPolicy(Qt::NoFocus);
}

void TfrmTariffario::buildLayout()
{
    kit::windowBackground(this, QColor(kSfondo));
    workArea()->setStyleSheet(QStringLiteral("QLineEdit, QComboBox { font: 13px 'Verdana'; }"
                                             "QLabel { font: 12px 'Tahoma'; }"));
    // The six sections.
    using namespace tariffe;
    const auto &campi = campiScheda();
    // Builds one white frame with a heading and, for each field, its caption and widget, moving
    // the widget into the frame and keeping its focus rectangle in m_eff.
    auto section = [&](const QString &title, std::initializer_list<int> fields) {
        QFrame *f = whiteGroup(body());
        clearsHint(f);
        auto *v = new QVBoxLayout(f);
        v->setContentsMargins(12, 8, 12, 10);
        v->setSpacing(2);
        v->addWidget(sectionHeading(title, f), 0, Qt::AlignLeft);
        for (int i : fields) {
            QWidget *w = m_campi[std::size_t(i)];
            w->setParent(f);
            v->addSpacing(4);
            v->addWidget(kit::label(campi[std::size_t(i)].etichetta, f));
            if (i == cIban) {
                auto *h = new QHBoxLayout;
                h->setSpacing(8);
                btnIban->setParent(f);
                h->addWidget(w, 1);
                h->addWidget(btnIban);
                v->addLayout(h);
            } else {
                v->addWidget(w);
            }
            // The focus rectangle lives in the section, behind the box.
            m_eff[std::size_t(i)] = focus::eff(w);
        }
        v->addStretch(1);
        return f;
    };
    // Four equal columns: Tipologia over Metodo, Automezzo spanning both rows, Listino over
    // Requisiti, and Pagamento spanning both rows.
    auto *grid = new QGridLayout(body());
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(10);
    grid->addWidget(section(QStringLiteral("Tipologia"), {cTariffa, cDescrizione, cCodice, cImporto}), 0, 0);
    grid->addWidget(section(QStringLiteral("Metodo"), {cConteggio, cEccedenza}), 1, 0);
    grid->addWidget(section(QStringLiteral("Automezzo"),
                            {cVeicolo, cClasse, cAlimentazione, cPosti, cRitiro, cRiconsegna}), 0, 1, 2, 1);
    grid->addWidget(section(QStringLiteral("Listino"), {cListino, cPrezzoList, cDescList}), 0, 2);
    grid->addWidget(section(QStringLiteral("Requisiti"), {cPatente, cDocumenti, cAssicurazioni, cRequisiti}), 1, 2);
    grid->addWidget(section(QStringLiteral("Pagamento"),
                            {cPagamento, cBanca, cCauzione, cIban, cIntestatario, cNote}), 0, 3, 2, 1);
    for (int c = 0; c < 4; ++c)
        grid->setColumnStretch(c, 1);
    panInfo->setMinimumHeight(26);
    hint(btnIban, QStringLiteral("Controlla l'IBAN."));

    // Field ergonomics: the Enter chain closes on itself.
    for (int i = 0; i < kCampiScheda; ++i) {
        QWidget *from = m_campi[std::size_t(i)];
        // The modulo closes the chain: Enter in field 24 (Requisiti) returns to field 0 (Tariffa),
        // while the tab order is set only for pairs 0–1 up to 23–24, so Tab does not wrap.
        QWidget *to = m_campi[std::size_t((i + 1) % kCampiScheda)];
        kit::enterMovesTo(from, to);
        if (i + 1 < kCampiScheda)
            setTabOrder(from, to);
    }
    // Each money field gets its caption, without a trailing ':', as its name, its edit length, and
    // a callback that hides its focus rectangle when there is one.
    for (int i : {cImporto, cPrezzoList, cCauzione}) {
        QFrame *eff = m_eff[std::size_t(i)];
        QString nome = campi[std::size_t(i)].etichetta;
        if (nome.endsWith(u':'))
            nome.chop(1);
        money::campoImporto(static_cast<QLineEdit *>(m_campi[std::size_t(i)]), nome, VarianteImporto::importo4(),
                            campi[std::size_t(i)].lunghezza, [eff] {
                                if (eff)
                                    eff->hide();
                            });
    }
    // The IBAN is kept trimmed and in upper case at every change.
    connect(txtIban, &QLineEdit::textChanged, this, [this] { kit::tidyKeepingCaret(txtIban, true); });
}

QString TfrmTariffario::testo(int i) const
{
    QWidget *w = m_campi[std::size_t(i)];
    // A drop-down gives its current text, which may be a typed value that is not in the list.
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    return static_cast<QLineEdit *>(w)->text();
}

void TfrmTariffario::setTesto(int i, const QString &value)
{
    QWidget *w = m_campi[std::size_t(i)];
    if (auto *c = qobject_cast<QComboBox *>(w)) {
        // Any text is kept, an item of the list or not.
        c->setCurrentIndex(-1);
        c->setEditText(value);
    } else {
        static_cast<QLineEdit *>(w)->setText(value);
    }
}

QStringList TfrmTariffario::valori() const
{
    // The texts follow field index order, so primoMancante and reportScheda can use the Campo
    // indices on them.
    QStringList v;
    for (int i = 0; i < tariffe::kCampiScheda; ++i)
        v << testo(i);
    return v;
}

void TfrmTariffario::caricaScheda(const TariffaRecord &r, qint64 k)
{
    // The archive editor is told which record and key are shown before the controls are filled.
    m_archivio->shown(r, k);
    for (int i = 0; i < tariffe::kCampiScheda; ++i)
        setTesto(i, tariffe::campo(r, i));
    // The order is the three files, then the three descriptions, matching compilaScheda.
    setAttachments({r.File01.get(), r.File02.get(), r.File03.get(), r.Desc01.get(), r.Desc02.get(), r.Desc03.get()});
    lblPosizione->setText(QString::number(k));
}

void TfrmTariffario::compilaScheda(TariffaRecord &r) const
{
    // The texts are written by field index; the attachments come from the frame's six labels.
    for (int i = 0; i < tariffe::kCampiScheda; ++i)
        tariffe::setCampo(r, i, testo(i));
    r.File01.set(lblFile01->text());
    r.File02.set(lblFile02->text());
    r.File03.set(lblFile03->text());
    r.Desc01.set(lblDesc01->text());
    r.Desc02.set(lblDesc02->text());
    r.Desc03.set(lblDesc03->text());
}

void TfrmTariffario::cmdNuovoClick()
{
    using namespace tariffe;
    // The money fields go back to "0,00", the others to empty; clearing the position label leaves
    // no stored record shown.
    for (int i = 0; i < kCampiScheda; ++i)
        setTesto(i, (i == cImporto || i == cPrezzoList || i == cCauzione) ? QStringLiteral("0,00") : QString());
    clearAttachments();
    lblPosizione->clear();
    txtTariffa->setFocus(Qt::OtherFocusReason);
}

// The field being edited gives up the focus, as when the focus moves to the
// hidden btnFocus: its highlight goes and a money field is normalised before
// the card is read. Qt never focuses a hidden button, so the exit rule runs
// here directly.
void TfrmTariffario::leaveField()
{
    QWidget *fw = focusWidget();
    if (!fw)
        return;
    // isAncestorOf also matches the focus sitting inside a field, such as a drop-down's edit box.
    for (int i = 0; i < tariffe::kCampiScheda; ++i) {
        QWidget *w = m_campi[std::size_t(i)];
        if (fw != w && !w->isAncestorOf(fw))
            continue;
        if (QFrame *eff = m_eff[std::size_t(i)])
            eff->hide();
        if (i == tariffe::cImporto || i == tariffe::cPrezzoList || i == tariffe::cCauzione)
            money::normalizza(static_cast<QLineEdit *>(w), VarianteImporto::importo4());
        break;
    }
    // The focus is cleared even when it was on no field.
    fw->clearFocus();
}

void TfrmTariffario::cmdSalvaClick()
{
    // Leaving the field first normalises a money value still being typed, so the check and the
    // save read it in its final form.
    leaveField();
    QString avviso;
    // primoMancante gives the first blank required field in campiObbligatori order, or -1; only -1
    // lets the save go ahead.
    const int mancante = tariffe::primoMancante(valori(), &avviso);
    if (mancante >= 0) {
        platform::avviso(avviso, this);
        m_campi[std::size_t(mancante)]->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_archivio->cmdSalva();
}

void TfrmTariffario::cmdDuplicaClick() { m_archivio->cmdDuplica(); }
void TfrmTariffario::cmdPrimoClick() { m_archivio->cmdPrimo(); }
void TfrmTariffario::cmdIndietroClick() { m_archivio->cmdIndietro(); }
void TfrmTariffario::cmdAvantiClick() { m_archivio->cmdAvanti(); }
void TfrmTariffario::cmdUltimoClick() { m_archivio->cmdUltimo(); }

void TfrmTariffario::cmdTrovaClick()
{
    // The dialog is freed when the modal run returns; "tariffario" is the key the hand-back is
    // registered under, so the chosen tariff reaches caricaScheda.
    auto dlg = std::make_unique<TfrmTrovaTariffa>(this);
    dlg->lblMemory->setText(QStringLiteral("tariffario"));
    platform::execModal(dlg.get());
}
void TfrmTariffario::cmdFileClick()
{
    openAttachments();
}
void TfrmTariffario::cmdStampaClick()
{
    // The card is printed from the texts on screen, so unsaved edits are printed too.
    const report::Report rep = tariffe::reportScheda(valori());
    // Only a failed print gives a warning; any other outcome passes without a message.
    if (report::print(rep, this) == report::PrintOutcome::Failed)
        platform::avviso(QStringLiteral("Attenzione: la stampa della scheda non è andata a buon fine."), this);
}
void TfrmTariffario::cmdEsportaClick()
{
    auto dlg = std::make_unique<TfrmExpTariffario>(this);
    platform::execModal(dlg.get());
}
void TfrmTariffario::cmdListinoClick()
{
    auto dlg = std::make_unique<TfrmListino>(this);
    // The price list opens with this card's trimmed price-list name already typed.
    dlg->txtTipologia->setText(text::trim(txtListino->text()));
    platform::execModal(dlg.get());
}
void TfrmTariffario::cmdGuidaClick()
{
    showHelp();
}
void TfrmTariffario::btnIbanClick()
{
    auto dlg = std::make_unique<TfrmIban>(this);
    // The IBAN check starts from the field's trimmed text.
    dlg->txtIban->setText(text::trim(txtIban->text()));
    platform::execModal(dlg.get());
}

void TfrmTariffario::btnFocusClick()
{
    // Only the tariff name is trimmed, through the same index path the other fields use.
    setTesto(tariffe::cTariffa, text::trim(testo(tariffe::cTariffa)));
}

void TfrmTariffario::cmdEsciClick()
{
    close();
}

void TfrmTariffario::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only a show that the program starts clears the card; a show that comes from the window
    // system keeps what is entered.
    if (!event->spontaneous())
        cmdNuovoClick();
}

