/*
 * Tests exporting the vehicle archive from the fleet editor to Parco_Automezzi.xls. The expected
 * file is built from the 25 column headings and widths plus the row values. esporta scripts the
 * export dialog, lets a caller edit its grid, presses export and reads the file back. Cases cover
 * escaping, the ten empty rows of an empty archive, a plate corrected in the grid that changes the
 * export but not the archive, and the read-only columns.
 */
#include "FleetTestUtil.h"
#include "support/ExpectedExcel.h"
#include "support/TestSupport.h"

#include "fleet/frmAutoparco.h"
#include "fleet/frmExpAutoparco.h"
#include "platform/Cp1252.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QTableView>

using namespace fleettest;

namespace {

// The spreadsheet file as the export must write it, built piece by piece.
QByteArray documento(const std::vector<QStringList> &righe)
{
    // Each pair is a heading and its column width, in the order the export writes them; the rows
    // passed in must use the same order.
    static const std::vector<std::pair<const char *, int>> header = {
        {"Tipo veicolo", 250}, {"Accessori", 350}, {"Marca", 250}, {"Modello", 250}, {"Targa", 200},
        {"Immatricolazione", 200}, {"Colore", 250}, {"Telaio", 250}, {"Pneumatici", 300}, {"Stato veicolo", 250},
        {"Km percorsi", 250}, {"Alimentazione", 250}, {"Cilindrata", 250}, {"kW", 250},
        {"Compatibilità ambientale", 250}, {"Centraline installate", 350}, {"Proprietario", 280},
        {"Tel. proprietario", 200}, {"Meccanico", 250}, {"Tel. meccanico", 200}, {"Scad. revisione", 200},
        {"Scad. tagliando", 200}, {"Scad. assicurazione", 200}, {"Scad. bollo", 200}, {"Note", 400},
    };
    return testsupport::expectedExcel(QStringLiteral("Parco Veicoli"), header, righe);
}

} // namespace

class ExpAutoparcoTest : public testsupport::RotalisTest
{
protected:
    void SetUp() override
    {
        RotalisTest::SetUp();
        // frmAutoparco points at the same editor and is reset to null in TearDown after the
        // delete, so it never outlives the form.
        frmAutoparco = editor = new TfrmAutoparco();
    }
    void TearDown() override
    {
        delete editor;
        frmAutoparco = nullptr;
        RotalisTest::TearDown();
    }
    // Opens the export from the editor; `edit` may type into the grid first.
    QByteArray esporta(std::function<void(TfrmExpAutoparco *)> edit = {})
    {
        // Yes confirms the export; the later question is answered No.
        answers = {platform::MsgAnswer::Yes, platform::MsgAnswer::No};
        // Runs in place of the dialog's modal loop, optionally edits the grid, then presses export
        // before closing.
        modalScript.push_back([edit](QDialog *d) {
            auto *dlg = static_cast<TfrmExpAutoparco *>(d);
            dlg->show();
            if (edit)
                edit(dlg);
            dlg->cmdEsportaClick();
            return 0;
        });
        editor->cmdEsporta->click();
        // If the file cannot be opened, the expectation fails and readAll returns empty bytes.
        QFile f(file("Parco_Automezzi.xls"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    TfrmAutoparco *editor = nullptr;
};

TEST_F(ExpAutoparcoTest, SmallArchiveIsExportedByteForByte)
{
    // The model holds <, > and &, which must come out as &lt;, &gt; and &amp;.
    AutomezzoRecord a = veicolo("Autovettura", "Fiat", "Panda <4x4> & co", "AB123CD", "Rossi");
    a.Accessori.set("Gancio traino");
    a.Chilometri.set("125000");
    a.Ambiente.set("Euro 6");
    a.Centraline.set("GPS");
    a.ScadBollo.set("31/12/2026");
    // Compagnia, Posti and File01 have no column, so their values must not appear in the file.
    a.Compagnia.set("non esportata");
    a.Posti.set("5");
    a.File01.set("libretto.pdf");
    AutomezzoRecord b = veicolo("Furgone", "Iveco", "Daily", "CD456EF");
    b.Note.set(QStringLiteral("Revisione già fatta"));
    scrivi({a, b});
    const QByteArray atteso = documento({
        {"Autovettura", "Gancio traino", "Fiat", "Panda &lt;4x4&gt; &amp; co", "AB123CD", "", "", "", "", "", "125000",
         "", "", "", "Euro 6", "GPS", "Rossi", "", "", "", "", "", "", "31/12/2026", ""},
        {"Furgone", "", "Iveco", "Daily", "CD456EF", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
         "", "", "", QStringLiteral("Revisione già fatta")},
    });
    EXPECT_EQ(esporta(), atteso);
    EXPECT_EQ(dialogsShown, std::vector<QString>{"frmExpAutoparco"});
    // One message per scripted answer; the first is the export confirmation.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].kind, platform::MsgKind::Confirmation);
}

TEST_F(ExpAutoparcoTest, EmptyArchiveExportsTenEmptyRowsAndIsCreated)
{
    // With no records, the sheet still holds ten empty rows, and the export creates the archive
    // file.
    EXPECT_EQ(esporta(), documento(std::vector<QStringList>(10)));
    EXPECT_TRUE(QFile::exists(autoparco::archivePath()));
}

TEST_F(ExpAutoparcoTest, APlateCorrectedInTheGridIsExportedButTheArchiveKeepsItsOwn)
{
    scrivi({veicolo("Auto", "Fiat", "Panda", "AB123CD")});
    const QByteArray out = esporta([](TfrmExpAutoparco *d) {
        QAbstractItemModel *m = d->grdRecords->model();
        // Grid columns sit one place after the heading list: Targa is heading 4 but grid column 5,
        // and Marca is heading 2 but column 3.
        EXPECT_TRUE(m->flags(m->index(0, 5)) & Qt::ItemIsEditable);  // "Targa"
        EXPECT_FALSE(m->flags(m->index(0, 3)) & Qt::ItemIsEditable); // "Marca"
        m->setData(m->index(0, 5), QStringLiteral("ZZ999ZZ"), Qt::EditRole);
    });
    EXPECT_TRUE(out.contains("ZZ999ZZ"));
    EXPECT_FALSE(out.contains("AB123CD"));
    // The archive read back still has the old plate; only the exported copy changed.
    EXPECT_EQ(leggi()[0].Targa.get(), "AB123CD");
}

TEST(ExpAutoparco, ElevenColumnsAreReadOnly)
{
    QStringList fixed;
    // Collects, in column order, the headings of the columns the settings mark as not editable.
    for (const auto &c : TfrmExpAutoparco::impostazioni().columns)
        if (!c.editable)
            fixed << c.header;
    // Targa is missing from this list, matching the editable plate column in the grid test.
    EXPECT_EQ(fixed, QStringList({"Tipo veicolo", "Accessori", "Marca", "Telaio", "Pneumatici", "Km percorsi",
                                  "Alimentazione", "Cilindrata", QStringLiteral("Compatibilità ambientale"),
                                  "Proprietario"}));
}
