/*
 * Keeps one process-wide list of tag and destination pairs. Every public function trims the tag
 * before matching, so " X " and "X" are the same tag. The screen destination and leggiSchermo use
 * the same six object names: the first writes the values into those objects, the second reads them
 * back trimmed.
 */
#include "common/ui/RegistroAllegati.h"

#include "common/Text.h"

#include <QPointer>
#include <QWidget>

#include <utility>
#include <vector>

namespace allegati {
namespace {

// A function-local static is created on its first call, so the list is ready whenever a screen
// registers.
std::vector<std::pair<QString, Destinazione>> &destinazioni()
{
    static std::vector<std::pair<QString, Destinazione>> d;
    return d;
}

// Index i of Valori pairs with these names: v.file[0] goes to "lblFile01" and v.desc[2] to
// "lblDesc03".
const char *const nomiFile[3] = {"lblFile01", "lblFile02", "lblFile03"};
const char *const nomiDesc[3] = {"lblDesc01", "lblDesc02", "lblDesc03"};

QString testoDi(const QWidget *schermo, const char *nome)
{
    // findChild searches the whole subtree by object name. Any object with a "text" property will
    // do; a null screen or a missing object reads empty.
    const QObject *o = schermo ? schermo->findChild<QObject *>(QLatin1String(nome)) : nullptr;
    return o ? text::trim(o->property("text").toString()) : QString();
}

void scriviIn(QWidget *schermo, const char *nome, const QString &valore)
{
    // An object of that name that is not found is skipped without notice.
    if (QObject *o = schermo->findChild<QObject *>(QLatin1String(nome)))
        o->setProperty("text", valore);
}

} // namespace

void registra(const QString &tag, Destinazione destinazione)
{
    const QString t = text::trim(tag);
    for (auto &d : destinazioni()) {
        if (d.first == t) {
            // Replacing keeps the entry in its place, so each tag appears at most once.
            d.second = std::move(destinazione);
            return;
        }
    }
    destinazioni().emplace_back(t, std::move(destinazione));
}

void registraSchermo(const QString &tag, QWidget *schermo)
{
    // Once the screen is deleted, the guarded pointer is null and the destination does nothing,
    // but the tag stays registered.
    QPointer<QWidget> s(schermo);
    registra(tag, [s](const Valori &v) {
        if (!s)
            return;
        for (int i = 0; i < 3; ++i) {
            scriviIn(s, nomiFile[i], v.file[std::size_t(i)]);
            scriviIn(s, nomiDesc[i], v.desc[std::size_t(i)]);
        }
    });
}

void rimuovi(const QString &tag)
{
    const QString t = text::trim(tag);
    auto &d = destinazioni();
    for (auto it = d.begin(); it != d.end(); ++it) {
        if (it->first == t) {
            d.erase(it);
            return;
        }
    }
}

bool conosce(const QString &tag)
{
    const QString t = text::trim(tag);
    for (const auto &d : destinazioni())
        if (d.first == t)
            return true;
    return false;
}

bool consegna(const QString &tag, const Valori &valori)
{
    const QString t = text::trim(tag);
    for (const auto &d : destinazioni()) {
        if (d.first == t) {
            // An empty destination still counts as known: consegna returns true without doing
            // anything.
            if (d.second)
                d.second(valori);
            return true;
        }
    }
    return false;
}

Valori leggiSchermo(const QWidget *schermo)
{
    Valori v;
    for (int i = 0; i < 3; ++i) {
        v.file[std::size_t(i)] = testoDi(schermo, nomiFile[i]);
        v.desc[std::size_t(i)] = testoDi(schermo, nomiDesc[i]);
    }
    return v;
}

} // namespace allegati
