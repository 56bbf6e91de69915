/*
 * Lays out one customer of the archive file as a fixed sequence of fixed-width text fields, one
 * yes/no flag and three attachment paths with their descriptions. The static_assert pins the total
 * size, so code that reads and writes whole records depends on this field order and these widths.
 */
#pragma once
// One customer of "Clienti.pro": 38 text fields, 3151 bytes.
#include "common/FixedText.h"

#include <QString>

struct ClienteRecord
{
    FixedText<50> Cognome;
    FixedText<50> Nome;
    FixedText<50> Ditta;
    FixedText<1> Sesso;
    FixedText<50> Recapito;
    FixedText<50> IndirizzoRes;
    FixedText<2> ProvRes;
    FixedText<50> ComuneRes;
    FixedText<5> CapRes;
    FixedText<30> DataNasc;
    FixedText<50> ComuneNasc;
    FixedText<2> ProvNasc;
    FixedText<30> TelCasa;
    FixedText<30> TelUff;
    FixedText<30> TelCel;
    FixedText<60> Pec;
    FixedText<50> Email;
    FixedText<16> CodFisc;
    FixedText<30> Carta;
    FixedText<30> ScadeCarta;
    FixedText<11> PartitaIva;
    FixedText<27> Iban;
    FixedText<30> TipoPat;
    FixedText<50> NumPat;
    FixedText<50> EnteRil;
    FixedText<10> DataRil;
    FixedText<10> DataSca;
    FixedText<250> Conducente;
    FixedText<250> Questioni;
    FixedText<250> Note;
    FixedText<7> CodiceDest;
    // Read by clienti::daRicontattare and written from the editor's check box.
    YesNoFlag Ricontatta;
    // File01..File03 pair with Desc01..Desc03 in order: the first path goes with the first
    // description.
    FixedText<250> File01;
    FixedText<250> File02;
    FixedText<250> File03;
    FixedText<250> Desc01;
    FixedText<250> Desc02;
    FixedText<250> Desc03;
};
// Adding, removing or resizing any field changes the size and stops the build here.
static_assert(sizeof(ClienteRecord) == 3151, "customer record is 3151 bytes");

namespace clienti {
// The archive file in the program's folder.
QString archivePath();
} // namespace clienti
