// The bands under the buttons of the contract's print window and of the
// return report's eight print and preview windows, as the user sees them:
// each window opened as a clerk opens it (the main menu's button, the year
// 2026, the body type, the editor's command), drawn, and its pixels read: the
// light steel blue all round each named button, the button in the middle of
// its band, the window's gradient still where no button stands.
#include "app/ui/Screens.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

const QColor kFascia(0xB0, 0xC4, 0xDE); // light steel blue

struct Caso
{
    const char *finestra;
    int app;                           // the main menu's button
    std::vector<const char *> comandi; // pressed in the editor, year 2026 open
    std::vector<const char *> pulsanti;
    int altezzaFascia; // 0: as high as the layout makes it
};

const std::vector<Caso> &casi()
{
    const std::vector<const char *> verbale{"btnAnnulla", "btnSchedaVerifica"};
    static const std::vector<Caso> tutti = {
        {"frmStampaLav", 9, {"cmdStampa"}, {"btnStampa", "btnCondizioni"}, 0},
        {"frmStampa_Berlina", 10, {"btnBerlina", "cmdStampa"}, verbale, 50},
        {"frmStampa_Monovolume", 10, {"btnMonovolume", "cmdStampa"}, verbale, 50},
        {"frmStampa_Furgone", 10, {"btnFurgone", "cmdStampa"}, verbale, 50},
        {"frmStampa_SUV", 10, {"btnSUV", "cmdStampa"}, verbale, 50},
        {"frmAnteprima_Berlina", 10, {"btnBerlina", "cmdAnteprima"}, verbale, 50},
        {"frmAnteprima_Monovolume", 10, {"btnMonovolume", "cmdAnteprima"}, verbale, 50},
        {"frmAnteprima_Furgone", 10, {"btnFurgone", "cmdAnteprima"}, verbale, 50},
        {"frmAnteprima_SUV", 10, {"btnSUV", "cmdAnteprima"}, verbale, 50},
    };
    return tutti;
}

// The steel-blue-to-white gradient at row y of a window h high.
QColor gradiente(int y, int h)
{
    const double t = (y + 0.5) / h;
    auto mix = [t](int alto) { return int(alto + (255 - alto) * t + 0.5); };
    return QColor(mix(0x46), mix(0x82), mix(0xB4));
}

bool vicini(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 &&
           std::abs(a.blue() - b.blue()) <= 3;
}

class PrintBands : public testsupport::ScreensTest, public ::testing::WithParamInterface<std::size_t>
{
protected:
    static QWidget *figlio(QWidget *w, const char *nome) { return w->findChild<QWidget *>(QString::fromLatin1(nome)); }
    static void clic(QWidget *w, const char *nome)
    {
        QWidget *c = figlio(w, nome);
        ASSERT_NE(c, nullptr) << nome;
        QTest::mouseClick(c, Qt::LeftButton);
        testsupport::processEvents();
    }
    // The main menu's button n, the year 2026 opened, then the commands.
    static void apri(const Caso &c)
    {
        QWidget *menu = screenByName(QStringLiteral("frmAvvio"));
        showScreen(menu);
        testsupport::processEvents();
        clic(menu, QStringLiteral("imgApp%1").arg(c.app, 2, 10, QLatin1Char('0')).toLatin1().constData());
        QWidget *editor = nullptr;
        for (QWidget *t : QApplication::topLevelWidgets())
            if (t->isVisible() && t != menu && screenByName(t->objectName()) == t)
                editor = t;
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(testsupport::openYear(editor));
        for (const char *comando : c.comandi)
            clic(editor, comando);
    }

    // The window as drawn, its buttons read off the pixels.
    static void guarda(QDialog *d, const Caso &c)
    {
        const QImage img = d->grab().toImage();
        ASSERT_FALSE(img.isNull());
        auto colore = [&](QPoint p) { return img.pixelColor(p).name().toStdString(); };
        auto suFascia = [&](QPoint p) { return img.rect().contains(p) && img.pixelColor(p).rgb() == kFascia.rgb(); };
        for (const char *nome : c.pulsanti) {
            SCOPED_TRACE(nome);
            auto *b = d->findChild<QPushButton *>(QString::fromLatin1(nome));
            ASSERT_NE(b, nullptr);
            ASSERT_TRUE(b->isVisible());
            const QRect r(b->mapTo(d, QPoint(0, 0)), b->size());
            const QPoint m = r.center();
            // Just outside each edge and each corner.
            const QPoint fuori[] = {{m.x(), r.top() - 4},         {m.x(), r.bottom() + 4},
                                    {r.left() - 4, m.y()},         {r.right() + 4, m.y()},
                                    {r.left() - 4, r.top() - 4},   {r.right() + 4, r.top() - 4},
                                    {r.left() - 4, r.bottom() + 4}, {r.right() + 4, r.bottom() + 4}};
            for (const QPoint &p : fuori)
                EXPECT_EQ(colore(p), kFascia.name().toStdString()) << "at " << p.x() << "," << p.y();
            // The band's edges, walking out from the button.
            auto finoA = [&](QPoint p, QPoint passo) {
                while (suFascia(p + passo))
                    p += passo;
                return p;
            };
            const int sopra = finoA({m.x(), r.top() - 1}, {0, -1}).y();
            const int sotto = finoA({m.x(), r.bottom() + 1}, {0, 1}).y();
            const int sinistra = finoA({r.left() - 1, m.y()}, {-1, 0}).x();
            const int destra = finoA({r.right() + 1, m.y()}, {1, 0}).x();
            if (c.altezzaFascia)
                EXPECT_EQ(sotto - sopra + 1, c.altezzaFascia);
            EXPECT_EQ(r.top() - sopra, sotto - r.bottom()) << "not in the middle of its band, top to bottom";
            EXPECT_EQ(r.left() - sinistra, destra - r.right()) << "not in the middle of its band, left to right";
            // Beside the band, in the window's margin on the button's side: the gradient.
            const QPoint lontano(m.x() < img.width() / 2 ? sinistra / 2 : (destra + img.width()) / 2, m.y());
            EXPECT_TRUE(vicini(img.pixelColor(lontano), gradiente(lontano.y(), img.height())))
                << colore(lontano) << " at " << lontano.x() << "," << lontano.y();
        }
    }
};

TEST_P(PrintBands, EachPrintButtonStandsOnALightSteelBlueBand)
{
    const Caso &c = casi()[GetParam()];
    bool visto = false;
    // The window sought is looked at as it opens; every dialog is closed.
    for (int i = 0; i < 4; ++i)
        modalScript.push_back([&](QDialog *d) {
            if (!visto && d->objectName() == QLatin1String(c.finestra)) {
                visto = true;
                testsupport::processEvents();
                guarda(d, c);
            }
            return int(QDialog::Rejected);
        });
    apri(c);
    EXPECT_TRUE(visto) << "the window did not open";
    modalScript.clear();
}

std::vector<std::size_t> indici()
{
    std::vector<std::size_t> v(casi().size());
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i] = i;
    return v;
}

INSTANTIATE_TEST_SUITE_P(Finestre, PrintBands, ::testing::ValuesIn(indici()),
                         [](const ::testing::TestParamInfo<std::size_t> &info) {
                             return std::string(casi()[info.param].finestra);
                         });

} // namespace
