/*
 * Lets the user choose the company logo: on show the picture read from file, or the built-in one
 * when that read gives a null image, goes into the frame. The browse, no-logo and built-in
 * commands all pass a picture to mostra(), which keeps it at full size in m_logo and shows a copy
 * fitted to the frame. "Applica e chiudi" hands m_logo to logo::salva and closes the dialog.
 * logo::apriImpostazione builds the dialog on the stack, runs it modally and destroys it on
 * return.
 */
#include "dialogs/frmLogo.h"

#include "common/ui/WindowKit.h"
#include "dialogs/ui/DialogKit.h"
#include "dialogs/ui/LogoDitta.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Size the logo is fitted into. imgLogo is 2 pixels larger each way (299 x 186) so that its
// 1-pixel border does not cover the picture.
const QSize cornice(297, 184);

// Paints the 420 x 48 title banner: a horizontal blue gradient that covers the whole pixmap, then
// white text inset 14 pixels from the left and 8 from the right.
QPixmap titolo()
{
    QPixmap pm(420, 48);
    QPainter p(&pm);
    QLinearGradient g(0, 0, pm.width(), 0);
    g.setColorAt(0, QColor(0x1E, 0x5A, 0x9C));
    g.setColorAt(1, QColor(0x7F, 0xB2, 0xE5));
    p.fillRect(pm.rect(), g);
    p.setPen(Qt::white);
    p.setFont(dlgkit::font(QStringLiteral("Verdana"), 18, true));
    p.drawText(pm.rect().adjusted(14, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Logo della Ditta"));
    return pm;
}

// Small pictures of the two picture commands.
QIcon iconaNessunLogo()
{
    // A red circle with a diagonal slash on a transparent background, antialiased.
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xC8, 0x1E, 0x1E), 3));
    p.drawEllipse(QRectF(4, 4, 24, 24));
    p.drawLine(QPointF(8, 24), QPointF(24, 8));
    return QIcon(pm);
}

// A white euro sign centred on a blue disc, transparent outside the disc.
QIcon iconaEuro()
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x1E, 0x4F, 0x91));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(2, 2, 28, 28));
    p.setPen(Qt::white);
    p.setFont(dlgkit::font(QStringLiteral("Arial"), 20, true));
    p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QString(QChar(0x20AC)));
    return QIcon(pm);
}

} // namespace

TfrmLogo::TfrmLogo(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmLogo"));
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(12, 12, 12, 12);
    root->setSpacing(10);

    auto *imgTitolo = new QLabel(this);
    imgTitolo->setObjectName(QStringLiteral("imgTitolo"));
    imgTitolo->setPixmap(titolo());
    root->addWidget(imgTitolo);

    auto *riga = new QHBoxLayout;
    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    // The fixed size keeps the dialog from growing with the picture; mostra() scales down anything
    // larger than cornice.
    imgLogo->setFixedSize(cornice + QSize(2, 2));
    imgLogo->setAlignment(Qt::AlignCenter);
    imgLogo->setFrameShape(QFrame::Box);
    imgLogo->setStyleSheet(QStringLiteral("QLabel#imgLogo { background: white; border: 1px solid #9AA7B5; }"));
    riga->addWidget(imgLogo);

    auto *comandi = new QVBoxLayout;
    imgEuro = kit::pictureButton(this, QStringLiteral("imgEuro"), QString(), iconaEuro());
    imgEuro->setToolButtonStyle(Qt::ToolButtonIconOnly);
    btnCancLogo = kit::pictureButton(this, QStringLiteral("btnCancLogo"), QString(), iconaNessunLogo());
    btnCancLogo->setToolButtonStyle(Qt::ToolButtonIconOnly);
    comandi->addWidget(imgEuro);
    comandi->addWidget(btnCancLogo);
    comandi->addStretch(1);
    riga->addLayout(comandi);
    root->addLayout(riga);

    // Hidden labels holding the built-in and the blank pictures; they take no part in the layout.
    imgTemp = new QLabel(this);
    imgTemp->setObjectName(QStringLiteral("imgTemp"));
    imgTemp->setPixmap(QPixmap::fromImage(logo::incorporato()));
    imgTemp->hide();
    imgBianco = new QLabel(this);
    imgBianco->setObjectName(QStringLiteral("imgBianco"));
    imgBianco->setPixmap(QPixmap::fromImage(logo::bianco()));
    imgBianco->hide();

    btnSfoglia = dlgkit::button(QStringLiteral("Sfoglia..."), this, QStringLiteral("btnSfoglia"));
    btnApplica = dlgkit::button(QStringLiteral("Applica e chiudi"), this, QStringLiteral("btnApplica"));
    btnAnnulla = dlgkit::button(QStringLiteral("Annulla"), this, QStringLiteral("btnAnnulla"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnSfoglia);
    buttons->addStretch(1);
    buttons->addWidget(btnApplica);
    buttons->addWidget(btnAnnulla);
    root->addLayout(buttons);
    // Called after the whole layout is built, so the layout's size constraint can be set.
    dlgkit::dialogFrame(this, QStringLiteral(" Impostazione Logo Ditta"));

    connect(btnSfoglia, &QPushButton::clicked, this, &TfrmLogo::btnSfogliaClick);
    connect(btnCancLogo, &QToolButton::clicked, this, &TfrmLogo::btnCancLogoClick);
    connect(imgEuro, &QToolButton::clicked, this, &TfrmLogo::imgEuroClick);
    connect(btnApplica, &QPushButton::clicked, this, &TfrmLogo::btnApplicaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmLogo::btnAnnullaClick);
}

void TfrmLogo::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example on restore after a minimise.
    // Reloading the file then would throw away a choice not yet applied.
    if (event->spontaneous())
        return;
    const QImage file = logo::leggiFile();
    mostra(file.isNull() ? logo::incorporato() : file);
}

void TfrmLogo::mostra(const QImage &immagine)
{
    // The full-size image is kept, so what is saved is never the scaled preview.
    m_logo = immagine;
    // A 600 x 400 picture would become 276 x 184, since the height limit (184/400 = 0.46) is
    // tighter than the width limit (297/600 = 0.495). Pictures that already fit are shown at their
    // own size and are not enlarged.
    QPixmap pm = QPixmap::fromImage(immagine);
    // Fitted into the frame: a larger picture is scaled down, keeping its shape.
    if (pm.width() > cornice.width() || pm.height() > cornice.height())
        pm = pm.scaled(cornice, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    imgLogo->setPixmap(pm);
}

void TfrmLogo::btnSfogliaClick()
{
    const QString scelto = platform::openFileName(
        this, QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap."), QString(),
        QStringLiteral("Immagine JPEG (*.jpg *.jpeg *.JPG *.JPEG);;Immagine Bitmap (*.bmp *.BMP)"));
    // An empty name means the file dialog was cancelled; the logo shown stays as it is.
    if (scelto.isEmpty())
        return;
    const QImage img = logo::leggiImmagine(scelto);
    // A file that cannot be read as a picture shows the built-in logo instead.
    mostra(img.isNull() ? logo::incorporato() : img);
}

void TfrmLogo::btnCancLogoClick()
{
    mostra(logo::bianco());
}

void TfrmLogo::imgEuroClick()
{
    mostra(logo::incorporato());
}

void TfrmLogo::btnApplicaClick()
{
    // accept() runs whether or not the save succeeded, so the result code does not tell the caller
    // whether the file changed; the warning is the only sign.
    if (!logo::salva(m_logo))
        platform::avviso(QStringLiteral("Attenzione: non è stato possibile salvare il logo della Ditta nel file "
                                        "Logo.bmp.\r\n\r\nIl logo precedente non è stato modificato."),
                         this);
    accept();
}

void TfrmLogo::btnAnnullaClick()
{
    reject();
}

namespace logo {
int apriImpostazione(QWidget *owner)
{
    // On the stack: the dialog is destroyed when execModal returns.
    TfrmLogo dlg(owner);
    return platform::execModal(&dlg);
}
} // namespace logo
