#pragma once
// Checks of the Italian identifiers typed in the editors: tax code (codice
// fiscale), VAT number (partita IVA), credit-card number and IBAN. Plain
// functions, no window: the dialogs TfrmCodFisc, TfrmPartitaIva, TfrmCarta and
// TfrmIban show their verdicts.
#include <QString>

// --- Tax code --------------------------------------------------------------

// The values of a character in an odd (1, 3, ..., 15) or even (2, 4, ..., 14)
// position for the check character, by the official conversion tables; -1 for
// a character outside 0-9 and A-Z (such a code is not valid).
int ValoreDispari(QChar c);
int ValorePari(QChar c);

// The check character of the first 15 characters of a code ('A'..'Z'), or a
// null QChar when the text is shorter or holds a character outside 0-9, A-Z.
QChar CarattereControlloCodFisc(const QString &codice);

// True when the 16-character code (upper case) ends with its check character.
// A code of another length, or with any character outside 0-9 and A-Z, is not
// valid. Only the check character is tested: letters in place of digits, as
// the rules allow for namesakes (omocodia), pass when the check fits.
bool ControllaCodFisc(const QString &codice);

// --- VAT number ------------------------------------------------------------

// True when the 11 characters are digits and the last one is the check digit.
bool ControllaPartitaIva(const QString &numero);

// The provincial VAT office of a three-digit key ("015" -> "Milano 1"), or an
// empty text for a key not in the table. The key is compared as text.
QString UfficioIva(const QString &chiave);

// The number of rows of the VAT-office table (for tests).
int NumeroUfficiIva();

// --- Credit card -----------------------------------------------------------

// The first digit of a card number that passes the Luhn check, 0-9, or -1 when
// it does not. Only the digits among the first 20 characters count.
int ControllaCarta(const QString &numero);

// The card family for a number whose digits start with primaCifra, read from
// the first two characters of the text as written for the 3 family; an empty
// text when the prefix names no family.
QString FamigliaCarta(int primaCifra, const QString &testo);

// --- IBAN ------------------------------------------------------------------

// Letters A-Z replaced by 10-35, every other character kept.
QString LettereInCifre(const QString &testo);
// The remainder modulo 97 of an IBAN-like text (the check characters moved to
// the end, letters turned into numbers), worked out in pieces of at most nine
// digits. 0 when a character is neither a digit nor a letter.
int Modulo97(const QString &testo);
// True when the text, blanks removed, gives 1 from Modulo97.
bool ControllaIban(const QString &iban);

// --- Which check a tax-code field opens ------------------------------------

// True when the field's trimmed text is a VAT number (not empty, digits only),
// false when it goes to the tax-code check (any other text, also an empty one).
bool CampoEPartitaIva(const QString &testoCampo);
