#pragma once
// The one set of rules of every amount, quantity, percentage and whole-number
// box: NormalizzaImporto when the user leaves the box, FiltroImporto on
// typing (pasted and input-method text are held to the same characters), the
// whole text selected when the box takes the focus (click, Tab, Enter), so
// what is typed replaces the old value, and a text that does not convert put
// back to the value the box held when it took the focus, with a warning that
// names the field.
#include "common/Money.h"

#include <functional>

class QKeyEvent;
class QLineEdit;

namespace money {

// The warning shown when the text left in the field `nome` does not convert.
QString avvisoNonValido(const QString &nome);

// Normalises the box's text in place. When the variant hides the highlight,
// `hideHighlight` runs first, also when the text does not convert. A text
// that does not convert (an empty one is not such a text) is replaced by the
// value the box held when it took the focus, and the warning names the field
// given to normalizzaInUscita; a box never wired with it gets the variant's
// replacement text.
void normalizza(QLineEdit *box, const VarianteImporto &variante, const std::function<void()> &hideHighlight = {});

// The box's leaving and entering rules: runs normalizza whenever the box
// loses the focus to another control, and selects the whole text whenever it
// takes the focus from another control, a click into a window not yet active
// included (a drag selection is kept). `nome` names the field in the warning
// ("Prezzo").
void normalizzaInUscita(QLineEdit *box, const QString &nome, const VarianteImporto &variante,
                        std::function<void()> hideHighlight = {});

// Keys that every number box lets through to the box or the window whatever
// its characters: Enter, Tab, Esc, Backspace, Delete, Left, Right, Home, End
// and the Ctrl shortcuts (select all, copy, cut, paste; pasted text is held
// to the box's characters by its typing rule).
bool tastoDiServizio(const QKeyEvent *key);

// The key filter of money fields: the keys above and the keys that type a
// digit or a comma. Pasted text keeps only digits and commas; typing stops at
// maxLength (-1: no limit), the program's own text is never cut.
void filtroImporto(QLineEdit *box, int maxLength = -1);

// Both of the above: a money field of the tariff, contract, fine and
// warehouse windows.
void campoImporto(QLineEdit *box, const QString &nome, const VarianteImporto &variante, int maxLength,
                  std::function<void()> hideHighlight = {});

} // namespace money
