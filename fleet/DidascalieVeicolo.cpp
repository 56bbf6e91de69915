/*
 * Builds, on first use, the table that pairs each field of AutomezzoRecord with the caption shown
 * for it, passed through archive::withAttachments<R>, and returns it by reference; the vehicle
 * editor assigns it to its archive navigator's captions.
 */
#include "fleet/DidascalieVeicolo.h"

#include "fleet/AutomezzoRecord.h"

namespace autoparco {

const archive::BoxCaptions &didascalie()
{
    using archive::box;
    using R = AutomezzoRecord;
    // A function-local static, so the table is built once on the first call, later calls get the
    // same object, and the returned reference stays valid for the rest of the program; its 32
    // entries follow the same order as the editor's box captions in kCampi, from Tipo to Note.
    static const archive::BoxCaptions t = archive::withAttachments<R>({
        box(&R::Tipo, QStringLiteral("Tipo veicolo")),
        box(&R::Accessori, QStringLiteral("Accessori")),
        box(&R::Marca, QStringLiteral("Marca")),
        box(&R::Modello, QStringLiteral("Modello")),
        box(&R::Targa, QStringLiteral("Targa")),
        box(&R::Anno, QStringLiteral("Immatricolazione")),
        box(&R::Colore, QStringLiteral("Colore")),
        box(&R::Telaio, QStringLiteral("Telaio")),
        box(&R::Pneumatici, QStringLiteral("Pneumatici")),
        box(&R::Stato, QStringLiteral("Stato veicolo")),
        box(&R::Chilometri, QStringLiteral("Chilometri percorsi")),
        box(&R::Lettura, QStringLiteral("Data lettura")),
        box(&R::Alimentazione, QStringLiteral("Alimentazione")),
        box(&R::Cilindrata, QStringLiteral("Cilindrata")),
        box(&R::KW, QStringLiteral("kW")),
        box(&R::Ambiente, QStringLiteral("Compatibilità ambientale")),
        box(&R::Posti, QStringLiteral("Numero posti")),
        box(&R::Portata, QStringLiteral("Portata massima")),
        box(&R::Compagnia, QStringLiteral("Compagnia assicurativa")),
        box(&R::TelAssicuratore, QStringLiteral("Tel. assicuratore")),
        box(&R::Polizza, QStringLiteral("Numero polizza")),
        box(&R::Incidenti, QStringLiteral("Incidenti subiti")),
        box(&R::Centraline, QStringLiteral("Centraline installate")),
        box(&R::Proprietario, QStringLiteral("Proprietario")),
        box(&R::TelProprietario, QStringLiteral("Telefono (proprietario)")),
        box(&R::Meccanico, QStringLiteral("Meccanico")),
        box(&R::TelMeccanico, QStringLiteral("Telefono (meccanico)")),
        box(&R::ScadRevisione, QStringLiteral("Scad. revisione")),
        box(&R::ScadTagliando, QStringLiteral("Scad. tagliando")),
        box(&R::ScadAssicurazione, QStringLiteral("Scad. assicurazione")),
        box(&R::ScadBollo, QStringLiteral("Scad. bollo")),
        box(&R::Note, QStringLiteral("Note")),
    });
    // Callers receive a reference, not a copy, so all of them share this one table.
    return t;
}

} // namespace autoparco
