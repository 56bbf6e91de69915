/*
 * Lays out the return-report page with the shared modulo helpers and fills it from the editor.
 * pagina puts every object at a fixed place in millimetres, while riempi later writes into objects
 * by name (the logo into imgLogo, the fields listed by campiStampati, the print time into
 * txtCalce), so the names used in both must match. The body type changes only the drawing and its
 * place, taken from carrozzeria::posizioneSullaPagina and moved by the page margin.
 */
#include "returns/StampaVerbale.h"

#include "common/ModuloStampa.h"

#include <array>

namespace verbale {

namespace {

using namespace modulo;

const QString kIstruzioni = QStringLiteral(
    "Segnare a penna i danni e i difetti visibili all'esterno e all'interno del veicolo, scrivendo la lettera "
    "del danno sulla parte danneggiata dei disegni sottostanti.");

// Converted with fromLatin1, so entries must stay Latin-1. They print one per 4 mm from 140 mm
// down, the tenth at 140 + 4 × 9 = 176 mm, named txtLegenda01 to txtLegenda10.
const std::array<const char *, 10> kLegenda{
    "A = Ammaccato", "B = Bruciato", "D = Distaccato", "F = Forato",   "G = Graffiato",
    "I = Imbrattato", "M = Mancante", "S = Spaccato",  "T = Tagliato", "U = Usurato",
};

const QString kNotaDifetti = QStringLiteral(
    "Se il veicolo rientra nelle condizioni iniziali, salvo la normale usura, scrivere "
    "\"STATO DEL VEICOLO CONFORME ALLA CONSEGNA\".");

const QString kResponsabilita = QStringLiteral(
    "Il cliente risponde dei danni causati al veicolo da un uso improprio o da un'usura non proporzionata ai "
    "chilometri percorsi. Il locatore non risponde dei danni derivanti dalla mancanza di diligenza del cliente "
    "nella custodia e nella guida del veicolo e potrà addebitare al cliente, a titolo di penale, i danni "
    "riconducibili a dolo o colpa grave evidenti del cliente stesso. Resta salva per il cliente la facoltà di "
    "provare che il danno è derivato da cause a lui non imputabili, ai sensi dell'art. 1588 del Codice Civile.");

// Three lines printed 3.5 mm apart; the first two read as one sentence broken across lines.
const std::array<QString, 3> kAvvertenze{
    QStringLiteral("Il veicolo deve essere riconsegnato con il serbatoio pieno, come al momento del ritiro; in caso "
                   "contrario il locatore addebiterà al cliente il carburante mancante,"),
    QStringLiteral("in aggiunta al prezzo del noleggio."),
    QStringLiteral("Il locatore potrà addebitare al cliente, entro quindici giorni lavorativi dalla riconsegna, "
                   "ulteriori danni non rilevati al momento della riconsegna del veicolo."),
};

} // namespace

// The four return-report entries go through modulo::conCampiContratto once, and that result serves
// every later call. Each pairs a control name with the prefix printed before its text; an empty
// prefix prints the text alone.
const std::vector<modulo::CampoStampato> &campiStampati()
{
    static const std::vector<modulo::CampoStampato> campi = modulo::conCampiContratto({
        {QStringLiteral("txtNumContratto"), QStringLiteral("Riferimento Contratto n. ")},
        {QStringLiteral("txtKmParte"), QString()},
        {QStringLiteral("txtKmRientro"), QString()},
        {QStringLiteral("txtDifetti"), QString()},
    });
    return campi;
}

report::Report pagina(carrozzeria::Tipo tipo)
{
    report::Report rep(QStringLiteral("Verbale Riconsegna Veicolo"));
    report::Page &p = rep.addPage(report::Orientation::Portrait);

    // Heading: logo at the left, title and contract reference at the right.
    p.addPicture(QStringLiteral("imgLogo"), mm(1, 1, 79, 39))->keepAspect = true;
    auto *titolo = testo(p, QStringLiteral("titVerbale"), mm(83, 1, 106, 9), 10, true,
                         QStringLiteral("VERBALE DI RICONSEGNA VEICOLO"));
    titolo->fill = kLavanda;
    titolo->frame = true;
    titolo->alignment = Qt::AlignCenter;
    // The framed box behind the contract number, date and place, which sit inside it from 15.5 to
    // 31.5 mm.
    riquadro(p, QStringLiteral("shpRiferimento"), mm(83, 13, 106, 20), kAzzurroAcciaio);
    testo(p, QStringLiteral("txtNumContratto"), mm(85, 15.5, 102, 5), 9, true);
    testo(p, QStringLiteral("txtData"), mm(85, 21, 102, 5), 9);
    testo(p, QStringLiteral("txtLuogo"), mm(85, 26.5, 102, 5), 9);

    locatoreClienteVeicolo(p);
    griglia(p, QStringLiteral("grdVeicolo"), 100, 5.625,
            {{{"txtVeicolo", 2, 51, 8}, {"txtMarca", 53, 151, 8}, {"txtTarga", 153, 188, 8}},
             {{"txtColore", 2, 51, 8}, {"txtAlimentazione", 53, 113, 8}, {"txtLivello", 115, 164, 8},
              {"txtPosti", 165.5, 188.5, 8}},
             {{"txtDataInizio", 2, 38, 8}, {"txtOraInizio", 40.5, 69.5, 8}, {"txtSedeRit", 72, 188.5, 8}},
             {{"txtDataFine", 2, 38, 8}, {"txtOraFine", 40.5, 69.5, 8}, {"txtSedeRic", 72, 160.5, 8},
              {"txtTotGiorni", 162.5, 188, 8}}});

    // The damage box: instructions, legend and the body-type drawing.
    riquadro(p, QStringLiteral("shpDanni"), mm(1, 124, kLarghezza, 66));
    testo(p, QStringLiteral("txtIstruzioni"), mm(2, 124.5, 186, 4), 6, false, kIstruzioni);
    linea(p, QStringLiteral("linIstruzioni"), 1, 129, 1 + kLarghezza, 129);
    // The legend lies at the left of the damage box, which runs from 124 to 190 mm; the drawing
    // takes its place beside it.
    for (size_t i = 0; i < kLegenda.size(); ++i)
        testo(p, QStringLiteral("txtLegenda%1").arg(i + 1, 2, 10, QLatin1Char('0')),
              mm(3, 140 + 4 * double(i), 30, 4), 7, false, QString::fromLatin1(kLegenda[i]));
    const QRectF posto = carrozzeria::posizioneSullaPagina(tipo);
    // posizioneSullaPagina gives the place from the corner inside the margins, so it is moved by
    // kMargine on both axes; with the 10 mm margins a left of 40 mm falls 50 mm from the paper's
    // edge. keepAspect lets the drawing scale to the box without distortion.
    p.addPicture(QStringLiteral("Picture1"), posto.translated(kMargine, kMargine), carrozzeria::disegno(tipo))
        ->keepAspect = true;

    barra(p, QStringLiteral("titDifetti"), 193, QStringLiteral("DIFETTI RISCONTRATI AL RIENTRO"), kAzzurroAcciaio);
    riquadro(p, QStringLiteral("shpDifetti"), mm(1, 199, kLarghezza, 6));
    testo(p, QStringLiteral("txtDifetti"), mm(2, 199, 186, 6), 8);
    // The note sits right under the 6 mm defects box, at 205 mm where that box ends.
    testo(p, QStringLiteral("txtNotaDifetti"), mm(1, 205, kLarghezza, 4), 7, false, kNotaDifetti);

    // Kilometres at departure and at return.
    const auto km = [&p](const QString &titNome, const QString &titolo, const QString &campo, double x) {
        auto *t = testo(p, titNome, mm(x, 212, 40, 6), 9, false, titolo);
        t->fill = kOro;
        t->frame = true;
        auto *v = testo(p, campo, mm(x + 40, 212, 50, 6), 8, true);
        v->frame = true;
        v->alignment = Qt::AlignCenter;
    };
    // Each pair is a 40 mm gold caption plus a 50 mm framed value, 90 mm in all: departure spans 1
    // to 91 mm, return 99 to 189 mm.
    km(QStringLiteral("titKmParte"), QStringLiteral("KM PARTENZA:"), QStringLiteral("txtKmParte"), 1);
    km(QStringLiteral("titKmRientro"), QStringLiteral("KM RIENTRO:"), QStringLiteral("txtKmRientro"), 99);

    barra(p, QStringLiteral("titResponsabilita"), 221, QStringLiteral("RESPONSABILITA' DEL CLIENTE"), kLavanda);
    // The only text set to wrap, over 14 mm from the top-left corner, since the paragraph runs to
    // several lines at 6 points.
    auto *resp = testo(p, QStringLiteral("txtResponsabilita"), mm(1, 227, kLarghezza, 14), 6, false, kResponsabilita);
    resp->wordWrap = true;
    resp->frame = true;
    resp->alignment = Qt::AlignLeft | Qt::AlignTop;

    firme(p, 244, 257);

    // Placed at 259.5, 263 and 266.5 mm, so the last ends at 270 mm, just above the footer at 272
    // mm.
    for (size_t i = 0; i < kAvvertenze.size(); ++i)
        testo(p, QStringLiteral("txtAvvertenza%1").arg(i + 1), mm(1, 259.5 + 3.5 * double(i), kLarghezza, 3.5), 6,
              false, kAvvertenze[i]);

    // Left empty here; riempi writes the print date and time into it.
    auto *calce = testo(p, QStringLiteral("txtCalce"), mm(1, 272, kLarghezza, 4.8), 7);
    calce->fill = kOro;
    calce->alignment = Qt::AlignCenter;
    return rep;
}

// Sets portrait again, then the logo, then every field through modulo::riempi, asking
// testoControllo for each control's text by name, and last the footer. The objects it names must
// already exist, as pagina creates them.
void riempi(report::Report &rep, const std::function<QString(const QString &nome)> &testoControllo,
            const QImage &logo)
{
    rep.setOrientation(report::Orientation::Portrait);
    rep.setImage(QStringLiteral("imgLogo"), logo);
    modulo::riempi(rep, campiStampati(), testoControllo);
    rep.setText(QStringLiteral("txtCalce"), report::printedAtText());
}

} // namespace verbale
