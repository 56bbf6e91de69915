/*
 * Builds the planner window for one vehicle and one year. The bookings live in m_anno, one text
 * per day slot, and PlannerGrid shows them. formShow, run on each non-spontaneous show, clears the
 * year, copies the vehicle details from frmMenuCamere's hidden labels and loads the file named in
 * its lblFile, keeping the loaded copy in m_caricato. Day clicks and the Intervallo command open
 * modal dialogs, but only when the file was read whole (m_nonLetto false). Closing runs
 * cmdSalvaClick, which either merges the days changed here into the file as it now is or rewrites
 * the whole year, and keeps the window open when that fails.
 */
#include "planner/frmPlanning.h"

#include "dialogs/frmGuida.h"
#include "common/ui/Screens.h"
#include "common/ArchiveNavigator.h"
#include "common/Text.h"
#include "common/ui/CommandPictures.h"
#include "common/ui/WaitCursor.h"
#include "common/ui/WindowKit.h"
#include "planner/Prenotazioni.h"
#include "planner/frmAnteprimaPlanning.h"
#include "planner/frmGiorno.h"
#include "planner/frmIntervallo.h"
#include "planner/frmMenuCamere.h"
#include "planner/frmRiepPrenotazioni.h"
#include "planner/frmStampaPlanning.h"
#include "planner/ui/PlannerGrid.h"
#include "planner/ui/PlannerKit.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QShowEvent>
#include <QVBoxLayout>

#include <memory>

using plannerui::verdana;

// The single instance of this window that frmMenuCamere fills and shows.
screens::Screen<TfrmPlanning> frmPlanning{"frmPlanning"};

namespace {

// A white frame holding its pictures.
QFrame *cornice(QWidget *parent, const QString &name, int w, int h)
{
    auto *f = new QFrame(parent);
    f->setObjectName(name);
    f->setFixedSize(w, h);
    f->setStyleSheet(QStringLiteral("#%1 { background: white; border: 1px solid white; }").arg(name));
    return f;
}

// The command pictures: a word, or a symbol, on a coloured plate.
QIcon iconaComando(const QString &testo, QRgb colore, QSize size)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(colore).lighter(130));
    g.setColorAt(1, QColor(colore));
    p.setBrush(g);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), 6, 6);
    p.setPen(Qt::white);
    p.setFont(verdana(testo.size() > 2 ? 15 : 22, true));
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, testo);
    return QIcon(pm);
}

QToolButton *comando(QWidget *parent, const QString &name, const QString &testo, QRgb colore, QSize size)
{
    auto *b = kit::pictureButton(parent, name, QString(), iconaComando(testo, colore, size));
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    b->setIconSize(size);
    b->setFixedSize(size);
    b->setAutoRaise(true);
    b->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0; }"));
    // With its own picture, the icon shrinks to the height minus 18. That gives 43 − 18 = 25 for
    // the wide commands and 39 − 18 = 21 for Guida and Esci. Only texts longer than two characters
    // are shown beside the picture.
    if (!pictures::forCommand(name).isNull()) {
        // A command with a picture of its own (the same in every window)
        // shows it on a white plate edged in the plate's colour, its word
        // beside it.
        const int side = size.height() - 18;
        b->setIconSize(QSize(side, side));
        if (testo.size() > 2) {
            b->setText(testo);
            b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        }
        b->setStyleSheet(QStringLiteral("QToolButton { background: white; border: 2px solid %1; border-radius: 6px; "
                                        "color: %1; font: bold 13px 'Verdana'; padding: 0 2px; }")
                             .arg(QColor(colore).name()));
    }
    return b;
}

QPixmap immagineTitolo(const QString &testo, QSize size, QRgb colore)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(colore));
    p.setFont(verdana(20, true));
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, testo);
    return pm;
}

} // namespace

TfrmPlanning::TfrmPlanning(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmPlanning"));
    setWindowTitle(QStringLiteral(" Rotalis R.V.D. 5.0 - Planner Noleggi"));
    resize(1016, 713);
    plannerui::sfondo(this);
    // With mouse tracking on, move events arrive even when no button is pressed.
    setMouseTracking(true);

    panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    panContainer->setFixedSize(995, 692);
    panContainer->setMouseTracking(true);
    panContainer->setStyleSheet(QStringLiteral("#panContainer { background: #C8D6E3; border: 1px solid #C8D6E3; }"));
    auto *centro = new QHBoxLayout(this);
    centro->setContentsMargins(0, 0, 0, 0);
    centro->addWidget(panContainer, 0, Qt::AlignCenter);

    auto *col = new QVBoxLayout(panContainer);
    col->setContentsMargins(16, 16, 17, 16);
    col->setSpacing(7);

    // Title and commands.
    auto *riga1 = new QHBoxLayout;
    riga1->setSpacing(6);
    auto *shpTitolo = cornice(panContainer, QStringLiteral("shpTitolo"), 238, 57);
    icoTitolo = kit::named(new QLabel(shpTitolo), QStringLiteral("icoTitolo"));
    icoTitolo->setPixmap(immagineTitolo(QStringLiteral("Planner Noleggi"), QSize(199, 38), 0x1F3A5F));
    icoTitolo->setGeometry(18, 13, 199, 38);
    riga1->addWidget(shpTitolo);
    // Each entry names the member the created button is written to, through the pointer in button.
    struct Cmd
    {
        QToolButton **button;
        const char *frame, *name, *testo;
        QRgb colore;
    };
    const Cmd larghi[] = {
        {&cmdIntervallo, "shpIntervallo", "cmdIntervallo", "Intervallo", 0x00897B},
        {&cmdRiepilogo, "shpRiepilogo", "cmdRiepilogo", "Riepilogo", 0x3949AB},
        {&cmdAnteprima, "shpAnteprima", "cmdAnteprima", "Anteprima", 0x8E24AA},
        {&cmdStampa, "shpStampa", "cmdStampa", "Stampa", 0xFB8C00},
    };
    // Every frame of the top row is collected so that moving over it clears the status hint.
    QList<QWidget *> cornici{shpTitolo};
    for (const Cmd &c : larghi) {
        auto *f = cornice(panContainer, QLatin1String(c.frame), 150, 57);
        *c.button = comando(f, QLatin1String(c.name), QLatin1String(c.testo), c.colore, QSize(135, 43));
        (*c.button)->move(8, 10);
        riga1->addWidget(f);
        cornici << f;
    }
    auto *shpControlli06 = cornice(panContainer, QStringLiteral("shpControlli06"), 93, 57);
    cmdGuida = comando(shpControlli06, QStringLiteral("cmdGuida"), QStringLiteral("?"), 0x1E88E5, QSize(37, 39));
    cmdGuida->move(8, 11);
    cmdEsci = comando(shpControlli06, QStringLiteral("cmdEsci"), QStringLiteral("×"), 0xE53935, QSize(37, 39));
    cmdEsci->move(49, 11);
    riga1->addWidget(shpControlli06);
    riga1->addStretch();
    cornici << shpControlli06;
    col->addLayout(riga1);

    // The vehicle and the year.
    auto *riga2 = new QHBoxLayout;
    riga2->setSpacing(6);
    auto *bkgCamera = cornice(panContainer, QStringLiteral("bkgCamera"), 766, 56);
    auto *camera = new QHBoxLayout(bkgCamera);
    camera->setContentsMargins(12, 4, 12, 6);
    camera->setSpacing(12);
    const QString stile = QStringLiteral("QLineEdit { background: #F0F8FF; border: 1px solid #87CEEB; }");
    // Each field is a caption above a read-only edit of the given width. The fields are filled
    // only from the chooser's labels in formShow.
    auto campo = [&](QLabel *&lbl, const char *lname, const char *caption, QLineEdit *&edit, const char *ename, int w) {
        auto *box = new QVBoxLayout;
        box->setSpacing(2);
        lbl = kit::label(QString::fromUtf8(caption), bkgCamera, QLatin1String(lname));
        lbl->setFont(verdana(11));
        edit = kit::named(new QLineEdit(bkgCamera), QLatin1String(ename));
        edit->setReadOnly(true);
        edit->setFont(verdana(12, true));
        edit->setFixedSize(w, 22);
        edit->setStyleSheet(stile);
        box->addWidget(lbl);
        box->addWidget(edit);
        camera->addLayout(box);
    };
    campo(lblCampo001, "lblCampo001", "Tipo veicolo:", txtVeicolo, "txtVeicolo", 176);
    campo(lblCampo002, "lblCampo002", "Marca:", txtMarca, "txtMarca", 200);
    campo(lblCampo003, "lblCampo003", "Modello:", txtModello, "txtModello", 200);
    campo(lblCampo004, "lblCampo004", "Targa:", txtTarga, "txtTarga", 130);
    camera->addStretch();
    riga2->addWidget(bkgCamera);
    icoAnno = kit::named(new QLabel(panContainer), QStringLiteral("icoAnno"));
    icoAnno->setFixedSize(190, 56);
    icoAnno->setStyleSheet(QStringLiteral("QLabel { background: #1F3A5F; border-radius: 6px; }"));
    auto *annoBox = new QHBoxLayout(icoAnno);
    annoBox->setContentsMargins(10, 0, 10, 0);
    auto *dicitura = kit::label(QStringLiteral("Anno"), icoAnno, QStringLiteral("lblDicituraAnno"));
    dicitura->setFont(verdana(14, true));
    dicitura->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    // "ANNO" is only a starting text; the chooser's btnApriFattureClick replaces it with the
    // chosen year before this window is shown.
    txtAnno = kit::label(QStringLiteral("ANNO"), icoAnno, QStringLiteral("txtAnno"));
    txtAnno->setFont(verdana(23, true));
    txtAnno->setStyleSheet(QStringLiteral("color: #FFFF00; background: transparent;"));
    annoBox->addWidget(dicitura);
    annoBox->addStretch();
    annoBox->addWidget(txtAnno);
    riga2->addWidget(icoAnno);
    riga2->addStretch();
    col->addLayout(riga2);

    // The days.
    grid = new PlannerGrid(m_anno, panContainer);
    col->addWidget(grid);

    // The status line.
    auto *shpInfo = new QFrame(panContainer);
    shpInfo->setObjectName(QStringLiteral("shpInfo"));
    shpInfo->setFixedSize(962, 32);
    shpInfo->setStyleSheet(QStringLiteral("#shpInfo { background: #3030DD; }"));
    auto *info = new QHBoxLayout(shpInfo);
    info->setContentsMargins(6, 0, 6, 0);
    panInfo = kit::label(QStringLiteral("Pronto per archiviare una nuova scheda..."), shpInfo, QStringLiteral("panInfo"));
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(12);
    panInfo->setFont(tahoma);
    panInfo->setStyleSheet(QStringLiteral("color: white;"));
    info->addWidget(panInfo);
    info->addStretch();
    // These three widgets stay hidden. cmdSalvaClick is still reached through closeEvent, and
    // cmdNuovoClick through formShow.
    lblPosizione = kit::label(QStringLiteral("1"), shpInfo, QStringLiteral("lblPosizione"));
    lblPosizione->hide();
    cmdSalva = kit::pictureButton(shpInfo, QStringLiteral("cmdSalva"), QStringLiteral("Salva"));
    cmdSalva->hide();
    cmdNuovo = kit::pictureButton(shpInfo, QStringLiteral("cmdNuovo"), QStringLiteral("Nuovo"));
    cmdNuovo->hide();
    col->addWidget(shpInfo);
    col->addStretch();

    // Hints.
    kit::hint(cmdIntervallo, panInfo, QStringLiteral("Prenota intervallo di tempo."));
    kit::hint(cmdRiepilogo, panInfo, QStringLiteral("Visualizza il riepilogo delle prenotazioni registrate."));
    kit::hint(cmdAnteprima, panInfo, QStringLiteral("Visualizza l'anteprima di stampa del planning corrente."));
    kit::hint(cmdStampa, panInfo, QStringLiteral("Stampa il planning corrente."));
    kit::hint(cmdGuida, panInfo, QStringLiteral("Visualizza la guida in linea."));
    kit::hint(cmdEsci, panInfo, QStringLiteral("Esci da questa schermata di lavoro."));
    kit::hint(cmdSalva, panInfo, QStringLiteral("Salva la scheda corrente in archivio."));
    kit::hint(cmdNuovo, panInfo, QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda."));
    for (QWidget *w : cornici)
        kit::clearsHint(w, panInfo);
    kit::clearsHint(this, panInfo);
    kit::clearsHint(panContainer, panInfo);
    kit::clearsHint(bkgCamera, panInfo);
    // The grid reports whether the pointer is over a day number, and the status line shows or
    // clears the instruction to match.
    connect(grid, &PlannerGrid::puntatore, this, [this](bool suGiorno) {
        panInfo->setText(suGiorno ? QStringLiteral("Fai clic sul numero del giorno per inserire o cancellare una prenotazione.")
                                  : QString());
    });

    connect(grid, &PlannerGrid::giornoCliccato, this, [this](int slot) { occGiornoClick(slot); });
    connect(cmdIntervallo, &QToolButton::clicked, this, [this] { cmdIntervalloClick(); });
    connect(cmdRiepilogo, &QToolButton::clicked, this, [this] { cmdRiepilogoClick(); });
    connect(cmdAnteprima, &QToolButton::clicked, this, [this] { cmdAnteprimaClick(); });
    connect(cmdStampa, &QToolButton::clicked, this, [this] { cmdStampaClick(); });
    connect(cmdGuida, &QToolButton::clicked, this, [this] { cmdGuidaClick(); });
    connect(cmdEsci, &QToolButton::clicked, this, [this] { cmdEsciClick(); });
    connect(cmdSalva, &QToolButton::clicked, this, [this] { cmdSalvaClick(); });
    connect(cmdNuovo, &QToolButton::clicked, this, [this] { cmdNuovoClick(); });
    kit::noAutoDefault(this);
}

// Out-of-range slots are ignored, and so are all writes while the file is unreadable, so m_anno
// never differs from a file that is kept unwritten.
void TfrmPlanning::scriviGiorno(int slot, const QString &testo)
{
    if (slot < 0 || slot >= planner::kGiorni || m_nonLetto)
        return;
    m_anno.testi[std::size_t(slot)] = text::trim(testo);
    grid->aggiornaGiorno(slot);
}

// Empties every day and repaints the grid. formShow runs this before loading, so a failed load
// does not leave the previous vehicle's bookings on screen.
void TfrmPlanning::cmdNuovoClick()
{
    m_anno.pulisci();
    grid->aggiornaTutto();
    lblPosizione->clear();
    txtVeicolo->setFocus();
}

void TfrmPlanning::formShow()
{
    // Both flags describe the previously opened file, so they are reset before the new one is
    // loaded.
    m_nonLetto = false;
    m_riscrivi = false;
    cmdNuovoClick();
    if (frmMenuCamere) {
        txtVeicolo->setText(text::trim(frmMenuCamere->lblVeicolo->text()));
        txtMarca->setText(text::trim(frmMenuCamere->lblMarca->text()));
        txtModello->setText(text::trim(frmMenuCamere->lblModello->text()));
        txtTarga->setText(text::trim(frmMenuCamere->lblTarga->text()));
    }
    lblPosizione->setText(QStringLiteral("1"));
    // Without the chooser the path is empty. cmdSalvaClick then writes nothing.
    const QString path = frmMenuCamere ? text::trim(frmMenuCamere->lblFile->text()) : QString();
    QString errore;
    // Only NonLetto blocks editing. In that case the user sees the error and every later edit goes
    // through solaLettura.
    if (planner::load(path, m_anno, &errore) == planner::Caricamento::NonLetto) {
        m_nonLetto = true;
        platform::avviso(errore, this);
    }
    // This copy is the baseline that chiudi compares against, to tell the days changed here from
    // those changed in the file since.
    m_caricato = m_anno;
    grid->aggiornaTutto();
}

// Returns true when the window may close. On false, m_avvisoChiusura holds the message closeEvent
// shows.
bool TfrmPlanning::cmdSalvaClick()
{
    // The access-error text is the default, so the NonLetto and Errore outcomes, which set no
    // message of their own, still have something to show.
    m_avvisoChiusura = archive::EditorTexts::accessErrorText();
    // A file that could not be read whole is never written: the bookings it
    // still holds are kept.
    if (m_nonLetto)
        return true;
    m_anno.veicolo = txtVeicolo->text();
    m_anno.marca = txtMarca->text();
    m_anno.modello = txtModello->text();
    m_anno.targa = txtTarga->text();
    const QString path = frmMenuCamere ? text::trim(frmMenuCamere->lblFile->text()) : QString();
    if (path.isEmpty()) // no planner file was opened: nothing to keep
        return true;
    // scritto starts as a copy of m_anno and is passed to chiudi. After a write, it becomes both
    // the shown year and the new baseline.
    planner::Anno scritto = m_anno;
    planner::Chiusura esito;
    if (m_riscrivi) {
        // The last close left the file half written: the whole year again.
        esito = planner::riscrivi(path, m_anno);
    } else {
        // Another work station may have booked or freed days of this file
        // since it was opened here: only the days changed here are written
        // over the file as it is now, and a day changed on both sides is
        // asked about. Enter keeps the days the other station stored.
        esito = planner::chiudi(
            path, m_caricato, m_anno,
            [this](const std::vector<int> &giorni, const planner::Anno &suDisco) {
                return platform::confermaNo(planner::domandaGiorniContesi(giorni, txtAnno->text(), m_anno, suDisco),
                                            this);
            },
            scritto);
    }
    // Only Scritto reaches the code after the switch; every other outcome returns early.
    switch (esito) {
    case planner::Chiusura::Scritto:
        m_riscrivi = false;
        kit::tellWhenTheFolderKeepsNoTurns(this);
        break;
    case planner::Chiusura::Incompleto:
        // The grid shows the year as it is to be written; the next close
        // writes it whole (with whatever is changed here meanwhile).
        m_riscrivi = true;
        m_avvisoChiusura = planner::avvisoIncompleto(path);
        m_anno = scritto;
        m_caricato = scritto;
        grid->aggiornaTutto();
        return false;
    // The file is in use elsewhere. Nothing changes here, so the next close simply tries again.
    case planner::Chiusura::Occupato:
        m_avvisoChiusura = archive::EditorTexts::busyText();
        return false;
    case planner::Chiusura::NonLetto:
    case planner::Chiusura::Errore:
        return false;
    }
    // The baseline now equals what was written, so the next close treats only later edits as
    // changes made here.
    m_anno = scritto;
    m_caricato = scritto;
    lblPosizione->setText(QStringLiteral("1"));
    return true;
}

void TfrmPlanning::cmdGuidaClick()
{
    TfrmGuida::mostra(this, QStringLiteral("App Planner Noleggi"), planner::testoGuida());
}

// Returns true, after warning, when the file could not be read whole; callers then open no editing
// dialog.
bool TfrmPlanning::solaLettura()
{
    if (!m_nonLetto)
        return false;
    platform::avviso(planner::avvisoSolaLettura(frmMenuCamere ? text::trim(frmMenuCamere->lblFile->text()) : QString()),
                     this);
    return true;
}

void TfrmPlanning::occGiornoClick(int slot)
{
    if (solaLettura())
        return;
    const QString anno = text::trim(txtAnno->text());
    // A 29 February slot is refused when the planner's year has no such day.
    if (slot == planner::slotDi(2, 29) && !planner::haFebbraio29(anno)) {
        platform::avviso(planner::avvisoFebbraio29(anno), this);
        return;
    }
    // The dialog gets the day's key, its headings and its current text. unique_ptr deletes it once
    // execModal returns.
    auto dlg = std::make_unique<TfrmGiorno>(this);
    dlg->lblMemory->setText(planner::dayKey(slot));
    dlg->infGiorno->setText(planner::intestazioneGiorno(slot, anno));
    dlg->infCamera->setText(planner::intestazioneVeicolo(txtMarca->text(), txtModello->text()));
    dlg->txtPrenotazione->setText(text::trim(testoGiorno(slot)));
    platform::execModal(dlg.get());
}

void TfrmPlanning::cmdIntervalloClick()
{
    if (solaLettura())
        return;
    auto dlg = std::make_unique<TfrmIntervallo>(this);
    // Start and end both show the planner's year, so an interval stays inside the year loaded
    // here.
    dlg->lblAnnoInizio->setText(text::trim(txtAnno->text()));
    dlg->lblAnnoFine->setText(text::trim(txtAnno->text()));
    dlg->infCamera->setText(planner::intestazioneVeicolo(txtMarca->text(), txtModello->text()));
    // An index of -1 leaves every list empty, so the user picks both days explicitly.
    for (QComboBox *c : {dlg->txtGiornoInizio, dlg->txtMeseInizio, dlg->txtGiornoFine, dlg->txtMeseFine})
        c->setCurrentIndex(-1);
    platform::execModal(dlg.get());
}

void TfrmPlanning::cmdRiepilogoClick()
{
    // The summary is given the current bookings and the headings shown in this window.
    auto dlg = std::make_unique<TfrmRiepPrenotazioni>(
        this, anno(), planner::intestazioneVeicolo(txtMarca->text(), txtModello->text()), txtAnno->text());
    platform::execModal(dlg.get());
}

void TfrmPlanning::cmdAnteprimaClick()
{
    auto dlg = std::make_unique<TfrmAnteprimaPlanning>(this);
    platform::execModal(dlg.get());
}

void TfrmPlanning::cmdStampaClick()
{
    auto dlg = std::make_unique<TfrmStampaPlanning>(this);
    platform::execModal(dlg.get());
}

void TfrmPlanning::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Restored from the taskbar: the grid keeps what the user booked.
    if (!event->spontaneous())
        formShow();
}

void TfrmPlanning::closeEvent(QCloseEvent *event)
{
    if (!cmdSalvaClick()) {
        // Nothing booked is lost: the planner stays open.
        platform::avviso(m_avvisoChiusura, this);
        event->ignore();
        return;
    }
    // The main menu follows only a successful save or a case where nothing is written.
    showMainMenu();
    event->accept();
}

