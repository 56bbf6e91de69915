#include "common/ui/EditorFrame.h"
#include "common/ui/WindowKit.h"
#include "support/LateEvents.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

TEST(TypingRule, DropsUppercasesAndCutsWhatIsTyped)
{
    const kit::TypingRule rule{[](QChar c) { return c != u'!'; }, true, 5};
    EXPECT_EQ(kit::applyTypingRule(rule, "ab!c"), "ABC");
    EXPECT_EQ(kit::applyTypingRule(rule, "abcdefgh"), "ABCDE");
    EXPECT_EQ(kit::applyTypingRule(kit::digitsOnly(), "1a2 3"), "123");
    // Accented letters keep their case.
    EXPECT_EQ(kit::applyTypingRule(kit::upperCase(), QStringLiteral("è")), QStringLiteral("è"));
}

TEST(TypingRule, AppliesToKeysAndPasteButNotToSetText)
{
    QLineEdit edit;
    kit::setTypingRule(&edit, kit::TypingRule{kit::isDigit, false, 4});
    edit.show();
    QTest::keyClicks(&edit, "1a2b3");
    EXPECT_EQ(edit.text(), "123");
    QApplication::clipboard()->setText("x45678");
    edit.paste();
    EXPECT_EQ(edit.text(), "1234");
    edit.setText("abcdefgh"); // the program's own text arrives whole
    EXPECT_EQ(edit.text(), "abcdefgh");
}

// Both ways of upper-casing a box keep the caret after what was just typed.
TEST(TypingRule, UpperCasingKeepsTheCaret)
{
    struct Case
    {
        const char *keys;
        const char *rule;  // the typing rule's result
        const char *tidy;  // tidyKeepingCaret's result (trimmed too)
    };
    const Case cases[] = {
        {"aab", "AAB", "AAB"},
        {"AB<BC", "ABCB", "ABCB"},
        {"11^12", "1211", "1211"},
        {"ab^cd", "CDAB", "CDAB"},
        {" a^b", "B A", "BA"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keys);
        QLineEdit withRule;
        kit::setTypingRule(&withRule, kit::upperCase(16));
        QLineEdit tidied;
        QObject::connect(&tidied, &QLineEdit::textEdited, &tidied, [&tidied] { kit::tidyKeepingCaret(&tidied, true); });
        testsupport::typeKeys(&withRule, c.keys);
        testsupport::typeKeys(&tidied, c.keys);
        EXPECT_EQ(withRule.text(), c.rule);
        EXPECT_EQ(tidied.text(), c.tidy);
    }
}

TEST(EnterChain, EnterMovesTheFocusAlong)
{
    QWidget w;
    auto *a = new QLineEdit(&w);
    auto *b = new QLineEdit(&w);
    kit::enterChain({a, b, a});
    w.show();
    QApplication::setActiveWindow(&w);
    a->setFocus();
    QTest::keyClick(a, Qt::Key_Return);
    EXPECT_TRUE(b->hasFocus());
    QTest::keyClick(b, Qt::Key_Enter);
    EXPECT_TRUE(a->hasFocus());
}

// The status line follows the pointer as it really moves: onto a command
// and back onto the panel or window around it (Qt sends no Enter to a
// parent when the pointer comes back to it from a child).
TEST(StatusHints, FollowThePointerBackFromAChildToItsParent)
{
    QWidget window;
    window.resize(400, 300);
    auto *panInfo = kit::label(QStringLiteral("Pronto"), &window);
    panInfo->setGeometry(0, 280, 400, 20);
    auto *panel = new QWidget(&window);
    panel->setGeometry(10, 10, 200, 200);
    auto *command = kit::pictureButton(panel, QStringLiteral("cmdSalva"), QStringLiteral("Salva"));
    command->setGeometry(10, 10, 60, 40);
    auto *edit = new QLineEdit(panel);
    edit->setGeometry(10, 100, 100, 24);
    auto *label = kit::label(QStringLiteral("Nota"), panel);
    label->setGeometry(10, 150, 100, 20);
    label->setMouseTracking(true); // a child that passes mouse moves on to its parent
    kit::hint(command, panInfo, QStringLiteral("Salva la scheda."));
    kit::clearsHint(panel, panInfo);
    kit::clearsHint(&window, panInfo);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const QString saved = QStringLiteral("Salva la scheda.");
    struct Step
    {
        QWidget *over;
        QPoint at;
        QString shown;
    };
    const Step steps[] = {
        {command, QPoint(30, 20), saved},
        {panel, QPoint(150, 30), QString()},  // back onto its panel
        {command, QPoint(30, 20), saved},
        {&window, QPoint(300, 100), QString()}, // straight onto the window
        {command, QPoint(30, 20), saved},
        {edit, QPoint(20, 12), saved},           // an edit box keeps the hint
        {label, QPoint(20, 10), saved},          // so does a label, even one that passes moves on
        {panel, QPoint(150, 120), QString()},    // from the edit box onto the panel
    };
    for (const Step &s : steps) {
        QTest::mouseMove(s.over, s.at);
        EXPECT_EQ(panInfo->text(), s.shown) << s.over->metaObject()->className() << " " << s.at.x() << "," << s.at.y();
    }
}

namespace {

// An editor whose box handles its focus-out; it notes every handler call
// made once its own destructor has run.
class ProbeEditor : public editor::EditorFrame
{
public:
    static inline bool gone = false;
    static inline int lateCalls = 0;

    ProbeEditor() : EditorFrame(QStringLiteral("frmProva"), QStringLiteral("Prova"), editor::FrameSettings())
    {
        testsupport::boxesWatchingLateEvents(body(), box, other, gone, lateCalls);
    }
    ~ProbeEditor() override { gone = true; }

    QLineEdit *box = nullptr;
    QLineEdit *other = nullptr;
};

} // namespace

// Destroying a window with the focus in one of its boxes: Qt takes the focus
// away and hides the window from the base class's destructor, when the
// editor's own part is already gone; none of its handlers may run then.
TEST(WindowDestruction, NoHandlerRunsOnceTheEditorsDestructorHasBegun)
{
    auto *w = new ProbeEditor;
    w->show();
    QApplication::setActiveWindow(w);
    w->box->setFocus();
    ASSERT_TRUE(w->box->hasFocus());
    w->other->setFocus(); // while the editor lives its handler runs
    w->box->setFocus();
    ProbeEditor::lateCalls = 0;
    delete w;
    EXPECT_EQ(ProbeEditor::lateCalls, 0);
    ProbeEditor::gone = false;

    // Another editor made afterwards runs its handlers as usual.
    auto *again = new ProbeEditor;
    again->show();
    QApplication::setActiveWindow(again);
    again->box->setFocus();
    again->box->setText(QStringLiteral(" a "));
    again->other->setFocus();
    EXPECT_EQ(again->box->text(), "a");
    delete again;
    ProbeEditor::gone = false;
}
