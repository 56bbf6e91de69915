#pragma once
// The bookings of the planner: the heading of a day, the 29 February gate,
// the checks and the days of an interval, and the lines of the booked-days
// list.
#include "planner/PlannerFile.h"
#include "platform/ui/MessageBox.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace planner {

// "Prenotazione del 5 marzo 2025".
QString intestazioneGiorno(int slot, const QString &anno);
// True when 29 February of the year exists ("29/02/" + year is a date).
bool haFebbraio29(const QString &anno);
// The warning of a 29 February that does not exist.
QString avvisoFebbraio29(const QString &anno);
// The vehicle heading of the dialogs: make, one blank, model.
QString intestazioneVeicolo(const QString &marca, const QString &modello);

// One line of the booked-days list: "05 marzo       " followed by the text.
QString rigaRiepilogo(int slot, const QString &testo);
// The line of every booked day, in calendar order.
QStringList righeRiepilogo(const Anno &anno);

// The interval dialog's apply, without its window.
struct Intervallo
{
    QString giornoInizio, meseInizio, annoInizio;
    QString giornoFine, meseFine, annoFine;
    QString testo;
};
struct EsitoIntervallo
{
    enum class Campo { Nessuno, GiornoInizio, MeseInizio, GiornoFine, MeseFine, Testo };
    bool ok = false;
    QString messaggio;                            // empty when ok
    platform::MsgKind tipo = platform::MsgKind::Warning;
    Campo focus = Campo::Nessuno;                 // the field that gets the focus
    QString dataInizio, dataFine;                 // as built ("05/03/2025")
    std::vector<int> giorni;                      // the slots booked, calendar order
};
// Runs the checks in their order; when they pass, `giorni` holds the days of
// the year from the start to the end, both included, 29 February only in a
// leap year.
EsitoIntervallo verificaIntervallo(const Intervallo &i);
// The question asked before booking.
QString domandaIntervallo(const QString &dataInizio, const QString &dataFine);

// The picker rules: the text kept on leaving a day or month picker (a text
// that is none of the list's values becomes empty).
QString lasciaGiorno(const QString &testo);
QString lasciaMese(const QString &testo);
// The two lists.
QStringList vociGiorni();
QStringList vociMesi();

} // namespace planner
