/*
 * Turns the editor's texts, saved or not, into the printed article sheet. The caption and value
 * pairs from righeScheda and the fixed measures from layoutScheda are handed to
 * report::sheetReport together with the window title and the heading. The file also gives the path
 * of the PDF in the program's folder and the texts shown after a PDF is written.
 */
#include "warehouse/SchedaArticolo.h"

#include "common/ModuloStampa.h"
#include "common/Text.h"
#include "platform/ProgramFolder.h"
#include "platform/report/SheetReport.h"
#include "warehouse/ArticoloRecord.h"

namespace magazzino {

std::vector<std::pair<QString, QString>> righeScheda(const QStringList &valori)
{
    // QStringList::value returns an empty string for an index out of range, so a short list prints
    // empty values rather than failing.
    auto v = [&valori](int i) { return text::trim(valori.value(i)); };
    // The rows keep the sheet's own order, with cost after stock and the reorder level before the
    // prices. The reorder row adds " pezzi rimasti" even when its value is empty.
    return {
        {QStringLiteral("Codice articolo:"), v(cCodice)},
        {QStringLiteral("Tipologia:"), v(cTipologia)},
        {QStringLiteral("Marca:"), v(cMarca)},
        {QStringLiteral("Modello:"), v(cModello)},
        {QStringLiteral("Descrizione:"), v(cDescrizione)},
        {QStringLiteral("Accessori:"), v(cAccessori)},
        {QStringLiteral("Fornitore:"), v(cFornitore)},
        {QStringLiteral("Recapito preferenziale:"), v(cRecapiti)},
        {QStringLiteral("Data acquisto:"), v(cData)},
        {QStringLiteral("Documento acquisto:"), v(cDocumento)},
        {QStringLiteral("Modalità ordine merce:"), v(cOrdine)},
        {QStringLiteral("Giacenza:"), v(cGiacenza)},
        {QStringLiteral("Costo:"), v(cCosto)},
        {QStringLiteral("Valore (costo x giacenza):"), v(cValore)},
        {QStringLiteral("Preavviso sottoscorta:"), v(cSottoscorta) + QStringLiteral(" pezzi rimasti")},
        {QStringLiteral("Prezzo:"), v(cPrezzo)},
        {QStringLiteral("Aliquota IVA:"), v(cPercIva)},
        {QStringLiteral("Prezzo con IVA:"), v(cPrezzo_con_Iva)},
        {QStringLiteral("Collocazione in magazzino:"), v(cCollocazione)},
        {QStringLiteral("Altezza:"), v(cAltezza)},
        {QStringLiteral("Larghezza:"), v(cLarghezza)},
        {QStringLiteral("Lunghezza:"), v(cLunghezza)},
        {QStringLiteral("Scadenza:"), v(cScadenza)},
        {QStringLiteral("Note:"), v(cNote)},
    };
}

const report::SheetLayout &layoutScheda()
{
    // The measures of the article sheet, taken from the corner inside the
    // margins (modulo::mm turns them into places on the paper).
    static const report::SheetLayout layout = [] {
        // The places built with modulo::mm get the margin added by that helper, while the lines
        // and row positions add m here by hand.
        const double m = modulo::kMargine;
        report::SheetLayout l;
        l.logo = modulo::mm(3, 3, 17, 13);
        l.title = modulo::mm(23, 3, 165, 9);
        l.line1 = QLineF(m + 23, m + 16, m + 23 + 165, m + 16);
        // The 24 rows start 24 mm down at a pitch of 10 mm, so the last row spans 254 to 260 mm,
        // above the lower line at 265 mm. Captions run from 3 to 55 mm and values from 60 to 188
        // mm.
        l.rowsTop = m + 24;
        l.rowPitch = 10;
        l.rowHeight = 6;
        l.captionLeft = m + 3;
        l.captionWidth = 52;
        l.valueLeft = m + 60;
        l.valueWidth = 128;
        l.line2 = QLineF(m + 3, m + 265, m + 3 + 185, m + 265);
        // The footer spans 269 to 275 mm, just under the lower line.
        l.footer = modulo::mm(3, 269, 185, 6);
        return l;
    }();
    return layout;
}

report::Report reportScheda(const QStringList &valori)
{
    return report::sheetReport(QStringLiteral("Scheda informativa"), QStringLiteral("SCHEDA ARTICOLO"),
                               righeScheda(valori), layoutScheda());
}

QString percorsoPdfScheda()
{
    // The PDF always takes the same name, so each export writes over the previous file.
    return platform::programFile(QStringLiteral("Articolo.pdf"));
}

QString avvisoPdfScheda()
{
    return QStringLiteral("Attenzione: non è stato possibile salvare la scheda in formato PDF.\n\r\n\r"
                          "Accertarsi che il file Articolo.pdf non sia già aperto e di possedere i "
                          "privilegi di scrittura nella cartella di installazione del programma.");
}

QString domandaApriPdf()
{
    return QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?");
}

} // namespace magazzino
