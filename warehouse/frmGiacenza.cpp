/*
 * Builds the stock update dialog: the current stock, a quantity to add or subtract, and a
 * read-only total, laid out under a title with Apply and Cancel buttons. The add-or-subtract mode
 * travels as the text of lblAggiunta. calcolaTotale receives that text together with the three
 * boxes and answers with all three rewritten. Apply first recomputes the total, then passes it
 * trimmed to the applica callback set by the caller, then closes the dialog as accepted. Cancel
 * only rejects, so the caller's stock is left as it was.
 */
#include "warehouse/frmGiacenza.h"

#include "common/Text.h"
#include "common/ui/MoneyField.h"
#include "common/ui/WindowKit.h"
#include "dialogs/ui/DialogKit.h"
#include "warehouse/CalcoliMagazzino.h"
#include "warehouse/ui/FiltroCifre.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Digits only; a box already holding more than 15 characters starts afresh
// with the next key (a digit then stands alone in it). Leaving it normalises it.
void filtroGiacenza(QLineEdit *box, const QString &nome)
{
    // The lambda given to filtroCifre empties the box whenever giacenzaDaRicominciare accepts the
    // box's current text.
    magazzino::filtroCifre(box, -1, [box] {
        if (magazzino::giacenzaDaRicominciare(box->text()))
            box->clear();
    });
    // nome is handed to the normalisation as the box's caption, and the whole-number stock variant
    // sets the form the text takes on leaving.
    money::normalizzaInUscita(box, nome, VarianteImporto::numeroInteroGiacenza());
}

QLineEdit *casella(QWidget *parent, const QString &name)
{
    // Each box starts at "0", right-aligned like a number, in bold Verdana 13.
    auto *e = kit::named(new QLineEdit(QStringLiteral("0"), parent), name);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setFont(dlgkit::font(QStringLiteral("Verdana"), 13, true));
    return e;
}

} // namespace

TfrmGiacenza::TfrmGiacenza(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmGiacenza"));
    txtGiacenza = casella(this, QStringLiteral("txtGiacenza"));
    // Starts with the add mode's text; apriGiacenza overwrites it with the mode chosen in the
    // editor.
    lblAggiunta = kit::label(magazzino::modoAggiunta(), this, QStringLiteral("lblAggiunta"));
    txtAggiunta = casella(this, QStringLiteral("txtAggiunta"));
    btnTotale = dlgkit::button(QStringLiteral("Calcola totale"), this, QStringLiteral("btnTotale"));
    txtTotale = casella(this, QStringLiteral("txtTotale"));
    // Read-only, yet Tab stops on it like on the other boxes.
    txtTotale->setReadOnly(true);
    txtTotale->setFocusPolicy(Qt::StrongFocus);
    txtTotale->setStyleSheet(QStringLiteral("QLineEdit { color: #DC143C; }"));
    btnAggiorna = dlgkit::button(QStringLiteral("Applica e chiudi"), this, QStringLiteral("btnAggiorna"));
    btnChiudi = dlgkit::button(QStringLiteral("Annulla"), this, QStringLiteral("btnChiudi"));

    auto *titolo = kit::label(QStringLiteral("Aggiornamento giacenza"), this, QStringLiteral("lblTitolo"));
    titolo->setStyleSheet(QStringLiteral("QLabel { background: white; font: bold 18px 'Verdana'; padding: 12px; }"));
    auto *griglia = new QGridLayout;
    griglia->addWidget(kit::label(QStringLiteral("Giacenza attuale:"), this), 0, 0);
    griglia->addWidget(txtGiacenza, 0, 1);
    griglia->addWidget(lblAggiunta, 1, 0);
    griglia->addWidget(txtAggiunta, 1, 1);
    griglia->addWidget(btnTotale, 2, 0);
    griglia->addWidget(txtTotale, 2, 1);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    pulsanti->addWidget(btnAggiorna);
    pulsanti->addWidget(btnChiudi);
    auto *v = new QVBoxLayout(this);
    v->addWidget(titolo);
    v->addLayout(griglia);
    v->addStretch(1);
    v->addLayout(pulsanti);
    setMinimumSize(364, 339);
    dlgkit::dialogFrame(this, QStringLiteral(" Aggiornamento giacenza"));

    filtroGiacenza(txtGiacenza, QStringLiteral("Giacenza attuale"));
    filtroGiacenza(txtAggiunta, QStringLiteral("Quantità"));
    setTabOrder(txtGiacenza, txtAggiunta);
    setTabOrder(txtAggiunta, btnTotale);
    setTabOrder(btnTotale, txtTotale);
    setTabOrder(txtTotale, btnAggiorna);
    setTabOrder(btnAggiorna, btnChiudi);
    kit::enterMovesTo(txtGiacenza, txtAggiunta);
    kit::enterMovesTo(txtAggiunta, btnTotale);
    connect(btnTotale, &QPushButton::clicked, this, &TfrmGiacenza::btnTotaleClick);
    connect(btnAggiorna, &QPushButton::clicked, this, &TfrmGiacenza::btnAggiornaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmGiacenza::btnChiudiClick);
}

void TfrmGiacenza::btnTotaleClick()
{
    // The mode is whatever lblAggiunta shows, and the three texts go in as typed; all three boxes
    // are rewritten from the answer, not just the total.
    const magazzino::CampiGiacenza out = magazzino::calcolaTotale(
        lblAggiunta->text(), {txtGiacenza->text(), txtAggiunta->text(), txtTotale->text()});
    txtGiacenza->setText(out.giacenza);
    txtAggiunta->setText(out.aggiunta);
    txtTotale->setText(out.totale);
}

void TfrmGiacenza::btnAggiornaClick()
{
    // Pressing Calcola totale first means the handed-back total always matches the two boxes as
    // they stand, even when the user typed a quantity and never pressed it.
    btnTotale->click();
    if (applica)
        applica(text::trim(txtTotale->text()));
    accept();
}

void TfrmGiacenza::btnChiudiClick()
{
    reject();
}
