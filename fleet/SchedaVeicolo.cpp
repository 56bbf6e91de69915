/*
 * Lays out and fills the printable vehicle sheet. schedaVeicolo draws a title band and a photo
 * area, then walks the righe() table row by row, placing a blue caption strip over a framed value
 * box for each cell. compilaScheda later puts in the photo and, for each cell, the text that the
 * caller's valueOf returns for its control name.
 */
#include "fleet/SchedaVeicolo.h"

#include "common/Text.h"
#include "fleet/AutomezzoRecord.h"

#include <vector>

namespace autoparco {
namespace {

const QColor kRoyalBlue(0x41, 0x69, 0xE1);

// One box of the sheet: label is printed in its caption strip, and control names the value object
// and is the key handed to valueOf.
struct Cella
{
    const char *label;
    const char *control;
};

// Twelve rows holding 32 cells, top to bottom; schedaVeicolo and compilaScheda both walk this
// table, so a cell added or moved here changes the layout and the filling together.
const std::vector<std::vector<Cella>> &righe()
{
    static const std::vector<std::vector<Cella>> rows = {
        {{"TIPO VEICOLO", "txtTipo"}, {"ACCESSORI", "txtDestinazione"}},
        {{"MARCA", "txtMarca"}, {"MODELLO", "txtModello"}},
        {{"TARGA", "txtTarga"}, {"IMMATRICOLAZIONE", "txtAnno"}, {"COLORE", "txtColore"}},
        {{"TELAIO", "txtTelaio"}, {"STATO VEICOLO", "txtStato"}, {"CHILOMETRI PERCORSI", "txtChilometri"},
         {"DATA LETTURA", "txtLettura"}},
        {{"PNEUMATICI", "txtPneumatici"}, {"ALIMENTAZIONE", "txtAlimentazione"}, {"CILINDRATA", "txtCilindrata"}},
        {{"kW", "txtKW"}, {"PORTATA MASSIMA", "txtPortata"}, {"COMPATIBILITA' AMBIENTALE", "txtAmbiente"}},
        {{"NUMERO POSTI", "txtPosti"}, {"COMPAGNIA ASSICURATIVA", "txtCompagnia"}},
        {{"TEL. ASSICURATORE", "txtTelAssicuratore"}, {"NUMERO POLIZZA", "txtPolizza"},
         {"PROPRIETARIO", "txtAutista"}, {"TEL. PROPRIETARIO", "txtTelAutista"}},
        {{"MECCANICO", "txtMeccanico"}, {"TEL. MECCANICO", "txtTelMeccanico"},
         {"SCADENZA REVISIONE", "txtScadRevisione"}, {"SCADENZA TAGLIANDO", "txtScadTagliando"}},
        {{"SCAD. ASSICURAZIONE", "txtScadAssicurazione"}, {"SCADENZA BOLLO", "txtScadBollo"},
         {"CENTRALINE INSTALLATE", "txtProprietario"}},
        {{"INCIDENTI SUBITI", "txtIncidenti"}},
        {{"NOTE", "txtNote"}},
    };
    return rows;
}

} // namespace

report::Report schedaVeicolo()
{
    report::Report rep(QStringLiteral("Scheda Veicolo"));
    report::Page &page = rep.addPage(report::Orientation::Portrait);
    const double left = 10, width = 190, gap = 2;

    auto *title = page.addText(QStringLiteral("txtTitolo"), QRectF(left, 10, width, 12), QStringLiteral("SCHEDA VEICOLO"));
    title->font = report::font(QStringLiteral("Verdana"), 16, true);
    title->color = Qt::white;
    title->fill = kRoyalBlue;
    title->alignment = Qt::AlignCenter;

    auto *photo = page.addPicture(QStringLiteral("imgLogo"), QRectF(left, 25, width, 72));
    photo->keepAspect = true;

    double y = 101;
    for (const auto &row : righe()) {
        // Cells of a row share its width after the gaps: four cells give (190 - 2*3)/4 = 46 each,
        // and a lone cell gets the full 190.
        const double cell = (width - gap * double(row.size() - 1)) / double(row.size());
        double x = left;
        for (const Cella &c : row) {
            const QString control = QString::fromLatin1(c.control);
            // The caption object takes the control name with its first three characters replaced:
            // txtTarga gives titTarga.
            auto *lab = page.addText(QStringLiteral("tit") + control.mid(3), QRectF(x, y, cell, 5),
                                     QString::fromLatin1(c.label));
            lab->font = report::font(QStringLiteral("Arial"), 7.5, true);
            lab->color = Qt::white;
            lab->fill = kRoyalBlue;
            auto *val = page.addText(control, QRectF(x, y + 5, cell, 7));
            val->font = report::font(QStringLiteral("Arial"), 9);
            val->color = Qt::black;
            val->frame = true;
            val->frameColor = kRoyalBlue;
            val->wordWrap = false;
            x += cell + gap;
        }
        // Each row is 15 high: the 5-high caption strip, the 7-high value box and 3 of space.
        y += 15;
    }
    return rep;
}

void compilaScheda(report::Report &rep, const QImage &photo, const std::function<QString(const QString &)> &valueOf)
{
    rep.setOrientation(report::Orientation::Portrait);
    // The photo goes into the picture object that schedaVeicolo created under the same imgLogo
    // name.
    rep.setImage(QStringLiteral("imgLogo"), photo);
    for (const auto &row : righe())
        for (const Cella &c : row) {
            const QString control = QString::fromLatin1(c.control);
            // One line per value: a line break typed into a box would not be
            // seen in the editor either.
            QString v = text::trim(valueOf(control));
            v.replace(u'\r', u' ').replace(u'\n', u' ');
            rep.setText(control, v);
        }
}

} // namespace autoparco
