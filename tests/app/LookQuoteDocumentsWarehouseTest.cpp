// The colours and text alignments of the quote's print, preview, PDF,
// search, vehicle data and export windows and of the warehouse windows, as
// the clerk sees them: each window opened through its real command, each
// colour read from the window as it is shown.
#include "app/AspettoFinestre.h"
#include "common/RecordFile.h"
#include "quotes/PreventivoRecord.h"
#include "warehouse/ArticoloRecord.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace {

using namespace aspetto;
using testsupport::ApriFinestre;
using testsupport::daAnno;
using testsupport::daApp;


// The alignment of the text typed into a drop-down box.
Verifica allineamentoDiscesa(std::vector<const char *> nomi, Qt::Alignment atteso)
{
    return {"drop-down alignment", [nomi, atteso](QWidget *f) {
                for (const char *n : nomi) {
                    auto *c = qobject_cast<QComboBox *>(controllo(f, n));
                    ASSERT_TRUE(c && c->lineEdit()) << n << " is no box with a drop-down list";
                    EXPECT_EQ(int(c->lineEdit()->alignment() & Qt::AlignHorizontal_Mask),
                              int(atteso & Qt::AlignHorizontal_Mask))
                        << n;
                }
            }};
}

// A quote of the year 2026 and an article with its stock value in the
// archives, so that the lists have a line to show.
ApriFinestre::Via conArchivi(ApriFinestre::Via via)
{
    return [via](ApriFinestre &t) {
        PreventivoRecord p{};
        p.NumPreventivo.set(QStringLiteral("1"));
        p.Data.set(QStringLiteral("12/12/2026"));
        p.Cliente.set(QStringLiteral("Rossi Mario"));
        TypedRecordFile<PreventivoRecord> anno(preventivi::archivePath(QStringLiteral("2026")));
        ASSERT_TRUE(anno.open() && anno.append(p));
        anno.close();
        ArticoloRecord a{};
        a.Codice.set(QStringLiteral("FLT-01"));
        a.Descrizione.set(QStringLiteral("Filtro olio"));
        a.Costo.set(QStringLiteral("5,00"));
        a.Giacenza.set(QStringLiteral("2"));
        a.Valore.set(QStringLiteral("10,00"));
        TypedRecordFile<ArticoloRecord> articoli(magazzino::archivePath());
        ASSERT_TRUE(articoli.open() && articoli.append(a));
        articoli.close();
        via(t);
    };
}

class LookQuoteDocumentsWarehouse : public Aspetto, public ::testing::WithParamInterface<std::size_t>
{
};

// The quote's print, preview and PDF dialogs: the white panel that holds
// the illustration, on a background shaded from blue (#427AA8) to white.
std::vector<Verifica> documento()
{
    return {fondo({"shpPannello"}, bianco),
            sfumatura(QColor(0x42, 0x7A, 0xA8), bianco)
    };
}

const std::vector<Finestra> &finestre()
{
    static const std::vector<Finestra> tutte = {
        {"frmStampaPrev", daAnno(5, {"cmdStampa"}), documento()},
        {"frmAnteprimaPrev", daAnno(5, {"cmdAnteprima"}), documento()},
        {"frmCrea_PDF_Prev", daAnno(5, {"cmdPDF"}), documento()},
        // The quote search: the filters' focus rectangles, then the lines.
        {"frmTrovaPreventivi", conArchivi(daAnno(5, {"cmdTrova"})),
         {evidenziati({"txtNumFatt", "txtData", "txtCliente", "txtViaCliente", "txtCittaCliente", "txtPagamento",
                       "txtIvaCliente", "txtCodFiscCliente", "txtRiferimenti", "txtNote"}),
          clic("btnCerca"), righe("lstRecords", nero)}},
        {"frmDatiVeicolo", daAnno(5, {"cmdDatiComputer"}),
         {evidenziati({"txtVeicolo", "txtMarca", "txtColore", "txtImmatricolazione", "txtAlimentazione", "txtTarga"})}},
        // The quote export: the navy status strip and the grid's rows.
        {"frmExpPreventivi", daAnno(5, {"cmdEsporta"}),
         {fondo({"panInfo"}, bluMarino), righeAlterne("grdRecords"),
          fondo({"cmdEsporta", "cmdGuida", "cmdEsci"}, bianco)
         }},

        // The warehouse editor: amounts to the right, stock and reorder level
        // in the middle, the VAT rate to the left, and every box framed in
        // yellow while it has the focus.
        {"frmMagazzino", daApp(6),
         {allineamento({"txtCosto", "txtValore", "txtPrezzo", "txtPrezzo_con_Iva"}, Qt::AlignRight),
          allineamento({"txtGiacenza", "txtSottoscorta"}, Qt::AlignHCenter),
          allineamentoDiscesa({"txtPercIva"}, Qt::AlignLeft),
          evidenziati({"txtCodice", "txtTipologia", "txtMarca", "txtModello", "txtDescrizione", "txtAccessori",
                       "txtFornitore", "txtRecapiti", "txtData", "txtDocumento", "txtOrdine", "txtGiacenza",
                       "txtSottoscorta", "txtCosto", "txtValore", "txtPrezzo", "txtPercIva", "txtPrezzo_con_Iva",
                       "txtCollocazione", "txtNote"})}},
        // The stock update: the white title band, the three numbers to the
        // right, the total in crimson.
        {"frmGiacenza", daApp(6, "btnAggiungi"),
         {fondo({"lblTitolo"}, bianco), allineamento({"txtGiacenza", "txtAggiunta", "txtTotale"}, Qt::AlignRight),
          colore({"txtTotale"}, cremisi)}},
        {"frmDatiPneumatici", daApp(6, "btnPneumatici"),
         {evidenziati({"txtConsumo", "txtAderenza", "txtRumore", "txtOnde"})}},
        {"frmExpMagazzino", daApp(6, "cmdEsporta"), {righeAlterne("grdRecords")}},
        // The inventory: the lines, and the total to the right.
        {"frmValoreTotale", conArchivi(daApp(6, "cmdWeb")),
         {righe("lstRecords", nero), allineamento({"lblTotale"}, Qt::AlignRight)}},
    };
    return tutte;
}

TEST_P(LookQuoteDocumentsWarehouse, EachControlShowsTheColoursItsWindowGives)
{
    controlla(finestre()[GetParam()]);
}

INSTANTIATE_TEST_SUITE_P(QuoteDocumentsWarehouse, LookQuoteDocumentsWarehouse,
                         indici(finestre().size()),
                         [](const ::testing::TestParamInfo<std::size_t> &info) {
                             return testsupport::nomeRiga(finestre(), info.param);
                         });

} // namespace
