#pragma once
// The painting of the big lists and grids: a cell of plain text drawn as the
// style draws it (background, alternate colour, selection) with the text
// written once, on one line, from its baseline. The style's own painting lays
// out every cell as a paragraph, measures it twice and shapes it each time;
// with a 20-column grid or a list of 100 000 lines that is most of the time
// from the command to the rows shown. A cell with the focus, being edited,
// with an icon or a check box, a text not left-aligned, on more than one line
// or too long for its cell is painted by the style as before.
//
// plainTextFont(): the face to give such a view, shaped without OpenType
// (for the Latin text of the archives the glyphs are the same).
#include <QFont>
#include <QStyledItemDelegate>

namespace kit {

class PlainTextDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

QFont plainTextFont(QFont font);

} // namespace kit
