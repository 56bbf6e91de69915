#pragma once
// Boxes wide enough for what they hold. A box that holds a name, a tax code,
// a date, an amount... is never narrower than the longest such text it
// typically shows, measured in the box's own font, so that text is seen
// whole and never scrolled out of sight. The width follows the box's font
// and style (a window style sheet applied later included). Free texts get
// no width here: the window's layout lets them use the room there is.
//
//   kit::wideEnoughFor(txtCodFisc, kit::Holds::TaxCode);
//   kit::wideEnoughFor(txtImporto, kit::Holds::Amount, 10);
//   kit::wideEnoughFor(txtCliente, kit::Holds::Name);
//   kit::wideEnoughFor(txtMarca, kit::Holds::MakeModel);
#include <QString>

class QWidget;

namespace kit {

enum class Holds {
    Name,      // a person's or a firm's name, up to 30 characters
    TaxCode,   // an Italian tax code, 16 letters and digits
    VatNumber, // an Italian VAT number, 11 digits
    Plate,     // a number plate (AB123CD)
    Date,      // dd/mm/yyyy
    Time,      // hh:mm
    Iban,      // an Italian IBAN, 27 letters and digits
    Phone,     // +39 333 1234567
    Email,     // an e-mail address, up to 30 characters
    Digits,    // `length` digits (postcode, km, days, quantities)
    Amount,    // an amount that fills its field of `length` characters
    Code,      // `length` upper-case letters or digits (sex, province, codes)
    Address,   // a street and house number (a town before it), up to 40 characters
    MakeModel, // a vehicle's make and model, up to 40 characters
    Colour,    // a vehicle's colour, up to 20 characters
    Owner,     // a vehicle's owner, a person or a firm, up to 40 characters
};

// The text a box of that kind is measured with: at least as wide as the
// realistic texts of that kind.
QString typicalText(Holds what, int length = 0);

// Boxes of a fixed size (codes, dates, amounts, numbers) take exactly the
// width they need; names, e-mails, addresses, makes and models, colours and
// owners take at least that and may grow.
bool keepsItsWidth(Holds what);

// Makes the box (an edit box or an editable drop-down) wide enough for
// `text` in its own font: exactly that wide when `exact`, at least that wide
// otherwise. Calling it again replaces the earlier text.
void wideEnoughFor(QWidget *box, const QString &text, bool exact);
// The same for the typical text of a kind.
void wideEnoughFor(QWidget *box, Holds what, int length = 0);

// The width the box needs to show `text` whole, unscrolled: the text in the
// box's font, the caret, the margins and the frame of the box's style.
int widthFor(const QWidget *box, const QString &text);

} // namespace kit
