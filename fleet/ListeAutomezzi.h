#pragma once
// The list lines of the vehicle lists: the lookup's line, the deadline
// lists' line, the lookup's filters and the deadline test.
#include "common/ListLines.h"
#include "fleet/AutomezzoRecord.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace autoparco {


// Tipo(20) "  " Marca Modello(30) "  Targa: " Targa(12) "  Titolare: "
// Proprietario(30) "  Anno: " Anno(10) "  Km: " Chilometri.
QString lineaVeicolo(const AutomezzoRecord &r);
void lineaVeicolo(const AutomezzoRecord &r, lists::ListLine &l);

// The deadline kinds and their field.
enum class Scadenza { Revisione, Tagliando, Assicurazione, Bollo };
QString campoScadenza(const AutomezzoRecord &r, Scadenza s);
const FixedText<10> &scadenza(const AutomezzoRecord &r, Scadenza s);
// Tipo(20) "  " Marca Modello(30) "  Targa: " Targa(12) "  Scad. " date(10)
// "  Km: " Chilometri(10) "  Titolare: " Proprietario.
QString lineaScadenza(const AutomezzoRecord &r, Scadenza s);
void lineaScadenza(const AutomezzoRecord &r, Scadenza s, lists::ListLine &l);

// True when the vehicle's deadline falls on today + 7 days or earlier. An
// empty deadline, or one that is not a date, is not listed.
bool inScadenza(const AutomezzoRecord &r, Scadenza s, const QDate &today);

} // namespace autoparco
