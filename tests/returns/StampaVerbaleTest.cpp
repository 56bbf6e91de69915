/*
 * Tests the return report's page: pagina lays out one portrait page for a body type, with
 * positions in millimetres inside 10 mm margins and that type's drawing, and riempi writes each
 * control's trimmed text after its prefix through a lookup by control name. The last test exports
 * a filled page to PDF and reads its text back with pdftotext when that tool is installed.
 */
#include "returns/StampaVerbale.h"

#include "support/TestSupport.h"
#include "platform/report/Renderer.h"

#include <QHash>
#include <QProcess>
#include <QStandardPaths>

namespace {

using carrozzeria::Tipo;

class StampaVerbaleTest : public testsupport::RotalisTest
{
};

TEST_F(StampaVerbaleTest, EachFieldGetsItsPrefixAndTheTrimmedTextOfItsControl)
{
    // The editor is a name-to-text table; names missing from it come back from value() as empty
    // strings.
    const QHash<QString, QString> editor{
        {"txtNumContratto", "  125/2026 "}, {"txtDitta", "Rotalis Noleggi S.r.l."},
        {"txtCliente", "ROSSI MARIO"},       {"txtComuneRes", "Città di Castello"},
        {"txtKmParte", " 12500 "},           {"txtLivello", "Non in elenco"},
        {"txtDifetti", "Graffio sul paraurti {A}\\"},
    };
    report::Report rep = verbale::pagina(Tipo::Berlina);
    // A null image is passed for the logo.
    verbale::riempi(rep, [&](const QString &n) { return editor.value(n); }, QImage());

    struct Caso
    {
        const char *nome;
        const char *atteso;
    };
    // Controls absent from the table still get their prefix ("Targa:  " with nothing after) or
    // stay empty; braces and backslashes pass through as typed.
    const Caso casi[] = {
        {"txtNumContratto", "Riferimento Contratto n. 125/2026"},
        {"txtDitta", "Rotalis Noleggi S.r.l."},
        {"txtCliente", "Cognome e nome:  ROSSI MARIO"},
        {"txtComuneRes", "Città:  Città di Castello"},
        {"txtKmParte", "12500"},
        {"txtLivello", "Livello carburante:  Non in elenco"},
        {"txtDifetti", "Graffio sul paraurti {A}\\"},
        {"txtTarga", "Targa:  "},
        {"txtKmRientro", ""},
        {"txtCalce", "Stampa eseguita in data 12/12/2026 alle ore 10:30:00"},
    };
    for (const Caso &c : casi) {
        ASSERT_NE(rep.text(c.nome), nullptr) << c.nome;
        EXPECT_EQ(rep.text(c.nome)->text(), QString::fromUtf8(c.atteso)) << c.nome;
    }
    // 38 fields are printed in all.
    EXPECT_EQ(verbale::campiStampati().size(), 38u);
}

TEST_F(StampaVerbaleTest, PlacesOnThePageAndTheDrawingOfTheBodyType)
{
    for (Tipo tipo : {Tipo::Berlina, Tipo::Monovolume, Tipo::Furgone, Tipo::SUV}) {
        const report::Report rep = verbale::pagina(tipo);
        ASSERT_EQ(rep.pageCount(), 1);
        EXPECT_EQ(rep.page(0).orientation, report::Orientation::Portrait);
        const auto *pic = rep.picture("Picture1");
        ASSERT_NE(pic, nullptr);
        // The drawing's box is given from the margin corner, hence the 10 mm shift: the sedan's
        // corner at 35 by 130.4 lands at 45 by 140.4.
        EXPECT_EQ(pic->rect, carrozzeria::posizioneSullaPagina(tipo).translated(10, 10));
        EXPECT_EQ(pic->image, carrozzeria::disegno(tipo));
        EXPECT_TRUE(pic->keepAspect);
    }
    const report::Report rep = verbale::pagina(Tipo::SUV);
    // From the top-left corner inside the 10 mm margins.
    EXPECT_EQ(rep.picture("imgLogo")->rect, QRectF(11, 11, 79, 39));
    EXPECT_EQ(rep.text("txtNumContratto")->rect.top(), 25.5);
    EXPECT_EQ(rep.text("txtCliente")->rect.left(), 12.0);
    EXPECT_EQ(rep.text("txtCliente")->rect.right(), 119.0);
    EXPECT_EQ(rep.text("txtDataSca")->rect.right(), 198.4);
    EXPECT_EQ(rep.text("txtLegenda01")->text(), "A = Ammaccato");
    EXPECT_EQ(rep.text("txtLegenda10")->text(), "U = Usurato");
    // The legend's last line sits 36 mm below the 140 mm mark inside the top margin, 186 mm from
    // the page edge.
    EXPECT_EQ(rep.text("txtLegenda10")->rect.top(), 10 + 140 + 36.0);
    EXPECT_EQ(rep.text("txtCalce")->rect.bottom(), 286.8);
    // Only the liability paragraph wraps.
    for (const auto &obj : rep.page(0).objects())
        if (obj->kind() == report::Object::Kind::Text)
            EXPECT_EQ(static_cast<const report::TextObject *>(obj.get())->wordWrap, obj->name == "txtResponsabilita")
                << obj->name.toStdString();
    // Everything lies inside the margins.
    const QRectF area(9.99, 9.99, 190.02, 277.02);
    // The area spans 10 to 200 mm across and 10 to 287 mm down, widened by 0.01 mm on each side so
    // objects lying on a margin line still count as inside.
    for (const auto &obj : rep.page(0).objects())
        EXPECT_TRUE(area.contains(obj->rect.topLeft()) && area.contains(obj->rect.bottomRight()))
            << obj->name.toStdString();
}

TEST_F(StampaVerbaleTest, ThePdfCarriesTheTextsOnOnePage)
{
    report::Report rep = verbale::pagina(Tipo::Furgone);
    verbale::riempi(rep, [](const QString &n) { return n == "txtTarga" ? QStringLiteral("AB123CD") : QString(); },
                    QImage());
    const QString pdf = file("Verbale.pdf");
    ASSERT_TRUE(report::exportPdf(rep, pdf));
    // Without pdftotext the export itself has still been checked.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext not installed";
    QProcess p;
    // "-layout" keeps the page's arrangement and "-" sends the text to standard output.
    p.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString testo = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(testo.contains("VERBALE DI RICONSEGNA VEICOLO"));
    // Either spacing is accepted, as the extracted layout may merge the two blanks.
    EXPECT_TRUE(testo.contains("Targa:  AB123CD") || testo.contains("Targa: AB123CD"));
    EXPECT_TRUE(testo.contains("DIFETTI RISCONTRATI AL RIENTRO"));
    // pdftotext ends every page with a form feed, so one form feed means one page.
    EXPECT_EQ(testo.count(QChar('\f')), 1);
}

} // namespace
