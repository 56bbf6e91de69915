#pragma once
// One vehicle booking of a yearly booking file (year + ".car"): 28 text
// fields, 704 bytes. Record k (from 1) starts at byte (k-1) x 704.
#include "common/FixedText.h"

#include <QString>
#include <QStringList>

#include <cstddef>

struct PrenotazioneRecord
{
    FixedText<2> GiornoRit;      // departure day "01".."31"
    FixedText<10> MeseRit;       // departure month name "Gennaio".."Dicembre"
    FixedText<4> AnnoRit;        // year of the file
    FixedText<10> DataRit;       // dd/mm/yyyy, built on save
    FixedText<2> OreRit;         // "00".."23"
    FixedText<2> MinutiRit;      // "00".."59"
    FixedText<5> OraRit;         // hh:mm, built on save
    FixedText<2> GiornoRic;      // return day
    FixedText<10> MeseRic;       // return month name
    FixedText<4> AnnoRic;        // year of the file
    FixedText<10> DataRic;       // dd/mm/yyyy, built on save
    FixedText<2> OreRic;
    FixedText<2> MinutiRic;
    FixedText<5> OraRic;         // hh:mm, built on save
    FixedText<50> SedeRit;       // departure branch
    FixedText<50> SedeRic;       // return branch
    FixedText<50> Veicolo;       // vehicle type
    FixedText<50> Marca;
    FixedText<50> Modello;
    FixedText<50> Colore;
    FixedText<30> Posti;
    FixedText<30> Targa;
    FixedText<50> Alimentazione;
    FixedText<50> Cliente;       // surname and name
    FixedText<16> CodFisc;       // tax code or VAT number
    FixedText<50> Recapito;      // preferred phone
    FixedText<30> TelCel;        // mobile, digits
    FixedText<50> Email;
};
static_assert(sizeof(PrenotazioneRecord) == 704, "booking record is 704 bytes");
static_assert(offsetof(PrenotazioneRecord, DataRit) == 19);
static_assert(offsetof(PrenotazioneRecord, SedeRit) == 84);
static_assert(offsetof(PrenotazioneRecord, Email) == 653);

namespace prenotazioni {

// The booking file of a year: the program's folder + trimmed year + ".car".
QString archivePath(const QString &year);
inline QString extension() { return QStringLiteral(".car"); }

// "Gennaio".."Dicembre", as the editor's month lists spell them.
const QStringList &monthNames();
// "01".."12" for a month name compared without regard to the case of A-Z
// (the text trimmed), empty for any other text.
QString monthNumber(const QString &name);
// The name of month "01".."12" (or 1..12), empty otherwise.
QString monthName(int month);

} // namespace prenotazioni
