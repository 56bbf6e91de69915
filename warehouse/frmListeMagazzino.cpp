/*
 * Builds the warehouse's three list windows and its spreadsheet export on the shared archive
 * dialogs, all over the archive at magazzino::archivePath. Each list class passes its settings and
 * its own static last-search string to ArchiveListDialog. It then sets how a record becomes a line
 * (lineOf) and, for the low-stock list, which records are kept (accept). impostazioni gives the
 * common settings and dimensioni the common frame. The inventory list also replaces gatherLines,
 * reading the archive itself to sum its value into lblTotale, and printedTitle, which carries that
 * total onto the printout.
 */
#include "warehouse/frmListeMagazzino.h"

#include "common/ui/FocusHighlight.h"
#include "common/ui/WindowKit.h"
#include "dialogs/ui/DialogKit.h"
#include "platform/ui/MessageBox.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

lists::ListSettings impostazioni(const QString &titolo, bool filtri)
{
    // Common list settings: there is no count text unless a caller sets one, as the article search
    // does.
    lists::ListSettings s;
    s.hasFilters = filtri;
    s.trimFilters = false; // a filter is sought as typed, blanks included
    s.printTitle = titolo;
    s.countText = nullptr;
    return s;
}

// The frame, the gradient and the boxes of the three lists: the filters and
// the find box in bold Verdana 12.
void dimensioni(lists::ListDialog *dlg, int altezza)
{
    // All three lists share the 862 width; only the height passed in varies.
    dlg->setFixedSize(862, altezza);
    dlg->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    kit::windowBackground(dlg, kit::steelBlueToWhite());
    dlg->setBoxFont(dlgkit::font(QStringLiteral("Verdana"), 12, true));
    kit::noAutoDefault(dlg);
}

} // namespace

TfrmTrovaMagazzino::TfrmTrovaMagazzino(QWidget *owner)
    : ArchiveListDialog(owner, QStringLiteral("frmTrovaMagazzino"), QStringLiteral(" Trova articoli in magazzino"),
                        [] {
                            lists::ListSettings s = impostazioni(QStringLiteral("Articoli in magazzino"), true);
                            // For example, 42 matching records read "Il presente elenco contiene
                            // 42 schede".
                            s.countText = [](int n) { return QStringLiteral("Il presente elenco contiene %1 schede").arg(n); };
                            s.instructionColour = lists::kCremisi;
                            s.countColour = lists::kCianoScuro;
                            s.waitColour = lists::kCianoScuro;
                            return s;
                        }(),
                        &s_ultimaRicerca)
{
    archivePath = magazzino::archivePath;
    lineOf = [](const ArticoloRecord &r, lists::ListLine &l) { magazzino::lineaRicerca(r, l); };
    // Each filter reads its column through a pointer to an ArticoloRecord member, converted by
    // lists::stored; the width defaults to half a row, and only Collocazione and Note take a full
    // one.
    auto filtro = [this](const char *name, const char *caption, auto field, Width width = Width::Half) {
        return addFilter(QString::fromLatin1(name), QString::fromUtf8(caption),
                         [field](const ArticoloRecord &r) { return lists::stored(r.*field); }, width);
    };
    txtCodice = filtro("txtCodice", "Codice articolo:", &ArticoloRecord::Codice);
    txtTipologia = filtro("txtTipologia", "Tipologia:", &ArticoloRecord::Tipologia);
    txtMarca = filtro("txtMarca", "Marca:", &ArticoloRecord::Marca);
    txtModello = filtro("txtModello", "Modello:", &ArticoloRecord::Modello);
    txtDescrizione = filtro("txtDescrizione", "Descrizione:", &ArticoloRecord::Descrizione);
    txtAccessori = filtro("txtAccessori", "Accessori:", &ArticoloRecord::Accessori);
    txtFornitore = filtro("txtFornitore", "Fornitore:", &ArticoloRecord::Fornitore);
    txtDocumento = filtro("txtDocumento", "Estremi documento di acquisto:", &ArticoloRecord::Documento);
    txtCollocazione = filtro("txtCollocazione", "Collocazione in magazzino:", &ArticoloRecord::Collocazione, Width::Full);
    txtNote = filtro("txtNote", "Note:", &ArticoloRecord::Note, Width::Full);
    setFirstFocus(txtCodice);
    const QList<QLineEdit *> caselle = {txtCodice, txtTipologia, txtMarca, txtModello, txtDescrizione,
                                        txtAccessori, txtFornitore, txtDocumento, txtCollocazione, txtNote};
    // Each filter box is passed to focus::eff, as the editor's boxes are.
    for (QLineEdit *e : caselle)
        focus::eff(e);
    // Enter goes round the filters, never to "Cerca".
    kit::enterChain({txtCodice, txtTipologia, txtMarca, txtModello, txtDescrizione, txtAccessori, txtFornitore,
                     txtDocumento, txtCollocazione, txtNote, txtCodice});
    // The search is 560 high, like the low-stock list; the inventory takes 590 for its extra total
    // row.
    dimensioni(this, 560);
    // The waiting text in Verdana 12.
    lblAttendere->setFont(dlgkit::font(QStringLiteral("Verdana"), 12, false));
}

TfrmSottoscorta::TfrmSottoscorta(QWidget *owner)
    : ArchiveListDialog(owner, QStringLiteral("frmSottoscorta"), QStringLiteral(" Merce in esaurimento"),
                        [] {
                            lists::ListSettings s = impostazioni(QStringLiteral("Merce in esaurimento"), false);
                            s.instructionColour = lists::kCremisi;
                            return s;
                        }(),
                        &s_ultimaRicerca)
{
    // Same archive and same line layout as the search; only the accept test differs, and this list
    // has no filters.
    archivePath = magazzino::archivePath;
    lineOf = [](const ArticoloRecord &r, lists::ListLine &l) { magazzino::lineaRicerca(r, l); };
    // An article whose stock or reorder level does not convert is passed over.
    accept = [](const ArticoloRecord &r) { return magazzino::sottoscorta(r).value_or(false); };
    dimensioni(this, 560);
}

TfrmValoreTotale::TfrmValoreTotale(QWidget *owner)
    : ArchiveListDialog(owner, QStringLiteral("frmValoreTotale"), QStringLiteral(" Inventario articoli in magazzino"),
                        impostazioni(QString(), false), &s_ultimaRicerca)
{
    // Lines come from lineaInventario rather than lineaRicerca; the print title is left empty in
    // the settings because printedTitle supplies it.
    archivePath = magazzino::archivePath;
    lineOf = [](const ArticoloRecord &r, lists::ListLine &l) { magazzino::lineaInventario(r, l); };
    titValoreTotale = kit::label(QStringLiteral("VALORE TOTALE:"), panContainer, QStringLiteral("titValoreTotale"));
    lblTotale = kit::label(QStringLiteral("0,00"), panContainer, QStringLiteral("lblTotale"));
    const QFont grassetto = dlgkit::font(QStringLiteral("Verdana"), 16, true);
    titValoreTotale->setFont(grassetto);
    lblTotale->setFont(grassetto);
    lblTotale->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *riga = new QHBoxLayout;
    riga->addStretch(1);
    riga->addWidget(titValoreTotale);
    riga->addWidget(lblTotale);
    // panContainer's layout is taken to be a box layout; inserting at count() - 1 puts the total
    // row just before its last item, e.g. at index 3 of a four-item layout.
    auto *cont = static_cast<QBoxLayout *>(panContainer->layout());
    cont->insertLayout(cont->count() - 1, riga);
    dimensioni(this, 590);
}

bool TfrmValoreTotale::gatherLines(const lists::Filters &, lists::LineBuffer &lines)
{
    // The filters are ignored: leggiInventario reads the whole archive into the buffer, honouring
    // the sort setting, and reports whether the read succeeded and how many records it skipped.
    const magazzino::Inventario inv = magazzino::leggiInventario(magazzino::archivePath(), lines, settings().sorted);
    // The label is rewritten on every gather, a failed read included.
    lblTotale->setText(magazzino::totaleInventario(inv));
    // Skipped records are reported only after a successful read; the returned value tells the base
    // dialog whether the read succeeded.
    if (inv.letto && inv.saltati > 0)
        platform::avviso(magazzino::avvisoInventarioParziale(inv.saltati), this);
    return inv.letto;
}

QString TfrmValoreTotale::printedTitle() const
{
    // Built from the label's text, so the printout carries the total from the latest gather.
    return magazzino::titoloStampaInventario(lblTotale->text());
}

// Static so it can be evaluated in the constructor's base initialiser, before the object exists.
excel::ExportSettings TfrmExpMagazzino::impostazioni()
{
    excel::ExportSettings s;
    s.fileName = QStringLiteral("Magazzino.xls");
    s.sheetName = QStringLiteral("Magazzino");
    s.columns = magazzino::colonneExport();
    s.guideTitle = QStringLiteral("Esportazione magazzino articoli in Excel");
    // The "\r\n\r\n" pairs separate the guide's three paragraphs.
    s.guideText = QStringLiteral(
        "Il pulsante Esporta archivio consente di esportare tutte le schede dei prodotti e dei servizi presenti in "
        "magazzino in un foglio di lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi programma in "
        "grado di leggere i file in formato XLS."
        "\r\n\r\n"
        "Dopo aver aperto la finestra contenente la griglia dei dati è sufficiente fare clic sull'icona di Excel: "
        "il file XLS viene creato immediatamente e, rispondendo Sì alla domanda che segue, viene anche aperto."
        "\r\n\r\n"
        "A questo punto è sufficiente salvare il file sul disco con il nome che si preferisce.");
    return s;
}

TfrmExpMagazzino::TfrmExpMagazzino(QWidget *owner)
    : ArchiveExportDialog(owner, QStringLiteral("frmExpMagazzino"), QStringLiteral(" Esporta magazzino articoli in Excel"),
                          impostazioni())
{
    // rowOf converts each record into a row for the columns set in impostazioni.
    archivePath = magazzino::archivePath;
    rowOf = magazzino::rigaExport;
    setFixedSize(862, 560);
}
