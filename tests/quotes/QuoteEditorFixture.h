/*
 * Shared fixture for the quote-editor tests: it builds a TfrmPreventivi, points its file label at
 * the year file, shows it and makes it the active window so focus and key events reach its
 * controls. The helpers work on child controls found by object name, so one string names a box in
 * every test. text and setText cover line edits, labels and combo boxes alike. storeQuotes and
 * stored open the same year file the form uses, so a test can seed records before a command runs
 * and read them back after it.
 */
#pragma once
#include "common/RecordFile.h"
#include "quotes/SchedaPreventivo.h"
#include "quotes/frmPreventivi.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <ostream>

// Lets gtest print QString values in failure messages as quoted text instead of raw bytes.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

// The quote editor shown for the year 2026 of a fresh program folder.
class QuoteEditorTest : public testsupport::RotalisTest
{
protected:
    void SetUp() override
    {
        // The base setup runs first, so file() already names paths in the test folder when the
        // form is built.
        RotalisTest::SetUp();
        frmPreventivi = new TfrmPreventivi();
        w = frmPreventivi;
        // The form works on the file named in this label, which is the same file storeQuotes and
        // stored open.
        w->lblFile->setText(file("2026.pre"));
        w->show();
        // Without an active window QApplication::focusWidget stays null, and every focus assertion
        // in the tests would fail.
        QApplication::setActiveWindow(w);
        testsupport::processEvents();
    }
    void TearDown() override
    {
        // The form is deleted before the base teardown so it is gone before the folder it used is
        // cleared.
        delete frmPreventivi;
        frmPreventivi = nullptr;
        RotalisTest::TearDown();
    }

    template <typename T = QWidget>
    T *ctl(const QString &name) const
    {
        // A missing control records a non-fatal failure with its name, and the null pointer is
        // still returned to the caller.
        T *c = w->findChild<T *>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    QString text(const QString &name) const
    {
        // For widget types not listed below the result is an empty string, so a check box reads as
        // "".
        QWidget *c = ctl(name);
        if (auto *e = qobject_cast<QLineEdit *>(c))
            return e->text();
        if (auto *l = qobject_cast<QLabel *>(c))
            return l->text();
        if (auto *b = qobject_cast<QComboBox *>(c))
            return b->currentText();
        return QString();
    }
    void setText(const QString &name, const QString &t)
    {
        // Widgets of any other type are left unchanged without notice.
        QWidget *c = ctl(name);
        if (auto *e = qobject_cast<QLineEdit *>(c))
            e->setText(t);
        else if (auto *l = qobject_cast<QLabel *>(c))
            l->setText(t);
        else if (auto *b = qobject_cast<QComboBox *>(c))
            b->setEditText(t);
    }
    bool focused(const QString &name) const
    {
        QWidget *target = w->findChild<QWidget *>(name);
        QWidget *f = QApplication::focusWidget();
        // A focused child also counts, such as the line edit inside an editable combo box.
        return target && f && (f == target || target->isAncestorOf(f));
    }
    QString focusName() const
    {
        QWidget *f = QApplication::focusWidget();
        // When the focus sits in a combo box's inner line edit, the combo's own name is reported,
        // which is the name the tests compare.
        if (f && qobject_cast<QComboBox *>(f->parentWidget()))
            f = f->parentWidget();
        return f ? f->objectName() : QString();
    }
    // Types the text into the focused control, one key per character (also
    // for characters no test keyboard layout has).
    static void type(const QString &t)
    {
        for (QChar c : t) {
            QWidget *f = QApplication::focusWidget();
            // The key code is the upper-case character when it is ASCII: 'a' gives 65, the code of
            // Qt::Key_A. 'è' becomes 'È' (200) and is sent as Qt::Key_unknown, still carrying "è"
            // as its text.
            const int key = c.toUpper().unicode() < 128 ? c.toUpper().unicode() : int(Qt::Key_unknown);
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
            // Events go to whatever holds the focus at each character, so a handler that moves the
            // focus in the middle of a text sends the rest to the new box.
            QApplication::sendEvent(f, &press);
            QApplication::sendEvent(f, &release);
        }
    }
    // Stores quotes straight into the year's file (customer "Cliente k").
    void storeQuotes(int n)
    {
        // The file is closed when f goes out of scope, before any command on the form reads it.
        TypedRecordFile<PreventivoRecord> f(file("2026.pre"));
        ASSERT_TRUE(f.open());
        for (int k = 1; k <= n; ++k) {
            preventivi::PreventivoTesti t;
            t.campo[preventivi::cCliente] = QStringLiteral("Cliente %1").arg(k);
            t.campo[preventivi::cNumPreventivo] = QString::number(k);
            // Line index 3 is exempt on odd quotes only. With n = 3, quotes 1 and 3 are exempt and
            // quote 2 is not.
            t.riga[3].esente = k % 2 == 1;
            ASSERT_TRUE(f.append(preventivi::toRecord(t)));
        }
    }
    PreventivoRecord stored(qint64 k)
    {
        TypedRecordFile<PreventivoRecord> f(file("2026.pre"));
        // The record starts zero-filled, so a failed open or read returns all-zero fields besides
        // the failed expectation.
        PreventivoRecord r{};
        EXPECT_TRUE(f.open());
        EXPECT_TRUE(f.read(k, r));
        return r;
    }

    // The form under test; every helper searches its children.
    TfrmPreventivi *w = nullptr;
};
