/*
 * The return-report editor. The constructor builds the command bar and the contract editor's
 * boxes, hiding the boxes this screen does not show. It then adds the body-type section and the
 * year panel, and hooks the archive arrows and the three lists to this screen. Each time the
 * program shows the window, showEvent resets it to the current year, the Berlina diagram and empty
 * boxes. A save goes through only once a contract is loaded and verbale::controllaSalvataggio
 * passes; the archive editor then writes this screen's fields over the stored contract. The chosen
 * body type is kept only as which diagram label is visible, and preview and print read it back
 * from there.
 */
#include "returns/frmVerbali_Riconsegna.h"

#include "common/Text.h"
#include "common/YearlyFile.h"
#include "common/ui/WindowKit.h"
#include "dialogs/frmLogo.h"
#include "dialogs/ui/DateBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"
#include "returns/DidascalieVerbale.h"
#include "returns/SchedaVerbale.h"
#include "returns/frmApriVerbale.h"
#include "returns/frmStampaVerbale.h"
#include "returns/frmTrovaVerbali.h"
#include "returns/frmVerbaliDaSaldare.h"

#include <QBoxLayout>
#include <QCheckBox>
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

// The callbacks registered in the constructor reach the screen through this handle, and they test
// it before using it.
screens::Screen<TfrmVerbali_Riconsegna> frmVerbali_Riconsegna{"frmVerbali_Riconsegna"};

using contratti::Esito;

namespace {

// The constructor registers caricaScheda with verbale::consegne() under this key, and the Trova
// dialog receives the same key in lblMemory.
const QString kTag = QStringLiteral("verbali_riconsegna");

// The frame settings: the window caption, the blue status panel, the hints of the four navigation
// arrows and the guide.
editor::FrameSettings impostazioni()
{
    editor::FrameSettings s = contratti::ui::impostazioniEditore(QStringLiteral("Verbali di Riconsegna Veicoli"),
                                                                 QStringLiteral("QFrame#panStatus { background: #3030DD; }"));
    s.navigationHints = {verbale::suggerimento("cmdPrimo"), verbale::suggerimento("cmdIndietro"),
                         verbale::suggerimento("cmdAvanti"), verbale::suggerimento("cmdUltimo")};
    s.helpTitle = verbale::titoloGuida;
    s.helpText = verbale::testoGuida;
    return s;
}

// Index i here matches button i and diagram i built in buildCarrozzerie, and m_grafici[i].
// tipoCarrozzeria and scegliCarrozzeria translate between index and type through this table, so a
// reorder must move all four together.
const carrozzeria::Tipo kTipi[4] = {carrozzeria::Tipo::Berlina, carrozzeria::Tipo::Monovolume,
                                    carrozzeria::Tipo::Furgone, carrozzeria::Tipo::SUV};

} // namespace

// The order matters: commands first, then the boxes, then hiding, layout, year panel and archive.
// Each later step uses widgets the earlier ones created.
TfrmVerbali_Riconsegna::TfrmVerbali_Riconsegna(QWidget *parent)
    : EditorContratto(QStringLiteral("frmVerbali_Riconsegna"), verbale::titoloFinestra(), impostazioni(),
                      verbale::titoloFinestra, parent)
{
    // Turns a member handler into a plain callable bound to this, so each command entry carries an
    // ordinary callback.
    auto run = [this](void (TfrmVerbali_Riconsegna::*handler)()) { return [this, handler] { (this->*handler)(); }; };
    const auto h = [](const char *name) { return verbale::suggerimento(name); };
    // editor::group() separates the buttons into groups, and editor::navigation() places the four
    // archive arrows.
    addCommands({
        {"cmdApri", "Apri", QStyle::SP_DirOpenIcon, h("cmdApri"), run(&TfrmVerbali_Riconsegna::cmdApriClick)},
        {"cmdTrova", "Trova", QStyle::SP_FileDialogContentsView, h("cmdTrova"),
         run(&TfrmVerbali_Riconsegna::cmdTrovaClick)},
        {"cmdSalva", "Salva", QStyle::SP_DialogSaveButton, h("cmdSalva"), run(&TfrmVerbali_Riconsegna::cmdSalvaClick)},
        {"cmdDaSaldare", "Da saldare", QStyle::SP_DialogYesButton, h("cmdDaSaldare"),
         run(&TfrmVerbali_Riconsegna::cmdDaSaldareClick)},
        editor::group(),
        {"cmdAnteprima", "Anteprima", QStyle::SP_FileDialogInfoView, h("cmdAnteprima"),
         run(&TfrmVerbali_Riconsegna::cmdAnteprimaClick)},
        {"cmdStampa", "Stampa", QStyle::SP_FileDialogDetailedView, h("cmdStampa"),
         run(&TfrmVerbali_Riconsegna::cmdStampaClick)},
        {"btnLogo", "Logo", QStyle::SP_DesktopIcon, h("btnLogo"), run(&TfrmVerbali_Riconsegna::btnLogoClick)},
        editor::group(),
        {"cmdGuida", "Guida", QStyle::SP_DialogHelpButton, h("cmdGuida"), run(&TfrmVerbali_Riconsegna::cmdGuidaClick)},
        {"cmdEsci", "Esci", QStyle::SP_DialogCloseButton, h("cmdEsci"), run(&TfrmVerbali_Riconsegna::cmdEsciClick)},
        editor::navigation(),
    });
    // The pointers are read back by the names given above, so these lines must follow addCommands.
    cmdApri = command(QStringLiteral("cmdApri"));
    cmdTrova = command(QStringLiteral("cmdTrova"));
    cmdSalva = command(QStringLiteral("cmdSalva"));
    cmdDaSaldare = command(QStringLiteral("cmdDaSaldare"));
    cmdAnteprima = command(QStringLiteral("cmdAnteprima"));
    cmdStampa = command(QStringLiteral("cmdStampa"));
    btnLogo = command(QStringLiteral("btnLogo"));
    cmdGuida = command(QStringLiteral("cmdGuida"));
    cmdEsci = command(QStringLiteral("cmdEsci"));

    // The boxes must exist before the loop below indexes m_caselle and before buildLayout lays
    // them out.
    creaCaselle();
    // The fields this screen only carries: hidden, never reached by Enter or Tab.
    const std::vector<int> &visibili = verbale::caselleVisibili();
    // Any index from 0 to kCaselle - 1 that is missing from verbale::caselleVisibili() is hidden.
    for (int i = 0; i < kCaselle; ++i)
        if (std::find(visibili.begin(), visibili.end(), i) == visibili.end()) {
            m_caselle[i]->hide();
            m_caselle[i]->setFocusPolicy(Qt::NoFocus);
        }
    // The layout is built after the hiding, so the boxes it places are the ones already marked
    // visible.
    buildLayout();
    creaPannelloAnno(QStringLiteral("Verbali di Riconsegna Veicoli"),
                     QStringLiteral("QLineEdit { font: bold 28px 'Verdana'; }"));
    mostraAnno(true);
    // The arrows load through the archive editor; the save writes this
    // screen's own fields over the contract as it is stored.
    creaArchivio([this](ContrattoRecord &r) { verbale::sovrapponi(r, scheda()); });
    // Saves write over the contract as stored, so this screen's fields are overlaid on the other
    // fields instead of replacing the whole record.
    m_archivio->navigator().storeOverStored = true;
    // The navigator compares records through verbale::stessiCampiPropri, and it names changed
    // boxes with verbale's captions.
    m_archivio->navigator().sameForThisEditor = verbale::stessiCampiPropri;
    m_archivio->navigator().captions = verbale::didascalie();
    // The three lists scan the year open here and load the chosen contract
    // into this screen.
    verbale::archivioAperto() = [] {
        // The open year file is the trimmed text of lblFile. While the screen handle tests false,
        // the result is an empty string.
        return frmVerbali_Riconsegna ? text::trim(frmVerbali_Riconsegna->lblFile->text()) : QString();
    };
    // A chosen contract r with key k reaches caricaScheda only while the screen exists; otherwise
    // the call does nothing.
    verbale::consegne().add(kTag, [](const ContrattoRecord &r, qint64 k) {
        if (frmVerbali_Riconsegna)
            frmVerbali_Riconsegna->caricaScheda(r, k);
    });

    // This runs last, after every button has been created, so kit::noAutoDefault is applied over
    // the whole finished window.
    kit::noAutoDefault(this);
}

TfrmVerbali_Riconsegna::~TfrmVerbali_Riconsegna() = default;

// Builds the body-type section: a title, a 2x2 grid of four buttons, and a frame holding four
// diagram labels stacked at the same place. Clicking a button calls scegliCarrozzeria, which
// leaves only that button's diagram visible.
QWidget *TfrmVerbali_Riconsegna::buildCarrozzerie()
{
    auto *f = kit::named(new QFrame(body()), QStringLiteral("shpSezione"));
    f->setStyleSheet(QStringLiteral("QFrame#shpSezione { background: white; border-radius: 6px; }"));
    clearsHint(f);
    auto *v = new QVBoxLayout(f);
    v->setContentsMargins(10, 6, 10, 8);
    v->setSpacing(6);
    QLabel *t = kit::label(QStringLiteral("Carrozzeria"), f);
    t->setStyleSheet(QStringLiteral("QLabel { background: #1F4E79; color: white; font: bold 13px 'Verdana';"
                                    " padding: 2px 8px; border-radius: 4px; }"));
    v->addWidget(t, 0, Qt::AlignLeft);

    auto *buttons = new QGridLayout;
    buttons->setSpacing(6);
    // These arrays of pointers to the public fields let one loop fill all four buttons and all
    // four labels.
    QPushButton **btn[4] = {&btnBerlina, &btnMonovolume, &btnFurgone, &btnSUV};
    QLabel **gra[4] = {&graBerlina, &graMonovolume, &graFurgone, &graSUV};
    const char *nomi[4] = {"btnBerlina", "btnMonovolume", "btnFurgone", "btnSUV"};
    const char *didascalie[4] = {"Berlina", "Monovolume", "Furgone", "SUV"};

    auto *sagoma = kit::named(new QFrame(f), QStringLiteral("shpSagoma"));
    sagoma->setStyleSheet(QStringLiteral("QFrame#shpSagoma { background: white; border: 1px solid #87CEEB; }"));
    // The frame is the 290x202 diagram plus a 2-pixel margin on each side (2 + 290 + 2 = 294, 2 +
    // 202 + 2 = 206), because each label sits at (2, 2).
    sagoma->setFixedSize(294, 206);
    clearsHint(sagoma);
    for (int i = 0; i < 4; ++i) {
        *btn[i] = kit::named(new QPushButton(QLatin1StringView(didascalie[i]), f), QLatin1StringView(nomi[i]));
        (*btn[i])->setFocusPolicy(Qt::NoFocus);
        // i/2 and i%2 give the grid cells: Berlina (0,0), Monovolume (0,1), Furgone (1,0), SUV
        // (1,1).
        buttons->addWidget(*btn[i], i / 2, i % 2);
        hint(*btn[i], verbale::suggerimento(nomi[i]));
        const carrozzeria::Tipo tipo = kTipi[i];
        // The type is captured by value, so each button keeps its own type after the loop moves
        // on.
        connect(*btn[i], &QPushButton::clicked, this, [this, tipo] { scegliCarrozzeria(tipo); });

        *gra[i] = kit::named(new QLabel(sagoma), carrozzeria::nomeGrafico(tipo));
        (*gra[i])->setGeometry(2, 2, 290, 202);
        (*gra[i])->setAlignment(Qt::AlignCenter);
        (*gra[i])->setPixmap(QPixmap::fromImage(
            carrozzeria::disegno(tipo).scaled(290, 202, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        (*gra[i])->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The labels are stored in kTipi order, the order that tipoCarrozzeria and
        // scegliCarrozzeria index.
        m_grafici[std::size_t(i)] = *gra[i];
    }
    v->addLayout(buttons);
    v->addWidget(sagoma, 0, Qt::AlignHCenter);
    v->addStretch(1);
    // Starts with the Berlina diagram, so one diagram is visible before the window is first shown.
    scegliCarrozzeria(carrozzeria::Tipo::Berlina);
    return f;
}

// Lays out the three columns of sections through disponi, then chains Enter through the shown
// boxes.
void TfrmVerbali_Riconsegna::buildLayout()
{
    kit::windowBackground(this, kit::verticalGradient(QColor(0x42, 0x7A, 0xA8), Qt::white));
    workArea()->setStyleSheet(QStringLiteral("QLineEdit, QComboBox { font: bold 12px 'Verdana'; }"));
    // The sections: rows of boxes; -2 stands for Calcola, -3 for "Saldato".
    // The customer's name, the address, the make and model and the two sites
    // go under their captions, the whole width of their section: the whole
    // text in sight. The colour has a row of its own, beside no drop-down.
    using contratti::ui::kSopra;
    // Each section holds a title, then rows of box indices, one brace per row. Adding kSopra to an
    // index puts that box under its caption.
    const std::vector<contratti::ui::Sezione> colonne[3] = {
        {{u"Contratto", nullptr, {{0}, {1, 2}, {3}}},
         {u"Cliente", nullptr,
          {{kSopra + 4, 5}, {kSopra + 6}, {7}, {8, 9}, {10}, {11}, {12}, {13, 14}, {15, 16}, {17}, {18, 19}, {20}}}},
        {{u"Veicolo", nullptr, {{21}, {kSopra + 22}, {23}, {24, 25}, {26}}},
         {u"Noleggio", nullptr, {{33, 34}, {kSopra + 35}, {36, 37}, {kSopra + 38}, {39, -2}, {40}}}},
        {{u"Riconsegna", nullptr, {{41, 42}, {kSopra + 44}, {-3}}}},
    };
    // -2 yields the Calcola button; any other index, which in the table above is only -3, yields
    // the settled check box.
    const auto extra = [this](int i) -> QWidget * { return i == -2 ? static_cast<QWidget *>(cmdCalcola) : chkDaSaldare; };
    // Only box 1 gets its own caption; every other index gets an empty string.
    const auto etichetta = [](int i) { return i == 1 ? QStringLiteral("Rif. Contratto n.") : QString(); };
    // When n is 2, the last callable supplies the body-type section; for any other n it returns
    // nullptr.
    disponi(colonne, verbale::caselleVisibili(), extra, etichetta,
            [this](int n) { return n == 2 ? buildCarrozzerie() : nullptr; });

    // Enter walks the shown boxes, Difetti back to Ditta.
    catena(verbale::caselleVisibili(), QStringLiteral("verbale"));
    hint(chkDaSaldare, verbale::suggerimento("chkDaSaldare"));
    hint(cmdCalcola, verbale::suggerimento("cmdCalcola"));
}

// Returns the first diagram, in kTipi order, that is not explicitly hidden. isHidden, unlike
// isVisible, does not depend on the window being on screen, so this works before the window is
// shown. If all four are hidden, the result is Berlina.
carrozzeria::Tipo TfrmVerbali_Riconsegna::tipoCarrozzeria() const
{
    for (int i = 0; i < 4; ++i)
        if (!m_grafici[std::size_t(i)]->isHidden())
            return kTipi[i];
    return carrozzeria::Tipo::Berlina;
}

// Shows the diagram whose type matches and hides the other three. A type missing from kTipi would
// hide all four.
void TfrmVerbali_Riconsegna::scegliCarrozzeria(carrozzeria::Tipo tipo)
{
    for (int i = 0; i < 4; ++i)
        m_grafici[std::size_t(i)]->setVisible(kTipi[i] == tipo);
}

// Spontaneous show events come from the window system, for example when the window is restored.
// Only a show triggered by the program resets the screen. The year is set before PulisciScheda,
// and focus goes to txtAnno last, overriding the focus PulisciScheda may give txtCliente.
void TfrmVerbali_Riconsegna::showEvent(QShowEvent *event)
{
    EditorFrame::showEvent(event);
    if (event->spontaneous())
        return;
    setWindowTitle(verbale::titoloFinestra());
    mostraAnno(true);
    txtAnno->setText(yearly::currentYear());
    scegliCarrozzeria(carrozzeria::Tipo::Berlina);
    PulisciScheda();
    txtAnno->setFocus(Qt::OtherFocusReason);
}

// Writing an empty list empties every box. Clearing lblPosizione is what makes cmdSalvaClick
// refuse to save until a contract is loaded again.
void TfrmVerbali_Riconsegna::PulisciScheda()
{
    m_caselle.scrivi(QStringList());
    chkDaSaldare->setChecked(false);
    clearAttachments();
    lblPosizione->clear();
    // Focus goes to txtCliente only when both it and the work area are shown.
    if (!txtCliente->isHidden() && !workArea()->isHidden())
        txtCliente->setFocus(Qt::OtherFocusReason);
}

// The order is leaveField, then the loaded-contract test, then the field checks, then the archive
// save. Any failure returns before anything is written.
void TfrmVerbali_Riconsegna::cmdSalvaClick()
{
    leaveField();
    if (text::trim(lblPosizione->text()).isEmpty()) {
        platform::avviso(verbale::nessunContratto(), this);
        return;
    }
    // The Esito carries the failure flag, the message kind, the text and the box to focus.
    const Esito e = verbale::controllaSalvataggio(scheda());
    if (e.failed) {
        platform::showMessage(e.kind, e.message, this);
        focusOn(e.focus);
        return;
    }
    // Runs the archive editor's cmdSalva, reporting a failure as a warning.
    run(&archive::ArchiveEditor<ContrattoRecord>::cmdSalva, platform::MsgKind::Warning);
}


void TfrmVerbali_Riconsegna::cmdApriClick()
{
    // The dialog is owned by a unique_ptr, so it is deleted when this handler returns; the same
    // holds for the other dialogs below.
    auto dlg = std::make_unique<TfrmApriVerbale>(this);
    platform::execModal(dlg.get());
}

void TfrmVerbali_Riconsegna::cmdTrovaClick()
{
    auto dlg = std::make_unique<TfrmTrovaVerbali>(this);
    // The search dialog receives the same tag under which the constructor registered caricaScheda
    // with verbale::consegne().
    dlg->lblMemory->setText(kTag);
    platform::execModal(dlg.get());
}

void TfrmVerbali_Riconsegna::cmdDaSaldareClick()
{
    auto dlg = std::make_unique<TfrmVerbaliDaSaldare>(this);
    platform::execModal(dlg.get());
}

void TfrmVerbali_Riconsegna::cmdAnteprimaClick()
{
    // Preview (true) and print (false) both take the body type from the visible diagram.
    apriStampaVerbale(this, tipoCarrozzeria(), true);
}

void TfrmVerbali_Riconsegna::cmdStampaClick()
{
    apriStampaVerbale(this, tipoCarrozzeria(), false);
}

void TfrmVerbali_Riconsegna::btnLogoClick()
{
    auto dlg = std::make_unique<TfrmLogo>(this);
    platform::execModal(dlg.get());
}

void TfrmVerbali_Riconsegna::cmdGuidaClick()
{
    showHelp();
}

void TfrmVerbali_Riconsegna::cmdEsciClick()
{
    close();
}
