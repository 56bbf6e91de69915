// Edit boxes show the start of a text the program writes into them, while
// the user's own edits keep their caret.
#include "common/Text.h"
#include "common/ui/WindowKit.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTest>

#include <functional>

namespace {

const QString kLungo = QStringLiteral("Fiat Ducato Maxi 35 L4H3 2.3 MultiJet 140 CV");

// A window with a narrow box, a second box and the window active, so that a
// click gives the box the focus as on screen.
struct Finestra
{
    QWidget window;
    QLineEdit *box = new QLineEdit(&window);
    QLineEdit *altro = new QLineEdit(&window);

    Finestra()
    {
        auto *h = new QHBoxLayout(&window);
        h->addWidget(box);
        h->addWidget(altro);
        box->setFixedWidth(120);
    }
    void mostra()
    {
        window.show();
        QApplication::setActiveWindow(&window);
        testsupport::processEvents();
    }
};

} // namespace

// However the program writes a long text, the box shows its first
// characters: the caret at the start and the box painted unscrolled.
TEST(ProgramText, ABoxTheProgramFillsShowsTheStartOfItsText)
{
    struct Case
    {
        const char *how;
        std::function<QLineEdit *(Finestra &)> fill; // returns the box that shows the text
    };
    const Case cases[] = {
        {"written into a shown box", [](Finestra &f) {
             f.mostra();
             f.box->setText(kLungo);
             return f.box;
         }},
        {"written before the window is first shown", [](Finestra &f) {
             f.box->setText(kLungo);
             f.mostra();
             return f.box;
         }},
        {"written into a read-only box", [](Finestra &f) {
             f.box->setReadOnly(true);
             f.mostra();
             f.box->setText(kLungo);
             return f.box;
         }},
        {"written into an editable drop-down", [](Finestra &f) {
             QComboBox *c = kit::dropDown(&f.window, QStringLiteral("txtElenco"), {QStringLiteral("Furgone")});
             c->setFixedWidth(140);
             f.window.layout()->addWidget(c);
             f.mostra();
             c->setEditText(kLungo);
             return c->lineEdit();
         }},
        {"written over a text the user scrolled to its end", [](Finestra &f) {
             f.mostra();
             f.box->setText(QStringLiteral("Iveco Daily 35C16 Furgone Passo Lungo Tetto Alto"));
             QTest::mouseClick(f.box, Qt::LeftButton);
             QTest::keyClick(f.box, Qt::Key_End);
             (void)f.box->grab(); // painted scrolled to the end
             testsupport::processEvents();
             f.altro->setFocus();
             f.box->setText(kLungo);
             return f.box;
         }},
        {"written again unchanged (Qt moves only the caret)", [](Finestra &f) {
             f.box->setText(kLungo);
             f.mostra();
             f.altro->setFocus();
             f.box->setText(kLungo);
             return f.box;
         }},
        {"written into the box that has the focus (a record loaded with the arrows)", [](Finestra &f) {
             f.mostra();
             QTest::mouseClick(f.box, Qt::LeftButton);
             testsupport::processEvents(); // the click is over
             f.box->setText(kLungo);
             return f.box;
         }},
        {"written by what Enter runs in the box the user typed in (a code looked up)", [](Finestra &f) {
             kit::onEnter(f.box, [&f] { f.box->setText(kLungo); });
             f.mostra();
             QTest::mouseClick(f.box, Qt::LeftButton);
             QTest::keyClicks(f.box, "AB123CD");
             QTest::keyClick(f.box, Qt::Key_Return);
             return f.box;
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        Finestra f;
        QLineEdit *box = c.fill(f);
        EXPECT_EQ(box->text(), kLungo);
        EXPECT_EQ(box->cursorPosition(), 0);
        f.altro->setFocus(); // no caret drawn in the box
        testsupport::processEvents();
        EXPECT_TRUE(testsupport::paintsItsStart(box));
    }
}

// The user clicks into a box the program filled and types: what is typed
// goes where the caret is and the caret stays after it, also where the box
// writes the typed text back (a typing rule, an upper-casing that sets the
// whole text again) and for a paste.
TEST(ProgramText, TheUsersOwnEditsKeepTheirCaret)
{
    struct Case
    {
        const char *box;
        std::function<void(QLineEdit *)> wire;
        Qt::Key before; // pressed after the click
        const char *typed;
        QString expected;
        int caret;
    };
    const auto nothing = [](QLineEdit *) {};
    const auto rule = [](QLineEdit *e) { kit::setTypingRule(e, kit::upperCase(60)); };
    const auto writesBack = [](QLineEdit *e) {
        QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
            if (text::upperAZ(t) != t)
                e->setText(text::upperAZ(t));
        });
    };
    const Case cases[] = {
        {"plain, at the end", nothing, Qt::Key_End, "ab", kLungo + "ab", int(kLungo.size()) + 2},
        {"plain, at the start", nothing, Qt::Key_Home, "ab", "ab" + kLungo, 2},
        {"upper-case rule, at the start", rule, Qt::Key_Home, "ab", "AB" + kLungo, 2},
        {"text written back, at the end", writesBack, Qt::Key_End, "ab", text::upperAZ(kLungo) + "AB",
         int(kLungo.size()) + 2},
        {"plain, pasted at the end", nothing, Qt::Key_End, nullptr, kLungo + "Rosso", int(kLungo.size()) + 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box);
        Finestra f;
        c.wire(f.box);
        f.mostra();
        f.box->setText(kLungo);
        QTest::mouseClick(f.box, Qt::LeftButton, {}, QPoint(60, f.box->height() / 2));
        ASSERT_TRUE(f.box->hasFocus());
        EXPECT_GT(f.box->cursorPosition(), 0); // where the click put it
        QTest::keyClick(f.box, c.before);
        if (c.typed) {
            QTest::keyClicks(f.box, QLatin1String(c.typed));
        } else {
            QApplication::clipboard()->setText(QStringLiteral("Rosso"));
            QTest::keyClick(f.box, Qt::Key_V, Qt::ControlModifier);
        }
        EXPECT_EQ(f.box->text(), c.expected);
        EXPECT_EQ(f.box->cursorPosition(), c.caret);
        testsupport::processEvents();
        EXPECT_EQ(f.box->cursorPosition(), c.caret);
    }
}
