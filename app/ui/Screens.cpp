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
    using screens::create;
    // Login first: it is the window shown when the program starts.
    create(frmPassword);
    create(frmAvvio);
    create(frmCambiaPassword);
    // Application screens, one line each.
    create(frmClienti);
    create(frmAutoparco);
    create(frmMenuScadenze);
    create(frmTariffario);
    create(frmPrenotazioni);
    create(frmMulte);
    create(frmMagazzino);
    create(frmPlanning);
    create(frmMenuCamere);
    create(frmContrattiRVD);
    create(frmVerbali_Riconsegna);
    create(frmMenuRiepCosti);
    create(frmMenuPreventivi);
    create(frmPreventivi);
}
