/*
 * Checks how TMisc::urlFor turns strings into URLs: a double-quoted path loses its quotes and
 * becomes a local file, while mailto and https strings keep their scheme, host and encoded query.
 */
#include "platform/Shell.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

TEST(Shell, QuotedPathsBecomeLocalFiles)
{
    const QUrl u = TMisc::urlFor(QStringLiteral("\"/opt/Rotalis/Clienti 2026.xls\""));
    EXPECT_TRUE(u.isLocalFile());
    EXPECT_EQ(u.toLocalFile(), QStringLiteral("/opt/Rotalis/Clienti 2026.xls"));
}

TEST(Shell, LinksStayLinks)
{
    EXPECT_EQ(TMisc::urlFor(QStringLiteral("mailto:a%26b@x.it")).scheme(), QStringLiteral("mailto"));
    const QUrl web = TMisc::urlFor(QStringLiteral("https://web.whatsapp.com/send?phone=39333&text=a%26b"));
    EXPECT_EQ(web.host(), QStringLiteral("web.whatsapp.com"));
    // FullyDecoded turns %26 back into "&", so the escape survived instead of splitting the query.
    EXPECT_EQ(QUrlQuery(web).queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded), QStringLiteral("a&b"));
}
