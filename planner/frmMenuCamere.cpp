/*
 * Builds the window where the user picks a year and a vehicle, then hands that choice to the
 * planner. Each non-spontaneous show resets the state label to "avvio", puts today's year in the
 * year field and reloads the vehicle list from planner::elencoVeicoli. Each list line keeps its
 * index into m_voci. Selecting a line turns that index back into a vehicle and writes its type,
 * make, model and plate into hidden labels. Apri checks the year and the selection, stores the
 * planner file path in lblFile, copies the details into frmPlanning when it exists, sets lblMemory
 * to "planning" and closes, so closeEvent shows the planner instead of the main menu.
 */
#include "planner/frmMenuCamere.h"

#include "dialogs/frmGuida.h"
#include "common/ui/Screens.h"
#include "common/ArchiveNavigator.h"
#include "common/Text.h"
#include "common/ui/FiltroTasti.h"
#include "common/ui/WindowKit.h"
#include "planner/PlannerFile.h"
#include "planner/frmPlanning.h"
#include "platform/Clock.h"
#include "planner/ui/PlannerKit.h"
#include "platform/ui/MessageBox.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QShowEvent>
#include <QVBoxLayout>

using plannerui::verdana;

// The single instance of this window that other code reaches by name; frmPlanning reads the hidden
// labels through it.
screens::Screen<TfrmMenuCamere> frmMenuCamere{"frmMenuCamere"};

namespace {

// Paints through the callback onto a transparent pixmap of the given size, so only what the
// callback draws is visible on the label behind it.
QPixmap disegno(QSize size, const std::function<void(QPainter &)> &draw)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return pm;
}


} // namespace

TfrmMenuCamere::TfrmMenuCamere(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMenuCamere"));
    setWindowTitle(QStringLiteral(" Rotalis R.V.D. 5.0 - Planner Noleggi"));
    resize(1016, 713);
    plannerui::sfondo(this);

    panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    // The panel keeps this size, and the outer layout centres it, so enlarging the window only
    // widens the background around it.
    panContainer->setFixedSize(995, 692);
    panContainer->setStyleSheet(QStringLiteral(
        "#panContainer { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #427AA8, stop:1 white); }"));
    auto *centro = new QHBoxLayout(this);
    centro->setContentsMargins(0, 0, 0, 0);
    centro->addWidget(panContainer, 0, Qt::AlignCenter);
    auto *col = new QVBoxLayout(panContainer);
    col->setContentsMargins(24, 16, 26, 16);
    col->setSpacing(8);

    // Title band.
    auto *bkgTitle = new QFrame(panContainer);
    bkgTitle->setObjectName(QStringLiteral("bkgTitle"));
    bkgTitle->setFixedHeight(100);
    bkgTitle->setStyleSheet(QStringLiteral("#bkgTitle { background: white; border: 8px solid #427AA8; }"));
    auto *titolo = new QHBoxLayout(bkgTitle);
    titolo->setContentsMargins(22, 12, 22, 12);
    icoLetto = kit::named(new QLabel(bkgTitle), QStringLiteral("icoLetto"));
    // The sheet spans x 40 to 100. The cells start at x 46 and step 12, so the fourth column ends
    // at 46 + 36 + 9 = 91, inside the sheet. The cell in row 1, column 2 is painted red instead of
    // purple.
    icoLetto->setPixmap(disegno(QSize(139, 64), [](QPainter &p) {
        // A calendar sheet.
        p.setBrush(Qt::white);
        p.setPen(QPen(QColor(0x1F, 0x3A, 0x5F), 2));
        p.drawRoundedRect(QRectF(40, 4, 60, 56), 5, 5);
        p.setBrush(QColor(0xD3, 0x2F, 0x2F));
        p.drawRect(QRectF(40, 4, 60, 14));
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c) {
                p.setBrush(r == 1 && c == 2 ? QColor(0xD3, 0x2F, 0x2F) : QColor(0x7B, 0x3F, 0xA8));
                p.setPen(Qt::NoPen);
                p.drawRect(QRectF(46 + 12 * c, 24 + 11 * r, 9, 8));
            }
    }));
    icoTitolo = kit::named(new QLabel(bkgTitle), QStringLiteral("icoTitolo"));
    icoTitolo->setPixmap(disegno(QSize(483, 48), [](QPainter &p) {
        p.setPen(QColor(0x1F, 0x3A, 0x5F));
        p.setFont(verdana(30, true));
        p.drawText(QRect(0, 0, 483, 48), Qt::AlignCenter, QStringLiteral("Planner Noleggi"));
    }));
    Image1 = kit::named(new QLabel(bkgTitle), QStringLiteral("Image1"));
    Image1->setPixmap(disegno(QSize(144, 52), [](QPainter &p) {
        p.setPen(QColor(0x42, 0x7A, 0xA8));
        p.setFont(verdana(16, true));
        p.drawText(QRect(0, 0, 144, 52), Qt::AlignCenter, QStringLiteral("Rotalis R.V.D."));
    }));
    titolo->addWidget(icoLetto);
    titolo->addStretch();
    titolo->addWidget(icoTitolo);
    titolo->addStretch();
    titolo->addWidget(Image1);
    col->addWidget(bkgTitle);

    lblInformazioni = kit::label(QStringLiteral("Selezionare un anno solare e un veicolo e premere il pulsante Apri."),
                                 panContainer, QStringLiteral("lblInformazioni"));
    lblInformazioni->setFont(verdana(12));
    lblInformazioni->setStyleSheet(QStringLiteral("color: #FFFF00;"));
    col->addWidget(lblInformazioni);

    // The year.
    auto *shpAnno = new QFrame(panContainer);
    shpAnno->setObjectName(QStringLiteral("shpAnnoFatture"));
    shpAnno->setFixedHeight(62);
    shpAnno->setStyleSheet(QStringLiteral("#shpAnnoFatture { background: #DEEAF3; border: 2px solid white; }"));
    auto *anno = new QHBoxLayout(shpAnno);
    anno->setSpacing(8);
    titAnno = kit::label(QStringLiteral("Anno:"), shpAnno, QStringLiteral("titAnno"));
    titAnno->setFont(verdana(14));
    txtAnnoFatture = kit::named(new QLineEdit(shpAnno), QStringLiteral("txtAnnoFatture"));
    txtAnnoFatture->setFont(verdana(14, true));
    txtAnnoFatture->setFixedSize(94, 28);
    // Digits, Backspace, Delete, Left and Right only, as in the quote chooser.
    tasti::filtroTasti(txtAnnoFatture, kit::isDigit);
    kit::setTypingRule(txtAnnoFatture, kit::digitsOnly(4));
    btnApriFatture = kit::named(new QPushButton(QStringLiteral("Apri"), shpAnno), QStringLiteral("btnApriFatture"));
    btnApriFatture->setFont(verdana(12));
    btnApriFatture->setFixedSize(122, 28);
    btnApriFatture->setCursor(Qt::PointingHandCursor);
    // The arrow beside Apri stays hidden until a vehicle is resolved. lstRecordsClick shows it and
    // svuotaVeicolo hides it.
    icoMano = kit::named(new QLabel(shpAnno), QStringLiteral("icoMano"));
    icoMano->setPixmap(disegno(QSize(36, 19), [](QPainter &p) {
        p.setBrush(QColor(0xD3, 0x2F, 0x2F));
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({QPointF(0, 9.5), QPointF(14, 0), QPointF(14, 5), QPointF(36, 5), QPointF(36, 14),
                                 QPointF(14, 14), QPointF(14, 19)}));
    }));
    icoMano->setFixedSize(36, 19);
    icoMano->hide();
    anno->addStretch();
    anno->addWidget(titAnno);
    anno->addWidget(txtAnnoFatture);
    anno->addWidget(btnApriFatture);
    anno->addWidget(icoMano);
    anno->addSpacing(36);
    anno->addStretch();
    col->addWidget(shpAnno);

    // The vehicles.
    lstRecords = kit::named(new QListWidget(panContainer), QStringLiteral("lstRecords"));
    // A fixed-width font keeps every character of each vehicle line at the same width.
    QFont courier(QStringLiteral("Courier New"));
    courier.setPixelSize(12);
    lstRecords->setFont(courier);
    kit::linesScrollSideways(lstRecords);
    lstRecords->setSelectionMode(QAbstractItemView::SingleSelection);
    lstRecords->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstRecords->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstRecords->setUniformItemSizes(true);
    lstRecords->setStyleSheet(QStringLiteral("QListWidget { background: white; color: black; border: 8px solid #DEEAF3; }"));
    col->addWidget(lstRecords, 1);

    // Bottom band.
    auto *bkgBianco04 = new QFrame(panContainer);
    bkgBianco04->setObjectName(QStringLiteral("bkgBianco04"));
    bkgBianco04->setFixedHeight(92);
    bkgBianco04->setStyleSheet(QStringLiteral("#bkgBianco04 { background: white; }"));
    auto *fondo = new QHBoxLayout(bkgBianco04);
    fondo->setContentsMargins(16, 12, 16, 12);
    imgGuida = kit::pictureButton(bkgBianco04, QStringLiteral("imgGuida"), QString());
    imgEsci = kit::pictureButton(bkgBianco04, QStringLiteral("imgEsci"), QString());
    // The pictures of the two commands (the same in every window) on white
    // plates edged in the plates' colours, their words beside them.
    const std::pair<QToolButton *, QRgb> piastre[] = {{imgGuida, 0x1E88E5}, {imgEsci, 0xE53935}};
    for (const auto &[b, colore] : piastre) {
        b->setText(b == imgGuida ? QStringLiteral("Guida") : QStringLiteral("Esci"));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setIconSize(QSize(40, 40));
        b->setFixedSize(140, 67);
        b->setStyleSheet(QStringLiteral("QToolButton { background: white; border: 2px solid %1; border-radius: 8px; "
                                        "color: %1; font: bold 17px 'Verdana'; padding: 0 8px; }")
                             .arg(QColor(colore).name()));
    }
    fondo->addWidget(imgGuida);
    fondo->addStretch();
    // These labels are never shown. They hold the chooser's state and result for closeEvent and
    // frmPlanning, and their starting texts are overwritten before anything reads them.
    auto nascosta = [&](const char *name, const char *text) {
        QLabel *l = kit::label(QString::fromUtf8(text), bkgBianco04, QLatin1String(name));
        l->hide();
        return l;
    };
    // closeEvent opens the planner only when this text reads "planning", so "avvio" means "back to
    // the main menu".
    lblMemory = nascosta("lblMemory", "avvio");
    lblFile = nascosta("lblFile", "lblFile");
    lblVeicolo = nascosta("lblVeicolo", "veicolo");
    lblMarca = nascosta("lblMarca", "marca");
    lblModello = nascosta("lblModello", "modello");
    lblTarga = nascosta("lblTarga", "targa");
    fondo->addWidget(imgEsci);
    col->addWidget(bkgBianco04);

    setTabOrder(txtAnnoFatture, btnApriFatture);
    setTabOrder(btnApriFatture, lstRecords);
    kit::enterMovesTo(txtAnnoFatture, btnApriFatture);
    connect(btnApriFatture, &QPushButton::clicked, this, [this] { btnApriFattureClick(); });
    // The selection signal is used instead of a click so that keyboard moves also fill the labels.
    // It also fires while the list is being refilled, which is why lstRecordsClick checks
    // m_riempimento.
    connect(lstRecords, &QListWidget::itemSelectionChanged, this, [this] { lstRecordsClick(); });
    connect(imgGuida, &QToolButton::clicked, this, [this] { imgGuidaClick(); });
    connect(imgEsci, &QToolButton::clicked, this, [this] { imgEsciClick(); });
    kit::noAutoDefault(this);
}

// With the labels empty, lblTarga is empty too, so Apri refuses to open until a vehicle is chosen
// again.
void TfrmMenuCamere::svuotaVeicolo()
{
    for (QLabel *l : {lblVeicolo, lblMarca, lblModello, lblTarga})
        l->clear();
    icoMano->hide();
}

void TfrmMenuCamere::formShow()
{
    // The state comes first, so nothing of an earlier showing survives a
    // failure below.
    lblMemory->setText(QStringLiteral("avvio"));
    svuotaVeicolo();
    // The year field starts at the current year as four digits, which passes the check in
    // btnApriFattureClick unchanged.
    txtAnnoFatture->setText(platform::today().toString(QStringLiteral("yyyy")));
    // While this flag is set, clear() and addItem() can change the selection without
    // lstRecordsClick reading m_voci halfway through the refill.
    m_riempimento = true;
    lstRecords->setUpdatesEnabled(false);
    lstRecords->clear();
    planner::elencoVeicoli(m_voci); // an archive that cannot be read lists what was read
    for (std::size_t i = 0; i < m_voci.size(); ++i) {
        auto *item = new QListWidgetItem(m_voci[i].linea);
        // The index into m_voci is stored with the item, so a selection maps back to its entry
        // whatever the line's displayed text is.
        item->setData(Qt::UserRole, qint64(i));
        lstRecords->addItem(item);
    }
    // No row starts selected, so the vehicle labels stay empty until the user picks one.
    lstRecords->setCurrentRow(-1);
    lstRecords->clearSelection();
    lstRecords->setUpdatesEnabled(true);
    m_riempimento = false;
    txtAnnoFatture->setFocus();
    txtAnnoFatture->selectAll();
}

void TfrmMenuCamere::lstRecordsClick()
{
    // Selection changes caused by formShow's refill are ignored.
    if (m_riempimento)
        return;
    const QList<QListWidgetItem *> scelte = lstRecords->selectedItems();
    if (scelte.isEmpty()) {
        svuotaVeicolo();
        return;
    }
    // The index comes from the item's stored data, not from its row. It is checked against
    // m_voci's size below before use.
    const std::size_t i = std::size_t(scelte.first()->data(Qt::UserRole).toLongLong());
    planner::Veicolo v;
    if (i >= m_voci.size() || !planner::veicoloDellaVoce(m_voci[i], v)) {
        // The archive changed behind the list: nothing is taken from it.
        svuotaVeicolo();
        platform::avviso(archive::EditorTexts::accessErrorText(), this);
        return;
    }
    lblVeicolo->setText(v.tipo);
    lblMarca->setText(v.marca);
    lblModello->setText(v.modello);
    lblTarga->setText(v.targa);
    icoMano->show();
}

// Checks run in order: year, non-empty list, selection with a plate, plate validity. Each failure
// shows its own warning and leaves the window open.
void TfrmMenuCamere::btnApriFattureClick()
{
    const QString anno = txtAnnoFatture->text();
    // For example, "202" fails the length check and "20a4" fails SoloCifre.
    if (anno.size() != 4 || !SoloCifre(anno)) {
        platform::avviso(QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."), this);
        txtAnnoFatture->setFocus();
        return;
    }
    if (lstRecords->count() == 0) {
        platform::avviso(QStringLiteral("Attenzione: l'elenco dei veicoli non contiene nessuna voce.\n\r\n\r"
                                        "Per poter utilizzare il planner delle prenotazioni è necessario registrare "
                                        "almeno un veicolo nel parco automezzi."),
                         this);
        return;
    }
    // A selected line whose vehicle could not be resolved has an empty plate, so it is refused
    // here like no selection at all.
    const QString targa = text::trim(lblTarga->text());
    if (lstRecords->selectedItems().isEmpty() || targa.isEmpty()) {
        platform::avviso(QStringLiteral("Attenzione: selezionare un veicolo dall'elenco prima di premere il pulsante Apri."),
                         this);
        return;
    }
    // An empty result means the plate is accepted; otherwise the result is the message to show.
    const QString perche = planner::targaNonValida(targa);
    if (!perche.isEmpty()) {
        platform::avviso(perche, this);
        return;
    }
    // The path is built from plate and year. frmPlanning's formShow loads it and its cmdSalvaClick
    // writes to it.
    lblFile->setText(planner::filePath(targa, anno));
    // The planner's fields are filled only when the planner screen yields a window.
    if (frmPlanning) {
        frmPlanning->setWindowTitle(QStringLiteral(" Rotalis R.V.D. 5.0 - Planner noleggi anno ") + anno);
        frmPlanning->txtAnno->setText(anno);
        frmPlanning->txtVeicolo->setText(text::trim(lblVeicolo->text()));
        frmPlanning->txtMarca->setText(text::trim(lblMarca->text()));
        frmPlanning->txtModello->setText(text::trim(lblModello->text()));
        frmPlanning->txtTarga->setText(targa);
    }
    // The state must be set before close(), because closeEvent reads it to decide which screen
    // follows.
    lblMemory->setText(QStringLiteral("planning"));
    close();
}

void TfrmMenuCamere::imgGuidaClick()
{
    TfrmGuida::mostra(this, QStringLiteral("App Planner Noleggi"), planner::testoGuida());
}

void TfrmMenuCamere::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Restored from the taskbar: the choice in progress is kept.
    if (!event->spontaneous())
        formShow();
}

// The close is always accepted. The window is hidden and the planner shown when Apri set
// "planning" and the planner exists; in every other case, such as Esci, the main menu is shown.
void TfrmMenuCamere::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (text::trim(lblMemory->text()) == QLatin1String("planning") && frmPlanning) {
        hide();
        showScreen(frmPlanning);
    } else {
        showMainMenu();
    }
}

