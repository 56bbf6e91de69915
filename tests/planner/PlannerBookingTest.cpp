/*
 * Tests the yearly booking planner. It covers the pure helpers that map day keys to slots, build
 * headings, check an interval and list bookings, then the year sheet report, then the dialogs
 * opened from the planner window. Days live in planner::kGiorni slots, one per date of a leap
 * year: 29 February is slot 59, and a common year leaves it unusable. The dialog tests open the
 * planner for one registered vehicle, queue a script for each modal dialog, and read back what the
 * planner holds once it closes. Messages and their kind are read from the fixture after each
 * action.
 */
#include "support/TestSupport.h"
#include "PlannerFixture.h"

#include "planner/FoglioAnnuale.h"
#include "planner/Prenotazioni.h"
#include "planner/frmAnteprimaPlanning.h"
#include "planner/frmGiorno.h"
#include "planner/frmIntervallo.h"
#include "planner/frmRiepPrenotazioni.h"
#include "planner/frmStampaPlanning.h"
#include "platform/Shell.h"

#include <QComboBox>
#include <QListView>
#include <QTest>
#include <QWheelEvent>

using namespace plannertest;
using platform::MsgKind;

TEST(PlannerDayHeading, HeadingOrFebruaryWarning)
{
    struct Case
    {
        const char *key, *anno, *atteso; // atteso empty: the 29 February warning
    };
    const Case cases[] = {
        {"gen_01", "2025", "Prenotazione del 1 gennaio 2025"},
        {"mar_05", " 2025 ", "Prenotazione del 5 marzo 2025"},
        {"set_30", "2026", "Prenotazione del 30 settembre 2026"},
        {"feb_29", "2024", "Prenotazione del 29 febbraio 2024"},
        {"feb_29", "2000", "Prenotazione del 29 febbraio 2000"},
        {"feb_29", "2025", ""},
        {"feb_29", "2100", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key + std::string(" ") + c.anno);
        const int slot = planner::slotDiChiave(QLatin1String(c.key));
        // Every slot but 59 opens. 29 February opens only when the year has one: 2024 and 2000 do,
        // 2025 and 2100 do not.
        const bool apre = slot != 59 || planner::haFebbraio29(QLatin1String(c.anno));
        EXPECT_EQ(apre, *c.atteso != 0);
        if (apre)
            EXPECT_EQ(planner::intestazioneGiorno(slot, QLatin1String(c.anno)), QString::fromUtf8(c.atteso));
    }
    // The year is trimmed before it goes into the warning.
    EXPECT_EQ(planner::avvisoFebbraio29(" 2025 "),
              QStringLiteral("Attenzione: la data 29/02/2025 non esiste.\n\r\n\rPer poter effettuare la prenotazione è "
                             "necessario indicare una data valida."));
    // Per these two cases, brand and model are trimmed and joined by one blank. An empty model
    // leaves a trailing blank, and two empty parts give a lone blank.
    EXPECT_EQ(planner::intestazioneVeicolo(" Fiat ", ""), "Fiat ");
    EXPECT_EQ(planner::intestazioneVeicolo("", ""), " ");
}

TEST(PlannerInterval, DaysBookedOrTheExactMessage)
{
    const QString nonEsisteI = QStringLiteral(" di inizio intervallo non esiste.\n\r\n\rPer poter effettuare la prenotazione è necessario indicare una data valida.");
    const QString nonEsisteF = QStringLiteral(" di fine intervallo non esiste.\n\r\n\rPer effettuare la prenotazione è necessario indicare una data valida.");
    struct Case
    {
        const char *gi, *mi, *gf, *mf, *anno, *testo;
        int primo, ultimo, quanti; // the days booked (slots), or -1
        QString messaggio;
        MsgKind tipo;
    };
    // January fills slots 0 to 30 and February 31 to 59, so 10 March is 60 + 9 = 69 and 28
    // February is 58. From 28 February to 1 March, 2024 books slots 58, 59 and 60. 2025 spans the
    // same slots but skips 59, so it books two.
    const Case cases[] = {
        {"10", "Marzo", "10", "Marzo", "2025", "Rossi", 69, 69, 1, {}, MsgKind::Plain},
        {"28", "Febbraio", "01", "Marzo", "2024", "Rossi", 58, 60, 3, {}, MsgKind::Plain},
        {"28", "Febbraio", "01", "Marzo", "2025", "Rossi", 58, 60, 2, {}, MsgKind::Plain},
        {"01", "Gennaio", "31", "Dicembre", "2024", "Rossi", 0, 365, 366, {}, MsgKind::Plain},
        {"01", "Gennaio", "31", "Dicembre", "2025", "Rossi", 0, 365, 365, {}, MsgKind::Plain},
        {"29", "febbraio", "29", " FEBBRAIO ", "2024", "Rossi", 59, 59, 1, {}, MsgKind::Plain},
        {"", "Marzo", "10", "Marzo", "2025", "Rossi", -1, -1, 0,
         "Attenzione: indicare il giorno di inizio intervallo selezionandolo dall'elenco a cascata.", MsgKind::Warning},
        {"01", " ", "10", "Marzo", "2025", "Rossi", -1, -1, 0,
         "Attenzione: indicare il mese di inizio intervallo selezionandolo dall'elenco a cascata.", MsgKind::Warning},
        {"01", "Marzo", "", "", "2025", "", -1, -1, 0,
         "Attenzione: indicare il giorno di fine intervallo selezionandolo dall'elenco a cascata.", MsgKind::Warning},
        {"01", "Marzo", "02", "", "2025", "", -1, -1, 0,
         "Attenzione: indicare il mese di fine intervallo selezionandolo dall'elenco a cascata.", MsgKind::Warning},
        {"29", "Febbraio", "01", "Marzo", "2025", "Rossi", -1, -1, 0, "Attenzione: la data 29/02/2025" + nonEsisteI, MsgKind::Plain},
        {"31", "Aprile", "01", "Marzo", "2025", "", -1, -1, 0, "Attenzione: la data 31/04/2025" + nonEsisteI, MsgKind::Plain},
        {"01", "Febbraio", "29", "Febbraio", "2025", "Rossi", -1, -1, 0, "Attenzione: la data 29/02/2025" + nonEsisteF, MsgKind::Plain},
        {"10", "Marzo", "02", "Marzo", "2025", "Rossi", -1, -1, 0,
         "Attenzione: la data di fine intervallo (02/03/2025) non può essere anteriore a quella di inizio intervallo "
         "(10/03/2025).\n\r\n\rPer effettuare la prenotazione è necessario indicare un intervallo di tempo valido.",
         MsgKind::Plain},
        {"10", "Marzo", "12", "Marzo", "2025", "   ", -1, -1, 0,
         "Attenzione: per effettuare la prenotazione è necessario indicare il nome del cliente.", MsgKind::Warning},
    };
    // The cases fix the order of checks. Missing pickers come first, as warnings: start day, start
    // month, end day, end month. Then comes whether each date exists, then their order, and the
    // client name last. So 31 April reports the missing start date although the end is also
    // earlier.
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.gi) + "/" + c.mi + " - " + c.gf + "/" + c.mf + " " + c.anno);
        // Start and end share the year. The texts reach verificaIntervallo as the pickers would
        // hold them, with blanks and case left as given.
        const auto e = planner::verificaIntervallo({QString::fromUtf8(c.gi), QString::fromUtf8(c.mi), QLatin1String(c.anno),
                                                    QString::fromUtf8(c.gf), QString::fromUtf8(c.mf), QLatin1String(c.anno),
                                                    QString::fromUtf8(c.testo)});
        EXPECT_EQ(e.ok, c.primo >= 0);
        EXPECT_EQ(e.messaggio, c.messaggio);
        if (!e.ok) {
            EXPECT_EQ(e.tipo, c.tipo);
            continue;
        }
        // On success giorni lists the booked slots in order; a failure carries only its message
        // and kind.
        ASSERT_EQ(int(e.giorni.size()), c.quanti);
        EXPECT_EQ(e.giorni.front(), c.primo);
        EXPECT_EQ(e.giorni.back(), c.ultimo);
    }
    EXPECT_EQ(planner::domandaIntervallo("05/03/2025", "07/03/2025"),
              QStringLiteral("INTERVALLO SELEZIONATO:  DAL  05/03/2025 AL 07/03/2025.\r\n\r\nSi conferma la prenotazione?"));
}

TEST(PlannerInterval, PickerExitKeepsOnlyListValues)
{
    // Only values in the list survive leaving the picker, and they are kept as typed. " 31 " stays
    // padded, while "1" (no leading zero) and "32" become empty.
    const std::pair<const char *, const char *> giorni[] = {{"01", "01"}, {" 31 ", " 31 "}, {"1", ""}, {"32", ""}, {"", ""}, {"aa", ""}};
    for (auto [in, out] : giorni)
        EXPECT_EQ(planner::lasciaGiorno(QLatin1String(in)), QLatin1String(out)) << in;
    // Month names match whole and in any case. A prefix such as "Mar" or extra characters empty
    // the picker.
    const std::pair<const char *, const char *> mesi[] = {
        {"Marzo", "Marzo"}, {"MARZO", "MARZO"}, {" dicembre ", " dicembre "}, {"Mar", ""}, {"", ""}, {"Marzo1", ""}};
    for (auto [in, out] : mesi)
        EXPECT_EQ(planner::lasciaMese(QLatin1String(in)), QLatin1String(out)) << in;
}

TEST(PlannerBookedList, LinesInCalendarOrder)
{
    planner::Anno a;
    // Slots are set out of calendar order, 59 holds a leap-day entry and slot 10 holds only
    // blanks. The list must therefore sort by slot and drop blank texts.
    a.testi[planner::slotDi(3, 5)] = "  Cliente A  ";
    a.testi[planner::slotDi(1, 1)] = "Zeta";
    a.testi[planner::slotDi(9, 30)] = "Bianchi";
    a.testi[59] = "Leap";
    a.testi[10] = "   ";
    // The date part is padded to 15 columns ("01 gennaio" plus five blanks), and each text is
    // trimmed.
    EXPECT_EQ(planner::righeRiepilogo(a), QStringList({"01 gennaio     Zeta", "29 febbraio    Leap",
                                                       "05 marzo       Cliente A", "30 settembre   Bianchi"}));
    // 15 columns of date plus the trimmed "Cliente A" (9 characters) make 24.
    EXPECT_EQ(planner::rigaRiepilogo(planner::slotDi(3, 5), " Cliente A ").size(), 24);
}

// The sheet's footer reads the program clock: the fixture fixes it.
class PlannerYearSheet : public testsupport::RotalisTest
{
};

TEST_F(PlannerYearSheet, CellsFollowTheBookedDays)
{
    planner::DatiFoglio d;
    d.anno = " 2025 ";
    d.veicolo = "Autovettura";
    d.marca = "";
    d.modello = "Panda";
    d.targa = "AB123CD";
    // Slots 0, 59 and 365 are the first day, 29 February and 31 December. The year carries blanks
    // and the brand is empty.
    d.occupati[0] = d.occupati[59] = d.occupati[365] = true;
    const report::Report rep = planner::foglioAnnuale(d);
    ASSERT_EQ(rep.pageCount(), 1);
    EXPECT_EQ(rep.page(0).orientation, report::Orientation::Landscape);
    EXPECT_EQ(rep.name(), "Planning Annuale");
    EXPECT_EQ(rep.text("txtTitolo")->text(), "PLANNER PRENOTAZIONI ANNO 2025");
    // With an empty brand, the model still gets the joining blank.
    EXPECT_EQ(rep.text("txtModello")->text(), " Panda");
    EXPECT_EQ(rep.text("txtTarga")->text(), "AB123CD");
    EXPECT_TRUE(rep.text("txtCalce")->text().startsWith("Stampa eseguita in data 12/12/2026 alle ore "));
    int x = 0, vuoti = 0;
    for (int i = 0; i < planner::kGiorni; ++i) {
        // nomeOccupato gives a planner cell name such as "occGen_01". Dropping its first three
        // letters and adding "txt" yields the report cell "txtGen_01".
        const QString name = "txt" + planner::nomeOccupato(i).mid(3);
        const auto *cell = rep.text(name);
        ASSERT_TRUE(cell) << name.toStdString();
        (cell->text() == "X" ? x : vuoti) += 1;
    }
    // 3 booked plus 363 free make all 366 slots. A free cell holds one blank, not an empty text.
    EXPECT_EQ(x, 3);
    EXPECT_EQ(vuoti, 363);
    EXPECT_EQ(rep.text("txtFeb_29")->text(), "X");
    EXPECT_EQ(rep.text("txtFeb_28")->text(), " ");
    // Dates that no month has get no cell at all.
    for (const char *none : {"txtFeb_30", "txtFeb_31", "txtApr_31", "txtGiu_31", "txtSet_31", "txtNov_31"})
        EXPECT_EQ(rep.object(QLatin1String(none)), nullptr) << none;
    // Places: 1 January in the first column of the first month, 31 December narrower.
    EXPECT_EQ(rep.text("txtGen_01")->rect, QRectF(41, 23, 6, 4.4));
    EXPECT_EQ(rep.text("txtDic_31")->rect, QRectF(10 + 31 + 240, 10 + 13 + 66, 5.2, 4.4));
}

class PlannerDialogs : public PlannerScreens
{
protected:
    void SetUp() override
    {
        PlannerScreens::SetUp();
        // Every dialog test starts with this one vehicle in the fleet, which the dialogs show as
        // "Fiat Panda".
        flotta({veicolo("Autovettura", "Fiat", "Panda", "AB123CD")});
    }
    void apri(const QString &anno) { apriPlanner("AB123CD", anno); }
};

TEST_F(PlannerDialogs, DayDialogBooksChangesAndFrees)
{
    apri("2025");
    // 5 March is booked beforehand, so the last step opens an occupied day and replaces its text.
    frmPlanning->scriviGiorno(planner::slotDi(3, 5), "Verdi");
    struct Passo
    {
        const char *cella, *digitato;
        bool applica;
        const char *atteso; // the day's text afterwards
    };
    // Cells named lib are the free face of a day and occ its booked face; each step opens the day
    // through the face visible at that point.
    const Passo passi[] = {
        {"libGen_01", "  Rossi Mario  ", true, "Rossi Mario"},
        {"occGen_01", "Bianchi", false, "Rossi Mario"},  // Annulla writes nothing
        {"occGen_01", "   ", true, ""},                  // blanks free the day
        {"occMar_05", "Neri 333 1234567", true, "Neri 333 1234567"},
    };
    for (const Passo &p : passi) {
        SCOPED_TRACE(p.cella);
        QString intestazione, veicolo, prima, tag;
        bool indicatoreOccupato = false;
        // The script records what the dialog showed on opening, then types and either applies or
        // cancels.
        modalScript.push_back([&](QDialog *d) {
            auto *g = qobject_cast<TfrmGiorno *>(d);
            intestazione = g->infGiorno->text();
            veicolo = g->infCamera->text();
            prima = g->txtPrenotazione->text();
            tag = g->lblMemory->text();
            g->txtPrenotazione->setText(QString::fromUtf8(p.digitato));
            // Read after typing: the booked icons follow the text as it changes, not the value the
            // day had on opening.
            indicatoreOccupato = !g->icoOccupata->isHidden() && !g->icnOccupata->isHidden();
            EXPECT_NE(g->icoLibera->isHidden(), g->icoOccupata->isHidden());
            (p.applica ? g->btnChiudi : g->btnAnnulla)->click();
            return g->result();
        });
        // The slot comes from the cell name: "occMar_05" without its prefix, lower-cased, is
        // "mar_05", which is slot 60 + 4 = 64.
        const int slot = planner::slotDiChiave(QString::fromLatin1(p.cella).mid(3).toLower());
        const QString primaAtteso = frmPlanning->testoGiorno(slot);
        giorno(QLatin1String(p.cella))->click();
        EXPECT_EQ(tag, planner::dayKey(slot));
        EXPECT_EQ(intestazione, planner::intestazioneGiorno(slot, "2025"));
        EXPECT_EQ(veicolo, "Fiat Panda");
        EXPECT_EQ(prima, primaAtteso);
        EXPECT_EQ(indicatoreOccupato, !QString::fromUtf8(p.digitato).trimmed().isEmpty());
        EXPECT_EQ(frmPlanning->testoGiorno(slot), QString::fromUtf8(p.atteso));
        // Exactly one face of the day is visible: the booked face when the resulting text is
        // non-empty, the free face otherwise.
        EXPECT_EQ(giorno(planner::nomeOccupato(slot))->isVisible(), *p.atteso != 0);
        EXPECT_EQ(giorno(planner::nomeLibero(slot))->isVisible(), *p.atteso == 0);
    }
    // 29 February of a common year: the warning, no dialog.
    dialogsShown.clear();
    // 2025 has no 29 February, so its free cell warns and opens nothing.
    giorno("libFeb_29")->click();
    EXPECT_TRUE(dialogsShown.empty());
    EXPECT_EQ(lastMessage(), planner::avvisoFebbraio29("2025"));
    EXPECT_EQ(lastKind(), MsgKind::Warning);
    // A click on the grid itself reaches the same day.
    modalScript.push_back([](QDialog *d) { return 0; });
    // cellRect maps a slot to its rectangle on the grid, so clicking its centre hits 2 April.
    QTest::mouseClick(frmPlanning->grid, Qt::LeftButton, {}, PlannerGrid::cellRect(planner::slotDi(4, 2)).center());
    EXPECT_EQ(dialogsShown, std::vector<QString>({"frmGiorno"}));
    frmPlanning->close();
}

TEST_F(PlannerDialogs, DayDialogKeysAndCopy)
{
    apri("2024");
    // Keys are trimmed but not case-folded, so " feb_29 " reaches slot 59, while "Feb_29" and an
    // unrelated label write nothing. The dialog accepts in every case.
    const std::pair<const char *, int> chiavi[] = {{" feb_29 ", 59}, {"Feb_29", -1}, {"lblMemory", -1}, {"dic_31", 365}};
    for (auto [chiave, slot] : chiavi) {
        TfrmGiorno g(frmPlanning);
        g.lblMemory->setText(QLatin1String(chiave));
        g.txtPrenotazione->setText("Ospite");
        g.btnChiudiClick();
        EXPECT_EQ(g.result(), QDialog::Accepted);
        if (slot >= 0)
            EXPECT_EQ(frmPlanning->testoGiorno(slot), "Ospite") << chiave;
    }
    // Only the two recognised keys booked a day.
    EXPECT_EQ(planner::righeRiepilogo(frmPlanning->anno()).size(), 2);

    // Copy: a blank text is refused, any other is copied as it stands.
    TfrmGiorno g(frmPlanning);
    // The clipboard is preset so that a refused copy can be seen to leave it alone.
    platform::setClipboardText("prima");
    g.txtPrenotazione->setText("   ");
    g.cmdClipboard->click();
    EXPECT_EQ(lastMessage(), "Attenzione: il campo di testo non contiene nessun dato da copiare in memoria.");
    EXPECT_EQ(platform::clipboardText(), "prima");
    g.txtPrenotazione->setText(" Rossi ");
    g.cmdClipboard->click();
    EXPECT_EQ(lastMessage(), "Il contenuto del campo di testo è stato copiato in memoria.");
    EXPECT_EQ(lastKind(), MsgKind::Information);
    // The copy keeps the surrounding blanks.
    EXPECT_EQ(platform::clipboardText(), " Rossi ");
    g.cmdCancella->click();
    EXPECT_TRUE(g.txtPrenotazione->text().isEmpty());
    EXPECT_FALSE(g.icoLibera->isHidden());
    // Typing stops at 50 characters; a longer pre-filled text arrives whole.
    g.txtPrenotazione->setFocus();
    // Keys are typed one by one, so the 50-character limit applies; setText bypasses it.
    QTest::keyClicks(g.txtPrenotazione, QString(60, u'a'));
    EXPECT_EQ(g.txtPrenotazione->text().size(), 50);
    frmPlanning->close();
}

TEST_F(PlannerDialogs, IntervalDialogFromTheToolbar)
{
    apri("2024");
    // 1 March is booked so the range can be seen to overwrite it. 2 March lies outside the range
    // and must keep its text.
    frmPlanning->scriviGiorno(planner::slotDi(3, 1), "Vecchio");
    frmPlanning->scriviGiorno(planner::slotDi(3, 2), "Fuori");
    // findText returns -1 for a value not in the list, and index -1 leaves the picker empty.
    auto scegli = [](QComboBox *c, const QString &v) { c->setCurrentIndex(c->findText(v)); };
    int aperture = 0;
    // Checks that the fresh dialog shows the planner's year and vehicle with empty pickers, then
    // fills it as the user would and counts each opening.
    auto riempi = [&](QDialog *d, const char *gi, const char *mi, const char *gf, const char *mf, const char *testo) {
        auto *w = qobject_cast<TfrmIntervallo *>(d);
        ++aperture;
        EXPECT_EQ(w->lblAnnoInizio->text(), "2024");
        EXPECT_EQ(w->lblAnnoFine->text(), "2024");
        EXPECT_EQ(w->infCamera->text(), "Fiat Panda");
        for (QComboBox *c : {w->txtGiornoInizio, w->txtMeseInizio, w->txtGiornoFine, w->txtMeseFine})
            EXPECT_TRUE(c->currentText().isEmpty());
        scegli(w->txtGiornoInizio, QLatin1String(gi));
        scegli(w->txtMeseInizio, QLatin1String(mi));
        scegli(w->txtGiornoFine, QLatin1String(gf));
        scegli(w->txtMeseFine, QLatin1String(mf));
        w->txtPrenotazione->setText(QLatin1String(testo));
        return w;
    };
    // No at the question: nothing is written and the dialog stays open;
    // pressing again asks again, and Yes books 28 February to 1 March.
    modalScript.push_back([&](QDialog *d) {
        auto *w = riempi(d, "28", "Febbraio", "01", "Marzo", "  Rossi  ");
        // Only the first question gets this No; the second press is answered Yes, as the booking
        // checked after the script shows.
        answers.push_back(platform::MsgAnswer::No);
        w->btnChiudi->click();
        EXPECT_EQ(lastMessage(), planner::domandaIntervallo("28/02/2024", "01/03/2024"));
        EXPECT_EQ(lastKind(), MsgKind::Confirmation);
        EXPECT_EQ(w->result(), 0);
        EXPECT_FALSE(frmPlanning->prenotato(58));
        w->btnChiudi->click();
        return w->result();
    });
    frmPlanning->cmdIntervallo->click();
    // 2024 is a leap year, so three slots are booked, each with the trimmed text, and "Vecchio" on
    // 1 March is replaced.
    for (int i : {58, 59, 60})
        EXPECT_EQ(frmPlanning->testoGiorno(i), "Rossi") << i;
    EXPECT_EQ(frmPlanning->testoGiorno(planner::slotDi(3, 2)), "Fuori");
    EXPECT_FALSE(frmPlanning->prenotato(57));
    // A failed check keeps the dialog open with its choices; Annulla writes nothing.
    modalScript.push_back([&](QDialog *d) {
        auto *w = riempi(d, "10", "Marzo", "02", "Marzo", "Verdi");
        w->txtPrenotazione->setFocus();
        w->btnChiudi->click();
        EXPECT_EQ(lastKind(), MsgKind::Plain);
        EXPECT_TRUE(lastMessage().startsWith("Attenzione: la data di fine intervallo (02/03/2024)"));
        EXPECT_EQ(w->txtMeseInizio->currentText(), "Marzo");
        // After the failed check, the start labels still show the date composed from the pickers.
        EXPECT_EQ(w->lblDataInizio->text(), "10/03/2024");
        w->btnAnnulla->click();
        return w->result();
    });
    frmPlanning->cmdIntervallo->click();
    EXPECT_EQ(aperture, 2);
    EXPECT_FALSE(frmPlanning->prenotato(planner::slotDi(3, 10)));
    frmPlanning->close();
}

TEST_F(PlannerDialogs, PickersChangeOnlyThroughTheirList)
{
    apri("2025");
    TfrmIntervallo w(frmPlanning);
    w.show();
    QApplication::setActiveWindow(&w);
    auto *c = w.txtMeseInizio;
    c->setFocus();
    // Only the focused picker's frame is shown.
    EXPECT_FALSE(w.effMeseInizio->isHidden());
    EXPECT_TRUE(w.effGiornoInizio->isHidden());
    // Typed keys, arrows and the wheel change nothing.
    QTest::keyClicks(c, "mar");
    // None of these keys opens or moves the list, so no month gets chosen and the index stays -1.
    for (auto k : {Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_Space, Qt::Key_F4, Qt::Key_Right})
        QTest::keyClick(c, k);
    EXPECT_EQ(c->currentIndex(), -1);
    // Index 2 is Marzo, because the list starts with Gennaio.
    c->setCurrentIndex(2); // the drop-down
    QWheelEvent wheel(QPointF(5, 5), c->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // The wheel and the arrow, sent after a choice, leave it as it is.
    QApplication::sendEvent(c, &wheel);
    QTest::keyClick(c, Qt::Key_Down);
    EXPECT_EQ(c->currentText(), "Marzo");
    // Enter moves along the chain; Backspace and Delete empty the picker.
    QTest::keyClick(c, Qt::Key_Return);
    // Enter moves from the start month on to the end day.
    EXPECT_EQ(w.focusWidget(), w.txtGiornoFine);
    EXPECT_TRUE(w.effMeseInizio->isHidden());
    // Backspace is sent straight to the start month, which empties even though focus has moved on.
    QTest::keyClick(c, Qt::Key_Backspace);
    EXPECT_TRUE(c->currentText().isEmpty());
    QTest::keyClick(w.txtMeseFine, Qt::Key_Return);
    EXPECT_EQ(w.focusWidget(), w.txtPrenotazione);
    QTest::keyClick(w.txtPrenotazione, Qt::Key_Return);
    // Enter on the text only moves focus to Chiudi; the dialog stays open with result 0.
    EXPECT_EQ(w.focusWidget(), w.btnChiudi);
    EXPECT_EQ(w.result(), 0);
    w.close();
    frmPlanning->close();
}

TEST_F(PlannerDialogs, BookedListAndYearSheetReadThePlannerAsShown)
{
    apri("2025");
    // Bookings are written out of calendar order and with blanks, which the summary must sort and
    // trim.
    frmPlanning->scriviGiorno(planner::slotDi(3, 5), " Cliente A ");
    frmPlanning->scriviGiorno(0, "Zeta");
    QStringList righe;
    modalScript.push_back([&](QDialog *d) {
        auto *w = qobject_cast<TfrmRiepPrenotazioni *>(d);
        righe = w->lines();
        w->btnStampaClick();
        // A double-click on a line hands nothing back and leaves the list open.
        testsupport::processEvents();
        const QRect riga = w->lstRecords->visualRect(w->lstRecords->model()->index(1, 0));
        testsupport::doubleClick(w->lstRecords->viewport(), QPoint(10, riga.center().y()));
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->lineCount(), 2);
        return 0;
    });
    frmPlanning->cmdRiepilogo->click();
    EXPECT_EQ(righe, QStringList({"01 gennaio     Zeta", "05 marzo       Cliente A"}));
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].report.text("txtTitolo")->text(), "Riepilogo prenotazioni veicolo Fiat Panda anno 2025");

    // Print and preview: filled when their button is pressed; Annulla reads nothing.
    modalScript.push_back([&](QDialog *d) {
        EXPECT_EQ(d->windowTitle(), " Stampa scheda corrente");
        // Booked after the dialog opened: its X on 31 December shows that the sheet is read when
        // Stampa is pressed.
        frmPlanning->scriviGiorno(365, "Ultimo"); // booked while the window is open
        qobject_cast<TfrmStampaPlanning *>(d)->btnStampa->click();
        return d->result();
    });
    frmPlanning->cmdStampa->click();
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printed[1].action, report::PrintAction::Print);
    EXPECT_EQ(printed[1].report.text("txtDic_31")->text(), "X");
    EXPECT_EQ(printed[1].report.text("txtMar_05")->text(), "X");
    EXPECT_EQ(printed[1].report.text("txtMar_06")->text(), " ");
    EXPECT_EQ(printed[1].report.text("txtTitolo")->text(), "PLANNER PRENOTAZIONI ANNO 2025");

    // The queued Failed outcome covers one attempt. The first press warns and keeps the window
    // open, and the second succeeds.
    printOutcomes.push_back(report::PrintOutcome::Failed);
    modalScript.push_back([&](QDialog *d) {
        auto *w = qobject_cast<TfrmAnteprimaPlanning *>(d);
        EXPECT_EQ(w->btnStampa->text(), "Mostra anteprima");
        w->btnStampa->click();
        EXPECT_EQ(w->result(), 0); // a failure keeps the window open
        EXPECT_TRUE(lastMessage().startsWith("Attenzione: "));
        w->btnStampa->click();
        EXPECT_EQ(w->result(), QDialog::Accepted);
        return w->result();
    });
    frmPlanning->cmdAnteprima->click();
    // Both preview attempts are recorded, so printed grows by two.
    ASSERT_EQ(printed.size(), 4u);
    EXPECT_EQ(printed[3].action, report::PrintAction::Preview);
    modalScript.push_back([&](QDialog *d) {
        qobject_cast<TfrmStampaPlanning *>(d)->btnAnnulla->click();
        return d->result();
    });
    frmPlanning->cmdStampa->click();
    // Annulla records no print.
    EXPECT_EQ(printed.size(), 4u);
    frmPlanning->close();
}
