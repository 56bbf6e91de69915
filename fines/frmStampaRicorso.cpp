/*
 * Keeps a table of caller tags, each paired with a function that reads the calling screen's
 * values, and writes the appeal letter from those values. The dialog takes the tag from its hidden
 * lblMemory label, so the caller must set that label before the user presses the button.
 * btnStampaClick looks the tag up, calls the function for the values as they stand now and hands
 * them to creaRicorsoRtf. Registration, removal and lookup all trim the tag, so surrounding spaces
 * never decide a match.
 */
#include "fines/frmStampaRicorso.h"

#include "common/Text.h"
#include "common/ui/WindowKit.h"
#include "dialogs/ui/DialogKit.h"
#include "fines/Ricorso.h"
#include "platform/Shell.h"
#include "platform/ui/MessageBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMap>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace ricorso {

namespace {
QMap<QString, Sorgente> &sorgenti()
{
    // Built on first use, so screens that register while they are being built find the table
    // ready.
    static QMap<QString, Sorgente> m;
    return m;
}
} // namespace

void registra(const QString &tag, Sorgente sorgente)
{
    // QMap::insert replaces the function of a tag that is already present, so registering a screen
    // again keeps a single entry.
    sorgenti().insert(text::trim(tag), std::move(sorgente));
}

void rimuovi(const QString &tag)
{
    sorgenti().remove(text::trim(tag));
}

void creaRicorsoRtf(const multe::Valori &v, QWidget *parent)
{
    // Nothing is written unless the user confirms, and a refusal returns without any message.
    if (!platform::conferma(multe::domandaRicorso(), parent))
        return;
    if (!multe::scriviRicorso(v)) {
        platform::messaggio(multe::erroreRicorso(), parent);
        return;
    }
    // Declining this second question leaves the written file unopened. The path is handed on
    // wrapped in double quotes.
    if (platform::conferma(multe::successoRicorso(), parent))
        TMisc::Open(QLatin1Char('"') + multe::percorsoRicorso() + QLatin1Char('"'));
}

} // namespace ricorso

namespace {

// A letter leaving an envelope, on white.
QPixmap illustrazione()
{
    QPixmap pm(220, 150);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x1E, 0x4F, 0x91), 2));
    p.setBrush(QColor(0xF4, 0xF7, 0xFC));
    p.drawRect(QRectF(60, 14, 100, 110));
    p.setPen(QPen(QColor(0x9A, 0xA8, 0xBC), 2));
    // Six text lines at y = 34, 46, 58, 70, 82 and 94. The last one stops at x 120, which draws
    // the short closing line of a paragraph.
    for (int y = 34; y < 100; y += 12)
        p.drawLine(QPointF(72, y), QPointF(y == 94 ? 120 : 148, y));
    p.setPen(QPen(QColor(0x1E, 0x4F, 0x91), 2));
    p.setBrush(QColor(0xE2, 0xEA, 0xF5));
    // The envelope is drawn after the sheet, so it covers the sheet from y 86 down. The polyline
    // drawn next is the flap.
    const QPolygonF busta({QPointF(30, 86), QPointF(190, 86), QPointF(190, 142), QPointF(30, 142)});
    p.drawPolygon(busta);
    p.drawPolyline(QPolygonF({QPointF(30, 86), QPointF(110, 120), QPointF(190, 86)}));
    p.setPen(QColor(0xC8, 0x1E, 0x1E));
    p.setFont(dlgkit::font(QStringLiteral("Verdana"), 14, true));
    p.drawText(QRectF(120, 96, 70, 20), Qt::AlignCenter, QStringLiteral("RTF"));
    return pm;
}

} // namespace

TfrmStampaRicorso::TfrmStampaRicorso(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmStampaRicorso"));
    dlgkit::dialogFrame(this, QStringLiteral(" Esporta e stampa ricorso contro multa"));

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(16, 16, 16, 16);
    root->setSpacing(12);
    imgEsporta01 = kit::named(new QLabel(this), QStringLiteral("imgEsporta01"));
    imgEsporta01->setPixmap(illustrazione());
    imgEsporta01->setAlignment(Qt::AlignCenter);
    imgEsporta01->setStyleSheet(QStringLiteral("background: white; border: 1px solid #c8d2e0;"));
    root->addWidget(imgEsporta01);

    auto *pulsanti = new QHBoxLayout;
    btnAnnulla = dlgkit::button(QStringLiteral("Annulla"), this, QStringLiteral("btnAnnulla"));
    btnStampa = dlgkit::button(QStringLiteral("Esporta e stampa"), this, QStringLiteral("btnStampa"));
    pulsanti->addStretch();
    pulsanti->addWidget(btnAnnulla);
    pulsanti->addWidget(btnStampa);
    root->addLayout(pulsanti);

    // Hidden because it only carries the caller tag that btnStampaClick reads.
    lblMemory = kit::label(QString(), this, QStringLiteral("lblMemory"));
    lblMemory->hide();

    connect(btnStampa, &QPushButton::clicked, this, &TfrmStampaRicorso::btnStampaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmStampaRicorso::btnAnnullaClick);
    kit::noAutoDefault(this);
}

void TfrmStampaRicorso::btnStampaClick()
{
    const auto it = ricorso::sorgenti().constFind(text::trim(lblMemory->text()));
    // An unknown tag or an empty function leaves the dialog open with nothing written.
    if (it == ricorso::sorgenti().constEnd() || !*it)
        return;
    ricorso::creaRicorsoRtf((*it)(), this);
    // The dialog is accepted once the writer has run, whatever the user answered and whether or
    // not the write succeeded.
    accept();
}

void TfrmStampaRicorso::btnAnnullaClick()
{
    reject();
}
