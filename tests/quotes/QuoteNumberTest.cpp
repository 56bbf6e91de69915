// Two work stations share the program folder and issue quotes of 2026. The
// number "Nuovo" proposes is not reserved: a new quote whose box still holds
// that number is stored with the number of the place it lands at, and the
// save says so when another station stored a quote meanwhile.
#include "QuoteEditorFixture.h"

#include "common/ArchiveNavigator.h"
#include "dialogs/Numerazione.h"
#include "platform/IniFile.h"
#include "quotes/frmStampaPrev.h"

#include <QFile>
#include <QTest>

#include <memory>

using platform::MsgKind;

namespace {

const QString kInserita = QStringLiteral("La scheda corrente è stata inserita in archivio.");

QString avviso(const QString &proposto, const QString &registrato)
{
    return QStringLiteral("Attenzione: il numero %1 proposto per il preventivo è stato assegnato nel frattempo da "
                          "un'altra postazione.\n\r\n\rIl preventivo è stato inserito in archivio con il numero %2.")
        .arg(proposto, registrato);
}

// Station A is the fixture's editor; station B a second quote editor on the
// same year's file. The year holds five quotes numbered 1 to 5.
class QuoteNumberTest : public QuoteEditorTest
{
protected:
    void SetUp() override
    {
        QuoteEditorTest::SetUp();
        storeQuotes(5);
        b = std::make_unique<TfrmPreventivi>();
        b->lblFile->setText(file("2026.pre"));
        b->show();
        testsupport::processEvents();
    }
    void TearDown() override
    {
        b.reset();
        QuoteEditorTest::TearDown();
    }

    // What the user does on a station: press a command, type into a box.
    static void premi(TfrmPreventivi *e, QToolButton *comando)
    {
        QApplication::setActiveWindow(e);
        QTest::mouseClick(comando, Qt::LeftButton);
    }
    static void scrivi(TfrmPreventivi *e, QLineEdit *box, const QString &testo)
    {
        QApplication::setActiveWindow(e);
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, testo);
    }
    // A quote stored by another station straight into the year's file.
    void altraPostazione(const QString &numero)
    {
        preventivi::PreventivoTesti t;
        t.campo[preventivi::cCliente] = QStringLiteral("Altra postazione");
        t.campo[preventivi::cNumPreventivo] = numero;
        TypedRecordFile<PreventivoRecord> f(file("2026.pre"));
        ASSERT_TRUE(f.open());
        ASSERT_TRUE(f.append(preventivi::toRecord(t)));
    }
    qint64 quanti() const { return QFile(file("2026.pre")).size() / qint64(sizeof(PreventivoRecord)); }

    std::unique_ptr<TfrmPreventivi> b;
};

TEST_F(QuoteNumberTest, BothStationsPressNuovoAndTheLaterSaveTakesTheNextNumber)
{
    premi(w, w->cmdNuovo);
    premi(b.get(), b->cmdNuovo);
    EXPECT_EQ(w->txtNumFatt->text(), "6");
    EXPECT_EQ(b->txtNumFatt->text(), "6");

    // B saves first: its quote is number 6, as proposed.
    scrivi(b.get(), b->txtCliente, "Verdi Anna");
    premi(b.get(), b->cmdSalva);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, kInserita);
    EXPECT_EQ(messages[0].kind, MsgKind::Information);
    EXPECT_EQ(b->lblPosizione->text(), "6");
    EXPECT_EQ(stored(6).NumPreventivo.get(), "6");

    // A saves: 6 is taken, so its quote is stored as number 7, and A is told.
    scrivi(w, w->txtCliente, "Rossi Mario");
    premi(w, w->cmdSalva);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].text, avviso("6", "7"));
    EXPECT_EQ(messages[1].kind, MsgKind::Warning);
    EXPECT_EQ(w->lblPosizione->text(), "7");
    EXPECT_EQ(w->txtNumFatt->text(), "7");
    EXPECT_EQ(quanti(), 7);
    EXPECT_EQ(stored(6).NumPreventivo.get(), "6");
    EXPECT_EQ(stored(6).Cliente.get(), "Verdi Anna");
    EXPECT_EQ(stored(7).NumPreventivo.get(), "7");
    EXPECT_EQ(stored(7).Cliente.get(), "Rossi Mario");

    // The document printed afterwards carries the stored number.
    printed.clear();
    modalScript.push_back([](QDialog *d) {
        if (auto *doc = qobject_cast<TfrmDocumentoPrev *>(d))
            doc->btnStampa->click();
        return d->result();
    });
    premi(w, w->cmdAnteprima);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].report.text("txtNumFatt")->text(), "Preventivo n. 7");

    // A further save overwrites quote 7 with the usual message.
    premi(w, w->cmdSalva);
    EXPECT_EQ(lastMessage(), "Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
    EXPECT_EQ(lastKind(), MsgKind::Information);
    EXPECT_EQ(quanti(), 7);
    EXPECT_EQ(stored(7).NumPreventivo.get(), "7");
}

TEST_F(QuoteNumberTest, TheNumberIsTheProposedOneUnlessItsPlaceIsTakenOrTheUserTypedOne)
{
    struct Caso
    {
        const char *nome;
        const char *inizio;  // numbering start; nullptr: none set
        int altri;           // quotes another station stores between Nuovo and Salva
        const char *digitato; // typed over the proposed number; nullptr: left as proposed
        const char *proposto, *registrato;
        bool avvisato;
    } casi[] = {
        {"no other station", nullptr, 0, nullptr, "6", "6", false},
        {"one quote stored elsewhere", nullptr, 1, nullptr, "6", "7", true},
        {"two stored elsewhere, numbering from 100", "100", 2, nullptr, "105", "107", true},
        {"a number typed is kept", nullptr, 1, "6/A", "6", "6/A", false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        QFile::remove(file("2026.pre"));
        QFile::remove(file("Rotalis.ini"));
        storeQuotes(5);
        if (c.inizio)
            ASSERT_TRUE(platform::IniFile(file("Rotalis.ini")).writeString("Numerazione Preventivi", "Inizio", c.inizio));
        premi(w, w->cmdNuovo);
        EXPECT_EQ(w->txtNumFatt->text(), c.proposto);
        scrivi(w, w->txtCliente, "Rossi Mario");
        if (c.digitato)
            scrivi(w, w->txtNumFatt, QString::fromUtf8(c.digitato));
        for (int i = 0; i < c.altri; ++i)
            altraPostazione(QString::number(6 + i));
        messages.clear();
        premi(w, w->cmdSalva);
        const qint64 posto = 6 + c.altri;
        ASSERT_EQ(messages.size(), 1u);
        if (c.avvisato) {
            EXPECT_EQ(messages[0].text, avviso(c.proposto, c.registrato));
            EXPECT_EQ(messages[0].kind, MsgKind::Warning);
        } else {
            EXPECT_EQ(messages[0].text, kInserita);
            EXPECT_EQ(messages[0].kind, MsgKind::Information);
        }
        EXPECT_EQ(w->lblPosizione->text(), QString::number(posto));
        EXPECT_EQ(w->txtNumFatt->text(), c.registrato);
        EXPECT_EQ(quanti(), posto);
        EXPECT_EQ(stored(posto).NumPreventivo.get(), c.registrato);
        EXPECT_EQ(stored(posto).Cliente.get(), "Rossi Mario");
    }
}

// Another station stores a quote while this save holds its turn on the
// year's file, between the count that gives the number and the append: it
// waits for the turn to end (here, in this station's own thread, it gives up
// after a short wait), so this quote lands at the place it counted and is
// written once, with that place's number; the other station's lands after it.
TEST_F(QuoteNumberTest, AQuoteIsNumberedFromTheCountOfItsOwnTurnAndWrittenOnce)
{
    struct Caso
    {
        const char *nome;
        QString casella; // the number box at the save
        QString registrato;
    } casi[] = {
        {"proposed number", QStringLiteral("6"), QStringLiteral("6")},
        {"typed number", QStringLiteral("12"), QStringLiteral("12")},
    };
    recordfile::prova::attesaTurno(30);
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        QFile::remove(file("2026.pre"));
        storeQuotes(5);
        numerazione::NumeroNuovo numero;
        numero.proposto(QStringLiteral("6"), 5);
        numero.salvataggio();
        archive::ArchiveNavigator<PreventivoRecord> nav(
            file("2026.pre"), {}, [&](PreventivoRecord &r) {
                r.Cliente.set(QStringLiteral("Rossi Mario"));
                r.NumPreventivo.set(c.casella);
            });
        preventivi::PreventivoTesti altro;
        altro.campo[preventivi::cCliente] = QStringLiteral("Altra postazione");
        altro.campo[preventivi::cNumPreventivo] = QStringLiteral("6");
        int chiamate = 0;
        nav.numberAt = [&](PreventivoRecord &r, qint64 k) {
            ++chiamate;
            TypedRecordFile<PreventivoRecord> f(file("2026.pre"));
            EXPECT_TRUE(f.open());
            EXPECT_FALSE(f.append(preventivi::toRecord(altro))); // it waits for this save's turn
            if (const auto n = numero.alPosto(c.casella, k))
                r.NumPreventivo.set(*n);
        };
        int scritture = 0;
        std::function<void()> conta = [&] {
            ++scritture;
            recordfile::prova::primaDellaProssimaScrittura(conta);
        };
        recordfile::prova::primaDellaProssimaScrittura(conta);
        QString label;
        EXPECT_EQ(nav.save(label), archive::Outcome::Appended);
        recordfile::prova::primaDellaProssimaScrittura({});
        EXPECT_EQ(chiamate, 1);
        EXPECT_EQ(scritture, 1);
        EXPECT_EQ(label, "6");
        EXPECT_EQ(quanti(), 6);
        EXPECT_EQ(stored(6).Cliente.get(), "Rossi Mario");
        EXPECT_EQ(stored(6).NumPreventivo.get(), c.registrato);
        EXPECT_FALSE(numero.cambiato().has_value());
        // The other station's retry lands after it.
        altraPostazione(QStringLiteral("7"));
        EXPECT_EQ(stored(7).Cliente.get(), "Altra postazione");
        // The next save of the same quote overwrites it and asks nothing.
        EXPECT_EQ(nav.save(label), archive::Outcome::Overwritten);
    }
}

} // namespace
