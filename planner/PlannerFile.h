#pragma once
// The year of one vehicle in the planner: the day table (366 days in the
// calendar order of a leap year, 29 February in every year), the planner
// file of one plate and year and the days as the planner window holds them.
//
// The file is one record of 18850 bytes at byte 0: the vehicle (type, make,
// model, plate), then one 51-byte slot per day; slot i starts at byte
// 184 + 51 x i. Whatever follows the first record belongs to nobody and is
// never cut.
#include "common/FixedText.h"

#include <QString>

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

namespace planner {

constexpr int kGiorni = 366;

struct PlannerRecord
{
    FixedText<50> Veicolo;
    FixedText<50> Marca;
    FixedText<50> Modello;
    FixedText<30> Targa;
    std::array<FixedText<50>, kGiorni> Giorni;
};
static_assert(sizeof(PlannerRecord) == 18850, "the planner record is 18850 bytes");
static_assert(offsetof(PlannerRecord, Giorni) == 184);

// One row of the day table.
struct Giorno
{
    int mese = 0;   // 1..12
    int giorno = 0; // 1..31
    int slot = 0;   // 0..365
};

// The twelve months: key abbreviation ("gen"), control abbreviation ("Gen"),
// lower-case name ("gennaio"), days in the grid (29 for February).
struct Mese
{
    const char *chiave;
    const char *controllo;
    const char16_t *nome;
    int giorni;
    int primoSlot;
};
extern const std::array<Mese, 12> kMesi;

// Row `slot` of the table (0..365).
Giorno giornoDiSlot(int slot);
// The slot of a month and day, or -1 for a day the grid does not hold
// (30 February, 31 April...).
int slotDi(int mese, int giorno);
// "gen_01", "feb_29", "dic_31"; and back (-1 for an unknown key).
QString dayKey(int slot);
int slotDiChiave(const QString &key);
// The names of a day's controls: "libGen_01", "occGen_01", "memGen_01".
QString nomeLibero(int slot);
QString nomeOccupato(int slot);
QString nomeTesto(int slot);
// The byte where the day's slot starts in the file.
constexpr qint64 offsetSlot(int slot) { return 184 + 51 * qint64(slot); }

// The days of the year as the planner holds them: the text of every day,
// and the vehicle of the header. A day is booked exactly when its text,
// trimmed, is not empty.
struct Anno
{
    QString veicolo, marca, modello, targa;
    std::array<QString, kGiorni> testi;

    bool prenotato(int slot) const;
    void pulisci(); // every day free (the header stays)
    bool vuoto() const; // no day booked
};

// The record as the save writes it (every text trimmed and cut to its field).
PlannerRecord toRecord(const Anno &anno);
// The day texts of a record (trimmed); the stored header is not read back.
void daysFromRecord(const PlannerRecord &r, Anno &anno);

// The file name: "Prenotazioni veicolo targa <plate> anno <year>.pln".
QString fileName(const QString &targa, const QString &anno);
// Why a plate cannot be part of a file name (empty when it can): it may not
// hold "/", "\" or control characters, nor be "." or "..".
QString targaNonValida(const QString &targa);
// The full path in the program's folder.
QString filePath(const QString &targa, const QString &anno);

enum class Caricamento {
    Letto,      // the first record was read
    Vuoto,      // no file, or an empty one: every day free
    NonLetto,   // an existing non-empty file that could not be read whole
};
// Reads the day texts of the first record, opening the file read-only; on
// anything but Letto every day is free. `errore` says what failed.
Caricamento load(const QString &path, Anno &anno, QString *errore = nullptr);
// Why a day can be neither booked nor freed in a planner whose file was not
// read whole (the planner then stays read-only and never writes that file).
QString avvisoSolaLettura(const QString &path);
// Writes the 18850 bytes of the record at byte 0 in one checked write,
// creating the file when missing and keeping whatever follows the record.
// A write that fails leaves the file as it was (a file the save created is
// removed).
bool save(const QString &path, const Anno &anno);

// Several work stations may keep the same planner file. At closing the
// planner writes only the days it changed, over the file as it is then:
// `caricato` holds the days as they were loaded, `qui` as the window holds
// them, `suDisco` as the file holds them at closing (each compared as its
// field keeps it). A day is contested when it was changed here and, to
// another text, elsewhere.
std::vector<int> giorniContesi(const Anno &caricato, const Anno &qui, const Anno &suDisco);
// The year to write: the header of `qui`, the days of `suDisco` with the days
// changed here laid over them; a contested day takes this window's text when
// `sovrascriviContesi`, the stored one otherwise.
Anno unisci(const Anno &caricato, const Anno &qui, const Anno &suDisco, bool sovrascriviContesi);
// The close's write, in turns with the other stations (RecordFile::Lock):
// the file is read as it is, the days changed here are laid over it and the
// year is written, all in one turn. Days contested at that moment end the
// turn and are asked about through `chiedi(giorni, suDisco)` (true: this
// window's texts win), then the file is read and merged again in a new turn:
// every day not asked about keeps what is on disk then, and a contested day
// whose stored text changed again since the question is asked about again.
enum class Chiusura {
    Scritto,    // the year was written: `scritto` holds it
    NonLetto,   // the file, as it is now, could not be read whole: nothing written
    Errore,     // the file could not be opened or written: the file as it was
    Occupato,   // another station kept its turn on the file past the wait: nothing written
    Incompleto, // the write failed and what the file held could not be put back:
                // `scritto` holds the year to write again whole (riscrivi)
};
using DomandaContesi = std::function<bool(const std::vector<int> &giorni, const Anno &suDisco)>;
Chiusura chiudi(const QString &path, const Anno &caricato, const Anno &qui, const DomandaContesi &chiedi,
                Anno &scritto);
// The retry after Incompleto: `anno` written whole in one turn, nothing asked.
Chiusura riscrivi(const QString &path, const Anno &anno);
// The message of an Incompleto close.
QString avvisoIncompleto(const QString &path);

// The question asked at closing about the contested days of the year: each
// day (the first six, then how many more) with the text stored by the other
// station and the text typed here, an empty one read as no booking.
QString domandaGiorniContesi(const std::vector<int> &giorni, const QString &anno, const Anno &qui,
                             const Anno &suDisco);

// The help text of the planner and of its chooser.
QString testoGuida();

} // namespace planner
