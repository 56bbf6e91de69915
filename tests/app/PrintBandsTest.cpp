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

const std::vector<Finestra> &finestre()
{
    static const std::vector<Finestra> tutte = [] {
        std::vector<Finestra> t = {{"frmStampaLav", daAnno(9, {"cmdStampa"}),
                                    {banda({"btnStampa", "btnCondizioni"}, acciaioChiaro), sfumatura(acciaio, bianco)}}};
        // The return report's windows: both buttons on bands 50 high.
        for (const testsupport::FinestraVerbale &v : testsupport::kFinestreVerbale)
            t.push_back({v.nome, daAnno(10, {v.carrozzeria, v.comando}),
                         {banda({"btnAnnulla", "btnSchedaVerifica"}, acciaioChiaro, 50), sfumatura(acciaio, bianco)}});
        return t;
    }();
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
