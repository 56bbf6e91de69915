/*
 * Builds the help pages, each pairing a list of window class names with one guide section made of
 * a title and a text. Ordinary pages take their text from a module's guide function and their
 * title from helpTitle of the page's first window. Export windows take both title and text from
 * their ExportSettings. The tariff list and the booking summaries set both directly. sezioniGuida
 * drops the window names and keeps the sections in the same order.
 */
#include "app/ui/GuidaProgramma.h"

#include "app/GuidaAvvio.h"
#include "bookings/SchedaPrenotazione.h"
#include "bookings/frmExpPrenotazioni.h"
#include "bookings/ui/RiepilogoPrenotazioni.h"
#include "common/HelpTitles.h"
#include "contracts/GuidaIncassi.h"
#include "contracts/SchedaContratto.h"
#include "contracts/frmExpContratti.h"
#include "customers/frmClienti.h"
#include "customers/frmExpClienti.h"
#include "fines/Impostazioni.h"
#include "fines/frmExpMulte.h"
#include "fleet/frmAutoparco.h"
#include "fleet/frmExpAutoparco.h"
#include "fleet/frmScadenze.h"
#include "planner/PlannerFile.h"
#include "quotes/Preventivi.h"
#include "quotes/frmExpPreventivi.h"
#include "returns/SchedaVerbale.h"
#include "tariffs/ListinoTariffe.h"
#include "tariffs/Tariffario.h"
#include "tariffs/frmExpTariffario.h"
#include "warehouse/GuidaMagazzino.h"
#include "warehouse/frmListeMagazzino.h"

namespace {

// Only the first window name picks the title, so finestre must not be empty (front() on an empty
// list is undefined). For example, {"TfrmMenuPreventivi", "TfrmPreventivi"} gets
// helpTitle("TfrmMenuPreventivi") and one shared section.
PaginaGuida pagina(QStringList finestre, const QString &testo)
{
    const QString titolo = helpTitle(finestre.front());
    return PaginaGuida{std::move(finestre), report::GuideSection{titolo, testo}};
}

// An export page names one window, and helpTitle is not consulted: both title and text come from
// the settings.
PaginaGuida esportazione(const QString &finestra, const excel::ExportSettings &s)
{
    return PaginaGuida{{finestra}, report::GuideSection{s.guideTitle, s.guideText}};
}

} // namespace

// Every call rebuilds every page and calls each module's text function again. Nothing is cached,
// so a change in those functions shows on the next call.
std::vector<PaginaGuida> pagineGuida()
{
    // There are 23 entries naming 27 windows. Three entries list several windows (2, 2 and 3), and
    // those windows share one section. The booking summary entry calls impostazioni() twice, once
    // for the title and once for the text.
    return {
        pagina({QStringLiteral("TfrmAvvio")}, testoGuidaAvvio()),
        pagina({QStringLiteral("TfrmClienti")}, TfrmClienti::testoGuida()),
        esportazione(QStringLiteral("TfrmExpClienti"), TfrmExpClienti::impostazioni()),
        pagina({QStringLiteral("TfrmAutoparco")}, TfrmAutoparco::testoGuida()),
        esportazione(QStringLiteral("TfrmExpAutoparco"), TfrmExpAutoparco::impostazioni()),
        pagina({QStringLiteral("TfrmMenuScadenze")}, TfrmMenuScadenze::testoGuida()),
        pagina({QStringLiteral("TfrmTariffario")}, tariffe::testoGuida()),
        PaginaGuida{{QStringLiteral("TfrmListino")},
                    report::GuideSection{tariffe::titoloGuidaListino(), tariffe::testoGuidaListino()}},
        esportazione(QStringLiteral("TfrmExpTariffario"), TfrmExpTariffario::impostazioni()),
        pagina({QStringLiteral("TfrmMenuPreventivi"), QStringLiteral("TfrmPreventivi")}, preventivi::testoGuida()),
        esportazione(QStringLiteral("TfrmExpPreventivi"), TfrmExpPreventivi::impostazioni()),
        pagina({QStringLiteral("TfrmMagazzino")}, magazzino::testoGuida()),
        esportazione(QStringLiteral("TfrmExpMagazzino"), TfrmExpMagazzino::impostazioni()),
        pagina({QStringLiteral("TfrmMenuCamere"), QStringLiteral("TfrmPlanning")}, planner::testoGuida()),
        pagina({QStringLiteral("TfrmPrenotazioni")}, prenotazioni::testoGuida()),
        esportazione(QStringLiteral("TfrmExpPrenotazioni"), TfrmExpPrenotazioni::impostazioni()),
        PaginaGuida{{QStringLiteral("TfrmRiepGiornalieroPren"), QStringLiteral("TfrmRiepMensilePren"),
                     QStringLiteral("TfrmRiepAnnualePren")},
                    report::GuideSection{RiepilogoPrenotazioni::impostazioni().guideTitle,
                                         RiepilogoPrenotazioni::impostazioni().guideText}},
        pagina({QStringLiteral("TfrmContrattiRVD")}, contratti::testoGuida()),
        esportazione(QStringLiteral("TfrmExpContratti"), TfrmExpContratti::impostazioni()),
        pagina({QStringLiteral("TfrmRiepCosti")}, contratti::testoGuidaIncassi()),
        pagina({QStringLiteral("TfrmVerbali_Riconsegna")}, verbale::testoGuida()),
        pagina({QStringLiteral("TfrmMulte")}, multe::testoGuida()),
        esportazione(QStringLiteral("TfrmExpMulte"), TfrmExpMulte::impostazioni()),
    };
}

// Rebuilds the full page list and copies out only each section, giving 23 sections in the list's
// order. Windows that share a page add no extra section.
std::vector<report::GuideSection> sezioniGuida()
{
    std::vector<report::GuideSection> out;
    for (const PaginaGuida &p : pagineGuida())
        out.push_back(p.sezione);
    return out;
}
