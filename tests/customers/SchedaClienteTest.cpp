/*
 * Tests the customer sheet built from the editor's controls and each path that uses it: print,
 * preview, PDF export, the check-button dialogs, the guide, the attachment dialog and the workbook
 * export. compila fills the editor with quotes, accents, ampersands and angle brackets, so every
 * output is checked against odd characters. A print handler installed by a test stands in for the
 * printer and is cleared in TearDown. The exported PDF is read back through the external pdftotext
 * and pdfinfo programs.
 */
#include "ClientiFixture.h"

#include "dialogs/frmGuida.h"
#include "dialogs/frmAllegaCartella.h"
#include "customers/SchedaCliente.h"
#include "platform/report/Renderer.h"
#include "platform/ui/ReportPrint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QToolButton>

using platform::MsgAnswer;
using platform::MsgKind;

namespace {
// The text of a PDF, as a reader of the file finds it.
QString pdfText(const QString &path)
{
    // -layout keeps the page's columns on one line, and "-" sends the text to standard output; a
    // run past 20 seconds or a non-zero exit gives an empty string, so the checks that follow fail
    // instead of hanging.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                          path, QStringLiteral("-")});
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}
// The document information of a PDF, as pdfinfo prints it.
QString pdfInfo(const QString &path)
{
    QProcess p;
    // Same contract as pdfText: an empty string on timeout or failure, which makes every pattern
    // check below fail.
    p.start(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path});
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}
} // namespace

class SchedaClienteTest : public ClientiTest
{
protected:
    void TearDown() override
    {
        // The handler in PrintAndPreviewUseTheSameSheet captures that test's locals by reference,
        // so it is removed before they go out of scope.
        report::setPrintHandler({});
        ClientiTest::TearDown();
    }
    void compila()
    {
        ClienteRecord r = cliente(QStringLiteral("D'Alò"), QStringLiteral("Niccolò"));
        r.Ditta.set(QStringLiteral("Rossi & Figli <S.r.l.>"));
        r.DataNasc.set("01/02/1980");
        r.ComuneNasc.set(QStringLiteral("Forlì"));
        r.ProvNasc.set("FC");
        r.Carta.set("4111111111111111");
        r.ScadeCarta.set("12/28");
        r.DataRil.set("03/04/2015");
        r.DataSca.set("03/04/2025");
        r.Email.set("niccolo@esempio.it");
        r.Note.set(QStringLiteral("[prezzo] \"speciale\""));
        // The record goes through the editor's own loading path, so the sheet reads the controls
        // just as a user would have left them.
        f->caricaScheda(r, 1);
        f->lblPosizione->clear(); // not saved: the sheet takes the controls as they stand
    }
};

TEST_F(SchedaClienteTest, RowsComeFromTheControls)
{
    compila();
    // scheda reads the current controls, not the archive, so the unsaved record and the cleared
    // position label are what it sees.
    const report::Report rep = f->scheda();
    EXPECT_EQ(rep.name(), "Scheda informativa");
    EXPECT_EQ(rep.text("txtTitolo")->text(), "SCHEDA ANAGRAFICA CLIENTE");
    struct Riga
    {
        const char *numero;
        const char *didascalia;
        QString valore;
    };
    // Each row pairs a caption label titCampoNN with a value label txtCampoNN; joined values show
    // the pattern: surname and name with one blank between, town and province, card and expiry
    // around "  -  Scadenza: ". The residence Roma RM comes from cliente's defaults, since compila
    // does not set it.
    const Riga attese[] = {
        {"01", "Cognome e nome:", QStringLiteral("D'Alò Niccolò")},
        {"03", "Comune di nascita:", QStringLiteral("Forlì FC")},
        {"07", "Comune di residenza:", QStringLiteral("Roma RM")},
        {"08", "Denominazione Ditta:", QStringLiteral("Rossi & Figli <S.r.l.>")},
        {"16", "Carta di credito:", QStringLiteral("N. 4111111111111111  -  Scadenza: 12/28")},
        {"21", "Data di rilascio:", QStringLiteral("03/04/2015  -  Scadenza: 03/04/2025")},
        {"24", "Note:", QStringLiteral("[prezzo] \"speciale\"")},
    };
    for (const Riga &r : attese) {
        // Tags any failure inside the loop with the row number.
        SCOPED_TRACE(r.numero);
        EXPECT_EQ(rep.text(QStringLiteral("titCampo") + r.numero)->text(), QString::fromUtf8(r.didascalia));
        EXPECT_EQ(rep.text(QStringLiteral("txtCampo") + r.numero)->text(), r.valore);
    }
    EXPECT_EQ(rep.text("txtCalce")->text(), "Stampa eseguita in data 12/12/2026 alle ore 10:30:00");

    // A blank editor: the fixed parts only; an empty province leaves one blank.
    QTest::mouseClick(f->cmdNuovo, Qt::LeftButton);
    f->txtComuneNasc->setText("  Napoli ");
    const report::Report vuota = f->scheda();
    EXPECT_EQ(vuota.text("txtCampo01")->text(), " ");
    // "  Napoli " is trimmed to "Napoli", then joined to the empty province by one blank, giving
    // "Napoli "; row 01 is likewise only the joining blank.
    EXPECT_EQ(vuota.text("txtCampo03")->text(), "Napoli ");
    // With card and expiry empty only the fixed text remains: "N. " + "" + "  -  Scadenza: " + "".
    EXPECT_EQ(vuota.text("txtCampo16")->text(), "N.   -  Scadenza: ");
    EXPECT_EQ(vuota.text("txtCampo21")->text(), "  -  Scadenza: ");
}

TEST_F(SchedaClienteTest, PrintAndPreviewUseTheSameSheet)
{
    compila();
    std::vector<std::pair<report::PrintAction, QString>> stampati;
    report::PrintOutcome risposta = report::PrintOutcome::Done;
    // risposta is captured by reference, so each call returns the outcome set just before the
    // click; the handler records the action and the sheet's name row.
    report::setPrintHandler([&](report::PrintAction a, const report::Report &rep) {
        stampati.emplace_back(a, rep.text("txtCampo01")->text());
        return risposta;
    });
    QTest::mouseClick(f->cmdStampa, Qt::LeftButton);
    QTest::mouseClick(f->cmdAnteprima, Qt::LeftButton);
    // One call per click, in click order: Print first, then Preview.
    ASSERT_EQ(stampati.size(), 2u);
    EXPECT_EQ(stampati[0].first, report::PrintAction::Print);
    EXPECT_EQ(stampati[1].first, report::PrintAction::Preview);
    EXPECT_EQ(stampati[0].second, QStringLiteral("D'Alò Niccolò"));
    EXPECT_TRUE(messages.empty());

    // A printer that fails is told, a cancelled dialog is not.
    risposta = report::PrintOutcome::Cancelled;
    QTest::mouseClick(f->cmdStampa, Qt::LeftButton);
    EXPECT_TRUE(messages.empty());
    risposta = report::PrintOutcome::Failed;
    QTest::mouseClick(f->cmdStampa, Qt::LeftButton);
    // Only Failed raises a warning; Cancelled left the message list empty.
    EXPECT_EQ(lastMessage(), QStringLiteral("Attenzione: la stampa della scheda non è andata a buon fine."));
    EXPECT_EQ(lastKind(), MsgKind::Warning);
}

TEST_F(SchedaClienteTest, PdfHoldsTheCustomerAndOpensOnYes)
{
    // The text check needs pdftotext, so without it the test has nothing to verify.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    compila();
    QTest::mouseClick(f->cmdPDF, Qt::LeftButton);
    const QString pdf = file("Cliente.pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf));
    // No answer is queued here and the file is opened, so the confirmation's default reply leads
    // to opening.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, MsgKind::Confirmation);
    EXPECT_EQ(messages[0].text, QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                                               "Si vuole aprire il file?"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(pdf));

    const QString testo = pdfText(pdf);
    for (const QString &atteso :
         {QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"), QStringLiteral("Cognome e nome:"), QStringLiteral("D'Alò Niccolò"),
          QStringLiteral("Forlì FC"), QStringLiteral("Rossi & Figli <S.r.l.>"), QStringLiteral("RSSMRA80A01H501U"),
          QStringLiteral("N. 4111111111111111 - Scadenza: 12/28"), QStringLiteral("[prezzo] \"speciale\""),
          QStringLiteral("Stampa eseguita in data 12/12/2026 alle ore 10:30:00")}) {
        // pdftotext gives runs of blanks as it lays the page out.
        QString compatto = testo;
        // Collapsing every run of blanks to one also turns the double blanks around the card row's
        // dash into single ones, which is why the expectations use single blanks.
        compatto.replace(QRegularExpression(" +"), " ");
        EXPECT_TRUE(compatto.contains(atteso)) << atteso.toStdString() << "\n" << testo.toStdString();
    }

    // The document's title and subject, its author and creator.
    const QString info = pdfInfo(pdf);
    // These are regular expressions: the dots are escaped, \s+ takes the padding pdfinfo puts
    // after each key, and the newline pins the value's end.
    for (const char *riga : {"Title:\\s+Scheda informativa\n", "Subject:\\s+Scheda informativa\n",
                             "Author:\\s+Rotalis R\\.V\\.D\\. 5\\.0\n", "Creator:\\s+Rotalis R\\.V\\.D\\. 5\\.0\n"})
        EXPECT_TRUE(info.contains(QRegularExpression(QLatin1String(riga)))) << riga << "\n" << info.toStdString();

    // A second export replaces the file with the second customer; No opens nothing.
    f->txtCognome->setText("Secondo");
    // The queued No answers the second confirmation, so opened keeps its single entry.
    answers.push_back(MsgAnswer::No);
    QTest::mouseClick(f->cmdPDF, Qt::LeftButton);
    EXPECT_EQ(opened.size(), 1u);
    const QString secondo = pdfText(pdf);
    EXPECT_TRUE(secondo.contains("Secondo"));
    EXPECT_FALSE(secondo.contains(QStringLiteral("D'Alò")));
    // The second export overwrites the same name, so one PDF is left in the folder.
    EXPECT_EQ(QDir(folder()).entryList({"*.pdf"}).size(), 1);
}

TEST_F(SchedaClienteTest, PdfThatCannotBeWrittenIsTold)
{
    compila();
    ASSERT_TRUE(QDir(folder()).mkdir("Cliente.pdf")); // the name is taken by a folder
    // The failed write gives a warning instead of the confirmation, and nothing is opened.
    QTest::mouseClick(f->cmdPDF, Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, MsgKind::Warning);
    EXPECT_TRUE(messages[0].text.startsWith(
        QStringLiteral("Attenzione: non è stato possibile salvare la scheda in formato PDF.")));
    EXPECT_TRUE(opened.empty());
}

TEST_F(SchedaClienteTest, CheckButtonsOpenTheirDialogs)
{
    struct Caso
    {
        QToolButton *bottone;
        QLineEdit *campo;
        QString testo;
        const char *dialogo;
        const char *casella;
        QString atteso;
    };
    // The tax-code button chooses its dialog by content: "01234567890" goes to the VAT-number
    // dialog, other text (even empty) to the tax-code dialog. Blanks around the text are trimmed
    // before it reaches the dialog's box.
    const Caso casi[] = {
        {f->btnCodFisc, f->txtCodFisc, QStringLiteral(" RSSMRA80A01H501U "), "frmCodFisc", "txtCodFisc",
         QStringLiteral("RSSMRA80A01H501U")},
        {f->btnCodFisc, f->txtCodFisc, QStringLiteral("01234567890"), "frmPartitaIva", "txtPartitaIva",
         QStringLiteral("01234567890")},
        {f->btnCodFisc, f->txtCodFisc, QString(), "frmCodFisc", "txtCodFisc", QString()},
        {f->btnPartitaIva, f->txtPartitaIva, QStringLiteral("01234567890"), "frmPartitaIva", "txtPartitaIva",
         QStringLiteral("01234567890")},
        {f->btnCarta, f->txtCarta, QStringLiteral("4111111111111111"), "frmCarta", "txtNumero",
         QStringLiteral("4111111111111111")},
        {f->btnIban, f->txtIban, QStringLiteral("IT60X0542811101000000123456 "), "frmIban", "txtIban",
         QStringLiteral("IT60X0542811101000000123456")},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.dialogo);
        c.campo->setText(c.testo);
        QString visto;
        // The script records what the dialog's box holds and rejects, so nothing flows back; visto
        // and c are captured by reference, which holds because the click runs the script within
        // this iteration.
        modalScript.push_back([&](QDialog *d) {
            if (auto *e = d->findChild<QLineEdit *>(QString::fromLatin1(c.casella)))
                visto = e->text();
            return int(QDialog::Rejected);
        });
        // Cleared per case so the size check counts only this click's dialog.
        dialogsShown.clear();
        QTest::mouseClick(c.bottone, Qt::LeftButton);
        ASSERT_EQ(dialogsShown.size(), 1u);
        EXPECT_EQ(dialogsShown[0], QString::fromLatin1(c.dialogo));
        EXPECT_EQ(visto, c.atteso);
        EXPECT_EQ(c.campo->text(), c.testo); // nothing comes back
    }
}

TEST_F(SchedaClienteTest, GuideShowsTheCustomerHelp)
{
    QString titolo, testo;
    modalScript.push_back([&](QDialog *d) {
        auto *g = qobject_cast<TfrmGuida *>(d);
        if (g) {
            titolo = g->lblTitolo->text();
            testo = g->txtGuida->toPlainText();
        }
        return int(QDialog::Rejected);
    });
    QTest::mouseClick(f->cmdGuida, Qt::LeftButton);
    EXPECT_EQ(titolo, "App Archivio Clienti");
    // The help text is ten paragraphs separated by blank CRLF lines.
    EXPECT_EQ(TfrmClienti::testoGuida().split("\r\n\r\n").size(), 10);
    EXPECT_TRUE(testo.contains("Da ricontattare"));
}

TEST_F(SchedaClienteTest, AttachmentsComeBackIntoTheEditorAndAreSaved)
{
    ClienteRecord r = cliente("Rossi");
    r.File01.set("patente.pdf");
    r.Desc01.set("Patente");
    scrivi({r});
    QTest::mouseClick(f->cmdPrimo, Qt::LeftButton);
    // The dialog shows the current record's attachment and description; the script edits two
    // descriptions, applies them with btnApplica and returns the dialog's own result.
    modalScript.push_back([&](QDialog *d) {
        auto *a = qobject_cast<TfrmAllegaCartella *>(d);
        EXPECT_NE(a, nullptr);
        if (!a)
            return 0;
        EXPECT_EQ(a->lblMemory->text(), "clienti");
        EXPECT_EQ(a->txtFile01->text(), "patente.pdf");
        EXPECT_EQ(a->txtDesc01->text(), "Patente");
        a->txtDesc01->setText(QStringLiteral("Patente <B> & più"));
        a->txtDesc02->setText("  Seconda  ");
        QTest::mouseClick(a->btnApplica, Qt::LeftButton);
        return a->result();
    });
    QTest::mouseClick(f->cmdFile, Qt::LeftButton);
    EXPECT_EQ(f->lblDesc01->text(), QStringLiteral("Patente <B> & più"));
    // Descriptions come back trimmed ("  Seconda  " becomes "Seconda"), while markup and
    // ampersands stay literal.
    EXPECT_EQ(f->lblDesc02->text(), "Seconda");
    EXPECT_EQ(archivio()[0].Desc01.get(), "Patente"); // only the save stores them
    QTest::mouseClick(f->cmdSalva, Qt::LeftButton);
    EXPECT_EQ(archivio()[0].Desc01.get(), QStringLiteral("Patente <B> & più"));
    EXPECT_EQ(archivio()[0].Desc02.get(), "Seconda");
    EXPECT_EQ(archivio()[0].File01.get(), "patente.pdf");
}

TEST_F(SchedaClienteTest, ExportCommandWritesTheWorkbook)
{
    ClienteRecord r = cliente(QStringLiteral("D'Alò"), QStringLiteral("Niccolò"));
    r.Ditta.set("Rossi & Figli <S.r.l.>");
    scrivi({r});
    // The export dialog is shown and its export button clicked from inside the script; the two
    // queued answers are taken in order by the questions asked along the way.
    modalScript.push_back([&](QDialog *d) {
        d->show();
        if (auto *cmd = d->findChild<QToolButton *>("cmdEsporta"))
            QTest::mouseClick(cmd, Qt::LeftButton);
        return int(QDialog::Rejected);
    });
    answers = {MsgAnswer::Yes, MsgAnswer::No};
    QTest::mouseClick(f->cmdEsporta, Qt::LeftButton);
    ASSERT_EQ(dialogsShown.size(), 1u);
    EXPECT_EQ(dialogsShown[0], "frmExpClienti");
    QFile xls(file("Clienti.xls"));
    ASSERT_TRUE(xls.open(QIODevice::ReadOnly));
    const QByteArray bytes = xls.readAll();
    // The workbook stores the name as single-byte Latin-1 (ò is byte 0xF2), and the firm with &, <
    // and > written as XML entities.
    EXPECT_TRUE(bytes.contains("D'Al\xF2 Niccol\xF2"));
    EXPECT_TRUE(bytes.contains("Rossi &amp; Figli &lt;S.r.l.&gt;"));
}
