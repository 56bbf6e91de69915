/*
 * Checks that focus::evidenzia gives each registered line edit focus::Giallo while it has focus
 * and its own resting colour otherwise, and that focus::eff adds a frame that is shown only around
 * the focused box. The Window fixture puts three line edits in a vertical layout, and each test
 * registers boxes, shows the window, then moves focus. Results are read back through
 * focus::coloreCampo, child counts, frame geometry and grabbed pixels. Focus is moved only after
 * show() has waited for the window to become active.
 */
#include "common/ui/FocusHighlight.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// The line edits are children of w, so w deletes them. Their object names matter: the frame test
// expects the frame for "txtCognome" to be named "effCognome".
struct Window
{
    QWidget w;
    QLineEdit *a = new QLineEdit(&w);
    QLineEdit *b = new QLineEdit(&w);
    QLineEdit *c = new QLineEdit(&w);
    Window()
    {
        a->setObjectName("txtCognome");
        b->setObjectName("txtNome");
        c->setObjectName("txtNote");
        auto *lay = new QVBoxLayout(&w);
        // With spacing 12 and a frame 4 pixels larger than its box on every side, the frames of
        // neighbouring boxes cannot overlap (4 + 4 < 12).
        lay->setSpacing(12);
        lay->addWidget(a);
        lay->addWidget(b);
        lay->addWidget(c);
    }
    void show()
    {
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    }
};

} // namespace

TEST(FocusHighlight, EvidenziaCampoFollowsTheFocusWithItsRestingColour)
{
    Window win;
    // c rests in Bianco and the others in AliceBlue, so the loop can tell each box's own resting
    // colour apart.
    focus::evidenzia(win.a, focus::AliceBlue);
    focus::evidenzia(win.b, focus::AliceBlue);
    focus::evidenzia(win.c, focus::Bianco);
    EXPECT_EQ(focus::coloreCampo(win.a), focus::AliceBlue);
    EXPECT_EQ(focus::coloreCampo(win.c), focus::Bianco);
    win.show();

    QLineEdit *boxes[] = {win.a, win.b, win.c};
    const QColor resting[] = {focus::AliceBlue, focus::AliceBlue, focus::Bianco};
    for (int i = 0; i < 3; ++i) {
        boxes[i]->setFocus();
        // Lets the focus events be delivered before the colours are read.
        QApplication::processEvents();
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(focus::coloreCampo(boxes[j]), i == j ? focus::Giallo : resting[j]) << i << j;
    }
    // The face is really painted: the yellow box grabs yellow inside its border.
    const QImage img = win.c->grab().toImage();
    // After the loop c has focus. A pixel in the middle, 3 rows above the bottom, is inside the
    // border, which shows the colour is painted and not only stored.
    EXPECT_EQ(QColor(img.pixel(img.width() / 2, img.height() - 3)), focus::Giallo);
}

TEST(FocusHighlight, ManyFocusChangesKeepOneHighlightAndTheBoxTakesClicks)
{
    Window win;
    // No colour is given here, and the unfocused a is later expected in AliceBlue, so that is the
    // resting colour used when none is passed.
    focus::evidenzia(win.a);
    focus::evidenzia(win.b);
    win.show();
    const int childrenBefore = int(win.a->children().size());
    for (int i = 0; i < 1000; ++i) {
        win.a->setFocus();
        win.b->setFocus();
    }
    // 2000 focus changes leave a with the same number of children, so no child object is added per
    // focus change.
    EXPECT_EQ(int(win.a->children().size()), childrenBefore);
    EXPECT_EQ(focus::coloreCampo(win.a), focus::AliceBlue);
    // A click lands in the box: the caret goes there.
    QTest::mouseClick(win.a, Qt::LeftButton, {}, QPoint(5, win.a->height() / 2));
    EXPECT_TRUE(win.a->hasFocus());
    EXPECT_EQ(focus::coloreCampo(win.a), focus::Giallo);
}

TEST(FocusHighlight, FocusRectangleFramesOnlyTheFocusedBox)
{
    Window win;
    QFrame *ra = focus::eff(win.a);
    QFrame *rb = focus::eff(win.b, "effCampo07");
    // Focus goes to c, which has no frame, so both frames start hidden.
    win.c->setFocus();
    win.show();
    ASSERT_TRUE(ra && rb);
    EXPECT_EQ(ra->objectName(), "effCognome");
    EXPECT_EQ(win.w.findChild<QFrame *>("effCampo07"), rb);
    EXPECT_TRUE(ra->isHidden());
    EXPECT_TRUE(rb->isHidden());

    win.a->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(ra->isHidden());
    EXPECT_TRUE(rb->isHidden());
    // The frame is the box grown by 4 on each side. For example, a box at (9,9) of size 100x20
    // gives a frame at (5,5) of size 108x28.
    EXPECT_EQ(ra->geometry(), win.a->geometry().adjusted(-4, -4, 4, 4));
    // The frame shows around the box: a pixel 2 points left of the box is yellow.
    const QImage img = win.w.grab().toImage();
    // 2 pixels left of the box lies inside the frame's 4-pixel margin.
    const QPoint p = win.a->geometry().topLeft() + QPoint(-2, win.a->height() / 2);
    EXPECT_EQ(QColor(img.pixel(p)), focus::Giallo);
    // The box itself is drawn over the rectangle: it still takes clicks.
    QTest::mouseClick(win.b, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(win.b->hasFocus());
    EXPECT_TRUE(ra->isHidden());
    EXPECT_FALSE(rb->isHidden());

    // The rectangle follows the box when the layout moves it.
    win.w.resize(win.w.width() + 100, win.w.height() + 60);
    // Lets the layout move the boxes before the frame geometry is checked.
    QApplication::processEvents();
    EXPECT_EQ(rb->geometry(), win.b->geometry().adjusted(-4, -4, 4, 4));
}
