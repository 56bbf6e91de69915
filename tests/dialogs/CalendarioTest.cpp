// The date picker and the date boxes of the editors: which keys open the
// picker, which empty the box or move on, and where "Importa" writes.
#include "dialogs/frmCalendario.h"
#include "common/Text.h"
#include "dialogs/ui/DateBox.h"
#include "platform/ui/Modal.h"
#include "support/DatePicker.h"
#include "support/TestSupport.h"
#include "Printers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTest>
#include <QVBoxLayout>

#include <string_view>

namespace {

class DateBoxTest : public testsupport::RotalisTest
{
protected:
    QWidget screen;
    QLineEdit *txtData = nullptr;
    QLineEdit *txtLuogo = nullptr;

    void SetUp() override
    {
        RotalisTest::SetUp();
        screen.setObjectName("frmContrattiRVD");
        auto *l = new QVBoxLayout(&screen);
        txtData = new QLineEdit(&screen);
        txtData->setObjectName("txtData");
        txtLuogo = new QLineEdit(&screen);
        txtLuogo->setObjectName("txtLuogo");
        l->addWidget(txtData);
        l->addWidget(txtLuogo);
        datebox::attach(txtData, "rvd_data", txtLuogo);
        screen.show();
        QApplication::setActiveWindow(&screen);
        txtData->setFocus();
        testsupport::processEvents();
    }
    void TearDown() override
    {
        calendario::rimuovi("rvd_data");
        RotalisTest::TearDown();
    }

    // The picker's tag, date shown and whether it was still open, per show.
    struct Apertura
    {
        QString tag;
        QDate data;
        bool aperto = false;
        QWidget *owner = nullptr;
    };
    std::vector<Apertura> aperture;

    // Queues a picker step: optionally picks a date, then presses a button.
    void picker(QDate scegli, bool importa)
    {
        modalScript.push_back([this, scegli, importa](QDialog *d) {
            auto *dlg = qobject_cast<TfrmCalendario *>(d);
            EXPECT_NE(dlg, nullptr);
            if (!dlg)
                return 0;
            Apertura a;
            a.tag = dlg->lblMemory->text();
            a.data = dlg->calAppuntamenti->selectedDate();
            a.owner = dlg->parentWidget();
            if (scegli.isValid())
                dlg->calAppuntamenti->setSelectedDate(scegli);
            (importa ? dlg->btnImportaData : dlg->btnAnnulla)->click();
            a.aperto = dlg->isVisible();
            aperture.push_back(a);
            return dlg->result();
        });
    }
};

TEST_F(DateBoxTest, ImportaWritesTodayIntoTheBoxOfTheTag)
{
    txtData->setText("01/01/2020");
    picker(QDate(), true);
    QTest::keyClick(txtData, Qt::Key_A);
    ASSERT_EQ(aperture.size(), 1u);
    EXPECT_EQ(aperture[0].tag, "rvd_data");
    // Opens on today, not on the date the box holds.
    EXPECT_EQ(aperture[0].data, QDate(2026, 12, 12));
    EXPECT_EQ(aperture[0].owner, &screen);
    EXPECT_FALSE(aperture[0].aperto);
    // The key that opened the picker is not typed.
    EXPECT_EQ(txtData->text(), "12/12/2026");
    EXPECT_TRUE(messages.empty());
}

TEST_F(DateBoxTest, ImportaWritesTheChosenDateAsDayMonthYear)
{
    picker(QDate(2027, 3, 5), true);
    QTest::keyClick(txtData, Qt::Key_5);
    EXPECT_EQ(txtData->text(), "05/03/2027");
}

TEST_F(DateBoxTest, AnnullaWritesNothing)
{
    txtData->setText("01/01/2020");
    picker(QDate(2027, 3, 5), false);
    QTest::keyClick(txtData, Qt::Key_Space);
    ASSERT_EQ(aperture.size(), 1u);
    EXPECT_FALSE(aperture[0].aperto);
    EXPECT_EQ(txtData->text(), "01/01/2020");
}

TEST_F(DateBoxTest, KeysThatOpenThePicker)
{
    struct Tasto
    {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
    };
    const Tasto tasti[] = {
        {Qt::Key_A, Qt::NoModifier}, {Qt::Key_A, Qt::ShiftModifier}, {Qt::Key_7, Qt::NoModifier},
        {Qt::Key_Slash, Qt::NoModifier}, {Qt::Key_Space, Qt::NoModifier}, {Qt::Key_F4, Qt::NoModifier},
        {Qt::Key_Down, Qt::AltModifier},
    };
    for (const Tasto &t : tasti) {
        dialogsShown.clear();
        QTest::keyClick(txtData, t.key, t.mods);
        EXPECT_EQ(dialogsShown.size(), 1u) << t.key;
    }
    EXPECT_EQ(txtData->text(), "");
}

TEST_F(DateBoxTest, KeysThatActNormally)
{
    txtData->setText("01/01/2020");
    const Qt::Key tasti[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End,
                             Qt::Key_Escape, Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt};
    for (Qt::Key k : tasti)
        QTest::keyClick(txtData, k);
    QTest::keyClick(txtData, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(dialogsShown.empty());
    EXPECT_EQ(txtData->text(), "01/01/2020");
    // Tab leaves the box like anywhere else.
    QTest::keyClick(txtData, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), txtLuogo);
    QTest::keyClick(txtLuogo, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), txtData);
    EXPECT_TRUE(dialogsShown.empty());
}

TEST_F(DateBoxTest, BackspaceAndDeleteEmptyTheBoxWithoutThePicker)
{
    for (Qt::Key k : {Qt::Key_Backspace, Qt::Key_Delete}) {
        txtData->setText("01/01/2020");
        txtData->setCursorPosition(3);
        QTest::keyClick(txtData, k);
        EXPECT_EQ(txtData->text(), "");
    }
    EXPECT_TRUE(dialogsShown.empty());
}

TEST_F(DateBoxTest, EnterMovesAlongTheChain)
{
    QTest::keyClick(txtData, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), txtLuogo);
    txtData->setFocus();
    QTest::keyClick(txtData, Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), txtLuogo);
    EXPECT_TRUE(dialogsShown.empty());
}

TEST_F(DateBoxTest, NothingIsPastedOrComposedIntoTheBox)
{
    txtData->setText("01/01/2020");
    QApplication::clipboard()->setText("31/12/1999");
    EXPECT_TRUE(txtData->isReadOnly());
    txtData->selectAll();
    txtData->paste();
    EXPECT_EQ(txtData->text(), "01/01/2020") << "paste";
    QTest::keyClick(txtData, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(txtData, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::keyClick(txtData, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(txtData->text(), "01/01/2020") << "keys";
    QInputMethodEvent ime;
    ime.setCommitString("1");
    QApplication::sendEvent(txtData, &ime);
    EXPECT_EQ(txtData->text(), "01/01/2020");
    EXPECT_TRUE(dialogsShown.empty());
}

TEST_F(DateBoxTest, UnknownTagKeepsThePickerOpenAndWritesNothing)
{
    txtData->setText("01/01/2020");
    bool apertoDopoImporta = false;
    bool apertoDopoAnnulla = true;
    modalScript.push_back([&](QDialog *d) {
        auto *dlg = qobject_cast<TfrmCalendario *>(d);
        dlg->btnImportaData->click();
        apertoDopoImporta = dlg->isVisible();
        dlg->btnAnnulla->click();
        apertoDopoAnnulla = dlg->isVisible();
        return dlg->result();
    });
    // A blank around a known tag makes it unknown.
    datebox::apriCalendario(&screen, "rvd_data ");
    EXPECT_TRUE(apertoDopoImporta);
    EXPECT_FALSE(apertoDopoAnnulla);
    EXPECT_EQ(txtData->text(), "01/01/2020");
}

TEST_F(DateBoxTest, RegisteredDestinationsAndForgottenBoxes)
{
    QString ricevuta;
    calendario::registra("autoparco_lettura", [&](const QString &d) { ricevuta = d; });
    picker(QDate(2026, 2, 28), true);
    datebox::apriCalendario(&screen, "autoparco_lettura");
    EXPECT_EQ(ricevuta, "28/02/2026");
    calendario::rimuovi("autoparco_lettura");
    EXPECT_FALSE(calendario::conosce("autoparco_lettura"));

    // A box that no longer exists receives nothing and breaks nothing.
    auto *box = new QLineEdit;
    calendario::registraCampo("verbale_data", box);
    delete box;
    EXPECT_TRUE(calendario::consegna("verbale_data", "01/01/2027"));
    calendario::rimuovi("verbale_data");
}

} // namespace

namespace {

using testsupport::PickerFinish;
using testsupport::PickerSeen;

// A date box as a clerk uses it: a click into it, then the date typed.
class TypedDateTest : public DateBoxTest
{
protected:
    void SetUp() override
    {
        DateBoxTest::SetUp();
        QTest::mouseClick(txtData, Qt::LeftButton);
        testsupport::processEvents();
    }
    // Types `text` into the box: its first key opens the picker, the rest
    // goes where the picker puts the focus.
    PickerSeen digita(const QString &text, PickerFinish finish)
    {
        PickerSeen seen;
        modalScript.push_back(testsupport::typeInPicker(text.mid(1), finish, &seen));
        QTest::keyClick(txtData, text[0].toLatin1());
        return seen;
    }
};

TEST_F(TypedDateTest, ATypedDateIsTheDateReceived)
{
    struct Caso
    {
        const char *typed;
        PickerFinish finish;
        const char *shown;    // the typed date as the picker shows it; nullptr: as typed
        const char *received; // nullptr: refused with a warning that quotes `shown`
    };
    const Caso casi[] = {
        {"18/12/2026", PickerFinish::Enter, nullptr, "18/12/2026"},
        {"18/12/2026", PickerFinish::ClickImporta, nullptr, "18/12/2026"},
        {"05/03/2027", PickerFinish::ClickImporta, nullptr, "05/03/2027"},
        {"18/12/26", PickerFinish::Enter, nullptr, "18/12/2026"},
        {"18/12", PickerFinish::Enter, nullptr, "18/12/2026"},
        {"1/2", PickerFinish::Enter, nullptr, "01/02/2026"},
        {"29/02/2028", PickerFinish::Enter, nullptr, "29/02/2028"},
        {"31/12/99", PickerFinish::Enter, nullptr, "31/12/1999"},
        // Dots, dashes and commas are separators, shown as "/" as they are typed.
        {"18.12.2026", PickerFinish::Enter, "18/12/2026", "18/12/2026"},
        {"18,12,2026", PickerFinish::Enter, "18/12/2026", "18/12/2026"},
        {"5,3", PickerFinish::ClickImporta, "5/3", "05/03/2026"},
        {"18,12-26", PickerFinish::Enter, "18/12/26", "18/12/2026"},
        {"18-12-2026", PickerFinish::ClickImporta, "18/12/2026", "18/12/2026"},
        {"5-3-27", PickerFinish::Enter, "5/3/27", "05/03/2027"},
        {"5.3", PickerFinish::ClickImporta, "5/3", "05/03/2026"},
        {"18.12/2026", PickerFinish::Enter, "18/12/2026", "18/12/2026"},
        // Other characters are not typed at all.
        {"18a/1b2", PickerFinish::Enter, "18/12", "18/12/2026"},
        {"31/02/2026", PickerFinish::Enter, nullptr, nullptr},
        {"18/13", PickerFinish::ClickImporta, nullptr, nullptr},
        {"1/2/3/4", PickerFinish::Enter, nullptr, nullptr},
        {"29/02/2027", PickerFinish::ClickImporta, nullptr, nullptr},
        {"0/12", PickerFinish::Enter, nullptr, nullptr},
        {"18//12", PickerFinish::Enter, nullptr, nullptr},
        {"31.02.2026", PickerFinish::Enter, "31/02/2026", nullptr},
        {"18-13", PickerFinish::ClickImporta, "18/13", nullptr},
        {"1x8.1y3", PickerFinish::Enter, "18/13", nullptr},
        {"31,02,2026", PickerFinish::Enter, "31/02/2026", nullptr},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.typed);
        const QString shown = QString::fromLatin1(c.shown ? c.shown : c.typed);
        txtData->setText("01/01/2020");
        messages.clear();
        const PickerSeen seen = digita(QString::fromLatin1(c.typed), c.finish);
        // Every key typed shows, the digit that opened the picker first.
        EXPECT_EQ(seen.typedText, shown);
        if (c.received) {
            EXPECT_EQ(txtData->text(), c.received);
            EXPECT_FALSE(seen.stillOpen);
            EXPECT_TRUE(messages.empty());
            // The calendar showed the date before it was written.
            EXPECT_EQ(DateText(seen.calendarDate), c.received);
        } else {
            EXPECT_EQ(txtData->text(), "01/01/2020");
            EXPECT_TRUE(seen.stillOpen);
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].kind, platform::MsgKind::Warning);
            // The warning quotes the text as the picker showed it.
            EXPECT_EQ(messages[0].text, calendario::avvisoDataDigitata(shown));
            EXPECT_TRUE(messages[0].text.startsWith("Attenzione: il testo digitato (" + shown + ") "))
                << messages[0].text.toStdString();
        }
    }
}

TEST_F(TypedDateTest, ARefusedDateCanBeTypedAgain)
{
    bool apertoDopoAvviso = false;
    modalScript.push_back([&](QDialog *d) {
        TfrmCalendario *cal = testsupport::showPicker(d);
        QTest::keyClicks(QApplication::focusWidget(), "1/11/2026"); // 31/11
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        apertoDopoAvviso = cal->isVisible();
        // The typed text is selected: the next keys replace it.
        EXPECT_EQ(QApplication::focusWidget(), cal->txtDataDigitata);
        QTest::keyClicks(QApplication::focusWidget(), "18/12/2026");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        return cal->result();
    });
    QTest::keyClick(txtData, '3');
    EXPECT_TRUE(apertoDopoAvviso);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(txtData->text(), "18/12/2026");
}

TEST_F(TypedDateTest, WithNothingTypedThePickerChoosesAsBefore)
{
    // F4 opens on today; Enter takes it.
    PickerSeen seen;
    modalScript.push_back(testsupport::typeInPicker("", PickerFinish::Enter, &seen));
    QTest::keyClick(txtData, Qt::Key_F4);
    EXPECT_EQ(seen.typedText, "");
    EXPECT_EQ(seen.calendarDate, QDate(2026, 12, 12));
    EXPECT_EQ(txtData->text(), "12/12/2026");

    // The arrows move the calendar's date; Enter takes it.
    modalScript.push_back([](QDialog *d) {
        TfrmCalendario *cal = testsupport::showPicker(d);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        return cal->result();
    });
    QTest::keyClick(txtData, Qt::Key_Space);
    EXPECT_EQ(txtData->text(), "20/12/2026");

    // A letter opens the picker and is not typed anywhere.
    modalScript.push_back(testsupport::typeInPicker("", PickerFinish::ClickImporta, &seen));
    QTest::keyClick(txtData, Qt::Key_A);
    EXPECT_EQ(seen.typedText, "");
    EXPECT_EQ(txtData->text(), "12/12/2026");
    EXPECT_TRUE(messages.empty());
}

TEST_F(TypedDateTest, ADateChosenInTheCalendarReplacesTheTypedOne)
{
    modalScript.push_back([](QDialog *d) {
        TfrmCalendario *cal = testsupport::showPicker(d);
        QTest::keyClicks(QApplication::focusWidget(), "8/12");
        EXPECT_EQ(cal->calAppuntamenti->selectedDate(), QDate(2026, 12, 18));
        // A click on the 24th of the month shown.
        auto *vista = cal->calAppuntamenti->findChild<QAbstractItemView *>();
        const QModelIndex corrente = vista->currentIndex();
        const QModelIndex ventiquattro = vista->model()->index(corrente.row() + 1, corrente.column() - 1);
        QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, vista->visualRect(ventiquattro).center());
        EXPECT_EQ(cal->txtDataDigitata->text(), "");
        QTest::mouseClick(cal->btnImportaData, Qt::LeftButton);
        return cal->result();
    });
    QTest::keyClick(txtData, '1');
    EXPECT_EQ(txtData->text(), "24/12/2026");
}

TEST_F(TypedDateTest, KeysThatReachTheBoxBeforeThePickerHasTheKeyboardGoOnIntoIt)
{
    // The picker as it really opens, not through the test's modal script:
    // a fast typist's next keys still reach the date box, whose window the
    // picker holds back, and a click or a close meant for that window does
    // nothing while the picker is open.
    platform::setModalHandler({});
    QTimer::singleShot(0, [&] {
        QTest::keyClicks(txtData, "8/12/2026");
        QTest::mouseClick(txtLuogo, Qt::LeftButton);
        screen.close();
        QTest::keyClick(txtData, Qt::Key_Return);
    });
    // Whatever happens, no picker stays open.
    QTimer chiudi;
    QObject::connect(&chiudi, &QTimer::timeout, [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *cal = qobject_cast<TfrmCalendario *>(w); cal && cal->isVisible())
                cal->reject();
    });
    chiudi.start(2000);
    QTest::keyClick(txtData, '1');
    EXPECT_EQ(txtData->text(), "18/12/2026");
    EXPECT_TRUE(screen.isVisible());
    EXPECT_NE(QApplication::focusWidget(), txtLuogo);
    EXPECT_TRUE(dialogsShown.empty());
    // Once it is closed, the window takes its input again.
    QTest::mouseClick(txtLuogo, Qt::LeftButton);
    QTest::keyClicks(txtLuogo, "Roma");
    EXPECT_EQ(txtLuogo->text(), "Roma");
}

TEST_F(TypedDateTest, DigitsTypedOnTheCalendarBeginATypedDate)
{
    PickerSeen seen;
    // Opened with F4, the calendar has the focus: the digits go to the typed
    // date all the same, never to the calendar's own editor.
    modalScript.push_back(testsupport::typeInPicker("05/03/2027", PickerFinish::Enter, &seen));
    QTest::keyClick(txtData, Qt::Key_F4);
    EXPECT_EQ(seen.typedText, "05/03/2027");
    EXPECT_EQ(txtData->text(), "05/03/2027");
    // Dotted, the same.
    modalScript.push_back(testsupport::typeInPicker("18.12.2026", PickerFinish::ClickImporta, &seen));
    QTest::keyClick(txtData, Qt::Key_Space);
    EXPECT_EQ(seen.typedText, "18/12/2026");
    EXPECT_EQ(txtData->text(), "18/12/2026");
    // On the keypad, whose decimal key types "," on an Italian layout: a
    // separator typed on the calendar begins the typed date too.
    QString primo, digitato;
    bool nelRiquadro = false;
    modalScript.push_back([&](QDialog *d) {
        TfrmCalendario *cal = testsupport::showPicker(d);
        if (!cal)
            return int(QDialog::Rejected);
        QTest::keyClick(QApplication::focusWidget(), ',', Qt::KeypadModifier);
        primo = cal->txtDataDigitata->text();
        nelRiquadro = QApplication::focusWidget() == cal->txtDataDigitata;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        for (const char c : std::string_view("2,3,2027"))
            QTest::keyClick(QApplication::focusWidget(), c, Qt::KeypadModifier);
        digitato = cal->txtDataDigitata->text();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        return cal->result();
    });
    messages.clear();
    QTest::keyClick(txtData, Qt::Key_F4);
    EXPECT_EQ(primo, "/");
    EXPECT_TRUE(nelRiquadro);
    EXPECT_EQ(digitato, "2/3/2027");
    EXPECT_EQ(txtData->text(), "02/03/2027");
    EXPECT_TRUE(messages.empty());
}

} // namespace

namespace {

// What a window asks the window system to put in its title bar.
struct TitleBar
{
    bool dialog, customised, minimise, maximise, fixedSize;
};
TitleBar titleBarOf(const QWidget *w)
{
    const Qt::WindowFlags f = w->windowFlags();
    return {(f & Qt::WindowType_Mask) == Qt::Dialog, bool(f & Qt::CustomizeWindowHint),
            bool(f & Qt::WindowMinimizeButtonHint), bool(f & Qt::WindowMaximizeButtonHint),
            w->minimumSize() == w->maximumSize()};
}

} // namespace

// The picker, any dialog the modal show shows and a message box ask for a
// title bar with no minimise or maximise button, at a fixed size.
TEST_F(TypedDateTest, ThePickerAndTheMessageBoxesAskForNoMinimiseOrMaximiseButton)
{
    std::vector<std::pair<QString, TitleBar>> seen;
    modalScript.push_back([&](QDialog *d) {
        TfrmCalendario *cal = testsupport::showPicker(d);
        seen.emplace_back(d->objectName(), titleBarOf(d));
        EXPECT_FALSE(d->windowFlags() & Qt::WindowCloseButtonHint);
        // A warning from the picker, as the user meets it: a real box.
        platform::setMessageHandler({});
        QTimer::singleShot(0, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                seen.emplace_back(QStringLiteral("avviso"), titleBarOf(box));
                box->buttons().front()->click(); // OK
            }
        });
        QTest::keyClicks(QApplication::focusWidget(), ".13");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::mouseClick(cal->btnAnnulla, Qt::LeftButton);
        return cal->result();
    });
    QTest::keyClick(txtData, '2');

    // A dialog made with every button still gets the dialogs' title bar.
    QDialog other(&screen, Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    other.setObjectName("altro");
    other.setFixedSize(200, 100);
    modalScript.push_back([&](QDialog *d) {
        seen.emplace_back(d->objectName(), titleBarOf(d));
        return int(QDialog::Rejected);
    });
    platform::execModal(&other);

    ASSERT_EQ(seen.size(), 3u);
    for (const auto &[name, bar] : seen) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(bar.dialog);
        EXPECT_TRUE(bar.customised);
        EXPECT_FALSE(bar.minimise);
        EXPECT_FALSE(bar.maximise);
        EXPECT_TRUE(bar.fixedSize);
    }
}

// Where a window manager minimises the picker all the same, the editor goes
// with it; when either is brought back, both come back, the picker over the
// editor with the text typed so far.
TEST_F(TypedDateTest, AMinimisedPickerComesBackWithItsWindow)
{
    platform::setModalHandler({});
    struct Visto
    {
        bool pickerBack = false, screenBack = false;
        QString typed;
    };
    std::vector<Visto> viste;
    QPointer<TfrmCalendario> cal;
    const auto look = [&] {
        viste.push_back({!cal->isMinimized(), !screen.isMinimized(), cal->txtDataDigitata->text()});
    };
    QTimer::singleShot(0, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *c = qobject_cast<TfrmCalendario *>(w); c && c->isVisible())
                cal = c;
        if (!cal)
            return;
        // The picker's minimise button: the window manager minimises both.
        cal->setWindowState(Qt::WindowMinimized);
        screen.setWindowState(Qt::WindowMinimized);
        // The editor brought back by hand.
        screen.setWindowState(Qt::WindowNoState);
        look();
        // Only the picker minimised, then the editor clicked into.
        QApplication::setActiveWindow(cal);
        cal->setWindowState(Qt::WindowMinimized);
        QApplication::setActiveWindow(&screen);
        look();
        // The picker itself brought back.
        cal->setWindowState(Qt::WindowMinimized);
        screen.setWindowState(Qt::WindowMinimized);
        cal->setWindowState(Qt::WindowNoState);
        look();
        cal->reject();
    });
    QTest::keyClick(txtData, '2');
    ASSERT_EQ(viste.size(), 3u);
    for (const Visto &v : viste) {
        EXPECT_TRUE(v.pickerBack);
        EXPECT_TRUE(v.screenBack);
        EXPECT_EQ(v.typed, "2");
    }
}
