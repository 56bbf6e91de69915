// No dialog takes the look of the window it is opened from. A window's style
// sheet reaches every dialog and message box the window owns, so a screen
// that wrote its boxes' fonts on itself (the return report's bold Verdana)
// turned the boxes of its dialogs bold too, and a window that painted its
// background with one (the warehouse lists' gradient) painted its message
// boxes and print dialog with it. Each screen of the registry, and each
// dialog that paints a background of its own, owns here a dialog with a
// control of every kind the dialogs use, some with a font of their own and
// some with the application's, and a message box: each shows the fonts, the
// background and the picture it shows under an owner with no style of its
// own.
#include "app/ui/Screens.h"
#include "bookings/frmImpPrenotazioni.h"
#include "contracts/frmContrattiRVD.h"
#include "contracts/frmDaSaldare.h"
#include "contracts/frmStampaContrattoRVD.h"
#include "contracts/frmStampaLav.h"
#include "contracts/frmTrovaContrattiRVD.h"
#include "fines/frmImpContrattiRVD.h"
#include "fines/frmMulte.h"
#include "fines/frmSospeso.h"
#include "fines/frmTrovaMulte.h"
#include "planner/frmIntervallo.h"
#include "planner/frmRiepPrenotazioni.h"
#include "quotes/frmImportaTariffa.h"
#include "quotes/frmPreventivi.h"
#include "quotes/frmStampaPrev.h"
#include "returns/frmApriVerbale.h"
#include "returns/frmStampaVerbale.h"
#include "returns/frmTrovaVerbali.h"
#include "returns/frmVerbaliDaSaldare.h"
#include "returns/frmVerbali_Riconsegna.h"
#include "support/TestSupport.h"
#include "tariffs/frmListino.h"
#include "tariffs/frmTariffario.h"
#include "warehouse/frmDatiPneumatici.h"
#include "warehouse/frmGiacenza.h"
#include "warehouse/frmListeMagazzino.h"
#include "warehouse/frmMagazzino.h"

#include <QBrush>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>

namespace {

// A dialog with one control of each kind twice: with a font of its own (as
// the dialogs set theirs) and with the application's.
std::unique_ptr<QDialog> probe(QWidget *owner)
{
    auto d = std::make_unique<QDialog>(owner);
    auto *l = new QVBoxLayout(d.get());
    QFont own(QStringLiteral("Courier New"));
    own.setPixelSize(17);
    own.setItalic(true);
    for (const bool withOwnFont : {true, false}) {
        auto *box = new QGroupBox(QStringLiteral("Gruppo"), d.get());
        auto *v = new QVBoxLayout(box);
        auto *combo = new QComboBox(box);
        combo->setEditable(true);
        QWidget *controls[] = {new QLabel(QStringLiteral("Etichetta:"), box), new QLineEdit(box), combo,
                               new QCheckBox(QStringLiteral("Saldato"), box),
                               new QRadioButton(QStringLiteral("Berlina"), box),
                               new QPushButton(QStringLiteral("Importa"), box),
                               new QToolButton(box), new QListWidget(box), new QPlainTextEdit(box),
                               new QTableWidget(2, 2, box), new QSpinBox(box), new QCalendarWidget(box)};
        for (QWidget *c : controls) {
            if (withOwnFont)
                c->setFont(own);
            v->addWidget(c);
        }
        l->addWidget(box);
    }
    return d;
}

// The fonts of a window's controls, by class and place.
std::map<QString, QString> fontsOf(QWidget *window)
{
    std::map<QString, QString> fonts;
    int i = 0;
    for (QWidget *w : window->findChildren<QWidget *>())
        fonts[QStringLiteral("%1 %2 %3").arg(i++).arg(QLatin1String(w->metaObject()->className()), w->objectName())] =
            w->font().toString();
    return fonts;
}

// What a window shows of itself: the fonts of its controls, its background,
// whether a style sheet styles it, and its picture, drawn off screen.
struct Look
{
    std::map<QString, QString> fonts;
    QBrush background;
    bool styled = false;
    QImage picture;
};

Look lookOf(QWidget *window)
{
    window->ensurePolished();
    window->adjustSize();
    Look look;
    look.picture = window->grab().toImage();
    look.fonts = fontsOf(window);
    look.background = window->palette().brush(QPalette::Window);
    look.styled = window->testAttribute(Qt::WA_StyleSheet);
    return look;
}

Look lookOfMessageBox(QWidget *owner)
{
    QMessageBox box(owner);
    box.setTextFormat(Qt::PlainText);
    box.setText(QStringLiteral("Attenzione: una prova."));
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    return lookOf(&box);
}

void expectTheSame(const Look &shown, const Look &expected)
{
    EXPECT_EQ(shown.fonts, expected.fonts);
    EXPECT_TRUE(shown.background == expected.background) << "background";
    EXPECT_FALSE(shown.styled) << "a style sheet reaches it";
    EXPECT_TRUE(shown.picture == expected.picture) << "drawn otherwise";
}

class DialogFonts : public testsupport::ScreensTest
{
};

} // namespace

TEST_F(DialogFonts, NoDialogTakesTheLookOfTheWindowItIsOpenedFrom)
{
    QWidget plain;
    const Look expected = lookOf(probe(&plain).get());
    const Look expectedBox = lookOfMessageBox(&plain);
    const auto check = [&](QWidget *owner) {
        expectTheSame(lookOf(probe(owner).get()), expected);
        SCOPED_TRACE("message box");
        expectTheSame(lookOfMessageBox(owner), expectedBox);
    };
    const std::vector<QWidget *> screens = allScreens();
    ASSERT_GE(screens.size(), 17u);
    for (QWidget *screen : screens) {
        SCOPED_TRACE(screen->objectName().toStdString());
        showScreen(screen);
        testsupport::processEvents();
        check(screen);
        screen->hide();
    }
    // The dialogs that paint a background of their own: the warehouse
    // lists, the return report's lists, the planner's booked days, the
    // quote's tariff import and the print and preview dialogs, on a
    // gradient from steel blue to white; the planner's interval, grey.
    const std::function<QDialog *()> dialogs[] = {
        [] { return new TfrmTrovaMagazzino(frmMagazzino); },
        [] { return new TfrmSottoscorta(frmMagazzino); },
        [] { return new TfrmValoreTotale(frmMagazzino); },
        [] { return new TfrmTrovaVerbali(frmVerbali_Riconsegna); },
        [] { return new TfrmApriVerbale(frmVerbali_Riconsegna); },
        [] { return new TfrmVerbaliDaSaldare(frmVerbali_Riconsegna); },
        [&plain] { return new TfrmRiepPrenotazioni(&plain, planner::Anno{}, QStringLiteral("Fiat Panda"), "2026"); },
        [] { return new TfrmImportaTariffa(frmPreventivi); },
        [] { return new TfrmStampaVerbale(frmVerbali_Riconsegna, carrozzeria::Tipo::Berlina, false); },
        [] { return new TfrmStampaContrattoRVD(frmContrattiRVD); },
        [] { return new TfrmStampaLav(frmContrattiRVD); },
        [] { return new TfrmStampaPrev(frmPreventivi); },
        [&plain] { return new TfrmIntervallo(&plain); },
    };
    for (const auto &make : dialogs) {
        std::unique_ptr<QDialog> d(make());
        SCOPED_TRACE(d->objectName().toStdString());
        check(d.get());
        if (d->objectName() == "frmIntervallo")
            continue;
        // Its own background is the gradient: steel blue at the top, white
        // at the foot.
        const QImage shown = d->grab().toImage();
        const auto near = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 40;
        };
        EXPECT_TRUE(near(shown.pixelColor(1, 1), QColor(0x46, 0x82, 0xB4))) << shown.pixelColor(1, 1).name().toStdString();
        EXPECT_TRUE(near(shown.pixelColor(1, shown.height() - 2), Qt::white))
            << shown.pixelColor(1, shown.height() - 2).name().toStdString();
    }
}

namespace {

// A font as the screen shows it: the face found, its size in pixels, bold.
QString shown(const QFont &font)
{
    const QFontInfo f(font);
    return QStringLiteral("%1 %2%3").arg(f.family()).arg(f.pixelSize()).arg(f.bold() ? " bold" : "");
}

QFont verdana(int pixels, bool bold)
{
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

} // namespace

// The boxes of the dialogs an editor opens show the fonts they showed when
// the editor's own fonts still reached them (the fines editor's bold Verdana
// 12, the contract editor's Verdana 12, the tariff and warehouse editors'
// Verdana 13), now their own, or the bold their windows ask for: every edit
// box of the window in `boxes`, but those named in `others`.
TEST_F(DialogFonts, TheListsOfAnEditorKeepTheBoxFontsTheyShowedUnderIt)
{
    struct Case
    {
        const char *name;
        QWidget *owner;
        std::function<QDialog *(QWidget *)> make;
        QFont boxes;
        std::map<QString, QFont> others;
    };
    const Case cases[] = {
        {"fines import", frmMulte, [](QWidget *o) { return new TfrmImpContrattiRVD(o); }, verdana(12, true),
         {{QStringLiteral("txtAnno"), verdana(28, true)}}},
        {"fines search", frmMulte, [](QWidget *o) { return new TfrmTrovaMulte(o); }, verdana(12, true), {}},
        {"pending fines", frmMulte, [](QWidget *o) { return new TfrmSospeso(o); }, verdana(12, true), {}},
        {"booking import", frmContrattiRVD, [](QWidget *o) { return new TfrmImpPrenotazioni(o); },
         verdana(12, false), {}},
        {"contract search", frmContrattiRVD, [](QWidget *o) { return new TfrmTrovaContrattiRVD(o); },
         verdana(12, false), {}},
        {"contracts to be settled", frmContrattiRVD, [](QWidget *o) { return new TfrmDaSaldare(o); },
         verdana(12, false), {}},
        {"price list", frmTariffario, [](QWidget *o) { return new TfrmListino(o); }, verdana(13, false),
         {{QStringLiteral("txtTipologia"), verdana(22, true)}}},
        // The warehouse editor's Verdana 13, in bold where the stock is
        // updated; the three lists in bold Verdana 12.
        {"article measures", frmMagazzino, [](QWidget *o) { return new TfrmDatiPneumatici(o); },
         verdana(13, false), {}},
        {"stock update", frmMagazzino, [](QWidget *o) { return new TfrmGiacenza(o); }, verdana(13, true), {}},
        {"warehouse search", frmMagazzino, [](QWidget *o) { return new TfrmTrovaMagazzino(o); },
         verdana(12, true), {}},
        {"low stock", frmMagazzino, [](QWidget *o) { return new TfrmSottoscorta(o); }, verdana(12, true), {}},
        {"inventory value", frmMagazzino, [](QWidget *o) { return new TfrmValoreTotale(o); }, verdana(12, true), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QDialog> d(c.make(c.owner));
        d->show();
        testsupport::processEvents();
        const QList<QLineEdit *> boxes = d->findChildren<QLineEdit *>();
        EXPECT_FALSE(boxes.isEmpty());
        for (QLineEdit *box : boxes) {
            const auto other = c.others.find(box->objectName());
            EXPECT_EQ(shown(box->font()), shown(other == c.others.end() ? c.boxes : other->second))
                << box->objectName().toStdString();
        }
    }
}
