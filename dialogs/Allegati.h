#pragma once
// The attachments folder "Documenti_Allegati" beside the program: files
// attached to the records of every archive are copied there and known only
// by their name.
#include <QString>

namespace allegati {

// The folder's full path.
QString cartella();

// The longest file name a record's attachment field holds.
constexpr int lunghezzaMassimaNome = 250;

// True when a record's field can hold the name as it is: at most 250
// characters, every one of them in Windows-1252, no blank (characters 0-32)
// at either end, not empty.
bool nomeMemorizzabile(const QString &nome);

// The full path of an attached file in the folder, or an empty text when the
// name is not a bare file name (empty, "." or "..", or with a folder part):
// such a name opens nothing.
QString percorso(const QString &nome);

// True when the folder holds a file of that name.
bool presente(const QString &nome);

// True when `sorgente` is the very file the folder holds under `nome`.
bool stessoFile(const QString &sorgente, const QString &nome);

enum class Esito
{
    Copiato,
    CartellaNonCreata, // the folder does not exist and cannot be created
    CopiaFallita,      // the file cannot be read, or not written into the folder
};

// Creates the folder (and any missing folder above it) when needed.
bool creaCartella();

// Copies `sorgente` into the folder under `nome`, replacing a file of that
// name. The copy is written beside it and renamed into place, so a failed
// copy leaves the old file as it was.
Esito copia(const QString &sorgente, const QString &nome);

} // namespace allegati
