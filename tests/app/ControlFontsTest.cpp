// The fonts the windows give their controls, as the user sees them: every
// control whose font its window's description names, each window opened as a
// clerk opens it (the main menu's buttons, the year panels, the editors'
// commands), and each control's font as shown compared with the one named:
// the family asked for (Verdana and Tahoma are drawn with one face here, so
// the name asked is compared as well as the face drawn), the size in pixels
// and the weight.
#include "app/ApriFinestre.h"
#include "contracts/ContrattoRecord.h"
#include "fleet/AutomezzoRecord.h"
#include "planner/PlannerFile.h"
#include "planner/PlannerFixture.h"
#include "planner/ui/PlannerGrid.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace {

// The weight a control must show: Normale requires a face that is not bold, Grassetto requires a
// bold one, and Qualsiasi makes guarda skip the weight check.
enum class Peso { Normale, Grassetto, Qualsiasi };

// A font as a window's description names it: the family (none: any), the
// size in pixels (0: any), the weight, and whether it is underlined (the
// links).
struct Carattere
{
    // A null family skips both family comparisons in guarda, so only size, weight, underline and
    // italic are checked. The txtAnno entry of frmImpContrattiRVD uses this with a size of 28.
    const char *famiglia;
    // Compared with the pixel size of the face actually matched, so a control whose point size
    // converts to, say, 12 px still passes verdana(12).
    int px;
    Peso peso;
    // Underline is compared on every control, so leaving this false demands text that is not
    // underlined, not merely any underline.
    bool sottolineato = false;
};

// The weight flag picks Normale or Grassetto, never Qualsiasi. For example verdana(14, true) gives
// {"Verdana", 14, Grassetto, not underlined}.
constexpr Carattere verdana(int px, bool grassetto = false)
{
    return {"Verdana", px, grassetto ? Peso::Grassetto : Peso::Normale};
}
// Tahoma is only ever asked for at normal weight; every status line (panInfo) is checked with
// tahoma(12).
constexpr Carattere tahoma(int px) { return {"Tahoma", px, Peso::Normale}; }
constexpr Carattere courier(int px, bool grassetto = false)
{
    return {"Courier New", px, grassetto ? Peso::Grassetto : Peso::Normale};
}
constexpr Carattere arial(int px, bool grassetto = false)
{
    return {"Arial", px, grassetto ? Peso::Grassetto : Peso::Normale};
}
// A link's text: Tahoma, underlined.
constexpr Carattere link(int px) { return {"Tahoma", px, Peso::Normale, true}; }
// Named by weight only ("large bold type").
constexpr Carattere grassetto{nullptr, 0, Peso::Grassetto};
// The lines of every list: Courier New 12, black.
constexpr Carattere righe = courier(12);
// Bold Verdana 12, the font most edit boxes of the editors and lists are checked against.
constexpr Carattere verdana12g = verdana(12, true);
// Verdana, no size named.
constexpr Carattere verdanaSenzaMisura{"Verdana", 0, Peso::Normale};

// One group of names sharing a single expected font. A name holding a space is a panel name
// followed by a class name, which tutti expands into every matching control on those panels.
struct Controlli
{
    // Every name must resolve to at least one control. An empty result stops the check of the rest
    // of that window.
    std::vector<const char *> nomi;
    Carattere font;
};


// One test row: the window to open, how to reach it, and the controls to check once it is shown.
struct Finestra
{
    // Also what apri looks for once the route has run, and what the row is named after.
    const char *nome; // the window's object name
    // Run by ApriFinestre::apri to bring the window up, for example clicking a button of an editor
    // or of a year panel.
    testsupport::ApriFinestre::Via apri;
    std::vector<Controlli> controlli;
};

// Declared here because the test body and the suite instantiation both index the table, which is
// defined after them.
const std::vector<Finestra> &finestre();

// Each parameter is an index into finestre(), so every row of the table becomes its own test case.
class ControlFonts : public testsupport::ApriFinestre, public ::testing::WithParamInterface<std::size_t>
{
public:
    // Compares every control of the window with its named font.
    void guarda(QWidget *w, const Finestra &f)
    {
        // Polishing the window first applies its style before any font is read. Processing events
        // lets the work queued by opening it finish.
        w->ensurePolished();
        testsupport::processEvents();
        for (const Controlli &c : f.controlli) {
            for (const char *nome : c.nomi) {
                // Puts the control name in any failure message, since one window checks many
                // controls against the same font.
                SCOPED_TRACE(nome);
                const QList<QWidget *> trovati = tutti(w, QString::fromLatin1(nome));
                // An ASSERT here returns from this guarda, so a missing name also leaves the
                // groups after it unchecked.
                ASSERT_FALSE(trovati.isEmpty());
                for (QWidget *ctl : trovati)
                    guarda(ctl, c.font);
            }
        }
    }

    // The controls a name gives: the one of that name, or for "panCampi
    // QLabel" every label on the panels of that name (controls a window
    // names together, as the captions of its boxes).
    static QList<QWidget *> tutti(QWidget *w, const QString &nome)
    {
        // Splits on a single space. "panCampi QLabel" becomes {"panCampi", "QLabel"}; any parts
        // after the second are ignored.
        const QStringList parti = nome.split(u' ');
        if (parti.size() == 1) {
            // A plain name looks up one control. When none is found the list comes back empty, so
            // the caller's assertion fails.
            QWidget *ctl = figlio(w, nome);
            // The ternary keeps the not-found case an empty list rather than a list holding a null
            // pointer.
            return ctl ? QList<QWidget *>{ctl} : QList<QWidget *>{};
        }
        QList<QWidget *> trovati;
        // Searches recursively for every panel of that name, then every descendant of each panel.
        // inherits() also accepts subclasses of the named class.
        for (QWidget *pannello : w->findChildren<QWidget *>(parti[0]))
            for (QWidget *ctl : pannello->findChildren<QWidget *>())
                if (ctl->inherits(parti[1].toLatin1().constData()))
                    trovati.append(ctl);
        // Can be empty when no panel or no control of that class exists, which the caller reports
        // as a failure.
        return trovati;
    }

    // The font a control shows, compared with the one named.
    static void guarda(QWidget *ctl, const Carattere &atteso)
    {
        // Nested under the name trace, so a failure shows both the name asked for and the object
        // name of the control found.
        SCOPED_TRACE(ctl->objectName().toStdString());
        ctl->ensurePolished();
        // The widget's own font, used as it is unless the control is a list with lines.
        QFont font = ctl->font();
        // A list's lines are drawn with the font their model gives them.
        if (auto *vista = qobject_cast<QAbstractItemView *>(ctl);
            vista && vista->model() && vista->model()->rowCount() > 0) {
            // Only the first cell's font is read. A model with no FontRole data returns an invalid
            // variant, which cannot convert, so the widget font stays.
            const QVariant v = vista->model()->index(0, 0).data(Qt::FontRole);
            if (v.canConvert<QFont>())
                font = v.value<QFont>();
        }
        // QFontInfo resolves the face actually matched on this machine, so size, weight, underline
        // and italic are those drawn, not those requested.
        const QFontInfo visto(font);
        if (atteso.famiglia) {
            // The requested family is compared by name. When Verdana and Tahoma share one face, a
            // control asking for Tahoma passes the next check but fails this one.
            EXPECT_EQ(font.family().toStdString(), atteso.famiglia);
            // The face drawn must be the one the expected family name resolves to by itself, so a
            // family that falls back to a different face fails here.
            EXPECT_EQ(visto.family(), QFontInfo(QFont(QString::fromLatin1(atteso.famiglia))).family());
        }
        // Zero skips the size. For example, link(14) requires the matched face to be 14 pixels.
        if (atteso.px)
            EXPECT_EQ(visto.pixelSize(), atteso.px);
        // Qualsiasi skips the weight. Otherwise bold must equal whether Grassetto was asked for.
        if (atteso.peso != Peso::Qualsiasi)
            EXPECT_EQ(visto.bold(), atteso.peso == Peso::Grassetto);
        // Checked on every control, so ordinary text must not be underlined and links must be.
        EXPECT_EQ(visto.underline(), atteso.sottolineato);
        // No entry allows italic, so any italic face fails whatever the entry says.
        EXPECT_FALSE(visto.italic());
    }

    // apri returns false when the window never opened, and the callback runs the whole comparison
    // on the window it found.
    void controlla(const Finestra &f)
    {
        EXPECT_TRUE(apri(f.nome, f.apri, [&](QWidget *w) { guarda(w, f); })) << "the window did not open";
    }
};

TEST_P(ControlFonts, EachControlShowsTheFontItsWindowNames)
{
    // The index comes from testsupport::indici(finestre().size()), so it always falls inside the
    // table.
    const Finestra &f = finestre()[GetParam()];
    controlla(f);
}

using testsupport::daAnno;
using testsupport::daApp;
using testsupport::daPlanner;

const std::vector<Finestra> &finestre()
{
    // Built once, on first use, by the lambda. The instantiation and every test share this one
    // vector, so an index always names the same row.
    static const std::vector<Finestra> tutte = [] {
        std::vector<Finestra> t = {
            // The login and the change of password.
            {"frmPassword", [](testsupport::ApriFinestre &) { showScreen(screenByName(QStringLiteral("frmPassword"))); },
             {{{"txtPassword"}, verdana(14, true)}}},
            {"frmCambiaPassword",
             [](testsupport::ApriFinestre &t) {
                 // The change-password window opens from the login screen, so the login screen is
                 // shown first and its button is clicked.
                 QWidget *login = screenByName(QStringLiteral("frmPassword"));
                 showScreen(login);
                 t.clic(login, "btnCambiaPassword");
             },
             {{{"txtPasswordOld", "txtPasswordNew", "txtConferma"}, verdana(14, true)}}},
            // The guide and the about box, from the main menu.
            {"frmGuida",
             [](testsupport::ApriFinestre &t) {
                 // Shows the main menu first, so frmAvvio is up before its guide image is clicked.
                 t.menu();
                 t.clic(screenByName(QStringLiteral("frmAvvio")), "imgGuida");
             },
             {{{"lblTitolo"}, arial(16, true)}, {{"txtGuida"}, verdana12g}, {{"lnkWeb"}, link(14)}}},
            {"frmSplash",
             [](testsupport::ApriFinestre &t) {
                 // Same route as the guide, but through the info image.
                 t.menu();
                 t.clic(screenByName(QStringLiteral("frmAvvio")), "imgInfo");
             },
             {{{"lnkWeb"}, link(14)}}},
            // The checks and the attachments, from the customer editor.
            {"frmCodFisc", daApp(1, "btnCodFisc"), {{{"txtCodFisc"}, courier(20, true)}}},
            {"frmPartitaIva", daApp(1, "btnPartitaIva"), {{{"txtPartitaIva"}, courier(20, true)}}},
            {"frmCarta", daApp(1, "btnCarta"), {{{"txtNumero"}, courier(20, true)}}},
            {"frmIban", daApp(1, "btnIban"), {{{"txtIban"}, courier(20, true)}}},
            {"frmAllegaCartella", daApp(1, "cmdFile"),
             {{{"txtFile01", "txtFile02", "txtFile03"}, {"Verdana", 0, Peso::Grassetto}},
              {{"txtDesc01", "txtDesc02", "txtDesc03"}, verdana12g}}},
            {"frmNumerazione", daAnno(5, {"cmdNumerazione"}), {{{"txtInizio"}, verdana12g}}},

            // The editors' status line.
            {"frmClienti", daApp(1), {{{"panInfo"}, tahoma(12)}}},
            {"frmAutoparco", daApp(2), {{{"panInfo"}, tahoma(12)}}},
            {"frmTariffario", daApp(4), {{{"panInfo"}, tahoma(12)}}},
            {"frmPreventivi", daAnno(5), {{{"panInfo"}, tahoma(12)}}},
            {"frmMagazzino", daApp(6), {{{"panInfo"}, tahoma(12)}}},
            {"frmPrenotazioni", daAnno(8), {{{"panInfo"}, tahoma(12)}, {{"lblAnnoRit", "lblAnnoRic"}, grassetto}}},
            {"frmContrattiRVD", daAnno(9), {{{"panInfo"}, tahoma(12)}}},
            // The return report's year panel, before a year is opened.
            {"frmVerbali_Riconsegna", daApp(10), {{{"txtAnno"}, verdana(28, true)}}},
            {"frmVerbali_Riconsegna", daAnno(10),
             {{{"panInfo"}, tahoma(12)},
              {{"txtDitta",       "txtNumContratto", "txtData",       "txtLuogo",      "txtCliente",    "txtSesso",
                "txtIndirizzoRes", "txtComuneRes",   "txtProvRes",    "txtCapRes",     "txtCodFisc",    "txtRecapito",
                "txtDataNasc",     "txtComuneNasc",  "txtProvNasc",   "txtTipoPat",    "txtNumPat",     "txtEnteRil",
                "txtDataRil",      "txtDataSca",     "txtConducente", "txtVeicolo",    "txtMarca",      "txtColore",
                "txtAlimentazione", "txtTarga",      "txtPosti",      "txtDataInizio", "txtOraInizio",  "txtSedeRit",
                "txtDataFine",     "txtOraFine",     "txtSedeRic",    "txtTotGiorni",  "txtLivello",    "txtKmParte",
                "txtKmRientro",    "txtDifetti",     "txtImpianti",   "txtTariffa",    "txtImporto",    "txtEccedenza",
                "txtTotale",       "txtCauzione",    "txtPagamento",  "txtConteggio",  "txtForo",       "txtAssicurazioni",
                "txtPrivacy",      "txtNote"},
               verdana12g}}},
            {"frmMulte", daApp(11),
             {{{"panInfo"}, tahoma(12)},
              {{"txtDitta",        "txtNomeCont",  "txtTelCont",     "txtNumVerb",       "txtDataVerb",   "txtEnteVerb",
                "txtCittaVerb",    "txtAgente",    "txtDataNot",     "txtImporto",       "txtProprietario", "txtCliente",
                "txtIndirizzoRes", "txtComuneRes", "txtProvRes",     "txtCapRes",        "txtCodFisc",    "txtRecapito",
                "txtDataNasc",     "txtComuneNasc", "txtProvNasc",   "txtNumContratto",  "txtDataContratto",
                "txtDataInizio",   "txtOraInizio", "txtDataFine",    "txtOraFine",       "txtVeicolo",    "txtMarca",
                "txtModello",      "txtTarga",     "txtInfrazione",  "txtArticolo",      "txtDataInf",    "txtOraInf",
                "txtEsito",        "txtLuogo",     "txtData",        "txtFirma"},
               verdana12g},
              // The boxes' captions, and the pending flag beside them.
              {{"panCampi QLabel"}, verdanaSenzaMisura},
              {{"chkSospeso"}, {"Verdana", 0, Peso::Qualsiasi}}}},

            // The planner, its chooser and its dialogs.
            {"frmMenuCamere", daApp(7),
             {{{"lblInformazioni"}, verdana(12)},
              {{"titAnno"}, verdana(14)},
              {{"txtAnnoFatture"}, verdana(14, true)},
              {{"btnApriFatture"}, verdanaSenzaMisura},
              {{"lstRecords"}, righe}}},
            {"frmPlanning", daPlanner(),
             {{{"lblCampo001", "lblCampo002", "lblCampo003", "lblCampo004"}, verdanaSenzaMisura},
              {{"txtVeicolo", "txtMarca", "txtModello", "txtTarga"}, verdana12g},
              {{"txtAnno"}, verdana(23, true)},
              {{"panInfo"}, tahoma(12)}}},
            {"frmGiorno",
             [](testsupport::ApriFinestre &t) {
                 // When planner() yields no window nothing is clicked, and apri decides whether
                 // the day window opened.
                 if (QWidget *w = t.planner()) {
                     auto *grid = w->findChild<PlannerGrid *>();
                     // An ASSERT inside this void lambda ends the route early when the planner has
                     // no grid.
                     ASSERT_NE(grid, nullptr);
                     // Clicks the centre of the rectangle PlannerGrid::cellRect gives for
                     // slotDi(1, 1), a point inside that cell.
                     QTest::mouseClick(grid, Qt::LeftButton, {}, PlannerGrid::cellRect(planner::slotDi(1, 1)).center());
                 }
             },
             {{{"infGiorno", "infCamera"}, verdana(14)},
              {{"txtPrenotazione"}, verdana12g},
              {{"btnChiudi", "btnAnnulla"}, verdanaSenzaMisura}}},
            {"frmIntervallo", daPlanner("cmdIntervallo"),
             {{{"infCamera"}, verdana(14)},
              {{"txtGiornoInizio", "txtMeseInizio", "txtGiornoFine", "txtMeseFine"}, verdana12g},
              {{"lblAnnoInizio", "lblAnnoFine"}, verdana(18, true)},
              {{"txtPrenotazione"}, verdana12g}}},
            {"frmRiepPrenotazioni", daPlanner("cmdRiepilogo"), {{{"txtTrova"}, verdana12g}, {{"lstRecords"}, righe}}},

            // The export windows and the booking summaries: the status line.
            {"frmExpClienti", daApp(1, "cmdEsporta"), {{{"panInfo"}, tahoma(12)}}},
            {"frmExpAutoparco", daApp(2, "cmdEsporta"), {{{"panInfo"}, tahoma(12)}}},
            {"frmExpTariffario", daApp(4, "cmdEsporta"), {{{"panInfo"}, tahoma(12)}}},
            {"frmExpPreventivi", daAnno(5, {"cmdEsporta"}), {{{"panInfo"}, tahoma(12)}}},
            {"frmExpMagazzino", daApp(6, "cmdEsporta"), {{{"panInfo"}, tahoma(12)}}},
            {"frmExpPrenotazioni", daAnno(8, {"cmdEsporta"}), {{{"panInfo"}, tahoma(12)}}},
            {"frmExpContratti", daAnno(9, {"cmdEsporta"}), {{{"panInfo"}, tahoma(12)}}},
            {"frmExpMulte", daApp(11, "cmdEsporta"), {{{"panInfo"}, tahoma(12)}}},
            {"frmRiepAnnualePren", daAnno(8, {"cmdRiepAnnuale"}), {{{"panInfo"}, tahoma(12)}}},
            {"frmRiepMensilePren", daAnno(8, {"cmdRiepMensile"}), {{{"panInfo"}, tahoma(12)}}},
            {"frmRiepGiornalieroPren", daAnno(8, {"cmdRiepGiornaliero"}), {{{"panInfo"}, tahoma(12)}}},

            // The lists: their lines, and the boxes their windows name.
            {"frmTrovaClienti", daApp(1, "cmdTrova"), {{{"lstRecords"}, righe}}},
            {"frmRicontatta", daApp(1, "cmdRicontatta"), {{{"lstRecords"}, righe}}},
            {"frmTrovaAutomezzi", daApp(2, "cmdTrova"), {{{"lstRecords"}, righe}}},
            {"frmScadRevisione", daApp(3, "btnRevisione"), {{{"lstRecords"}, righe}}},
            {"frmScadTagliando", daApp(3, "btnTagliando"), {{{"lstRecords"}, righe}}},
            {"frmScadAssicurazione", daApp(3, "btnAssicurazione"), {{{"lstRecords"}, righe}}},
            {"frmScadBollo", daApp(3, "btnBollo"), {{{"lstRecords"}, righe}}},
            {"frmListino", daApp(4, "cmdListino"), {{{"lstRecords"}, righe}, {{"txtTipologia"}, grassetto}}},
            {"frmTrovaTariffa", daApp(4, "cmdTrova"), {{{"lstRecords"}, righe}}},
            {"frmTrovaPreventivi", daAnno(5, {"cmdTrova"}), {{{"lstRecords"}, righe}}},
            {"frmSospesi", daAnno(5, {"cmdSospese"}), {{{"txtTrova"}, verdana12g}, {{"lstRecords"}, righe}}},
            {"frmImportaTariffa", daAnno(5, {"impMag01"}),
             {{{"txtTariffa", "txtDescrizione", "txtCodice", "txtConteggio", "txtVeicolo", "txtClasse",
                "txtAlimentazione", "txtPatente", "txtListino", "txtNote", "txtTrova"},
               verdana12g},
              {{"lstRecords"}, righe}}},
            {"frmTrovaMagazzino", daApp(6, "cmdTrova"),
             {{{"txtCodice", "txtTipologia", "txtMarca", "txtModello", "txtDescrizione", "txtAccessori", "txtFornitore",
                "txtDocumento", "txtCollocazione", "txtNote", "txtTrova"},
               verdana12g},
              {{"lblAttendere"}, verdana(12)},
              {{"lstRecords"}, righe}}},
            {"frmSottoscorta", daApp(6, "cmdSottoscorta"), {{{"txtTrova"}, verdana12g}, {{"lstRecords"}, righe}}},
            {"frmValoreTotale", daApp(6, "cmdWeb"),
             {{{"txtTrova"}, verdana12g},
              {{"titValoreTotale", "lblTotale"}, {"Verdana", 0, Peso::Grassetto}},
              {{"lstRecords"}, righe}}},
            {"frmTrovaPrenotazioni", daAnno(8, {"cmdTrova"}), {{{"lstRecords"}, righe}}},
            {"frmImpPrenotazioni", daAnno(9, {"cmdImporta"}), {{{"lstRecords"}, righe}}},
            {"frmTrovaContrattiRVD", daAnno(9, {"cmdTrova"}), {{{"lstRecords"}, righe}}},
            {"frmDaSaldare", daAnno(9, {"cmdDaSaldare"}), {{{"lstRecords"}, righe}}},
            {"frmTrovaVerbali", daAnno(10, {"cmdTrova"}),
             {{{"txtNumContratto", "txtData", "txtCliente", "txtCodFisc", "txtConducente", "txtTariffa", "txtMarca",
                "txtTarga", "txtDifetti", "txtNote", "txtTrova"},
               verdana12g},
              {{"lstRecords"}, righe}}},
            {"frmApriVerbale", daAnno(10, {"cmdApri"}), {{{"txtTrova"}, verdana12g}, {{"lstRecords"}, righe}}},
            {"frmVerbaliDaSaldare", daAnno(10, {"cmdDaSaldare"}), {{{"txtTrova"}, verdana12g}, {{"lstRecords"}, righe}}},
            {"frmTrovaMulte", daApp(11, "cmdTrova"), {{{"lstRecords"}, righe}}},
            {"frmSospeso", daApp(11, "cmdSospeso"), {{{"lstRecords"}, righe}}},
            {"frmImpContrattiRVD", daApp(11, "cmdImporta"), {{{"txtAnno"}, {nullptr, 28, Peso::Grassetto}}, {{"lstRecords"}, righe}}},

            // The documents' print, preview and PDF windows: their buttons.
            {"frmStampaLav", daAnno(9, {"cmdStampa"}),
             {{{"btnStampa", "btnCondizioni", "btnAnteprima", "btnAnnulla"}, verdanaSenzaMisura}}},
            {"frmStampaPrev", daAnno(5, {"cmdStampa"}), {{{"btnAnnulla", "btnStampa"}, verdanaSenzaMisura}}},
            {"frmAnteprimaPrev", daAnno(5, {"cmdAnteprima"}),
             {{{"btnAnnulla", "btnStampa"}, verdanaSenzaMisura}}},
            {"frmCrea_PDF_Prev", daAnno(5, {"cmdPDF"}), {{{"btnAnnulla", "btnStampa"}, verdanaSenzaMisura}}},

            // The quote's year chooser, the income summary, the stock update.
            {"frmMenuPreventivi", daApp(5), {{{"txtAnnoPreventivi"}, verdana(14, true)}, {{"lnkWeb"}, link(13)}}},
            {"frmMenuRiepCosti", daApp(12), {{{"lblAnnoInizio", "lblAnnoFine"}, grassetto}}},
            {"frmRiepCosti",
             [](testsupport::ApriFinestre &t) {
                 // Zero-initialised, then only number, date and total are filled, enough for the
                 // summary to list one line.
                 ContrattoRecord r{};
                 r.NumContratto.set(QStringLiteral("1"));
                 // Dated 5 March 2026 and stored in the 2026 archive, so it falls inside the March
                 // period entered below.
                 r.Data.set(QStringLiteral("05/03/2026"));
                 r.Totale.set(QStringLiteral("10,00"));
                 // Out-parameter of aggiungi. Its value is not used afterwards.
                 qint64 k = 0;
                 // The record must be stored before the summary window opens, or the list being
                 // checked would be empty.
                 ASSERT_TRUE(contratti::aggiungi(contratti::archivePath(QStringLiteral("2026")), r, k));
                 // Opens the income summary chooser (app 12), in which the period is entered.
                 QWidget *w = t.app(12);
                 ASSERT_NE(w, nullptr);
                 // From 01 to 31 March, a period covering the contract's 05/03 date.
                 const std::pair<const char *, const char *> periodo[] = {
                     {"txtGiornoInizio", "01"}, {"txtMeseInizio", "Marzo"}, {"txtGiornoFine", "31"}, {"txtMeseFine", "Marzo"}};
                 for (const auto &[nome, valore] : periodo)
                     qobject_cast<QComboBox *>(testsupport::ApriFinestre::figlio(w, nome))->setEditText(QString::fromLatin1(valore));
                 // Displaying the summary opens frmRiepCosti, the window this row checks.
                 t.clic(w, "btnVisualizza");
             },
             {{{"lblTotCosti", "lblIntervallo"}, grassetto}, {{"lstRecords"}, righe}}},
            {"frmGiacenza", daApp(6, "btnAggiungi"), {{{"txtGiacenza", "txtAggiunta", "txtTotale"}, grassetto}}},
        };
        // The return report's eight print and preview windows: their two buttons.
        for (const testsupport::FinestraVerbale &v : testsupport::kFinestreVerbale)
            t.push_back({v.nome, daAnno(10, {v.carrozzeria, v.comando}),
                         {{{"btnAnnulla", "btnSchedaVerifica"}, verdanaSenzaMisura}}});
        // The report windows are appended after the fixed entries, so their indices follow all of
        // those.
        return t;
    }();
    // Every call returns this same static vector.
    return tutte;
}

// One test per index from 0 to the table size minus one, each named by nomeRiga from its row.
INSTANTIATE_TEST_SUITE_P(Finestre, ControlFonts, testsupport::indici(finestre().size()),
                         [](const ::testing::TestParamInfo<std::size_t> &info) {
                             return testsupport::nomeRiga(finestre(), info.param);
                         });

} // namespace
