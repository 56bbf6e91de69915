/*
 * The clock reads a fixed time while a valid one is set, and the system's current time otherwise.
 */
#include "platform/Clock.h"

namespace platform {
namespace {
QDateTime &fixedNow()
{
    static QDateTime value;
    return value;
}
} // namespace

QDateTime now()
{
    if (fixedNow().isValid())
        return fixedNow();
    return QDateTime::currentDateTime();
}

void setFixedNow(const QDateTime &fixed)
{
    fixedNow() = fixed;
}

} // namespace platform
