#pragma once
// The tariff editor's fixed texts and the plain work behind its commands:
// the fields with their captions and edit lengths, the required fields and
// their warnings, the drop-down lists, the printed card and the guide.
#include "platform/report/Report.h"
#include "tariffs/TariffaRecord.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace tariffe {

// One of the 25 fields shown by the editor, in record (and Enter chain) order.
struct CampoScheda
{
    const char *nome;    // the control's name ("txtTariffa")
    QString etichetta;   // the caption beside it
    int lunghezza;       // how many characters the user may type
};
const std::array<CampoScheda, kCampiScheda> &campiScheda();

// Indices of the fields the editor treats specially.
enum Campo {
    cTariffa = 0, cDescrizione, cCodice, cImporto, cConteggio, cEccedenza, cVeicolo, cClasse, cAlimentazione,
    cPosti, cRitiro, cRiconsegna, cListino, cPrezzoList, cDescList, cPagamento, cBanca, cCauzione, cIban,
    cIntestatario, cNote, cPatente, cDocumenti, cAssicurazioni, cRequisiti
};

// The items of the four drop-down fields (empty for the other fields).
QStringList vociElenco(int campo);

// The required fields in the order they are checked, with their warnings.
struct Obbligatorio
{
    int campo;
    QString avviso;
};
const std::vector<Obbligatorio> &campiObbligatori();
// The first required field left blank in `valori` (the 25 texts), or -1.
int primoMancante(const QStringList &valori, QString *avviso = nullptr);

// The printed card: the 24 caption and value pairs, every value trimmed.
struct RigaScheda
{
    QString titolo;
    QString valore;
};
std::vector<RigaScheda> righeScheda(const QStringList &valori);
QString titoloScheda();
// The card as a report (A4 portrait), filled from the 25 texts.
report::Report reportScheda(const QStringList &valori);

// The guide of the editor.
QString titoloGuida();
QString testoGuida();

} // namespace tariffe
