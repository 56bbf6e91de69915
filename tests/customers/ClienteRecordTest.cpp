/*
 * Pins the binary layout of ClienteRecord: the offsets of chosen fields, and the raw bytes written
 * for the call-back flag and the tax code, so any shift in the record's layout shows up as a
 * failing check.
 */
#include "customers/ClienteRecord.h"

#include <cstddef>

#include <gtest/gtest.h>

TEST(ClienteRecordLayout, FieldOffsets)
{
    EXPECT_EQ(offsetof(ClienteRecord, Cognome), 0u);
    EXPECT_EQ(offsetof(ClienteRecord, Sesso), 153u);
    EXPECT_EQ(offsetof(ClienteRecord, ProvRes), 257u);
    EXPECT_EQ(offsetof(ClienteRecord, DataNasc), 317u);
    EXPECT_EQ(offsetof(ClienteRecord, Pec), 495u);
    EXPECT_EQ(offsetof(ClienteRecord, CodFisc), 607u);
    EXPECT_EQ(offsetof(ClienteRecord, PartitaIva), 686u);
    EXPECT_EQ(offsetof(ClienteRecord, Iban), 698u);
    EXPECT_EQ(offsetof(ClienteRecord, Conducente), 881u);
    EXPECT_EQ(offsetof(ClienteRecord, CodiceDest), 1634u);
    EXPECT_EQ(offsetof(ClienteRecord, Ricontatta), 1642u);
    EXPECT_EQ(offsetof(ClienteRecord, File01), 1645u);
    EXPECT_EQ(offsetof(ClienteRecord, Desc01), 2398u);
    EXPECT_EQ(offsetof(ClienteRecord, Desc03), 2900u);
}

TEST(ClienteRecordLayout, CallBackFlagAndTaxCodeBytes)
{
    ClienteRecord r{};
    flag::store(r.Ricontatta, true);
    // Nineteen characters are set, but the count byte at the field's offset 607 reads 16 because
    // the trailing spaces are not counted.
    r.CodFisc.set("RSSMRA80A01H501U   ");
    const auto *bytes = reinterpret_cast<const unsigned char *>(&r);
    // The stored flag is checked as three raw bytes starting at offset 1642.
    EXPECT_EQ(bytes[1642], 2);
    EXPECT_EQ(bytes[1643], 0x53);
    EXPECT_EQ(bytes[1644], 0xEC);
    EXPECT_EQ(bytes[607], 16);
}
