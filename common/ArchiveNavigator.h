#pragma once
// The archive editors' record commands on one RecordFile: first, previous,
// next, last, save (overwrite or append) and duplicate, all driven by the
// position label `lblPosizione`, the only place where an editor keeps the
// number of the record it shows ("" = a new record not yet stored).
//
// This is plain logic: it works on the label's text and on two callbacks of
// the editor, and says what happened through an Outcome; it shows nothing.
// Windows use common/ui/ArchiveEditor.h, which binds it to the label and to
// the message boxes of the editor.
//
//   archive::ArchiveNavigator<ClienteRecord> nav(
//       clienti::archivePath,                               // the file, asked at each command
//       [&](const ClienteRecord &r, qint64 k) { ... },       // load: fill the controls
//       [&](ClienteRecord &r) { r.Cognome.set(txtCognome->text()); ... }); // store
//   QString label = lblPosizione->text();
//   archive::Outcome o = nav.next(label);                     // label receives the new text
//
// Every command opens the archive at its start and closes it at its end
// (creating a missing file, never replacing an existing one). Any failure of a
// file step ends the command with Outcome::AccessError; what was done before
// the failing step stays done, and a read that fails loads nothing. Writing a
// record beyond the count (the file shrank behind the editor) is an access
// error and writes nothing. A label that is neither blank nor a number is an
// access error too.
//
// Several work stations may share the archives. The navigator keeps the
// bytes of the record the editor shows as they were read (every load goes
// through shown()); a save that would overwrite that record first reads it
// again and, where another station stored something else meanwhile, writes
// nothing and says so (Outcome::ChangedElsewhere). The editor then asks,
// naming the boxes the other station changed (changedElsewhere(), from the
// editor's table of captions), and either overwrites anyway or shows the
// stored version (showStored). Overwriting anyway checks again that the
// record is still the version the question was about; one changed again
// meanwhile is ChangedElsewhere again. Each save makes its check and its
// write in one short turn on the file (RecordFile::Lock), never across a
// question.
#include "common/ChangedBoxes.h"
#include "common/RecordFile.h"
#include "common/Text.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <utility>

namespace archive {

// What a command did; the editor shows the matching message (EditorTexts).
enum class Outcome {
    Loaded,           // a record was loaded into the editor; the label holds its number
    NoChange,         // nothing happened and nothing is to be said
    EmptyArchive,     // "L'archivio non contiene nessuna scheda."
    Overwritten,      // the shown record was written over record k
    Appended,         // a new record was appended; the label holds its number
    DuplicateRefused, // duplicate of a record not yet stored
    Duplicated,       // the editor now holds a copy not yet stored
    AccessError,      // a file step failed (or the label holds no number)
    ChangedElsewhere, // the record to overwrite is no longer the one the editor loaded: nothing written
    Incomplete,       // the write failed and what the record held could not be put back
    Busy,             // another station kept its turn on the file past the wait: nothing written
};

// The messages of the archive editors. Editors whose texts differ (the
// booking editor's append message, for one) change the member they need.
struct EditorTexts
{
    QString empty = QStringLiteral("L'archivio non contiene nessuna scheda.");
    QString overwritten = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
    QString appended = QStringLiteral("La scheda corrente è stata inserita in archivio.");
    QString duplicateRefused = QStringLiteral(
        "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata inserita in archivio.");
    QString duplicated = QStringLiteral(
        "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\rAl termine premere Salva per inserire la scheda in archivio.");
    QString accessError = accessErrorText();
    QString incomplete = incompleteText();
    QString busy = busyText();

    // The archive-access message shared by every window that reads or writes
    // an archive.
    static QString accessErrorText()
    {
        return QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                              "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
    }
    // A save that found another station writing the archive for longer
    // than it waits: the same in every window that writes an archive.
    static QString busyText()
    {
        return QStringLiteral("Attenzione: l'archivio è in uso da un'altra postazione. Nessun dato è stato "
                              "salvato: riprovare tra qualche istante.");
    }
    // Said once in a run, after the first save that went on without a turn
    // because the folder of the archives keeps no locks.
    static QString noTurnsText()
    {
        return QStringLiteral("Attenzione: la cartella degli archivi si trova su un disco che non permette alle "
                              "postazioni di alternarsi nella scrittura. Usare il programma da una sola postazione "
                              "alla volta: salvataggi contemporanei da più postazioni possono andare persi.");
    }
    // A save whose write failed part-way and could not put back what the
    // record held: the record may be incomplete, and Salva writes it again.
    static QString incompleteText()
    {
        return QStringLiteral("Attenzione: il salvataggio non è riuscito e la scheda in archivio potrebbe essere "
                              "incompleta.\n\r\n\rPremere nuovamente Salva per registrarla per intero.");
    }
    // The question asked when record k was stored by another work station
    // after this editor loaded it: Sì overwrites, No shows the stored
    // version. `changed` names the boxes whose stored value the other station
    // changed, as the window captions them: the first four, then "…".
    static QString changedElsewhereText(qint64 k, const QStringList &changed)
    {
        QString names;
        if (!changed.isEmpty()) {
            const qsizetype shown = std::min<qsizetype>(changed.size(), 4);
            names = QStringLiteral("Dati modificati dall'altra postazione: %1%2\n\r\n\r")
                        .arg(changed.mid(0, shown).join(QStringLiteral(", ")),
                             shown < changed.size() ? QStringLiteral(", …") : QStringLiteral("."));
        }
        return QStringLiteral("Attenzione: la scheda n. %1 è stata modificata e salvata da un'altra postazione dopo "
                              "che è stata aperta qui.\n\r\n\r%2"
                              "Premere Sì per sovrascrivere la versione salvata dall'altra postazione con le "
                              "modifiche apportate qui, oppure No per visualizzare la versione salvata al posto "
                              "delle modifiche apportate qui.")
            .arg(QString::number(k), names);
    }
    // The message that belongs to an outcome (empty for Loaded, NoChange and
    // ChangedElsewhere, which is a question).
    QString textFor(Outcome o) const
    {
        switch (o) {
        case Outcome::EmptyArchive: return empty;
        case Outcome::Overwritten: return overwritten;
        case Outcome::Appended: return appended;
        case Outcome::DuplicateRefused: return duplicateRefused;
        case Outcome::Duplicated: return duplicated;
        case Outcome::AccessError: return accessError;
        case Outcome::Incomplete: return incomplete;
        case Outcome::Busy: return busy;
        case Outcome::Loaded:
        case Outcome::NoChange:
        case Outcome::ChangedElsewhere: break;
        }
        return QString();
    }
};

// The number a position label holds: 0 for a blank label, -1 for a label that
// holds anything but digits.
inline qint64 labelNumber(const QString &label)
{
    const QString t = text::trim(label);
    if (t.isEmpty())
        return 0;
    const long long n = text::toIndex(t);
    return n < 0 ? -1 : qint64(n);
}

template <typename Rec>
class ArchiveNavigator
{
public:
    // load(record, k): fill the editor's controls from record k (the label is
    // set by the navigator). store(record): fill a zeroed record from the
    // controls (each text trimmed and cut by FixedText::set).
    using Loader = std::function<void(const Rec &, qint64)>;
    using Storer = std::function<void(Rec &)>;
    using PathFn = std::function<QString()>;

    ArchiveNavigator(PathFn path, Loader load, Storer store)
        : m_path(std::move(path)), m_load(std::move(load)), m_store(std::move(store))
    {}
    ArchiveNavigator(const QString &path, Loader load, Storer store)
        : ArchiveNavigator([path] { return path; }, std::move(load), std::move(store))
    {}

    // First record: record 1, or EmptyArchive (label unchanged).
    Outcome first(QString &label)
    {
        TypedRecordFile<Rec> f(m_path());
        const qint64 n = openCount(f);
        if (n < 0)
            return Outcome::AccessError;
        if (n == 0)
            return Outcome::EmptyArchive;
        return loadRecord(f, 1, label);
    }

    // Last record: record Count, or EmptyArchive (label unchanged).
    Outcome last(QString &label)
    {
        TypedRecordFile<Rec> f(m_path());
        const qint64 n = openCount(f);
        if (n < 0)
            return Outcome::AccessError;
        if (n == 0)
            return Outcome::EmptyArchive;
        return loadRecord(f, n, label);
    }

    // Next record: k + 1 while k < Count (a blank label counts as 0); at the
    // last record nothing happens; an empty archive blanks the label.
    Outcome next(QString &label)
    {
        TypedRecordFile<Rec> f(m_path());
        const qint64 n = openCount(f);
        if (n < 0)
            return Outcome::AccessError;
        const qint64 k = labelNumber(label);
        if (k < 0)
            return Outcome::AccessError;
        if (n == 0) {
            label = QString();
            return Outcome::EmptyArchive;
        }
        if (k < n)
            return loadRecord(f, k + 1, label);
        return Outcome::NoChange;
    }

    // Previous record: at record 1 nothing happens; a blank label or "2"
    // loads record 1, label k >= 3 loads k - 1; an empty archive keeps the
    // label.
    Outcome previous(QString &label)
    {
        TypedRecordFile<Rec> f(m_path());
        const qint64 n = openCount(f);
        if (n < 0)
            return Outcome::AccessError;
        const qint64 k = labelNumber(label);
        if (k == 1)
            return Outcome::NoChange;
        if (n == 0)
            return Outcome::EmptyArchive;
        if (k < 0)
            return Outcome::AccessError;
        return loadRecord(f, k <= 2 ? 1 : k - 1, label);
    }

    // How a save treats a stored record that another station changed since
    // the editor loaded it.
    enum class Overwrite {
        IfUnchanged, // write nothing and answer ChangedElsewhere
        Anyway,      // the user chose to overwrite it
    };

    // Save, after the editor's own checks: overwrites record k (label k) or
    // appends (blank label) and sets the label to the record's number. The
    // check and the write are made in one turn on the file (RecordFile::Lock),
    // so no other station writes between them; a turn not granted is Busy,
    // with nothing written.
    Outcome save(QString &label, Overwrite mode = Overwrite::IfUnchanged)
    {
        const qint64 k = labelNumber(label);
        if (k < 0)
            return Outcome::AccessError;
        TypedRecordFile<Rec> f(m_path());
        if (!f.open())
            return Outcome::AccessError;
        RecordFile::Lock turno(f);
        if (!turno)
            return f.busy() ? Outcome::Busy : Outcome::AccessError;
        Rec rec{};
        if (k > 0) {
            const bool known = m_shown && m_shown->k == k && m_shown->path == f.path();
            // After a write of this record that could not be put back, the
            // file holds part of it: this station writes it whole, unasked.
            const bool torn = m_torn && m_torn->k == k && m_torn->path == f.path();
            // Sì to the question overwrites the version it was about, and only that one.
            const bool asked = mode == Overwrite::Anyway && m_stored && m_stored->k == k && m_stored->path == f.path();
            const bool compare = !torn && ((known && mode == Overwrite::IfUnchanged) || asked);
            if (compare || storeOverStored) {
                // Record k as it is now: beyond the count it is the access
                // error, as the overwrite itself would be.
                const qint64 n = f.count();
                Rec stored{};
                if (n < 0 || k > n || !f.read(k, stored))
                    return Outcome::AccessError;
                if (compare) {
                    const Rec &expected = asked ? m_stored->record : m_shown->record;
                    const bool same = sameForThisEditor ? sameForThisEditor(stored, expected)
                                                        : std::memcmp(&stored, &expected, sizeof(Rec)) == 0;
                    if (!same) {
                        // Changed elsewhere since it was loaded, or again since
                        // the question: asked (again), naming what changed.
                        m_askedAbout = asked ? m_stored : m_shown;
                        m_stored = Shown{f.path(), k, stored};
                        return Outcome::ChangedElsewhere;
                    }
                }
                if (storeOverStored)
                    rec = stored;
            }
            m_store(rec);
            if (!f.overwrite(k, rec)) {
                if (f.torn()) {
                    m_torn = Shown{f.path(), k, rec};
                    return Outcome::Incomplete;
                }
                return Outcome::AccessError;
            }
            m_torn.reset();
            m_stored.reset();
            shown(rec, k);
            label = QString::number(k);
            return Outcome::Overwritten;
        }
        m_store(rec);
        // The number of a numbered record comes from the count made in the
        // same turn as the append, so the record lands where it was counted
        // and is written once.
        const qint64 before = f.count();
        if (before < 0)
            return Outcome::AccessError;
        if (numberAt)
            numberAt(rec, before + 1);
        qint64 added = 0;
        if (!f.append(rec, &added))
            return Outcome::AccessError;
        shown(rec, added);
        label = QString::number(added);
        return Outcome::Appended;
    }

    // After ChangedElsewhere: the editor shows the version stored by the
    // other station in place of its own changes.
    Outcome showStored(QString &label)
    {
        if (!m_stored)
            return Outcome::NoChange;
        const Shown s = *m_stored;
        m_stored.reset();
        shown(s.record, s.k);
        if (m_load)
            m_load(s.record, s.k);
        label = QString::number(s.k);
        return Outcome::Loaded;
    }

    // The editor now shows record k as it was read from the archive (a list's
    // hand-back calls it as the arrows do): the bytes a later save compares
    // the stored record with.
    void shown(const Rec &record, qint64 k)
    {
        m_shown = Shown{m_path(), k, record};
        m_askedAbout.reset();
    }

    // The record is filled over the stored one instead of a zeroed record
    // (an editor that stores only some of the record's fields).
    bool storeOverStored = false;
    // A new record whose number comes from its place in the archive (a quote
    // or a contract numbered from the records of its year): numberAt(record,
    // k) gives the record filled by store the number of place k. It runs
    // once, in the append's turn, with the place the count gives.
    std::function<void(Rec &record, qint64 k)> numberAt;
    // Whether the stored record still holds what the editor loaded, as far
    // as its save goes (an editor that stores some fields over the stored
    // record compares those alone). Empty: every byte.
    std::function<bool(const Rec &stored, const Rec &loaded)> sameForThisEditor;
    // The editor's boxes by the bytes of the record each shows, with their
    // captions (common/ChangedBoxes.h); empty: the question names no box.
    BoxCaptions captions;

    // After ChangedElsewhere: the captions of the boxes whose stored bytes
    // differ from those the editor loaded (or, asked again, from the version
    // the last question was about), as its table names them.
    QStringList changedElsewhere() const
    {
        if (!m_stored || !m_askedAbout)
            return {};
        return changedCaptions(captions, m_stored->record, m_askedAbout->record);
    }

    // Duplicate: refused while the label is blank; otherwise runs blankEditor
    // (the editor blanks its attachment labels, gives the focus to its first
    // field...), blanks the label and opens the archive (creating it when
    // missing). Nothing is written: the next save appends the copy.
    Outcome duplicate(QString &label, const std::function<void()> &blankEditor)
    {
        if (text::trim(label).isEmpty())
            return Outcome::DuplicateRefused;
        if (blankEditor)
            blankEditor();
        label = QString();
        TypedRecordFile<Rec> f(m_path());
        if (!f.open())
            return Outcome::AccessError;
        return Outcome::Duplicated;
    }

private:
    static qint64 openCount(TypedRecordFile<Rec> &f)
    {
        if (!f.open())
            return -1;
        return f.count();
    }
    Outcome loadRecord(TypedRecordFile<Rec> &f, qint64 k, QString &label)
    {
        Rec rec{};
        if (!f.read(k, rec))
            return Outcome::AccessError;
        f.close();
        shown(rec, k);
        if (m_load)
            m_load(rec, k);
        label = QString::number(k);
        return Outcome::Loaded;
    }

    struct Shown
    {
        QString path;
        qint64 k = 0;
        Rec record;
    };

    PathFn m_path;
    Loader m_load;
    Storer m_store;
    std::optional<Shown> m_shown;  // the record the editor shows, as read
    std::optional<Shown> m_stored; // the other station's version, after ChangedElsewhere
    std::optional<Shown> m_askedAbout; // what m_stored is compared with in the question
    std::optional<Shown> m_torn;   // a record whose failed write could not be put back
};

} // namespace archive
