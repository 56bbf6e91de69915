/*
 * Shows the year prompt of the quotes and decides, on closing, where the user goes next. The
 * hidden lblMemory carries that choice: showEvent resets it to "avvio", a valid Apri click points
 * the quote editor at the chosen year's file and sets it to "preventivi", and closeEvent reads it
 * to show either the main menu or the editor. The guide and logo links open their own dialogs and
 * leave this flow alone.
 */
#include "quotes/frmMenuPreventivi.h"

#include "common/ui/CommandPictures.h"
#include "common/ui/Screens.h"
#include "dialogs/frmGuida.h"
#include "common/YearlyFile.h"
#include "common/ui/WindowKit.h"
#include "dialogs/frmLogo.h"
#include "common/Text.h"
#include "platform/ui/MessageBox.h"
#include "quotes/Preventivi.h"
#include "quotes/PreventivoRecord.h"
#include "quotes/frmPreventivi.h"
#include "common/ui/FiltroTasti.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

// Global handle of the menu window; the destructor clears it, so nothing reaches a deleted window
// through it.
screens::Screen<TfrmMenuPreventivi> frmMenuPreventivi{"frmMenuPreventivi"};

namespace {

// Builds a font sized in pixels rather than points; every font set on this window goes through it.
QFont fonte(const QString &family, int pixels, bool bold = false)
{
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

} // namespace

TfrmMenuPreventivi::TfrmMenuPreventivi(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMenuPreventivi"));
    setWindowTitle(QStringLiteral(" Rotalis R.V.D. 5.0 - Emissione preventivi"));

    auto *panel = kit::named(new QFrame(this), QStringLiteral("panContainer"));
    panel->setStyleSheet(QStringLiteral(
        "QFrame#panContainer { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4682B4, stop:1 white); "
        "border-radius: 10px; }"
        "QFrame#shpTitolo, QFrame#shpCorpo { background: white; border-radius: 6px; }"));
    // The panel grows with the window between these limits and stays centred by the outer grid;
    // the gradient around it comes from paintEvent.
    panel->setMaximumSize(995, 692);
    panel->setMinimumSize(640, 440);

    // The title area, white like the body, over the panel's gradient.
    auto *testata = kit::named(new QFrame(panel), QStringLiteral("shpTitolo"));
    auto *titolo = kit::label(QStringLiteral("Emissione preventivi"), testata, QStringLiteral("imgTitolo"));
    titolo->setFont(fonte(QStringLiteral("Verdana"), 30, true));
    titolo->setStyleSheet(QStringLiteral("color: #1F3A5F;"));
    imgGuida = kit::pictureButton(testata, QStringLiteral("imgGuida"), QStringLiteral("Guida"),
                                  style()->standardIcon(QStyle::SP_DialogHelpButton));
    imgEsci = kit::pictureButton(testata, QStringLiteral("imgEsci"), QStringLiteral("Esci"),
                                 style()->standardIcon(QStyle::SP_DialogCloseButton));

    auto *corpo = kit::named(new QFrame(panel), QStringLiteral("shpCorpo"));
    intAnnoPreventivi = kit::label(QStringLiteral("Emissione preventivi:"), corpo, QStringLiteral("intAnnoPreventivi"));
    intAnnoPreventivi->setStyleSheet(QStringLiteral("QLabel { background: black; color: white; padding: 4px 8px; }"));
    intAnnoPreventivi->setFont(fonte(QStringLiteral("Verdana"), 14, true));
    lblInfo = kit::label(QStringLiteral("In questo ambiente è possibile archiviare i preventivi emessi ai propri clienti."),
                         corpo, QStringLiteral("lblInfo"));
    lblInfo->setFont(fonte(QStringLiteral("Verdana"), 13));
    lblInfo->setWordWrap(true);
    titAnnoPreventivi = kit::label(QStringLiteral("Anno:"), corpo, QStringLiteral("titAnnoPreventivi"));
    titAnnoPreventivi->setFont(fonte(QStringLiteral("Verdana"), 14, true));
    txtAnnoPreventivi = kit::named(new QLineEdit(corpo), QStringLiteral("txtAnnoPreventivi"));
    txtAnnoPreventivi->setFont(fonte(QStringLiteral("Verdana"), 14, true));
    txtAnnoPreventivi->setFixedWidth(90);
    txtAnnoPreventivi->setAlignment(Qt::AlignCenter);
    btnApriPreventivi = kit::named(new QPushButton(QStringLiteral("Apri"), corpo), QStringLiteral("btnApriPreventivi"));
    btnApriPreventivi->setMinimumHeight(30);
    btnApriPreventivi->setCursor(Qt::PointingHandCursor);
    // Starts as "avvio", so a close before any Apri returns to the main menu.
    lblMemory = kit::label(QStringLiteral("avvio"), corpo, QStringLiteral("lblMemory"));
    lblMemory->hide();

    // The link sets the company logo: its picture is the logo's, not the
    // e-mail's that its name would give it.
    imgEmail = kit::pictureButton(corpo, QStringLiteral("imgEmail"), QString());
    imgEmail->setIcon(pictures::of(QStringLiteral("Logo")));
    imgEmail->setIconSize(QSize(18, 18));
    lnkWeb = kit::label(QStringLiteral("Imposta Logo Ditta"), corpo, QStringLiteral("lnkWeb"));
    QFont lf = fonte(QStringLiteral("Tahoma"), 13);
    lf.setUnderline(true);
    lnkWeb->setFont(lf);
    lnkWeb->setCursor(Qt::PointingHandCursor);
    kit::linkBehaviour(lnkWeb, imgEmail, [this] { lnkWebClick(); });

    auto *g = new QGridLayout(corpo);
    g->setContentsMargins(30, 24, 30, 24);
    g->setVerticalSpacing(16);
    g->addWidget(intAnnoPreventivi, 0, 0, 1, 3);
    g->addWidget(lblInfo, 1, 0, 1, 3);
    g->addWidget(titAnnoPreventivi, 2, 0, Qt::AlignRight);
    g->addWidget(txtAnnoPreventivi, 2, 1);
    g->addWidget(btnApriPreventivi, 2, 2, Qt::AlignLeft);
    auto *link = new QHBoxLayout;
    link->addWidget(imgEmail);
    link->addWidget(lnkWeb);
    link->addStretch(1);
    g->addLayout(link, 3, 0, 1, 3);
    // Only column 2 stretches, so the year box and Apri keep their size and the free width goes to
    // the right of the button.
    g->setColumnStretch(2, 1);

    auto *v = new QVBoxLayout(panel);
    v->setContentsMargins(28, 20, 28, 24);
    auto *top = new QHBoxLayout(testata);
    top->setContentsMargins(20, 10, 20, 10);
    top->addWidget(titolo);
    top->addStretch(1);
    top->addWidget(imgGuida);
    top->addWidget(imgEsci);
    v->addWidget(testata);
    v->addSpacing(20);
    v->addWidget(corpo);
    v->addStretch(1);

    auto *outer = new QGridLayout(this);
    outer->addWidget(panel, 0, 0, Qt::AlignCenter);

    // The year: four digits typed, Enter moves to Apri without pressing it.
    tasti::filtroTasti(txtAnnoPreventivi, kit::isDigit);
    kit::setTypingRule(txtAnnoPreventivi, kit::digitsOnly(4));
    kit::enterMovesTo(txtAnnoPreventivi, btnApriPreventivi);
    setTabOrder(txtAnnoPreventivi, btnApriPreventivi);

    connect(btnApriPreventivi, &QPushButton::clicked, this, &TfrmMenuPreventivi::btnApriPreventiviClick);
    connect(imgGuida, &QToolButton::clicked, this, &TfrmMenuPreventivi::imgGuidaClick);
    connect(imgEsci, &QToolButton::clicked, this, &QWidget::close);
    kit::noAutoDefault(this);
}

// The handle is cleared only while it still names this window, so a newer window registered under
// it is left in place.
TfrmMenuPreventivi::~TfrmMenuPreventivi()
{
    if (frmMenuPreventivi == this)
        frmMenuPreventivi = nullptr;
}

// Fills the whole window, behind the centred panel, with the same steel-blue-to-white gradient the
// panel's style sheet uses, top to bottom over the window's height.
void TfrmMenuPreventivi::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0x46, 0x82, 0xB4));
    g.setColorAt(1, Qt::white);
    p.fillRect(rect(), g);
}

void TfrmMenuPreventivi::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, such as a restore after minimising; only a
    // show asked for by the program resets the year to the current one and the tag to "avvio".
    if (event->spontaneous())
        return;
    txtAnnoPreventivi->setText(yearly::currentYear());
    lblMemory->setText(QStringLiteral("avvio"));
    txtAnnoPreventivi->setFocus(Qt::OtherFocusReason);
}

void TfrmMenuPreventivi::btnApriPreventiviClick()
{
    // Four digits exactly, as typed: a pasted or shorter year is refused.
    if (!yearly::validYear(txtAnnoPreventivi->text())) {
        platform::avviso(yearly::yearWarning(), this);
        txtAnnoPreventivi->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString anno = text::trim(txtAnnoPreventivi->text());
    // The editor is pointed at the year before this window closes, because closeEvent is where the
    // editor is shown and the editor reads its file from lblFile. Without an editor window, only
    // the tag changes here.
    if (frmPreventivi) {
        frmPreventivi->lblFile->setText(preventivi::archivePath(anno));
        frmPreventivi->setWindowTitle(QStringLiteral(" Rotalis R.V.D. 5.0 - Emissione preventivi anno ") + anno);
    }
    lblMemory->setText(QStringLiteral("preventivi"));
    close();
}

void TfrmMenuPreventivi::closeEvent(QCloseEvent *event)
{
    // The tag chooses the next screen: "avvio" (Esci, the window's close button, or no year opened
    // yet) shows the main menu; "preventivi", set by a valid Apri, shows the quote editor; any
    // other text shows nothing. The close itself is always accepted.
    const QString stato = text::trim(lblMemory->text());
    if (stato == u"avvio")
        showMainMenu();
    else if (stato == u"preventivi")
        showScreen(frmPreventivi);
    event->accept();
}

void TfrmMenuPreventivi::imgGuidaClick()
{
    // The guide's title and text come from the quote helpers, the same pair the editor's Guida
    // command uses.
    TfrmGuida::mostra(this, preventivi::titoloGuida(), preventivi::testoGuida());
}

void TfrmMenuPreventivi::lnkWebClick()
{
    // Opens the company logo setup, as the editor's logo button does.
    logo::apriImpostazione(this);
}
