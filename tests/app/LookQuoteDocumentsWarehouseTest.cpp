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

const QColor giallo{0xFF, 0xFF, 0x00};
const QColor blu{0x00, 0x00, 0x80}; // navy

// The control takes the focus, as a click or Tab gives it.
void fuoco(QWidget *f, const char *nome)
{
    if (QWidget *c = controllo(f, nome)) {
        f->activateWindow();
        c->setFocus(Qt::TabFocusReason);
        testsupport::processEvents();
        EXPECT_TRUE(c->hasFocus()) << nome;
    }
}

// Each box, with the focus, framed by its yellow focus rectangle.
Verifica evidenziati(std::vector<const char *> nomi)
{
    return {"yellow focus rectangles", [nomi](QWidget *f) {
                for (const char *n : nomi) {
                    SCOPED_TRACE(n);
                    fuoco(f, n);
                    banda({n}, giallo).fai(f);
                }
            }};
}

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

// A list's lines drawn in this colour (the list holds at least one).
Verifica righe(const char *nome, QColor atteso)
{
    return {std::string("lines of ") + nome + " in " + nomeColore(atteso), [nome, atteso](QWidget *f) {
                auto *v = qobject_cast<QAbstractItemView *>(controllo(f, nome));
                ASSERT_TRUE(v && v->model()) << nome;
                ASSERT_GT(v->model()->rowCount(), 0) << nome << " shows no line";
                const QVariant c = v->model()->index(0, 0).data(Qt::ForegroundRole);
                const QColor visto = c.canConvert<QColor>() ? c.value<QColor>() : v->palette().color(QPalette::Text);
                EXPECT_TRUE(vicini(visto, atteso)) << nome << "'s lines are drawn in " << nomeColore(visto);
            }};
}

// A grid whose rows alternate their background: two rows one under the
// other are drawn on different colours.
Verifica righeAlterne(const char *nome)
{
    return {std::string("alternating rows of ") + nome, [nome](QWidget *f) {
                auto *v = qobject_cast<QAbstractItemView *>(controllo(f, nome));
                ASSERT_TRUE(v && v->model()) << nome;
                ASSERT_GE(v->model()->rowCount(), 3) << nome;
                const QImage img = v->viewport()->grab().toImage();
                // Rows 1 and 2, clear of the current cell and of any text.
                auto sfondo = [&](int riga) {
                    const QRect r = v->visualRect(v->model()->index(riga, 1));
                    return img.pixelColor(r.right() - 3, r.center().y());
                };
                EXPECT_FALSE(vicini(sfondo(1), sfondo(2), 0))
                    << nome << ": rows 1 and 2 both on " << nomeColore(sfondo(1));
            }};
}

// A window's background shaded from `alto` at its top to `basso` at its foot.
Verifica sfumatura(QColor alto, QColor basso)
{
    return {"gradient " + nomeColore(alto) + " to " + nomeColore(basso), [alto, basso](QWidget *f) {
                const QImage img = f->grab().toImage();
                const QColor su = img.pixelColor(2, 0), giu = img.pixelColor(2, img.height() - 1);
                EXPECT_TRUE(vicini(su, alto)) << "the window's top is " << nomeColore(su);
                EXPECT_TRUE(vicini(giu, basso)) << "the window's foot is " << nomeColore(giu);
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
         {fondo({"panInfo"}, blu), righeAlterne("grdRecords"),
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
                         ::testing::ValuesIn(indici(finestre().size())),
                         [](const ::testing::TestParamInfo<std::size_t> &info) {
                             return std::string(finestre()[info.param].nome);
                         });

} // namespace
