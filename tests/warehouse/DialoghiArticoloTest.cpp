/*
 * Drives the stock update dialog and the tyre measures dialog with QTest mouse clicks and key
 * presses, reading their results through each dialog's applica callback. The stock dialog tests
 * cover the total it hands back, the digits-only quantity box that starts over past sixteen
 * digits, Enter moving the focus on, boxes normalised when left, and the Tab cycle of its six
 * controls. The measures dialog test covers imposta filling the boxes, texts handed back trimmed
 * and cut to 30 characters, Enter not pressing the button, and Annulla calling nothing.
 */
#include "support/TestSupport.h"
#include "warehouse/CalcoliMagazzino.h"
#include "warehouse/frmDatiPneumatici.h"
#include "warehouse/frmGiacenza.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <vector>

namespace {

class DialoghiArticoloTest : public testsupport::RotalisTest
{
};

} // namespace

TEST_F(DialoghiArticoloTest, StockDialogHandsBackTheTotalOfTheBoxes)
{
    // aggiunta picks the mode label; calcolaPrima clicks btnTotale before closing; applica chooses
    // btnAggiorna over btnChiudi; restituito is what applica must receive, or nothing at all.
    struct Caso
    {
        bool aggiunta;
        const char *giacenza;
        const char *quantita;
        bool calcolaPrima;
        bool applica;
        std::optional<QString> restituito;
    };
    const Caso casi[] = {
        {true, "10", "5", true, true, QString("15")},
        {false, "3", "5", false, true, QString("-2")},     // computed even without "Calcola totale"
        {true, "2,5", "1", false, true, QString("3,5")},   // a stored 2,5 counts as it is
        {true, "molti", "5", false, true, QString("0")},   // a stock that does not convert
        {true, "10", "5", true, false, std::nullopt},      // "Annulla" hands nothing back
    };
    for (const Caso &c : casi) {
        // A new dialog for each row, so no box, label or callback carries over from the row
        // before.
        TfrmGiacenza d;
        std::optional<QString> restituito;
        d.applica = [&](const QString &t) { restituito = t; };
        d.lblAggiunta->setText(c.aggiunta ? magazzino::modoAggiunta() : magazzino::modoSottrazione());
        d.txtGiacenza->setText(c.giacenza);
        // The total box starts equal to the stock; the second row expects -2 without btnTotale
        // being clicked, so btnAggiorna works out the total itself.
        d.txtTotale->setText(c.giacenza);
        d.txtAggiunta->setText(c.quantita);
        if (c.calcolaPrima)
            QTest::mouseClick(d.btnTotale, Qt::LeftButton);
        QTest::mouseClick(c.applica ? d.btnAggiorna : d.btnChiudi, Qt::LeftButton);
        EXPECT_EQ(restituito, c.restituito) << c.giacenza << " " << c.quantita;
    }
}

TEST_F(DialoghiArticoloTest, StockDialogTypingTakesDigitsAndRestartsAfterSixteen)
{
    TfrmGiacenza d;
    // Shown and made the active window so that key clicks reach the boxes and focus changes can be
    // observed.
    d.show();
    QApplication::setActiveWindow(&d);
    d.txtAggiunta->setFocus();
    d.txtAggiunta->clear();
    // Only digits are accepted: the letter, the comma, the minus sign and the blank are dropped,
    // so "1a,-2 " becomes 12.
    QTest::keyClicks(d.txtAggiunta, "1a,-2 ");
    EXPECT_EQ(d.txtAggiunta->text(), "12");
    d.txtAggiunta->clear();
    // Sixteen digits are taken as typed; the next digit starts the box over with just that digit,
    // and on a full box even a rejected key clears it.
    QTest::keyClicks(d.txtAggiunta, QString(16, u'9'));
    EXPECT_EQ(d.txtAggiunta->text(), QString(16, u'9'));
    QTest::keyClicks(d.txtAggiunta, "7");
    EXPECT_EQ(d.txtAggiunta->text(), "7");
    d.txtAggiunta->setText(QString(16, u'9'));
    QTest::keyClicks(d.txtAggiunta, "x");
    EXPECT_EQ(d.txtAggiunta->text(), "");
    // Leaving a box normalises it; Enter moves on without computing.
    d.txtGiacenza->setFocus();
    d.txtGiacenza->setText("2,5");
    // Enter from the stock box moves the focus to the quantity box, and leaving normalises 2,5 to
    // 3; Enter from the empty quantity box moves to btnTotale and leaves 0 behind.
    QTest::keyClick(d.txtGiacenza, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), d.txtAggiunta);
    EXPECT_EQ(d.txtGiacenza->text(), "3");
    QTest::keyClick(d.txtAggiunta, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), d.btnTotale);
    EXPECT_EQ(d.txtAggiunta->text(), "0");
}

TEST_F(DialoghiArticoloTest, MeasuresDialogHandsBackTrimmedTexts)
{
    TfrmDatiPneumatici d;
    QStringList restituiti;
    d.applica = [&](const QStringList &v) { restituiti = v; };
    // Four texts go in through imposta; the first is shown trimmed as soon as the dialog opens.
    d.imposta({" 10 cm ", "", "lunga", "31/12/2027"});
    d.show();
    QApplication::setActiveWindow(&d);
    // On show, the first box takes the focus and the effConsumo frame is visible.
    EXPECT_EQ(QApplication::focusWidget(), d.txtConsumo);
    EXPECT_TRUE(d.findChild<QFrame *>("effConsumo")->isVisible());
    EXPECT_EQ(d.txtConsumo->text(), "10 cm");
    d.txtRumore->setText("  ");
    d.txtAderenza->setText(" 5 ");
    d.txtOnde->setFocus();
    QTest::keyClick(d.txtOnde, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), d.btnApplica);
    EXPECT_TRUE(restituiti.isEmpty()); // Enter moves to the button without pressing it
    d.txtConsumo->setFocus();
    d.txtConsumo->clear();
    // Typing 31 characters keeps only the first 30.
    QTest::keyClicks(d.txtConsumo, QString(31, u'x'));
    EXPECT_EQ(d.txtConsumo->text(), QString(30, u'x'));
    QTest::mouseClick(d.btnApplica, Qt::LeftButton);
    // On the way back, a blanks-only box becomes empty, " 5 " becomes "5", and the untouched
    // fourth text returns just as imposta set it.
    EXPECT_EQ(restituiti, QStringList({QString(30, u'x'), "5", "", "31/12/2027"}));

    // Annulla must not call applica, even after a box has been changed.
    TfrmDatiPneumatici annullato;
    bool scritto = false;
    annullato.applica = [&](const QStringList &) { scritto = true; };
    annullato.txtOnde->setText("cambiato");
    QTest::mouseClick(annullato.btnAnnulla, Qt::LeftButton);
    EXPECT_FALSE(scritto);
}

TEST_F(DialoghiArticoloTest, StockDialogTabGoesThroughTheSixControlsAndRoundAgain)
{
    TfrmGiacenza d;
    d.show();
    QApplication::setActiveWindow(&d);
    // Expected focus order. Forwards, index i modulo six makes the sixth Tab wrap back to
    // txtGiacenza; backwards, size − i walks the list from the end, so i = 1 gives btnChiudi and i
    // = 6 gives txtGiacenza again.
    const std::vector<QWidget *> ordine = {d.txtGiacenza, d.txtAggiunta, d.btnTotale,
                                           d.txtTotale,   d.btnAggiorna, d.btnChiudi};
    // Forwards with Tab, backwards with Shift+Tab, from txtGiacenza back to it.
    for (const bool avanti : {true, false}) {
        d.txtGiacenza->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), d.txtGiacenza);
        for (std::size_t i = 1; i <= ordine.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, avanti ? Qt::NoModifier : Qt::ShiftModifier);
            QWidget *atteso = ordine[(avanti ? i : ordine.size() - i) % ordine.size()];
            ASSERT_EQ(QApplication::focusWidget(), atteso)
                << (avanti ? "Tab " : "Shift+Tab ") << i << ": "
                << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
        }
    }
    // The total takes the focus but not the keys.
    d.txtTotale->setText("15");
    d.txtTotale->setFocus();
    // Both an insertion and a deletion are tried on txtTotale, and neither changes the 15 already
    // in it.
    QTest::keyClicks(d.txtTotale, "7");
    QTest::keyClick(d.txtTotale, Qt::Key_Backspace);
    EXPECT_EQ(d.txtTotale->text(), "15");
}
