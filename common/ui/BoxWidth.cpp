/*
 * Measures the width an edit box or editable drop-down needs to show a text whole, from the box's
 * font, margins and style, and sets it as a fixed or a minimum width. The text and the exactness
 * are stored as dynamic properties on the box, so apply can measure again from them alone whenever
 * an event handler sees the font or style change. typicalText and keepsItsWidth turn a kind of
 * content into the sample text and the exactness.
 */
#include "common/ui/BoxWidth.h"

#include "common/ui/WindowKit.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QVariant>

#include <algorithm>

namespace kit {
namespace {

// Property names on the box: the text measured and whether its width is fixed. A valid text
// property also marks a box whose event handlers are already installed.
const char *const kTextProperty = "rotalisWidthText";
const char *const kExactProperty = "rotalisWidthExact";

// The width an edit box needs for `text`, as the edit box sizes itself: the
// text with the caret's pixel, the box's 2-pixel
// margins on each side, its text and contents margins, then its frame as its
// style (style sheets included) draws it.
int lineWidthFor(const QLineEdit *e, const QString &text)
{
    const QFontMetrics fm = e->fontMetrics();
    const QMargins tm = e->textMargins();
    const QMargins cm = e->contentsMargins();
    // The 1 is the caret's pixel and 2 * 2 the box's own margins; a text advance of 100 with zero
    // text and contents margins gives an inner width of 105 before the frame.
    const int inner = fm.horizontalAdvance(text) + 1 + 2 * 2 + tm.left() + tm.right() + cm.left() + cm.right();
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.rect = e->contentsRect();
    // Without a frame the line width is 0, so the style adds no frame width.
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    if (e->isReadOnly())
        opt.state |= QStyle::State_ReadOnly;
    opt.features = QStyleOptionFrame::None;
    // The style grows the inner size by its frame and padding; only the width is kept.
    return e->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, QSize(inner, fm.height()), e).width();
}

// An editable drop-down: its edit line where its style puts it, beside the
// arrow, inside the frame.
int comboWidthFor(const QComboBox *c, const QString &text)
{
    // Without an edit line only the text's advance is counted.
    const int line = c->lineEdit() ? lineWidthFor(c->lineEdit(), text) : c->fontMetrics().horizontalAdvance(text);
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = c->isEditable();
    opt.frame = c->hasFrame();
    opt.subControls = QStyle::SC_All;
    // The edit field is asked for inside a wide probe rectangle; what the probe loses to the field
    // is the room of the arrow and frame. A field of 970 pixels leaves 30, so the result is the
    // line's width plus 30.
    const int probe = 1000;
    // The height is at least 20 pixels, even for a box whose height is still smaller.
    opt.rect = QRect(0, 0, probe, std::max(c->height(), 20));
    const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
    return line + probe - field.width();
}

void apply(QWidget *box)
{
    const QString text = box->property(kTextProperty).toString();
    const int w = widthFor(box, text);
    // Exact boxes get a fixed width; the others only a minimum, which the layout may exceed.
    if (box->property(kExactProperty).toBool())
        box->setFixedWidth(w);
    else
        box->setMinimumWidth(w);
}

bool changesWidth(QEvent::Type t)
{
    // Only these three event kinds make the handlers measure again.
    return t == QEvent::FontChange || t == QEvent::StyleChange || t == QEvent::Polish;
}

} // namespace

QString typicalText(Holds what, int length)
{
    switch (what) {
    case Holds::Name: return QStringLiteral("D'Amato Massimiliano Guglielmo");
    case Holds::TaxCode: return QStringLiteral("WWWWWW00W00W000W");
    case Holds::VatNumber: return QString(11, u'0');
    case Holds::Plate: return QStringLiteral("WW000WW");
    case Holds::Iban: return QStringLiteral("WW00W0000000000000000000000");
    case Holds::Date: return QStringLiteral("00/00/0000");
    case Holds::Time: return QStringLiteral("00:00");
    case Holds::Phone: return QStringLiteral("+39 0000 0000000");
    case Holds::Email: return QStringLiteral("massimiliano.damato@tiscali.it");
    case Holds::Digits:
    // A length of 0 or less still gives one character: Amount with length 10 gives ten zeros, with
    // 0 a single zero.
    case Holds::Amount: return QString(std::max(length, 1), u'0');
    case Holds::Code: return QString(std::max(length, 1), u'W');
    case Holds::Address: return QStringLiteral("Via della Circonvallazione Nomentana 117");
    case Holds::MakeModel: return QStringLiteral("Volkswagen Crafter 35 2.0 TDI 177CV L4H3");
    case Holds::Colour: return QStringLiteral("Marrone Moka metall.");
    case Holds::Owner: return QStringLiteral("Autonoleggi Riuniti D'Angelo & Figli Srl");
    }
    // An enumerator without a case gives the empty text, which measures to the bare margins and
    // frame.
    return QString();
}

bool keepsItsWidth(Holds what)
{
    switch (what) {
    case Holds::Name:
    case Holds::Email:
    case Holds::Iban:
    case Holds::Address:
    case Holds::MakeModel:
    case Holds::Colour:
    // These kinds hold texts of free length, so their width is only a minimum.
    case Holds::Owner: return false;
    default: return true;
    }
}

int widthFor(const QWidget *box, const QString &text)
{
    // Drop-downs are tested first so their arrow and frame are added; any other widget gets the
    // text's advance alone.
    if (auto *c = qobject_cast<const QComboBox *>(box))
        return comboWidthFor(c, text);
    if (auto *e = qobject_cast<const QLineEdit *>(box))
        return lineWidthFor(e, text);
    return box->fontMetrics().horizontalAdvance(text);
}

void wideEnoughFor(QWidget *box, const QString &text, bool exact)
{
    if (!box)
        return;
    // A text property already set means an earlier call installed the handlers, so a repeat call
    // only replaces the text and exactness and measures again.
    const bool wired = box->property(kTextProperty).isValid();
    box->setProperty(kTextProperty, text);
    box->setProperty(kExactProperty, exact);
    apply(box);
    if (wired)
        return;
    // The font and the frame may change after the box is built (a window's
    // style sheet reaches its boxes when they are polished): measure again.
    onEvent(box, [box](QObject *, QEvent *e) {
        if (changesWidth(e->type()))
            apply(box);
        return false;
    });
    // When lineEditOf gives an edit line other than the box itself, its events also re-measure the
    // outer box.
    if (QLineEdit *line = lineEditOf(box); line && line != box)
        onEvent(line, [box](QObject *, QEvent *e) {
            if (changesWidth(e->type()))
                apply(box);
            return false;
        });
}

void wideEnoughFor(QWidget *box, Holds what, int length)
{
    // The kind decides both the sample text and whether the width is exact.
    wideEnoughFor(box, typicalText(what, length), keepsItsWidth(what));
}

} // namespace kit
