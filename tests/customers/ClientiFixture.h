#pragma once
// A customer editor on a fresh program folder, shown and active, reachable
// through its global pointer like the real screen.
#include "common/RecordFile.h"
#include "customers/ClienteRecord.h"
#include "customers/frmClienti.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <vector>

class ClientiTest : public testsupport::RotalisTest
{
protected:
    void SetUp() override
    {
        RotalisTest::SetUp();
        frmClienti = new TfrmClienti();
        f = frmClienti;
        f->resize(1366, 740);
        f->show();
        QApplication::setActiveWindow(f);
        testsupport::processEvents();
    }
    void TearDown() override
    {
        delete frmClienti;
        frmClienti = nullptr;
        testsupport::processEvents();
        RotalisTest::TearDown();
    }

    // A customer with the four required fields and a few more.
    static ClienteRecord cliente(const QString &cognome, const QString &nome = QStringLiteral("Mario"),
                                 const QString &codFisc = QStringLiteral("RSSMRA80A01H501U"))
    {
        ClienteRecord r{};
        r.Cognome.set(cognome);
        r.Nome.set(nome);
        r.Recapito.set(QStringLiteral("333 1234567"));
        r.CodFisc.set(codFisc);
        r.ComuneRes.set(QStringLiteral("Roma"));
        r.ProvRes.set(QStringLiteral("RM"));
        r.TipoPat.set(QStringLiteral("B"));
        flag::store(r.Ricontatta, false);
        return r;
    }
    void scrivi(const std::vector<ClienteRecord> &records)
    {
        TypedRecordFile<ClienteRecord> archive(clienti::archivePath());
        ASSERT_TRUE(archive.open());
        for (const auto &r : records)
            ASSERT_TRUE(archive.append(r));
    }
    std::vector<ClienteRecord> archivio()
    {
        std::vector<ClienteRecord> v;
        readAllRecords(clienti::archivePath(), v);
        return v;
    }
    // Types into a box as the user does: focus, then keys.
    void digita(QWidget *box, const QString &text)
    {
        box->setFocus(Qt::OtherFocusReason);
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : box;
        for (QChar c : text) {
            if (c.unicode() < 128)
                QTest::keyClick(target, char(c.unicode()));
            else // keys of an Italian keyboard that QTest cannot name
                QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    QLineEdit *edit(const char *name) const { return f->findChild<QLineEdit *>(QString::fromLatin1(name)); }

    TfrmClienti *f = nullptr;
};
