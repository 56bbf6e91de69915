// The lean painting of the big lists and grids draws what the style draws:
// the same pixels for cells whose text fits (plain, selected, right-aligned,
// with a foreground colour, empty), and the style's own painting for a text
// too long for its cell (elided) or a cell with the focus.
#include "common/ui/PlainTextDelegate.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QListView>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

QImage painted(QAbstractItemView &view)
{
    view.viewport()->update();
    testsupport::processEvents();
    return view.viewport()->grab().toImage();
}

// The view painted by the style, then by the lean delegate.
void expectSamePixels(QAbstractItemView &view, QFont font)
{
    for (const QFont &f : {font, kit::plainTextFont(font)}) {
        view.setFont(f);
        view.setItemDelegate(new QStyledItemDelegate(&view));
        const QImage styled = painted(view);
        view.setItemDelegate(new kit::PlainTextDelegate(&view));
        const QImage plain = painted(view);
        ASSERT_FALSE(styled.isNull());
        EXPECT_TRUE(plain == styled) << "font " << f.family().toStdString() << " strategy " << int(f.styleStrategy());
    }
}

} // namespace

TEST(PlainTextDelegateTest, GridCellsPaintAsTheStylePaintsThem)
{
    QStandardItemModel model(6, 4);
    const char *const texts[6][4] = {
        {"1", "01/03/2026", "Citroën", "Rossi & Figli"},
        {"2", "02/03/2026", "", "Forlì"},
        {"3", "", "Fiat", "un testo molto più lungo della sua colonna, da accorciare"},
        {"4", "04/03/2026", "multa\nsu due righe", "Verdi"},
        {"5", "05/03/2026", "AB123CD", "1.234,50"},
        {"6", "06/03/2026", "ÀÈÌÒÙ àèìòù", "x"},
    };
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 4; ++c)
            model.setItem(r, c, new QStandardItem(QString::fromUtf8(texts[r][c])));
    model.item(4, 3)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    model.item(5, 2)->setForeground(QColor(0x80, 0, 0));
    model.item(1, 1)->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    QTableView view;
    view.setModel(&model);
    view.setAlternatingRowColors(true);
    view.verticalHeader()->hide();
    view.horizontalHeader()->setDefaultSectionSize(120);
    view.resize(560, 260);
    view.show();
    QApplication::setActiveWindow(&view);
    view.selectionModel()->select(model.index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    view.setCurrentIndex(model.index(4, 1)); // the focus frame: the style's own painting
    expectSamePixels(view, view.font());
}

TEST(PlainTextDelegateTest, ListLinesPaintAsTheStylePaintsThem)
{
    QStandardItemModel model;
    for (const char *line : {"Rossi Mario                   Tel. 06 1234", "Bianchi Anna                  Forlì",
                             "", "Ćwik (not in the list's code page)"})
        model.appendRow(new QStandardItem(QString::fromUtf8(line)));
    QListView view;
    view.setModel(&model);
    view.setUniformItemSizes(true);
    view.resize(420, 160);
    view.show();
    QApplication::setActiveWindow(&view);
    view.selectionModel()->select(model.index(1, 0), QItemSelectionModel::Select);
    QFont mono(QStringLiteral("Courier New"));
    mono.setPixelSize(12);
    mono.setStyleHint(QFont::TypeWriter);
    expectSamePixels(view, mono);
}
