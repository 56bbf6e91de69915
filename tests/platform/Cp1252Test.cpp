#include "platform/Cp1252.h"

#include <gtest/gtest.h>

// For every byte, decoding and then encoding gives the same byte back.
TEST(Cp1252, EveryByteRoundTrips)
{
    for (int b = 0; b < 256; ++b) {
        const QChar c = cp1252::toUnicode(static_cast<unsigned char>(b));
        EXPECT_EQ(cp1252::fromUnicode(c), b) << b;
    }
}

TEST(Cp1252, WindowsMappingAndUndefinedBytes)
{
    // 0x80 decodes to the euro sign and 0x9F to Y with diaeresis.
    EXPECT_EQ(cp1252::toUnicode(0x80), QChar(0x20AC));
    EXPECT_EQ(cp1252::toUnicode(0x9F), QChar(0x0178));
    // Bytes with no character in the code page decode to the same code point, which keeps the
    // round trip whole.
    for (int b : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        EXPECT_EQ(cp1252::toUnicode(static_cast<unsigned char>(b)), QChar(b));
    // Encoding writes one byte per character, and ì becomes 0xEC.
    EXPECT_EQ(cp1252::encode(QStringLiteral("Sì")), QByteArray("\x53\xEC"));
    // Characters the code page cannot hold become '?'.
    EXPECT_EQ(cp1252::encode(QStringLiteral("a\u0100b\u4E2D")), QByteArray("a?b?"));
    EXPECT_FALSE(cp1252::representable(QChar(0x0100)));
    EXPECT_TRUE(cp1252::representable(QChar(0x20AC)));
}
