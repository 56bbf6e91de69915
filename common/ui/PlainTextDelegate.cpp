#include "common/ui/PlainTextDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace kit {

void PlainTextDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    // The text room of the style's own layout: the focus frame's margin and
    // one pixel at each side.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect room = opt.rect.adjusted(margin, 0, -margin, 0);
    const QFontMetrics &fm = opt.fontMetrics;
    // The text left-aligned and centred in height, on one line (the view turns a line break into a
    // line separator).
    bool plain = !(opt.state & (QStyle::State_HasFocus | QStyle::State_Editing)) && opt.icon.isNull() &&
                 !(opt.features & QStyleOptionViewItem::HasCheckIndicator) && opt.direction == Qt::LeftToRight &&
                 opt.displayAlignment == (Qt::AlignLeft | Qt::AlignVCenter) &&
                 !opt.text.contains(QChar::LineSeparator);
    // Text wider than its cell is wrapped or elided by the style, as before.
    if (plain && !opt.text.isEmpty() && opt.text.size() * fm.maxWidth() > room.width())
        plain = fm.horizontalAdvance(opt.text) < room.width();
    if (!plain) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
    if (opt.text.isEmpty())
        return;

    const int y = room.top() + (room.height() - fm.height()) / 2 + fm.ascent();
    QPalette::ColorGroup cg = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (cg == QPalette::Normal && !(opt.state & QStyle::State_Active))
        cg = QPalette::Inactive;
    painter->save();
    painter->setClipRect(opt.rect, Qt::IntersectClip);
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(cg, opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                              : QPalette::Text));
    painter->drawText(QPoint(room.left(), y), opt.text);
    painter->restore();
}

QFont plainTextFont(QFont font)
{
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    return font;
}

} // namespace kit
