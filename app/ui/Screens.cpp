#include "app/ui/Screens.h"

#include "app/frmAvvio.h"
#include "app/frmCambiaPassword.h"
#include "app/frmPassword.h"
#include "bookings/frmPrenotazioni.h"
#include "contracts/frmContrattiRVD.h"
#include "contracts/frmMenuRiepCosti.h"
#include "customers/frmClienti.h"
#include "fleet/frmAutoparco.h"
#include "fines/frmMulte.h"
#include "fleet/frmScadenze.h"
#include "planner/frmMenuCamere.h"
#include "planner/frmPlanning.h"
#include "quotes/frmMenuPreventivi.h"
#include "quotes/frmPreventivi.h"
#include "returns/frmVerbali_Riconsegna.h"
#include "tariffs/frmTariffario.h"
#include "warehouse/frmMagazzino.h"

void createScreens()
{
    using screens::declare;
    // Login first: it is the window shown when the program starts.
    declare(frmPassword);
    declare(frmAvvio);
    declare(frmCambiaPassword);
    // Application screens, one line each.
    declare(frmClienti);
    declare(frmAutoparco);
    declare(frmMenuScadenze);
    declare(frmTariffario);
    declare(frmPrenotazioni);
    declare(frmMulte);
    declare(frmMagazzino);
    declare(frmPlanning);
    declare(frmMenuCamere);
    declare(frmContrattiRVD);
    declare(frmVerbali_Riconsegna);
    declare(frmMenuRiepCosti);
    declare(frmMenuPreventivi);
    declare(frmPreventivi);
    // Only the login is built now; every other screen on its first use.
    frmPassword.get();
}
