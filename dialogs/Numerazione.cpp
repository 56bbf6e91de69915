/*
 * Reads and writes the numbering start in Rotalis.ini, and tracks the number proposed for a new
 * quote or contract. NumeroNuovo needs proposto before alPosto. proposto records the start the
 * proposal was counted from. alPosto works out the number for the place where the record actually
 * lands. cambiato reports that number when it differs, so the editor can show
 * avvisoNumeroAssegnato. salvataggio clears the previous result at the start of each save.
 */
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
    // A stored text that strToFloat rejects falls back to 1, as an empty key does, while a stored
    // "0" gives 0.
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
    // A result that is empty, or that starts or ends with a comma, does not count as a whole
    // number and falls back to "1".
    if (r.isEmpty() || r.startsWith(u',') || r.endsWith(u','))
        return QStringLiteral("1");
    return r;
}

void NumeroNuovo::proposto(const QString &numero, qint64 archiviati)
{
    bool ok = false;
    const long long n = text::trim(numero).toLongLong(&ok);
    m_attivo = ok && archiviati >= 0;
    m_proposto = text::trim(numero);
    // The start is recovered from the proposal. "105" proposed over 4 stored records gives
    // m_inizio 101, so place 1 gets 101 and place 5 gets 105.
    m_inizio = ok ? n - archiviati : 0;
    m_assegnato.reset();
}

void NumeroNuovo::dimentica()
{
    m_attivo = false;
    m_proposto.clear();
    m_assegnato.reset();
}

std::optional<QString> NumeroNuovo::alPosto(const QString &casella, qint64 k)
{
    // Nothing is given before proposto, for a place below 1, or once the box holds a number other
    // than the proposed one.
    if (!m_attivo || k < 1 || text::trim(casella) != m_proposto)
        return std::nullopt;
    m_assegnato = QString::number(m_inizio + (k - 1));
    return m_assegnato;
}

std::optional<QString> NumeroNuovo::cambiato() const
{
    if (m_attivo && m_assegnato && *m_assegnato != m_proposto)
        return m_assegnato;
    return std::nullopt;
}

QString avvisoNumeroAssegnato(const QString &tag, const QString &proposto, const QString &registrato)
{
    const QString documento = text::trim(tag) == u"contrattirvd" ? QStringLiteral("contratto")
                                                                  : QStringLiteral("preventivo");
    return QStringLiteral("Attenzione: il numero %1 proposto per il %2 è stato assegnato nel frattempo da un'altra "
                          "postazione.\n\r\n\rIl %2 è stato inserito in archivio con il numero %3.")
        .arg(proposto, documento, registrato);
}

} // namespace numerazione
