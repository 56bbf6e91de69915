// The planner's and the quote editor's windows as the clerk sees them: the
// colours their texts, bands and highlights are drawn in, and how their texts
// are aligned. Each window is opened through its real command; a step that
// acts (a day booked, a box given the focus, the mouse held on the link)
// takes it to the state the checks after it look at.
#include "app/AspettoFinestre.h"

#include "planner/PlannerFile.h"
#include "planner/frmPlanning.h"
#include "planner/ui/PlannerGrid.h"

#include <deque>

namespace {

using namespace aspetto;
using testsupport::daAnno;
using testsupport::daApp;
using testsupport::daPlanner;

// The colours by their usual names, beside the harness's.
const QColor marrone{0xA5, 0x2A, 0x2A};
// The colours the windows give by their values.
const QColor gialloPallido{0xFE, 0xFE, 0xC0};
const QColor bandaData{0xB7, 0xCF, 0xE4};
const QColor bluStato{0x30, 0x30, 0xDD};
const QColor azzurroAnno{0xDE, 0xEA, 0xF3};
const QColor grigioAzzurro{0xC8, 0xD6, 0xE3};
const QColor bordoIndicatore{0x8E, 0xB4, 0xD3};

// A colour the windows name without a value: the family it must belong to.
enum class Famiglia { Rosso, Verde, Viola, Blu, GrigioChiaro, Scuro };

bool di(const QColor &c, Famiglia f)
{
    const int h = c.hsvHue(), s = c.hsvSaturation(), v = c.value();
    switch (f) {
    case Famiglia::Rosso:
        return s > 120 && v > 120 && (h <= 15 || h >= 345);
    case Famiglia::Verde:
        return s > 120 && v > 120 && h >= 90 && h <= 150;
    case Famiglia::Viola:
        return s > 80 && v > 80 && h >= 260 && h <= 300;
    case Famiglia::Blu:
        return s > 100 && h >= 200 && h <= 250;
    case Famiglia::GrigioChiaro:
        return s < 20 && v >= 190 && v <= 245;
    case Famiglia::Scuro:
        return v < 80;
    }
    return false;
}

const char *nome(Famiglia f)
{
    switch (f) {
    case Famiglia::Rosso: return "red";
    case Famiglia::Verde: return "green";
    case Famiglia::Viola: return "violet";
    case Famiglia::Blu: return "blue";
    case Famiglia::GrigioChiaro: return "light grey";
    case Famiglia::Scuro: return "dark";
    }
    return "";
}

// The control's text in a colour of the family.
Verifica testoIn(std::vector<const char *> nomi, Famiglia famiglia)
{
    return {std::string("text ") + nome(famiglia), [nomi, famiglia](QWidget *f) {
                for (const char *n : nomi)
                    if (QWidget *c = controllo(f, n)) {
                        c->ensurePolished();
                        const QColor visto = c->palette().color(c->foregroundRole());
                        EXPECT_TRUE(di(visto, famiglia)) << n << " shows its text in " << nomeColore(visto);
                    }
            }};
}

// What lies under the control's text, in a colour of the family (the pixel
// the harness's `fondo` reads).
Verifica fondoIn(std::vector<const char *> nomi, Famiglia famiglia)
{
    return {std::string("background ") + nome(famiglia), [nomi, famiglia](QWidget *f) {
                suiControlli(f, nomi, [&](const char *n, const QImage &img, const QRect &r) {
                    const QColor visto = img.pixelColor(r.right() - 5, r.center().y());
                    EXPECT_TRUE(di(visto, famiglia)) << n << " is drawn on " << nomeColore(visto);
                });
            }};
}

// The day cell of the planner's grid drawn in a colour of the family: a pixel
// in its lower left corner, away from the day's number.
Verifica giorno(int mese, int g, Famiglia famiglia)
{
    return {"day " + std::to_string(g) + "/" + std::to_string(mese) + " " + nome(famiglia),
            [mese, g, famiglia](QWidget *f) {
                auto *grid = f->findChild<PlannerGrid *>();
                ASSERT_NE(grid, nullptr);
                const QRect r = PlannerGrid::cellRect(planner::slotDi(mese, g));
                const QColor visto = grid->grab().toImage().pixelColor(r.left() + 4, r.bottom() - 4);
                EXPECT_TRUE(di(visto, famiglia)) << "the cell is drawn in " << nomeColore(visto);
            }};
}

// The planner books a day, as the day dialog's "Applica e chiudi" does.
Verifica prenota(int mese, int g)
{
    return {"booking " + std::to_string(g) + "/" + std::to_string(mese), [mese, g](QWidget *) {
                frmPlanning->scriviGiorno(planner::slotDi(mese, g), QStringLiteral("Rossi Mario"));
                testsupport::processEvents();
            }};
}

// A frame of that colour just inside the control's edges (a list drawn on
// its band).
Verifica cornice(const char *nomeControllo, QColor colore)
{
    return {std::string("frame of ") + nomeControllo, [nomeControllo, colore](QWidget *f) {
                if (QWidget *c = controllo(f, nomeControllo)) {
                    const QImage img = f->grab().toImage();
                    const QRect r = sullaFinestra(f, c);
                    const QPoint dentro[] = {{r.left() + 3, r.center().y()},
                                             {r.right() - 3, r.center().y()},
                                             {r.center().x(), r.top() + 3},
                                             {r.center().x(), r.bottom() - 3}};
                    for (const QPoint &p : dentro) {
                        const QColor visto = img.pixelColor(p);
                        EXPECT_TRUE(vicini(visto, colore)) << p.x() << "," << p.y() << ": " << nomeColore(visto);
                    }
                }
            }};
}

// A picture shown with something of each family in it (a word in green
// on a blue plate).
Verifica immagineCon(const char *nomeControllo, std::vector<Famiglia> famiglie)
{
    return {std::string("picture ") + nomeControllo, [nomeControllo, famiglie](QWidget *f) {
                QWidget *c = controllo(f, nomeControllo);
                if (!c)
                    return;
                EXPECT_TRUE(c->isVisible()) << nomeControllo;
                const QImage img = c->grab().toImage();
                for (Famiglia famiglia : famiglie) {
                    int quanti = 0;
                    for (int y = 0; y < img.height(); ++y)
                        for (int x = 0; x < img.width(); ++x)
                            quanti += di(img.pixelColor(x, y), famiglia);
                    EXPECT_GT(quanti, 20) << nomeControllo << " shows nothing " << nome(famiglia);
                }
            }};
}

// The mouse button let go on the control.
Verifica rilasciato(const char *nomeControllo)
{
    return mouse("mouse released on ", nomeControllo, QTest::mouseRelease);
}

// The names of a control of every item line, "txtQuant01" to "txtQuant30".
std::vector<const char *> ogniRiga(const char *prefisso)
{
    static std::deque<std::string> nomi;
    std::vector<const char *> v;
    for (int r = 1; r <= 30; ++r) {
        nomi.push_back(prefisso + QStringLiteral("%1").arg(r, 2, 10, QLatin1Char('0')).toStdString());
        v.push_back(nomi.back().c_str());
    }
    return v;
}

// A day of the planner, clicked: its booking dialog.
void dalGiorno(testsupport::ApriFinestre &t)
{
    if (QWidget *w = t.planner()) {
        auto *grid = w->findChild<PlannerGrid *>();
        ASSERT_NE(grid, nullptr);
        QTest::mouseClick(grid, Qt::LeftButton, {}, PlannerGrid::cellRect(planner::slotDi(1, 1)).center());
    }
}

class LookPlannerQuoteEditor : public Aspetto, public ::testing::WithParamInterface<std::size_t>
{
};

const std::vector<Finestra> &finestre()
{
    static const std::vector<Finestra> tutte = {
        // The planner's chooser: the yellow information line over the
        // steel blue, the year on its pale blue band, the vehicles in black,
        // help and exit on the white band at the foot.
        {"frmMenuCamere", daApp(7),
         {colore({"lblInformazioni"}, giallo), colore({"lstRecords"}, nero), cornice("lstRecords", azzurroAnno),
          banda({"titAnno"}, azzurroAnno), banda({"icoTitolo"}, bianco), banda({"imgGuida", "imgEsci"}, bianco)}},

        // The planner: the year in yellow, the status line white on its blue
        // bar, the commands on their white frames, the vehicle's boxes alice
        // blue edged in sky blue on their white band; free days violet,
        // booked days red.
        {"frmPlanning", daPlanner(),
         {colore({"txtAnno"}, giallo), colore({"panInfo"}, bianco), fondo({"shpInfo"}, bluStato),
          banda({"shpInfo"}, grigioAzzurro),
          banda({"cmdIntervallo", "cmdRiepilogo", "cmdAnteprima", "cmdStampa", "cmdGuida", "cmdEsci"}, bianco),
          fondo({"txtVeicolo", "txtMarca", "txtModello", "txtTarga"}, aliceBlue),
          bordo({"txtVeicolo", "txtMarca", "txtModello", "txtTarga"}, celeste),
          banda({"txtVeicolo", "txtMarca", "txtModello", "txtTarga"}, bianco),
          giorno(1, 1, Famiglia::Viola), giorno(3, 5, Famiglia::Viola), prenota(3, 5),
          giorno(3, 5, Famiglia::Rosso), giorno(3, 6, Famiglia::Viola)}},

        // The day's booking: the vehicle white on black, the date brown on
        // its light blue band, both centred; the instructions dark on white;
        // the text on its pale yellow band; the free or booked pictures in a
        // white frame edged in blue.
        {"frmGiorno", dalGiorno,
         {colore({"infCamera"}, bianco), fondo({"infCamera"}, nero), colore({"infGiorno"}, marrone),
          fondo({"infGiorno"}, bandaData), allineamento({"infCamera", "infGiorno"}, Qt::AlignHCenter),
          testoIn({"icoIstruzioni"}, Famiglia::Scuro), banda({"icoIstruzioni"}, bianco),
          banda({"txtPrenotazione"}, gialloPallido), riga({"btnAnnulla", "btnChiudi"}),
          banda({"icnLibera", "icoLibera"}, bianco), bordo({"Rectangle1"}, bordoIndicatore),
          immagineCon("icoLibera", {Famiglia::Verde, Famiglia::Blu}), scrivi("txtPrenotazione", "Rossi"),
          immagineCon("icoOccupata", {Famiglia::Rosso, Famiglia::Blu}), immagineCon("icnOccupata", {Famiglia::Rosso})}},

        // The interval: the vehicle white on navy, centred, on the light
        // grey dialog; the customer's text on its pale yellow band; the
        // picker that has the focus on its yellow highlight.
        {"frmIntervallo", daPlanner("cmdIntervallo"),
         {colore({"infCamera"}, bianco), fondo({"infCamera"}, bluMarino),
          allineamento({"infCamera"}, Qt::AlignHCenter), fondoIn({"lblCampo03"}, Famiglia::GrigioChiaro),
          banda({"txtPrenotazione"}, gialloPallido),
          fuoco("txtGiornoInizio"), banda({"txtGiornoInizio"}, giallo), fuoco("txtMeseFine"),
          banda({"txtMeseFine"}, giallo), senzaBanda({"txtGiornoInizio"}, giallo), riga({"btnAnnulla", "btnChiudi"})}},

        // The quote's year chooser: the title and the body white, the
        // heading white on its black strip, the logo link dark blue, orange
        // while the mouse is held on it or on its picture.
        {"frmMenuPreventivi", daApp(5),
         {banda({"imgTitolo", "imgGuida", "imgEsci", "txtAnnoPreventivi", "lblInfo"}, bianco),
          colore({"intAnnoPreventivi"}, bianco), fondo({"intAnnoPreventivi"}, nero), colore({"lnkWeb"}, bluScuro),
          premuto("lnkWeb"), colore({"lnkWeb"}, arancio), rilasciato("lnkWeb"), colore({"lnkWeb"}, bluScuro),
          premuto("imgEmail"), colore({"lnkWeb"}, arancio), rilasciato("imgEmail"), colore({"lnkWeb"}, bluScuro)}},

        // The quote editor: the lines' columns aligned as their captions,
        // the page title white on blue, the commands on their white boxes,
        // the status line white on its blue box, and the box being typed in
        // on its yellow highlight.
        {"frmPreventivi", daAnno(5),
         {allineamento(ogniRiga("lblNum"), Qt::AlignRight), allineamento(ogniRiga("txtQuant"), Qt::AlignHCenter),
          allineamento(ogniRiga("txtCodice"), Qt::AlignLeft), allineamento(ogniRiga("txtDesc"), Qt::AlignLeft),
          allineamento(ogniRiga("txtPrezzo"), Qt::AlignRight),
          allineamento(ogniRiga("txtPercSconto"), Qt::AlignHCenter),
          allineamento(ogniRiga("txtImporto"), Qt::AlignRight), allineamento({"txtPercIva"}, Qt::AlignHCenter),
          colore({"titProdotti_A"}, bianco), fondoIn({"titProdotti_A"}, Famiglia::Blu),
          banda({"imgAvanti_A"}, bianco), colore({"panInfo"}, bianco),
          banda({"cmdNuovo", "cmdSalva", "cmdTrova", "cmdSospese", "cmdAnteprima", "cmdStampa", "cmdPDF", "cmdPrimo",
                 "cmdIndietro", "cmdAvanti", "cmdUltimo", "cmdNumerazione", "cmdEsporta", "cmdGuida", "cmdEsci"},
                bianco), fondoIn({"panStatus"}, Famiglia::Blu),
          evidenziati({"txtDitta", "txtViaDitta", "txtCapDitta", "txtCittaDitta", "txtProvDitta", "txtIvaDitta",
                       "txtCodFiscDitta", "txtLibero01", "txtLibero02", "txtCliente", "txtViaCliente",
                       "txtCapCliente", "txtCittaCliente", "txtProvCliente", "txtIvaCliente", "txtCodFiscCliente",
                       "txtRiferimenti", "txtNumFatt", "txtData", "txtPagamento", "txtBanca", "txtIban", "txtQuant01",
                       "txtCodice01", "txtDesc01", "txtPrezzo01", "txtPercSconto01", "txtPercIva", "txtNote"})}},
    };
    return tutte;
}

TEST_P(LookPlannerQuoteEditor, EachControlShowsTheColoursItsWindowGives)
{
    controlla(finestre()[GetParam()]);
}

INSTANTIATE_TEST_SUITE_P(PlannerPreventivi, LookPlannerQuoteEditor, indici(finestre().size()),
                         [](const ::testing::TestParamInfo<std::size_t> &info) {
                             return testsupport::nomeRiga(finestre(), info.param);
                         });

} // namespace
