/*
 * Builds the "Altre informazioni" dialog with four boxes captioned Altezza, Larghezza, Lunghezza
 * and Scadenza, held by txtConsumo, txtAderenza, txtRumore and txtOnde in that order. imposta
 * fills the boxes. "Applica e chiudi" passes their trimmed texts in the same order to the applica
 * callback and then accepts, while "Annulla" only rejects, so the caller gets the texts only
 * through applica.
 */
#include "warehouse/frmDatiPneumatici.h"

#include "common/Text.h"
#include "common/ui/FocusHighlight.h"
#include "common/ui/WindowKit.h"
#include "dialogs/ui/DialogKit.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>

TfrmDatiPneumatici::TfrmDatiPneumatici(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmDatiPneumatici"));
    // Every box gets the same font, a minimum width of 220 and a typing rule of at most 30
    // characters.
    auto casella = [this](const QString &name) {
        auto *e = kit::named(new QLineEdit(this), name);
        e->setFont(dlgkit::font(QStringLiteral("Verdana"), 13, false));
        e->setMinimumWidth(220);
        kit::setTypingRule(e, kit::limit(30));
        return e;
    };
    txtConsumo = casella(QStringLiteral("txtConsumo"));
    txtAderenza = casella(QStringLiteral("txtAderenza"));
    txtRumore = casella(QStringLiteral("txtRumore"));
    txtOnde = casella(QStringLiteral("txtOnde"));
    btnAnnulla = dlgkit::button(QStringLiteral("Annulla"), this, QStringLiteral("btnAnnulla"));
    btnApplica = dlgkit::button(QStringLiteral("Applica e chiudi"), this, QStringLiteral("btnApplica"));

    auto *testata = kit::label(QStringLiteral("Inserire i dati, fare clic su Applica e chiudi e poi sul pulsante Salva "
                                              "per salvare le modifiche."),
                               this);
    testata->setWordWrap(true);
    testata->setStyleSheet(QStringLiteral("QLabel { background: white; font: 13px 'Verdana'; padding: 10px; }"));
    auto *figura = new QLabel(this);
    figura->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(64, 64));
    figura->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto *griglia = new QGridLayout;
    // The picture spans all four grid rows of column 0, to the left of the boxes.
    griglia->addWidget(figura, 0, 0, 4, 1);
    const std::pair<QLineEdit *, const char *> caselle[] = {
        {txtConsumo, "Altezza:"}, {txtAderenza, "Larghezza:"}, {txtRumore, "Lunghezza:"}, {txtOnde, "Scadenza:"}};
    for (int i = 0; i < 4; ++i) {
        // Each caption sits above its box, two per band. Box 0 goes to rows 0 and 1 in column 1,
        // box 1 to the same rows in column 2, and boxes 2 and 3 to rows 2 and 3.
        const int riga = (i / 2) * 2;
        const int colonna = 1 + i % 2;
        griglia->addWidget(kit::label(QString::fromUtf8(caselle[i].second), this), riga, colonna);
        griglia->addWidget(caselle[i].first, riga + 1, colonna);
    }
    griglia->setHorizontalSpacing(24);
    griglia->setContentsMargins(16, 16, 16, 16);
    auto *piede = new QHBoxLayout;
    piede->addStretch(1);
    piede->addWidget(btnAnnulla);
    piede->addWidget(btnApplica);
    piede->setContentsMargins(12, 8, 12, 8);
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(testata);
    v->addLayout(griglia);
    v->addStretch(1);
    v->addLayout(piede);
    setMinimumSize(654, 317);
    dlgkit::dialogFrame(this, QStringLiteral(" Altre informazioni"));
    // The tab order follows the boxes in the same order as the values.
    setTabOrder(txtConsumo, txtAderenza);
    setTabOrder(txtAderenza, txtRumore);
    setTabOrder(txtRumore, txtOnde);

    for (QLineEdit *e : {txtConsumo, txtAderenza, txtRumore, txtOnde})
        focus::eff(e);
    kit::enterChain({txtConsumo, txtAderenza, txtRumore, txtOnde, btnApplica});
    connect(btnApplica, &QPushButton::clicked, this, &TfrmDatiPneumatici::btnApplicaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmDatiPneumatici::btnAnnullaClick);
}

void TfrmDatiPneumatici::imposta(const QStringList &valori)
{
    const QList<QLineEdit *> caselle = {txtConsumo, txtAderenza, txtRumore, txtOnde};
    // Value 0 goes to Altezza and value 3 to Scadenza. A missing entry clears its box and any
    // entries after the fourth are ignored.
    for (int i = 0; i < caselle.size(); ++i)
        caselle[i]->setText(text::trim(valori.value(i)));
}

void TfrmDatiPneumatici::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only a show requested by the program moves the focus to the first box; a show coming from
    // the window system leaves the focus where it is.
    if (!event->spontaneous())
        txtConsumo->setFocus();
}

void TfrmDatiPneumatici::btnApplicaClick()
{
    // The four texts go out in the order imposta reads them, so passing them back fills the same
    // boxes. Without a callback the dialog still closes as accepted.
    if (applica)
        applica({text::trim(txtConsumo->text()), text::trim(txtAderenza->text()), text::trim(txtRumore->text()),
                 text::trim(txtOnde->text())});
    accept();
}

void TfrmDatiPneumatici::btnAnnullaClick()
{
    // Cancelling never calls applica, so edits made in the boxes are not passed on.
    reject();
}
