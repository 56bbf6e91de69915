#include "dialogs/Numerazione.h"

#include "common/Text.h"
#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"

namespace numerazione {
namespace {
const QString chiave = QStringLiteral("Inizio");

platform::IniFile impostazioni()
{
    return platform::IniFile(platform::programFile(QStringLiteral("Rotalis.ini")));
}
} // namespace

QString sezione(const QString &tag)
{
    const QString t = text::trim(tag);
    if (t == u"contrattirvd")
        return QStringLiteral("Numerazione Contratti RVD");
    if (t == u"preventivi")
        return QStringLiteral("Numerazione Preventivi");
    return QString();
}

QString leggiInizio(const QString &tag)
{
    const QString s = sezione(tag);
    if (s.isEmpty())
        return QString();
    return text::trim(impostazioni().readString(s, chiave, QString()));
}

bool scriviInizio(const QString &tag, const QString &valore)
{
    const QString s = sezione(tag);
    if (s.isEmpty())
        return false;
    return impostazioni().writeString(s, chiave, text::trim(valore));
}

long long inizio(const QString &tag)
{
    const QString t = leggiInizio(tag);
    double v = 0;
    if (t.isEmpty() || !conv::strToFloat(t, v))
        return 1;
    return static_cast<long long>(Arrotonda(v, 0));
}

QString NormalizzaInizio(const QString &testo)
{
    if (text::trim(testo).isEmpty())
        return QStringLiteral("1");
    double v = 0;
    if (!conv::strToFloat(testo, v))
        return QStringLiteral("1");
    const QString r = conv::floatToStr(Arrotonda(v, 0));
    if (r.isEmpty() || r.startsWith(u',') || r.endsWith(u','))
        return QStringLiteral("1");
    return r;
}

} // namespace numerazione
