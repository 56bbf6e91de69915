// The bands under the buttons of the contract's print window and of the
// return report's eight print and preview windows, as the user sees them:
// each window opened as a clerk opens it (the main menu's button, the year
// 2026, the body type, the editor's command) and its pixels read: the light
// steel blue all round each named button, 50 high with the button in its
// middle on the return report's windows, and the window's gradient still
// where no button stands.
#include "app/AspettoFinestre.h"

namespace {

using namespace aspetto;
using testsupport::daAnno;

class PrintBands : public Aspetto, public ::testing::WithParamInterface<std::size_t>
{
};

// A return report's window for a body type: both its buttons on bands.
Finestra verbale(const char *nome, const char *carrozzeria, const char *comando)
{
    return {nome, daAnno(10, {carrozzeria, comando}),
            {banda({"btnAnnulla", "btnSchedaVerifica"}, acciaioChiaro, 50), sfumatura(acciaio, bianco)}};
}

const std::vector<Finestra> &finestre()
{
    static const std::vector<Finestra> tutte = {
        {"frmStampaLav", daAnno(9, {"cmdStampa"}),
         {banda({"btnStampa", "btnCondizioni"}, acciaioChiaro), sfumatura(acciaio, bianco)}},
        verbale("frmStampa_Berlina", "btnBerlina", "cmdStampa"),
        verbale("frmStampa_Monovolume", "btnMonovolume", "cmdStampa"),
        verbale("frmStampa_Furgone", "btnFurgone", "cmdStampa"),
        verbale("frmStampa_SUV", "btnSUV", "cmdStampa"),
        verbale("frmAnteprima_Berlina", "btnBerlina", "cmdAnteprima"),
        verbale("frmAnteprima_Monovolume", "btnMonovolume", "cmdAnteprima"),
        verbale("frmAnteprima_Furgone", "btnFurgone", "cmdAnteprima"),
        verbale("frmAnteprima_SUV", "btnSUV", "cmdAnteprima"),
    };
    return tutte;
}

TEST_P(PrintBands, EachPrintButtonStandsOnALightSteelBlueBand)
{
    controlla(finestre()[GetParam()]);
}

INSTANTIATE_TEST_SUITE_P(Finestre, PrintBands, indici(finestre().size()),
                         [](const ::testing::TestParamInfo<std::size_t> &info) {
                             return testsupport::nomeRiga(finestre(), info.param);
                         });

} // namespace
