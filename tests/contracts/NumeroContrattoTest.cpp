// Two work stations share the program folder and write the contracts of 2026.
// The number "Nuovo" proposes is not reserved: a new contract whose box still
// holds that number is stored with the number of the place it lands at, and
// the save says so when another station stored a contract meanwhile.
#include "contracts/ContrattoRecord.h"
#include "contracts/frmContrattiRVD.h"
#include "contracts/frmStampaContrattoRVD.h"
#include "platform/IniFile.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << s.toStdString();
}

namespace {

using platform::MsgAnswer;
using platform::MsgKind;

const QString kInserita = QStringLiteral("La scheda corrente è stata inserita in archivio.");

QString avviso(const QString &proposto, const QString &registrato)
{
    return QStringLiteral("Attenzione: il numero %1 proposto per il contratto è stato assegnato nel frattempo da "
                          "un'altra postazione.\n\r\n\rIl contratto è stato inserito in archivio con il numero %2.")
        .arg(proposto, registrato);
}

// Station A is the contract screen; station B a second contract editor. Both
// have the year 2026 open, which holds five contracts numbered 1 to 5.
class NumeroContrattoTest : public testsupport::RotalisTest
{
protected:
    void SetUp() override
    {
        RotalisTest::SetUp();
        a = new TfrmContrattiRVD();
        frmContrattiRVD = a;
        b = std::make_unique<TfrmContrattiRVD>();
        for (TfrmContrattiRVD *e : {a, b.get()}) {
            e->resize(1366, 740);
            e->show();
            QApplication::setActiveWindow(e);
            e->txtAnno->setText("2026");
            QTest::mouseClick(e->btnApri, Qt::LeftButton);
        }
        archivia(5);
    }
    void TearDown() override
    {
        b.reset();
        delete a;
        frmContrattiRVD = nullptr;
        RotalisTest::TearDown();
    }

    static void premi(TfrmContrattiRVD *e, QToolButton *comando)
    {
        QApplication::setActiveWindow(e);
        QTest::mouseClick(comando, Qt::LeftButton);
    }
    static void scrivi(TfrmContrattiRVD *e, QLineEdit *box, const QString &testo)
    {
        QApplication::setActiveWindow(e);
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, testo);
    }
    // What the save asks for besides the number and the dates "Nuovo" fills.
    static void compila(TfrmContrattiRVD *e, const QString &cliente)
    {
        e->txtDitta->setText("Rotalis S.r.l.");
        e->txtLuogo->setText("Roma");
        e->txtCodFisc->setText("RSSMRA80A01H501U");
        e->txtTarga->setText("AB123CD");
        scrivi(e, e->txtCliente, cliente);
    }
    // Contracts stored by another station straight into the year's file,
    // numbered from `primo`.
    void archivia(int n, int primo = 1)
    {
        for (int i = 0; i < n; ++i) {
            ContrattoRecord r{};
            r.NumContratto.set(QString::number(primo + i));
            r.Cliente.set("Altra postazione");
            qint64 k = 0;
            ASSERT_TRUE(contratti::aggiungi(contratti::archivePath("2026"), r, k));
        }
    }
    std::vector<ContrattoRecord> archivio()
    {
        std::vector<ContrattoRecord> v;
        EXPECT_TRUE(readAllRecords<ContrattoRecord>(contratti::archivePath("2026"), v));
        return v;
    }

    TfrmContrattiRVD *a = nullptr;
    std::unique_ptr<TfrmContrattiRVD> b;
};

} // namespace

TEST_F(NumeroContrattoTest, BothStationsPressNuovoAndTheLaterSaveTakesTheNextNumber)
{
    premi(a, a->cmdNuovo);
    premi(b.get(), b->cmdNuovo);
    EXPECT_EQ(a->txtNumContratto->text(), "6");
    EXPECT_EQ(b->txtNumContratto->text(), "6");

    compila(b.get(), "Verdi Anna");
    premi(b.get(), b->cmdSalva);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, kInserita);
    EXPECT_EQ(messages[0].kind, MsgKind::Information);
    EXPECT_EQ(b->lblPosizione->text(), "6");

    compila(a, "Rossi Mario");
    premi(a, a->cmdSalva);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].text, avviso("6", "7"));
    EXPECT_EQ(messages[1].kind, MsgKind::Warning);
    EXPECT_EQ(a->lblPosizione->text(), "7");
    EXPECT_EQ(a->txtNumContratto->text(), "7");
    auto v = archivio();
    ASSERT_EQ(v.size(), 7u);
    EXPECT_EQ(v[5].NumContratto.get(), "6");
    EXPECT_EQ(v[5].Cliente.get(), "Verdi Anna");
    EXPECT_EQ(v[6].NumContratto.get(), "7");
    EXPECT_EQ(v[6].Cliente.get(), "Rossi Mario");

    // The contract document made afterwards carries the stored number.
    answers = {MsgAnswer::Yes, MsgAnswer::No}; // create it; do not open it
    modalScript.push_back([](QDialog *d) {
        if (auto *dlg = qobject_cast<TfrmStampaContrattoRVD *>(d))
            dlg->btnStampa->click();
        return d->result();
    });
    premi(a, a->cmdWord);
    const QByteArray rtf = testsupport::readFile(file("Contratto_RVD.rtf"));
    EXPECT_TRUE(rtf.contains(" N. 7 del 12/12/2026")) << rtf.left(400).toStdString();

    // A further save overwrites contract 7 with the usual message.
    premi(a, a->cmdSalva);
    EXPECT_EQ(lastMessage(), "Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
    v = archivio();
    ASSERT_EQ(v.size(), 7u);
    EXPECT_EQ(v[6].NumContratto.get(), "7");
}

TEST_F(NumeroContrattoTest, TheNumberIsTheProposedOneUnlessItsPlaceIsTakenOrTheUserTypedOne)
{
    struct Caso
    {
        const char *nome;
        const char *inizio;   // numbering start; nullptr: none set
        int altri;            // contracts another station stores between Nuovo and Salva
        const char *digitato; // typed over the proposed number; nullptr: left as proposed
        const char *proposto, *registrato;
        bool avvisato;
    } casi[] = {
        {"no other station", nullptr, 0, nullptr, "6", "6", false},
        {"one contract stored elsewhere", nullptr, 1, nullptr, "6", "7", true},
        {"two stored elsewhere, numbering from 100", "100", 2, nullptr, "105", "107", true},
        {"a number typed is kept", nullptr, 1, "6/B", "6", "6/B", false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        QFile::remove(file("2026.rvd"));
        QFile::remove(file("Rotalis.ini"));
        archivia(5);
        if (c.inizio)
            ASSERT_TRUE(
                platform::IniFile(file("Rotalis.ini")).writeString("Numerazione Contratti RVD", "Inizio", c.inizio));
        premi(a, a->cmdNuovo);
        EXPECT_EQ(a->txtNumContratto->text(), c.proposto);
        compila(a, "Rossi Mario");
        if (c.digitato)
            scrivi(a, a->txtNumContratto, QString::fromUtf8(c.digitato));
        archivia(c.altri, 6);
        messages.clear();
        premi(a, a->cmdSalva);
        const int posto = 6 + c.altri;
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, c.avvisato ? avviso(c.proposto, c.registrato) : kInserita);
        EXPECT_EQ(messages[0].kind, c.avvisato ? MsgKind::Warning : MsgKind::Information);
        EXPECT_EQ(a->lblPosizione->text(), QString::number(posto));
        EXPECT_EQ(a->txtNumContratto->text(), c.registrato);
        const auto v = archivio();
        ASSERT_EQ(v.size(), std::size_t(posto));
        EXPECT_EQ(v.back().NumContratto.get(), c.registrato);
        EXPECT_EQ(v.back().Cliente.get(), "Rossi Mario");
    }
}
