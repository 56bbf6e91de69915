/*
 * Builds the day booking dialog and keeps its free/booked images in step with the text typed. On
 * Close the day key the caller left in the hidden lblMemory is turned into a slot and the text
 * goes to frmPlanning->scriviGiorno; Cancel just rejects. Whether the day shows as booked follows
 * one rule: the trimmed text is not empty.
 */
#include "planner/frmGiorno.h"

#include "common/Text.h"
#include "common/ui/WindowKit.h"
#include "planner/PlannerFile.h"
#include "planner/frmPlanning.h"
#include "planner/ui/PlannerKit.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using plannerui::verdana;

TfrmGiorno::TfrmGiorno(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmGiorno"));
    setWindowTitle(QStringLiteral(" Prenotazione noleggio veicolo"));
    // A title bar without the system buttons, so the dialog is left through its own buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(660, 425);
    plannerui::sfondo(this);

    auto *pan = new QFrame(this);
    pan->setObjectName(QStringLiteral("shpSfondo"));
    pan->setStyleSheet(QStringLiteral("#shpSfondo { background: white; border: 1px solid white; }"));
    auto *col = new QVBoxLayout(pan);
    col->setContentsMargins(16, 10, 16, 14);
    col->setSpacing(8);
    auto banda = [&](const QString &name, const QString &text, const QString &style) {
        QLabel *l = kit::label(text, pan, name);
        l->setFont(verdana(14));
        l->setAlignment(Qt::AlignCenter);
        l->setFixedHeight(34);
        l->setStyleSheet(style);
        col->addWidget(l);
        return l;
    };
    infCamera = banda(QStringLiteral("infCamera"), QStringLiteral("Veicolo"),
                      QStringLiteral("QLabel { background: black; color: white; border: 1px solid white; }"));
    infGiorno = banda(QStringLiteral("infGiorno"), QStringLiteral("Data prenotazione"),
                      QStringLiteral("QLabel { background: #B7CFE4; color: #A52A2A; border: 1px solid white; }"));
    icoIstruzioni = kit::label(QStringLiteral("Per registrare una prenotazione digitare il nome del cliente nel campo "
                                              "sottostante.\nPer cancellarla svuotare lo stesso campo."),
                               pan, QStringLiteral("icoIstruzioni"));
    icoIstruzioni->setFont(verdana(11));
    icoIstruzioni->setStyleSheet(QStringLiteral("color: #202020;"));
    col->addWidget(icoIstruzioni);

    // rigaPrenotazione hands back the text field, its copy and clear buttons and a frame eff; eff
    // is what goes into the column.
    const auto riga = plannerui::rigaPrenotazione(
        pan, QStringLiteral("border: 2px solid qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 yellow, stop:1 white);"));
    txtPrenotazione = riga.testo;
    cmdClipboard = riga.copia;
    cmdCancella = riga.cancella;
    col->addWidget(riga.eff);

    auto *ind = new QFrame(pan);
    ind->setObjectName(QStringLiteral("Rectangle1"));
    ind->setFixedHeight(119);
    ind->setStyleSheet(QStringLiteral("#Rectangle1 { background: white; border: 1px solid #8EB4D3; }"));
    auto *indBox = new QHBoxLayout(ind);
    indBox->addStretch();
    auto immagine = [&](const QString &name, const QPixmap &pm) {
        auto *l = kit::named(new QLabel(ind), name);
        l->setPixmap(pm);
        indBox->addWidget(l);
        return l;
    };
    // Two pairs of images, calendar and plate; indicatore keeps exactly one pair visible.
    icnLibera = immagine(QStringLiteral("icnLibera"), plannerui::calendario(false, QSize(71, 72)));
    icnOccupata = immagine(QStringLiteral("icnOccupata"), plannerui::calendario(true, QSize(71, 72)));
    indBox->addSpacing(18);
    icoLibera = immagine(QStringLiteral("icoLibera"), plannerui::targa(QStringLiteral("DISPONIBILE"), QColor(0x4C, 0xD1, 0x37), QSize(223, 59)));
    icoOccupata = immagine(QStringLiteral("icoOccupata"), plannerui::targa(QStringLiteral("PRENOTATO"), QColor(0xFF, 0x30, 0x30), QSize(223, 59)));
    indBox->addStretch();
    col->addWidget(ind);

    // Hidden carrier of the day key; its initial text is no key, so slotDiChiave gives -1 and
    // Close writes nothing unless the caller set a key such as "mar_05".
    lblMemory = kit::label(QStringLiteral("lblMemory"), this, QStringLiteral("lblMemory"));
    lblMemory->hide();

    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(12, 12, 12, 12);
    main->addWidget(pan, 1);
    main->addLayout(plannerui::bottoniDialogo(this, btnAnnulla, btnChiudi));

    setTabOrder(txtPrenotazione, btnChiudi);
    setTabOrder(btnChiudi, btnAnnulla);
    // Re-evaluated on every keystroke; the call at the end of the constructor picks the pair shown
    // before any text arrives.
    connect(txtPrenotazione, &QLineEdit::textChanged, this, [this] { indicatore(); });
    connect(btnChiudi, &QPushButton::clicked, this, [this] { btnChiudiClick(); });
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });
    kit::noAutoDefault(this);
    indicatore();
}

void TfrmGiorno::indicatore()
{
    // Blank-only text counts as free, so "   " shows DISPONIBILE.
    const bool occupato = !text::trim(txtPrenotazione->text()).isEmpty();
    icoLibera->setVisible(!occupato);
    icnLibera->setVisible(!occupato);
    icoOccupata->setVisible(occupato);
    icnOccupata->setVisible(occupato);
}

void TfrmGiorno::btnChiudiClick()
{
    // The text goes to scriviGiorno untrimmed; the dialog is accepted even when the key is unknown
    // or frmPlanning is not set.
    const int slot = planner::slotDiChiave(text::trim(lblMemory->text()));
    if (slot >= 0 && frmPlanning)
        frmPlanning->scriviGiorno(slot, txtPrenotazione->text());
    accept();
}

void TfrmGiorno::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as a restore after minimising;
    // only a show requested by the program puts the cursor in the booking text.
    if (!event->spontaneous())
        txtPrenotazione->setFocus();
}
