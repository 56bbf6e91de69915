#pragma once
// Which boxes of an archive editor another work station changed: each editor
// names the boxes of its record in a table (the bytes of the record each box
// shows, and its caption as the window shows it), and a save that finds the
// record changed elsewhere compares the stored bytes with those it loaded,
// box by box, to name them in its question.
//
//   const archive::BoxCaptions &t = clienti::didascalie();  // {&ClienteRecord::Note, "Note"}, ...
//   archive::changedCaptions(t, stored, loaded);              // {"Tel. ufficio", "Note"}
//
// Every byte of a record belongs to one entry: a field the editor only
// carries (and never writes) has an entry with an empty caption, so that a
// field added later without a name is a gap that coverageFault() finds.
#include "common/FixedText.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <vector>

namespace archive {

// A run of bytes of a record and the caption of the box that shows it,
// without its trailing colon ("Note", "Tel. ufficio"). Boxes of one field in
// two places of a window, or a field with no box (the attachments), get a
// caption that says where the clerk finds them ("Prov. (nascita)",
// "Allegati"). Empty: bytes this editor deliberately does not name.
struct BoxCaption
{
    std::size_t offset = 0;
    std::size_t size = 0;
    QString caption;
};
using BoxCaptions = std::vector<BoxCaption>;

// The caption as a table keeps it: trimmed, without a trailing colon.
QString bareCaption(const QString &shown);

// The entry of a field (of one element of an array of fields).
template <typename Rec, int N>
BoxCaption box(FixedText<N> Rec::*field, const QString &caption)
{
    const Rec r{};
    const auto *base = reinterpret_cast<const char *>(&r);
    return {std::size_t(reinterpret_cast<const char *>(&(r.*field)) - base), sizeof(FixedText<N>), bareCaption(caption)};
}
template <typename Rec, int N, std::size_t M>
BoxCaption box(FixedText<N> (Rec::*field)[M], std::size_t i, const QString &caption)
{
    const Rec r{};
    const auto *base = reinterpret_cast<const char *>(&r);
    return {std::size_t(reinterpret_cast<const char *>(&(r.*field)[i]) - base), sizeof(FixedText<N>),
            bareCaption(caption)};
}
// A field the editor does not name (it only carries it).
template <typename Rec, int N>
BoxCaption notNamed(FixedText<N> Rec::*field)
{
    return box(field, QString());
}

// The name given to changed bytes that no entry of the table covers.
QString otherData();

// "Allegati": the attachments, which no box shows.
QString attachmentsCaption();
// The table followed by the entries of the six attachment fields of a
// record (File01..File03, Desc01..Desc03), all named attachmentsCaption().
template <typename Rec>
BoxCaptions withAttachments(BoxCaptions table)
{
    for (auto field : {&Rec::File01, &Rec::File02, &Rec::File03, &Rec::Desc01, &Rec::Desc02, &Rec::Desc03})
        table.push_back(box(field, attachmentsCaption()));
    return table;
}

// The captions of the boxes whose bytes differ between two records of
// `size` bytes, in table order, each caption once; changed bytes that no
// entry covers add otherData() at the end. An empty table names nothing.
QStringList changedCaptions(const BoxCaptions &table, const void *a, const void *b, std::size_t size);
template <typename Rec>
QStringList changedCaptions(const BoxCaptions &table, const Rec &a, const Rec &b)
{
    return changedCaptions(table, &a, &b, sizeof(Rec));
}

// Why the table does not cover a record of `size` bytes exactly, each byte
// by one entry in record order (a gap, an overlap, an entry past the end, a
// caption shared by entries apart): empty when it does.
QString coverageFault(const BoxCaptions &table, std::size_t size);

} // namespace archive
