#pragma once
// The list lines of the vehicle lists: the lookup's line, the deadline
// lists' line, the lookup's filters and the deadline test.
#include "fleet/AutomezzoRecord.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace autoparco {

// The text filled with blanks and cut to `width` characters.
QString colonna(const QString &text, int width);

// Tipo(20) "  " Marca Modello(30) "  Targa: " Targa(12) "  Titolare: "
// Proprietario(30) "  Anno: " Anno(10) "  Km: " Chilometri.
QString lineaVeicolo(const AutomezzoRecord &r);

// The ten filters of the lookup, in the order of its filter boxes: Tipo,
// Accessori, Marca, Modello, Targa, Stato, Proprietario, Meccanico,
// Centraline, Note.
struct FiltriVeicolo
{
    QString testi[10];
    int inVigore() const;
    bool accetta(const AutomezzoRecord &r) const;
};

// The deadline kinds and their field.
enum class Scadenza { Revisione, Tagliando, Assicurazione, Bollo };
QString campoScadenza(const AutomezzoRecord &r, Scadenza s);
// Tipo(20) "  " Marca Modello(30) "  Targa: " Targa(12) "  Scad. " date(10)
// "  Km: " Chilometri(10) "  Titolare: " Proprietario.
QString lineaScadenza(const AutomezzoRecord &r, Scadenza s);

// The lines of the vehicles whose deadline is today + 7 days or earlier.
// A deadline that is not a date is passed over; `saltate` counts them.
QStringList scadenzeImminenti(const std::vector<AutomezzoRecord> &records, Scadenza s, const QDate &today,
                              int *saltate = nullptr);

} // namespace autoparco
