// The lists built as bytes and sorted by folded keys against the lines as
// they were built before, as texts: the same lines in the same order, each
// with its record, over archives of awkward records.
#include "bookings/Prenotazioni.h"
#include "common/ExportGrid.h"
#include "common/FindInList.h"
#include "common/ListLines.h"
#include "common/Money.h"
#include "contracts/ListaContratti.h"
#include "contracts/RiepilogoIncassi.h"
#include "customers/Clienti.h"
#include "fleet/ListeAutomezzi.h"
#include "planner/ElencoVeicoli.h"
#include "support/TestSupport.h"
#include "tariffs/ListinoTariffe.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

using namespace lists;

namespace {

// The line as a text, part after part, as the lists built it before.
class TextLine
{
public:
    // Trims the value with text::trim, then cuts it to width or pads it with blanks up to width.
    // For example, "Rossini" at width 4 gives "Ross", and "Ab" at width 4 gives "Ab  ".
    TextLine &col(const QString &value, int width)
    {
        const QString v = text::trim(value);
        m_s += v.size() >= width ? v.left(width) : v + QString(width - v.size(), u' ');
        return *this;
    }
    TextLine &joined(const QString &a, const QString &b, int width)
    {
        // The two parts are trimmed and joined by one blank, and col then trims the joined text
        // again and fits it to the width.
        return col(text::trim(a) + u' ' + text::trim(b), width);
    }
    // The text filled with blanks and cut, untrimmed.
    TextLine &fill(const QString &value, int width)
    {
        // Unlike col, this keeps leading blanks and control codes. For example, "Fiat" at width 6
        // becomes "Fiat" plus six blanks, cut to "Fiat  ".
        m_s += (value + QString(width, u' ')).left(width);
        return *this;
    }
    TextLine &label(const QString &literal)
    {
        m_s += literal;
        return *this;
    }
    TextLine &rest(const QString &value)
    {
        // The tail of the line has no width, only trimming.
        m_s += text::trim(value);
        return *this;
    }
    QString m_s;
};

// The ricontatta flag picks Questioni instead of Note for the tail; everything before it is the
// same.
QString oldCliente(const ClienteRecord &r, bool ricontatta)
{
    return TextLine()
        .joined(r.Cognome.get(), r.Nome.get(), 30)
        .label("  Tel. ")
        .col(r.Recapito.get(), 16)
        .label("  C.F. ")
        .col(r.CodFisc.get(), 16)
        .label("  Patente: ")
        .col(r.TipoPat.get(), 10)
        .label("  ")
        .rest(ricontatta ? r.Questioni.get() : r.Note.get())
        .m_s;
}

// Every part is filled untrimmed, and Chilometri is appended exactly as stored, with no width.
QString oldVeicolo(const AutomezzoRecord &r)
{
    return TextLine()
        .fill(r.Tipo.get(), 20)
        .label("  ")
        .fill(r.Marca.get() + u' ' + r.Modello.get(), 30)
        .label("  Targa: ")
        .fill(r.Targa.get(), 12)
        .label("  Titolare: ")
        .fill(r.Proprietario.get(), 30)
        .label("  Anno: ")
        .fill(r.Anno.get(), 10)
        .label("  Km: ")
        .label(r.Chilometri.get())
        .m_s;
}

// The planner chooser's vehicle line.
QString oldPianificatore(const AutomezzoRecord &r)
{
    // Here the plate is 14 wide where the vehicle list uses 12, and Posti and Alimentazione
    // replace the owner, year and km.
    return TextLine()
        .fill(r.Tipo.get(), 20)
        .label("  ")
        .fill(r.Marca.get() + u' ' + r.Modello.get(), 30)
        .label("  Targa: ")
        .fill(r.Targa.get(), 14)
        .label("  Posti: ")
        .fill(r.Posti.get(), 12)
        .label("  Alim. ")
        .label(r.Alimentazione.get())
        .m_s;
}

// Like the vehicle line, but the expiry and km are filled to 10 and the owner comes last,
// unpadded.
QString oldScadenza(const AutomezzoRecord &r)
{
    return TextLine()
        .fill(r.Tipo.get(), 20)
        .label("  ")
        .fill(r.Marca.get() + u' ' + r.Modello.get(), 30)
        .label("  Targa: ")
        .fill(r.Targa.get(), 12)
        .label("  Scad. ")
        .fill(r.ScadBollo.get(), 10)
        .label("  Km: ")
        .fill(r.Chilometri.get(), 10)
        .label("  Titolare: ")
        .label(r.Proprietario.get())
        .m_s;
}

// Every part goes through col, so values are trimmed before they are fitted.
QString oldListino(const TariffaRecord &r)
{
    return TextLine()
        .col(r.DescList.get(), 55)
        .label("  Tariffa ")
        .col(r.Tariffa.get(), 14)
        .label("  ")
        .col(r.Veicolo.get(), 20)
        .label("  Cl. ")
        .col(r.Classe.get(), 12)
        .label("  Posti: ")
        .col(r.Posti.get(), 4)
        .label("  Prezzo: € ")
        .rest(r.PrezzoList.get())
        .m_s;
}

// Same pattern as the price-list line with more columns, ending with the trimmed Importo.
QString oldTariffa(const TariffaRecord &r)
{
    return TextLine()
        .col(r.Codice.get(), 20)
        .label("  Tariffa ")
        .col(r.Tariffa.get(), 14)
        .label("  ")
        .col(r.Descrizione.get(), 35)
        .label("  ")
        .col(r.Veicolo.get(), 25)
        .label("  Cl. ")
        .col(r.Classe.get(), 12)
        .label("  Posti: ")
        .col(r.Posti.get(), 5)
        .label("  € ")
        .rest(r.Importo.get())
        .m_s;
}

// DataRic is appended raw with no width, even though more parts follow it.
QString oldPrenotazione(const PrenotazioneRecord &r)
{
    return TextLine()
        .fill(r.Marca.get() + u' ' + r.Modello.get(), 26)
        .label("  Targa: ")
        .fill(r.Targa.get(), 12)
        .label("  ")
        .fill(r.Cliente.get(), 25)
        .label("  Tel. ")
        .fill(r.Recapito.get(), 15)
        .label("  Da: ")
        .fill(r.DataRit.get(), 10)
        .label("  Ore: ")
        .fill(r.OraRit.get(), 5)
        .label("  A: ")
        .label(r.DataRic.get())
        .label("  Ore: ")
        .fill(r.OraRic.get(), 5)
        .m_s;
}

// Number and date are joined with " del " and filled to 25 as a single untrimmed part; the
// remaining parts are trimmed.
QString oldContratto(const ContrattoRecord &r)
{
    return TextLine()
        .label("N. ")
        .fill(r.NumContratto.get() + " del " + r.Data.get(), 25)
        .label("  ")
        .col(r.Cliente.get(), 30)
        .label("  CF: ")
        .col(r.CodFisc.get(), 16)
        .label("  DAL: ")
        .col(r.DataInizio.get(), 10)
        .label("  AL: ")
        .col(r.DataFine.get(), 10)
        .label("  Targa: ")
        .col(r.Targa.get(), 12)
        .label("  Tot. € ")
        .rest(r.Totale.get())
        .m_s;
}

// Awkward field values: shared surnames in every case, accents, "€", the
// characters around the letters, bytes 0x80-0x9F, long texts, blanks and
// control codes at the ends, length bytes beyond the field.
class Awkward
{
public:
    // A fixed seed makes every run produce the same records.
    explicit Awkward(quint32 seed) : m_rng(seed) {}

    // Works for a field of any width N and chooses one of eight cases. The four cases that fall to
    // default take a pool entry unchanged, so half of the fields hold ordinary-looking text.
    template <int N>
    void operator()(FixedText<N> &f)
    {
        static const char *const pool[] = {
            "Rossi", "rossi", "ROSSI", "Rossì", "Rossi Mario", "Rossini", "Élan", "élan", "è", "€ 12,50", "[x]",
            "\\", "^_^", "`q`", "_a", "Zorro", "zorro", "a", "A", "0612345678", "Dell'Acqua", "d'Amico", "ÿ",
            "Ab", "AB", "ab ", "Via dei Mille 12, scala B, interno 7, piano terzo, citofono Rossi",
        };
        QByteArray bytes;
        switch (m_rng.bounded(8)) {
        case 0: // empty
            break;
        case 1: // raw bytes of any value
            // The length ranges from 0 to N inclusive.
            for (int i = int(m_rng.bounded(N + 1)); i > 0; --i)
                bytes.append(char(m_rng.bounded(256)));
            break;
        case 2: // bytes 0x80-0x9F inside a name
            bytes = "Ro";
            bytes.append(char(0x80 + m_rng.bounded(32)));
            bytes.append("ssi");
            break;
        case 3: { // blanks and control codes at the ends
            static const char ends[] = {' ', '\t', '\x01', '\x1f', '\0', ' '};
            bytes.append(ends[m_rng.bounded(6)]);
            // Pool entries are UTF-8 in the source and are stored as cp1252 bytes, as the records
            // hold them.
            bytes.append(cp1252::encode(QString::fromUtf8(pool[m_rng.bounded(int(std::size(pool)))])));
            bytes.append(ends[m_rng.bounded(6)]);
            break;
        }
        default:
            bytes = cp1252::encode(QString::fromUtf8(pool[m_rng.bounded(int(std::size(pool)))]));
        }
        // Anything longer than the field is cut; for example, the long address entry loses its
        // tail in narrow fields.
        const int n = std::min(int(bytes.size()), N);
        std::memset(f.data, 'x', N); // what lies beyond the counted bytes is never read
        std::memcpy(f.data, bytes.constData(), std::size_t(n));
        // One time in ten, the length byte is 255, past the field. Since the expected lines read
        // the field through get(), the byte lists must give what get() gives for such lengths.
        f.length = static_cast<unsigned char>(m_rng.bounded(10) == 0 ? 255 : n); // beyond the field at times
    }

private:
    QRandomGenerator m_rng;
};

class ListBytesTest : public testsupport::RotalisTest
{
protected:
    template <typename Rec>
    static void writeRecords(const QString &path, const std::vector<Rec> &records)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The records are written as their raw in-memory bytes, one after another, which is the
        // layout the list builders read back.
        f.write(reinterpret_cast<const char *>(records.data()), qint64(records.size() * sizeof(Rec)));
    }

    // Writes the records, builds the list as bytes and checks it against the
    // text lines sorted as before (equal lines in file order).
    template <typename Rec>
    void compare(const std::vector<Rec> &records, const LineOf<Rec> &line, const std::function<QString(const Rec &)> &old,
                 bool sorted = true)
    {
        // The same file name is reused on every call; writeRecords opens it with Truncate, so
        // nothing from an earlier call remains.
        const QString path = file("Prova.dat");
        writeRecords(path, records);
        // The order starts as the identity. The stable sort keeps equal lines in file order: if
        // records 3 and 7 give the same text, 3 stays before 7.
        std::vector<int> order(static_cast<std::size_t>(records.size()));
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = int(i);
        QStringList expected;
        for (const Rec &r : records)
            expected.append(old(r));
        if (sorted)
            std::stable_sort(order.begin(), order.end(),
                             [&](int a, int b) { return text::compareAZ(expected[a], expected[b]) < 0; });

        LineBuffer lines;
        // The filter accepts every record, so every record must give exactly one line.
        ASSERT_TRUE(buildLines<Rec>(path, [](const Rec &) { return true; }, line, sorted, lines));
        ASSERT_EQ(lines.size(), int(records.size()));
        int longest = 0;
        for (int i = 0; i < lines.size(); ++i) {
            const int k = order[std::size_t(i)];
            ASSERT_EQ(lines.text(i), expected[k]) << "line " << i;
            // Record numbers are 1-based: the record at place k in the vector is number k + 1.
            ASSERT_EQ(lines.record(i), k + 1) << "line " << i;
            longest = std::max(longest, int(expected[k].size()));
        }
        // longest() must equal the length of the longest expected line.
        EXPECT_EQ(lines.longest(), longest);
    }

    // The summary's expected rows as texts: the bookings that pass, stably
    // sorted on their keys compared with text::compareAZ; each the booking's
    // count among the listed ones in file order and its place in `records`.
    static std::vector<std::pair<int, std::size_t>> summaryAsTexts(
        const std::vector<PrenotazioneRecord> &records, const std::function<bool(const PrenotazioneRecord &)> &passes)
    {
        // Rows are numbered before sorting, counting only the passing bookings. For example, if
        // bookings 0, 2 and 5 pass, the rows are (1,0), (2,2) and (3,5).
        std::vector<std::pair<int, std::size_t>> rows;
        for (std::size_t i = 0; i < records.size(); ++i)
            if (passes(records[i]))
                rows.emplace_back(int(rows.size()) + 1, i);
        const auto key = [&](std::size_t i) {
            const PrenotazioneRecord &r = records[i];
            // The key is the trimmed text taken from DataRit, followed by GiornoRit, OreRit and
            // MinutiRit exactly as stored, with no padding.
            return text::trim(Estrai(r.DataRit.get(), 4, 2)) + r.GiornoRit.get() + r.OreRit.get() + r.MinutiRit.get();
        };
        std::stable_sort(rows.begin(), rows.end(),
                         [&](const auto &x, const auto &y) { return text::compareAZ(key(x.second), key(y.second)) < 0; });
        return rows;
    }

    template <typename Rec>
    std::vector<Rec> awkward(int n, quint32 seed, const std::function<void(Rec &, Awkward &)> &fill)
    {
        Awkward a(seed);
        // This second generator shares the seed but runs apart from the one in Awkward; it only
        // decides which records repeat earlier ones.
        QRandomGenerator copies(seed);
        std::vector<Rec> records(static_cast<std::size_t>(n));
        for (std::size_t i = 0; i < records.size(); ++i) {
            // After the first record, one in five is a copy of an earlier record (the index is
            // below i), so every archive holds equal lines whose order must stay stable.
            if (i > 0 && copies.bounded(5) == 0)
                records[i] = records[copies.bounded(quint32(i))]; // an equal line further on
            else
                fill(records[i], a);
        }
        return records;
    }
};

} // namespace

TEST_F(ListBytesTest, EveryListGivesTheOldLinesInTheOldOrder)
{
    // 1 000 records are read on one thread, 10 000 in parallel parts.
    for (int n : {1000, 10000}) {
        SCOPED_TRACE(n);
        // Each record type gets its own seed, so the archives differ.
        const auto clienti = awkward<ClienteRecord>(n, 1, [](ClienteRecord &r, Awkward &a) {
            a(r.Cognome), a(r.Nome), a(r.Recapito), a(r.CodFisc), a(r.TipoPat), a(r.Note), a(r.Questioni);
        });
        // The same archive is listed twice, differing only in the tail field.
        compare<ClienteRecord>(clienti, [](const ClienteRecord &r, ListLine &l) { clienti::rigaCliente(r, l); },
                               [](const ClienteRecord &r) { return oldCliente(r, false); });
        compare<ClienteRecord>(clienti, [](const ClienteRecord &r, ListLine &l) { clienti::rigaRicontatta(r, l); },
                               [](const ClienteRecord &r) { return oldCliente(r, true); });

        const auto veicoli = awkward<AutomezzoRecord>(n, 2, [](AutomezzoRecord &r, Awkward &a) {
            a(r.Tipo), a(r.Marca), a(r.Modello), a(r.Targa), a(r.Proprietario), a(r.Anno), a(r.Chilometri),
                a(r.ScadBollo), a(r.Posti), a(r.Alimentazione);
        });
        // The lambdas adapt the line functions to LineOf; the old builders are passed directly.
        compare<AutomezzoRecord>(veicoli, [](const AutomezzoRecord &r, ListLine &l) { autoparco::lineaVeicolo(r, l); },
                                 oldVeicolo);
        compare<AutomezzoRecord>(veicoli,
                                 [](const AutomezzoRecord &r, ListLine &l) {
                                     autoparco::lineaScadenza(r, autoparco::Scadenza::Bollo, l);
                                 },
                                 oldScadenza);
        compare<AutomezzoRecord>(veicoli, [](const AutomezzoRecord &r, ListLine &l) { planner::lineaVeicolo(r, l); },
                                 oldPianificatore);

        const auto tariffe = awkward<TariffaRecord>(n, 3, [](TariffaRecord &r, Awkward &a) {
            a(r.DescList), a(r.Tariffa), a(r.Veicolo), a(r.Classe), a(r.Posti), a(r.PrezzoList), a(r.Codice),
                a(r.Descrizione), a(r.Importo);
        });
        compare<TariffaRecord>(tariffe, [](const TariffaRecord &r, ListLine &l) { tariffe::lineaListino(r, l); },
                               oldListino);
        compare<TariffaRecord>(tariffe, [](const TariffaRecord &r, ListLine &l) { tariffe::lineaTariffa(r, l); },
                               oldTariffa);

        const auto prenotazioni = awkward<PrenotazioneRecord>(n, 4, [](PrenotazioneRecord &r, Awkward &a) {
            a(r.Marca), a(r.Modello), a(r.Targa), a(r.Cliente), a(r.Recapito), a(r.DataRit), a(r.OraRit),
                a(r.DataRic), a(r.OraRic);
        });
        compare<PrenotazioneRecord>(prenotazioni,
                                    [](const PrenotazioneRecord &r, ListLine &l) { prenotazioni::listLine(r, l); },
                                    oldPrenotazione);
        // A list in file order stays in file order, parts included.
        compare<PrenotazioneRecord>(prenotazioni,
                                    [](const PrenotazioneRecord &r, ListLine &l) { prenotazioni::listLine(r, l); },
                                    oldPrenotazione, false);

        const auto contratti = awkward<ContrattoRecord>(n, 8, [](ContrattoRecord &r, Awkward &a) {
            a(r.NumContratto), a(r.Data), a(r.Cliente), a(r.CodFisc), a(r.DataInizio), a(r.DataFine), a(r.Targa),
                a(r.Totale);
        });
        // Kept in one LineOf object so the sorted and unsorted comparisons use the same builder.
        const LineOf<ContrattoRecord> contratto = [](const ContrattoRecord &r, ListLine &l) {
            contratti::lineaContratto(r, l);
        };
        compare<ContrattoRecord>(contratti, contratto, oldContratto);
        compare<ContrattoRecord>(contratti, contratto, oldContratto, false);
    }
}

// The income summary, its lines written as bytes and its dates and amounts
// read from the records' bytes in parts, against the summary as it was made
// from the fields' texts, one contract after the other: the same lines with
// their records, the same contracts left out, the same total to the last
// digit (summed in file order whatever the parts).
TEST_F(ListBytesTest, IncomeSummaryListsAndTotalsAsTheTextSummary)
{
    Awkward a(9);
    QRandomGenerator pick(9);
    // One time in five, the field gets an awkward random value. Otherwise it gets one of the given
    // texts, and one time in twelve that text then gets the out-of-range length 255.
    const auto oneOf = [&](auto &field, std::initializer_list<const char *> values) {
        if (pick.bounded(5) == 0) {
            a(field);
            return;
        }
        field.set(QString::fromUtf8(*(values.begin() + pick.bounded(int(values.size())))));
        if (pick.bounded(12) == 0)
            field.length = 255;
    };
    std::vector<ContrattoRecord> records(9000); // read in parts
    for (std::size_t i = 0; i < records.size(); ++i) {
        ContrattoRecord &r = records[i];
        // Numbers 1 to 9000 give each contract a distinct number.
        r.NumContratto.set(QString::number(i + 1));
        // The dates mix valid ones, impossible days, short years, wrong separators, stray
        // characters and empty text.
        oneOf(r.Data, {"01/03/2024", "31/03/2024", "15/03/24", "15/03", " 7/3/2024/ ", "29/02/2024", "01/04/2024",
                       "35/03/2024", "15-03-2024", "15/03/02024", "15 / 03 / 2024", "15/03/2024x", ""});
        // The amounts mix decimal commas, signs, exponents that overflow or underflow, very long
        // integers, words and empty text.
        oneOf(r.Totale, {"150,00", "0,1", "0,2", "99,999", " 12,5 ", "-3", ",5", "1,5E2", "1e-400", "1e400",
                         "999999999999999", "1000000000000000", "dieci", "12.50", "€ 5", "+7,25", "1,", ""});
        oneOf(r.CodFisc, {"RSSMRA80A01H501U", "rssmra80", "BNCLGU75", "Rossì"});
        oneOf(r.Targa, {"AB123CD", "ab555cd", "XY987ZW"});
        a(r.Cliente), a(r.DataInizio), a(r.DataFine);
    }
    const QString path = file("2024.rvd");
    writeRecords(path, records);

    struct Case
    {
        const char *cf, *targa, *dal, *al;
    } cases[] = {
        {"", "", "01/03/2024", "31/03/2024"},
        {"rss", "", "01/01/2024", "31/12/2024"},
        {"RSS", "cd", "15/03/2024", "15/03/2024"},
        {"ì", "", "01/03/2024", "31/03/2024"},
        {"", "", "01/03/2024", "3x/03/2024"}, // a period that does not convert: every contract left out
    };
    qsizetype listate = 0;
    int lasciate = 0;
    for (const Case &c : cases) {
        const QString cf = QString::fromUtf8(c.cf), targa = QString::fromUtf8(c.targa);
        SCOPED_TRACE((cf + "|" + targa + "|" + c.dal + "|" + c.al).toStdString());
        // As before: the texts of the fields, the clock asked on every date.
        Filters filtri;
        // Filter 0 is the fiscal code and filter 1 the plate. Each test checks isInForce first, so
        // a filter that is not in force lets every record through.
        filtri.add(cf);
        filtri.add(targa);
        QDate da, al;
        const bool periodo = conv::strToDate(c.dal, da) && conv::strToDate(c.al, al);
        QStringList linee;
        std::vector<qint64> numeri;
        int scartati = 0;
        double somma = 0;
        for (std::size_t i = 0; i < records.size(); ++i) {
            const ContrattoRecord &r = records[i];
            // Records stopped by a filter or with an empty total are skipped without being counted
            // as scartati.
            if ((filtri.isInForce(0) && !filtri.hits(0, stored(r.CodFisc)))
                || (filtri.isInForce(1) && !filtri.hits(1, stored(r.Targa))) || r.Totale.get().isEmpty())
                continue;
            QDate data;
            double importo = 0;
            // An unreadable period counts every record that gets this far as scartato, as does an
            // unreadable date.
            if (!periodo || !conv::strToDate(r.Data.get(), data)) {
                ++scartati;
                continue;
            }
            // A date outside the period is skipped without being counted, so a bad amount on such
            // a contract is never read.
            if (data < da || data > al)
                continue;
            if (!conv::strToFloat(r.Totale.get(), importo)) {
                ++scartati;
                continue;
            }
            linee << oldContratto(r);
            numeri.push_back(qint64(i) + 1);
            // Summed as a double in file order, so the split into parts must give the same total
            // down to the last digit.
            somma += importo;
        }
        listate += linee.size();
        lasciate += scartati;
        // An empty list gives the literal "0,00"; otherwise the sum is formatted and normalised.
        const QString totale = linee.isEmpty()
                                   ? QStringLiteral("0,00")
                                   : NormalizzaImporto(conv::floatToStr(somma), VarianteImporto::importo4());

        // Reading in one, three or four parts must give identical lines, record numbers, scartati
        // and total.
        for (int parti : {1, 3, 4}) {
            SCOPED_TRACE(parti);
            LineBuffer lines;
            const contratti::Incassi i = contratti::riepilogoIncassi(path, cf, targa, c.dal, c.al, lines, parti);
            EXPECT_TRUE(i.letto);
            EXPECT_EQ(i.scartati, scartati);
            EXPECT_EQ(i.totale, totale);
            ASSERT_EQ(lines.texts(), linee);
            for (int k = 0; k < lines.size(); ++k)
                ASSERT_EQ(lines.record(k), numeri[std::size_t(k)]) << k;
        }
    }
    // Guards against the random data missing either the listed path or the left-out path.
    EXPECT_GT(listate, 1000); // the awkward contracts were listed and left out in numbers
    EXPECT_GT(lasciate, 1000);
}

// The booking summaries picked and ordered as bytes against the texts as
// before: the period compared with a-z folded, the key compared with
// text::compareAZ, equal keys in file order.
TEST_F(ListBytesTest, BookingSummariesListAndOrderAsTheTextSummaries)
{
    using prenotazioni::Periodo;
    Awkward a(6);
    QRandomGenerator pick(6);
    const auto oneOf = [&](auto &field, std::initializer_list<const char *> values) {
        // Here one field in four is random, and one in ten of the picked texts gets length 255.
        if (pick.bounded(4) == 0) {
            a(field);
            return;
        }
        field.set(QString::fromUtf8(*(values.begin() + pick.bounded(int(values.size())))));
        if (pick.bounded(10) == 0)
            field.length = 255;
    };
    std::vector<PrenotazioneRecord> records(9000); // read in parts
    for (PrenotazioneRecord &r : records) {
        // "2O26" has a letter O in it, so it only looks like a year.
        oneOf(r.AnnoRit, {"2026", "2025", "2O26"});
        oneOf(r.MeseRit, {"Marzo", "marzo", "MARZO", "Marzò", "Aprile"});
        oneOf(r.GiornoRit, {"05", "5", "31", "é"});
        oneOf(r.DataRit, {"05/03/2026", "5/3/2026", "05/a3/2026", "05/€3/2026", "05/_3/2026", "05/`3/2026", ""});
        oneOf(r.OreRit, {"09", "9", "23", "Z"});
        oneOf(r.MinutiRit, {"30", "00", "z", "^"});
    }
    const QString path = file("2026.car");
    writeRecords(path, records);
    struct Case
    {
        Periodo periodo;
        const char *anno, *mese, *giorno;
    } cases[] = {
        {Periodo::Anno, "2026", "", ""},        {Periodo::Anno, "2o26", "", ""}, {Periodo::Mese, "2026", "marzo", ""},
        {Periodo::Mese, "2026", "marzò", ""},   {Periodo::Giorno, "2026", "marzo", "05"},
        {Periodo::Giorno, "2026", "marzo", "é"}, {Periodo::Anno, "2026ł", "", ""},
    };
    for (const Case &c : cases) {
        const QString anno = QString::fromUtf8(c.anno), mese = QString::fromUtf8(c.mese),
                      giorno = QString::fromUtf8(c.giorno);
        SCOPED_TRACE((anno + " " + mese + " " + giorno).toStdString());
        const auto expected = summaryAsTexts(records, [&](const PrenotazioneRecord &r) {
            // The year is compared folded only for Periodo::Anno; for Mese and Giorno it must
            // match exactly, while the month and day are always compared folded.
            const bool year = c.periodo == Periodo::Anno ? text::lowerAZ(r.AnnoRit.get()) == anno : r.AnnoRit.get() == anno;
            const bool month = c.periodo == Periodo::Anno || text::lowerAZ(r.MeseRit.get()) == mese;
            const bool day = c.periodo != Periodo::Giorno || text::lowerAZ(r.GiornoRit.get()) == giorno;
            return year && month && day;
        });
        excel::GridRows grid(20);
        // Starts at -1 so a call that never sets the count fails the check on it.
        qint64 read = -1;
        ASSERT_TRUE(prenotazioni::riepilogo(path, c.periodo, anno, mese, giorno, grid, &read));
        EXPECT_EQ(read, qint64(records.size()));
        ASSERT_EQ(grid.rowCount(), qsizetype(expected.size()));
        for (std::size_t k = 0; k < expected.size(); ++k) {
            const auto &[numero, index] = expected[k];
            // Rows come sorted by key, but column 0 still holds the booking's count in file order.
            // Column 19 must equal the last value of the text row.
            ASSERT_EQ(grid.cell(qsizetype(k), 0), QString::number(numero)) << k; // the count in file order
            ASSERT_EQ(grid.cell(qsizetype(k), 19), prenotazioni::valoriRiepilogo(records[index]).last()) << k;
        }
    }
}

// The summary's grid, written from the records' bytes, holds cell for cell
// what the texts of the rows give: awkward values (accents, "€", bytes
// 0x80-0x9F, blanks and control codes at the ends, lengths beyond the field).
// A missing year is created empty and lists nothing; a year that cannot be
// read leaves the grid empty.
TEST_F(ListBytesTest, SummaryGridFromBytesEqualsTheGridFromTexts)
{
    using prenotazioni::Periodo;
    Awkward a(7);
    std::vector<PrenotazioneRecord> records(6000); // read in parts
    for (std::size_t i = 0; i < records.size(); ++i) {
        PrenotazioneRecord &r = records[i];
        a(r.DataRit), a(r.OraRit), a(r.SedeRit), a(r.Veicolo), a(r.Marca), a(r.Modello), a(r.Colore);
        a(r.Alimentazione), a(r.Targa), a(r.Posti), a(r.Cliente), a(r.CodFisc), a(r.Recapito), a(r.TelCel);
        a(r.Email), a(r.DataRic), a(r.OraRic), a(r.SedeRic), a(r.GiornoRit), a(r.OreRit), a(r.MinutiRit);
        // Four records in five get the year "2026". The others keep AnnoRit as it was
        // default-constructed, since Awkward never fills that field.
        if (i % 5 != 0)
            r.AnnoRit.set("2026");
    }
    const QString path = file("2026.car");
    writeRecords(path, records);
    const auto expected =
        summaryAsTexts(records, [](const PrenotazioneRecord &r) { return text::lowerAZ(r.AnnoRit.get()) == "2026"; });
    ASSERT_GT(expected.size(), 3000u);
    const int width = 20;
    excel::GridRows texts(width), bytes(width);
    texts.resize(qsizetype(expected.size()));
    for (std::size_t k = 0; k < expected.size(); ++k)
        texts.setRow(qsizetype(k), QStringList{QString::number(expected[k].first)}
                                       + prenotazioni::valoriRiepilogo(records[expected[k].second]));
    // The grid starts with 3 stale rows, so riepilogo must leave exactly the listed rows.
    bytes.resize(3);
    ASSERT_TRUE(prenotazioni::riepilogo(path, Periodo::Anno, "2026", QString(), QString(), bytes));
    ASSERT_EQ(bytes.rowCount(), texts.rowCount());
    QByteArray s1, s2;
    for (qsizetype r = 0; r < texts.rowCount(); ++r)
        for (int c = 0; c < width; ++c) {
            ASSERT_EQ(bytes.cell(r, c), texts.cell(r, c)) << r << " " << c;
            // Beyond equal texts, each cell must also give the same bytes through cellBytes.
            ASSERT_EQ(bytes.cellBytes(r, c, s1), texts.cellBytes(r, c, s2)) << r << " " << c;
        }

    const QString missing = file("2031.car");
    qint64 read = -1;
    // A missing year file is not a failure: it is created, nothing is read, and the grid ends
    // empty.
    EXPECT_TRUE(prenotazioni::riepilogo(missing, Periodo::Anno, "2031", QString(), QString(), bytes, &read));
    EXPECT_TRUE(QFile::exists(missing));
    EXPECT_EQ(read, 0);
    EXPECT_EQ(bytes.rowCount(), 0);

    // A directory with the year file's name cannot be read as a file. The call fails and still
    // empties the 2-row grid.
    ASSERT_TRUE(QDir().mkpath(file("2032.car")));
    bytes.resize(2);
    EXPECT_FALSE(prenotazioni::riepilogo(file("2032.car"), Periodo::Anno, "2032", QString(), QString(), bytes));
    EXPECT_EQ(bytes.rowCount(), 0);
}

TEST_F(ListBytesTest, FilterSearchListsWhatTheTextSearchListed)
{
    const auto clienti = awkward<ClienteRecord>(10000, 5, [](ClienteRecord &r, Awkward &a) {
        a(r.Cognome), a(r.Nome), a(r.Note);
    });
    const QString path = file("Clienti.pro");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char *>(clienti.data()), qint64(clienti.size() * sizeof(ClienteRecord)));
    }
    // The two filters are tested against the stored forms of Cognome and Note.
    const std::vector<FieldOf<ClienteRecord>> fields = {[](const ClienteRecord &r) { return stored(r.Cognome); },
                                                        [](const ClienteRecord &r) { return stored(r.Note); }};
    Filters f;
    // " oss " has blanks around it; with "A" it makes two filters that the matching records must
    // both satisfy.
    f.add(" oss ");
    f.add("A");
    const LineOf<ClienteRecord> old = [](const ClienteRecord &r) { return oldCliente(r, false); };
    QStringList expected;
    std::vector<qint64> records;
    // The expected lines come from the text path: filter, build lines with the old builder, then
    // sort them with sortLines.
    ASSERT_TRUE(filterLines<ClienteRecord>(path, f, fields, old, expected, &records));
    sortLines(expected);
    // Makes sure the filters matched enough records for the comparison to mean something.
    ASSERT_GT(expected.size(), 100);
    LineBuffer lines;
    ASSERT_TRUE(buildFilteredLines<ClienteRecord>(
        path, f, fields, [](const ClienteRecord &r, ListLine &l) { clienti::rigaCliente(r, l); }, true, lines));
    EXPECT_EQ(lines.texts(), expected);
}

// The order of the characters around the letters: a-z fold to A-Z, so the
// six characters between Z and a come after every letter; the bytes 0x80-0x9F
// decode above U+00FF (€ is U+20AC, Š U+0160), the five undefined ones stay
// where their code is.
TEST_F(ListBytesTest, OrderOfTheCharactersAroundTheLetters)
{
    // The expected order, from "@" through the letters and the characters between "Z" and "a", to
    // the cp1252 upper half.
    const QStringList inOrder = {
        "@", "A", "b", "Z", "z1", "[", "\\", "]", "^", "_", "`", "{", "~", QString(QChar(0x81)), QString(QChar(0xA0)),
        "É", "é", "ÿ", "Š", "€",
    };
    std::vector<FixedText<4>> records;
    // Written in reverse, so the sort has to move every line into place.
    for (qsizetype i = inOrder.size() - 1; i >= 0; --i) { // file order: reversed
        FixedText<4> f;
        f.set(inOrder[i]);
        records.push_back(f);
    }
    const QString path = file("Ordine.dat");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char *>(records.data()), qint64(records.size() * sizeof(FixedText<4>)));
    }
    LineBuffer lines;
    ASSERT_TRUE(buildLines<FixedText<4>>(path, [](const FixedText<4> &) { return true; },
                                         [](const FixedText<4> &f, ListLine &l) { l.rest(f); }, true, lines));
    EXPECT_EQ(lines.texts(), inOrder);
    QStringList texts = inOrder;
    std::reverse(texts.begin(), texts.end());
    sortLines(texts);
    EXPECT_EQ(texts, inOrder); // the text order says the same
}

TEST(ListLineBytes, PairKeepsItsBlankAndFindWorksOnTheBytes)
{
    struct Case
    {
        const char *a, *b;
        int width;
        const char *line;
    } cases[] = {
        {"Fiat", "Panda", 12, "Fiat Panda  "},
        {"", "Panda", 8, " Panda  "},
        {"Fiat", "", 6, "Fiat  "},
        {"Fiat", "Panda", 4, "Fiat"},
        {"Fiat", "Panda", 5, "Fiat "},
    };
    for (const Case &c : cases) {
        FixedText<10> a, b;
        a.set(c.a);
        b.set(c.b);
        // The "|" after the pair makes trailing blanks visible in the compared text.
        EXPECT_EQ(ListLine().pair(a, b, c.width).label("|").text(), QString(c.line) + "|");
    }

    LineBuffer lines;
    // Each line carries its record number; findInList returns a line index counted from 0.
    lines.append("Rossi € 12,50", 1);
    lines.append("BIANCHI? nota", 2);
    lines.append("Élan", 3);
    QString last;
    EXPECT_EQ(findInList(lines, -1, "bianchi", last).selected, 1);
    EXPECT_EQ(findInList(lines, -1, "€ 12", last).selected, 0);
    // A character the code page cannot hold is never found, even where its
    // stored form "?" is.
    EXPECT_EQ(findInList(lines, 2, "ł", last).outcome, FindOutcome::NotFound);
    // last is set to the text sought even when nothing is found.
    EXPECT_EQ(last, "ł");
    // Only A-Z fold: "é" is not "É".
    EXPECT_EQ(findInList(lines, 0, "élan", last).outcome, FindOutcome::NotFound);
    EXPECT_EQ(findInList(lines, 0, "Élan", last).selected, 2);
}
