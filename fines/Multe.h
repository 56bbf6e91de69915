#pragma once
// The plain logic of the fines register: the values of a fine as the editor
// shows them, the save checks, the list line of the search and pending lists,
// and the export's columns.
#include "common/ExcelExport.h"
#include "fines/MultaRecord.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace multe {

// The 46 values of a fine in record order, as texts: the editor's controls
// (as they stand) or a record's fields (trimmed). Sospeso is "Sì" or "No" from
// the editor, whatever is stored from a record.
using Valori = std::array<QString, kCampi>;

Valori valori(const MultaRecord &r);
// Every text trimmed and cut to its field's capacity.
MultaRecord record(const Valori &v);
// The value of the field of that name (empty for an unknown name).
QString valore(const Valori &v, const char *nome);

// The save checks, in their order: the first required box that is blank
// (after trimming) gives its warning and the control that takes the focus;
// last, an amount longer than its field is refused.
struct ControlloSalva
{
    QString messaggio; // empty: every check passed
    QString controllo;
};
ControlloSalva controllaSalva(const Valori &v);

// The line of a fine in the search and pending lists.
QString lineaMulta(const MultaRecord &r);
// The pending list takes the fines whose flag, trimmed, is exactly "Sì".
bool inSospeso(const MultaRecord &r);

// The export: "Multe.xls", worksheet "Ricorsi contro Multe", 25 columns.
inline QString fileEsportazione() { return QStringLiteral("Multe.xls"); }
inline QString foglioEsportazione() { return QStringLiteral("Ricorsi contro Multe"); }
std::vector<excel::Column> colonneEsportazione();
QStringList valoriEsportazione(const MultaRecord &r);

} // namespace multe
