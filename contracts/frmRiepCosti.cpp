/*
 * A summary list built on ListDialog. Its settings turn off filters and sorting and keep a
 * double-click from choosing a line. The constructor adds a header with the total, the period and
 * the plate above the list, reuses the base closing button as "Esci", puts a guide button in the
 * bottom row and sends Stampa through a check and a confirmation. gatherLines fills the buffer
 * from the contract file in lblFile using the launcher's filters and dates; printedLines gives the
 * rows to print.
 */
#include "contracts/frmRiepCosti.h"

#include "common/Text.h"
#include "common/ui/WindowKit.h"
#include "contracts/GuidaIncassi.h"
#include "contracts/RiepilogoIncassi.h"
#include "dialogs/frmGuida.h"
#include "platform/ui/MessageBox.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace {
lists::ListSettings impostazioni()
{
    lists::ListSettings s;
    s.hasFilters = false;
    s.sorted = false;
    s.countText = nullptr;
    s.instruction = QStringLiteral("Immettere una o più parole consecutive presenti nella scheda in elenco da cercare e "
                                   "premere il pulsante Trova.\nPer spostarsi sulla voce successiva contenente la stessa "
                                   "chiave di ricerca, fare di nuovo clic su Trova.");
    s.printTitle = QStringLiteral("Riepilogo incassi");
    s.enterInFindMovesToTrova = false;
    s.reportFillFailure = true;
    s.accessErrorText = QStringLiteral("Attenzione: il file di archivio non risulta accessibile.");
    s.doubleClickChooses = false; // the summary hands nothing back
    return s;
}

QLabel *valore(const QString &text, QWidget *parent, const QString &name)
{
    QLabel *l = kit::label(text, parent, name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setStyleSheet(QStringLiteral("QLabel { color: #800000; font: bold 14px 'Verdana'; }"));
    return l;
}
} // namespace

// The static UltimaRicerca is passed by address, so every instance shares one string.
TfrmRiepCosti::TfrmRiepCosti(QWidget *owner)
    : ListDialog(owner, QStringLiteral("frmRiepCosti"), QStringLiteral(" Rotalis R.V.D. 5.0 - Riepilogo Incassi"),
                 impostazioni(), &UltimaRicerca)
{
    setWindowState(Qt::WindowMaximized);
    lblFile = kit::label(QString(), this, QStringLiteral("lblFile"));
    lblFile->hide();
    auto *box = new QWidget(panContainer);
    auto *g = new QGridLayout(box);
    lblTotCosti = valore(QStringLiteral("0,00"), box, QStringLiteral("lblTotCosti"));
    lblIntervallo = valore(QStringLiteral("Dal gg/mm/aaaa al gg/mm/aaaa"), box, QStringLiteral("lblIntervallo"));
    lblTipologia = kit::label(QStringLiteral("Targa veicolo:"), box, QStringLiteral("lblTipologia"));
    titTipologia = valore(QStringLiteral("- - -"), box, QStringLiteral("titTipologia"));
    g->addWidget(kit::label(QStringLiteral("Totale importi incassati:"), box), 0, 0);
    g->addWidget(lblTotCosti, 0, 1);
    g->addWidget(kit::label(QStringLiteral("Intervallo selezionato:"), box), 1, 0);
    g->addWidget(lblIntervallo, 1, 1);
    g->addWidget(lblTipologia, 2, 0);
    g->addWidget(titTipologia, 2, 1);
    // The header goes first in the container only when its layout is a box layout; otherwise it is
    // never placed.
    if (auto *l = qobject_cast<QBoxLayout *>(panContainer->layout()))
        l->insertWidget(0, box);
    btnStampa->setText(QStringLiteral("Stampa riepilogo"));
    // No new button is made: btnEsci is the base's btnChiudi, given a new name and caption.
    btnEsci = btnChiudi;
    btnEsci->setObjectName(QStringLiteral("btnEsci"));
    btnEsci->setText(QStringLiteral("Esci"));
    imgGuida = kit::pictureButton(panContainer, QStringLiteral("imgGuida"), QStringLiteral("Guida"),
                                  style()->standardIcon(QStyle::SP_DialogHelpButton));
    // The guide button joins the last item of the container's layout, but only when that item is
    // itself a box layout.
    if (auto *cont = qobject_cast<QBoxLayout *>(panContainer->layout()))
        if (auto *fondo = qobject_cast<QBoxLayout *>(cont->itemAt(cont->count() - 1)->layout()))
            fondo->addWidget(imgGuida);
    // Drops every connection from btnStampa to this dialog, the base print handler included.
    // Printing then runs only through stampaClick, which calls btnStampaClick after its checks.
    disconnect(btnStampa, nullptr, this, nullptr);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmRiepCosti::stampaClick);
    connect(imgGuida, &QToolButton::clicked, this, &TfrmRiepCosti::imgGuidaClick);
}

bool TfrmRiepCosti::gatherLines(const lists::Filters &, lists::LineBuffer &lines)
{
    // Counts the non-empty filters, from 0 to 2: a tax code with no plate shows "1".
    lblConta->setText(QString::number(int(!text::trim(codFisc).isEmpty()) + int(!text::trim(targa).isEmpty())));
    titTipologia->setText(text::trim(targa).isEmpty() ? QStringLiteral("- - -") : text::trim(targa));
    const contratti::Incassi i =
        contratti::riepilogoIncassi(text::trim(lblFile->text()), codFisc, targa, dal, al, lines);
    // If the file could not be read, the total goes back to "0,00", the period label is left as it
    // was, and false is returned.
    if (!i.letto) {
        lblTotCosti->setText(QStringLiteral("0,00"));
        return false;
    }
    lblTotCosti->setText(i.totale);
    lblIntervallo->setText(contratti::intervalloIncassi(dal, al));
    if (i.scartati > 0)
        platform::avviso(contratti::avvisoScartati(i.scartati), this);
    return true;
}

QStringList TfrmRiepCosti::printedLines() const
{
    // Prints the period and the total as the header labels show them now.
    return contratti::righeStampaIncassi(lines(), lblIntervallo->text(), lblTotCosti->text());
}

void TfrmRiepCosti::stampaClick()
{
    // An empty list is refused before any confirmation is asked.
    if (lineCount() == 0) {
        platform::avviso(QStringLiteral("Operazione di stampa non applicabile: il riepilogo non contiene nessuna voce."), this);
        return;
    }
    if (!platform::conferma(QStringLiteral("Si vuole stampare il presente riepilogo?"), this))
        return;
    // Only after both checks does the base print run.
    btnStampaClick();
}

void TfrmRiepCosti::imgGuidaClick()
{
    TfrmGuida::mostra(this, contratti::titoloGuidaIncassi(), contratti::testoGuidaIncassi());
}
