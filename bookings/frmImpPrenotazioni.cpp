/*
 * Implements the booking import window and the registry of caller tags it answers to. The window
 * is a ListaPrenotazioni that also carries a year panel. Its constructor builds the panel, sets
 * the box font, wires Apri, and tells the list to hand the chosen booking back through
 * importazioni(). The receiving screen is therefore picked by the tag it registered there.
 */
#include "bookings/frmImpPrenotazioni.h"

#include "bookings/Prenotazioni.h"
#include "common/Text.h"
#include "common/YearlyFile.h"
#include "common/ui/WindowKit.h"
#include "dialogs/ui/DialogKit.h"
#include "platform/ui/MessageBox.h"

#include <QBoxLayout>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include <utility>
#include <vector>

handback::Registry<PrenotazioneRecord> &prenotazioni::importazioni()
{
    // A function-local static: one registry, created on first use and shared by the screens that
    // register tags and by this window.
    static handback::Registry<PrenotazioneRecord> registry;
    return registry;
}

TfrmImpPrenotazioni::Ritorno TfrmImpPrenotazioni::ritornoPer(const QString &tag)
{
    // The lookup returns whatever the registry's find gives for the tag.
    return prenotazioni::importazioni().find(tag);
}

TfrmImpPrenotazioni::TfrmImpPrenotazioni(QWidget *owner)
    : ListaPrenotazioni(owner, QStringLiteral("frmImpPrenotazioni"),
                        QStringLiteral(" Importa dati da archivio annuale prenotazioni"),
                        QStringLiteral("Riepilogo prenotazione veicoli"), &s_ultimaRicerca)
{
    const QFont caselle = dlgkit::font(QStringLiteral("Verdana"), 12, false);
    costruisci(this, QStringLiteral("Importa dati da archivio annuale prenotazioni"),
               QStringLiteral("Utilizzare questo ambiente per compilare il documento attingendo i dati da una "
                              "prenotazione."),
               QStringLiteral("N.B. Ciascun documento può importare i dati da una sola prenotazione."),
               caselle);
    // The contract editor's boxes: Verdana 12.
    setBoxFont(caselle);
    kit::noAutoDefault(this);

    // The archive path is the year file chosen in this window's own panel, not the year open in
    // the booking editor.
    archivePath = [this] { return text::trim(lblFile->text()); };
    connect(btnApri, &QPushButton::clicked, this, &TfrmImpPrenotazioni::btnApriClick);
    handBacksFrom(prenotazioni::importazioni());
}

void TfrmImpPrenotazioni::showEvent(QShowEvent *event)
{
    ListaPrenotazioni::showEvent(event);
    // Shows that come from the window system skip mostra, so it runs only when the program itself
    // shows the window.
    if (event->spontaneous())
        return;
    mostra(this);
}

void TfrmImpPrenotazioni::btnApriClick()
{
    // The year typed in the panel is turned into its archive file path by
    // prenotazioni::archivePath.
    apri(this, [](const QString &anno) { return prenotazioni::archivePath(anno); }, txtDataRit);
}
