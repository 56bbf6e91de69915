#pragma once
// The list machinery of the search, lookup and list windows, window-free:
//  - ListLine: one line of a list, built from fixed-width columns;
//  - Filters: the filter texts of a search and their substring test;
//  - filterLines / collectLines: the scan of an archive that gathers the lines;
//  - forEachRecordWithLine: the scan that finds again the records of a chosen
//    line (the double-click hand-back);
//  - sortLines: the order of a sorted list.
// The dialogs on top of it are in common/ui/ListDialog.h.
#include "common/FixedText.h"
#include "common/RecordFile.h"
#include "common/Text.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace lists {

// One line of a list, part after part:
//   lists::ListLine()
//       .joined(r.Cognome, r.Nome, 30)     // "Rossi Mario" filled with blanks to 30, or cut
//       .label("  Tel. ").col(r.Recapito, 16)
//       .label("  ").rest(r.Note)          // the last part: trimmed, not cut
//       .text();
// A column is the value trimmed, followed by blanks and cut to its width
// (Sinistra of the value plus `width` blanks).
class ListLine
{
public:
    ListLine() { m_s.reserve(160); }

    ListLine &col(const QString &value, int width);
    template <int N>
    ListLine &col(const FixedText<N> &f, int width) { return col(f.get(), width); }
    // Two values trimmed and joined by one blank, then as col.
    ListLine &joined(const QString &a, const QString &b, int width);
    template <int N, int M>
    ListLine &joined(const FixedText<N> &a, const FixedText<M> &b, int width) { return joined(a.get(), b.get(), width); }
    // A fixed literal, as it is.
    ListLine &label(const QString &literal) { m_s.append(literal); return *this; }
    // A value trimmed and whole.
    ListLine &rest(const QString &value) { m_s.append(text::trim(value)); return *this; }
    template <int N>
    ListLine &rest(const FixedText<N> &f) { return rest(f.get()); }

    QString text() const { return m_s; }
    operator QString() const { return m_s; }

private:
    QString m_s;
};

// The counted bytes of a field, as stored (a length beyond the capacity reads
// as the capacity): what a filter is matched against.
template <int N>
QByteArrayView stored(const FixedText<N> &f)
{
    return QByteArrayView(f.data, f.length > N ? N : f.length);
}

// The filters of a search, in the order of the window's filter table.
// A filter is in force when its text, trimmed, is not empty. It scores on a
// field when its text (trimmed, or as typed for the windows that match so)
// occurs anywhere in the field, both with A-Z folded to a-z and every other
// character, accented letters included, compared as it is. A record passes
// when every filter in force scores; with none in force every record passes.
class Filters
{
public:
    void add(const QString &typed, bool trimmed = true);
    int size() const { return int(m_items.size()); }
    // The number of filters in force (what the window keeps in lblConta).
    int inForce() const { return m_inForce; }
    bool isInForce(int i) const { return m_items[std::size_t(i)].inForce; }
    // Filter i in force and found in the stored bytes of its field.
    bool hits(int i, QByteArrayView field) const;

private:
    struct Item
    {
        bool inForce = false;
        bool searchable = false; // false: a character no field can hold
        QByteArray needle;       // Windows-1252, a-z folded
    };
    std::vector<Item> m_items;
    int m_inForce = 0;
};

// Ascending order of the whole texts compared with text::compareAZ (a-z
// folded to A-Z, then code unit by code unit); equal lines keep their order.
void sortLines(QStringList &lines);

// Accessors of a window: the stored field that filter i searches, and the
// line of a record.
template <typename Rec>
using FieldOf = std::function<QByteArrayView(const Rec &)>;
template <typename Rec>
using LineOf = std::function<QString(const Rec &)>;

// The filter search: scans the archive in file order and appends to `lines`
// the line of every record that passes the filters (fields[i] is the field of
// filter i). False when the archive cannot be opened (created when missing)
// or read; the lines gathered before the failure stay in `lines`.
// `records`, when given, receives beside each line the number of its record.
template <typename Rec>
bool filterLines(const QString &path, const Filters &filters, const std::vector<FieldOf<Rec>> &fields,
                 const LineOf<Rec> &line, QStringList &lines, std::vector<qint64> *records = nullptr)
{
    std::vector<int> active;
    for (int i = 0; i < filters.size() && i < int(fields.size()); ++i)
        if (filters.isInForce(i))
            active.push_back(i);
    const bool missingField = filters.inForce() > int(active.size());
    return scanRecords<Rec>(path, [&](const Rec &rec, qint64 k) {
        if (missingField)
            return;
        for (int i : active)
            if (!filters.hits(i, fields[std::size_t(i)](rec)))
                return;
        lines.append(line(rec));
        if (records)
            records->push_back(k);
    });
}

// The fill of the lists that are filled when they open: the line of every
// record for which accept is true (every record when accept is empty).
template <typename Rec>
bool collectLines(const QString &path, const std::function<bool(const Rec &)> &accept, const LineOf<Rec> &line,
                  QStringList &lines, std::vector<qint64> *records = nullptr)
{
    return scanRecords<Rec>(path, [&](const Rec &rec, qint64 k) {
        if (!accept || accept(rec)) {
            lines.append(line(rec));
            if (records)
                records->push_back(k);
        }
    });
}

// The record a chosen line was built from, read again: true when record k
// still exists and its line, rebuilt, equals `chosen` (both trimmed). False
// when the archive cannot be opened or read, when record k is no longer there,
// or when its line differs (the file changed behind the list).
template <typename Rec>
bool recordOfLine(const QString &path, qint64 k, const QString &chosen, const LineOf<Rec> &line, Rec &rec)
{
    TypedRecordFile<Rec> f(path);
    if (!f.open() || !f.read(k, rec))
        return false;
    return text::trim(line(rec)) == text::trim(chosen);
}

// The hand-back scan: reads the archive in file order, builds each record's
// line and, for every record whose line trimmed equals `chosen` trimmed,
// calls act(record, k). The scan does not stop at the first equal line, so
// of equal lines the last one in the file is handed back last. False when the
// archive cannot be opened or read.
template <typename Rec>
bool forEachRecordWithLine(const QString &path, const QString &chosen, const LineOf<Rec> &line,
                           const std::function<void(const Rec &, qint64)> &act)
{
    const QString wanted = text::trim(chosen);
    return scanRecords<Rec>(path, [&](const Rec &rec, qint64 k) {
        if (text::trim(line(rec)) == wanted)
            act(rec, k);
    });
}

} // namespace lists
