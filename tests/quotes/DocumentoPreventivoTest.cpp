// The quote document: the page's places and the texts it takes from the
// quote editor's controls.
#include "quotes/DocumentoPreventivo.h"

#include "platform/report/Renderer.h"
#include "support/TestSupport.h"

#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

using Controlli = QHash<QString, QString>;

// A quote as the editor shows it, with the blanks a user may leave around values.
Controlli preventivoCompleto()
{
    // The values carry stray blanks around them, such as " 12/2026 ", "FC " and " 09876543210", so
    // the tests can show that each control is trimmed before its caption is added. The mem
    // controls hold the vehicle data under their own names: memMarca prints as "Classe:",
    // memColore as "Ritiro:" and memTarga as "Posti:".
    return {
        {"txtNumFatt", " 12/2026 "},
        {"txtData", "03/03/2026"},
        {"txtDitta", "  Rotalis Noleggi S.r.l."},
        {"txtViaDitta", "Via Emilia 12"},
        {"txtCapDitta", "47121"},
        {"txtCittaDitta", QStringLiteral("Forlì")},
        {"txtProvDitta", "FC "},
        {"txtIvaDitta", "01234567890"},
        {"txtCodFiscDitta", "01234567890"},
        {"txtLibero01", "Tel. 0543 123456"},
        {"txtLibero02", "info@rotalis.it"},
        {"txtCliente", "Bianchi Laura "},
        {"txtViaCliente", "Corso Mazzini 7"},
        {"txtCapCliente", "48121"},
        {"txtCittaCliente", "Ravenna"},
        {"txtProvCliente", "RA"},
        {"txtIvaCliente", " 09876543210"},
        {"txtCodFiscCliente", "BNCLRA80A41H199X"},
        {"txtRiferimenti", "Sig.ra Bianchi [ufficio acquisti]"},
        {"txtPagamento", "Bonifico a 30 giorni"},
        {"txtBanca", "Banca di Romagna"},
        {"txtIban", "IT60X0542811101000000123456"},
        {"txtNote", "Prezzi validi 30 giorni"},
        {"txtQuant01", " 2 "},
        {"txtCodice01", "Giornaliera"},
        {"txtDesc01", "Noleggio furgone 9 posti"},
        {"txtPrezzo01", "85,00"},
        {"txtPercSconto01", "10"},
        {"txtImporto01", "153,00"},
        {"txtTotImponibile", "153,00"},
        {"txtPercIva", "22"},
        {"txtTotImposta", "33,66"},
        {"txtTotIva", "186,66"},
        {"txtTotEsente", "0,00"},
        {"txtTotFattura", "186,66"},
        {"memVeicolo", "Furgone "},
        {"memMarca", "C"},
        {"memColore", "Sede di Forlì"},
        {"memImmatricolazione", "Sede di Ravenna"},
        {"memAlimentazione", "Gasolio"},
        {"memTarga", "9"},
    };
}

// Builds the bare layout with documento(), then fills it with compila, which asks for each control
// by name. QHash::value returns an empty string for a name that is not in the map, so an empty map
// stands for an editor with every control blank. A null QImage is passed when the test does not
// care about the logo.
report::Report compilato(const Controlli &c, const QImage &logo = QImage())
{
    report::Report rep = preventivi::documento();
    preventivi::compila(rep, [&](const QString &nome) { return c.value(nome); }, logo);
    return rep;
}

QString testo(const report::Report &rep, const char *nome)
{
    const report::TextObject *t = rep.text(QString::fromLatin1(nome));
    EXPECT_NE(t, nullptr) << nome;
    return t ? t->text() : QStringLiteral("<none>");
}

class DocumentoPreventivoTest : public testsupport::RotalisTest
{
};

TEST_F(DocumentoPreventivoTest, EveryTextIsItsPrefixAndTheTrimmedControls)
{
    const report::Report rep = compilato(preventivoCompleto());
    // Captions go in front of the trimmed value, so " 12/2026 " becomes "Preventivo n. 12/2026".
    // The city lines join CAP, city and province with single spaces: "47121", "Forlì" and "FC "
    // give "47121 Forlì FC". The issuer's VAT number and tax code share one line, separated by two
    // spaces. Rows 02 and 30 were left blank and must print nothing. "Spettabile", "TOT.
    // PREVENTIVO" and the CONAI notice are fixed titles that come from no control.
    const std::pair<const char *, const char *> attesi[] = {
        {"txtNumFatt", "Preventivo n. 12/2026"},
        {"txtData", "Data emissione:  03/03/2026"},
        {"txtDitta", "Rotalis Noleggi S.r.l."},
        {"txtViaDitta", "Via Emilia 12"},
        {"txtCittaDitta", "47121 Forlì FC"},
        {"txtIvaDitta", "P.IVA: 01234567890  C.F. 01234567890"},
        {"txtLibero01", "Tel. 0543 123456"},
        {"txtLibero02", "info@rotalis.it"},
        {"txtCliente", "Bianchi Laura"},
        {"txtViaCliente", "Corso Mazzini 7"},
        {"txtCittaCliente", "48121 Ravenna RA"},
        {"txtIvaCliente", "P.IVA: 09876543210"},
        {"txtCodFiscCliente", "C.F. BNCLRA80A41H199X"},
        {"txtRiferimenti", "Sig.ra Bianchi [ufficio acquisti]"},
        {"txtPagamento", "Pagamento: Bonifico a 30 giorni"},
        {"txtBanca", "Banca d'appoggio: Banca di Romagna"},
        {"txtIban", "IBAN: IT60X0542811101000000123456"},
        {"txtNote", "Note: Prezzi validi 30 giorni"},
        {"txtQuant01", "2"},
        {"txtCodice01", "Giornaliera"},
        {"txtDesc01", "Noleggio furgone 9 posti"},
        {"txtPrezzo01", "85,00"},
        {"txtPercSconto01", "10"},
        {"txtImporto01", "153,00"},
        {"txtQuant02", ""},
        {"txtImporto30", ""},
        {"txtVeicolo", "Tipo veicolo:  Furgone"},
        {"txtMarca", "Classe:  C"},
        {"txtColore", "Ritiro:  Sede di Forlì"},
        {"txtImmatricolazione", "Riconsegna:  Sede di Ravenna"},
        {"txtAlimentazione", "Alimentazione:  Gasolio"},
        {"txtTarga", "Posti:  9"},
        {"titSpettabile", "Spettabile"},
        {"titTotFattura", "TOT. PREVENTIVO"},
        {"titConai", "CONTRIBUTI CONAI E SIAE ASSOLTI OVE DOVUTO."},
    };
    // The expected text goes through fromUtf8 so that "Forlì" compares by characters, not by
    // bytes.
    for (const auto &[nome, atteso] : attesi)
        EXPECT_EQ(testo(rep, nome), QString::fromUtf8(atteso)) << nome;
    // The totals as the editor's labels show them, computed by nobody here.
    for (const char *nome :
         {"txtTotImponibile", "txtPercIva", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura"})
        EXPECT_EQ(testo(rep, nome), preventivoCompleto().value(nome)) << nome;
}

TEST_F(DocumentoPreventivoTest, VatNumberAndTaxCodeLinesOfIssuerAndCustomer)
{
    struct Caso
    {
        const char *ivaDitta, *cfDitta, *ivaCliente, *cfCliente;
        const char *rigaDitta, *rigaIvaCliente, *rigaCfCliente;
    };
    // Each case sets the issuer's VAT number and tax code and the customer's VAT number and tax
    // code, then gives the issuer line and the two customer lines it expects. The issuer line
    // always keeps both captions: with both values empty it is "P.IVA: " + "" + "  C.F. " + "". A
    // customer line appears only when its trimmed value is not empty, so "   " as the customer's
    // VAT number gives an empty line, not a caption standing alone.
    const Caso casi[] = {
        {"01234567890", "RSSMRA70A01D704Z", "09876543210", "BNCLRA80A41H199X", "P.IVA: 01234567890  C.F. RSSMRA70A01D704Z",
         "P.IVA: 09876543210", "C.F. BNCLRA80A41H199X"},
        // Neither: the issuer's line keeps its captions, the customer's lines stay blank.
        {"", "", "", "", "P.IVA:   C.F. ", "", ""},
        {"", "RSSMRA70A01D704Z", "   ", "BNCLRA80A41H199X", "P.IVA:   C.F. RSSMRA70A01D704Z", "",
         "C.F. BNCLRA80A41H199X"},
        {"01234567890", " ", "09876543210", "  ", "P.IVA: 01234567890  C.F. ", "P.IVA: 09876543210", ""},
    };
    // Each case starts from the complete quote, so only these four controls differ between cases.
    for (const Caso &c : casi) {
        Controlli q = preventivoCompleto();
        q["txtIvaDitta"] = c.ivaDitta;
        q["txtCodFiscDitta"] = c.cfDitta;
        q["txtIvaCliente"] = c.ivaCliente;
        q["txtCodFiscCliente"] = c.cfCliente;
        const report::Report rep = compilato(q);
        EXPECT_EQ(testo(rep, "txtIvaDitta"), c.rigaDitta);
        EXPECT_EQ(testo(rep, "txtIvaCliente"), c.rigaIvaCliente);
        EXPECT_EQ(testo(rep, "txtCodFiscCliente"), c.rigaCfCliente);
    }
}

TEST_F(DocumentoPreventivoTest, AnEmptyEditorLeavesEveryCaptionAndItsBlanks)
{
    // Nothing is checked: an empty quote still makes the document.
    const report::Report rep = compilato({});
    // Separators stay even when every value is empty. The city line is CAP + " " + city + " " +
    // province, so three empty values leave two spaces. "Posti:" keeps its two trailing spaces.
    // The total has no caption and prints empty.
    EXPECT_EQ(testo(rep, "txtNumFatt"), "Preventivo n. ");
    EXPECT_EQ(testo(rep, "txtCittaDitta"), "  ");
    EXPECT_EQ(testo(rep, "txtCittaCliente"), "  ");
    EXPECT_EQ(testo(rep, "txtNote"), "Note: ");
    EXPECT_EQ(testo(rep, "txtTarga"), "Posti:  ");
    EXPECT_EQ(testo(rep, "txtTotFattura"), "");
}

TEST_F(DocumentoPreventivoTest, OnlyTheLastItemLineFilledPrintsInTheLastRow)
{
    Controlli q;
    q["txtQuant30"] = "1";
    q["txtDesc30"] = "Seggiolino per bambini";
    q["txtImporto30"] = "15,00";
    const report::Report rep = compilato(q);
    // The names use two-digit zero padding: "txtQuant" with 5 gives "txtQuant05". ASSERT_NE stops
    // the test before a missing object would be dereferenced.
    for (int n = 1; n <= 29; ++n)
        for (const char *col : {"txtQuant", "txtCodice", "txtDesc", "txtPrezzo", "txtPercSconto", "txtImporto"}) {
            const QString nome = QStringLiteral("%1%2").arg(col).arg(n, 2, 10, QChar('0'));
            ASSERT_NE(rep.text(nome), nullptr) << nome.toStdString();
            EXPECT_EQ(rep.text(nome)->text(), "") << nome.toStdString();
        }
    EXPECT_EQ(testo(rep, "txtDesc30"), "Seggiolino per bambini");
    // Row 30 starts 233 mm below the 10 mm margin, at 243. Row 01 is at 98, so 29 steps of 5 mm
    // reach 243. Each row is 4.5 mm tall, so row 30 ends at 247.5.
    EXPECT_EQ(rep.text("txtDesc30")->rect.top(), 10 + 233.0);
    EXPECT_EQ(rep.text("txtImporto30")->rect.bottom(), 10 + 233 + 4.5);
}

TEST_F(DocumentoPreventivoTest, OnePageOfFixedPlacesThatNeverWraps)
{
    const report::Report rep = compilato(preventivoCompleto());
    ASSERT_EQ(rep.pageCount(), 1);
    EXPECT_EQ(rep.name(), "Preventivo");
    EXPECT_EQ(rep.page(0).orientation, report::Orientation::Portrait);
    // Places are given inside the 10 mm margins.
    EXPECT_EQ(rep.shape("shpGabbia")->rect, QRectF(11, 11, 188, 275));
    EXPECT_EQ(rep.text("txtQuant01")->rect, QRectF(14, 98, 13, 4.5));
    // The mask drops the vertical flags, so only the horizontal alignment is compared: prices
    // right-aligned, discount percentages centred.
    EXPECT_EQ(rep.text("txtPrezzo01")->alignment & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(rep.text("txtPercSconto01")->alignment & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // The column rules run through all thirty rows.
    for (const char *regola : {"linSepara05", "linSepara06", "linSepara07", "linSepara08", "linSepara09"}) {
        // The rules run from 91.5 to 248.5 mm. Row 30 ends at 247.5 mm, so the GE check holds with
        // 1 mm to spare.
        const QLineF l = rep.line(regola)->line();
        EXPECT_EQ(l.y1(), 91.5) << regola;
        EXPECT_EQ(l.y2(), 91.5 + 157) << regola;
        EXPECT_GE(l.y2(), rep.text("txtQuant30")->rect.bottom()) << regola;
    }
    EXPECT_EQ(rep.text("txtTotFattura")->font.bold(), true);
    EXPECT_EQ(rep.shape("shpNumFatt")->fill, QColor(0xE6, 0xE6, 0xFA));
    EXPECT_EQ(rep.text("titTotFattura")->fill, QColor(0xFF, 0xA5, 0x00));
    // Every text object has word wrap off, and both corners of every object lie on a 210 × 297 mm
    // portrait sheet.
    for (const auto &obj : rep.page(0).objects()) {
        if (obj->kind() == report::Object::Kind::Text)
            EXPECT_FALSE(static_cast<const report::TextObject *>(obj.get())->wordWrap) << obj->name.toStdString();
        const QRectF carta(0, 0, 210, 297);
        EXPECT_TRUE(carta.contains(obj->rect.topLeft()) && carta.contains(obj->rect.bottomRight()))
            << obj->name.toStdString();
    }
    // However long the texts, the document stays one page.
    Controlli lungo = preventivoCompleto();
    // These are the longest values the record can hold: 250 characters for the note and 55 for a
    // description. paperPageCount counts the printed result rather than the layout's page list.
    lungo["txtNote"] = QString(250, u'N');
    lungo["txtDesc05"] = QString(55, u'D');
    EXPECT_EQ(report::paperPageCount(compilato(lungo)), 1);
}

TEST_F(DocumentoPreventivoTest, TheLogoFitsItsBoxAtTheTopLeftCorner)
{
    struct Caso
    {
        QSize pixel;
        QRectF atteso;
    };
    // The box's top-left corner is at (13, 14) and it is 77 mm wide and 38 mm high; the image is
    // scaled keeping its aspect ratio until one limit is reached. For 297×184 the height limit
    // comes first, giving a width of 38·297/184 ≈ 61.3, which is under 77. For 400×100 the width
    // limit comes first, giving a height of 77·100/400 = 19.25.
    const Caso casi[] = {
        {QSize(297, 184), QRectF(13, 14, 38.0 * 297 / 184, 38)}, // the built-in logo's proportions
        {QSize(400, 100), QRectF(13, 14, 77, 19.25)},             // a wide logo
    };
    for (const Caso &c : casi) {
        QImage logo(c.pixel, QImage::Format_RGB32);
        logo.fill(Qt::blue);
        const report::Report rep = compilato({}, logo);
        const report::PictureObject *img = rep.picture("imgLogo");
        // The picture holds the image as given. Sizes are compared with EXPECT_NEAR because the
        // width comes from a floating-point division.
        EXPECT_EQ(img->image, logo);
        EXPECT_NEAR(img->rect.left(), c.atteso.left(), 1e-9);
        EXPECT_NEAR(img->rect.top(), c.atteso.top(), 1e-9);
        EXPECT_NEAR(img->rect.width(), c.atteso.width(), 1e-9);
        EXPECT_NEAR(img->rect.height(), c.atteso.height(), 1e-9);
    }
}

// Waits up to 20 seconds. A failed start, a timeout or a non-zero exit code all return an empty
// string, so the contains() checks that follow fail instead of hanging.
QString eseguito(const QString &programma, const QStringList &argomenti)
{
    QProcess p;
    p.start(programma, argomenti);
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(DocumentoPreventivoTest, ThePdfReadsBackOnOnePageTitledAndSubjectPreventivo)
{
    Controlli q = preventivoCompleto();
    // The customer's VAT number is left blank, so exactly one "P.IVA:" caption, the issuer's, can
    // appear in the extracted text.
    q["txtIvaCliente"] = "";
    q["txtDesc30"] = "Seggiolino per bambini";
    const QString pdf = file("Preventivo.pdf");
    // The export runs before the skip, so it is checked even on machines without the command-line
    // tools.
    ASSERT_TRUE(report::exportPdf(compilato(q), pdf));
    if (QStandardPaths::findExecutable("pdftotext").isEmpty() || QStandardPaths::findExecutable("pdfinfo").isEmpty())
        GTEST_SKIP() << "poppler-utils not installed";
    const QString letto = eseguito("pdftotext", {"-enc", "UTF-8", pdf, "-"});
    for (const char *atteso :
         {"Preventivo n. 12/2026", "Spettabile", "Bianchi Laura", "48121 Ravenna RA", "C.F. BNCLRA80A41H199X",
          "47121 Forlì FC", "Sig.ra Bianchi [ufficio acquisti]", "Noleggio furgone 9 posti", "Seggiolino per bambini",
          "TOT. PREVENTIVO", "186,66", "Tipo veicolo:", "Banca d'appoggio: Banca di Romagna",
          "CONTRIBUTI CONAI E SIAE ASSOLTI OVE DOVUTO."})
        EXPECT_TRUE(letto.contains(QString::fromUtf8(atteso))) << atteso << "\n" << letto.toStdString();
    EXPECT_EQ(letto.count("P.IVA:"), 1) << "a customer without VAT number has no caption alone";
    // pdftotext ends each page with a form feed, so one '\f' means one page.
    EXPECT_EQ(letto.count(QChar('\f')), 1);
    const QString info = eseguito("pdfinfo", {pdf});
    // pdfinfo prints the document's metadata as "Title:" and "Subject:" lines; the regex allows
    // any run of padding before the value.
    EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+Preventivo\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Subject:\\s+Preventivo\\n"))) << info.toStdString();
}

} // namespace
