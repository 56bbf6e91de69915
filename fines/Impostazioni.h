#pragma once
// The fine editor's defaults: section "Multe" of Rotalis.ini, five keys, and
// the editor's help text.
#include <QString>

#include <array>

namespace multe {

constexpr int kPredefiniti = 5;
struct Predefinito
{
    const char *chiave; // key in the settings section
    const char *campo;  // field of the fine whose box it fills
};
// "Ditta", "Nome Contatto", "Telefono Contatto", "Luogo", "Firma".
const std::array<Predefinito, kPredefiniti> &predefiniti();
QString sezioneImpostazioni(); // "Multe"
QString fileImpostazioni();    // Rotalis.ini in the program's folder

// The five values as read (a missing file or key gives an empty text).
std::array<QString, kPredefiniti> leggiPredefiniti();
// Writes the five values trimmed, line breaks turned into blanks; the other
// sections and keys of the file stay as they are. False when the file could
// not be written (the old file is then left as it was).
bool scriviPredefiniti(const std::array<QString, kPredefiniti> &valori);
QString erroreImpostazioni();

// The help window's title and its eight paragraphs.
QString titoloGuida();
QString testoGuida();

// The tax-code box holds a VAT number: not blank and digits only.
bool partitaIva(const QString &codice);

} // namespace multe
