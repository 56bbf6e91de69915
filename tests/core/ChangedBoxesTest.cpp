// The boxes a save's question names when another work station changed the
// record: the generic comparison, the question's sentence, and every
// editor's table of captions against its record.
#include "bookings/DidascaliePrenotazione.h"
#include "bookings/PrenotazioneRecord.h"
#include "common/ArchiveNavigator.h"
#include "common/ChangedBoxes.h"
#include "contracts/ContrattoRecord.h"
#include "contracts/DidascalieContratto.h"
#include "customers/ClienteRecord.h"
#include "customers/DidascalieCliente.h"
#include "fines/DidascalieMulta.h"
#include "fines/MultaRecord.h"
#include "fleet/AutomezzoRecord.h"
#include "fleet/DidascalieVeicolo.h"
#include "quotes/DidascaliePreventivo.h"
#include "quotes/PreventivoRecord.h"
#include "returns/DidascalieVerbale.h"
#include "returns/SchedaVerbale.h"
#include "tariffs/DidascalieTariffa.h"
#include "tariffs/TariffaRecord.h"
#include "warehouse/ArticoloRecord.h"
#include "warehouse/DidascalieArticolo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// Test record made of fixed-text fields. The coverage faults below show each FixedText<N> taking N
// + 1 bytes, so Nome starts at byte 11, Tel at 22, Note at 34 and Resto at 64, and the whole
// record is 69 bytes.
struct Scheda
{
    FixedText<10> Cognome;
    FixedText<10> Nome;
    FixedText<5> Tel;
    FixedText<5> TelUff;
    FixedText<20> Note;
    FixedText<8> Nascosto; // carried, never named
    FixedText<4> Resto;    // no entry at all
};

// Caption table for Scheda in field order. Tel and TelUff share one caption, so a change to either
// names "Telefoni" once. Nascosto is covered but unnamed, and Resto has no entry. Captions carry
// stray colons and spaces that the results must not show ("Cognome:" is reported as "Cognome").
archive::BoxCaptions tabella()
{
    using archive::box;
    return {box(&Scheda::Cognome, QStringLiteral("Cognome:")), box(&Scheda::Nome, QStringLiteral("Nome")),
            box(&Scheda::Tel, QStringLiteral("Telefoni")),     box(&Scheda::TelUff, QStringLiteral("Telefoni")),
            box(&Scheda::Note, QStringLiteral(" Note: ")),     archive::notNamed(&Scheda::Nascosto)};
}

} // namespace

TEST(ChangedBoxes, NamesTheBoxesWhoseBytesDifferOnceEachInTableOrder)
{
    // Each case changes the saved copy. The expected names follow table order, not the order in
    // which fields were changed, with "altri dati" last for bytes that no entry covers.
    struct Case
    {
        const char *what;
        std::function<void(Scheda &)> change;
        QStringList names;
    } cases[] = {
        {"nothing", [](Scheda &) {}, {}},
        {"one box", [](Scheda &s) { s.Note.set("richiamare"); }, {"Note"}},
        {"in table order", [](Scheda &s) { s.Note.set("x"); s.Cognome.set("Bianchi"); }, {"Cognome", "Note"}},
        {"two fields of one box", [](Scheda &s) { s.Tel.set("06"); s.TelUff.set("02"); }, {"Telefoni"}},
        // A byte past the counted length is a change too: the save compares bytes.
        {"a byte past the text", [](Scheda &s) { s.Nome.data[9] = 'z'; }, {"Nome"}},
        {"a carried field", [](Scheda &s) { s.Nascosto.set("x"); }, {}},
        {"bytes with no entry", [](Scheda &s) { s.Resto.set("x"); s.Nome.set("Anna"); }, {"Nome", "altri dati"}},
    };
    const archive::BoxCaptions t = tabella();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Value-initialisation zeroes every byte, so setting data[9] in the byte-level case
        // differs from the loaded copy even though the counted text is unchanged.
        Scheda caricata{};
        caricata.Cognome.set("Rossi");
        caricata.Nome.set("Mario");
        Scheda salvata = caricata;
        c.change(salvata);
        // Joining with "|" compares the whole list as one string, so a failure shows every name at
        // once.
        EXPECT_EQ(archive::changedCaptions(t, salvata, caricata).join(u'|').toStdString(), c.names.join(u'|').toStdString());
    }
    // An editor without a table names nothing.
    Scheda a{}, b{};
    b.Note.set("x");
    // With an empty table even the changed Note bytes name nothing, not even "altri dati".
    EXPECT_TRUE(archive::changedCaptions({}, a, b).isEmpty());
}

TEST(ChangedBoxes, TheQuestionNamesTheFirstFourBoxesThenAnEllipsis)
{
    const QString inizio = QStringLiteral("Attenzione: la scheda n. 12 è stata modificata e salvata da un'altra "
                                          "postazione dopo che è stata aperta qui.\n\r\n\r");
    const QString fine = QStringLiteral("Premere Sì per sovrascrivere la versione salvata dall'altra postazione con "
                                        "le modifiche apportate qui, oppure No per visualizzare la versione salvata "
                                        "al posto delle modifiche apportate qui.");
    // The sentence sits between a fixed opening that carries the card number and a fixed closing.
    // No names give no sentence; up to four names are joined by commas and closed by a period;
    // from the fifth name on, the list stops after four with an ellipsis.
    const struct
    {
        QStringList names;
        QString sentence;
    } cases[] = {
        {{}, ""},
        {{"Note"}, "Dati modificati dall'altra postazione: Note.\n\r\n\r"},
        {{"Note", "Tel. ufficio"}, "Dati modificati dall'altra postazione: Note, Tel. ufficio.\n\r\n\r"},
        {{"Cognome", "Nome", "Sesso", "Tel. casa"},
         "Dati modificati dall'altra postazione: Cognome, Nome, Sesso, Tel. casa.\n\r\n\r"},
        {{"Cognome", "Nome", "Sesso", "Tel. casa", "Note"},
         "Dati modificati dall'altra postazione: Cognome, Nome, Sesso, Tel. casa, …\n\r\n\r"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(archive::EditorTexts::changedElsewhereText(12, c.names).toStdString(),
                  (inizio + c.sentence + fine).toStdString());
}

TEST(ChangedBoxes, ATableMustCoverItsRecordExactly)
{
    using archive::box;
    archive::BoxCaptions t = tabella();
    // Adding Resto makes the table cover all 69 bytes, so the unspoilt table reports no fault.
    t.push_back(box(&Scheda::Resto, QStringLiteral("Resto")));
    EXPECT_EQ(archive::coverageFault(t, sizeof(Scheda)).toStdString(), "");
    // Worked faults: removing Tel leaves bytes 22 to 27 uncovered, and dropping Resto leaves 64 to
    // 68. A second Nome after Resto starts below the previous entry's end. Resto widened to 6
    // would end past the 69 bytes. Reusing "Nome" for Note at 34 is refused because, unlike the
    // adjacent Telefoni entries, the two boxes are apart.
    struct Case
    {
        const char *what;
        std::function<void(archive::BoxCaptions &)> spoil;
        const char *fault;
    } cases[] = {
        {"a field left out", [](archive::BoxCaptions &b) { b.erase(b.begin() + 2); }, "bytes 22 to 27 have no entry"},
        {"the last field left out", [](archive::BoxCaptions &b) { b.pop_back(); }, "bytes 64 to 68 have no entry"},
        {"an entry twice", [](archive::BoxCaptions &b) { b.push_back(b[1]); }, "\"Nome\" at byte 11 overlaps the entry before it"},
        {"an entry past the end", [](archive::BoxCaptions &b) { b.back().size = 6; },
         "\"Resto\" at byte 64 is empty or goes past the record's 69 bytes"},
        {"one caption for boxes apart", [](archive::BoxCaptions &b) { b[4].caption = QStringLiteral("Nome"); },
         "\"Nome\" at byte 34 names a box named before at byte 11"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case spoils its own copy, so the faults never add up.
        archive::BoxCaptions spoilt = t;
        c.spoil(spoilt);
        EXPECT_EQ(archive::coverageFault(spoilt, sizeof(Scheda)).toStdString(), c.fault);
    }
}

// Every byte of every editor's record is named by one entry of its table or
// deliberately left unnamed: a field added later without a caption is a gap.
TEST(EditorBoxCaptions, EveryEditorsTableCoversItsRecordExactly)
{
    // Each entry refers to the editor's own table. The return reports are measured against
    // ContrattoRecord, the record they store into.
    const struct
    {
        const char *editor;
        const archive::BoxCaptions &table;
        std::size_t recordSize;
    } editors[] = {
        {"customers", clienti::didascalie(), sizeof(ClienteRecord)},
        {"fleet", autoparco::didascalie(), sizeof(AutomezzoRecord)},
        {"tariffs", tariffe::didascalie(), sizeof(TariffaRecord)},
        {"bookings", prenotazioni::didascalie(), sizeof(PrenotazioneRecord)},
        {"contracts", contratti::didascalie(), sizeof(ContrattoRecord)},
        {"return reports", verbale::didascalie(), sizeof(ContrattoRecord)},
        {"fines", multe::didascalie(), sizeof(MultaRecord)},
        {"quotes", preventivi::didascalie(), sizeof(PreventivoRecord)},
        {"warehouse", magazzino::didascalie(), sizeof(ArticoloRecord)},
    };
    for (const auto &e : editors) {
        SCOPED_TRACE(e.editor);
        EXPECT_EQ(archive::coverageFault(e.table, e.recordSize).toStdString(), "");
        // Every editor but the return reports names every field it shows.
        const auto unnamed = std::count_if(e.table.begin(), e.table.end(),
                                           [](const archive::BoxCaption &b) { return b.caption.isEmpty(); });
        // The return-report table is recognised by its address, and only it may leave entries
        // unnamed.
        if (&e.table != &verbale::didascalie())
            EXPECT_EQ(unnamed, 0);
    }
}

// The return-report editor stores its own fields over the contract: it
// names those, and only those.
TEST(EditorBoxCaptions, TheReturnReportNamesOnlyTheFieldsItOwns)
{
    const archive::BoxCaptions &t = verbale::didascalie();
    const std::vector<contratti::Campo> &campi = contratti::campi();
    // The offsets of the named entries, in table order, must equal the offsets of the fields that
    // campiPropri() picks from the contract's field list, in the same order.
    std::vector<std::size_t> named;
    for (const archive::BoxCaption &b : t)
        if (!b.caption.isEmpty())
            named.push_back(b.offset);
    std::vector<std::size_t> own;
    for (int i : verbale::campiPropri())
        own.push_back(campi[std::size_t(i)].offset);
    EXPECT_EQ(named, own);

    // Four fields change but only two captions come back: the unnamed entries cover the other two
    // without reporting them, whereas bytes with no entry would add "altri dati".
    ContrattoRecord caricato{}, salvato{};
    salvato.KmRientro.set("30100");
    salvato.NumContratto.set("7");
    salvato.Note.set("altrove");
    salvato.Tariffa.set("Giornaliera");
    EXPECT_EQ(archive::changedCaptions(t, salvato, caricato).join(u'|').toStdString(), "Rif. Contratto n.|Km rientro");
}
