#include "warehouse/SchedaArticolo.h"

#include "common/Text.h"
#include "platform/ProgramFolder.h"
#include "platform/report/SheetReport.h"
#include "warehouse/ArticoloRecord.h"

namespace magazzino {

std::vector<std::pair<QString, QString>> righeScheda(const QStringList &valori)
{
    auto v = [&valori](int i) { return text::trim(valori.value(i)); };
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

report::Report reportScheda(const QStringList &valori)
{
    return report::sheetReport(QStringLiteral("Scheda informativa"), QStringLiteral("SCHEDA ARTICOLO"),
                               righeScheda(valori));
}

QString percorsoPdfScheda()
{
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
