#include "common/ArchiveNavigator.h"
#include "common/FixedText.h"
#include "common/ui/ArchiveEditor.h"
#include "support/TestSupport.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QRandomGenerator>
#include <QWidget>

#include <QProcess>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

using archive::Outcome;
using platform::MsgKind;

namespace {

struct Scheda
{
    FixedText<10> nome;
    YesNoFlag flag;
};
static_assert(sizeof(Scheda) == 14);

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// A small editor: one edit value, one check box, one attachment label.
class ArchiveEditorTest : public testsupport::RotalisTest
{
protected:
    void SetUp() override
    {
        RotalisTest::SetUp();
        path = file("Schede.pro");
        window = std::make_unique<QWidget>();
        lblPosizione = new QLabel(window.get());
        editor = std::make_unique<archive::ArchiveEditor<Scheda>>(
            window.get(), lblPosizione, [this] { return path; },
            [this](const Scheda &s, qint64 k) {
                shownName = s.nome.get();
                if (auto v = flag::load(s.flag))
                    ticked = *v;
                loadedNumbers.push_back(k);
            },
            [this](Scheda &s) {
                s.nome.set(shownName);
                flag::store(s.flag, ticked);
            });
        editor->onDuplicate = [this] { attachment.clear(); };
    }
    void fill(int n)
    {
        TypedRecordFile<Scheda> f(path);
        ASSERT_TRUE(f.open());
        for (int i = 1; i <= n; ++i) {
            Scheda s{};
            s.nome.set(QStringLiteral("rec%1").arg(i));
            flag::store(s.flag, i % 2 == 1);
            ASSERT_TRUE(f.append(s));
        }
    }
    qint64 count()
    {
        TypedRecordFile<Scheda> f(path);
        f.open();
        return f.count();
    }
    QString stored(qint64 k)
    {
        TypedRecordFile<Scheda> f(path);
        Scheda s{};
        f.open();
        f.read(k, s);
        return s.nome.get();
    }

    QString path;
    std::unique_ptr<QWidget> window;
    QLabel *lblPosizione = nullptr;
    std::unique_ptr<archive::ArchiveEditor<Scheda>> editor;
    QString shownName;
    bool ticked = false;
    QString attachment = QStringLiteral("doc.pdf");
    std::vector<qint64> loadedNumbers;
};

const QString kEmpty = QStringLiteral("L'archivio non contiene nessuna scheda.");

} // namespace

TEST_F(ArchiveEditorTest, EmptyOrMissingArchive)
{
    // label before, command, label after, message expected
    struct Case
    {
        const char *label;
        Outcome (archive::ArchiveEditor<Scheda>::*cmd)();
        const char *after;
        bool message;
    } cases[] = {
        {"", &archive::ArchiveEditor<Scheda>::cmdPrimo, "", true},
        {"4", &archive::ArchiveEditor<Scheda>::cmdPrimo, "4", true},
        {"", &archive::ArchiveEditor<Scheda>::cmdUltimo, "", true},
        {"3", &archive::ArchiveEditor<Scheda>::cmdAvanti, "", true}, // Next blanks the label
        {"", &archive::ArchiveEditor<Scheda>::cmdIndietro, "", true},
        {"5", &archive::ArchiveEditor<Scheda>::cmdIndietro, "5", true},
        {"1", &archive::ArchiveEditor<Scheda>::cmdIndietro, "1", false}, // at record 1: nothing
    };
    for (const Case &c : cases) {
        QFile::remove(path);
        messages.clear();
        lblPosizione->setText(c.label);
        (editor.get()->*c.cmd)();
        SCOPED_TRACE(c.label);
        EXPECT_TRUE(QFile::exists(path)); // the missing archive is created empty
        EXPECT_EQ(QFile(path).size(), 0);
        EXPECT_EQ(lblPosizione->text(), c.after);
        if (c.message) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].kind, MsgKind::Information);
            EXPECT_EQ(messages[0].text, kEmpty);
        } else {
            EXPECT_TRUE(messages.empty());
        }
        EXPECT_TRUE(loadedNumbers.empty());
    }
}

TEST_F(ArchiveEditorTest, NavigationMovesThroughTheRecords)
{
    fill(3);
    struct Case
    {
        const char *label;
        Outcome (archive::ArchiveEditor<Scheda>::*cmd)();
        const char *after;
        Outcome outcome;
    } cases[] = {
        {"", &archive::ArchiveEditor<Scheda>::cmdAvanti, "1", Outcome::Loaded},   // blank editor: Next -> 1
        {"", &archive::ArchiveEditor<Scheda>::cmdIndietro, "1", Outcome::Loaded}, // blank editor: Previous -> 1
        {"2", &archive::ArchiveEditor<Scheda>::cmdIndietro, "1", Outcome::Loaded},
        {"3", &archive::ArchiveEditor<Scheda>::cmdIndietro, "2", Outcome::Loaded},
        {"1", &archive::ArchiveEditor<Scheda>::cmdIndietro, "1", Outcome::NoChange},
        {"1", &archive::ArchiveEditor<Scheda>::cmdAvanti, "2", Outcome::Loaded},
        {"3", &archive::ArchiveEditor<Scheda>::cmdAvanti, "3", Outcome::NoChange}, // at Count: nothing
        {"", &archive::ArchiveEditor<Scheda>::cmdUltimo, "3", Outcome::Loaded},
        {"2", &archive::ArchiveEditor<Scheda>::cmdPrimo, "1", Outcome::Loaded},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.label) + " -> " + c.after);
        lblPosizione->setText(c.label);
        shownName = "unchanged";
        messages.clear();
        EXPECT_EQ((editor.get()->*c.cmd)(), c.outcome);
        EXPECT_EQ(lblPosizione->text(), c.after);
        EXPECT_TRUE(messages.empty());
        if (c.outcome == Outcome::Loaded)
            EXPECT_EQ(shownName, QStringLiteral("rec") + c.after);
        else
            EXPECT_EQ(shownName, "unchanged");
    }
}

TEST_F(ArchiveEditorTest, SaveAppendsThenOverwrites)
{
    fill(7);
    lblPosizione->setText("");
    shownName = "nuovo   ";
    ticked = true;
    EXPECT_EQ(editor->cmdSalva(), Outcome::Appended);
    EXPECT_EQ(lblPosizione->text(), "8");
    EXPECT_EQ(count(), 8);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, MsgKind::Information);
    EXPECT_EQ(messages[0].text, QStringLiteral("La scheda corrente è stata inserita in archivio."));

    shownName = "cambiato";
    EXPECT_EQ(editor->cmdSalva(), Outcome::Overwritten);
    EXPECT_EQ(lblPosizione->text(), "8");
    EXPECT_EQ(count(), 8);
    EXPECT_EQ(stored(8), "cambiato");
    EXPECT_EQ(stored(7), "rec7");
    EXPECT_EQ(messages.back().text,
              QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    // The record's bytes: trimmed name, flag "Sì".
    const QByteArray rec = bytesOf(path).mid(7 * 14, 14);
    EXPECT_EQ(rec.left(9), QByteArray("\x08" "cambiato"));
    EXPECT_EQ(rec.right(3), QByteArray("\x02\x53\xEC", 3));
}

TEST_F(ArchiveEditorTest, AppendReplacesAPartialTrailingRecord)
{
    fill(2);
    {
        QFile f(path);
        f.open(QIODevice::Append);
        f.write("xyz", 3);
    }
    shownName = "terzo";
    EXPECT_EQ(editor->cmdSalva(), Outcome::Appended);
    EXPECT_EQ(lblPosizione->text(), "3");
    EXPECT_EQ(QFile(path).size(), 3 * 14);
}

TEST_F(ArchiveEditorTest, SaveBeyondTheCountIsAnAccessErrorAndWritesNothing)
{
    fill(3);
    const QByteArray before = bytesOf(path);
    lblPosizione->setText("5"); // the file shrank behind the editor
    editor->texts.accessError = "errore di accesso";
    editor->kinds.accessError = MsgKind::Plain;
    EXPECT_EQ(editor->cmdSalva(), Outcome::AccessError);
    EXPECT_EQ(bytesOf(path), before);
    EXPECT_EQ(lblPosizione->text(), "5");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, MsgKind::Plain);
    EXPECT_EQ(messages[0].text, "errore di accesso");
}

TEST_F(ArchiveEditorTest, ArchiveThatCannotBeOpenedIsTheAccessError)
{
    ASSERT_TRUE(QDir(folder()).mkdir("Schede.pro")); // a folder where the file should be
    for (auto cmd : {&archive::ArchiveEditor<Scheda>::cmdPrimo, &archive::ArchiveEditor<Scheda>::cmdAvanti,
                     &archive::ArchiveEditor<Scheda>::cmdSalva}) {
        messages.clear();
        lblPosizione->setText("");
        EXPECT_EQ((editor.get()->*cmd)(), Outcome::AccessError);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].kind, MsgKind::Error);
        EXPECT_EQ(messages[0].text, archive::EditorTexts::accessErrorText());
        EXPECT_TRUE(messages[0].text.contains("\n\r\n\rAccertarsi di possedere i privilegi di scrittura"));
    }
    EXPECT_TRUE(loadedNumbers.empty());
}

TEST_F(ArchiveEditorTest, DamagedLabelIsNeverTakenForARecordNumber)
{
    fill(2);
    lblPosizione->setText("x1");
    EXPECT_EQ(editor->cmdSalva(), Outcome::AccessError);
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(editor->cmdAvanti(), Outcome::AccessError);
}

TEST_F(ArchiveEditorTest, DuplicateRefusedForANewRecordThenCopiesAStoredOne)
{
    fill(2);
    lblPosizione->setText("");
    EXPECT_EQ(editor->cmdDuplica(), Outcome::DuplicateRefused);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, MsgKind::Warning);
    EXPECT_EQ(messages[0].text, QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto "
                                               "dopo che questa è stata inserita in archivio."));
    EXPECT_EQ(attachment, "doc.pdf");

    EXPECT_EQ(editor->cmdAvanti(), Outcome::Loaded); // record 1
    const QByteArray before = bytesOf(path);
    EXPECT_EQ(editor->cmdDuplica(), Outcome::Duplicated);
    EXPECT_EQ(lblPosizione->text(), "");
    EXPECT_EQ(attachment, "");
    EXPECT_EQ(shownName, "rec1"); // the other fields stay
    EXPECT_EQ(bytesOf(path), before);
    EXPECT_EQ(messages.back().kind, MsgKind::Information);
    EXPECT_EQ(messages.back().text,
              QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                             "Al termine premere Salva per inserire la scheda in archivio."));
    EXPECT_EQ(editor->cmdSalva(), Outcome::Appended);
    EXPECT_EQ(lblPosizione->text(), "3");
    EXPECT_EQ(stored(3), "rec1");
    EXPECT_EQ(stored(1), "rec1");
}

TEST_F(ArchiveEditorTest, FlagOtherThanYesOrNoLeavesTheCheckBox)
{
    TypedRecordFile<Scheda> f(path);
    ASSERT_TRUE(f.open());
    Scheda s{};
    s.nome.set("a");
    s.flag.set("");
    ASSERT_TRUE(f.append(s));
    f.close();
    ticked = true;
    editor->cmdPrimo();
    EXPECT_TRUE(ticked);
}

// Damaged archives: any length and any bytes. Whole records only are counted
// and loaded, and no field gives more than its capacity.
TEST_F(ArchiveEditorTest, RandomBytesNeverCrashTheNavigation)
{
    QRandomGenerator rng(777);
    for (int round = 0; round < 30; ++round) {
        const int size = int(rng.bounded(0, 12 * 14 + 13));
        QByteArray bytes(size, Qt::Uninitialized);
        for (char &c : bytes)
            c = char(round % 4 == 0 ? 255 : rng.bounded(256));
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
        }
        loadedNumbers.clear();
        lblPosizione->setText("");
        while (editor->cmdAvanti() == Outcome::Loaded)
            EXPECT_LE(shownName.size(), 10);
        EXPECT_EQ(qint64(loadedNumbers.size()), size / 14);
        editor->cmdUltimo();
        editor->cmdIndietro();
        EXPECT_LE(shownName.size(), 10);
        // A save into a damaged file appends at count x size, over a partial record.
        lblPosizione->setText("");
        shownName = "nuovo";
        EXPECT_EQ(editor->cmdSalva(), Outcome::Appended);
        EXPECT_EQ(QFile(path).size(), (size / 14 + 1) * 14);
    }
}

namespace {

using testsupport::Message;

// Two work stations on one program folder: each has its own editor, its own
// file handles and its own copy of what it shows.
class SharedArchiveTest : public ArchiveEditorTest
{
protected:
    void SetUp() override
    {
        ArchiveEditorTest::SetUp();
        otherWindow = std::make_unique<QWidget>();
        otherLabel = new QLabel(otherWindow.get());
        other = std::make_unique<archive::ArchiveEditor<Scheda>>(
            otherWindow.get(), otherLabel, [this] { return path; },
            [this](const Scheda &s, qint64) {
                otherName = s.nome.get();
                otherFlag = s.flag;
            },
            [this](Scheda &s) {
                s.nome.set(otherName);
                s.flag = otherFlag;
            });
        editor->navigator().captions = {archive::box(&Scheda::nome, QStringLiteral("Nome:")),
                                        archive::box(&Scheda::flag, QStringLiteral("Spuntata"))};
        other->navigator().captions = editor->navigator().captions;
    }
    void TearDown() override
    {
        recordfile::prova::ripristina();
        ArchiveEditorTest::TearDown();
    }
    // The other station changes the name alone.
    static QString question(qint64 k) { return archive::EditorTexts::changedElsewhereText(k, {"Nome"}); }
    bool asked() const
    {
        return std::any_of(messages.begin(), messages.end(),
                           [](const Message &m) { return m.text.startsWith(QStringLiteral("Attenzione: la scheda n.")); });
    }

    std::unique_ptr<QWidget> otherWindow;
    QLabel *otherLabel = nullptr;
    std::unique_ptr<archive::ArchiveEditor<Scheda>> other;
    QString otherName;
    YesNoFlag otherFlag;
};

} // namespace

TEST_F(SharedArchiveTest, ASaveNeverSilentlyUndoesWhatAnotherStationStored)
{
    // Both stations open record 2; the other one changes it and saves.
    fill(3);
    ASSERT_EQ(editor->cmdAvanti(), Outcome::Loaded);
    ASSERT_EQ(editor->cmdAvanti(), Outcome::Loaded);
    ASSERT_EQ(lblPosizione->text(), "2");
    ASSERT_EQ(other->cmdAvanti(), Outcome::Loaded);
    ASSERT_EQ(other->cmdAvanti(), Outcome::Loaded);
    otherName = "da B";
    EXPECT_EQ(other->cmdSalva(), Outcome::Overwritten);
    EXPECT_FALSE(asked());

    struct Case
    {
        platform::MsgAnswer answer;
        Outcome outcome;
        QString shownAfter, storedAfter;
    };
    // "No" shows the other station's version in place of the changes made
    // here and writes nothing; "Sì" overwrites it.
    for (const Case &c : {Case{platform::MsgAnswer::No, Outcome::Loaded, "da B", "da B"},
                          Case{platform::MsgAnswer::Yes, Outcome::Overwritten, "da A", "da A"}}) {
        SCOPED_TRACE(int(c.answer));
        if (c.answer == platform::MsgAnswer::Yes) {
            // Seen as it is now, then changed again by the other station.
            otherName = "da B ancora";
            EXPECT_EQ(other->cmdSalva(), Outcome::Overwritten);
        }
        const QByteArray before = bytesOf(path);
        messages.clear();
        shownName = "da A";
        answers.push_back(c.answer);
        EXPECT_EQ(editor->cmdSalva(), c.outcome);
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages[0].kind, MsgKind::Confirmation);
        EXPECT_EQ(messages[0].text, question(2));
        // Enter keeps the other station's work.
        EXPECT_EQ(messages[0].defaultButton, platform::MsgAnswer::No);
        EXPECT_EQ(shownName, c.shownAfter);
        EXPECT_EQ(stored(2), c.storedAfter);
        EXPECT_EQ(lblPosizione->text(), "2");
        if (c.answer == platform::MsgAnswer::No) {
            EXPECT_EQ(bytesOf(path), before);
            EXPECT_EQ(messages.size(), 1u); // no success message
        } else {
            EXPECT_EQ(messages.back().text,
                      QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
        }
        EXPECT_EQ(stored(1), "rec1");
        EXPECT_EQ(stored(3), "rec3");
        EXPECT_EQ(count(), 3);
    }

    // What this station now shows is what is stored: the next save asks nothing.
    messages.clear();
    shownName = "di nuovo A";
    EXPECT_EQ(editor->cmdSalva(), Outcome::Overwritten);
    EXPECT_FALSE(asked());
    EXPECT_EQ(stored(2), "di nuovo A");
}

TEST_F(SharedArchiveTest, OneStationAppendsAndRecordsNobodyElseChangedGoOnAsBefore)
{
    const QStringList before = QDir(folder()).entryList(QDir::Files);
    fill(1);
    // Both stations append a new record at once: both are kept.
    shownName = "nuovo A";
    otherName = "nuovo B";
    EXPECT_EQ(editor->cmdSalva(), Outcome::Appended);
    EXPECT_EQ(other->cmdSalva(), Outcome::Appended);
    EXPECT_EQ(lblPosizione->text(), "2");
    EXPECT_EQ(otherLabel->text(), "3");
    // Each saves its own record again and again; the other station's save of
    // another record changes nothing for it.
    for (int i = 0; i < 2; ++i) {
        shownName = QStringLiteral("A%1").arg(i);
        otherName = QStringLiteral("B%1").arg(i);
        EXPECT_EQ(editor->cmdSalva(), Outcome::Overwritten);
        EXPECT_EQ(other->cmdSalva(), Outcome::Overwritten);
    }
    EXPECT_EQ(stored(2), "A1");
    EXPECT_EQ(stored(3), "B1");
    EXPECT_FALSE(asked());
    // No lock or other file beside the archive.
    QStringList after = QDir(folder()).entryList(QDir::Files);
    after.removeAll(QStringLiteral("Schede.pro"));
    EXPECT_EQ(after, before);
}

TEST_F(SharedArchiveTest, ARecordHandedBackByAListIsComparedToo)
{
    fill(2);
    // A list read record 1 and hands it back, as the lookups do.
    Scheda fromList{};
    {
        TypedRecordFile<Scheda> f(path);
        ASSERT_TRUE(f.open());
        ASSERT_TRUE(f.read(1, fromList));
    }
    editor->shown(fromList, 1);
    shownName = fromList.nome.get();
    lblPosizione->setText("1");
    // Meanwhile the other station stores record 1.
    ASSERT_EQ(other->cmdPrimo(), Outcome::Loaded);
    otherName = "da B";
    ASSERT_EQ(other->cmdSalva(), Outcome::Overwritten);

    shownName = "da A";
    messages.clear();
    answers.push_back(platform::MsgAnswer::No);
    EXPECT_EQ(editor->cmdSalva(), Outcome::Loaded);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front().text, question(1));
    EXPECT_EQ(shownName, "da B");
    EXPECT_EQ(stored(1), "da B");

    // The record went away behind both: still the access error, nothing written.
    ASSERT_TRUE(QFile::resize(path, 14 / 2));
    EXPECT_EQ(editor->cmdSalva(), Outcome::AccessError);
    EXPECT_EQ(QFile(path).size(), 7);
}

TEST_F(SharedArchiveTest, TwoNewRecordsSavedAtTheSameMomentAreBothKept)
{
    fill(1);
    // Both stations fill in a new record (blank position); the other
    // station's save comes while this one has its turn and is about to
    // write. It waits for the turn (here, in this station's own thread, it
    // gives up after a short wait: the archive is busy, nothing written) and
    // its next Salva stores its record after this one.
    recordfile::prova::attesaTurno(50);
    shownName = "nuovo A";
    otherName = "nuovo B";
    Outcome otherOutcome = Outcome::NoChange;
    recordfile::prova::primaDellaProssimaScrittura([&] { otherOutcome = other->cmdSalva(); });
    EXPECT_EQ(editor->cmdSalva(), Outcome::Appended);
    EXPECT_EQ(otherOutcome, Outcome::Busy);
    EXPECT_EQ(lblPosizione->text(), "2");
    EXPECT_EQ(otherLabel->text(), "");
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(other->cmdSalva(), Outcome::Appended);
    EXPECT_EQ(otherLabel->text(), "3");
    EXPECT_EQ(stored(1), "rec1");
    EXPECT_EQ(stored(2), "nuovo A");
    EXPECT_EQ(stored(3), "nuovo B");
    // Each station goes on with its own record, and nobody is asked anything.
    shownName = "A cambiato";
    otherName = "B cambiato";
    EXPECT_EQ(editor->cmdSalva(), Outcome::Overwritten);
    EXPECT_EQ(other->cmdSalva(), Outcome::Overwritten);
    EXPECT_EQ(stored(2), "A cambiato");
    EXPECT_EQ(stored(3), "B cambiato");
    EXPECT_FALSE(asked());
}

TEST_F(SharedArchiveTest, TwoSavesOfOneRecordAtOnceLoseNeitherChangeUnasked)
{
    // Both stations show record 2; this one changes the name, the other the
    // tick, and the other saves between this one's check and its write.
    fill(3);
    for (auto *e : {editor.get(), other.get()}) {
        ASSERT_EQ(e->cmdAvanti(), Outcome::Loaded);
        ASSERT_EQ(e->cmdAvanti(), Outcome::Loaded);
    }
    recordfile::prova::attesaTurno(50);
    shownName = "da A";
    flag::store(otherFlag, !flag::load(otherFlag).value_or(false));
    Outcome otherOutcome = Outcome::NoChange;
    recordfile::prova::primaDellaProssimaScrittura([&] { otherOutcome = other->cmdSalva(); });
    EXPECT_EQ(editor->cmdSalva(), Outcome::Overwritten);
    EXPECT_EQ(otherOutcome, Outcome::Busy); // it waited for this station's turn
    EXPECT_EQ(stored(2), "da A");
    EXPECT_FALSE(asked());
    // Its Salva again finds this station's change, and asks about it by name.
    messages.clear();
    answers.push_back(platform::MsgAnswer::No);
    EXPECT_EQ(other->cmdSalva(), Outcome::Loaded);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, question(2));
    EXPECT_EQ(otherName, "da A");
    EXPECT_EQ(stored(2), "da A");
}

TEST_F(SharedArchiveTest, ASaveDuringAnotherStationsTurnWaitsForItThenSeesItsChange)
{
    // The other station, in a thread of its own as on a machine of its own,
    // saves record 2 while this station holds its turn between its check
    // and its write: it waits for the turn to end, then finds this
    // station's change and writes nothing.
    fill(3);
    ASSERT_EQ(editor->cmdAvanti(), Outcome::Loaded);
    ASSERT_EQ(editor->cmdAvanti(), Outcome::Loaded);
    archive::ArchiveNavigator<Scheda> b([this] { return path; }, {},
                                        [](Scheda &s) { s.nome.set(QStringLiteral("da B")); });
    b.captions = editor->navigator().captions;
    QString labelB;
    ASSERT_EQ(b.next(labelB), Outcome::Loaded);
    ASSERT_EQ(b.next(labelB), Outcome::Loaded);
    std::atomic<bool> bFinito = false;
    Outcome outcomeB = Outcome::NoChange;
    std::thread stazioneB;
    bool finitoPrimaDellaScrittura = true;
    recordfile::prova::primaDellaProssimaScrittura([&] {
        stazioneB = std::thread([&] {
            outcomeB = b.save(labelB);
            bFinito = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        finitoPrimaDellaScrittura = bFinito;
    });
    shownName = "da A";
    EXPECT_EQ(editor->cmdSalva(), Outcome::Overwritten);
    stazioneB.join();
    EXPECT_FALSE(finitoPrimaDellaScrittura);
    EXPECT_EQ(outcomeB, Outcome::ChangedElsewhere);
    EXPECT_EQ(b.changedElsewhere(), QStringList{"Nome"});
    EXPECT_EQ(stored(2), "da A");
}

TEST_F(SharedArchiveTest, AnAnswerIsAppliedToTheRecordAsItIsWhenGiven)
{
    // This station renames record 2; the other one ticks it and saves. This
    // station's save asks about the tick; while the question is open a third
    // station renames the record and saves. Sì does not overwrite the third
    // station's change unasked: it is asked about, named.
    struct Case
    {
        platform::MsgAnswer second;
        Outcome outcome;
        QString storedName;
        bool storedFlag;
    };
    for (const Case &c : {Case{platform::MsgAnswer::No, Outcome::Loaded, "da C", true},
                          Case{platform::MsgAnswer::Yes, Outcome::Overwritten, "da A", false}}) {
        SCOPED_TRACE(int(c.second));
        QFile::remove(path);
        fill(3); // record 2 is unticked
        lblPosizione->clear();
        otherLabel->clear();
        for (auto *e : {editor.get(), other.get()}) {
            ASSERT_EQ(e->cmdAvanti(), Outcome::Loaded);
            ASSERT_EQ(e->cmdAvanti(), Outcome::Loaded);
        }
        shownName = "da A";
        flag::store(otherFlag, true);
        ASSERT_EQ(other->cmdSalva(), Outcome::Overwritten);
        // The third station, which loaded record 2 after that save.
        Scheda caricato{};
        archive::ArchiveNavigator<Scheda> terza(
            [this] { return path; }, [&caricato](const Scheda &s, qint64) { caricato = s; },
            [&caricato](Scheda &s) {
                s = caricato;
                s.nome.set(QStringLiteral("da C"));
            });
        QString labelC;
        ASSERT_EQ(terza.next(labelC), Outcome::Loaded);
        ASSERT_EQ(terza.next(labelC), Outcome::Loaded);
        bool salvataTerza = false;
        whileShown = [&](const Message &m) {
            if (!salvataTerza && m.text.startsWith(QStringLiteral("Attenzione: la scheda n."))) {
                salvataTerza = true;
                EXPECT_EQ(terza.save(labelC), Outcome::Overwritten);
            }
        };
        messages.clear();
        answers = {platform::MsgAnswer::Yes, c.second};
        EXPECT_EQ(editor->cmdSalva(), c.outcome);
        ASSERT_GE(messages.size(), 2u);
        EXPECT_EQ(messages[0].text, archive::EditorTexts::changedElsewhereText(2, {"Spuntata"}));
        EXPECT_EQ(messages[1].text, question(2));
        EXPECT_EQ(messages[1].defaultButton, platform::MsgAnswer::No);
        EXPECT_EQ(stored(2), c.storedName);
        Scheda s{};
        TypedRecordFile<Scheda> f(path);
        ASSERT_TRUE(f.open() && f.read(2, s));
        EXPECT_EQ(flag::load(s.flag), c.storedFlag);
        if (c.second == platform::MsgAnswer::No) {
            EXPECT_EQ(messages.size(), 2u); // no success message
            EXPECT_EQ(shownName, "da C"); // the version stored now
            EXPECT_TRUE(ticked);
        } else {
            ASSERT_EQ(messages.size(), 3u);
            EXPECT_EQ(messages[2].text,
                      QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
        }
        whileShown = {};
    }
}

TEST_F(SharedArchiveTest, ASaveWaitsForATurnAnotherProcessHoldsAndGivesUpWhenItLastsTooLong)
{
    fill(3);
    ASSERT_EQ(editor->cmdAvanti(), Outcome::Loaded);
    ASSERT_EQ(editor->cmdAvanti(), Outcome::Loaded);
    auto tieni = [this](QProcess &p, int ms) {
        p.start(QStringLiteral(ROTALIS_POSTAZIONE), {QStringLiteral("tieni"), path, QString::number(ms)});
        return p.waitForReadyRead(10000) && p.readLine().trimmed() == "preso";
    };
    // The cursor the windows show as the wait begins and as it ends.
    std::vector<std::optional<Qt::CursorShape>> cursori;
    auto cursore = [] {
        const QCursor *c = QGuiApplication::overrideCursor();
        return c ? std::optional(c->shape()) : std::nullopt;
    };
    const auto programma = recordfile::quandoAttendeTurno({});
    ASSERT_TRUE(programma);
    recordfile::quandoAttendeTurno([&](bool attende) {
        programma(attende);
        cursori.push_back(cursore());
    });
    const std::vector<std::optional<Qt::CursorShape>> attesaMostrata = {Qt::WaitCursor, std::nullopt};
    // A turn of a few hundred milliseconds: the save waits, with the wait
    // cursor, and goes through.
    {
        QProcess altra;
        ASSERT_TRUE(tieni(altra, 400));
        shownName = "da A";
        messages.clear();
        EXPECT_EQ(editor->cmdSalva(), Outcome::Overwritten);
        EXPECT_EQ(stored(2), "da A");
        EXPECT_EQ(cursori, attesaMostrata);
        altra.waitForFinished();
    }
    // A turn that lasts beyond the wait: the archive is in use, nothing
    // written; Salva again once it has ended goes through.
    recordfile::prova::attesaTurno(300);
    QProcess altra;
    ASSERT_TRUE(tieni(altra, 20000));
    const QByteArray before = bytesOf(path);
    shownName = "ancora A";
    messages.clear();
    cursori.clear();
    EXPECT_EQ(editor->cmdSalva(), Outcome::Busy);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("Attenzione: l'archivio è in uso da un'altra postazione. Nessun dato "
                                               "è stato salvato: riprovare tra qualche istante."));
    EXPECT_EQ(messages[0].kind, MsgKind::Warning);
    EXPECT_EQ(cursori, attesaMostrata);
    EXPECT_EQ(cursore(), std::nullopt);
    EXPECT_EQ(bytesOf(path), before);
    altra.kill();
    altra.waitForFinished();
    cursori.clear();
    EXPECT_EQ(editor->cmdSalva(), Outcome::Overwritten);
    EXPECT_EQ(stored(2), "ancora A");
    EXPECT_TRUE(cursori.empty()); // nobody to wait for
    EXPECT_FALSE(asked());
    recordfile::quandoAttendeTurno(programma);
}

// A folder whose file system refuses the lock call as unsupported (as a
// network share that keeps no locks answers): every save is written, without
// a turn, and the first one in the run that stores something says that such
// a folder is for one station at a time, before the save's own message.
TEST_F(SharedArchiveTest, AFolderThatKeepsNoLocksIsWrittenAndSaidOnceARun)
{
    const QString saved = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
    const QString appended = QStringLiteral("La scheda corrente è stata inserita in archivio.");
    const QString noTurns = QStringLiteral(
        "Attenzione: la cartella degli archivi si trova su un disco che non permette alle postazioni di alternarsi "
        "nella scrittura. Usare il programma da una sola postazione alla volta: salvataggi contemporanei da più "
        "postazioni possono andare persi.");
    const auto texts = [this] {
        QStringList t;
        for (const Message &m : messages)
            t << m.text;
        return t;
    };
    fill(3);
    ASSERT_EQ(editor->cmdAvanti(), Outcome::Loaded);
    ASSERT_EQ(editor->cmdAvanti(), Outcome::Loaded);

    // Where the file system keeps locks, nothing is said: a save goes
    // through, and a turn another process holds is the archive in use.
    shownName = "con turni";
    messages.clear();
    EXPECT_EQ(editor->cmdSalva(), Outcome::Overwritten);
    EXPECT_EQ(texts(), QStringList{saved});
    {
        recordfile::prova::attesaTurno(300);
        QProcess altra;
        altra.start(QStringLiteral(ROTALIS_POSTAZIONE), {QStringLiteral("tieni"), path, QStringLiteral("20000")});
        ASSERT_TRUE(altra.waitForReadyRead(10000) && altra.readLine().trimmed() == "preso");
        messages.clear();
        shownName = "no";
        EXPECT_EQ(editor->cmdSalva(), Outcome::Busy);
        EXPECT_EQ(texts(), QStringList{archive::EditorTexts::busyText()});
        altra.kill();
        altra.waitForFinished();
    }
    EXPECT_EQ(stored(2), "con turni");

    // The lock refused as unsupported. Record 2 is changed through a record
    // file of its own, as another part of the program would: a write stored
    // without a turn that no window has said yet. A save that stores nothing
    // does not say it either, and leaves it for the next save that stores:
    // one answered No (the changed version shown instead), one that fails.
    recordfile::prova::erroreDelTurno(ENOLCK);
    {
        TypedRecordFile<Scheda> f(path);
        Scheda s{};
        ASSERT_TRUE(f.open() && f.read(2, s));
        s.nome.set("da B");
        ASSERT_TRUE(f.overwrite(2, s));
    }
    shownName = "senza";
    answers.push_back(platform::MsgAnswer::No);
    messages.clear();
    EXPECT_EQ(editor->cmdSalva(), Outcome::Loaded);
    EXPECT_EQ(texts(), QStringList{question(2)});
    EXPECT_EQ(stored(2), "da B");
    shownName = "senza";
    recordfile::prova::interrompiScrittura(4);
    messages.clear();
    EXPECT_EQ(editor->cmdSalva(), Outcome::AccessError);
    EXPECT_EQ(texts(), QStringList{archive::EditorTexts::accessErrorText()});
    EXPECT_EQ(stored(2), "da B");

    // Stored, and said once, with the warning box, before the save's own
    // message.
    messages.clear();
    EXPECT_EQ(editor->cmdSalva(), Outcome::Overwritten);
    EXPECT_EQ(stored(2), "senza");
    EXPECT_EQ(texts(), (QStringList{noTurns, saved}));
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].kind, MsgKind::Warning);
    // Never again in the run: another save, a new record, another window.
    messages.clear();
    shownName = "ancora";
    EXPECT_EQ(editor->cmdSalva(), Outcome::Overwritten);
    lblPosizione->clear();
    shownName = "nuova";
    EXPECT_EQ(editor->cmdSalva(), Outcome::Appended);
    EXPECT_EQ(other->cmdAvanti(), Outcome::Loaded);
    otherName = "altra";
    EXPECT_EQ(other->cmdSalva(), Outcome::Overwritten);
    EXPECT_EQ(texts(), (QStringList{saved, appended, saved}));
    EXPECT_EQ(stored(2), "ancora");
    EXPECT_EQ(stored(4), "nuova");
    EXPECT_EQ(stored(1), "altra");
    EXPECT_EQ(count(), 4);
}

// A save whose lock call fails says what the failure means for it: a folder
// that keeps no locks is written and said so (the first time in the run);
// another station's turn kept past the wait is the archive in use; any other
// failure is the archive-access message, at once. Neither of these writes.
TEST_F(SharedArchiveTest, ASaveWhoseLockCallFailsSaysWhatTheFailureMeans)
{
    const QString saved = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
    const QString noTurns = archive::EditorTexts::noTurnsText();
    const QString busy = archive::EditorTexts::busyText();
    const QString access = archive::EditorTexts::accessErrorText();
    struct Case
    {
        const char *name;
        int errore;
        Outcome outcome;
        QStringList texts;
        std::vector<MsgKind> kinds;
    };
    const Case cases[] = {
        {"ENOLCK", ENOLCK, Outcome::Overwritten, {noTurns, saved}, {MsgKind::Warning, MsgKind::Information}},
        {"EINVAL", EINVAL, Outcome::Overwritten, {noTurns, saved}, {MsgKind::Warning, MsgKind::Information}},
        {"EOPNOTSUPP", EOPNOTSUPP, Outcome::Overwritten, {noTurns, saved}, {MsgKind::Warning, MsgKind::Information}},
        {"ENOSYS", ENOSYS, Outcome::Overwritten, {noTurns, saved}, {MsgKind::Warning, MsgKind::Information}},
        {"EAGAIN", EAGAIN, Outcome::Busy, {busy}, {MsgKind::Warning}},
        {"EACCES", EACCES, Outcome::Busy, {busy}, {MsgKind::Warning}},
        {"EBADF", EBADF, Outcome::AccessError, {access}, {MsgKind::Error}},
        {"ENOMEM", ENOMEM, Outcome::AccessError, {access}, {MsgKind::Error}},
        {"EIO", EIO, Outcome::AccessError, {access}, {MsgKind::Error}},
        {"EDEADLK", EDEADLK, Outcome::AccessError, {access}, {MsgKind::Error}},
    };
    fill(3);
    ASSERT_EQ(editor->cmdAvanti(), Outcome::Loaded);
    ASSERT_EQ(editor->cmdAvanti(), Outcome::Loaded);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        recordfile::prova::ripristina(); // a new run: the warning not yet said
        recordfile::prova::attesaTurno(100);
        recordfile::prova::erroreDelTurno(c.errore);
        const QByteArray before = bytesOf(path);
        shownName = QString::fromLatin1(c.name);
        messages.clear();
        EXPECT_EQ(editor->cmdSalva(), c.outcome);
        QStringList texts;
        std::vector<MsgKind> kinds;
        for (const Message &m : messages) {
            texts << m.text;
            kinds.push_back(m.kind);
        }
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_EQ(lblPosizione->text(), "2");
        if (c.outcome == Outcome::Overwritten)
            EXPECT_EQ(stored(2), shownName);
        else
            EXPECT_EQ(bytesOf(path), before);
    }
}

TEST_F(SharedArchiveTest, ASaveWhoseRecordCannotBePutBackSaysItMayBeIncompleteAndItsRetryAsksNothing)
{
    fill(3);
    ASSERT_EQ(editor->cmdAvanti(), Outcome::Loaded);
    ASSERT_EQ(editor->cmdAvanti(), Outcome::Loaded);
    shownName = "cambiato";
    // The disk fails half-way through the record, and again while what was
    // there is put back: record 2 is left half new, half old.
    recordfile::prova::interrompiScritture({7, 2});
    messages.clear();
    EXPECT_EQ(editor->cmdSalva(), Outcome::Incomplete);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, MsgKind::Error);
    EXPECT_EQ(messages[0].text, archive::EditorTexts::incompleteText());
    EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("Attenzione: ")));
    EXPECT_EQ(lblPosizione->text(), "2");
    EXPECT_EQ(shownName, "cambiato");
    // The retry writes the whole record, and never takes the mixed one for
    // another station's version.
    messages.clear();
    EXPECT_EQ(editor->cmdSalva(), Outcome::Overwritten);
    EXPECT_FALSE(asked());
    EXPECT_EQ(stored(2), "cambiato");
    // From then on another station's change is asked about as before.
    ASSERT_EQ(other->cmdAvanti(), Outcome::Loaded);
    ASSERT_EQ(other->cmdAvanti(), Outcome::Loaded);
    otherName = "da B";
    ASSERT_EQ(other->cmdSalva(), Outcome::Overwritten);
    answers.push_back(platform::MsgAnswer::No);
    EXPECT_EQ(editor->cmdSalva(), Outcome::Loaded);
    EXPECT_TRUE(asked());
}

TEST_F(SharedArchiveTest, ASaveThatFailsPartWayLeavesTheRecordAndItsRetryAsksNothing)
{
    for (const bool lasting : {false, true}) {
        SCOPED_TRACE(lasting ? "the fault lasts" : "the fault passes");
        QFile::remove(path);
        fill(3);
        lblPosizione->clear();
        ASSERT_EQ(editor->cmdAvanti(), Outcome::Loaded);
        ASSERT_EQ(editor->cmdAvanti(), Outcome::Loaded);
        const QByteArray before = bytesOf(path);
        // Two fields changed; the disk fails after half the record.
        shownName = "cambiato";
        ticked = !ticked;
        messages.clear();
        recordfile::prova::interrompiScrittura(7, lasting);
        EXPECT_EQ(editor->cmdSalva(), Outcome::AccessError);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].kind, MsgKind::Error);
        EXPECT_EQ(messages[0].text, archive::EditorTexts::accessErrorText());
        EXPECT_EQ(bytesOf(path), before); // record 2 as it was, whole
        EXPECT_EQ(lblPosizione->text(), "2");
        EXPECT_EQ(shownName, "cambiato"); // the changes stay in the editor

        // The disk works again: the same station saves again, unasked.
        recordfile::prova::ripristina();
        messages.clear();
        EXPECT_EQ(editor->cmdSalva(), Outcome::Overwritten);
        EXPECT_FALSE(asked());
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text,
                  QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
        EXPECT_EQ(stored(2), "cambiato");
        EXPECT_EQ(bytesOf(path).left(14), before.left(14));
        EXPECT_EQ(bytesOf(path).mid(28), before.mid(28));
    }

    // A new record whose append fails: nothing of it stays, and the retry
    // appends it once.
    const QByteArray before = bytesOf(path);
    lblPosizione->clear();
    shownName = "nuovo";
    recordfile::prova::interrompiScrittura(5, true);
    EXPECT_EQ(editor->cmdSalva(), Outcome::AccessError);
    EXPECT_EQ(bytesOf(path), before);
    EXPECT_EQ(lblPosizione->text(), "");
    recordfile::prova::ripristina();
    EXPECT_EQ(editor->cmdSalva(), Outcome::Appended);
    EXPECT_EQ(lblPosizione->text(), "4");
    EXPECT_EQ(count(), 4);
}
