#pragma once
// Caller tags of a lookup: what each receiving screen does with the record
// the user chooses. The lookup owns the registry; the screen that receives
// registers its own entry where it is built, so a lookup never includes the
// folder of a screen it serves.
//
//   // customers/frmTrovaClienti.h
//   namespace clienti { handback::Registry<ClienteRecord> &consegne(); }
//
//   // bookings/frmPrenotazioni.cpp, in the constructor
//   clienti::consegne().add("prenotazioni", [](const ClienteRecord &r, qint64 k) { ... });
//
// The lookup's caller writes the tag into its lblMemory; a tag nobody has
// registered hands nothing back. Tags are compared trimmed.
#include "common/Text.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace handback {

template <typename Rec>
class Registry
{
public:
    // The chosen record and its number in the archive (1-based).
    using Action = std::function<void(const Rec &, qint64)>;

    // Registers (or replaces) what a tag receives.
    void add(const QString &tag, Action action)
    {
        const QString t = text::trim(tag);
        for (auto &[known, a] : m_entries)
            if (known == t) {
                a = std::move(action);
                return;
            }
        m_entries.emplace_back(t, std::move(action));
    }
    void remove(const QString &tag)
    {
        const QString t = text::trim(tag);
        std::erase_if(m_entries, [&](const auto &e) { return e.first == t; });
    }
    // What the tag receives, or an empty function.
    Action find(const QString &tag) const
    {
        const QString t = text::trim(tag);
        for (const auto &[known, a] : m_entries)
            if (known == t)
                return a;
        return nullptr;
    }
    bool knows(const QString &tag) const { return bool(find(tag)); }
    // The registered tags, in registration order.
    QStringList tags() const
    {
        QStringList out;
        for (const auto &e : m_entries)
            out << e.first;
        return out;
    }

private:
    std::vector<std::pair<QString, Action>> m_entries;
};

} // namespace handback
