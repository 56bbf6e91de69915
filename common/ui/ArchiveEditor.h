#pragma once
// Binds the record commands of an archive editor (common/ArchiveNavigator.h)
// to the editor's position label `lblPosizione` and to its message boxes.
// Each editor wires its own controls:
//
//   m_archivio = std::make_unique<archive::ArchiveEditor<ClienteRecord>>(
//       this, lblPosizione, clienti::archivePath,
//       [this](const ClienteRecord &r, qint64) { caricaScheda(r); },
//       [this](ClienteRecord &r) { compilaScheda(r); });
//   m_archivio->onDuplicate = [this] { blankAttachments(); txtCognome->setFocus(); };
//   m_archivio->navigator().captions = clienti::didascalie(); // names the boxes in the save's question
//   connect(cmdPrimo, &QToolButton::clicked, this, [this] { m_archivio->cmdPrimo(); });
//   ...
//   void TfrmClienti::cmdSalvaClick() { if (checks pass) m_archivio->cmdSalva(); }
//
// Every command returns its Outcome, so an editor can do more after it (load
// the photo of the record shown, for one). The message box kinds and texts
// are members: an editor whose boxes or texts differ sets them once.
#include "common/ArchiveNavigator.h"
#include "common/ui/TextStart.h"
#include "common/ui/WaitCursor.h"
#include "common/ui/WindowKit.h"
#include "platform/ui/MessageBox.h"

#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace archive {

// The kind of box each message of an editor is shown in.
struct EditorKinds
{
    platform::MsgKind empty = platform::MsgKind::Information;
    platform::MsgKind saved = platform::MsgKind::Information; // overwritten and appended
    platform::MsgKind duplicateRefused = platform::MsgKind::Warning;
    platform::MsgKind duplicated = platform::MsgKind::Information;
    platform::MsgKind accessError = platform::MsgKind::Error;

    platform::MsgKind kindFor(Outcome o) const
    {
        switch (o) {
        case Outcome::EmptyArchive: return empty;
        case Outcome::Overwritten:
        case Outcome::Appended: return saved;
        case Outcome::DuplicateRefused: return duplicateRefused;
        case Outcome::Duplicated: return duplicated;
        case Outcome::AccessError:
        case Outcome::Incomplete: return accessError;
        case Outcome::Busy: return platform::MsgKind::Warning; // alike in every window
        default: return platform::MsgKind::Information;
        }
    }
};

template <typename Rec>
class ArchiveEditor
{
public:
    using Navigator = ArchiveNavigator<Rec>;

    ArchiveEditor(QWidget *editor, QLabel *lblPosizione, typename Navigator::PathFn path,
                  typename Navigator::Loader load, typename Navigator::Storer store)
        : m_editor(editor), m_label(lblPosizione), m_nav(std::move(path), std::move(load), std::move(store))
    {}

    EditorTexts texts;
    EditorKinds kinds;
    // The editor's part of a duplicate: blank the attachment labels (and the
    // photo), give the focus to the first field. Runs before the archive is
    // opened; the label is blanked by the command.
    std::function<void()> onDuplicate;
    // Runs after a successful save, before its message (the fleet editor
    // stores the photo under the record's number here).
    std::function<void(qint64 k)> afterSave;

    Outcome cmdPrimo() { return run(&Navigator::first); }
    Outcome cmdIndietro() { return run(&Navigator::previous); }
    Outcome cmdAvanti() { return run(&Navigator::next); }
    Outcome cmdUltimo() { return run(&Navigator::last); }
    // The save proper, to call once the editor's own checks have passed.
    Outcome cmdSalva()
    {
        kit::rewriteTypedDates(m_editor);
        QString label = m_label->text();
        Outcome o = m_nav.save(label);
        while (o == Outcome::ChangedElsewhere) {
            // Another work station stored this record after it was loaded
            // here: overwrite it only when the user says so, otherwise show
            // what is stored. Enter keeps the other station's work. The
            // answer is applied to the record as it is then: changed again
            // meanwhile, it is asked about again.
            const QString question = EditorTexts::changedElsewhereText(labelNumber(label), m_nav.changedElsewhere());
            if (platform::confermaNo(question, m_editor)) {
                o = m_nav.save(label, Navigator::Overwrite::Anyway);
            } else {
                o = m_nav.showStored(label);
                m_label->setText(label);
                return o;
            }
        }
        m_label->setText(label);
        if (o == Outcome::Overwritten || o == Outcome::Appended) {
            if (afterSave)
                afterSave(labelNumber(label));
            kit::tellWhenTheFolderKeepsNoTurns(m_editor);
        }
        tell(o);
        return o;
    }
    Outcome cmdDuplica()
    {
        kit::rewriteTypedDates(m_editor);
        QString label = m_label->text();
        const Outcome o = m_nav.duplicate(label, onDuplicate);
        m_label->setText(label);
        tell(o);
        return o;
    }

    // The editor shows record k as read from the archive: every load that
    // does not come through the arrows (a list's hand-back) says so here, so
    // that a save can tell whether another station changed it meanwhile.
    void shown(const Rec &record, qint64 k) { m_nav.shown(record, k); kit::showStartsOnceLoaded(m_editor); }

    // The record number shown (0 for a new record, -1 for a damaged label).
    qint64 position() const { return labelNumber(m_label->text()); }
    Navigator &navigator() { return m_nav; }

private:
    Outcome run(Outcome (Navigator::*command)(QString &))
    {
        QString label = m_label->text();
        const Outcome o = (m_nav.*command)(label);
        m_label->setText(label);
        tell(o);
        return o;
    }
    void tell(Outcome o)
    {
        const QString t = texts.textFor(o);
        if (!t.isEmpty())
            platform::showMessage(kinds.kindFor(o), t, m_editor);
    }

    QPointer<QWidget> m_editor;
    QLabel *m_label;
    Navigator m_nav;
};

} // namespace archive
