#pragma once
// Fines for the tests: a record from a few named values, an archive written
// from records, and the test folder as program folder.
#include "common/RecordFile.h"
#include "fines/Multe.h"
#include "support/TestSupport.h"

#include <initializer_list>
#include <utility>

namespace multetest {

using Coppie = std::initializer_list<std::pair<const char *, const char *>>;

inline multe::Valori valoriDi(Coppie coppie)
{
    multe::Valori v;
    for (const auto &[nome, testo] : coppie)
        v[std::size_t(multe::indiceCampo(QLatin1String(nome)))] = QString::fromUtf8(testo);
    return v;
}

inline MultaRecord multa(Coppie coppie)
{
    return multe::record(valoriDi(coppie));
}

// Appends the records to "Multe.pro" in the program's folder.
inline void scriviArchivio(std::initializer_list<MultaRecord> records)
{
    TypedRecordFile<MultaRecord> f(multe::archivePath());
    ASSERT_TRUE(f.open());
    for (const MultaRecord &r : records)
        ASSERT_TRUE(f.append(r));
}

} // namespace multetest
