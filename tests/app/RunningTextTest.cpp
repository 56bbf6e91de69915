// The word for the hire business in the windows, prints, documents and help
// texts: "noleggio" in running text, the product name only as "Rotalis".
#include "common/HelpTitles.h"
#include "contracts/ContrattoRtf.h"
#include "contracts/SchedaContratto.h"
#include "contracts/StampaContratto.h"
#include "contracts/frmContrattiRVD.h"
#include "contracts/frmPrivacy.h"
#include "fines/Impostazioni.h"
#include "fines/frmImpContrattiRVD.h"
#include "fines/frmMulte.h"
#include "returns/SchedaVerbale.h"
#include "returns/StampaVerbale.h"
#include "returns/frmVerbali_Riconsegna.h"
#include "support/TestSupport.h"

#include <QImage>
#include <QLabel>
#include <QRegularExpression>

#include <functional>
#include <memory>

namespace {

class RunningTextTest : public testsupport::RotalisTest
{};

// Every caption a window holds, one a line.
QString didascalie(const QWidget &w)
{
    QStringList out;
    for (const QLabel *l : w.findChildren<QLabel *>())
        out << l->text();
    return out.join(u'\n');
}

// Every text object of a report, one a line.
QString testiStampa(const report::Report &rep)
{
    // Walks every page and keeps only text objects; images and other objects fail the dynamic_cast
    // and are skipped.
    QStringList out;
    for (int i = 0; i < rep.pageCount(); ++i)
        for (const auto &o : rep.page(i).objects())
            if (const auto *t = dynamic_cast<const report::TextObject *>(o.get()))
                out << t->text();
    return out.join(u'\n');
}

template <typename Finestra>
QString didascalieDi()
{
    // The window is built, never shown, and destroyed on return; only its captions are read.
    auto w = std::make_unique<Finestra>();
    return didascalie(*w);
}

// Filler that answers every field lookup with an empty QString, so only the fixed wording of
// prints and documents is checked.
const auto vuoto = [](const QString &) { return QString(); };

} // namespace

TEST_F(RunningTextTest, TheHireBusinessReadsNoleggioInEveryText)
{
    struct Caso
    {
        const char *dove;
        std::function<QString()> testi;
        // The phrase proves the right text was gathered, so an empty or wrong result cannot pass
        // the word check.
        const char *frase; // a phrase the text holds
    } casi[] = {
        {"contract editor", [] { return didascalieDi<TfrmContrattiRVD>(); }, "Ditta noleggio:"},
        {"return-report editor", [] { return didascalieDi<TfrmVerbali_Riconsegna>(); }, "Ditta noleggio:"},
        {"fines editor", [] { return didascalieDi<TfrmMulte>(); }, "Ditta noleggio:"},
        {"fines import", [] { return didascalieDi<TfrmImpContrattiRVD>(); },
         "attingendo i dati da un contratto di noleggio senza conducente."},
        {"privacy notice window", [] { return didascalieDi<TfrmPrivacy>(); }, "Locatore (Ditta noleggio):"},
        {"privacy notice print",
         [] {
             report::Report rep = contratti::informativaPrivacy();
             contratti::riempiPrivacy(rep, vuoto);
             return testiStampa(rep);
         },
         "sottoscrittore del Contratto di noleggio senza conducente n."},
        {"contract print",
         [] {
             report::Report rep = contratti::fronte();
             contratti::riempiFronte(rep, vuoto, QImage());
             return testiStampa(rep) + u'\n' + testiStampa(contratti::retro());
         },
         "Contratto noleggio veicolo senza conducente n. "},
        {"contract RTF", [] { return QString::fromLatin1(contratti::documentoRtf(vuoto)); },
         "Con il presente contratto, la ditta di noleggio \\b "},
        {"return-report print",
         [] {
             report::Report rep = verbale::pagina(carrozzeria::Tipo::Berlina);
             verbale::riempi(rep, vuoto, QImage());
             return testiStampa(rep);
         },
         "in aggiunta al prezzo del noleggio."},
        {"return-report help", [] { return verbale::testoGuida(); },
         "dati della ditta di noleggio, del cliente e dell'eventuale conducente supplementare"},
        {"contract help", [] { return contratti::testoGuida(); }, "noleggio"},
        {"fines help", [] { return multe::testoGuida(); }, "noleggio"},
        {"main menu guide title", [] { return helpTitle(QStringLiteral("TfrmAvvio")); },
         "Uno sguardo a Rotalis R.V.D. 5.0"},
    };
    // Case-sensitive: lower-case "rotalis" as a whole word, or "ad Rotalis", counts as the product
    // name standing for the business. A capitalised "Rotalis" elsewhere, as in the guide title, is
    // allowed.
    const QRegularExpression parola(QStringLiteral("\\brotalis\\b|\\bad Rotalis\\b"));
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.dove);
        const QString t = c.testi();
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.frase))) << t.toStdString();
        const QRegularExpressionMatch m = parola.match(t);
        // On a match the failure message shows 80 characters starting 40 before it, to locate the
        // wording.
        EXPECT_FALSE(m.hasMatch()) << t.mid(m.capturedStart() - 40, 80).toStdString();
    }
}
