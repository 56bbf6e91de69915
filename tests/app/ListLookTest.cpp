// The lists as the clerk sees them: in every search and list "Chiudi" at the
// bottom left, the count in the middle, the action at the right; the filters
// two to a row, each caption above its box; the instruction line under the
// list; and the colours the windows give those texts. Each window is opened
// through its real command and looked at on both its pages.
#include "app/AspettoFinestre.h"

namespace {

using namespace aspetto;
using testsupport::daAnno;
using testsupport::daApp;
using testsupport::daPlanner;

class ListLook : public Aspetto, public ::testing::WithParamInterface<std::size_t>
{
};

// A search: the filter page, then with the mouse held on "Cerca" (the
// waiting label shown), then the list.
std::vector<Verifica> ricerca(std::vector<Verifica> filtri, std::vector<Verifica> attesa,
                              std::vector<Verifica> lista, bool conConta = true)
{
    std::vector<Verifica> v = std::move(filtri);
    v.push_back(premuto("btnCerca"));
    v.push_back(riga({"btnAnnulla", "lblAttendere", "btnCerca"}));
    for (Verifica &x : attesa)
        v.push_back(std::move(x));
    v.push_back(clic("btnCerca"));
    v.push_back(centratoSotto("lblRigo03", "lstRecords"));
    v.push_back(conConta ? riga({"btnChiudi", "lblTrovate", "btnStampa"}) : riga({"btnChiudi", "btnStampa"}));
    for (Verifica &x : lista)
        v.push_back(std::move(x));
    return v;
}

// A list filled when it opens.
std::vector<Verifica> elenco(bool conConta, std::vector<Verifica> altre = {})
{
    std::vector<Verifica> v = {centratoSotto("lblRigo03", "lstRecords"),
                               conConta ? riga({"btnChiudi", "lblTrovate", "btnStampa"})
                                        : riga({"btnChiudi", "btnStampa"})};
    for (Verifica &x : altre)
        v.push_back(std::move(x));
    return v;
}

// An import that asks for its year first, then searches.
std::vector<Verifica> annoPoiRicerca()
{
    return unisci({{riga({"btnClose", "btnNoCerca"}), tab({"txtAnno", "btnApri", "btnClose"}), clic("btnApri")},
                   ricerca({}, {}, {})});
}

const std::vector<Finestra> &finestre()
{
    static const std::vector<Finestra> tutte = {
        // The quotes on hold.
        {"frmSospesi", daAnno(5, {"cmdSospese"}), elenco(false, {colore({"lblRigo03"}, cremisi)})},
        // The tariff import of a quote line.
        {"frmImportaTariffa", daAnno(5, {"impMag01"}),
         ricerca({coppie({{"txtTariffa", "txtDescrizione"},
                          {"txtCodice", "txtConteggio"},
                          {"txtVeicolo", "txtClasse"},
                          {"txtAlimentazione", "txtPatente"},
                          {"txtListino", "txtNote"}}),
                  tab({"txtTariffa", "txtDescrizione", "txtCodice", "txtConteggio", "txtVeicolo", "txtClasse",
                       "txtAlimentazione", "txtPatente", "txtListino", "txtNote"})},
                 {colore({"lblAttendere"}, cianoScuro)},
                 {colore({"lblRigo03"}, cremisi), colore({"lblTrovate"}, cianoScuro)})},
        // The warehouse search and the low-stock list.
        {"frmTrovaMagazzino", daApp(6, "cmdTrova"),
         ricerca({coppie({{"txtCodice", "txtTipologia"},
                          {"txtMarca", "txtModello"},
                          {"txtDescrizione", "txtAccessori"},
                          {"txtFornitore", "txtDocumento"}}),
                  intera({"txtCollocazione", "txtNote"}, "txtCodice", "txtTipologia"),
                  didascalieSopra({{"Codice articolo:", "txtCodice"},
                                   {"Tipologia:", "txtTipologia"},
                                   {"Marca:", "txtMarca"},
                                   {"Modello:", "txtModello"},
                                   {"Descrizione:", "txtDescrizione"},
                                   {"Accessori:", "txtAccessori"},
                                   {"Fornitore:", "txtFornitore"},
                                   {"Estremi documento di acquisto:", "txtDocumento"},
                                   {"Collocazione in magazzino:", "txtCollocazione"},
                                   {"Note:", "txtNote"}}),
                  tab({"txtCodice", "txtTipologia", "txtMarca", "txtModello", "txtDescrizione", "txtAccessori",
                       "txtFornitore", "txtDocumento", "txtCollocazione", "txtNote"})},
                 {colore({"lblAttendere"}, cianoScuro)},
                 {colore({"lblRigo03"}, cremisi), colore({"lblTrovate"}, cianoScuro),
                  allineamento({"lblRigo03", "lblTrovate"}, Qt::AlignHCenter)})},
        {"frmSottoscorta", daApp(6, "cmdSottoscorta"),
         elenco(false, {colore({"lblRigo03"}, cremisi), allineamento({"lblRigo03"}, Qt::AlignHCenter)})},
        // The return report's search, its contracts of the year and the
        // planner's booked days.
        {"frmTrovaVerbali", daAnno(10, {"cmdTrova"}),
         ricerca({coppie({{"txtNumContratto", "txtData"},
                          {"txtCliente", "txtCodFisc"},
                          {"txtConducente", "txtTariffa"},
                          {"txtMarca", "txtTarga"},
                          {"txtDifetti", "txtNote"}}),
                  didascalieSopra({{"Contratto n.", "txtNumContratto"},
                                   {"Data stipula:", "txtData"},
                                   {"Cognome e nome cliente:", "txtCliente"},
                                   {"Codice fiscale:", "txtCodFisc"},
                                   {"Conducente supplementare:", "txtConducente"},
                                   {"Tipologia tariffa:", "txtTariffa"},
                                   {"Marca e modello veicolo:", "txtMarca"},
                                   {"Targa:", "txtTarga"},
                                   {"Difetti veicolo al rientro:", "txtDifetti"},
                                   {"Note:", "txtNote"}}),
                  tab({"txtNumContratto", "txtData", "txtCliente", "txtCodFisc", "txtConducente", "txtTariffa",
                       "txtMarca", "txtTarga", "txtDifetti", "txtNote"})},
                 {}, {})},
        {"frmApriVerbale", daAnno(10, {"cmdApri"}), elenco(false)},
        {"frmRiepPrenotazioni", daPlanner("cmdRiepilogo"), elenco(false)},

        // Every other list, laid out alike.
        {"frmTrovaClienti", daApp(1, "cmdTrova"), ricerca({}, {}, {})},
        {"frmRicontatta", daApp(1, "cmdRicontatta"), elenco(false)},
        {"frmTrovaAutomezzi", daApp(2, "cmdTrova"), ricerca({}, {}, {})},
        {"frmScadRevisione", daApp(3, "btnRevisione"), elenco(false)},
        {"frmTrovaTariffa", daApp(4, "cmdTrova"), ricerca({}, {}, {})},
        {"frmTrovaPreventivi", daAnno(5, {"cmdTrova"}), ricerca({}, {}, {})},
        {"frmTrovaPrenotazioni", daAnno(8, {"cmdTrova"}), ricerca({}, {}, {})},
        {"frmTrovaContrattiRVD", daAnno(9, {"cmdTrova"}), ricerca({}, {}, {})},
        {"frmDaSaldare", daAnno(9, {"cmdDaSaldare"}), elenco(false)},
        {"frmVerbaliDaSaldare", daAnno(10, {"cmdDaSaldare"}), elenco(false)},
        {"frmTrovaMulte", daApp(11, "cmdTrova"), ricerca({}, {}, {})},
        {"frmSospeso", daApp(11, "cmdSospeso"), elenco(false)},
        {"frmValoreTotale", daApp(6, "cmdWeb"), elenco(false)},
        // The price list: "Esci" at the left on both pages; the list page
        // keeps its total and its delete command beside "Esci".
        {"frmListino", daApp(4, "cmdListino"),
         {riga({"imgEsci", "btnVisualizza"}), riga({"imgEsci", "btnGuida"}), clic("btnVisualizza"),
          riga({"btnEsci", "btnStampa"})}},
        // The imports with a year page: "Chiudi" at the left and the idle
        // "Cerca" at the right, as on the filter page after it.
        {"frmImpPrenotazioni", daAnno(9, {"cmdImporta"}), annoPoiRicerca()},
        {"frmImpContrattiRVD", daApp(11, "cmdImporta"), annoPoiRicerca()},
    };
    return tutte;
}

TEST_P(ListLook, EachListShowsItsTextsAndPlacesAsItsWindowSays)
{
    controlla(finestre()[GetParam()]);
}

INSTANTIATE_TEST_SUITE_P(Liste, ListLook, indici(finestre().size()),
                         [](const ::testing::TestParamInfo<std::size_t> &info) {
                             return testsupport::nomeRiga(finestre(), info.param);
                         });

} // namespace
