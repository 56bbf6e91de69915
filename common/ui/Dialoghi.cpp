/*
 * Holds the guide and attachments callbacks in function-local statics, built on first use; until
 * the set calls fill them, showing the guide does nothing and opening attachments returns 0.
 */
#include "common/ui/Dialoghi.h"

#include <utility>

namespace dialoghi {
namespace {
Guida &guida()
{
    static Guida g;
    return g;
}
Allegati &allegati()
{
    static Allegati a;
    return a;
}
} // namespace

void impostaGuida(Guida g)
{
    guida() = std::move(g);
}

void impostaAllegati(Allegati a)
{
    allegati() = std::move(a);
}

void mostraGuida(QWidget *owner, const QString &titolo, const QString &testo)
{
    if (guida())
        guida()(owner, titolo, testo);
}

int apriAllegati(QWidget *schermo, const QString &tag)
{
    return allegati() ? allegati()(schermo, tag) : 0;
}

} // namespace dialoghi
