// The identifier checks against identifiers whose validity is published
// outside this program: example tax codes with their namesake variants, VAT
// numbers of real companies, the card issuers' test numbers, the IBAN
// examples of the banking standards.
#include "dialogs/Verifiche.h"

#include "Printers.h"

#include <gtest/gtest.h>

namespace {

struct Caso
{
    const char16_t *testo;
    bool valido;
};

TEST(ControllaCodFisc, PublishedCodesAndNamesakes)
{
    const Caso casi[] = {
        {u"CCCFBA85D03L219P", true},
        {u"MRTMTT25D09F205Z", true},
        {u"RSSMRA85M01H501Q", true},
        // The same person's namesake codes: digits replaced by letters from
        // the right, each with its own check character.
        {u"CCCFBA85D03L21VE", true},
        {u"CCCFBA85D03L2MVP", true},
        {u"CCCFBA85D03LNMVE", true},
        {u"CCCFBA85D0PLNMVA", true},
        {u"CCCFBA85DLPLNMVL", true},
        {u"CCCFBA8RDLPLNMVX", true},
        {u"CCCFBAURDLPLNMVU", true},
        // Wrong check character, including a namesake with the original's.
        {u"CCCFBA85D03L219B", false},
        {u"CCCFBA85D03L21VP", false},
        {u"MRTMTT25D09F205A", false},
        // Wrong length.
        {u"CCCFBA85D03L219", false},
        {u"CCCFBA85D03L219PP", false},
        {u"", false},
        // Lower case is turned to upper case by the dialog, not here.
        {u"cccfba85d03l219p", false},
        // Characters outside 0-9 and A-Z: a '0' at an even position and ':'
        // would add up the same, yet the code is not valid.
        {u"CCCFBA85D:3L219P", false},
        {u"CCC FBA85D03L219", false},
        {u"CCCFBÀ85D03L219P", false},
        {u"CCCFBA85D03L219-", false},
        {u"CCCFBA85D03L219\u00e9", false},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(ControllaCodFisc(QString::fromUtf16(c.testo)), c.valido) << QString::fromUtf16(c.testo).toStdString();
}

TEST(ControllaCodFisc, TablesCoverEveryLetterAndDigitInBothPositions)
{
    for (char16_t c = u'0'; c <= u'Z'; ++c) {
        const bool ammesso = (c <= u'9') || (c >= u'A');
        EXPECT_EQ(ValoreDispari(QChar(c)) >= 0, ammesso) << char(c);
        EXPECT_EQ(ValorePari(QChar(c)) >= 0, ammesso) << char(c);
    }
    // A letter and the digit it stands for in a namesake code count the same.
    EXPECT_EQ(ValoreDispari(u'A'), ValoreDispari(u'0'));
    EXPECT_EQ(ValorePari(u'Z'), 25);
    EXPECT_EQ(ValoreDispari(u'Z'), 23);
    EXPECT_EQ(ValoreDispari(u'a'), -1);
    EXPECT_EQ(ValoreDispari(u'/'), -1);
    EXPECT_EQ(ValorePari(u'['), -1);
}

TEST(ControllaPartitaIva, PublishedNumbers)
{
    const Caso casi[] = {
        {u"00743110157", true},
        {u"01636120634", true},
        {u"01463240745", true},
        {u"00000000000", true},
        {u"00743110158", false},
        {u"01636120635", false},
        {u"0074311015", false},
        {u"007431101570", false},
        {u"0074311015A", false},
        {u"00743 10157", false},
        {u"", false},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(ControllaPartitaIva(QString::fromUtf16(c.testo)), c.valido) << QString::fromUtf16(c.testo).toStdString();
}

TEST(UfficioIva, TableAsListed)
{
    EXPECT_EQ(NumeroUfficiIva(), 104);
    EXPECT_EQ(UfficioIva("001"), "Torino");
    EXPECT_EQ(UfficioIva("015"), "Milano 1");
    EXPECT_EQ(UfficioIva("040"), QString::fromUtf8("Forlì"));
    EXPECT_EQ(UfficioIva("063"), "Napoli 1");
    EXPECT_EQ(UfficioIva("074"), "Brindisi");
    EXPECT_EQ(UfficioIva("096"), "Monza (Milano 2)");
    EXPECT_EQ(UfficioIva("099"), "Chiavari (Genova 2)");
    EXPECT_EQ(UfficioIva("101"), "Bologna 2");
    EXPECT_EQ(UfficioIva("120"), "Bologna 2");
    EXPECT_EQ(UfficioIva("102"), "Napoli 2");
    EXPECT_EQ(UfficioIva("121"), "Napoli 2");
    EXPECT_EQ(UfficioIva("103"), "");
    EXPECT_EQ(UfficioIva("000"), "");
    EXPECT_EQ(UfficioIva("15"), "");
    EXPECT_EQ(UfficioIva(" 015"), "");
}

TEST(ControllaCarta, IssuerTestNumbers)
{
    struct CasoCarta
    {
        const char *numero;
        int prima;
        const char *famiglia;
    };
    const CasoCarta casi[] = {
        {"4111111111111111", 4, "Visa"},
        {"4012888888881881", 4, "Visa"},
        {"5555555555554444", 5, "MasterCard"},
        {"5105105105105100", 5, "MasterCard"},
        {"378282246310005", 3, "American Express"},
        {"371449635398431", 3, "American Express"},
        {"6011111111111117", 6, "Discover"},
        {"30569309025904", 3, "Diner's Club / Carte Blanche"},
        {"38520000023237", 3, "Diner's Club / Carte Blanche"},
        {"3530111333300000", 3, "JCB"},
        {"3566002020360505", 3, "JCB"},
        // Separators are skipped for the check; the prefix is read as written.
        {"4111 1111 1111 1111", 4, "Visa"},
        {"4111-1111-1111-1111", 4, "Visa"},
        {"3782 822463 10005", 3, "American Express"},
        {" 378282246310005", 3, ""},
        // Luhn-valid, but no family: the 2 series and a lone 0.
        {"2223003122003222", 2, ""},
        {"0", 0, ""},
        // Not valid.
        {"4111111111111112", -1, ""},
        {"5555555555554443", -1, ""},
        {"", -1, ""},
        {"ABCD", -1, ""},
        {"- -", -1, ""},
    };
    for (const CasoCarta &c : casi) {
        const QString testo = QString::fromUtf8(c.numero);
        const int prima = ControllaCarta(testo);
        EXPECT_EQ(prima, c.prima) << c.numero;
        if (prima >= 0)
            EXPECT_EQ(FamigliaCarta(prima, testo), QString::fromUtf8(c.famiglia)) << c.numero;
    }
}

TEST(ControllaCarta, OnlyTheFirstTwentyCharactersCount)
{
    // 4111111111111111 followed by 4 more digits that make it fail, then
    // anything: judged on the first 20 characters only.
    EXPECT_EQ(ControllaCarta("41111111111111111111"), -1);
    EXPECT_EQ(ControllaCarta("0000000000000000000041111111111111111"), 0);
    // Blanks among the first 20 characters cost digits: the tail is cut off.
    EXPECT_EQ(ControllaCarta("4111 1111 1111 1111 9"), 4);
    EXPECT_EQ(ControllaCarta("    4111111111111111999"), 4);
    EXPECT_EQ(ControllaCarta("     4111111111111111"), -1);
}

TEST(ControllaIban, StandardExamples)
{
    const Caso casi[] = {
        {u"IT60X0542811101000000123456", true},
        {u"it60x0542811101000000123456", true},
        {u"IT60 X054 2811 1010 0000 0123 456", true},
        {u"IBAN IT60 X054 2811 1010 0000 0123 456", true},
        {u"GB82WEST12345698765432", true},
        {u"DE89370400440532013000", true},
        {u"IT60X0542811101000000123457", false},
        {u"IT61X0542811101000000123456", false},
        {u"IT60Y0542811101000000123456", false},
        {u"IT60X05428111010000001234-6", false},
        {u"IT60X0542811101000000123\u00e056", false},
        {u"IT60X0542811101000000+23456", false},
        {u"", false},
        {u"I", false},
        {u"IT6", false},
        {u"IBAN", false},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(ControllaIban(QString::fromUtf16(c.testo)), c.valido) << QString::fromUtf16(c.testo).toStdString();
}

TEST(Modulo97, PiecesAndLetters)
{
    EXPECT_EQ(LettereInCifre("AZ09x"), "10350" "9x");
    EXPECT_EQ(Modulo97("GB82WEST12345698765432"), 1);
    EXPECT_EQ(Modulo97("IT00X0542811101000000123456"), 38); // 98 - 60
    EXPECT_EQ(Modulo97(""), 0);
    EXPECT_EQ(Modulo97("12"), 12);
    EXPECT_EQ(Modulo97("$1F0"), 0);
    // A very long text of digits never overflows.
    EXPECT_EQ(Modulo97(QString(200, u'9')), 80);
}

} // namespace
