/*
 * Provides helpers shared by the fleet tests: vehicle records with only the main fields set,
 * seeding and reading the archive, solid-colour images, and loose colour checks. Seeding and
 * reading go through autoparco::archivePath, the same path the editor uses.
 */
#pragma once
#include "common/RecordFile.h"
#include "fleet/AutomezzoRecord.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <vector>

namespace fleettest {

inline AutomezzoRecord veicolo(const QString &tipo, const QString &marca, const QString &modello,
                               const QString &targa, const QString &proprietario = QString())
{
    // Value-initialised, so every field not set below starts zeroed.
    AutomezzoRecord r{};
    r.Tipo.set(tipo);
    r.Marca.set(marca);
    r.Modello.set(modello);
    r.Targa.set(targa);
    r.Proprietario.set(proprietario);
    return r;
}

inline void scrivi(const std::vector<AutomezzoRecord> &recs)
{
    TypedRecordFile<AutomezzoRecord> f(autoparco::archivePath());
    // An ASSERT failure returns from this helper only; the calling test goes on unless it checks
    // for failures.
    ASSERT_TRUE(f.open());
    for (const auto &r : recs)
        ASSERT_TRUE(f.append(r));
}

inline std::vector<AutomezzoRecord> leggi()
{
    std::vector<AutomezzoRecord> v;
    // The result of readAllRecords is ignored, so a missing or unreadable archive gives an empty
    // vector.
    readAllRecords(autoparco::archivePath(), v);
    return v;
}

inline QImage tinta(QColor c, int w = 64, int h = 48)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// The dominant colour of a picture, at its centre.
inline QColor centro(const QImage &img)
{
    // For the default 64 by 48 image this reads the pixel at (32, 24).
    return QColor(img.pixel(img.width() / 2, img.height() / 2));
}

inline bool simile(QColor a, QColor b)
{
    // Each channel may differ by at most 23, e.g. (255, 0, 0) and (240, 10, 5) count as similar.
    return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 && std::abs(a.blue() - b.blue()) < 24;
}

} // namespace fleettest
