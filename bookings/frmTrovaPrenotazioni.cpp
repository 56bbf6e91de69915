/*
 * Builds the booking search and keeps the two hooks through which the booking editor says which
 * year file to scan and what a chosen booking does.
 */
#include "bookings/frmTrovaPrenotazioni.h"

namespace prenotazioni {
handback::Registry<PrenotazioneRecord> &consegne()
{
    // A function-local static, so the editor and every search window share one registry, created
    // on first use.
    static handback::Registry<PrenotazioneRecord> r;
    return r;
}

std::function<QString()> &archivioAperto()
{
    // Stays unset until assigned, and the constructor's lambda then returns an empty path instead
    // of calling it.
    static std::function<QString()> f;
    return f;
}
} // namespace prenotazioni

TfrmTrovaPrenotazioni::TfrmTrovaPrenotazioni(QWidget *owner)
    : ListaPrenotazioni(owner, QStringLiteral("frmTrovaPrenotazioni"),
                        QStringLiteral(" Trova prenotazioni veicoli in archivio"),
                        QStringLiteral("Riepilogo prenotazioni veicoli"), &s_ultimaRicerca)
{
    // The year open in the booking editor, read at every search and double-click.
    archivePath = [] { return prenotazioni::archivioAperto() ? prenotazioni::archivioAperto()() : QString(); };
    handBacksFrom(prenotazioni::consegne());
}
