#include "returns/StampaVerbale.h"

#include "common/Text.h"

#include <array>

namespace verbale {

namespace {

const QColor kLavanda{0xE6, 0xE6, 0xFA};
const QColor kAzzurroAcciaio{0xB0, 0xC4, 0xDE};
const QColor kOro{0xFF, 0xD7, 0x00};

// Places are given from the top-left corner inside the 10 mm margins.
constexpr double kMargine = 10.0;
constexpr double kLarghezza = 188.0; // sections, bars and boxes
constexpr double kBarra = 6.0;

QRectF mm(double x, double y, double w, double h)
{
    return QRectF(kMargine + x, kMargine + y, w, h);
}

report::TextObject *testo(report::Page &p, const QString &nome, const QRectF &r, double punti,
                          bool grassetto = false, const QString &contenuto = QString())
{
    auto *t = p.addText(nome, r, contenuto);
    t->font = report::font(QStringLiteral("Arial"), punti, grassetto);
    return t;
}

// A section title: a coloured bar 188 mm wide, its title bold 9 pt, centred.
void barra(report::Page &p, const QString &nome, double y, const QString &titolo, const QColor &colore)
{
    auto *t = testo(p, nome, mm(1, y, kLarghezza, kBarra), 9, true, titolo);
    t->fill = colore;
    t->frame = true;
    t->alignment = Qt::AlignCenter;
}

void riquadro(report::Page &p, const QString &nome, const QRectF &r, const QColor &fill = Qt::transparent)
{
    auto *s = p.addShape(nome, r);
    s->fill = fill;
    s->borderWidth = 0.2;
}

void linea(report::Page &p, const QString &nome, double x1, double y1, double x2, double y2)
{
    auto *l = p.addLine(nome, QPointF(kMargine + x1, kMargine + y1), QPointF(kMargine + x2, kMargine + y2));
    l->width = 0.2;
}

// A field of a grid row: from x1 to x2 (mm inside the margins).
struct Cella
{
    const char *nome;
    double da, a;
    double punti;
};

// A ruled grid under a section bar: a frame, a rule under each row but the
// last, a rule between neighbouring cells, and the cells' text objects.
void griglia(report::Page &p, const QString &prefisso, double top, double altezzaRiga,
             const std::vector<std::vector<Cella>> &righe)
{
    const double altezza = altezzaRiga * double(righe.size());
    riquadro(p, prefisso, mm(1, top, kLarghezza, altezza));
    int n = 0;
    for (size_t i = 0; i < righe.size(); ++i) {
        const double y = top + altezzaRiga * double(i);
        if (i > 0)
            linea(p, QStringLiteral("%1Riga%2").arg(prefisso).arg(i), 1, y, 1 + kLarghezza, y);
        const auto &riga = righe[i];
        for (size_t c = 0; c < riga.size(); ++c) {
            const Cella &cella = riga[c];
            testo(p, QString::fromLatin1(cella.nome), mm(cella.da, y, cella.a - cella.da, altezzaRiga),
                  cella.punti);
            if (c + 1 < riga.size()) {
                const double x = (cella.a + riga[c + 1].da) / 2;
                linea(p, QStringLiteral("%1Col%2").arg(prefisso).arg(++n), x, y, x, y + altezzaRiga);
            }
        }
    }
}

const QString kIstruzioni = QStringLiteral(
    "Segnare a penna i danni e i difetti visibili all'esterno e all'interno del veicolo, scrivendo la lettera "
    "del danno sulla parte danneggiata dei disegni sottostanti.");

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

const std::array<QString, 3> kAvvertenze{
    QStringLiteral("Il veicolo deve essere riconsegnato con il serbatoio pieno, come al momento del ritiro; in caso "
                   "contrario il locatore addebiterà al cliente il carburante mancante,"),
    QStringLiteral("in aggiunta al prezzo del noleggio."),
    QStringLiteral("Il locatore potrà addebitare al cliente, entro quindici giorni lavorativi dalla riconsegna, "
                   "ulteriori danni non rilevati al momento della riconsegna del veicolo."),
};

} // namespace

const std::vector<CampoStampato> &campiStampati()
{
    static const std::vector<CampoStampato> campi{
        {QStringLiteral("txtNumContratto"), QStringLiteral("Riferimento Contratto n. ")},
        {QStringLiteral("txtData"), QStringLiteral("Data stipula:  ")},
        {QStringLiteral("txtLuogo"), QStringLiteral("Luogo:  ")},
        {QStringLiteral("txtDitta"), QString()},
        {QStringLiteral("txtCliente"), QStringLiteral("Cognome e nome:  ")},
        {QStringLiteral("txtSesso"), QStringLiteral("Sesso:  ")},
        {QStringLiteral("txtIndirizzoRes"), QStringLiteral("Indirizzo:  ")},
        {QStringLiteral("txtComuneRes"), QStringLiteral("Città:  ")},
        {QStringLiteral("txtProvRes"), QStringLiteral("Prov.  ")},
        {QStringLiteral("txtCapRes"), QStringLiteral("CAP:  ")},
        {QStringLiteral("txtCodFisc"), QStringLiteral("Codice Fiscale:  ")},
        {QStringLiteral("txtRecapito"), QStringLiteral("Tel.  ")},
        {QStringLiteral("txtDataNasc"), QStringLiteral("Data nasc.  ")},
        {QStringLiteral("txtComuneNasc"), QStringLiteral("Luogo nasc.  ")},
        {QStringLiteral("txtProvNasc"), QStringLiteral("Prov.  ")},
        {QStringLiteral("txtTipoPat"), QStringLiteral("Tipo patente:  ")},
        {QStringLiteral("txtNumPat"), QStringLiteral("N.  ")},
        {QStringLiteral("txtEnteRil"), QStringLiteral("Ente ril.  ")},
        {QStringLiteral("txtDataRil"), QStringLiteral("Data ril.  ")},
        {QStringLiteral("txtDataSca"), QStringLiteral("Data scad.  ")},
        {QStringLiteral("txtConducente"), QStringLiteral("Conducente supplementare:  ")},
        {QStringLiteral("txtVeicolo"), QStringLiteral("Tipo:  ")},
        {QStringLiteral("txtMarca"), QStringLiteral("Marca:  ")},
        {QStringLiteral("txtColore"), QStringLiteral("Colore:  ")},
        {QStringLiteral("txtAlimentazione"), QStringLiteral("Alimentazione:  ")},
        {QStringLiteral("txtTarga"), QStringLiteral("Targa:  ")},
        {QStringLiteral("txtPosti"), QStringLiteral("Posti:  ")},
        {QStringLiteral("txtDataInizio"), QStringLiteral("Data inizio:  ")},
        {QStringLiteral("txtOraInizio"), QStringLiteral("Ora inizio:  ")},
        {QStringLiteral("txtSedeRit"), QStringLiteral("Sede ritiro:  ")},
        {QStringLiteral("txtDataFine"), QStringLiteral("Data fine:  ")},
        {QStringLiteral("txtOraFine"), QStringLiteral("Ora fine:  ")},
        {QStringLiteral("txtSedeRic"), QStringLiteral("Sede riconsegna:  ")},
        {QStringLiteral("txtTotGiorni"), QStringLiteral("Tot. giorni:  ")},
        {QStringLiteral("txtLivello"), QStringLiteral("Livello carburante:  ")},
        {QStringLiteral("txtKmParte"), QString()},
        {QStringLiteral("txtKmRientro"), QString()},
        {QStringLiteral("txtDifetti"), QString()},
    };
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
    riquadro(p, QStringLiteral("shpRiferimento"), mm(83, 13, 106, 20), kAzzurroAcciaio);
    testo(p, QStringLiteral("txtNumContratto"), mm(85, 15.5, 102, 5), 9, true);
    testo(p, QStringLiteral("txtData"), mm(85, 21, 102, 5), 9);
    testo(p, QStringLiteral("txtLuogo"), mm(85, 26.5, 102, 5), 9);

    barra(p, QStringLiteral("titLocatore"), 42, QStringLiteral("DATI LOCATORE"), kAzzurroAcciaio);
    riquadro(p, QStringLiteral("shpLocatore"), mm(1, 48, kLarghezza, 6));
    testo(p, QStringLiteral("txtDitta"), mm(2, 48, 186, 6), 8);

    barra(p, QStringLiteral("titCliente"), 57, QStringLiteral("DATI CLIENTE"), kLavanda);
    griglia(p, QStringLiteral("grdCliente"), 63, 5.8,
            {{{"txtCliente", 2, 109, 8}, {"txtCodFisc", 112.5, 168.5, 8}, {"txtSesso", 171, 188, 8}},
             {{"txtIndirizzoRes", 2, 85, 8}, {"txtComuneRes", 87, 152, 8}, {"txtProvRes", 154, 169, 8},
              {"txtCapRes", 171, 188, 7}},
             {{"txtRecapito", 2, 54, 8}, {"txtDataNasc", 56, 93, 8}, {"txtComuneNasc", 95, 169, 8},
              {"txtProvNasc", 171, 188, 8}},
             {{"txtTipoPat", 2, 30.5, 7}, {"txtNumPat", 33, 67, 7}, {"txtEnteRil", 68.5, 124, 7},
              {"txtDataRil", 126.2, 156.2, 7}, {"txtDataSca", 158.4, 188.4, 7}},
             {{"txtConducente", 2, 188.5, 7}}});

    barra(p, QStringLiteral("titVeicolo"), 94, QStringLiteral("DATI VEICOLO LOCATO"), kAzzurroAcciaio);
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
    for (size_t i = 0; i < kLegenda.size(); ++i)
        testo(p, QStringLiteral("txtLegenda%1").arg(i + 1, 2, 10, QLatin1Char('0')),
              mm(3, 140 + 4 * double(i), 30, 4), 7, false, QString::fromLatin1(kLegenda[i]));
    const QRectF posto = carrozzeria::posizioneSullaPagina(tipo);
    p.addPicture(QStringLiteral("Picture1"), posto.translated(kMargine, kMargine), carrozzeria::disegno(tipo))
        ->keepAspect = true;

    barra(p, QStringLiteral("titDifetti"), 193, QStringLiteral("DIFETTI RISCONTRATI AL RIENTRO"), kAzzurroAcciaio);
    riquadro(p, QStringLiteral("shpDifetti"), mm(1, 199, kLarghezza, 6));
    testo(p, QStringLiteral("txtDifetti"), mm(2, 199, 186, 6), 8);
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
    km(QStringLiteral("titKmParte"), QStringLiteral("KM PARTENZA:"), QStringLiteral("txtKmParte"), 1);
    km(QStringLiteral("titKmRientro"), QStringLiteral("KM RIENTRO:"), QStringLiteral("txtKmRientro"), 99);

    barra(p, QStringLiteral("titResponsabilita"), 221, QStringLiteral("RESPONSABILITA' DEL CLIENTE"), kLavanda);
    auto *resp = testo(p, QStringLiteral("txtResponsabilita"), mm(1, 227, kLarghezza, 14), 6, false, kResponsabilita);
    resp->wordWrap = true;
    resp->frame = true;
    resp->alignment = Qt::AlignLeft | Qt::AlignTop;

    // Signatures.
    auto *firmaLoc = testo(p, QStringLiteral("titFirmaLocatore"), mm(2, 244, 89, 5), 9, false,
                           QStringLiteral("FIRMA DEL LOCATORE"));
    firmaLoc->alignment = Qt::AlignCenter;
    auto *firmaCli = testo(p, QStringLiteral("titFirmaCliente"), mm(100, 244, 89, 5), 9, false,
                           QStringLiteral("FIRMA DEL CLIENTE"));
    firmaCli->alignment = Qt::AlignCenter;
    linea(p, QStringLiteral("linFirmaLocatore"), 7.5, 257, 85.5, 257);
    linea(p, QStringLiteral("linFirmaCliente"), 105.5, 257, 183.5, 257);

    for (size_t i = 0; i < kAvvertenze.size(); ++i)
        testo(p, QStringLiteral("txtAvvertenza%1").arg(i + 1), mm(1, 259.5 + 3.5 * double(i), kLarghezza, 3.5), 6,
              false, kAvvertenze[i]);

    auto *calce = testo(p, QStringLiteral("txtCalce"), mm(1, 272, kLarghezza, 4.8), 7);
    calce->fill = kOro;
    calce->alignment = Qt::AlignCenter;
    return rep;
}

void riempi(report::Report &rep, const std::function<QString(const QString &nome)> &testoControllo,
            const QImage &logo)
{
    rep.setOrientation(report::Orientation::Portrait);
    rep.setImage(QStringLiteral("imgLogo"), logo);
    for (const CampoStampato &c : campiStampati())
        rep.setText(c.nome, c.prefisso + text::trim(testoControllo(c.nome)));
    rep.setText(QStringLiteral("txtCalce"), report::printedAtText());
}

} // namespace verbale
