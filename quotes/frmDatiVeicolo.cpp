/*
 * A dialog for six vehicle texts of a quote that passes them back through a shared registry of
 * receivers. btnApplicaClick looks up the receiver by the text of the hidden lblMemory label,
 * sends it the trimmed box texts in caselle() order and then accepts. Annulla rejects without
 * calling any receiver. The box names do not match their captions (txtMarca is labelled "Classe:",
 * txtTarga "Posti:"), so caselle() order, not the names, decides which value goes where.
 */
#include "quotes/frmDatiVeicolo.h"

#include "common/Text.h"
#include "common/ui/FocusHighlight.h"
#include "common/ui/WindowKit.h"
#include "dialogs/ui/DialogKit.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

namespace dativeicolo {
handback::Registry<Valori> &consegne()
{
    // A function-local static, created on first use and shared by every dialog instance.
    static handback::Registry<Valori> registry;
    return registry;
}
} // namespace dativeicolo

TfrmDatiVeicolo::TfrmDatiVeicolo(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmDatiVeicolo"));
    // lblMemory is never shown; its text serves only as the lookup key in btnApplicaClick.
    lblMemory = kit::label(QString(), this, QStringLiteral("lblMemory"));
    lblMemory->hide();

    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(16, 14, 16, 14);
    v->setSpacing(12);
    QLabel *testata = kit::label(QStringLiteral("Inserire i dati, fare clic su Applica e chiudi e poi sul pulsante "
                                                "Salva per salvare le modifiche."),
                                 this, QStringLiteral("lblTestata"));
    testata->setWordWrap(true);
    testata->setFont(dlgkit::font(QStringLiteral("Tahoma"), 13, true));
    v->addWidget(testata);

    auto *corpo = new QHBoxLayout;
    QLabel *immagine = kit::label(QString(), this, QStringLiteral("imgVeicolo"));
    immagine->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(64, 64));
    immagine->setAlignment(Qt::AlignTop);
    corpo->addWidget(immagine);
    auto *g = new QGridLayout;
    g->setHorizontalSpacing(16);
    g->setVerticalSpacing(4);
    // The limits 50 and 30 match the FixedText widths of Veicolo to Posti in PreventivoRecord.
    const struct
    {
        QLineEdit **box;
        const char *name, *caption;
        int length;
    } campi[6] = {
        {&txtVeicolo, "txtVeicolo", "Tipo veicolo:", 50},
        {&txtMarca, "txtMarca", "Classe:", 50},
        {&txtColore, "txtColore", "Ritiro:", 50},
        {&txtImmatricolazione, "txtImmatricolazione", "Riconsegna:", 50},
        {&txtAlimentazione, "txtAlimentazione", "Alimentazione:", 50},
        {&txtTarga, "txtTarga", "Posti:", 30},
    };
    for (int i = 0; i < 6; ++i) {
        auto *e = kit::named(new QLineEdit(this), QString::fromLatin1(campi[i].name));
        e->setMinimumWidth(240);
        kit::setTypingRule(e, kit::limit(campi[i].length));
        *campi[i].box = e;
        QLabel *cap = kit::label(QString::fromUtf8(campi[i].caption), this);
        cap->setFont(dlgkit::font(QStringLiteral("Tahoma"), 12, false));
        // Two columns with each caption above its box: i = 3 goes to column 1, caption on row 2
        // and box on row 3.
        g->addWidget(cap, (i / 2) * 2, i % 2);
        g->addWidget(e, (i / 2) * 2 + 1, i % 2);
    }
    corpo->addLayout(g, 1);
    v->addLayout(corpo);
    for (QLineEdit *e : caselle())
        focus::eff(e);
    // The chain ends on txtVeicolo again, so Enter on the last box moves back to the first.
    kit::enterChain({txtVeicolo, txtMarca, txtColore, txtImmatricolazione, txtAlimentazione, txtTarga, txtVeicolo});

    btnApplica = dlgkit::button(QStringLiteral("Applica e chiudi"), this, QStringLiteral("btnApplica"));
    btnAnnulla = dlgkit::button(QStringLiteral("Annulla"), this, QStringLiteral("btnAnnulla"));
    auto *bottoni = new QHBoxLayout;
    bottoni->addStretch(1);
    bottoni->addWidget(btnApplica);
    bottoni->addWidget(btnAnnulla);
    v->addLayout(bottoni);
    connect(btnApplica, &QPushButton::clicked, this, &TfrmDatiVeicolo::btnApplicaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    dlgkit::dialogFrame(this, QStringLiteral(" Dati veicolo"));
    kit::noAutoDefault(this);
}

std::array<QLineEdit *, 6> TfrmDatiVeicolo::caselle() const
{
    return {txtVeicolo, txtMarca, txtColore, txtImmatricolazione, txtAlimentazione, txtTarga};
}

void TfrmDatiVeicolo::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Focus is set only on shows started by the program, not on spontaneous ones coming from the
    // window system.
    if (!event->spontaneous())
        txtVeicolo->setFocus(Qt::OtherFocusReason);
}

void TfrmDatiVeicolo::btnApplicaClick()
{
    // With no receiver under the key, nothing is delivered but the dialog is still accepted.
    if (const auto consegna = dativeicolo::consegne().find(lblMemory->text())) {
        dativeicolo::Valori valori;
        // Index i of valori matches the box at index i of caselle().
        for (std::size_t i = 0; i < valori.size(); ++i)
            valori[i] = text::trim(caselle()[i]->text());
        consegna(valori, 0);
    }
    accept();
}
