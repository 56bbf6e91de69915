/*
 * Tests the body-type drawings: disegno gives each of the four types a fixed-size line drawing,
 * posizioneSullaPagina its box on the page in millimetres, and the name functions the object names
 * of the drawing label and of its print and preview dialogs. The drawings must be the same on
 * every call and tell the types apart.
 */
#include "returns/Carrozzerie.h"

#include <QColor>

#include <gtest/gtest.h>

#include <array>

namespace {

using carrozzeria::Tipo;
constexpr std::array kTipi{Tipo::Berlina, Tipo::Monovolume, Tipo::Furgone, Tipo::SUV};

// Share of the picture's pixels that are dark (the lines).
double inchiostro(const QImage &img)
{
    // Counts pixels whose gray level is below 128 and divides by the pixel count; for the 1394 by
    // 510 sedan the 0.25 ceiling allows 177,735 of its 710,940 pixels.
    qint64 scuri = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128)
                ++scuri;
    return double(scuri) / (double(img.width()) * img.height());
}

TEST(Carrozzerie, EachDrawingHasItsSizeAndFitsItsBoxWithoutDistortion)
{
    struct Caso
    {
        Tipo tipo;
        QSize pixel;
        QRectF mm;
    };
    const std::array<Caso, 4> casi{{
        {Tipo::Berlina, {1394, 510}, {35.0, 130.4, 152.0, 58.0}},
        {Tipo::Monovolume, {1433, 561}, {35.0, 130.4, 152.0, 58.0}},
        {Tipo::Furgone, {1385, 556}, {33.0, 130.0, 154.0, 59.0}},
        {Tipo::SUV, {1415, 543}, {34.0, 130.4, 153.0, 58.4}},
    }};
    for (const Caso &c : casi) {
        const QImage img = carrozzeria::disegno(c.tipo);
        EXPECT_EQ(img.size(), c.pixel);
        EXPECT_EQ(carrozzeria::posizioneSullaPagina(c.tipo), c.mm);
        // A line drawing: some ink, mostly paper, and white at the corners.
        const double ink = inchiostro(img);
        EXPECT_GT(ink, 0.01);
        EXPECT_LT(ink, 0.25);
        // Both corners must be pure white, the paper around the lines.
        EXPECT_EQ(img.pixel(0, 0), QColor(Qt::white).rgb());
        EXPECT_EQ(img.pixel(img.width() - 1, img.height() - 1), QColor(Qt::white).rgb());
    }
}

TEST(Carrozzerie, TheFourBodiesAreDrawnApartAndTheSameEveryTime)
{
    for (Tipo a : kTipi) {
        // Two calls for the same type must give equal images.
        EXPECT_EQ(carrozzeria::disegno(a), carrozzeria::disegno(a));
        // Each pair of types is scaled to 400 by 150 first, so they must differ in what is drawn,
        // not merely in size.
        for (Tipo b : kTipi)
            if (a != b)
                EXPECT_NE(carrozzeria::disegno(a).scaled(400, 150), carrozzeria::disegno(b).scaled(400, 150));
    }
}

TEST(Carrozzerie, NamesOfTheDrawingAndOfItsTwoDialogs)
{
    EXPECT_EQ(carrozzeria::nomeGrafico(Tipo::Berlina), "graBerlina");
    EXPECT_EQ(carrozzeria::nomeAnteprima(Tipo::Monovolume), "frmAnteprima_Monovolume");
    EXPECT_EQ(carrozzeria::nomeStampa(Tipo::Furgone), "frmStampa_Furgone");
    EXPECT_EQ(carrozzeria::nomeStampa(Tipo::SUV), "frmStampa_SUV");
}

} // namespace
