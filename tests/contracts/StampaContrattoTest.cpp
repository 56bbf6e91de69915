/*
 * Checks the printed contract. fronte(), retro() and informativaPrivacy() build report layouts,
 * and riempiFronte, riempiRetro and riempiPrivacy fill their text objects by asking a lookup
 * function for the text of each named editor control. The tests then read back object texts,
 * rectangles and flags by name. One test exports the front to PDF and reads it back through
 * pdftotext. A name the lookup does not know yields an empty string, so such a control prints only
 * its fixed caption.
 */
#include "contracts/StampaContratto.h"

#include "platform/report/Renderer.h"
#include "support/TestSupport.h"

#include <QHash>
#include <QProcess>
#include <QStandardPaths>

namespace {

class StampaContrattoTest : public testsupport::RotalisTest
{
};

// Runs pdftotext in layout mode with "-" as the output, so the text comes back on standard output.
// It waits at most 20 seconds and returns whatever was printed, which is empty if the tool could
// not run.
QString pdfText(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(StampaContrattoTest, TheFrontCarriesEachControlWithItsPrefix)
{
    // Values are given raw: the padded contract number must come out trimmed as "n. 12", and
    // txtKmRientro is supplied only to show that the front ignores it.
    const QHash<QString, QString> editor{
        {"txtNumContratto", " 12 "},     {"txtImporto", "45,00"},       {"txtTotale", "135,00"},
        {"txtCauzione", "300,00"},       {"txtComuneRes", "Città di Castello"},
        {"txtLivello", "Non in elenco"}, {"txtNote", QString(250, u'N')}, {"txtKmRientro", "99999"},
        {"txtPagamento", "Bonifico"},    {"txtForo", "Roma"},
    };
    report::Report rep = contratti::fronte();
    contratti::riempiFronte(rep, [&](const QString &n) { return editor.value(n); }, QImage());
    struct Caso
    {
        const char *oggetto;
        QString atteso;
    };
    // Most expected texts are a caption, two spaces and the value. txtPagamento and txtForo carry
    // the bare value, and txtTarga and txtKmParte, which the lookup does not know, keep only their
    // caption.
    const Caso casi[] = {
        {"txtNumContratto", "Contratto noleggio veicolo senza conducente n. 12"},
        {"txtImporto", QStringLiteral("Imp. unitario:  € 45,00")},
        {"txtTotale", QStringLiteral("Imp. totale:  € 135,00")},
        {"txtCauzione", QStringLiteral("Cauzione:  € 300,00")},
        {"txtComuneRes", QStringLiteral("Città:  Città di Castello")},
        {"txtLivello", "Livello carburante:  Non in elenco"},
        {"txtTarga", "Targa:  "},
        {"txtKmParte", "Km partenza:  "},
        {"txtPagamento", "Bonifico"},
        {"txtForo", "Roma"},
        {"txtNote", QString(250, u'N')},
        {"txtCalce", "Stampa eseguita in data 12/12/2026 alle ore 10:30:00"},
        {"titPagamento", QStringLiteral("Modalità di pagamento:")},
    };
    for (const Caso &c : casi) {
        // ASSERT stops the test before the next line dereferences a missing control, and the
        // streamed name tells which control failed.
        ASSERT_NE(rep.text(c.oggetto), nullptr) << c.oggetto;
        EXPECT_EQ(rep.text(c.oggetto)->text(), c.atteso) << c.oggetto;
    }
    // The return data never reach the front.
    EXPECT_EQ(rep.object("txtKmRientro"), nullptr);
    EXPECT_EQ(rep.object("txtDifetti"), nullptr);
    // Places: from the top-left corner inside the margins.
    EXPECT_EQ(rep.text("txtTarga")->rect, QRectF(163, 110, 35, 5.7));
    // Rows stack downward from txtTarga's top at 10 + 100 = 110: four rows of 5.7 below it puts
    // txtImpianti's top at 132.8.
    EXPECT_EQ(rep.text("txtImpianti")->rect.top(), 10 + 100 + 4 * 5.7);
    EXPECT_EQ(rep.text("txtCauzione")->rect.left(), 156.0);
    EXPECT_EQ(rep.text("txtCalce")->rect.bottom(), 285.8);
    EXPECT_FALSE(rep.text("txtNote")->wordWrap);
    EXPECT_TRUE(rep.text("txtTrattamento")->wordWrap);
}

TEST_F(StampaContrattoTest, TheFrontPdfIsOnePageWithTheContract)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext not installed";
    const QHash<QString, QString> editor{{"txtCliente", "ROSSI MARIO"}, {"txtTarga", "AB123CD"}};
    report::Report rep = contratti::fronte();
    contratti::riempiFronte(rep, [&](const QString &n) { return editor.value(n); }, QImage());
    ASSERT_TRUE(report::exportPdf(rep, file("Fronte.pdf")));
    const QString testo = pdfText(file("Fronte.pdf"));
    // Either one or two spaces after the caption is accepted, since layout extraction may render
    // the gap either way.
    EXPECT_TRUE(testo.contains("Cognome e nome:  ROSSI MARIO") || testo.contains("Cognome e nome: ROSSI MARIO"));
    EXPECT_TRUE(testo.contains("DATI VEICOLO LOCATO"));
    EXPECT_TRUE(testo.contains("POLIZZE ASSICURATIVE E FRANCHIGIE"));
    // pdftotext ends each page with a form feed, so exactly one means a one-page document.
    EXPECT_EQ(testo.count(QChar('\f')), 1);
}

TEST_F(StampaContrattoTest, TheBackTakesOnlyThePlaceAndTheDate)
{
    report::Report rep = contratti::retro();
    EXPECT_EQ(rep.text("txtLuogo")->text(), "Luogo firma contratto");
    EXPECT_EQ(rep.text("txtData")->text(), "gg/mm/aaaa");
    // The padding around "Roma" must be trimmed away; every other name answers "ALTRO".
    contratti::riempiRetro(rep, [](const QString &n) {
        return n == "txtLuogo" ? QStringLiteral("  Roma ") : n == "txtData" ? QStringLiteral("05/03/2026")
                                                                            : QStringLiteral("ALTRO");
    });
    EXPECT_EQ(rep.text("txtLuogo")->text(), "Roma");
    EXPECT_EQ(rep.text("txtData")->text(), "05/03/2026");
    EXPECT_EQ(rep.text("txtLuogo")->rect, QRectF(21, 264.6, 57, 4));
    EXPECT_EQ(rep.text("txtData")->rect, QRectF(88, 264.6, 27, 4));
    // With zero page margins the rectangles are page coordinates, and the privacy picture spans
    // almost the whole sheet at its 2129 × 2949 pixel size.
    EXPECT_EQ(rep.picture("picPrivacy")->rect, QRectF(5, 1, 201, 290.4));
    EXPECT_EQ(rep.picture("picPrivacy")->image.size(), QSize(2129, 2949));
    EXPECT_EQ(rep.page(0).margins, QMarginsF(0, 0, 0, 0));
    // Refilling with empty answers clears the texts instead of restoring the placeholders.
    contratti::riempiRetro(rep, [](const QString &) { return QString(); });
    EXPECT_EQ(rep.text("txtLuogo")->text(), "");
}

TEST_F(StampaContrattoTest, ThePrivacyNoticeTakesTheDialogsFields)
{
    const QHash<QString, QString> edit{
        {"txtNumContratto", "12"},   {"txtData", "05/03/2026"},     {"txtDitta", " Rotalis S.r.l. "},
        {"txtCliente", "ROSSI MARIO"}, {"txtCodFisc", "RSSMRA80A01H501U"}, {"txtDataNasc", "01/01/1980"},
        {"txtComuneNasc", "ROMA"},  {"txtProvNasc", "RM"},          {"txtPrivacy", "Rotalis S.r.l."},
        {"txtLuogoFirma", " Roma "}, {"txtDataFirma", "10/05/2024"},
    };
    report::Report rep = contratti::informativaPrivacy();
    contratti::riempiPrivacy(rep, [&](const QString &n) { return edit.value(n); });
    // The notice's date comes from the dialog's txtData and the birthplace from txtComuneNasc
    // alone, without the province. The signature line joins the trimmed place and the date as
    // "place, date.".
    EXPECT_EQ(rep.text("txtDataSti")->text(), "05/03/2026");
    EXPECT_EQ(rep.text("txtLuogoNasc")->text(), "ROMA");
    EXPECT_EQ(rep.text("txtDitta")->text(), "Rotalis S.r.l.");
    EXPECT_EQ(rep.text("txtData")->text(), "Roma, 10/05/2024.");
    contratti::riempiPrivacy(rep, [](const QString &) { return QString(); });
    // With empty answers the separators of the signature line still print.
    EXPECT_EQ(rep.text("txtData")->text(), ", .");
}

} // namespace
