// The colours and text alignments of the start-up windows, the shared dialogs,
// the customers, the fleet and its deadlines, the tariffs and the bookings, as
// the clerk sees them: the status line in white, the guide's crimson title and
// dark-blue links that turn orange while pressed, the grey names of the
// attached files, the yellow frame or face of the box that has the focus, the
// fleet editor's alice-blue and white boxes on their light-blue panels, the
// orange deadline buttons, the white sections of the tariff and booking
// editors, the centred boxes, black list lines and grids with rows of two
// shades. Each window is opened through its real command.
#include "app/AspettoFinestre.h"

#include <QAbstractItemView>

namespace {

using namespace aspetto;
using testsupport::daAnno;
using testsupport::daApp;
using testsupport::daPlanner;

const QColor bluChiaro{0xAD, 0xD8, 0xE6}; // light blue

// Every control of that name (the sections of a window share one) drawn on
// that colour: a pixel near its right edge, half-way down.
Verifica fondoDiTutti(const char *nome, QColor atteso, int quanti)
{
    return {std::string("every ") + nome + " on " + nomeColore(atteso), [nome, atteso, quanti](QWidget *f) {
                const QImage img = f->grab().toImage();
                const QList<QWidget *> tutti = f->findChildren<QWidget *>(QString::fromLatin1(nome));
                EXPECT_EQ(tutti.size(), quanti) << nome;
                for (QWidget *c : tutti) {
                    const QRect r = sullaFinestra(f, c);
                    const QColor visto = img.pixelColor(r.right() - 5, r.center().y());
                    EXPECT_TRUE(vicini(visto, atteso, 4)) << nome << " at " << r.x() << "," << r.y()
                                                         << " is drawn on " << nomeColore(visto);
                }
            }};
}

// A background that shades from top to bottom: the window's corners differ
// from top to bottom, not from left to right.
Verifica sfumaturaVerticale()
{
    return {"vertical gradient", [](QWidget *f) {
                const QImage img = f->grab().toImage();
                const int d = 3, w = img.width() - 1 - d, h = img.height() - 1 - d;
                EXPECT_FALSE(vicini(img.pixelColor(d, d), img.pixelColor(d, h))) << "top and bottom alike";
                EXPECT_TRUE(vicini(img.pixelColor(d, d), img.pixelColor(w, d))) << "top left and right differ";
                EXPECT_TRUE(vicini(img.pixelColor(d, h), img.pixelColor(w, h))) << "bottom left and right differ";
            }};
}

// The status line of the windows that have one: white text.
Verifica statoBianco()
{
    return colore({"panInfo"}, bianco);
}

// The yellow frame of a box with the focus rectangle: shown around the box
// that takes the focus, gone from the box that lost it.
std::vector<Verifica> cornice(const char *primo, const char *secondo)
{
    return {fuoco(primo), banda({primo}, giallo), fuoco(secondo), banda({secondo}, giallo),
            senzaBanda({primo}, giallo)};
}

void guidaDalMenu(testsupport::ApriFinestre &t)
{
    t.menu();
    t.clic(screenByName(QStringLiteral("frmAvvio")), "imgGuida");
}

void informazioniDalMenu(testsupport::ApriFinestre &t)
{
    t.menu();
    t.clic(screenByName(QStringLiteral("frmAvvio")), "imgInfo");
}

class LookStartCustomersFleetTariffsBookings : public Aspetto, public ::testing::WithParamInterface<std::size_t>
{
};

const std::vector<Finestra> &finestre()
{
    // The fleet editor's boxes: alice blue at rest, white on the light-blue
    // panels.
    static const std::vector<const char *> caselleAutoparco = {
        "txtTipo",        "txtDestinazione", "txtMarca",      "txtModello",    "txtTarga",     "txtAnno",
        "txtColore",      "txtTelaio",       "txtPneumatici", "txtStato",      "txtChilometri", "txtLettura",
        "txtAlimentazione", "txtCilindrata", "txtKW",         "txtAmbiente",   "txtPosti",     "txtPortata",
        "txtCompagnia",   "txtTelAssicuratore", "txtPolizza", "txtIncidenti",  "txtProprietario"};
    static const std::vector<const char *> caselleSuiPannelli = {
        "txtAutista",        "txtTelAutista",        "txtMeccanico", "txtTelMeccanico", "txtScadRevisione",
        "txtScadTagliando", "txtScadAssicurazione", "txtScadBollo", "txtNote"};
    std::vector<const char *> tutteLeCaselle = caselleAutoparco;
    tutteLeCaselle.insert(tutteLeCaselle.end(), caselleSuiPannelli.begin(), caselleSuiPannelli.end());

    static const std::vector<Finestra> tutte = {
        // The login and the change of password: the yellow frame of the box
        // being typed in.
        {"frmPassword", [](testsupport::ApriFinestre &) { showScreen(screenByName(QStringLiteral("frmPassword"))); },
         {fuoco("txtPassword"), banda({"txtPassword"}, giallo), fuoco("btnCambiaPassword"),
          senzaBanda({"txtPassword"}, giallo)}},
        {"frmCambiaPassword",
         [](testsupport::ApriFinestre &t) {
             QWidget *login = screenByName(QStringLiteral("frmPassword"));
             showScreen(login);
             t.clic(login, "btnCambiaPassword");
         },
         unisci({cornice("txtPasswordOld", "txtPasswordNew"), cornice("txtPasswordNew", "txtConferma")})},
        // The main menu: its content on a white panel, on a background shading
        // from top to bottom.
        {"frmAvvio", [](testsupport::ApriFinestre &t) { t.menu(); },
         {fondo({"panContenitore"}, bianco), sfumaturaVerticale()}},
        // The guide: the crimson title, the dark-blue link, orange while the
        // mouse is held on the link or on its picture.
        {"frmGuida", guidaDalMenu,
         {colore({"lblTitolo"}, cremisi), colore({"lnkWeb"}, bluScuro), premuto("lnkWeb"),
          colore({"lnkWeb"}, arancio)}},
        {"frmGuida", guidaDalMenu, {premuto("imgPDF"), colore({"lnkWeb"}, arancio)}},
        // The about box: its web link alike.
        {"frmSplash", informazioniDalMenu,
         {colore({"lnkWeb"}, bluScuro), premuto("lnkWeb"), colore({"lnkWeb"}, arancio)}},
        {"frmSplash", informazioniDalMenu, {premuto("imgWeb"), colore({"lnkWeb"}, arancio)}},
        // The attachments: the names of the files in grey.
        {"frmAllegaCartella", daApp(1, "cmdFile"), {colore({"txtFile01", "txtFile02", "txtFile03"}, grigio)}},
        // The numbering: the first number centred in its box, framed while
        // typed in.
        {"frmNumerazione", daAnno(5, {"cmdNumerazione"}),
         {allineamento({"txtInizio"}, Qt::AlignHCenter), fuoco("txtInizio"), banda({"txtInizio"}, giallo)}},

        // The customers.
        {"frmClienti", daApp(1), unisci({{statoBianco()}, cornice("txtCognome", "txtNome")})},
        {"frmTrovaClienti", daApp(1, "cmdTrova"),
         unisci({cornice("txtCognome", "txtDitta"), {clic("btnCerca"), righeNere()}})},
        {"frmRicontatta", daApp(1, "cmdRicontatta"), {righeNere()}},
        {"frmExpClienti", daApp(1, "cmdEsporta"), {statoBianco()}},

        // The fleet: every box alice blue, or white on the light-blue
        // panels, with a sky-blue border; the box with the focus yellow, and
        // the one it left back to its resting colour.
        {"frmAutoparco", daApp(2),
         {statoBianco(), bordo(tutteLeCaselle, celeste), fondo({"panProprietario", "panNote"}, bluChiaro),
          fuoco("txtAutista"), fondo({"txtAutista"}, giallo), fondo(caselleAutoparco, aliceBlue), fuoco("txtTipo"),
          fondo({"txtTipo"}, giallo), fondo(caselleSuiPannelli, bianco)}},
        {"frmTrovaAutomezzi", daApp(2, "cmdTrova"),
         unisci({cornice("txtTipo", "txtDestinazione"), {clic("btnCerca"), righeNere()}})},
        {"frmExpAutoparco", daApp(2, "cmdEsporta"), {statoBianco(), righeAlterne()}},
        // The deadlines: four orange buttons, and their lists.
        {"frmMenuScadenze", daApp(3),
         {fondo({"btnRevisione", "btnTagliando", "btnAssicurazione", "btnBollo"}, arancio)}},
        {"frmScadRevisione", daApp(3, "btnRevisione"), {righeNere()}},
        {"frmScadTagliando", daApp(3, "btnTagliando"), {righeNere()}},
        {"frmScadAssicurazione", daApp(3, "btnAssicurazione"), {righeNere()}},
        {"frmScadBollo", daApp(3, "btnBollo"), {righeNere()}},

        // The tariffs: six white sections under six white command groups.
        {"frmTariffario", daApp(4),
         unisci({{statoBianco(), fondoDiTutti("grpBianco", bianco, 6), fondoDiTutti("grpComandi", bianco, 6)},
             cornice("txtTariffa", "txtDescrizione")})},
        {"frmTrovaTariffa", daApp(4, "cmdTrova"),
         unisci({cornice("txtTariffa", "txtDescrizione"), {clic("btnCerca"), righeNere()}})},
        {"frmListino", daApp(4, "cmdListino"), {clic("btnVisualizza"), righeNere()}},
        {"frmExpTariffario", daApp(4, "cmdEsporta"), {statoBianco()}},

        // The bookings: the white year panel, then the white sections of the
        // card, the seats centred.
        {"frmPrenotazioni", daApp(8), {fondo({"shpAvvio"}, bianco)}},
        {"frmPrenotazioni", daAnno(8),
         unisci({{statoBianco(), fondo({"shpScheda", "panComandi"}, bianco), allineamento({"txtPosti"}, Qt::AlignHCenter)},
             cornice("txtVeicolo", "txtMarca")})},
        {"frmTrovaPrenotazioni", daAnno(8, {"cmdTrova"}),
         unisci({cornice("txtDataRit", "txtDataRic"), {clic("btnCerca"), righeNere()}})},
        {"frmImpPrenotazioni", daAnno(9, {"cmdImporta"}),
         unisci({{clic("btnApri")}, cornice("txtDataRit", "txtDataRic"), {clic("btnCerca"), righeNere()}})},
        {"frmExpPrenotazioni", daAnno(8, {"cmdEsporta"}), {statoBianco(), righeAlterne()}},
        {"frmRiepAnnualePren", daAnno(8, {"cmdRiepAnnuale"}), {statoBianco(), righeAlterne()}},
        {"frmRiepMensilePren", daAnno(8, {"cmdRiepMensile"}), {statoBianco(), righeAlterne()}},
        {"frmRiepGiornalieroPren", daAnno(8, {"cmdRiepGiornaliero"}), {statoBianco(), righeAlterne()}},

        // The status line of every other editor, of the planner and of the
        // other exports and summaries: white as well.
        {"frmPreventivi", daAnno(5), {statoBianco()}},
        {"frmMagazzino", daApp(6), {statoBianco()}},
        {"frmContrattiRVD", daAnno(9), {statoBianco()}},
        {"frmVerbali_Riconsegna", daAnno(10), {statoBianco()}},
        {"frmMulte", daApp(11), {statoBianco()}},
        {"frmPlanning", daPlanner(), {statoBianco()}},
        {"frmExpPreventivi", daAnno(5, {"cmdEsporta"}), {statoBianco()}},
        {"frmExpMagazzino", daApp(6, "cmdEsporta"), {statoBianco()}},
        {"frmExpContratti", daAnno(9, {"cmdEsporta"}), {statoBianco()}},
        {"frmExpMulte", daApp(11, "cmdEsporta"), {statoBianco()}},
    };
    return tutte;
}

TEST_P(LookStartCustomersFleetTariffsBookings, EachControlShowsTheColoursItsWindowGives)
{
    controlla(finestre()[GetParam()]);
}

INSTANTIATE_TEST_SUITE_P(StartCustomersFleetTariffsBookings, LookStartCustomersFleetTariffsBookings,
                         indici(finestre().size()),
                         [](const ::testing::TestParamInfo<std::size_t> &info) {
                             return testsupport::nomeRiga(finestre(), info.param);
                         });

} // namespace
