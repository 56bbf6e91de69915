// The colours and text alignments of the contracts', return reports', fines'
// and planner sheet's windows as the clerk sees them: the tinted heading and
// return boxes of the two contract editors, the status strips, the fine
// editor's captions, the privacy notice's boxes, the income summary's total,
// the yellow frame round the box being typed in, the black lines of the
// lists, the white panels of the print dialogs. Each window is opened
// through its real command.
#include "app/AspettoFinestre.h"
#include "common/FixedText.h"
#include "common/RecordFile.h"
#include "contracts/ContrattoRecord.h"
#include "fines/MultaRecord.h"
#include "planner/PlannerFile.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace {

using namespace aspetto;
using testsupport::ApriFinestre;
using testsupport::daAnno;
using testsupport::daApp;
using testsupport::daPlanner;

const QColor marrone{0x80, 0x00, 0x00};
const QColor beige{0xF5, 0xF5, 0xDC};
// The status strips: the contract editor's blue, the return report's 0x3030DD.
const QColor bluContratti{0x15, 0x65, 0xC0};
const QColor bluVerbali{0x30, 0x30, 0xDD};

class LookContractsReturnsFines : public Aspetto, public ::testing::WithParamInterface<std::size_t>
{
};

// The captions on the fine editor's panels: every text label there shows its
// text in this colour.
Verifica didascalie(const char *pannelli, QColor atteso)
{
    return {std::string("captions ") + nomeColore(atteso), [pannelli, atteso](QWidget *f) {
                int viste = 0;
                for (QWidget *p : f->findChildren<QWidget *>(QString::fromLatin1(pannelli)))
                    for (QLabel *l : p->findChildren<QLabel *>()) {
                        if (l->text().isEmpty() || !l->isVisible())
                            continue;
                        ++viste;
                        l->ensurePolished();
                        const QColor visto = l->palette().color(l->foregroundRole());
                        EXPECT_TRUE(vicini(visto, atteso)) << l->text().toStdString() << " in " << nomeColore(visto);
                    }
                EXPECT_GT(viste, 0) << "no caption on " << pannelli;
            }};
}

void contratto(const char *numero, bool saldato)
{
    ContrattoRecord r{};
    r.NumContratto.set(QString::fromLatin1(numero));
    r.Data.set(QStringLiteral("05/03/2026"));
    r.Cliente.set(QStringLiteral("Rossi Mario"));
    r.Totale.set(QStringLiteral("10,00"));
    flag::store(r.Saldato, saldato);
    qint64 k = 0;
    ASSERT_TRUE(contratti::aggiungi(contratti::archivePath(QStringLiteral("2026")), r, k));
}

// A way in after a contract of 2026, not settled, is stored.
ApriFinestre::Via conContratto(ApriFinestre::Via via)
{
    return [via](ApriFinestre &t) {
        contratto("1", false);
        via(t);
    };
}

// A way in after a pending fine is stored.
ApriFinestre::Via conMulta(ApriFinestre::Via via)
{
    return [via](ApriFinestre &t) {
        MultaRecord m{};
        m.NumVerb.set(QStringLiteral("12"));
        m.Cliente.set(QStringLiteral("Rossi Mario"));
        flag::store(m.Sospeso, true);
        TypedRecordFile<MultaRecord> f(multe::archivePath());
        ASSERT_TRUE(f.open() && f.append(m));
        f.close();
        via(t);
    };
}

// A way in after a day of 2026 is booked for the planner's vehicle.
ApriFinestre::Via conPrenotazione(ApriFinestre::Via via)
{
    return [via](ApriFinestre &t) {
        planner::Anno a;
        a.veicolo = QStringLiteral("Autovettura");
        a.targa = QStringLiteral("AB123CD");
        a.testi[std::size_t(planner::slotDi(3, 5))] = QStringLiteral("Cliente A");
        ASSERT_TRUE(planner::save(planner::filePath(a.targa, QStringLiteral("2026")), a));
        via(t);
    };
}

// The income summary of March 2026, with one contract in it.
void riepilogoIncassi(ApriFinestre &t)
{
    contratto("1", true);
    QWidget *w = t.app(12);
    ASSERT_NE(w, nullptr);
    qobject_cast<QLineEdit *>(ApriFinestre::figlio(w, "txtAnno"))->setText(QStringLiteral("2026"));
    const std::pair<const char *, const char *> periodo[] = {
        {"txtGiornoInizio", "01"}, {"txtMeseInizio", "Marzo"}, {"txtGiornoFine", "31"}, {"txtMeseFine", "Marzo"}};
    for (const auto &[nome, valore] : periodo)
        qobject_cast<QComboBox *>(ApriFinestre::figlio(w, nome))->setEditText(QString::fromLatin1(valore));
    t.clic(w, "btnVisualizza");
}

// The contract and the return report share their boxes: the heading tinted
// light blue, the two return fields beige, dates, times, counts and the
// contract number centred, the amounts at the right, the names at the left.
std::vector<Verifica> caselleContratto(std::vector<const char *> centrate, std::vector<const char *> aDestra,
                                       QColor striscia)
{
    return {fondo({"txtDitta", "txtNumContratto", "txtData", "txtLuogo"}, aliceBlue),
            fondo({"txtKmRientro", "txtDifetti"}, beige),
            bordo({"txtDitta", "txtNumContratto", "txtData", "txtLuogo", "txtKmRientro", "txtDifetti"}, celeste),
            allineamento(std::move(centrate), Qt::AlignHCenter),
            allineamento(std::move(aDestra), Qt::AlignRight),
            allineamento({"txtDitta", "txtLuogo", "txtCliente", "txtIndirizzoRes", "txtComuneRes", "txtCapRes",
                          "txtCodFisc", "txtRecapito", "txtComuneNasc", "txtNumPat", "txtEnteRil", "txtConducente",
                          "txtMarca", "txtColore", "txtTarga", "txtPosti", "txtSedeRit", "txtSedeRic", "txtDifetti"},
                         Qt::AlignLeft),
            colore({"panInfo"}, bianco),
            fondo({"panInfo"}, striscia),
            // The box being typed in has its yellow frame; the tint of a
            // heading box stays under the focus.
            fuoco("txtCliente"),
            banda({"txtCliente"}, giallo),
            fuoco("txtNumContratto"),
            banda({"txtNumContratto"}, giallo),
            fondo({"txtNumContratto"}, aliceBlue)};
}

const std::vector<const char *> centrateComuni = {
    "txtNumContratto", "txtData",    "txtSesso",     "txtDataNasc", "txtTipoPat",   "txtDataRil",  "txtDataSca",
    "txtDataInizio",   "txtOraInizio", "txtDataFine", "txtOraFine", "txtTotGiorni", "txtKmParte", "txtKmRientro"};

// A search: a filter box's yellow frame on the filter page, then the black
// lines of the list.
std::vector<Verifica> ricerca(const char *filtro)
{
    return {fuoco(filtro), banda({filtro}, giallo), clic("btnCerca"), pieno(), righeNere()};
}

// A print dialog: its white panel on the steel blue gradient.
std::vector<Verifica> stampa(const char *pannello = "shpPannello")
{
    return {fondo({pannello}, bianco), sfumatura(acciaio, bianco)};
}

const std::vector<Finestra> &finestre()
{
    static const std::vector<Finestra> tutte = {
        // The contracts: the year panel's link, dark blue, orange while the
        // mouse is held on it; the editor.
        {"frmContrattiRVD", daApp(9),
         {colore({"lnkWeb"}, bluScuro), premuto("lnkWeb"), colore({"lnkWeb"}, arancio)}},
        {"frmContrattiRVD", daAnno(9),
         caselleContratto(centrateComuni, {"txtImporto", "txtTotale", "txtCauzione"}, bluContratti)},
        {"frmPrivacy", daAnno(9, {"btnPrivacy"}),
         {fondo({"txtNumContratto", "txtData", "txtDitta", "txtCliente", "txtCodFisc", "txtDataNasc", "txtComuneNasc",
                 "txtProvNasc", "txtPrivacy", "txtLuogoFirma", "txtDataFirma"},
                aliceBlue),
          bordo({"txtNumContratto", "txtData", "txtDitta", "txtCliente", "txtCodFisc", "txtDataNasc", "txtComuneNasc",
                 "txtProvNasc", "txtPrivacy", "txtLuogoFirma", "txtDataFirma"},
                celeste),
          allineamento({"txtNumContratto", "txtData", "txtDataNasc", "txtDataFirma"}, Qt::AlignHCenter),
          allineamento({"txtDitta", "txtCliente", "txtCodFisc", "txtComuneNasc", "txtProvNasc", "txtPrivacy",
                        "txtLuogoFirma"},
                       Qt::AlignLeft),
          // Yellow while it is typed in, light blue again when left.
          fuoco("txtCliente"), fondo({"txtCliente"}, giallo), fuoco("txtCodFisc"), fondo({"txtCliente"}, aliceBlue),
          fondo({"txtCodFisc"}, giallo)}},
        {"frmStampaLav", daAnno(9, {"cmdStampa"}), stampa()},
        {"frmStampaContrattoRVD", daAnno(9, {"cmdWord"}), stampa()},
        {"frmExpContratti", daAnno(9, {"cmdEsporta"}), {righeAlterne("grdRecords")}},
        {"frmTrovaContrattiRVD", conContratto(daAnno(9, {"cmdTrova"})), ricerca("txtCliente")},
        {"frmDaSaldare", conContratto(daAnno(9, {"cmdDaSaldare"})), {pieno(), righeNere()}},
        // The income summary: the total and the period in maroon at the right.
        {"frmRiepCosti", riepilogoIncassi,
         {colore({"lblTotCosti", "lblIntervallo"}, marrone),
          allineamento({"lblTotCosti", "lblIntervallo"}, Qt::AlignRight), pieno(), righeNere()}},

        // The return report, its print and preview dialogs, its lists.
        {"frmVerbali_Riconsegna", daAnno(10),
         unisci({caselleContratto(centrateComuni, {}, bluVerbali), {sfumatura(QColor(0x42, 0x7A, 0xA8), bianco)}})},
        {"frmStampa_Berlina", daAnno(10, {"btnBerlina", "cmdStampa"}), stampa()},
        {"frmStampa_Monovolume", daAnno(10, {"btnMonovolume", "cmdStampa"}), stampa()},
        {"frmStampa_Furgone", daAnno(10, {"btnFurgone", "cmdStampa"}), stampa()},
        {"frmStampa_SUV", daAnno(10, {"btnSUV", "cmdStampa"}), stampa()},
        {"frmAnteprima_Berlina", daAnno(10, {"btnBerlina", "cmdAnteprima"}), stampa()},
        {"frmAnteprima_Monovolume", daAnno(10, {"btnMonovolume", "cmdAnteprima"}), stampa()},
        {"frmAnteprima_Furgone", daAnno(10, {"btnFurgone", "cmdAnteprima"}), stampa()},
        {"frmAnteprima_SUV", daAnno(10, {"btnSUV", "cmdAnteprima"}), stampa()},
        {"frmTrovaVerbali", conContratto(daAnno(10, {"cmdTrova"})),
         unisci({{sfumatura(acciaio, bianco)}, ricerca("txtCliente")})},
        {"frmApriVerbale", conContratto(daAnno(10, {"cmdApri"})), {pieno(), righeNere(), sfumatura(acciaio, bianco)}},
        {"frmVerbaliDaSaldare", conContratto(daAnno(10, {"cmdDaSaldare"})), {pieno(), righeNere()}},

        // The fines: the captions dark blue over their boxes on white
        // panels, the status on a bluMarino strip, dates and times centred, the
        // amount at the right.
        {"frmMulte", daApp(11),
         {didascalie("panCampi", bluScuro), fondo({"panCampi"}, bianco), colore({"panInfo"}, bianco),
          fondo({"panInfo"}, bluMarino),
          allineamento({"txtDataVerb", "txtDataNot", "txtDataNasc", "txtNumContratto", "txtDataContratto",
                        "txtDataInizio", "txtOraInizio", "txtDataFine", "txtOraFine", "txtDataInf", "txtOraInf",
                        "txtData"},
                       Qt::AlignHCenter),
          allineamento({"txtImporto"}, Qt::AlignRight),
          allineamento({"txtDitta", "txtNomeCont", "txtTelCont", "txtNumVerb", "txtEnteVerb", "txtCittaVerb",
                        "txtAgente", "txtProprietario", "txtCliente", "txtIndirizzoRes", "txtComuneRes", "txtCapRes",
                        "txtCodFisc", "txtRecapito", "txtComuneNasc", "txtMarca", "txtModello", "txtTarga",
                        "txtInfrazione", "txtArticolo", "txtEsito", "txtLuogo", "txtFirma"},
                       Qt::AlignLeft),
          fuoco("txtEnteVerb"), banda({"txtEnteVerb"}, giallo)}},
        {"frmStampaRicorso", daApp(11, "cmdStampa"), {fondo({"imgEsporta01"}, bianco)}},
        {"frmImpContrattiRVD", conContratto(daApp(11, "cmdImporta")),
         unisci({{scrivi("txtAnno", "2026"), clic("btnApri")}, ricerca("txtCliente")})},
        {"frmTrovaMulte", conMulta(daApp(11, "cmdTrova")), ricerca("txtCliente")},
        {"frmSospeso", conMulta(daApp(11, "cmdSospeso")), {pieno(), righeNere()}},
        {"frmExpMulte", daApp(11, "cmdEsporta"), {righeAlterne("grdRecords")}},

        // The planner's year sheet dialogs and booked days.
        {"frmStampaPlanning", daPlanner("cmdStampa"), stampa("panContainer")},
        {"frmAnteprimaPlanning", daPlanner("cmdAnteprima"), stampa("panContainer")},
        {"frmRiepPrenotazioni", conPrenotazione(daPlanner("cmdRiepilogo")),
         {pieno(), righeNere(), sfumatura(acciaio, bianco)}},
    };
    return tutte;
}

TEST_P(LookContractsReturnsFines, EachControlShowsTheColoursItsWindowGives)
{
    controlla(finestre()[GetParam()]);
}

INSTANTIATE_TEST_SUITE_P(ContrattiVerbaliMulte, LookContractsReturnsFines,
                         indici(finestre().size()),
                         [](const ::testing::TestParamInfo<std::size_t> &info) {
                             return testsupport::nomeRiga(finestre(), info.param);
                         });

} // namespace
