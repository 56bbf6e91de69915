#include "common/ui/EditorFrame.h"
#include "common/ui/MoneyField.h"
#include "common/ui/WindowKit.h"
#include "support/LateEvents.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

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

// A paste through the clipboard, as the user makes it (a click into the
// box, the text selected, Ctrl+V), into every kind of box with a key filter
// and into a box with none. A paste whose characters the box's rule drops
// entirely changes nothing: the text and the selection stay, and leaving the
// box keeps the value. A paste that passes in part inserts the part that
// passes. Control characters never come in, and a date pasted short is
// written out in full when the box is left.
class PasteTest : public testsupport::RotalisTest
{
};

TEST_F(PasteTest, APasteChangesOnlyWhatTheBoxsRuleLetsThrough)
{
    enum class Selection { All, LastTwoBackwards };
    struct Case
    {
        const char *kind;
        const char *held;
        Selection selection;
        const char *pasted;
        const char *shown;
        const char *selected;
        const char *left; // after Tab
    };
    const Case cases[] = {
        {"amount", "40,00", Selection::All, "abc", "40,00", "40,00", "40,00"},
        {"amount", "40,00", Selection::All, "\t\r\n", "40,00", "40,00", "40,00"},
        {"amount", "40,00", Selection::All, "4x", "4", "", "4,00"},
        {"amount", "40,00", Selection::All, "x1,5", "1,5", "", "1,50"},
        {"upper-case code", "RSSMRA80", Selection::All, "\x01\x02", "RSSMRA80", "RSSMRA80", "RSSMRA80"},
        {"upper-case code", "RSSMRA80", Selection::All, "ab\x01" "c", "ABC", "", "ABC"},
        {"trimmed code", "RSSMRA80", Selection::All, "\x01\x7f", "RSSMRA80", "RSSMRA80", "RSSMRA80"},
        {"trimmed code", "RSSMRA80", Selection::All, " ab\x01" "c ", "ABC", "", "ABC"},
        {"plate", "AB123CD", Selection::All, "-/ ", "AB123CD", "AB123CD", "AB123CD"},
        {"plate", "AB123CD", Selection::All, "ab-12", "AB12", "", "AB12"},
        {"date", "15/10/2026", Selection::All, "\x01", "15/10/2026", "15/10/2026", "15/10/2026"},
        {"date", "15/10/2026", Selection::All, "1/2\x01", "1/2", "", "01/02/2026"},
        {"year", "2026", Selection::All, "abc", "2026", "2026", "2026"},
        {"year", "2026", Selection::LastTwoBackwards, "x", "2026", "26", "2026"},
        {"year", "2026", Selection::All, "20a27", "2027", "", "2027"},
        {"no rule of its own", "Rossi", Selection::All, "\x01", "Rossi", "Rossi", "Rossi"},
        {"no rule of its own", "Rossi", Selection::All, "a\x01" "b", "ab", "", "ab"},
        {"no rule of its own", "Rossi", Selection::All, "a\r\nb", "a  b", "", "a  b"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.kind) + ", pasted " + QByteArray(c.pasted).toPercentEncoding().toStdString());
        QWidget w;
        auto *lay = new QVBoxLayout(&w);
        auto *box = new QLineEdit(&w);
        auto *next = new QLineEdit(&w);
        lay->addWidget(box);
        lay->addWidget(next);
        const QLatin1StringView kind(c.kind);
        if (kind == "amount") {
            money::campoImporto(box, QStringLiteral("Importo"), VarianteImporto::importo4(), 10);
        } else if (kind == "upper-case code") {
            kit::setTypingRule(box, kit::upperCase(16));
        } else if (kind == "trimmed code") {
            kit::setTypingRule(box, kit::TypingRule{nullptr, true, 16, true});
        } else if (kind == "plate") {
            kit::setTypingRule(box, kit::TypingRule{[](QChar ch) { return ch.isLetterOrNumber(); }, true, 10});
        } else if (kind == "date") {
            kit::setTypingRule(box, kit::limit(10));
            kit::typedDate(box);
        } else if (kind == "year") {
            kit::setTypingRule(box, kit::digitsOnly(4));
        }
        box->setText(QString::fromLatin1(c.held));
        w.show();
        QApplication::setActiveWindow(&w);
        next->setFocus();

        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        ASSERT_TRUE(box->hasFocus());
        if (c.selection == Selection::All) {
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        } else {
            QTest::keyClick(box, Qt::Key_End);
            QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
            QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
        }
        const int caret = box->cursorPosition();
        QApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), QLatin1StringView(c.shown));
        EXPECT_EQ(box->selectedText(), QLatin1StringView(c.selected));
        if (*c.selected)
            EXPECT_EQ(box->cursorPosition(), caret);

        messages.clear();
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_FALSE(box->hasFocus());
        EXPECT_EQ(box->text(), QLatin1StringView(c.left));
        EXPECT_TRUE(messages.empty());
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

// Enter on the focused button presses it once (also a button that has its
// own Enter handling); a disabled button, a held key's repeats and a button
// without the focus press nothing, and the boxes keep their Enter chain.
TEST(EnterChain, EnterPressesTheFocusedButtonOnce)
{
    QWidget w;
    auto *box = new QLineEdit(&w);
    auto *apri = new QPushButton(QStringLiteral("Apri"), &w);
    auto *altro = new QPushButton(QStringLiteral("Chiudi"), &w);
    apri->setAutoDefault(false);
    int premuto = 0, altroPremuto = 0;
    QObject::connect(apri, &QPushButton::clicked, [&] { ++premuto; });
    QObject::connect(altro, &QPushButton::clicked, [&] { ++altroPremuto; });
    kit::enterMovesTo(box, apri);
    w.show();
    QApplication::setActiveWindow(&w);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_TRUE(apri->hasFocus());
    EXPECT_EQ(premuto, 0) << "the box's Enter only moves the focus";
    QTest::keyClick(apri, Qt::Key_Return);
    QTest::keyClick(apri, Qt::Key_Enter);
    EXPECT_EQ(premuto, 2);
    QTest::sendKeyEvent(QTest::KeyAction::Press, apri, Qt::Key_Return, QString(), {}, -1);
    QKeyEvent ripetuto(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(apri, &ripetuto);
    EXPECT_EQ(premuto, 3) << "a held Enter presses once";
    apri->setEnabled(false);
    altro->setFocus();
    apri->setEnabled(true);
    QTest::keyClick(apri, Qt::Key_Return); // not focused
    EXPECT_EQ(premuto, 3);
    EXPECT_EQ(altroPremuto, 0);
    QTest::keyClick(altro, Qt::Key_Return);
    EXPECT_EQ(altroPremuto, 1);
    altro->setEnabled(false);
    QTest::keyClick(altro, Qt::Key_Return);
    EXPECT_EQ(altroPremuto, 1);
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
