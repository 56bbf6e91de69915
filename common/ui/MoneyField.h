#pragma once
// Hooks a money, quantity or counter edit box to the money-text rules:
// NormalizzaImporto when the user leaves the box, FiltroImporto on typing
// (pasted and input-method text are held to the same characters).
#include "common/Money.h"

#include <functional>

class QLineEdit;

namespace money {

// Normalises the box's text in place. When the variant hides the highlight,
// `hideHighlight` runs first, also when the text does not convert.
void normalizza(QLineEdit *box, const VarianteImporto &variante, const std::function<void()> &hideHighlight = {});

// Runs normalizza whenever the box loses the focus to another control.
void normalizzaInUscita(QLineEdit *box, const VarianteImporto &variante, std::function<void()> hideHighlight = {});

// The key filter of money fields: digits, comma, Backspace, Delete, Left and
// Right; Enter and Tab are left to the window. Pasted text keeps only digits
// and commas; typing stops at maxLength (-1: no limit), the program's own
// text is never cut.
void filtroImporto(QLineEdit *box, int maxLength = -1);

// Both of the above: a money field of the tariff, contract, fine and
// warehouse windows.
void campoImporto(QLineEdit *box, const VarianteImporto &variante, int maxLength,
                  std::function<void()> hideHighlight = {});

} // namespace money
