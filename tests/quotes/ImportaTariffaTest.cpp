/*
 * Exercises the dialog that imports a tariff from the archive into a quote. The search applies the
 * dialog's ten filter boxes and lists the matches sorted by code. A double-click writes the chosen
 * tariff into one quote line and the vehicle fields, and the tag in lblMemory picks which line.
 * The helpers write tariff records to the archive and fill the filter boxes in order. They return
 * the code taken from the first 20 characters of each listed line.
 */
#include "QuoteListsFixture.h"

#include "quotes/frmImportaTariffa.h"
#include "tariffs/TariffaRecord.h"

#include <QTest>

using namespace preventivi;
using quotelists::pieno;

namespace {

TariffaRecord tariffa(const QString &codice, const QString &tipo, const QString &alimentazione = QString())
{
    TariffaRecord t{};
    t.Codice.set(codice);
    t.Tariffa.set(tipo);
    t.Descrizione.set("Noleggio " + codice);
    t.Importo.set("45,5");
    t.Veicolo.set("Autovettura");
    t.Classe.set("B");
    // An empty alimentazione falls back to "Benzina", so only tests that need another fuel pass
    // one.
    t.Alimentazione.set(alimentazione.isEmpty() ? QStringLiteral("Benzina") : alimentazione);
    t.Posti.set("5");
    t.Ritiro.set("Presso la sede");
    t.Riconsegna.set("Presso la sede");
    return t;
}

} // namespace

class ImportaTariffaTest : public QuoteListsTest
{
protected:
    // An ASSERT here returns only from the helper, not from the calling test.
    void archivia(const std::vector<TariffaRecord> &tariffe)
    {
        TypedRecordFile<TariffaRecord> f(tariffe::archivePath());
        ASSERT_TRUE(f.open());
        for (const TariffaRecord &t : tariffe)
            ASSERT_TRUE(f.append(t));
    }
    // The import with the filters in their order, as typed: the codes listed.
    QStringList cerca(const QStringList &filtri, QString *trovate = nullptr)
    {
        TfrmImportaTariffa dlg(w);
        dlg.show();
        // The order of the boxes gives each index of filtri its meaning. Index 2 is the code and
        // index 6 is the fuel, as the cases in the filter test use them.
        QLineEdit *caselle[] = {dlg.txtTariffa,  dlg.txtDescrizione,   dlg.txtCodice,  dlg.txtConteggio,
                                dlg.txtVeicolo,  dlg.txtClasse,        dlg.txtAlimentazione, dlg.txtPatente,
                                dlg.txtListino,  dlg.txtNote};
        for (int i = 0; i < filtri.size(); ++i)
            caselle[i]->setText(filtri[i]);
        dlg.btnCercaClick();
        if (trovate)
            *trovate = dlg.lblTrovate->text();
        QStringList codici;
        for (const QString &l : dlg.lines())
            codici << text::trim(l.left(20));
        return codici;
    }
};

TEST_F(ImportaTariffaTest, TheTagFillsExactlyItsLineAndTheVehicleLabels)
{
    // A tariff type of 30 characters and pick-up terms of 60 arrive whole.
    TariffaRecord scelta = tariffa("T02", "Settimanale con chilometraggio");
    // The description has blanks around it, and the test expects it trimmed into txtDesc07.
    scelta.Descrizione.set("  Utilitaria sette giorni ");
    scelta.Importo.set("310,5");
    scelta.Ritiro.set(QString(60, u'r'));
    scelta.Riconsegna.set("In aeroporto");
    scelta.Alimentazione.set("Elettricità");
    scelta.Classe.set("C");
    scelta.Veicolo.set("Furgone");
    scelta.Posti.set("3");
    archivia({tariffa("T01", "Giornaliera"), scelta});

    struct Caso
    {
        const char *tag;
        bool scritto;
    } casi[] = {{"pre_art_07", true}, {"  pre_art_07 ", true}, {"PRE_ART_07", false}, {"pre_art_7", false},
                {"pre_art_31", false}, {"preventivi", false}, {"", false}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.tag);
        // The quote is reloaded for each case so one case's writes do not carry into the next.
        // stato() then snapshots the baseline that the expected map starts from.
        w->CaricaPreventivo(toRecord(pieno()), 4);
        QMap<QString, QString> atteso = stato();
        if (c.scritto) {
            atteso["txtCodice07"] = "Settimanale con chilometraggio";
            atteso["txtDesc07"] = "Utilitaria sette giorni";
            atteso["txtPrezzo07"] = "310,5";
            atteso["memVeicolo"] = "Furgone";
            atteso["memMarca"] = "C";
            atteso["memColore"] = QString(60, u'r');
            atteso["memImmatricolazione"] = "In aeroporto";
            atteso["memAlimentazione"] = "Elettricità";
            atteso["memTarga"] = "3";
        }
        TfrmImportaTariffa dlg(w);
        dlg.lblMemory->setText(QString::fromUtf8(c.tag));
        dlg.show();
        dlg.btnCercaClick();
        // Row 1 is T02, because T01 sorts before it by code.
        ASSERT_EQ(dlg.lineCount(), 2);
        dlg.selectRow(1);
        dlg.lstRecordsDblClick();
        EXPECT_EQ(stato(), atteso);
        EXPECT_TRUE(dlg.isHidden());
        EXPECT_TRUE(messages.empty());
    }
}

TEST_F(ImportaTariffaTest, TheLinePictureOpensTheImportWithItsTag)
{
    archivia({tariffa("T01", "Giornaliera")});
    w->CaricaPreventivo(toRecord(pieno()), 1);
    QString nome, titolo, tag;
    modalScript.push_back([&](QDialog *d) {
        auto *dlg = static_cast<TfrmImportaTariffa *>(d);
        nome = dlg->objectName();
        titolo = dlg->windowTitle();
        tag = dlg->lblMemory->text();
        dlg->show();
        dlg->btnCercaClick();
        dlg->selectRow(0);
        dlg->lstRecordsDblClick();
        return dlg->result();
    });
    w->vaiAPagina(6);
    // The picture on row 30 opens the dialog modally with tag "pre_art_30". Only the tariff
    // columns change: the quantity 290 loaded from the quote stays.
    QTest::mouseClick(ctl<QToolButton>("impMag30"), Qt::LeftButton);
    EXPECT_EQ(nome, "frmImportaTariffa");
    EXPECT_EQ(titolo, " Importa tariffa da listino");
    EXPECT_EQ(tag, "pre_art_30");
    EXPECT_EQ(text("txtCodice30"), "Giornaliera");
    EXPECT_EQ(text("txtQuant30"), "290"); // the rest of the line stays
    EXPECT_EQ(text("txtCodice01"), "1");
}

TEST_F(ImportaTariffaTest, FiltersAreSoughtAsTypedAndTheListFollowsTheCodes)
{
    // The expected order A02, T02, t03, T10 puts t03 between the two capital-T codes, so codes
    // sort without regard to ASCII case.
    archivia({tariffa("T10", "Mensile"), tariffa("A02", "GIORNALIERA"), tariffa("t03", "giornaliera"),
              tariffa("T02", "Settimanale", "Elettricità")});
    struct Caso
    {
        QStringList filtri;
        QStringList attesi;
    } casi[] = {
        {{}, {"A02", "T02", "t03", "T10"}},
        {{"gio"}, {"A02", "t03"}},
        {{"Mensile "}, {}},                                   // a trailing blank is sought too
        {{"  ", "", "t"}, {"T02", "t03", "T10"}},             // blanks only: not in force
        {{"", "", "", "", "", "", "ELETTRICITÀ"}, {}},         // accented capitals are not folded
        {{"", "", "", "", "", "", "elettricità"}, {"T02"}},
        {{"giornaliera", "", "a"}, {"A02"}},                  // both filters must hit
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.filtri.join('|').toStdString());
        EXPECT_EQ(cerca(c.filtri), c.attesi);
    }
    QString trovate;
    cerca({"Mensile"}, &trovate);
    // The count label reports the matches of the last search, here the single T10.
    EXPECT_EQ(trovate, "Il presente riepilogo contiene 1 schede");
}
