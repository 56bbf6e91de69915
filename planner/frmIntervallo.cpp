/*
 * Builds the interval booking dialog: a start and an end group, each with a day picker, a month
 * picker and a year label, and the customer's text. The event filter makes the four pickers
 * list-only and lights a yellow frame round the focused one. On Close the picker texts and year
 * labels go into planner::Intervallo and verificaIntervallo checks them; a failure shows its
 * message and focuses the field it names, a pass asks for confirmation and then writes the same
 * text into every slot through frmPlanning->scriviGiorno.
 */
#include "planner/frmIntervallo.h"

#include "common/Text.h"
#include "common/ui/WindowKit.h"
#include "planner/Prenotazioni.h"
#include "planner/frmPlanning.h"
#include "planner/ui/PlannerKit.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using plannerui::verdana;

TfrmIntervallo::TfrmIntervallo(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmIntervallo"));
    setWindowTitle(QStringLiteral(" Prenotazione noleggio veicolo per intervallo di tempo"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(778, 366);
    kit::windowBackground(this, QColor(0xE6, 0xE6, 0xE6));

    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(12, 12, 12, 12);
    col->setSpacing(8);
    infCamera = kit::label(QStringLiteral("Veicolo"), this, QStringLiteral("infCamera"));
    infCamera->setFont(verdana(14));
    infCamera->setAlignment(Qt::AlignCenter);
    infCamera->setFixedHeight(34);
    infCamera->setStyleSheet(QStringLiteral("QLabel { background: #000080; color: white; }"));
    col->addWidget(infCamera);
    lblCampo03 = kit::label(QStringLiteral("Indicare l'intervallo di tempo relativo al periodo da prenotare."), this,
                            QStringLiteral("lblCampo03"));
    lblCampo03->setFont(verdana(12));
    col->addWidget(lblCampo03);

    // Builds one date group and returns its widgets through the reference parameters, so the same
    // code fills both the start and the end members.
    auto gruppo = [&](QGroupBox *&grp, const char *name, const char *title, QComboBox *&giorno, const char *nGiorno,
                      QFrame *&effG, const char *nEffG, QComboBox *&mese, const char *nMese, QFrame *&effM,
                      const char *nEffM, QLabel *&anno, const char *nAnno, QLabel *&data, const char *nData) {
        grp = kit::named(new QGroupBox(QString::fromUtf8(title), this), QLatin1String(name));
        grp->setFont(verdana(12));
        auto *g = new QGridLayout(grp);
        g->setHorizontalSpacing(10);
        // Each picker sits in a holder 8 pixels larger than itself, moved 4 pixels in, with the
        // highlight frame filling the holder behind it; shown, the frame appears as a 4-pixel
        // yellow border. With w = 70 the holder is 78 wide.
        auto picker = [&](QComboBox *&c, const char *n, QFrame *&eff, const char *ne, const QStringList &voci, int w,
                          int colonna, const char *caption) {
            QLabel *cap = kit::label(QString::fromUtf8(caption), grp);
            cap->setFont(verdana(12));
            // The highlight lies behind the picker and shows round it.
            auto *posto = new QWidget(grp);
            eff = kit::named(new QFrame(posto), QLatin1String(ne));
            eff->setStyleSheet(QStringLiteral("QFrame { background: yellow; border-radius: 3px; }"));
            eff->hide();
            c = kit::named(new QComboBox(posto), QLatin1String(n));
            c->addItems(voci);
            // Starts with no item chosen, so currentText is empty and verificaIntervallo reports
            // an untouched picker.
            c->setCurrentIndex(-1);
            c->setFont(verdana(12, true));
            c->setFixedWidth(w);
            c->setMaxVisibleItems(12);
            c->adjustSize();
            c->move(4, 4);
            posto->setFixedSize(w + 8, c->height() + 8);
            eff->setGeometry(posto->rect());
            // The dialog filters this picker's events in eventFilter.
            c->installEventFilter(this);
            g->addWidget(cap, 0, colonna);
            g->addWidget(posto, 1, colonna);
        };
        picker(giorno, nGiorno, effG, nEffG, planner::vociGiorni(), 70, 0, "Giorno:");
        picker(mese, nMese, effM, nEffM, planner::vociMesi(), 150, 1, "Mese:");
        anno = kit::label(QStringLiteral("ANNO"), grp, QLatin1String(nAnno));
        anno->setFont(verdana(18, true));
        g->addWidget(anno, 1, 2);
        // Hidden; Close puts here the dates it built ("05/03/2025"), empty when the check stopped
        // before building them.
        data = kit::label(QString(), grp, QLatin1String(nData));
        data->hide();
        g->setColumnStretch(3, 1);
    };
    auto *date = new QHBoxLayout;
    gruppo(grpDataInizio, "grpDataInizio", " Data inizio intervallo: ", txtGiornoInizio, "txtGiornoInizio",
           effGiornoInizio, "effGiornoInizio", txtMeseInizio, "txtMeseInizio", effMeseInizio, "effMeseInizio",
           lblAnnoInizio, "lblAnnoInizio", lblDataInizio, "lblDataInizio");
    gruppo(grpDataFine, "grpDataFine", " Data fine intervallo: ", txtGiornoFine, "txtGiornoFine", effGiornoFine,
           "effGiornoFine", txtMeseFine, "txtMeseFine", effMeseFine, "effMeseFine", lblAnnoFine, "lblAnnoFine",
           lblDataFine, "lblDataFine");
    date->addWidget(grpDataInizio);
    date->addWidget(grpDataFine);
    col->addLayout(date);

    lblCampo02 = kit::label(QStringLiteral("Indicare il nome del cliente nel campo sottostante."), this,
                            QStringLiteral("lblCampo02"));
    lblCampo02->setFont(verdana(12, true));
    col->addWidget(lblCampo02);
    const auto riga = plannerui::rigaPrenotazione(this, QString());
    txtPrenotazione = riga.testo;
    cmdClipboard = riga.copia;
    cmdCancella = riga.cancella;
    col->addWidget(riga.eff);
    col->addStretch();

    col->addLayout(plannerui::bottoniDialogo(this, btnAnnulla, btnChiudi));
    lblMemory = kit::label(QStringLiteral("lblMemory"), this, QStringLiteral("lblMemory"));
    lblMemory->hide();

    // Tab follows the fields from start day to end month, then the text, Close and Cancel.
    setTabOrder(txtGiornoInizio, txtMeseInizio);
    setTabOrder(txtMeseInizio, txtGiornoFine);
    setTabOrder(txtGiornoFine, txtMeseFine);
    setTabOrder(txtMeseFine, txtPrenotazione);
    setTabOrder(txtPrenotazione, btnChiudi);
    setTabOrder(btnChiudi, btnAnnulla);
    kit::enterMovesTo(txtPrenotazione, btnChiudi);
    connect(btnChiudi, &QPushButton::clicked, this, [this] { btnChiudiClick(); });
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });
    kit::noAutoDefault(this);
}

QWidget *TfrmIntervallo::prossimo(QComboBox *picker) const
{
    // Where Enter sends the focus; the end month and any other combo box lead to the booking text.
    if (picker == txtGiornoInizio)
        return txtMeseInizio;
    if (picker == txtMeseInizio)
        return txtGiornoFine;
    if (picker == txtGiornoFine)
        return txtMeseFine;
    return txtPrenotazione;
}

QFrame *TfrmIntervallo::evidenza(QComboBox *picker) const
{
    // Any combo box other than the first three gets the end month's frame; only the four pickers
    // have this filter installed.
    if (picker == txtGiornoInizio)
        return effGiornoInizio;
    if (picker == txtMeseInizio)
        return effMeseInizio;
    if (picker == txtGiornoFine)
        return effGiornoFine;
    return effMeseFine;
}

// The pickers take a value from their drop-down list only: typed keys and
// the mouse wheel change nothing. Enter moves along; Backspace and Delete
// empty the picker.
bool TfrmIntervallo::eventFilter(QObject *watched, QEvent *event)
{
    // Events of widgets other than combo boxes go to QDialog's handling unchanged.
    auto *picker = qobject_cast<QComboBox *>(watched);
    if (!picker)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *k = static_cast<QKeyEvent *>(event);
        switch (k->key()) {
        // Enter is consumed after moving the focus, so the picker and the dialog do not see it.
        case Qt::Key_Return:
        case Qt::Key_Enter:
            prossimo(picker)->setFocus();
            return true;
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
            // Index -1 empties the picker, the same state as at start.
            picker->setCurrentIndex(-1);
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Escape:
            // Let through so focus traversal and Escape's reject still work.
            return false;
        default:
            // Every other key, letters and arrows included, is swallowed, so the keyboard does not
            // change the value.
            return true;
        }
    }
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::Wheel:
        // ShortcutOverride passes (false) while input-method text and wheel turns are swallowed
        // (true).
        return event->type() != QEvent::ShortcutOverride;
    case QEvent::FocusIn:
        // Returning false lets the picker handle its focus change as usual.
        evidenza(picker)->show();
        return false;
    case QEvent::FocusOut:
        evidenza(picker)->hide();
        return false;
    default:
        return false;
    }
}

void TfrmIntervallo::btnChiudiClick()
{
    using Campo = planner::EsitoIntervallo::Campo;
    // Cleared first so the labels end up holding only what this check built.
    lblDataInizio->clear();
    lblDataFine->clear();
    // The years come from the labels, not from the pickers.
    planner::Intervallo in{txtGiornoInizio->currentText(), txtMeseInizio->currentText(), lblAnnoInizio->text(),
                           txtGiornoFine->currentText(),   txtMeseFine->currentText(),   lblAnnoFine->text(),
                           txtPrenotazione->text()};
    const planner::EsitoIntervallo e = planner::verificaIntervallo(in);
    lblDataInizio->setText(e.dataInizio);
    lblDataFine->setText(e.dataFine);
    if (!e.ok) {
        platform::showMessage(e.tipo, e.messaggio, this);
        QWidget *focus = nullptr;
        // Campo::Nessuno, the inverted interval, leaves the focus where it is.
        switch (e.focus) {
        case Campo::GiornoInizio: focus = txtGiornoInizio; break;
        case Campo::MeseInizio: focus = txtMeseInizio; break;
        case Campo::GiornoFine: focus = txtGiornoFine; break;
        case Campo::MeseFine: focus = txtMeseFine; break;
        case Campo::Testo: focus = txtPrenotazione; break;
        case Campo::Nessuno: break;
        }
        if (focus)
            focus->setFocus();
        return;
    }
    // Refusing leaves the dialog open and nothing written.
    if (!platform::conferma(planner::domandaIntervallo(e.dataInizio, e.dataFine), this))
        return;
    // Each slot, in calendar order, gets the same untrimmed text; the dialog is accepted even when
    // frmPlanning is not set.
    if (frmPlanning)
        for (int slot : e.giorni)
            frmPlanning->scriviGiorno(slot, txtPrenotazione->text());
    accept();
}

void TfrmIntervallo::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // As in the day dialog, only a show requested by the program puts the cursor in the booking
    // text.
    if (!event->spontaneous())
        txtPrenotazione->setFocus();
}
