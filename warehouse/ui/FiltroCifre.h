#pragma once
// The key rule of the warehouse's whole-number boxes (stock, reorder level,
// the stock update's two boxes): digits and the keys every number box lets
// through (money::tastoDiServizio) reach the box; every other key is dropped. Enter, Tab and shortcuts are
// left to the window. Pasted text keeps its digits only.
#include <functional>

class QLineEdit;

namespace magazzino {

// `primaDelTasto` runs for every key the rule looks at, before it decides
// (the stock update starts an over-long box afresh there). maxLength binds
// typing only (-1: none).
void filtroCifre(QLineEdit *box, int maxLength, std::function<void()> primaDelTasto = {});

} // namespace magazzino
