/*
 * Shows one help topic in a fixed-size window: a painted banner, a red title, the read-only help
 * text, and a PDF link next to a Chiudi button. Callers go through mostra, which fills in the
 * title and text, runs the dialog modally and destroys it. The link first checks the PDF guide
 * through guida::problema, then asks the desktop to open it.
 */
#include "dialogs/frmGuida.h"

#include "common/ui/WindowKit.h"
#include "dialogs/GuidaPdf.h"
#include "platform/ProgramFolder.h"
#include "platform/Shell.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <memory>

namespace {
// Draws the 640 by 70 banner at run time: a left-to-right gradient with the heading in white bold,
// 16 pixels in from the left and centred vertically.
QPixmap testata()
{
    QPixmap pm(640, 70);
    QPainter p(&pm);
    QLinearGradient g(0, 0, 640, 0);
    g.setColorAt(0, QColor(0x1F, 0x3A, 0x5F));
    g.setColorAt(1, QColor(0x9C, 0xC3, 0xE6));
    p.fillRect(pm.rect(), g);
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(24);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(pm.rect().adjusted(16, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Rotalis R.V.D. 5.0"));
    return pm;
}

// A 24 by 28 red block with PDF written in white, drawn in code and used as the link's icon.
QPixmap iconaPdf()
{
    QPixmap pm(24, 28);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setBrush(QColor(0xC6, 0x28, 0x28));
    p.setPen(Qt::NoPen);
    p.drawRect(0, 0, 24, 28);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(9);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 24, 28), Qt::AlignCenter, QStringLiteral("PDF"));
    return pm;
}
} // namespace

TfrmGuida::TfrmGuida(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmGuida"));
    setWindowTitle(QStringLiteral(" Guida all'utilizzo del software"));

    imgTestata = kit::label(QString(), this, QStringLiteral("imgTestata"));
    imgTestata->setPixmap(testata());
    lblTitolo = kit::label(QStringLiteral("Argomento della guida"), this, QStringLiteral("lblTitolo"));
    QFont tf(QStringLiteral("Arial"));
    tf.setPixelSize(16);
    tf.setBold(true);
    lblTitolo->setFont(tf);
    lblTitolo->setStyleSheet(QStringLiteral("color: #DC143C;"));
    txtGuida = kit::named(new QPlainTextEdit(this), QStringLiteral("txtGuida"));
    txtGuida->setReadOnly(true);
    txtGuida->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtGuida->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QFont gf(QStringLiteral("Verdana"));
    gf.setPixelSize(12);
    gf.setBold(true);
    txtGuida->setFont(gf);
    cmdChiudi = kit::named(new QPushButton(QStringLiteral("Chiudi"), this), QStringLiteral("cmdChiudi"));
    imgPDF = kit::label(QString(), this, QStringLiteral("imgPDF"));
    imgPDF->setPixmap(iconaPdf());
    lnkWeb = kit::label(QStringLiteral("Visualizza guida in formato PDF"), this, QStringLiteral("lnkWeb"));
    QFont lf(QStringLiteral("Tahoma"));
    lf.setPixelSize(14);
    lf.setUnderline(true);
    lnkWeb->setFont(lf);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(imgPDF);
    bottom->addWidget(lnkWeb);
    bottom->addStretch();
    bottom->addWidget(cmdChiudi);
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(12, 12, 12, 12);
    lay->addWidget(imgTestata);
    lay->addWidget(lblTitolo);
    lay->addWidget(txtGuida, 1);
    lay->addLayout(bottom);
    kit::noAutoDefault(this);
    setFixedSize(670, 572);

    kit::linkBehaviour(lnkWeb, imgPDF, [this] { lnkWebClick(); });
    connect(cmdChiudi, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmGuida::setGuida(const QString &testo)
{
    QString t = testo;
    // Carriage returns are dropped so that "\r\n\r\n" leaves one empty line between paragraphs:
    // "A\r\n\r\nB" shows as A, a blank line, then B.
    t.remove(u'\r');
    txtGuida->setPlainText(t);
}

void TfrmGuida::mostra(QWidget *owner, const QString &titolo, const QString &testo)
{
    // The unique_ptr destroys the dialog as soon as execModal returns.
    auto dlg = std::make_unique<TfrmGuida>(owner);
    dlg->lblTitolo->setText(titolo);
    dlg->setGuida(testo);
    platform::execModal(dlg.get());
}

void TfrmGuida::lnkWebClick()
{
    // A missing or broken guide, or a desktop that cannot open it, is said:
    // the user would otherwise wait for a guide that never comes.
    const QString path = guida::percorso();
    const QString problema = guida::problema(path);
    if (!problema.isEmpty()) {
        platform::avviso(problema, this);
        return;
    }
    // The path is wrapped in double quotes so that a folder name with blanks still reaches the
    // desktop as one path; a false return brings up the nonAperta warning.
    if (!TMisc::Open(u'"' + path + u'"'))
        platform::avviso(guida::nonAperta(), this);
}

void TfrmGuida::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Always at its designed size, centred on the screen.
    setFixedSize(670, 572);
    // Centres the window by moving its own centre onto the centre of the available area. With 1920
    // by 1040 at the origin and the 670 by 572 window, (959,519) minus (334,285) puts it at
    // (625,234).
    if (QScreen *sc = screen())
        move(sc->availableGeometry().center() - rect().center());
}
