/*
 * Tests the tariff archive export. Records are appended to the archive and the export window is
 * driven from the modal script. The Tariffario.xls it writes is then compared byte for byte with a
 * document built from the expected header and rows. A further test checks which export columns
 * accept typing.
 */
#include "common/RecordFile.h"
#include "platform/Cp1252.h"
#include "support/ExpectedExcel.h"
#include "support/TestSupport.h"
#include "tariffs/ListinoTariffe.h"
#include "tariffs/frmExpTariffario.h"
#include "tariffs/frmTariffario.h"

#include <QApplication>
#include <QFile>
#include <QTableView>
#include <QToolButton>

namespace {

// The document as the export must write it, built piece by piece.
QByteArray documento(const std::vector<QStringList> &righe)
{
    // There are 25 columns, in the order and with the widths the export writes. expectedExcel pads
    // any row shorter than this with empty cells.
    static const std::vector<std::pair<const char *, int>> header = {
        {"Tariffa", 250}, {"Descrizione", 300}, {"Codice", 200}, {"Importo unitario", 200},
        {"Criterio conteggio", 300}, {"Criterio calcolo eccedenza", 300}, {"Tipo veicolo", 250}, {"Classe", 250},
        {"Alimentazione", 250}, {"Posti", 150}, {"Modalità di ritiro", 300}, {"Modalità di riconsegna", 300},
        {"Listino di appartenenza", 250}, {"Prezzo in listino", 200}, {"Descrizione in listino", 300},
        {"Modalità di pagamento", 250}, {"Banca d'appoggio", 250}, {"Cauzione", 250}, {"IBAN", 250},
        {"Intestatario C/C", 250}, {"Note", 300}, {"Patente", 200}, {"Documenti richiesti", 300},
        {"Assicurazioni", 300}, {"Altri requisiti", 300},
    };
    return testsupport::expectedExcel(QStringLiteral("Tariffario Noleggi"), header, righe);
}

class ExpTariffarioTest : public testsupport::RotalisTest
{
protected:
    QByteArray esporta()
    {
        // The first box shown gets Yes and the second gets No. The small-archive test checks that
        // exactly two boxes appear and that the first one is a Confirmation.
        answers = {platform::MsgAnswer::Yes, platform::MsgAnswer::No};
        modalScript.push_back([](QDialog *d) {
            auto *dlg = static_cast<TfrmExpTariffario *>(d);
            dlg->show();
            // ROTALIS_SHOTS names a folder for a screenshot of the export window; without it
            // nothing is saved.
            if (qEnvironmentVariableIsSet("ROTALIS_SHOTS")) {
                dlg->resize(1100, 500);
                dlg->grab().save(qEnvironmentVariable("ROTALIS_SHOTS") + "/frmExpTariffario.png");
            }
            // The export starts from inside the modal step, while the window is shown.
            dlg->cmdEsportaClick();
            return 0;
        });
        frm.cmdEsportaClick();
        // The export file is expected in the test's program folder.
        QFile f(file("Tariffario.xls"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    TfrmTariffario frm;
};

} // namespace

TEST_F(ExpTariffarioTest, SmallArchiveIsExportedByteForByte)
{
    TariffaRecord a{};
    a.Tariffa.set("Giornaliera");
    a.Descrizione.set("Utilitaria <città> & dintorni");
    a.Codice.set("T01");
    a.Importo.set("45,00");
    a.Banca.set("Banca d'Italia");
    a.Cauzione.set(""); // an empty deposit stays empty
    a.Iban.set("IT60X0542811101000000123456");
    // File01 appears in no column of the expected document.
    a.File01.set("non_esportato.pdf");
    TariffaRecord b{};
    b.Tariffa.set("Oraria");
    b.Codice.set("T02");
    b.PrezzoList.set("7,5");
    b.Requisiti.set("Età minima 21 anni");
    {
        TypedRecordFile<TariffaRecord> f(tariffe::archivePath());
        ASSERT_TRUE(f.open());
        ASSERT_TRUE(f.append(a));
        ASSERT_TRUE(f.append(b));
    }
    // The markup characters of record a appear escaped. Row a ends at IBAN (19 cells) and row b at
    // Altri requisiti (25 cells); expectedExcel fills the missing cells with empty ones.
    const QByteArray atteso = documento({
        {"Giornaliera", "Utilitaria &lt;città&gt; &amp; dintorni", "T01", "45,00", "", "", "", "", "", "", "", "",
         "", "", "", "", "Banca d'Italia", "", "IT60X0542811101000000123456"},
        {"Oraria", "", "T02", "", "", "", "", "", "", "", "", "", "", "7,5", "", "", "", "", "", "", "", "", "",
         "", QStringLiteral("Età minima 21 anni")},
    });
    EXPECT_EQ(esporta(), atteso);
    EXPECT_EQ(dialogsShown, std::vector<QString>{"frmExpTariffario"});
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].kind, platform::MsgKind::Confirmation);
    EXPECT_TRUE(opened.empty());
}

TEST_F(ExpTariffarioTest, EmptyArchiveExportsTenEmptyRows)
{
    // With no records, the export still writes ten rows of 25 empty cells each.
    EXPECT_EQ(esporta(), documento(std::vector<QStringList>(10)));
}

TEST(ExpTariffario, ColumnsThatAcceptTyping)
{
    QStringList modificabili;
    // The editable columns are collected in the order impostazioni lists them.
    for (const auto &c : TfrmExpTariffario::impostazioni().columns)
        if (c.editable)
            modificabili << c.header;
    EXPECT_EQ(modificabili, QStringList({"Criterio calcolo eccedenza", "Prezzo in listino", "Modalità di pagamento",
                                         "Banca d'appoggio", "Cauzione", "IBAN", "Note", "Patente",
                                         "Documenti richiesti"}));
}
