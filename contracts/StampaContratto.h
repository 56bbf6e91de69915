#pragma once
// The printed rental contract and the privacy notice handed to the customer
// at the signing.
//
//   report::Report fronte = contratti::fronte();
//   contratti::riempiFronte(fronte, testoDelControllo, logo::caricaLogoDitta());
//   report::Report retro = contratti::retro();
//   contratti::riempiRetro(retro, testoDelControllo);
//
// The front carries every datum of the contract in boxed sections under the
// company logo; the back is the page of general conditions, on which only the
// place and the date of signature are filled in.
#include "common/ModuloStampa.h"
#include "platform/report/Report.h"

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

namespace contratti {

using TestoControllo = std::function<QString(const QString &nome)>;

// The front ("Contratto RVD"): one A4 portrait page, every object at a fixed place.
report::Report fronte();
// The fields of the front with their prefixes, filled from the editor's
// controls of the same names.
const std::vector<modulo::CampoStampato> &campiFronte();
// Fills the front: the logo, every field, the footer with the time of printing.
void riempiFronte(report::Report &rep, const TestoControllo &testo, const QImage &logo);

// The back ("Condizioni contrattuali"): the page of general conditions as one
// picture `picPrivacy` filling the paper, with the place `txtLuogo` and the
// date `txtData` printed over its blanks.
report::Report retro();
// The picture of the general conditions (2129 x 2949 pixels).
QImage condizioniGenerali();
// Fills the place and the date from the editor's txtLuogo and txtData, trimmed.
void riempiRetro(report::Report &rep, const TestoControllo &testo);

// The privacy notice ("Informativa Privacy") and its fields: the report
// objects and the edit boxes of the notice's dialog that fill them.
report::Report informativaPrivacy();
struct CampoPrivacy
{
    QString edit;     // the dialog's edit box
    QString oggetto;  // the report object
};
const std::vector<CampoPrivacy> &campiPrivacy();
// Fills the notice from the dialog's edit boxes: each object its edit's
// trimmed text; txtData the place, ", ", the date and ".".
void riempiPrivacy(report::Report &rep, const TestoControllo &edit);

} // namespace contratti
