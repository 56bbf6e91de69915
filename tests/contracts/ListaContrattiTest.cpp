#include "contracts/ListaContratti.h"
#include "support/TestSupport.h"

namespace {

struct Dati
{
    QString num, data, cliente, cf, dal, al, targa, totale;
};

ContrattoRecord contratto(const Dati &d)
{
    ContrattoRecord r{};
    r.NumContratto.set(d.num);
    r.Data.set(d.data);
    r.Cliente.set(d.cliente);
    r.CodFisc.set(d.cf);
    r.DataInizio.set(d.dal);
    r.DataFine.set(d.al);
    r.Targa.set(d.targa);
    r.Totale.set(d.totale);
    flag::store(r.Saldato, false);
    return r;
}

} // namespace

TEST(ListaContratti, LineIsPaddedAndCutColumnByColumn)
{
    struct Caso
    {
        Dati dati;
        QString linea;
    } casi[] = {
        {{"12", "03/03/2024", "Rossi Mario", "RSSMRA80A01H501U", "04/03/2024", "06/03/2024", "AB123CD", "150,00"},
         "N. 12 del 03/03/2024          Rossi Mario                     CF: RSSMRA80A01H501U"
         "  DAL: 04/03/2024  AL: 06/03/2024  Targa: AB123CD       Tot. € 150,00"},
        // Long number, customer and plate cut; a total is never cut.
        {{"2024/RVD/000123456789", "31/12/2024", "De Santis Bianchi Maria Grazia Antonietta", "0123456789",
          "31/12/2024", "02/01/2025", "ZA123BC-PROVA", "12345678,9"},
         "N. 2024/RVD/000123456789 del  De Santis Bianchi Maria Grazia  CF: 0123456789      "
         "  DAL: 31/12/2024  AL: 02/01/2025  Targa: ZA123BC-PROV  Tot. € 12345678,9"},
        // Blanks around the values are trimmed; an accented letter is kept.
        {{"  7 ", " 01/02/2024 ", "  Nicolò Ré ", "", "", "", "", "  0,00 "},
         "N. 7 del 01/02/2024           Nicolò Ré                       CF:                 "
         "  DAL:             AL:             Targa:               Tot. € 0,00"},
        // An empty contract still shows its labels.
        {{"", "", "", "", "", "", "", ""},
         "N.  del                       " + QString(30, u' ') + "  CF: " + QString(16, u' ')
             + "  DAL: " + QString(10, u' ') + "  AL: " + QString(10, u' ') + "  Targa: " + QString(12, u' ')
             + "  Tot. € "},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.dati.num.toStdString());
        EXPECT_EQ(contratti::lineaContratto(contratto(c.dati)), c.linea);
    }
}

TEST(ListaContratti, SortedLinesFollowTheTextOfTheNumbers)
{
    QStringList linee;
    for (const QString &n : {"2", "10", "b7", "A3", "1"})
        linee << contratti::lineaContratto(contratto({n, "01/01/2024", "", "", "", "", "", "0,00"}));
    lists::sortLines(linee);
    QStringList numeri;
    for (const QString &l : linee)
        numeri << l.mid(3, 3).trimmed();
    EXPECT_EQ(numeri, (QStringList{"1 d", "10", "2 d", "A3", "b7"}));
}

class ListaContrattiFileTest : public testsupport::RotalisTest
{
protected:
    QString path() const { return contratti::archivePath("2024"); }
    qint64 aggiungi(const Dati &d)
    {
        qint64 k = 0;
        EXPECT_TRUE(contratti::aggiungi(path(), contratto(d), k));
        return k;
    }
    // The search over the year with the criteria as typed, in their order.
    QStringList cerca(const QStringList &criteri)
    {
        lists::Filters f;
        for (const QString &c : criteri)
            f.add(c, false);
        QStringList linee;
        EXPECT_TRUE(lists::filterLines<ContrattoRecord>(
            path(), f, contratti::campiRicerca(),
            [](const ContrattoRecord &r) { return contratti::lineaContratto(r); }, linee));
        QStringList numeri;
        for (const QString &l : linee)
            numeri << l.mid(3, 2).trimmed();
        return numeri;
    }
};

TEST_F(ListaContrattiFileTest, CriteriaMatchAsTypedInTheirOwnFields)
{
    aggiungi({"1", "05/03/2024", "Rossi Mario", "RSSMRA", "", "", "AB123CD", "1,00"});
    aggiungi({"2", "10/04/2024", "Rossini Anna", "RSSNNA", "", "", "XY987ZW", "2,00"});
    aggiungi({"3", "03/03/2024", "ÈRCOLI LUCA", "RCLLCU", "", "", "AB555CD", "3,00"});

    struct Caso
    {
        QStringList criteri;
        QStringList attesi;
    } casi[] = {
        {{}, {"1", "2", "3"}},                                  // nothing in use: every contract
        {{"", "/03/"}, {"1", "3"}},                             // signed in March
        {{"", "", "rossi"}, {"1", "2"}},                        // A-Z without regard to case
        {{"", "", "Rossi "}, {"1"}},                            // a trailing blank needs a blank
        {{"", "", "  "}, {"1", "2", "3"}},                      // only blanks: not in use
        {{"", "", "ROSSI", "", "", "", "", "ab"}, {"1"}},       // two criteria: both must match
        {{"", "", "èrcoli"}, {}},                               // accented letters compare exactly
        {{"", "", "Èrcoli"}, {"3"}},
        {{"", "", "", "", "", "", "", "", "", "x"}, {}},        // Note is empty everywhere
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.criteri.join('|').toStdString());
        EXPECT_EQ(cerca(c.criteri), c.attesi);
    }
}

TEST_F(ListaContrattiFileTest, ChosenLineFindsExactlyItsRecord)
{
    const Dati uguale{"5", "01/06/2024", "Verdi Ugo", "VRDGU", "01/06/2024", "02/06/2024", "AA000AA", "80,00"};
    const qint64 primo = aggiungi(uguale);
    aggiungi({"6", "01/06/2024", "Neri", "", "", "", "", "1,00"});
    const qint64 secondo = aggiungi(uguale);
    {
        // The two equal lines differ only in a field the line does not show.
        ContrattoRecord r{};
        ASSERT_TRUE(contratti::leggi(path(), secondo, r));
        r.Note.set("il secondo");
        ASSERT_TRUE(contratti::sovrascrivi(path(), secondo, r));
    }
    const QString linea = contratti::lineaContratto(contratto(uguale));

    ContrattoRecord r{};
    ASSERT_TRUE(contratti::contrattoDellaLinea(path(), primo, linea, r));
    EXPECT_EQ(r.Note.get(), "");
    ASSERT_TRUE(contratti::contrattoDellaLinea(path(), secondo, "  " + linea + "  ", r));
    EXPECT_EQ(r.Note.get(), "il secondo");

    // The file changed behind the list: the record no longer gives the line,
    // or is no longer there.
    EXPECT_FALSE(contratti::contrattoDellaLinea(path(), 2, linea, r));
    EXPECT_FALSE(contratti::contrattoDellaLinea(path(), 4, linea, r));
}
