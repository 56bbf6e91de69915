// The texts the editors write in their status line while the mouse is on
// their four browse arrows: the editors of cards speak of "scheda", the
// contract and return-report editors of contracts, the quote editor of
// quotes. Each editor is opened through the main menu (its year opened where
// it has one) and the pointer is moved onto each arrow as the clerk moves it.
#include "app/AspettoFinestre.h"

#include <QLabel>

namespace {

using namespace aspetto;
using testsupport::daAnno;
using testsupport::daApp;

class BrowseHints : public Aspetto, public ::testing::WithParamInterface<std::size_t>
{
};

using Testi = std::array<const char *, 4>;

const Testi kSchede = {"Visualizza la prima scheda in archivio.", "Visualizza la scheda precedente in archivio.",
                       "Visualizza la scheda successiva in archivio.", "Visualizza l'ultima scheda in archivio."};
const Testi kContratti = {"Visualizza il primo contratto in archivio.",
                          "Visualizza il contratto precedente in archivio.",
                          "Visualizza il contratto successivo in archivio.",
                          "Visualizza l'ultimo contratto in archivio."};
const Testi kPreventivi = {"Visualizza il primo preventivo in archivio.",
                           "Visualizza il preventivo precedente in archivio.",
                           "Visualizza il preventivo successivo in archivio.",
                           "Visualizza l'ultimo preventivo in archivio."};

// The status line that shows the hints: the window's visible "panInfo".
QLabel *rigaDiStato(QWidget *f)
{
    for (QLabel *l : f->findChildren<QLabel *>(QStringLiteral("panInfo")))
        if (l->isVisible())
            return l;
    return nullptr;
}

// The pointer moved from the window's background onto each arrow in turn.
Verifica frecce(Testi testi)
{
    return {"browse hints", [testi](QWidget *f) {
                QLabel *info = rigaDiStato(f);
                ASSERT_NE(info, nullptr) << "no status line";
                const char *nomi[] = {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"};
                for (std::size_t i = 0; i < 4; ++i) {
                    QWidget *c = controllo(f, nomi[i]);
                    if (!c)
                        continue;
                    EXPECT_TRUE(c->isVisible()) << nomi[i];
                    QTest::mouseMove(info, QPoint(2, 2));
                    testsupport::processEvents();
                    info->clear();
                    QTest::mouseMove(c, c->rect().center());
                    testsupport::processEvents();
                    EXPECT_EQ(info->text().toStdString(), testi[i]) << nomi[i];
                }
            }};
}

const std::vector<Finestra> &finestre()
{
    static const std::vector<Finestra> tutte = {
        {"frmClienti", daApp(1), {frecce(kSchede)}},
        {"frmAutoparco", daApp(2), {frecce(kSchede)}},
        {"frmTariffario", daApp(4), {frecce(kSchede)}},
        {"frmPreventivi", daAnno(5), {frecce(kPreventivi)}},
        {"frmMagazzino", daApp(6), {frecce(kSchede)}},
        {"frmPrenotazioni", daAnno(8), {frecce(kSchede)}},
        {"frmContrattiRVD", daAnno(9), {frecce(kContratti)}},
        {"frmVerbali_Riconsegna", daAnno(10), {frecce(kContratti)}},
        {"frmMulte", daApp(11), {frecce(kSchede)}},
    };
    return tutte;
}

TEST_P(BrowseHints, EachEditorsArrowsSayWhatTheyBrowse)
{
    controlla(finestre()[GetParam()]);
}

INSTANTIATE_TEST_SUITE_P(Editori, BrowseHints, indici(finestre().size()),
                         [](const ::testing::TestParamInfo<std::size_t> &info) {
                             return testsupport::nomeRiga(finestre(), info.param);
                         });

} // namespace
