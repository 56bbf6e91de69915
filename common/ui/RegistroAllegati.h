#pragma once
// The caller tags of the attachments dialog (dialogs/frmAllegaCartella.h):
// what "Applica e chiudi" does with the six values for each tag. A screen
// registers its tag where it is built (the editor frame does it for every
// archive editor), so the dialog never includes the screens it serves.
#include <QString>

#include <array>
#include <functional>

class QWidget;

namespace allegati {

// File name and description of attachments 1 to 3 (index 0 to 2).
struct Valori
{
    std::array<QString, 3> file;
    std::array<QString, 3> desc;
};

using Destinazione = std::function<void(const Valori &)>;

// Registers (or replaces) what "Applica e chiudi" does for a tag.
void registra(const QString &tag, Destinazione destinazione);
// "Applica e chiudi" writes into the screen's six labels (while it exists).
void registraSchermo(const QString &tag, QWidget *schermo);
void rimuovi(const QString &tag);
bool conosce(const QString &tag);
// Hands the values to the tag's destination (tag trimmed); false when unknown.
bool consegna(const QString &tag, const Valori &valori);

// The trimmed texts of a screen's six labels.
Valori leggiSchermo(const QWidget *schermo);
} // namespace allegati
