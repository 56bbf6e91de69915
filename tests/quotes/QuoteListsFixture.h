#pragma once
// The quote editor with quotes stored straight into its year, and the state
// of every control a load or a hand-back may write.
#include "QuoteEditorFixture.h"

#include "quotes/ListaPreventivi.h"

#include <QMap>

namespace quotelists {

const QString kAccesso = QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                                        "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                                        "installazione del programma.");

inline QString blank(int n)
{
    return QString(n, u' ');
}

// The fields a quote line shows, and the on-hold flag.
struct Riga
{
    QString num, data, cliente, iva, rif, totale, sospeso = QStringLiteral("No");
};

inline PreventivoRecord preventivo(const Riga &d)
{
    PreventivoRecord r{};
    r.NumPreventivo.set(d.num);
    r.Data.set(d.data);
    r.Cliente.set(d.cliente);
    r.IvaCliente.set(d.iva);
    r.Riferimenti.set(d.rif);
    r.TotPreventivo.set(d.totale);
    r.Sospeso.set(d.sospeso);
    for (auto &es : r.Es)
        flag::store(es, false);
    return r;
}

// A quote with every field filled (each single field holds its control's
// name, cut to the field), line NN's columns 10 × (NN - 1) + column, lines 05
// and 30 exempt, on hold.
inline preventivi::PreventivoTesti pieno()
{
    using namespace preventivi;
    PreventivoTesti t;
    for (int i = 0; i < kCampi; ++i) {
        const auto &c = campi()[std::size_t(i)];
        t.campo[std::size_t(i)] = text::trim(QStringLiteral("%1 v").arg(c.controllo).right(c.capacita));
    }
    for (int r = 0; r < kRighePreventivo; ++r) {
        for (int c = 0; c < kColonne; ++c)
            t.riga[std::size_t(r)].testo[std::size_t(c)] = QString::number(r * 10 + c);
        t.riga[std::size_t(r)].esente = r == 4 || r == 29;
    }
    t.sospeso = true;
    return t;
}

} // namespace quotelists

class QuoteListsTest : public QuoteEditorTest
{
protected:
    qint64 aggiungi(const PreventivoRecord &r)
    {
        TypedRecordFile<PreventivoRecord> f(file("2026.pre"));
        EXPECT_TRUE(f.open());
        EXPECT_TRUE(f.append(r));
        return f.count();
    }
    qint64 aggiungi(const quotelists::Riga &d) { return aggiungi(quotelists::preventivo(d)); }
    void sovrascrivi(qint64 k, const PreventivoRecord &r)
    {
        TypedRecordFile<PreventivoRecord> f(file("2026.pre"));
        ASSERT_TRUE(f.open());
        ASSERT_TRUE(f.overwrite(k, r));
    }
    // Every control a load may write, by name, with what it shows.
    QMap<QString, QString> stato() const
    {
        QMap<QString, QString> s;
        using namespace preventivi;
        for (const auto &c : campi())
            s[QLatin1StringView(c.controllo)] = text(QLatin1StringView(c.controllo));
        for (int r = 0; r < kRighePreventivo; ++r) {
            for (const auto &c : colonne())
                s[nomeRiga(c.prefisso, r)] = text(nomeRiga(c.prefisso, r));
            const QString es = nomeRiga(prefissoEsente(), r);
            s[es] = ctl<QCheckBox>(es)->isChecked() ? "Sì" : "No";
        }
        s["chkSaldata"] = ctl<QCheckBox>("chkSaldata")->isChecked() ? "Sì" : "No";
        for (const char *n : {"lblPosizione", "lblFile"})
            s[n] = text(n);
        return s;
    }
};
