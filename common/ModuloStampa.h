#pragma once
// Building blocks of the one-page forms printed from the editors (rental
// contract, return report): every object at a fixed place on an A4 portrait
// page with margins of 10 mm, coloured section bars over ruled boxes and
// grids, texts in Arial that never wrap, filled by name from the editor's
// controls with a prefix each.
//
//   report::Page &p = rep.addPage();
//   modulo::barra(p, "titCliente", 57, "DATI CLIENTE", modulo::kLavanda);
//   modulo::griglia(p, "grdCliente", 63, 5.8, {{{"txtCliente", 2, 109, 8}, ...}});
//   ...
//   modulo::riempi(rep, campi, [&](const QString &nome) { return testoDelControllo(nome); });
//
// Places are given as the forms give them: millimetres from the top-left
// corner of the area inside the margins.
#include "platform/report/Report.h"

#include <QColor>
#include <QString>

#include <functional>
#include <vector>

namespace modulo {

inline const QColor kLavanda{0xE6, 0xE6, 0xFA};
inline const QColor kAzzurroAcciaio{0xB0, 0xC4, 0xDE};
inline const QColor kOro{0xFF, 0xD7, 0x00};

constexpr double kMargine = 10.0;   // every side
constexpr double kLarghezza = 188.0; // section bars and the boxes under them
constexpr double kBarra = 6.0;      // height of a section bar

// A place inside the margins, as a rectangle on the paper.
QRectF mm(double x, double y, double w, double h);

// A text in Arial, black, one line cut at its box.
report::TextObject *testo(report::Page &p, const QString &nome, const QRectF &r, double punti,
                          bool grassetto = false, const QString &contenuto = QString());
// A section title: a coloured bar 188 mm wide at `y`, its title bold 9 pt, centred.
void barra(report::Page &p, const QString &nome, double y, const QString &titolo, const QColor &colore);
// A ruled box (paper coordinates), optionally filled.
void riquadro(report::Page &p, const QString &nome, const QRectF &r, const QColor &fill = Qt::transparent);
// A thin rule between two places inside the margins.
void linea(report::Page &p, const QString &nome, double x1, double y1, double x2, double y2);

// A field of a grid row: the text object `nome` from x `da` to x `a`.
struct Cella
{
    const char *nome;
    double da, a;
    double punti;
};
// A ruled grid 188 mm wide from `top`: a frame, a rule under each row but the
// last, a rule between neighbouring cells, and the cells' text objects.
void griglia(report::Page &p, const QString &nome, double top, double altezzaRiga,
             const std::vector<std::vector<Cella>> &righe);

// The sections the contract and the return report share, from 42 to 100 mm:
// the company ("DATI LOCATORE" over txtDitta), the customer grid ("DATI
// CLIENTE": name, tax code, sex; residence; phone and birth; licence;
// additional driver) and the bar "DATI VEICOLO LOCATO", whose grid each
// form draws from 100 mm.
void locatoreClienteVeicolo(report::Page &p);

// Two signature captions side by side at `y` and their rules at `yRiga`.
void firme(report::Page &p, double y, double yRiga);

// A text of the form filled from the editor's control of the same name: the
// prefix, then the control's trimmed text.
struct CampoStampato
{
    QString nome;
    QString prefisso;
};
// The fields that the contract and the return report print alike: the
// contract's date and place, the company, the customer and the vehicle with
// its pick-up and return.
const std::vector<CampoStampato> &campiContratto();
// A form's own fields followed by those above.
std::vector<CampoStampato> conCampiContratto(std::vector<CampoStampato> propri);
// Fills each field with its prefix and the trimmed `testo(nome)`.
void riempi(report::Report &rep, const std::vector<CampoStampato> &campi,
            const std::function<QString(const QString &nome)> &testo);

} // namespace modulo
