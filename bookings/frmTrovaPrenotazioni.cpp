#include "bookings/frmTrovaPrenotazioni.h"

#include "bookings/frmPrenotazioni.h"
#include "common/Text.h"

#include <QLabel>

TfrmTrovaPrenotazioni::TfrmTrovaPrenotazioni(QWidget *owner)
    : ListaPrenotazioni(owner, QStringLiteral("frmTrovaPrenotazioni"),
                        QStringLiteral(" Trova prenotazioni veicoli in archivio"),
                        QStringLiteral("Riepilogo prenotazioni veicoli"), &s_ultimaRicerca)
{
    // The year open in the booking editor, read at every search and double-click.
    archivePath = [] { return frmPrenotazioni ? text::trim(frmPrenotazioni->lblFile->text()) : QString(); };
    handBack(QStringLiteral("prenotazioni"), [](const PrenotazioneRecord &r, qint64 k) {
        if (frmPrenotazioni)
            frmPrenotazioni->caricaScheda(r, k);
    });
}
