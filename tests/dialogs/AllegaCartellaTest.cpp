// The attachments dialog as an archive editor uses it: pre-filled from the
// editor's hidden labels, files copied into "Documenti_Allegati", opened,
// unlinked, and the six values handed back by the caller tag.
#include "dialogs/Allegati.h"
#include "dialogs/frmAllegaCartella.h"
#include "support/TestSupport.h"
#include "Printers.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

using platform::MsgAnswer;
using platform::MsgKind;

// The six hidden labels an editor form carries, file name and description alternating for slots 1
// to 3; `lbl[i]` follows this order.
const char *const etichette[6] = {"lblFile01", "lblDesc01", "lblFile02", "lblDesc02", "lblFile03", "lblDesc03"};

QByteArray leggi(const QString &path)
{
    QFile f(path);
    // An unreadable file yields a marker text, so expectations fail showing a value instead of
    // matching empty content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void scrivi(const QString &path, const QByteArray &data)
{
    QFile f(path);
    // As a `void` helper, a failed `ASSERT_TRUE` only returns from `scrivi`; the calling test goes
    // on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

class AllegaCartellaTest : public testsupport::RotalisTest
{
protected:
    // Stands in for the customer editor: named `frmClienti`, it holds the six hidden labels the
    // dialog reads and writes back.
    QWidget screen;
    QTemporaryDir sorgenti; // where the user's files come from
    QLabel *lbl[6] = {};

    void SetUp() override
    {
        RotalisTest::SetUp();
        screen.setObjectName("frmClienti");
        for (int i = 0; i < 6; ++i) {
            lbl[i] = new QLabel(&screen);
            lbl[i]->setObjectName(etichette[i]);
            lbl[i]->hide();
        }
        // Ties the tag "clienti" to this screen; `TearDown` undoes it.
        allegati::registraSchermo("clienti", &screen);
    }
    void TearDown() override
    {
        allegati::rimuovi("clienti");
        RotalisTest::TearDown();
    }

    QString sorgente(const QString &nome, const QByteArray &data)
    {
        // Writes `data` under the temporary source folder and returns the full path, ready to be
        // queued in `fileAnswers` as a file-dialog choice.
        const QString p = QDir(sorgenti.path()).filePath(nome);
        scrivi(p, data);
        return p;
    }
    QString allegato(const QString &nome) const { return file("Documenti_Allegati/" + nome); }

    // Opens the dialog from the screen with `tag`, hands it to `drive`;
    // returns whether it was still open afterwards.
    bool apri(const QString &tag, std::function<void(TfrmAllegaCartella *)> drive)
    {
        bool open = false;
        modalScript.push_back([&](QDialog *d) {
            auto *dlg = qobject_cast<TfrmAllegaCartella *>(d);
            EXPECT_NE(dlg, nullptr);
            if (dlg)
                drive(dlg);
            open = d->isVisible();
            return d->result();
        });
        allegati::apri(&screen, tag);
        return open;
    }
};

TEST_F(AllegaCartellaTest, PrefilledFromTheScreenAndHandedBackTrimmed)
{
    const char *prima[6] = {" patente.pdf ", " Patente di guida", "", "", "contratto.doc", "Contratto firmato "};
    for (int i = 0; i < 6; ++i)
        lbl[i]->setText(prima[i]);
    // The tag has surrounding blanks, yet "Applica" still closes the dialog and writes the labels.
    // `lblMemory` keeps the tag untrimmed.
    const bool open = apri(" clienti ", [](TfrmAllegaCartella *d) {
        EXPECT_EQ(d->lblMemory->text(), " clienti ");
        EXPECT_EQ(d->txtFile01->text(), "patente.pdf");
        EXPECT_EQ(d->txtDesc01->text(), "Patente di guida");
        EXPECT_EQ(d->txtFile03->text(), "contratto.doc");
        EXPECT_TRUE(d->btnApri01->isEnabled());
        EXPECT_FALSE(d->btnApri02->isEnabled());
        EXPECT_TRUE(d->btnApri03->isEnabled());
        // Blank text does not enable "Apri".
        d->txtFile02->setText("   ");
        EXPECT_FALSE(d->btnApri02->isEnabled());
        d->txtDesc02->setText("  Carta d'identità  ");
        d->txtDesc03->setText("  ");
        // Unlinking keeps the description (and the file).
        d->imgCancella01->click();
        EXPECT_EQ(d->txtFile01->text(), "");
        EXPECT_FALSE(d->btnApri01->isEnabled());
        EXPECT_EQ(d->txtDesc01->text(), "Patente di guida");
        d->btnApplica->click();
    });
    EXPECT_FALSE(open);
    // Handed back trimmed; a description of blanks only comes back empty.
    const char *dopo[6] = {"", "Patente di guida", "", "Carta d'identità", "contratto.doc", ""};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(lbl[i]->text(), QString::fromUtf8(dopo[i])) << etichette[i];
}

TEST_F(AllegaCartellaTest, UnknownTagStaysOpenAndAnnullaWritesNothing)
{
    lbl[0]->setText("a.pdf");
    bool apertoDopoApplica = false;
    // "magazzino" has no receiver in this test, so "Applica" leaves the dialog open; "Annulla"
    // then closes it with no label written.
    const bool open = apri("magazzino", [&](TfrmAllegaCartella *d) {
        d->txtFile01->clear();
        d->btnApplica->click();
        apertoDopoApplica = d->isVisible();
        d->btnAnnulla->click();
    });
    EXPECT_TRUE(apertoDopoApplica);
    EXPECT_FALSE(open);
    EXPECT_EQ(lbl[0]->text(), "a.pdf");

    EXPECT_FALSE(apri("clienti", [](TfrmAllegaCartella *d) {
        d->txtFile01->clear();
        d->btnAnnulla->click();
    }));
    EXPECT_EQ(lbl[0]->text(), "a.pdf");
    EXPECT_TRUE(messages.empty());
}

TEST_F(AllegaCartellaTest, SfogliaCopiesTheFileIntoTheFolder)
{
    // The queued path answers the file dialog. "Sfoglia" copies the file into the attachment
    // folder and shows only its bare name.
    fileAnswers.push_back(sorgente("preventivo.pdf", "PDF-1"));
    apri("clienti", [](TfrmAllegaCartella *d) {
        d->btnSfoglia02->click();
        EXPECT_EQ(d->txtFile02->text(), "preventivo.pdf");
        EXPECT_TRUE(d->btnApri02->isEnabled());
        d->btnApplica->click();
    });
    EXPECT_EQ(leggi(allegato("preventivo.pdf")), "PDF-1");
    EXPECT_EQ(lbl[2]->text(), "preventivo.pdf");
    EXPECT_TRUE(messages.empty());
}

TEST_F(AllegaCartellaTest, CancellingTheFileDialogChangesNothing)
{
    lbl[0]->setText("vecchio.pdf");
    // An empty answer means the file dialog was cancelled: the box keeps its name and the folder
    // is not even created.
    fileAnswers.push_back(QString());
    apri("clienti", [](TfrmAllegaCartella *d) {
        d->btnSfoglia01->click();
        EXPECT_EQ(d->txtFile01->text(), "vecchio.pdf");
    });
    EXPECT_FALSE(QFileInfo::exists(file("Documenti_Allegati")));
    EXPECT_TRUE(messages.empty());
}

TEST_F(AllegaCartellaTest, SameNameAsksBeforeReplacing)
{
    const QString question = QString::fromUtf8("Attenzione: nella cartella dei documenti allegati è presente un file con "
                                               "lo stesso nome.\r\n\r\nSi vuole sovrascrivere il file esistente?");
    ASSERT_TRUE(QDir().mkpath(file("Documenti_Allegati")));
    scrivi(allegato("foto.jpg"), "VECCHIA");

    // No: the old file stays, the box still takes the name.
    answers.push_back(MsgAnswer::No);
    fileAnswers.push_back(sorgente("foto.jpg", "NUOVA"));
    apri("clienti", [](TfrmAllegaCartella *d) {
        d->btnSfoglia01->click();
        EXPECT_EQ(d->txtFile01->text(), "foto.jpg");
    });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, MsgKind::Confirmation);
    EXPECT_EQ(messages[0].text, question);
    EXPECT_EQ(leggi(allegato("foto.jpg")), "VECCHIA");

    // Yes: replaced.
    messages.clear();
    answers.push_back(MsgAnswer::Yes);
    fileAnswers.push_back(sorgente("foto.jpg", "NUOVA"));
    // Slot 3 this time; with "Yes" the copy replaces the old content.
    apri("clienti", [](TfrmAllegaCartella *d) { d->btnSfoglia03->click(); });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(leggi(allegato("foto.jpg")), "NUOVA");
}

TEST_F(AllegaCartellaTest, ChoosingTheFileAlreadyInTheFolderCopiesNothing)
{
    ASSERT_TRUE(QDir().mkpath(file("Documenti_Allegati")));
    scrivi(allegato("scheda.pdf"), "ORIGINALE");
    // The chosen file already sits in the folder, so nothing is copied and no question is asked.
    fileAnswers.push_back(allegato("scheda.pdf"));
    apri("clienti", [](TfrmAllegaCartella *d) {
        d->btnSfoglia01->click();
        EXPECT_EQ(d->txtFile01->text(), "scheda.pdf");
    });
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(leggi(allegato("scheda.pdf")), "ORIGINALE");
}

TEST_F(AllegaCartellaTest, NamesARecordCannotHoldAreRefusedBeforeCopying)
{
    // Refused: 247 plus 4 gives 251 characters; a letter outside Windows-1252; non-Latin script; a
    // leading or trailing blank. The box keeps "prima.pdf" and nothing is copied.
    const QString nomi[] = {
        QString(247, u'a') + ".pdf",            // 251 characters
        QString::fromUtf8("fattura €uro.pdf").replace(u'€', QChar(0x0101)), // ā is not in Windows-1252
        QString::fromUtf8("文件.pdf"),
        " spazio.pdf",
        "spazio.pdf ",
    };
    for (const QString &nome : nomi) {
        messages.clear();
        fileAnswers.push_back(sorgente(nome, "X"));
        apri("clienti", [](TfrmAllegaCartella *d) {
            d->txtFile01->setText("prima.pdf");
            d->btnSfoglia01->click();
            EXPECT_EQ(d->txtFile01->text(), "prima.pdf");
        });
        ASSERT_EQ(messages.size(), 1u) << nome.toStdString();
        EXPECT_EQ(messages[0].kind, MsgKind::Warning);
        EXPECT_TRUE(messages[0].text.startsWith("Attenzione: il nome del file selezionato non può essere memorizzato"));
        EXPECT_FALSE(QFileInfo::exists(allegato(nome))) << nome.toStdString();
    }
    // 250 characters and accented letters of Windows-1252 are fine.
    messages.clear();
    // 246 plus 4 gives 250 characters, accepted together with accented letters and "€", which
    // Windows-1252 holds.
    const QString lungo = QString(246, u'b') + ".pdf";
    const QString accenti = QString::fromUtf8("Città già è €.pdf");
    for (const QString &nome : {lungo, accenti}) {
        fileAnswers.push_back(sorgente(nome, "OK"));
        apri("clienti", [&](TfrmAllegaCartella *d) {
            d->btnSfoglia01->click();
            EXPECT_EQ(d->txtFile01->text(), nome);
        });
        EXPECT_EQ(leggi(allegato(nome)), "OK");
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(AllegaCartellaTest, CopyFailuresAreToldAndLeaveTheBoxAsItWas)
{
    // The source vanished between the dialog and the copy.
    fileAnswers.push_back(QDir(sorgenti.path()).filePath("sparito.pdf"));
    apri("clienti", [](TfrmAllegaCartella *d) {
        d->txtFile01->setText("prima.pdf");
        d->btnSfoglia01->click();
        EXPECT_EQ(d->txtFile01->text(), "prima.pdf");
    });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, MsgKind::Warning);
    EXPECT_EQ(messages[0].text, QString::fromUtf8("Attenzione: non è stato possibile copiare il file \"sparito.pdf\" nella "
                                                  "cartella dei documenti allegati.\r\n\r\nIl file non è stato allegato."));

    // The folder cannot be created: a file stands in its place.
    messages.clear();
    // A plain file takes the folder's name, so the folder cannot be created; the box stays blank
    // as before.
    ASSERT_TRUE(QDir(file("Documenti_Allegati")).removeRecursively());
    scrivi(file("Documenti_Allegati"), "not a folder");
    fileAnswers.push_back(sorgente("a.pdf", "A"));
    apri("clienti", [](TfrmAllegaCartella *d) {
        d->btnSfoglia01->click();
        EXPECT_EQ(d->txtFile01->text(), "");
    });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QString::fromUtf8("Attenzione: non è stato possibile creare la cartella dei documenti "
                                                  "allegati.\r\n\r\nIl file non è stato allegato."));
}

TEST_F(AllegaCartellaTest, ApriOpensOnlyABareNameInTheFolder)
{
    ASSERT_TRUE(QDir().mkpath(file("Documenti_Allegati")));
    scrivi(allegato("libretto di circolazione.pdf"), "L");
    scrivi(file("Clienti.pro"), "segreto");
    // "Apri" trims the name and opens it only when it names a file present in the attachment
    // folder. The relative path and the missing file each raise a warning, so exactly one URL is
    // opened.
    apri("clienti", [](TfrmAllegaCartella *d) {
        d->txtFile01->setText(" libretto di circolazione.pdf ");
        d->btnApri01->click();
        d->txtFile02->setText("../Clienti.pro");
        d->btnApri02->click();
        d->txtFile03->setText("mancante.pdf");
        d->btnApri03->click();
    });
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(allegato("libretto di circolazione.pdf")));
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, QString::fromUtf8("Attenzione: il file \"../Clienti.pro\" non è presente nella cartella "
                                                  "dei documenti allegati."));
    EXPECT_EQ(messages[1].text, QString::fromUtf8("Attenzione: il file \"mancante.pdf\" non è presente nella cartella "
                                                  "dei documenti allegati."));
}

TEST_F(AllegaCartellaTest, TwoArchivesShareOneFolder)
{
    QWidget magazzino;
    magazzino.setObjectName("frmMagazzino");
    auto *lblFile = new QLabel(&magazzino);
    lblFile->setObjectName("lblFile01");
    allegati::Valori ricevuti;
    // A second archive, registered by callback, receives the six values in `ricevuti` instead of
    // labels.
    allegati::registra("magazzino", [&](const allegati::Valori &v) { ricevuti = v; });

    fileAnswers.push_back(sorgente("listino.pdf", "CLIENTE"));
    apri("clienti", [](TfrmAllegaCartella *d) {
        d->btnSfoglia01->click();
        d->btnApplica->click();
    });
    QTemporaryDir altra;
    const QString altroListino = QDir(altra.path()).filePath("listino.pdf");
    scrivi(altroListino, "ARTICOLO");
    fileAnswers.push_back(altroListino);
    answers.push_back(MsgAnswer::Yes);
    // Queued directly, because the `apri` helper always opens from the customer screen.
    modalScript.push_back([](QDialog *d) {
        auto *dlg = qobject_cast<TfrmAllegaCartella *>(d);
        dlg->btnSfoglia01->click();
        dlg->txtDesc01->setText("Listino ricambi");
        dlg->btnApplica->click();
        return dlg->result();
    });
    allegati::apri(&magazzino, "magazzino");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, MsgKind::Confirmation);
    // Both archives copy into the same folder, so after "Yes" the other archive's file replaces
    // the content. The customer label still shows the same name.
    EXPECT_EQ(leggi(allegato("listino.pdf")), "ARTICOLO");
    EXPECT_EQ(ricevuti.file[0], "listino.pdf");
    EXPECT_EQ(ricevuti.desc[0], "Listino ricambi");
    EXPECT_EQ(lbl[0]->text(), "listino.pdf");
    allegati::rimuovi("magazzino");
}

} // namespace
