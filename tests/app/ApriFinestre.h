#pragma once
// The windows opened as a clerk opens them: the main menu's buttons, the year
// panels, the editors' commands, the planner through its chooser. Each dialog
// a way opens is caught as it opens (through the modal seam), shown and
// handed to the test, then closed; a screen is looked at where it stands.
#include "app/ui/Screens.h"
#include "common/RecordFile.h"
#include "fleet/AutomezzoRecord.h"
#include "planner/PlannerFixture.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace testsupport {

class ApriFinestre : public ScreensTest
{
public:
    // The main menu, as after the login.
    void menu()
    {
        QWidget *m = screenByName(QStringLiteral("frmAvvio"));
        showScreen(m);
        processEvents();
    }
    // A press and release on the control named in `w`.
    void clic(QWidget *w, const char *nome)
    {
        QWidget *c = figlio(w, nome);
        ASSERT_NE(c, nullptr) << nome;
        QTest::mouseClick(c, Qt::LeftButton);
        processEvents();
    }
    // The main menu's button n: its window.
    QWidget *app(int n)
    {
        menu();
        QWidget *m = screenByName(QStringLiteral("frmAvvio"));
        QTest::mouseClick(figlio(m, QStringLiteral("imgApp%1").arg(n, 2, 10, QLatin1Char('0'))), Qt::LeftButton);
        processEvents();
        QWidget *w = schermo();
        EXPECT_NE(w, nullptr) << "menu button " << n;
        return w;
    }
    // ... and the year 2026 opened in its year panel (on the window itself,
    // or on a chooser that then gives way to the editor).
    QWidget *conAnno(int n)
    {
        QWidget *w = app(n);
        if (!w)
            return nullptr;
        EXPECT_TRUE(openYear(w));
        return schermo();
    }
    // The screen shown, other than the main menu.
    static QWidget *schermo()
    {
        for (QWidget *t : QApplication::topLevelWidgets())
            if (t->isVisible() && t->objectName() != QLatin1String("frmAvvio") && screenByName(t->objectName()) == t)
                return t;
        return nullptr;
    }
    // A vehicle in the fleet, chosen in the planner's chooser with the year
    // 2026: the planner.
    QWidget *planner()
    {
        TypedRecordFile<AutomezzoRecord> f(autoparco::archivePath());
        EXPECT_TRUE(f.open() && f.append(plannertest::veicolo("Autovettura", "Fiat", "Panda", "AB123CD")));
        f.close();
        QWidget *scelta = app(7);
        if (!scelta)
            return nullptr;
        auto *lista = qobject_cast<QListWidget *>(figlio(scelta, "lstRecords"));
        if (!lista || lista->count() == 0) {
            ADD_FAILURE() << "no vehicle in the chooser";
            return nullptr;
        }
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(0)).center());
        qobject_cast<QLineEdit *>(figlio(scelta, "txtAnnoFatture"))->setText(QStringLiteral("2026"));
        clic(scelta, "btnApriFatture");
        return screenByName(QStringLiteral("frmPlanning"));
    }

    static QWidget *figlio(QWidget *w, const QString &nome)
    {
        if (!w)
            return nullptr;
        if (w->objectName() == nome)
            return w;
        const QList<QWidget *> trovati = w->findChildren<QWidget *>(nome);
        return trovati.isEmpty() ? nullptr : trovati.first();
    }
    static QWidget *figlio(QWidget *w, const char *nome) { return figlio(w, QString::fromLatin1(nome)); }

    using Via = std::function<void(ApriFinestre &)>;

    // Opens the window `nome` by the way `via` and hands it, shown, to
    // `guarda`: a dialog while it is open (then it is closed), a screen
    // where it stands. False when the window did not open.
    bool apri(const char *nome, const Via &via, const std::function<void(QWidget *)> &guarda)
    {
        bool visto = false;
        for (int i = 0; i < 4; ++i)
            modalScript.push_back([&, nome](QDialog *d) {
                if (!visto && d->objectName() == QLatin1String(nome)) {
                    d->show();
                    processEvents();
                    visto = true;
                    d->ensurePolished();
                    processEvents();
                    guarda(d);
                }
                return int(QDialog::Rejected);
            });
        via(*this);
        if (!visto) {
            for (QWidget *t : QApplication::topLevelWidgets())
                if (!visto && t->isVisible() && t->objectName() == QLatin1String(nome)) {
                    visto = true;
                    t->ensurePolished();
                    processEvents();
                    guarda(t);
                }
        }
        // The takers not used hold this call's `visto`: none outlives it.
        modalScript.clear();
        return visto;
    }

protected:
    void TearDown() override
    {
        recordfile::prova::ripristina();
        ScreensTest::TearDown();
    }
};

// The ways in.
inline ApriFinestre::Via daApp(int n, const char *comando = nullptr)
{
    return [n, comando](ApriFinestre &t) {
        QWidget *w = t.app(n);
        if (w && comando)
            t.clic(w, comando);
    };
}
inline ApriFinestre::Via daAnno(int n, std::vector<const char *> comandi = {})
{
    return [n, comandi](ApriFinestre &t) {
        QWidget *w = t.conAnno(n);
        for (const char *c : comandi)
            if (w)
                t.clic(w, c);
    };
}
inline ApriFinestre::Via daPlanner(const char *comando = nullptr)
{
    return [comando](ApriFinestre &t) {
        QWidget *w = t.planner();
        if (w && comando)
            t.clic(w, comando);
    };
}

// The return report's eight print and preview windows, and how each opens:
// the body type's button, then the editor's print or preview command.
struct FinestraVerbale
{
    const char *nome;
    const char *carrozzeria;
    const char *comando;
};
inline constexpr FinestraVerbale kFinestreVerbale[] = {
    {"frmStampa_Berlina", "btnBerlina", "cmdStampa"},
    {"frmStampa_Monovolume", "btnMonovolume", "cmdStampa"},
    {"frmStampa_Furgone", "btnFurgone", "cmdStampa"},
    {"frmStampa_SUV", "btnSUV", "cmdStampa"},
    {"frmAnteprima_Berlina", "btnBerlina", "cmdAnteprima"},
    {"frmAnteprima_Monovolume", "btnMonovolume", "cmdAnteprima"},
    {"frmAnteprima_Furgone", "btnFurgone", "cmdAnteprima"},
    {"frmAnteprima_SUV", "btnSUV", "cmdAnteprima"},
};

// The rows' indices, for a test over a table of windows.
inline auto indici(std::size_t n)
{
    return ::testing::Range(std::size_t{0}, n);
}

// The name of row i of a table of windows for the test's name: the window's,
// with "_anno" for each earlier row of the same window (a window looked at
// again with a year open).
template <typename Riga>
std::string nomeRiga(const std::vector<Riga> &righe, std::size_t i)
{
    std::string nome = righe[i].nome;
    for (std::size_t k = 0; k < i; ++k)
        if (nome == std::string(righe[k].nome))
            nome += "_anno";
    return nome;
}

} // namespace testsupport
