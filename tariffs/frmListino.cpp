/*
 * Builds the price-list window on the generic archive list dialog: a selection page where a
 * price-list name is typed, and a list page with a heading, a total, and drop, print and guide
 * buttons. The single filter compares the typed name with each record's Listino field. Visualizza
 * is the base's search button renamed, and its handler here refreshes the heading and the total.
 * Dropping a line removes it only from the shown model, and printing adds closing lines built from
 * the total label. The last search text is kept in the static s_ultimaRicerca between openings.
 */
#include "tariffs/frmListino.h"

#include "dialogs/frmGuida.h"
#include "common/Text.h"
#include "common/ui/WindowKit.h"
#include "dialogs/ui/DialogKit.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowPlace.h"
#include "tariffs/ListinoTariffe.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace {

lists::ListSettings impostazioni()
{
    // The count text is dropped, the stock instruction is cleared because the panels get their own
    // labels below, and a find with no match is reported as information.
    lists::ListSettings s;
    s.itemWidth = 1400;
    s.countText = nullptr; // the total has its own label
    s.instruction.clear();
    s.emptyFindKind = platform::MsgKind::Information;
    return s;
}

QPushButton *pulsante(QWidget *parent, const QString &name, const QString &text)
{
    // Neither auto-default nor default, so Enter typed in the filter or find box does not press
    // this button.
    auto *b = kit::named(new QPushButton(text, parent), name);
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

} // namespace

TfrmListino::TfrmListino(QWidget *owner)
    : ArchiveListDialog(owner, QStringLiteral("frmListino"), QStringLiteral(" Rotalis R.V.D. 5.0 - Listino Tariffe Noleggio"),
                        impostazioni(), &s_ultimaRicerca)
{
    platform::maximise(this);
    archivePath = tariffe::archivePath;
    lineOf = [](const TariffaRecord &r, lists::ListLine &l) { tariffe::lineaListino(r, l); };

    // Selection panel: the price-list name is the one filter, on Listino.
    txtTipologia = addFilter(QStringLiteral("txtTipologia"), QString(),
                             [](const TariffaRecord &r) { return lists::stored(r.Listino); });
    txtTipologia->setStyleSheet(QStringLiteral("QLineEdit { font: bold 22px 'Verdana'; padding: 2px; }"));
    txtTipologia->setMinimumWidth(420);
    // The selection page opens with the cursor in the price-list name box.
    setFirstFocus(txtTipologia);
    // The base's search button is reused rather than replaced, so the search the base wires to it
    // keeps running.
    btnVisualizza = btnCerca;
    btnVisualizza->setObjectName(QStringLiteral("btnVisualizza"));
    btnVisualizza->setText(QStringLiteral("Visualizza"));
    // Cancel is hidden.
    btnAnnulla->hide();
    auto *avvio = static_cast<QBoxLayout *>(panAvvio->layout());
    auto *titolo = kit::label(QStringLiteral("Listino Tariffe Noleggio"), panAvvio);
    titolo->setStyleSheet(QStringLiteral("QLabel { font: bold 20px 'Verdana'; color: #3B5B7E; }"));
    // Index 0 puts the title above everything; after that insert, indices 2 and 3 place the two
    // instructions after the item that was first.
    avvio->insertWidget(0, titolo);
    avvio->insertWidget(2, kit::label(QStringLiteral("Indicare il nome di un listino e premere il pulsante Visualizza."), panAvvio));
    avvio->insertWidget(3, kit::label(QStringLiteral("Per ottenere l'elenco di tutti i listini in archivio, premere il "
                                                     "pulsante Visualizza senza indicare alcun nome."),
                                      panAvvio));
    btnGuida = kit::pictureButton(panAvvio, QStringLiteral("btnGuida"), QStringLiteral("Guida"),
                                  style()->standardIcon(QStyle::SP_DialogHelpButton));
    imgEsci = kit::pictureButton(panAvvio, QStringLiteral("imgEsci"), QStringLiteral("Esci"),
                                 style()->standardIcon(QStyle::SP_DialogCloseButton));
    // "Esci" at the left, where the list page has it; the guide beside
    // "Visualizza" at the right.
    auto *avvioPulsanti = static_cast<QBoxLayout *>(avvio->itemAt(avvio->count() - 1)->layout());
    avvioPulsanti->insertWidget(0, imgEsci);
    avvioPulsanti->addWidget(btnGuida);

    // List panel: heading, instructions, total, drop, print, exit.
    auto *cont = static_cast<QBoxLayout *>(panContainer->layout());
    auto *testata = new QHBoxLayout;
    testata->addWidget(kit::label(QStringLiteral("Listino selezionato:"), panContainer));
    titTipologia = kit::label(QStringLiteral("Tutti i listini in archivio."), panContainer, QStringLiteral("titTipologia"));
    titTipologia->setStyleSheet(QStringLiteral("QLabel { font: bold 16px 'Verdana'; }"));
    testata->addWidget(titTipologia, 1);
    // The heading row goes at the top of the list panel; the two find instructions then land at 2
    // and 3, after the item that was first.
    cont->insertLayout(0, testata);
    cont->insertWidget(2, kit::label(QStringLiteral("Immettere una o più parole consecutive presenti nella scheda in "
                                                    "elenco da cercare e premere il pulsante Trova."),
                                     panContainer));
    cont->insertWidget(3, kit::label(QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di "
                                                    "ricerca, fare di nuovo clic su Trova."),
                                     panContainer));
    // The last item of the container's layout is taken as the bottom button row.
    auto *fondo = static_cast<QBoxLayout *>(cont->itemAt(cont->count() - 1)->layout());
    btnElimina = pulsante(panContainer, QStringLiteral("btnElimina"), QStringLiteral("Elimina voce selezionata"));
    btnStampa->setText(QStringLiteral("Stampa listino tariffe"));
    // The base's close button becomes Esci, keeping its place at index 0 of the bottom row.
    btnEsci = btnChiudi;
    btnEsci->setObjectName(QStringLiteral("btnEsci"));
    btnEsci->setText(QStringLiteral("Esci"));
    lblTotale = kit::label(QStringLiteral("0"), panContainer, QStringLiteral("lblTotale"));
    lblTotale->setStyleSheet(QStringLiteral("QLabel { font: bold 14px 'Verdana'; }"));
    imgGuida = kit::pictureButton(panContainer, QStringLiteral("imgGuida"), QStringLiteral("Guida"),
                                  style()->standardIcon(QStyle::SP_DialogHelpButton));
    // After "Esci", which stands at the left as in every list.
    fondo->insertWidget(1, kit::label(QStringLiteral("Totale tariffe in listino:"), panContainer));
    // With Esci at index 0, the caption, the total and the drop button take indices 1 to 3; the
    // guide goes at the end.
    fondo->insertWidget(2, lblTotale);
    fondo->insertWidget(3, btnElimina);
    fondo->addWidget(imgGuida);
    // The find box in the tariff editor's Verdana 13.
    txtTrova->setFont(dlgkit::font(QStringLiteral("Verdana"), 13, false));

    // "Visualizza" runs the base's search first; then the heading and total.
    connect(btnVisualizza, &QPushButton::clicked, this, &TfrmListino::btnVisualizzaClick);
    connect(btnElimina, &QPushButton::clicked, this, &TfrmListino::btnEliminaClick);
    connect(imgEsci, &QToolButton::clicked, this, &QDialog::reject);
    connect(btnGuida, &QToolButton::clicked, this, &TfrmListino::guidaClick);
    connect(imgGuida, &QToolButton::clicked, this, &TfrmListino::guidaClick);
}

void TfrmListino::btnVisualizzaClick()
{
    // The heading comes from the typed name, e.g. an empty name gives the all-lists text from
    // titoloListino, and the total is the count of lines the search left, e.g. 12 lines show "12".
    titTipologia->setText(tariffe::titoloListino(txtTipologia->text()));
    lblTotale->setText(QString::number(lines().size()));
}

void TfrmListino::btnEliminaClick()
{
    // selectedRow is negative when no line is selected; then only a warning is shown.
    const int row = selectedRow();
    if (row < 0) {
        platform::avviso(QStringLiteral("Attenzione: selezionare dall'elenco la voce che si vuole eliminare prima di "
                                        "premere il pulsante di cancellazione."),
                         this);
        return;
    }
    // The line leaves the view model only, and the total is counted again so it matches what is
    // shown.
    model()->removeLine(row);
    lblTotale->setText(QString::number(lines().size()));
}

void TfrmListino::guidaClick()
{
    TfrmGuida::mostra(this, tariffe::titoloGuidaListino(), tariffe::testoGuidaListino());
}

QString TfrmListino::printedTitle() const
{
    // The printed title is built from the heading label, so it names the same list the window
    // shows.
    return tariffe::titoloStampaListino(titTipologia->text());
}

QStringList TfrmListino::printedLines() const
{
    // The closing lines take the total label's text, which btnEliminaClick keeps equal to the
    // number of lines after each drop.
    return lines() + tariffe::chiusuraStampaListino(lblTotale->text());
}
