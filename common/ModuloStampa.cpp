/*
 * Lays out the one-page forms on a report page and fills them by name. mm turns form coordinates
 * into paper coordinates by adding the margin, and testo, barra, linea and griglia pass their
 * places through it, while riquadro takes a rectangle that is already shifted.
 * locatoreClienteVeicolo and firme build the shared sections out of these helpers. campiContratto
 * holds the shared field list, and conCampiContratto appends it to a form's own fields. riempi
 * then writes each field's prefix and trimmed control text, reaching objects only through the
 * names given at layout time.
 */
#include "common/ModuloStampa.h"

#include "common/Text.h"

namespace modulo {

QRectF mm(double x, double y, double w, double h)
{
    // Only the origin moves, while width and height pass through unchanged: mm(1, 42, 188, 6)
    // gives a rectangle at (11, 52) that is 188 by 6.
    return QRectF(kMargine + x, kMargine + y, w, h);
}

report::TextObject *testo(report::Page &p, const QString &nome, const QRectF &r, double punti, bool grassetto,
                          const QString &contenuto)
{
    auto *t = p.addText(nome, r, contenuto);
    // With the default empty contenuto the object starts blank and waits for riempi to give it
    // text.
    t->font = report::font(QStringLiteral("Arial"), punti, grassetto);
    return t;
}

void barra(report::Page &p, const QString &nome, double y, const QString &titolo, const QColor &colore)
{
    // The bar starts at x 1, like the boxes of riquadro and griglia, so its edges line up with the
    // grid drawn under it.
    auto *t = testo(p, nome, mm(1, y, kLarghezza, kBarra), 9, true, titolo);
    t->fill = colore;
    t->frame = true;
    t->alignment = Qt::AlignCenter;
}

void riquadro(report::Page &p, const QString &nome, const QRectF &r, const QColor &fill)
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

void griglia(report::Page &p, const QString &nome, double top, double altezzaRiga,
             const std::vector<std::vector<Cella>> &righe)
{
    // The frame covers all rows at once: five rows of 5.8 give 29 mm, which in
    // locatoreClienteVeicolo runs from 63 to 92.
    riquadro(p, nome, mm(1, top, kLarghezza, altezzaRiga * double(righe.size())));
    // The counter runs across all rows, not per row, so every column rule gets its own name
    // (grdClienteCol1, grdClienteCol2, ...). Row rules are named by row index instead.
    int colonna = 0;
    for (size_t i = 0; i < righe.size(); ++i) {
        const double y = top + altezzaRiga * double(i);
        // The top edge of the first row is the frame itself, so only later rows get a rule, and
        // those are numbered from 1.
        if (i > 0)
            linea(p, QStringLiteral("%1Riga%2").arg(nome).arg(i), 1, y, 1 + kLarghezza, y);
        const auto &riga = righe[i];
        for (size_t c = 0; c < riga.size(); ++c) {
            const Cella &cella = riga[c];
            // The name is read as Latin-1 from the char pointer. The cell spans from da to a, so
            // txtCodFisc at 112.5 to 168.5 gets a 56 mm box at the row's y.
            testo(p, QString::fromLatin1(cella.nome), mm(cella.da, y, cella.a - cella.da, altezzaRiga), cella.punti);
            if (c + 1 < riga.size()) {
                // The rule sits in the middle of the gap between two cells: txtCliente ends at 109
                // and txtCodFisc starts at 112.5, giving x 110.75.
                const double x = (cella.a + riga[c + 1].da) / 2;
                linea(p, QStringLiteral("%1Col%2").arg(nome).arg(++colonna), x, y, x, y + altezzaRiga);
            }
        }
    }
}

void locatoreClienteVeicolo(report::Page &p)
{
    // The sections stack down the page: bar 42 to 48, box 48 to 54, bar 57 to 63, grid 63 to 92
    // and the vehicle bar 94 to 100.
    barra(p, QStringLiteral("titLocatore"), 42, QStringLiteral("DATI LOCATORE"), kAzzurroAcciaio);
    riquadro(p, QStringLiteral("shpLocatore"), mm(1, 48, kLarghezza, 6));
    // txtDitta has an empty prefix in campiContratto, so it prints only the control's text.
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
}

void firme(report::Page &p, double y, double yRiga)
{
    auto *locatore = testo(p, QStringLiteral("titFirmaLocatore"), mm(2, y, 89, 5), 9, false,
                           QStringLiteral("FIRMA DEL LOCATORE"));
    locatore->alignment = Qt::AlignCenter;
    auto *cliente = testo(p, QStringLiteral("titFirmaCliente"), mm(100, y, 89, 5), 9, false,
                          QStringLiteral("FIRMA DEL CLIENTE"));
    cliente->alignment = Qt::AlignCenter;
    // 78 mm rules centred under each caption.
    linea(p, QStringLiteral("linFirmaLocatore"), 7.5, yRiga, 85.5, yRiga);
    // Both pairs share a centre: the caption 100 to 189 and the rule 105.5 to 183.5 centre on
    // 144.5, as 2 to 91 and 7.5 to 85.5 do on 46.5.
    linea(p, QStringLiteral("linFirmaCliente"), 105.5, yRiga, 183.5, yRiga);
}

const std::vector<CampoStampato> &campiContratto()
{
    // The function-local static is built on the first call and returned by reference after that,
    // so both calls in conCampiContratto iterate the same vector.
    static const std::vector<CampoStampato> campi{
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
    };
    return campi;
}

std::vector<CampoStampato> conCampiContratto(std::vector<CampoStampato> propri)
{
    // propri arrives by value, so the caller's list is left untouched. The form's own fields come
    // first and the shared ones after, and riempi writes them in that order.
    propri.insert(propri.end(), campiContratto().begin(), campiContratto().end());
    return propri;
}

void riempi(report::Report &rep, const std::vector<CampoStampato> &campi,
            const std::function<QString(const QString &nome)> &testoControllo)
{
    // The callback runs once per field. The prefix is written even when the control is empty, so
    // an empty txtTarga still prints "Targa:  ".
    for (const CampoStampato &c : campi)
        rep.setText(c.nome, c.prefisso + text::trim(testoControllo(c.nome)));
}

} // namespace modulo
