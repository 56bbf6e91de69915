#pragma once
// Today's date and the clock. Tests fix the time.
#include <QDate>
#include <QDateTime>
#include <QTime>

namespace platform {

QDateTime now();
inline QDate today() { return now().date(); }
inline QTime timeNow() { return now().time(); }
// A valid value fixes the clock; an invalid one lets it run again.
void setFixedNow(const QDateTime &fixed);

} // namespace platform
