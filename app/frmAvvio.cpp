/*
 * Builds the main menu shown after a successful login. A white rounded panel on a blue gradient
 * holds a title, a guide button, a six-by-two grid of numbered application icons with clickable
 * captions, and a footer with about, web page and exit buttons. Each application is a row of
 * kApps. A click on its icon or caption goes through imgAppClick, which looks the window up by
 * object name, shows it and hides the menu. Leaving the menu by its exit button or by closing the
 * window ends the program.
 */
#include "app/frmAvvio.h"

#include "common/HelpTitles.h"
#include "dialogs/frmGuida.h"
#include "app/frmSplash.h"
#include "app/ui/Screens.h"
#include "common/ui/WindowKit.h"
#include "platform/Shell.h"
#include "platform/ui/Modal.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

// The menu's entry in the screen registry, under the same name the constructor gives the object.
screens::Screen<TfrmAvvio> frmAvvio{"frmAvvio"};

namespace {

// One menu entry: the object name of the window to open, the caption under the icon and the colour
// of its disc.
struct AppButton
{
    const char *window;
    const char16_t *caption;
    QRgb colour;
};

// Index i holds button i + 1. windowOf reads entry n - 1, and the constructor places entry i at
// grid row (i / 6) * 2, column i % 6. Reordering the table renumbers the buttons and moves them on
// screen.
constexpr std::array<AppButton, 12> kApps = {{
    {"frmClienti", u"Archivio Clienti", 0x1E88E5},
    {"frmAutoparco", u"Parco Veicoli", 0x43A047},
    {"frmMenuScadenze", u"Scadenze Imminenti", 0xE53935},
    {"frmTariffario", u"Listino Tariffe", 0xFB8C00},
    {"frmMenuPreventivi", u"Emissione preventivi", 0x8E24AA},
    {"frmMagazzino", u"Magazzino Articoli", 0x6D4C41},
    {"frmMenuCamere", u"Planner Noleggi", 0x00897B},
    {"frmPrenotazioni", u"Prenotazione Veicoli", 0x3949AB},
    {"frmContrattiRVD", u"Contratti di noleggio veicoli senza conducente", 0xC0CA33},
    {"frmVerbali_Riconsegna", u"Verbali di Riconsegna Veicoli", 0x5E35B1},
    {"frmMulte", u"Gestione ricorsi contro multe", 0xD81B60},
    {"frmMenuRiepCosti", u"Riepilogo Incassi", 0x00ACC1},
}};

// The application icons: a coloured disc with the button's number.
QIcon appIcon(int n, QRgb colour)
{
    QPixmap pm(96, 96);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(38, 34), 60);
    g.setColorAt(0, QColor(colour).lighter(150));
    g.setColorAt(1, QColor(colour));
    p.setBrush(g);
    p.setPen(QPen(QColor(colour).darker(130), 2));
    p.drawEllipse(QRectF(4, 4, 88, 88));
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(34);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    // The number is zero-padded to two digits, so button 7 reads "07".
    p.drawText(QRectF(0, 0, 96, 96), Qt::AlignCenter, QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
    return QIcon(pm);
}

// A smaller flat disc with a symbol on it, used for the about button.
QIcon symbolIcon(const QString &symbol, QRgb colour)
{
    QPixmap pm(48, 48);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(colour));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(2, 2, 44, 44));
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(26);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, 48, 48), Qt::AlignCenter, symbol);
    return QIcon(pm);
}

} // namespace

QString sitoProduttore()
{
    return QStringLiteral("https://www.rotalis.it");
}

// Maps a button number to its window name. Numbers outside 1..12 give an empty string rather than
// reading past the table.
QString TfrmAvvio::windowOf(int n)
{
    if (n < 1 || n > 12)
        return QString();
    return QLatin1String(kApps[std::size_t(n - 1)].window);
}

TfrmAvvio::TfrmAvvio()
{
    setObjectName(QStringLiteral("frmAvvio"));
    setWindowTitle(QStringLiteral(" Rotalis R.V.D. 5.0"));
    setMinimumSize(900, 600);

    // Everything except the outer gradient lives in this panel. Its size cap keeps the content
    // compact on large windows, where the outer grid centres it.
    auto *panel = kit::named(new QFrame(this), QStringLiteral("panContenitore"));
    panel->setStyleSheet(QStringLiteral("QFrame#panContenitore { background: white; border-radius: 12px; }"));
    panel->setMaximumSize(1180, 680);

    auto *titolo = kit::label(QStringLiteral("Rotalis R.V.D. 5.0"), panel, QStringLiteral("imgTitolo"));
    QFont tf(QStringLiteral("Verdana"));
    tf.setPixelSize(34);
    tf.setBold(true);
    titolo->setFont(tf);
    titolo->setStyleSheet(QStringLiteral("color: #00008B;"));
    auto *sottotitolo = kit::label(QStringLiteral("Gestione noleggio veicoli senza conducente"), panel,
                                   QStringLiteral("imgSottotitolo"));
    QFont sf(QStringLiteral("Verdana"));
    sf.setPixelSize(16);
    sottotitolo->setFont(sf);
    sottotitolo->setStyleSheet(QStringLiteral("color: #555555;"));

    imgGuida = kit::pictureButton(panel, QStringLiteral("imgGuida"), QStringLiteral("Guida"));
    imgGuida->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    auto *header = new QHBoxLayout;
    auto *titles = new QVBoxLayout;
    titles->addWidget(titolo);
    titles->addWidget(sottotitolo);
    header->addLayout(titles);
    header->addStretch();
    header->addWidget(imgGuida, 0, Qt::AlignTop);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(12);
    QFont cf(QStringLiteral("Tahoma"));
    cf.setPixelSize(13);
    cf.setBold(true);
    for (int i = 0; i < 12; ++i) {
        const auto &app = kApps[std::size_t(i)];
        // Two-digit suffix for the object names, "imgApp01" through "imgApp12" and "btnApp01"
        // through "btnApp12".
        const QString nn = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        auto *icon = kit::pictureButton(panel, QStringLiteral("imgApp") + nn, QString(), appIcon(i + 1, app.colour));
        icon->setToolButtonStyle(Qt::ToolButtonIconOnly);
        icon->setIconSize(QSize(84, 84));
        // The caption picture: the window's name, on two lines when long.
        auto *caption = kit::label(QString::fromUtf16(app.caption), panel, QStringLiteral("btnApp") + nn);
        caption->setFont(cf);
        caption->setStyleSheet(QStringLiteral("color: #1F3A5F;"));
        caption->setWordWrap(true);
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        caption->setFixedWidth(160);
        caption->setMinimumHeight(36);
        caption->setCursor(Qt::PointingHandCursor);
        imgApp[std::size_t(i)] = icon;
        btnApp[std::size_t(i)] = caption;
        // Icons take even rows and captions the odd row below. For example, i = 7 gives row 2,
        // column 1, so its caption sits in row 3.
        const int row = (i / 6) * 2;
        const int col = i % 6;
        grid->addWidget(icon, row, col, Qt::AlignHCenter | Qt::AlignBottom);
        grid->addWidget(caption, row + 1, col, Qt::AlignHCenter | Qt::AlignTop);
        // Capturing i by value ties each lambda to its own button number.
        connect(icon, &QToolButton::clicked, this, [this, i] { imgAppClick(i + 1); });
        // Labels have no click signal, so a mouse release inside the caption opens the window, and
        // a press that ends outside it does nothing. Returning false lets the label still receive
        // the event.
        kit::onEvent(caption, [this, i, caption](QObject *, QEvent *e) {
            if (e->type() == QEvent::MouseButtonRelease
                && caption->rect().contains(static_cast<QMouseEvent *>(e)->position().toPoint()))
                imgAppClick(i + 1);
            return false;
        });
    }

    imgInfo = kit::pictureButton(panel, QStringLiteral("imgInfo"), QString(), symbolIcon(QStringLiteral("i"), 0x607D8B));
    imgInfo->setToolButtonStyle(Qt::ToolButtonIconOnly);
    imgInfo->setToolTip(QStringLiteral("Informazioni su Rotalis R.V.D. 5.0"));
    imgSito = kit::pictureButton(panel, QStringLiteral("imgSito"), QStringLiteral("www.rotalis.it"));
    imgSito->setStyleSheet(QStringLiteral("QToolButton { color: #00008B; text-decoration: underline; }"));
    imgEsci = kit::pictureButton(panel, QStringLiteral("imgEsci"), QStringLiteral("Esci"));
    imgEsci->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    auto *footer = new QHBoxLayout;
    footer->addWidget(imgInfo);
    footer->addStretch();
    footer->addWidget(imgSito);
    footer->addStretch();
    footer->addWidget(imgEsci);

    auto *inner = new QVBoxLayout(panel);
    inner->setContentsMargins(28, 20, 28, 16);
    inner->addLayout(header);
    inner->addSpacing(16);
    inner->addLayout(grid);
    inner->addStretch();
    inner->addLayout(footer);

    auto *outer = new QGridLayout(this);
    outer->setContentsMargins(30, 30, 30, 30);
    outer->addWidget(panel, 0, 0, Qt::AlignCenter);

    connect(imgGuida, &QToolButton::clicked, this, [this] { imgGuidaClick(); });
    connect(imgInfo, &QToolButton::clicked, this, [this] { imgInfoClick(); });
    connect(imgSito, &QToolButton::clicked, this, [this] { imgSitoClick(); });
    connect(imgEsci, &QToolButton::clicked, this, [this] { imgEsciClick(); });
}

// Paints the whole window behind the panel, dark blue at the top fading to light blue at the
// bottom. The gradient is rebuilt from the current height on each repaint.
void TfrmAvvio::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0x1F, 0x3A, 0x5F));
    g.setColorAt(1, QColor(0x9C, 0xC3, 0xE6));
    p.fillRect(rect(), g);
}

// The target window is shown before the menu hides. When the name is not found in the registry,
// nothing changes and the menu stays visible.
void TfrmAvvio::imgAppClick(int n)
{
    QWidget *screen = screenByName(windowOf(n));
    if (!screen)
        return;
    showScreen(screen);
    hide();
}

void TfrmAvvio::imgGuidaClick()
{
    // The guide dialog is owned here and destroyed when the modal run returns.
    auto dlg = std::make_unique<TfrmGuida>(this);
    // The title comes from the help-title table under the class name, and the body is the fixed
    // guide text.
    dlg->lblTitolo->setText(helpTitle(QStringLiteral("TfrmAvvio")));
    dlg->setGuida(testoGuidaAvvio());
    platform::execModal(dlg.get());
}

void TfrmAvvio::imgInfoClick()
{
    auto dlg = std::make_unique<TfrmSplash>(this);
    platform::execModal(dlg.get());
}

void TfrmAvvio::imgSitoClick()
{
    TMisc::Open(sitoProduttore());
}

void TfrmAvvio::imgEsciClick()
{
    terminateApplication();
}

void TfrmAvvio::closeEvent(QCloseEvent *event)
{
    // Closing the main menu ends the program; nothing is asked or saved.
    event->accept();
    terminateApplication();
}
