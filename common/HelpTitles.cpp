/*
 * Maps a window's class name to its help page title through one fixed table searched front to
 * back. helpTitle gives an empty string for a name not in the table, and helpWindows lists every
 * name in table order.
 */
#include "common/HelpTitles.h"

#include <array>
#include <utility>

namespace {
// window is compared as Latin-1, and title is a null-terminated UTF-16 literal.
struct Entry
{
    const char *window;
    const char16_t *title;
};

// The array size must be raised with each entry added. Several windows share a title, and a name
// listed twice would only ever yield its first title.
constexpr std::array<Entry, 27> kTitles = {{
    {"TfrmAvvio", u"Uno sguardo a Rotalis R.V.D. 5.0"},
    {"TfrmClienti", u"App Archivio Clienti"},
    {"TfrmExpClienti", u"Esportazione archivio clienti in Excel"},
    {"TfrmAutoparco", u"App Parco Veicoli"},
    {"TfrmExpAutoparco", u"Esportazione archivio veicoli in Excel"},
    {"TfrmMenuScadenze", u"App Scadenze Imminenti"},
    {"TfrmTariffario", u"App Listino Tariffe"},
    {"TfrmListino", u"App Listino Tariffe Noleggio"},
    {"TfrmExpTariffario", u"Esportazione listino tariffario in Excel"},
    {"TfrmPrenotazioni", u"App Prenotazioni Veicoli"},
    {"TfrmExpPrenotazioni", u"Esportazione archivio prenotazioni veicoli in Excel"},
    {"TfrmRiepGiornalieroPren", u"Riepilogo prenotazioni veicoli"},
    {"TfrmRiepMensilePren", u"Riepilogo prenotazioni veicoli"},
    {"TfrmRiepAnnualePren", u"Riepilogo prenotazioni veicoli"},
    {"TfrmContrattiRVD", u"App Contratti R.V.D."},
    {"TfrmExpContratti", u"Esportazione archivio contratti in Excel"},
    {"TfrmRiepCosti", u"App Riepilogo Incassi"},
    {"TfrmVerbali_Riconsegna", u"App Verbali di Riconsegna Veicoli"},
    {"TfrmMulte", u"App Gestione ricorsi contro multe"},
    {"TfrmExpMulte", u"Esportazione archivio ricorsi multe in Excel"},
    {"TfrmMenuCamere", u"App Planner Noleggi"},
    {"TfrmPlanning", u"App Planner Noleggi"},
    {"TfrmMenuPreventivi", u"App Emissione Preventivi"},
    {"TfrmPreventivi", u"App Emissione Preventivi"},
    {"TfrmExpPreventivi", u"Esportazione archivio preventivi in Excel"},
    {"TfrmMagazzino", u"App Magazzino Articoli"},
    {"TfrmExpMagazzino", u"Esportazione magazzino articoli in Excel"},
}};
} // namespace

QString helpTitle(const QString &windowClass)
{
    // A linear scan of 27 entries that compares the QString against each Latin-1 name.
    for (const Entry &e : kTitles)
        if (windowClass == QLatin1String(e.window))
            return QString::fromUtf16(e.title);
    return QString();
}

QStringList helpWindows()
{
    QStringList out;
    for (const Entry &e : kTitles)
        out << QLatin1String(e.window);
    return out;
}
