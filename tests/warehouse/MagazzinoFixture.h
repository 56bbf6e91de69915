#pragma once
// Articles written straight into the test's "Magazzino.pro".
#include "common/RecordFile.h"
#include "support/TestSupport.h"
#include "warehouse/ArticoloRecord.h"

#include <QListView>
#include <QTest>

#include <initializer_list>
#include <utility>

namespace magazzinotest {

// An article from (field, text) pairs.
inline ArticoloRecord articolo(std::initializer_list<std::pair<int, const char *>> campi)
{
    ArticoloRecord r{};
    for (const auto &[c, v] : campi)
        magazzino::setCampo(r, c, QString::fromUtf8(v));
    return r;
}

inline void scrivi(const std::vector<ArticoloRecord> &articoli)
{
    TypedRecordFile<ArticoloRecord> f(magazzino::archivePath());
    ASSERT_TRUE(f.open());
    for (const ArticoloRecord &r : articoli)
        ASSERT_TRUE(f.append(r));
}

inline ArticoloRecord leggi(qint64 k)
{
    ArticoloRecord r{};
    TypedRecordFile<ArticoloRecord> f(magazzino::archivePath());
    EXPECT_TRUE(f.open());
    EXPECT_TRUE(f.read(k, r));
    return r;
}

// Double-clicks a line of a list as the user does.
template <typename D>
void doppioClic(D *d, int row)
{
    const QRect rect = d->lstRecords->visualRect(d->lstRecords->model()->index(row, 0));
    QTest::mouseClick(d->lstRecords->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(d->lstRecords->viewport(), Qt::LeftButton, {}, rect.center());
}

} // namespace magazzinotest
