// The real message boxes behind the seam: which button Enter presses.
#include "platform/ui/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Shows a box through the seam with no test handler; once it is on screen,
// notes its default button and presses `key` on it (or clicks the button
// captioned `click`).
struct Shown
{
    // Caption of the box's default button when it appeared, or empty if there was none.
    QString defaultButton;
    platform::MsgAnswer answer;
};
// show() blocks in the box's modal loop, and the 10 ms timer fires inside that loop until it finds
// the box.
Shown showAndPress(const std::function<platform::MsgAnswer()> &show, Qt::Key key, const QString &click = {})
{
    // Clears any test handler so the real QMessageBox is shown.
    platform::setMessageHandler({});
    Shown s{};
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Stops before pressing, so the handler acts on only one box.
        poll.stop();
        // Reads the default before the key press or click closes the box.
        s.defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        if (!click.isEmpty()) {
            for (QAbstractButton *b : box->buttons())
                if (b->text() == click)
                    QTest::mouseClick(b, Qt::LeftButton);
        } else {
            QTest::keyClick(box, key);
        }
    });
    poll.start();
    s.answer = show();
    return s;
}

} // namespace

TEST(MessageBoxSeam, EnterPressesTheDefaultButtonAndAQuestionMayDefaultToNo)
{
    using platform::MsgAnswer;
    using platform::MsgKind;
    // One text for every case, so the kind and the default are the only things that change.
    const QString text = QStringLiteral("Attenzione: la scheda n. 1 è stata modificata.");
    const struct
    {
        const char *what;
        std::function<MsgAnswer()> show;
        Qt::Key key;
        const char *click;
        const char *defaultButton;
        MsgAnswer answer;
    } cases[] = {
        {"a question", [&] { return platform::showMessage(MsgKind::Confirmation, text); }, Qt::Key_Return, "", "Sì",
         MsgAnswer::Yes},
        {"a question defaulting to No",
         [&] { return platform::confermaNo(text) ? MsgAnswer::Yes : MsgAnswer::No; }, Qt::Key_Return, "", "No",
         MsgAnswer::No},
        {"the same, Esc", [&] { return platform::confermaNo(text) ? MsgAnswer::Yes : MsgAnswer::No; }, Qt::Key_Escape,
         "", "No", MsgAnswer::No},
        {"the same, Sì clicked", [&] { return platform::confermaNo(text) ? MsgAnswer::Yes : MsgAnswer::No; },
         Qt::Key_unknown, "Sì", "No", MsgAnswer::Yes},
        {"a warning", [&] { return platform::showMessage(MsgKind::Warning, text); }, Qt::Key_Return, "", "OK",
         MsgAnswer::Ok},
        // A default the box has no button for leaves the usual one.
        {"a warning asked to default to No",
         [&] { return platform::showMessage(MsgKind::Warning, text, nullptr, MsgAnswer::No); }, Qt::Key_Return, "",
         "OK", MsgAnswer::Ok},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const Shown s = showAndPress(c.show, c.key, QString::fromUtf8(c.click));
        EXPECT_EQ(s.defaultButton.toStdString(), c.defaultButton);
        // The answers are compared as integers.
        EXPECT_EQ(int(s.answer), int(c.answer));
    }
}
