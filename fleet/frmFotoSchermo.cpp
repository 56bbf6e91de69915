/*
 * Builds the two full-screen picture dialogs of the fleet editor with the same helpers: a black
 * window whose centred panel holds one PhotoFrame, sized to the screen on the first show and
 * closed by a left click on the picture or the panel. The zoom shows whatever its caller puts in
 * imgFoto. The slideshow keeps its position as text in a hidden label and lets a 6-second timer
 * press a hidden forward button. Each step reopens the archive, advances the label and loads that
 * vehicle's photo, or the waiting picture when none loads.
 */
#include "fleet/frmFotoSchermo.h"

#include "common/ArchiveNavigator.h"
#include "common/RecordFile.h"
#include "common/Text.h"
#include "fleet/AutomezzoRecord.h"
#include "fleet/ui/PhotoFrame.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowPlace.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

QSize dimensioneSchermo(const QWidget *w)
{
    // Uses the widget's own screen, else the primary one, else a fixed 1024x768. A 1920x1080
    // screen gives 1860x990, and neither side falls below 100.
    QScreen *s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    const QSize size = s ? s->size() : QSize(1024, 768);
    return QSize(std::max(100, size.width() - 60), std::max(100, size.height() - 90));
}

namespace {

// A maximised black window with a centred panel holding the picture; a click
// on the picture or the panel closes the window.
void costruisci(QDialog *d, QWidget *&panContainer, PhotoFrame *&imgFoto)
{
    // Only the title hint is kept, so the title bar carries the instruction text without the usual
    // system buttons.
    d->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    d->setAutoFillBackground(true);
    QPalette pal = d->palette();
    pal.setColor(QPalette::Window, Qt::black);
    d->setPalette(pal);
    auto *root = new QVBoxLayout(d);
    root->setContentsMargins(0, 0, 0, 0);
    panContainer = new QWidget(d);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    auto *lay = new QVBoxLayout(panContainer);
    lay->setContentsMargins(0, 0, 0, 0);
    imgFoto = new PhotoFrame(panContainer, QStringLiteral("imgFoto"));
    lay->addWidget(imgFoto);
    root->addWidget(panContainer, 0, Qt::AlignCenter);
    QObject::connect(imgFoto, &PhotoFrame::clicked, d, &QDialog::accept);
    // The whole screen taken before the show: no window manager is needed.
    platform::maximise(d);
}

void dimensiona(QDialog *d, QWidget *panContainer, PhotoFrame *imgFoto)
{
    const QSize s = dimensioneSchermo(d);
    panContainer->setFixedSize(s);
    imgFoto->setFixedSize(s);
}

} // namespace

TfrmZoom::TfrmZoom(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmZoom"));
    setWindowTitle(QStringLiteral(" Fai clic sulla foto per chiudere questa finestra"));
    costruisci(this, panContainer, imgFoto);
}

void TfrmZoom::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Only the programmatic show resizes; a spontaneous show from the window system, such as a
    // restore, keeps the size set before.
    if (!e->spontaneous()) {
        dimensiona(this, panContainer, imgFoto);
        platform::maximise(this);
    }
}

void TfrmZoom::mouseReleaseEvent(QMouseEvent *e)
{
    QDialog::mouseReleaseEvent(e);
    // The panel's geometry and the event position are both in dialog coordinates, so clicks on the
    // black border outside the panel leave the window open.
    if (e->button() == Qt::LeftButton && panContainer->geometry().contains(e->position().toPoint()))
        accept();
}

QImage TfrmSlideshow_Automezzi::immagineAttesa()
{
    QImage img(616, 346, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The placeholder is drawn at half the canvas width and centred: (616 - 308) / 2 = 154.
    p.drawImage(QRect(154, 40, 308, 173), autoparco::placeholder());
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(22);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 230, 616, 40), Qt::AlignCenter, QStringLiteral("SLIDE SHOW PARCO VEICOLI"));
    f.setPixelSize(16);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRect(0, 275, 616, 30), Qt::AlignCenter, QStringLiteral("Avvio in corso. Attendere..."));
    return img;
}

TfrmSlideshow_Automezzi::TfrmSlideshow_Automezzi(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmSlideshow_Automezzi"));
    setWindowTitle(QStringLiteral(" Slide Show Parco Veicoli"));
    costruisci(this, panContainer, imgFoto);
    // The position lives here as text and starts empty; cmdAvantiClick and subApriFoto both read
    // it.
    lblPosizione = new QLabel(this);
    lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
    lblPosizione->setTextFormat(Qt::PlainText);
    lblPosizione->hide();
    imgBianco = immagineAttesa();
    cmdAvanti = new QToolButton(this);
    cmdAvanti->setObjectName(QStringLiteral("cmdAvanti"));
    cmdAvanti->setFocusPolicy(Qt::NoFocus);
    cmdAvanti->hide();
    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(6000);
    connect(cmdAvanti, &QToolButton::clicked, this, &TfrmSlideshow_Automezzi::cmdAvantiClick);
    // Each timeout presses the hidden button, so a tick runs the same cmdAvantiClick as a click.
    connect(Timer, &QTimer::timeout, cmdAvanti, &QToolButton::click);
}

void TfrmSlideshow_Automezzi::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (e->spontaneous())
        return;
    dimensiona(this, panContainer, imgFoto);
    platform::maximise(this);
    // The first photo appears only at the first timeout, 6 seconds after the waiting picture.
    imgFoto->setPicture(imgBianco);
    Timer->start();
}

void TfrmSlideshow_Automezzi::mouseReleaseEvent(QMouseEvent *e)
{
    QDialog::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && panContainer->geometry().contains(e->position().toPoint()))
        accept();
}

void TfrmSlideshow_Automezzi::avvisa(bool errore, const QString &text)
{
    // The timer restarts only if it was running and the window is still visible, so a stop decided
    // before the message stays in force.
    const bool running = Timer->isActive();
    Timer->stop();
    m_inMessaggio = true;
    platform::showMessage(errore ? platform::MsgKind::Error : platform::MsgKind::Information, text, this);
    m_inMessaggio = false;
    if (running && isVisible())
        Timer->start();
}

void TfrmSlideshow_Automezzi::cmdAvantiClick()
{
    if (m_inMessaggio)
        return; // a tick while a message is open waits for the answer
    TypedRecordFile<AutomezzoRecord> f(autoparco::archivePath());
    // A failed open gives -1 and the access error; the timer was running, so avvisa restarts it
    // and the next tick tries again.
    const qint64 n = f.open() ? f.count() : -1;
    if (n < 0) {
        f.close();
        avvisa(true, archive::EditorTexts::accessErrorText());
        return;
    }
    const QString label = text::trim(lblPosizione->text());
    // An empty label starts the show at position 0 and writes "0", so the label read below holds a
    // number.
    if (label.isEmpty()) {
        m_posizione = 0;
        lblPosizione->setText(QStringLiteral("0"));
    } else {
        m_posizione = archive::labelNumber(label);
    }
    // An empty archive ends the show: the timer is stopped before the message, so avvisa does not
    // restart it.
    if (n == 0) {
        lblPosizione->clear();
        f.close();
        Timer->stop();
        avvisa(false, QStringLiteral("L'archivio non contiene nessuna scheda."));
        Timer->stop();
        reject();
        return;
    }
    const qint64 shown = archive::labelNumber(lblPosizione->text());
    // With 3 vehicles, labels 0, 1 and 2 step to 1, 2 and 3 and load each photo. At 3 the label
    // returns to "0" and the last photo stays, so vehicle 1 comes back one tick later.
    if (shown >= 0 && shown < n) {
        AutomezzoRecord r{};
        // A failed read leaves the position and the label untouched, so the next tick retries the
        // same step.
        if (!f.read(m_posizione + 1, r)) {
            f.close();
            avvisa(true, archive::EditorTexts::accessErrorText());
            return;
        }
        m_posizione += 1;
        lblPosizione->setText(QString::number(m_posizione));
        f.close();
        subApriFoto();
        return;
    }
    if (shown == n)
        lblPosizione->setText(QStringLiteral("0"));
    f.close();
}

void TfrmSlideshow_Automezzi::subApriFoto()
{
    QImage img;
    if (autoparco::loadPhoto(lblPosizione->text(), img))
        imgFoto->setPicture(img);
    else
        imgFoto->setPicture(imgBianco);
}
