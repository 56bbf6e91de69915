// What every archive editor gets from the editor frame, over a table of
// editors: the arrows over an empty and a filled archive, a duplicate refused
// on a blank position, the access error when a folder stands where the
// archive file should be, the hints, and the exit back to the main menu; and
// a save that asks before undoing what another work station stored after the
// record was loaded, by the arrows or from the editor's search list, naming
// the boxes that changed by the captions the window shows.
// A subsystem that builds an editor adds its rows.
#include "app/frmAvvio.h"
#include "app/ui/Screens.h"
#include "bookings/DidascaliePrenotazione.h"
#include "bookings/PrenotazioneRecord.h"
#include "bookings/Prenotazioni.h"
#include "bookings/frmPrenotazioni.h"
#include "common/ChangedBoxes.h"
#include "common/RecordFile.h"
#include "common/ui/EditorFrame.h"
#include "customers/ClienteRecord.h"
#include "customers/DidascalieCliente.h"
#include "fleet/AutomezzoRecord.h"
#include "fleet/DidascalieVeicolo.h"
#include "returns/DidascalieVerbale.h"
#include "returns/frmVerbali_Riconsegna.h"
#include "common/ui/WindowKit.h"
#include "contracts/ContrattoRecord.h"
#include "contracts/DidascalieContratto.h"
#include "fines/DidascalieMulta.h"
#include "fines/MultaRecord.h"
#include "quotes/DidascaliePreventivo.h"
#include "quotes/PreventivoRecord.h"
#include "quotes/SchedaPreventivo.h"
#include "support/ListClicks.h"
#include "support/TestSupport.h"
#include "tariffs/DidascalieTariffa.h"
#include "tariffs/TariffaRecord.h"
#include "warehouse/ArticoloRecord.h"
#include "warehouse/DidascalieArticolo.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {

struct EditorRow
{
    const char *window;
    qint64 recordSize;
    // Brings the editor to its records (the booking editor opens a year) and
    // gives the archive's path.
    std::function<QString(QWidget *)> open;
};

const QString kEmpty = QStringLiteral("L'archivio non contiene nessuna scheda.");
const QString kDuplicateRefused = QStringLiteral(
    "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata inserita in archivio.");
const QString kAccess = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i privilegi di "
    "scrittura nella cartella di installazione del programma.");

const std::vector<EditorRow> &rows()
{
    static const std::vector<EditorRow> table = {
        {"frmClienti", qint64(sizeof(ClienteRecord)), [](QWidget *) { return clienti::archivePath(); }},
        {"frmAutoparco", qint64(sizeof(AutomezzoRecord)), [](QWidget *) { return autoparco::archivePath(); }},
        {"frmTariffario", qint64(sizeof(TariffaRecord)), [](QWidget *) { return tariffe::archivePath(); }},
        {"frmPrenotazioni", qint64(sizeof(PrenotazioneRecord)),
         [](QWidget *w) {
             auto *p = static_cast<TfrmPrenotazioni *>(w);
             p->txtAnno->setText(QStringLiteral("2026"));
             p->btnApriClick();
             return prenotazioni::archivePath(QStringLiteral("2026"));
         }},
        {"frmVerbali_Riconsegna", qint64(sizeof(ContrattoRecord)),
         [](QWidget *w) {
             auto *v = static_cast<TfrmVerbali_Riconsegna *>(w);
             v->txtAnno->setText(QStringLiteral("2026"));
             v->btnApriClick();
             return contratti::archivePath(QStringLiteral("2026"));
         }},
    };
    return table;
}

class EditorWiringTest : public testsupport::ScreensTest
{
protected:
    void click(editor::EditorFrame *f, const char *name)
    {
        QToolButton *b = f->command(QLatin1String(name));
        ASSERT_NE(b, nullptr) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    static void enter(QWidget *w)
    {
        QEvent e(QEvent::Enter);
        QCoreApplication::sendEvent(w, &e);
    }
};

} // namespace

TEST_F(EditorWiringTest, EveryEditorNavigatesRefusesBlankDuplicatesReportsAccessErrorsAndExits)
{
    for (const EditorRow &row : rows()) {
        SCOPED_TRACE(row.window);
        auto *f = qobject_cast<editor::EditorFrame *>(screenByName(QLatin1String(row.window)));
        ASSERT_NE(f, nullptr);
        showMainMenu();
        frmAvvio->hide();
        showScreen(f);
        const QString archive = row.open(f);
        messages.clear();

        // An empty archive: the arrows say so and the card stays new.
        click(f, "cmdPrimo");
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(lastMessage(), kEmpty);
        EXPECT_EQ(lastKind(), platform::MsgKind::Information);
        EXPECT_EQ(f->lblPosizione->text(), "");

        // Three records: the arrows walk them and stop at the ends.
        ASSERT_TRUE(testsupport::writeFile(archive, QByteArray(3 * row.recordSize, ' ')));
        messages.clear();
        click(f, "cmdUltimo");
        EXPECT_EQ(f->lblPosizione->text(), "3");
        click(f, "cmdAvanti");
        EXPECT_EQ(f->lblPosizione->text(), "3");
        click(f, "cmdIndietro");
        EXPECT_EQ(f->lblPosizione->text(), "2");
        click(f, "cmdPrimo");
        EXPECT_EQ(f->lblPosizione->text(), "1");
        click(f, "cmdIndietro");
        EXPECT_EQ(f->lblPosizione->text(), "1");
        click(f, "cmdAvanti");
        EXPECT_EQ(f->lblPosizione->text(), "2");
        EXPECT_TRUE(messages.empty());

        // A duplicate needs a stored card.
        if (f->command(QStringLiteral("cmdDuplica"))) {
            f->lblPosizione->clear();
            click(f, "cmdDuplica");
            EXPECT_EQ(lastMessage(), kDuplicateRefused);
            EXPECT_EQ(lastKind(), platform::MsgKind::Warning);
        }

        // A folder where the archive should be: the access error, the
        // position kept.
        f->lblPosizione->setText(QStringLiteral("2"));
        ASSERT_TRUE(QFile::remove(archive));
        ASSERT_TRUE(QDir().mkpath(archive));
        click(f, "cmdUltimo");
        EXPECT_EQ(lastMessage(), kAccess);
        EXPECT_EQ(lastKind(), platform::MsgKind::Error);
        EXPECT_EQ(f->lblPosizione->text(), "2");
        ASSERT_TRUE(QDir(archive).removeRecursively());

        // Hints: the arrows write theirs, the background empties the line.
        int a = 0;
        for (const char *arrow : {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"}) {
            enter(f->command(QLatin1String(arrow)));
            const QString own = f->frameSettings().navigationHints[std::size_t(a++)];
            EXPECT_EQ(f->panInfo->text(), own.isEmpty() ? editor::standardHint(QLatin1String(arrow)) : own);
        }
        enter(f->command(QStringLiteral("cmdSalva")));
        EXPECT_FALSE(f->panInfo->text().isEmpty());
        enter(f->body());
        EXPECT_EQ(f->panInfo->text(), "");

        // "Esci" goes back to the menu.
        click(f, "cmdEsci");
        EXPECT_TRUE(f->isHidden());
        EXPECT_FALSE(frmAvvio->isHidden());
    }
}

// No box of an editor lets the user type more characters than its record
// field keeps: what is seen typed is what is stored. Walks the editors whose
// records describe their fields with the control that shows each one.
TEST_F(EditorWiringTest, NoBoxTakesMoreTypingThanItsFieldKeeps)
{
    struct Box
    {
        QString control;
        int capacity;
    };
    std::vector<std::pair<const char *, std::vector<Box>>> editors;
    {
        std::vector<Box> b;
        for (int i = 0; i < 32; ++i)
            b.push_back({QLatin1String(autoparco::kControlli[i]), autoparco::kCapacita[i]});
        editors.emplace_back("frmAutoparco", b);
    }
    {
        std::vector<Box> b;
        for (int i = 0; i < multe::kCaselle; ++i)
            b.push_back({QLatin1String(multe::campo(i).controllo), multe::campo(i).capacita});
        editors.emplace_back("frmMulte", b);
    }
    {
        std::vector<Box> b;
        for (const auto &c : preventivi::campi())
            b.push_back({QLatin1String(c.controllo), c.capacita});
        for (const auto &c : preventivi::colonne())
            for (int riga : {0, 29})
                b.push_back({preventivi::nomeRiga(c.prefisso, riga), c.capacita});
        editors.emplace_back("frmPreventivi", b);
    }
    {
        std::vector<Box> b;
        for (const auto &c : contratti::campi())
            b.push_back({QLatin1String(c.controllo), c.capacita});
        editors.emplace_back("frmContrattiRVD", b);
        editors.emplace_back("frmVerbali_Riconsegna", b);
    }
    // The booking record's fields, as its header gives them.
    editors.emplace_back("frmPrenotazioni",
                         std::vector<Box>{{"txtSedeRit", 50}, {"txtSedeRic", 50}, {"txtVeicolo", 50},
                                          {"txtMarca", 50}, {"txtModello", 50}, {"txtColore", 50},
                                          {"txtPosti", 30}, {"txtTarga", 30}, {"txtAlimentazione", 50},
                                          {"txtCliente", 50}, {"txtCodFisc", 16}, {"txtRecapito", 50},
                                          {"txtTelCel", 30}, {"txtEmail", 50}});
    for (const auto &[window, boxes] : editors) {
        QWidget *w = screenByName(QLatin1String(window));
        ASSERT_NE(w, nullptr) << window;
        showScreen(w);
        int walked = 0;
        for (const Box &b : boxes) {
            QWidget *control = w->findChild<QWidget *>(b.control);
            QLineEdit *box = control ? kit::lineEditOf(control) : nullptr;
            if (!box || box->isReadOnly() || !box->isEnabled() || control->focusPolicy() == Qt::NoFocus)
                continue; // labels, check boxes, boxes filled by pickers, boxes the user never reaches
            SCOPED_TRACE(QStringLiteral("%1.%2").arg(QLatin1String(window), b.control).toStdString());
            ++walked;
            box->clear();
            box->setFocus(Qt::OtherFocusReason);
            QTest::keyClicks(box, QString(b.capacity + 5, u'1'));
            EXPECT_LE(box->text().size(), b.capacity);
            EXPECT_FALSE(box->text().isEmpty());
        }
        EXPECT_GT(walked, 5) << window;
        messages.clear();
        w->hide();
    }
}

namespace {

// One editor in the two-station test: two stored records its save accepts.
struct StationRow
{
    const char *window;
    // Brings the editor up on its records: the screen, with its year panel
    // opened on 2026 where it has one.
    std::function<void(QWidget *)> open;
    std::function<QString()> archive;
    std::function<void()> store; // the archive, written anew with the two records
    const char *marker;          // a text of record 2's line in the search list, of no other line
    const char *typedBox;        // the user types here; its field is empty in both records
    const char *elsewhereBox;    // shows the field the other station changes
    const char *caption;         // which the save's question names so
    // Another station's own file handle stores the text in that field of record k.
    std::function<void(qint64 k, const QString &)> elsewhere;
    // Record k's fields shown in typedBox and elsewhereBox, as stored.
    std::function<std::pair<QString, QString>(qint64 k)> stored;
};

template <typename Rec, int T, int E>
StationRow station(const char *window, std::function<void(QWidget *)> open, std::function<QString()> archive,
                   std::vector<Rec> records, const char *marker, const char *typedBox, FixedText<T> Rec::*typed,
                   const char *elsewhereBox, FixedText<E> Rec::*changed, const char *caption)
{
    StationRow row{window, std::move(open), archive, {}, marker, typedBox, elsewhereBox, caption, {}, {}};
    row.store = [archive, records] {
        QFile::remove(archive());
        TypedRecordFile<Rec> f(archive());
        ASSERT_TRUE(f.open());
        for (const Rec &r : records)
            ASSERT_TRUE(f.append(r));
    };
    row.elsewhere = [archive, changed](qint64 k, const QString &text) {
        TypedRecordFile<Rec> f(archive());
        Rec r{};
        ASSERT_TRUE(f.open());
        ASSERT_TRUE(f.read(k, r));
        (r.*changed).set(text);
        ASSERT_TRUE(f.overwrite(k, r));
    };
    row.stored = [archive, typed, changed](qint64 k) {
        TypedRecordFile<Rec> f(archive());
        Rec r{};
        EXPECT_TRUE(f.open() && f.read(k, r));
        return std::pair{(r.*typed).get(), (r.*changed).get()};
    };
    return row;
}

QString year2026() { return QStringLiteral("2026"); }

std::vector<StationRow> stationRows()
{
    std::vector<StationRow> rows;
    const std::function<void(QWidget *)> screen = [](QWidget *w) {
        showScreen(w);
        testsupport::openYear(w);
    };
    {
        auto veicolo = [](const char *targa, const char *compagnia) {
            AutomezzoRecord r{};
            r.Tipo.set(QStringLiteral("Autovettura"));
            r.Marca.set(QStringLiteral("Fiat"));
            r.Modello.set(QStringLiteral("Panda"));
            r.Targa.set(QString::fromLatin1(targa));
            r.Compagnia.set(QString::fromLatin1(compagnia));
            return r;
        };
        rows.push_back(station("frmAutoparco", screen, [] { return autoparco::archivePath(); },
                               std::vector{veicolo("AA111AA", "Prima"), veicolo("BB222BB", "Assicura Spa")}, "BB222BB",
                               "txtNote", &AutomezzoRecord::Note, "txtCompagnia", &AutomezzoRecord::Compagnia,
                               "Compagnia assicurativa"));
    }
    {
        auto tariffa = [](const char *codice) {
            TariffaRecord r{};
            r.Tariffa.set(QStringLiteral("Giornaliera"));
            r.Descrizione.set(QStringLiteral("Noleggio giornaliero"));
            r.Codice.set(QString::fromLatin1(codice));
            r.Importo.set(QStringLiteral("12,50"));
            r.Listino.set(QStringLiteral("Estate 2026"));
            r.DescList.set(QStringLiteral("Utilitaria al giorno"));
            r.Banca.set(QStringLiteral("Banca del Centro"));
            return r;
        };
        rows.push_back(station("frmTariffario", screen, [] { return tariffe::archivePath(); },
                               std::vector{tariffa("TAR-0001"), tariffa("TAR-0002")}, "TAR-0002", "txtNote",
                               &TariffaRecord::Note, "txtBanca", &TariffaRecord::Banca, "Banca d'appoggio"));
    }
    {
        auto prenotazione = [](const char *targa, const char *cliente) {
            using namespace prenotazioni;
            BookingTexts t;
            t.GiornoRit = QStringLiteral("05");
            t.MeseRit = t.MeseRic = QStringLiteral("Marzo");
            t.AnnoRit = t.AnnoRic = year2026();
            t.OreRit = QStringLiteral("09");
            t.MinutiRit = QStringLiteral("30");
            t.GiornoRic = QStringLiteral("07");
            t.OreRic = QStringLiteral("18");
            t.MinutiRic = QStringLiteral("00");
            t.Veicolo = QStringLiteral("Autovettura");
            t.Marca = QStringLiteral("Fiat");
            t.Modello = QStringLiteral("Panda");
            t.Targa = QString::fromLatin1(targa);
            t.Cliente = QString::fromLatin1(cliente);
            t.Recapito = QStringLiteral("06 1234567");
            t.OraRit = buildTime(t.OreRit, t.MinutiRit);
            t.OraRic = buildTime(t.OreRic, t.MinutiRic);
            t.DataRit = buildDate(t.GiornoRit, t.MeseRit, t.AnnoRit);
            t.DataRic = buildDate(t.GiornoRic, t.MeseRic, t.AnnoRic);
            return toRecord(t);
        };
        rows.push_back(station("frmPrenotazioni", screen, [] { return prenotazioni::archivePath(year2026()); },
                               std::vector{prenotazione("AA111AA", "Rossi Mario"), prenotazione("BB222BB", "Bianchi Anna")},
                               "BB222BB", "txtColore", &PrenotazioneRecord::Colore, "txtRecapito",
                               &PrenotazioneRecord::Recapito, "Tel. preferenziale"));
    }
    {
        auto contratto = [](const char *numero, const char *cliente) {
            ContrattoRecord r{};
            r.Ditta.set(QStringLiteral("Rotalis S.r.l."));
            r.NumContratto.set(QString::fromLatin1(numero));
            r.Data.set(QStringLiteral("03/03/2026"));
            r.Luogo.set(QStringLiteral("Roma"));
            r.Cliente.set(QString::fromLatin1(cliente));
            r.CodFisc.set(QStringLiteral("RSSMRA80A01H501U"));
            r.Targa.set(QStringLiteral("AB123CD"));
            r.DataInizio.set(QStringLiteral("04/03/2026"));
            r.Saldato.set(QStringLiteral("No"));
            return r;
        };
        rows.push_back(station("frmContrattiRVD", screen, [] { return contratti::archivePath(year2026()); },
                               std::vector{contratto("1", "Rossi Mario"), contratto("2", "Bianchi Anna")}, "Bianchi Anna",
                               "txtNote", &ContrattoRecord::Note, "txtLuogo", &ContrattoRecord::Luogo,
                               "Luogo stipula"));
    }
    {
        auto multa = [](const char *verbale, const char *cliente) {
            MultaRecord r{};
            r.Ditta.set(QStringLiteral("Rotalis S.r.l."));
            r.NumVerb.set(QString::fromLatin1(verbale));
            r.DataVerb.set(QStringLiteral("10/02/2026"));
            r.EnteVerb.set(QStringLiteral("Polizia Municipale"));
            r.CittaVerb.set(QStringLiteral("Roma"));
            r.Cliente.set(QString::fromLatin1(cliente));
            r.Infrazione.set(QStringLiteral("Sosta vietata"));
            r.Esito.set(QStringLiteral("In attesa"));
            return r;
        };
        rows.push_back(station("frmMulte", screen, [] { return multe::archivePath(); },
                               std::vector{multa("101", "Rossi Mario"), multa("102", "Bianchi Anna")}, "Bianchi Anna",
                               "txtAgente", &MultaRecord::Agente, "txtEsito", &MultaRecord::Esito,
                               "Esito ricorso"));
    }
    {
        auto preventivo = [](const char *numero, const char *cliente) {
            using namespace preventivi;
            PreventivoTesti t;
            t.campo[cNumPreventivo] = QString::fromLatin1(numero);
            t.campo[cData] = QStringLiteral("01/03/2026");
            t.campo[cCliente] = QString::fromLatin1(cliente);
            t.campo[cPagamento] = QStringLiteral("Bonifico");
            return toRecord(t);
        };
        // The quote editor's year is chosen in its menu, which then shows it.
        auto menu = [](QWidget *) {
            QWidget *m = screenByName(QStringLiteral("frmMenuPreventivi"));
            showScreen(m);
            testsupport::openYear(m);
        };
        rows.push_back(station("frmPreventivi", menu, [] { return preventivi::archivePath(year2026()); },
                               std::vector{preventivo("1", "Rossi Mario"), preventivo("2", "Bianchi Anna")},
                               "Bianchi Anna", "txtNote", &PreventivoRecord::Note, "txtPagamento",
                               &PreventivoRecord::Pagamento, "Pagamento"));
    }
    {
        auto articolo = [](const char *codice) {
            ArticoloRecord r{};
            r.Codice.set(QString::fromLatin1(codice));
            r.Descrizione.set(QStringLiteral("Catene da neve"));
            r.Fornitore.set(QStringLiteral("Ricambi Srl"));
            return r;
        };
        rows.push_back(station("frmMagazzino", screen, [] { return magazzino::archivePath(); },
                               std::vector{articolo("CAT-01"), articolo("CAT-02")}, "CAT-02", "txtNote",
                               &ArticoloRecord::Note, "txtFornitore", &ArticoloRecord::Fornitore,
                               "Fornitore"));
    }
    return rows;
}

// A row's editor brought up on its records, with the box the user types in
// and the one that shows the field the other station changes (null where
// missing).
struct OpenStation
{
    editor::EditorFrame *editor;
    QLineEdit *typed;
    QLineEdit *changed;
};
OpenStation openStation(const StationRow &row)
{
    auto *f = qobject_cast<editor::EditorFrame *>(screenByName(QLatin1String(row.window)));
    if (!f)
        return {};
    row.open(f);
    return {f, kit::lineEditOf(f->findChild<QWidget *>(QLatin1String(row.typedBox))),
            kit::lineEditOf(f->findChild<QWidget *>(QLatin1String(row.elsewhereBox)))};
}

// A step of the modal script for a search list: "Cerca", then a double-click
// on the line that holds the text.
std::function<int(QDialog *)> doubleClickLineWith(const QString &text)
{
    return [text](QDialog *d) {
        auto *dlg = qobject_cast<lists::ListDialog *>(d);
        EXPECT_NE(dlg, nullptr);
        if (!dlg)
            return 0;
        if (dlg->btnCerca && dlg->btnCerca->isVisibleTo(dlg))
            QTest::mouseClick(dlg->btnCerca, Qt::LeftButton);
        testsupport::processEvents();
        const QStringList lines = dlg->lines();
        const auto line = std::find_if(lines.begin(), lines.end(), [&](const QString &l) { return l.contains(text); });
        EXPECT_NE(line, lines.end()) << text.toStdString();
        if (line == lines.end())
            return 0;
        return testsupport::doubleClickLine(int(line - lines.begin()), false, [](lists::ListDialog &) {})(d);
    };
}

} // namespace

// Two work stations share the program folder. A record is loaded here, from
// the editor's search list (record 2) or by the arrows (record 1); then the
// other station stores a change of its own. The save made here asks first,
// naming the box the other station changed by its caption, with "No" as the
// button Enter presses: "No" writes nothing and shows the stored version; the
// change made again on it is saved with no question, over the other station's.
TEST_F(EditorWiringTest, EverySaveAsksBeforeUndoingWhatAnotherStationStored)
{
    for (const StationRow &row : stationRows()) {
        SCOPED_TRACE(row.window);
        const auto [f, typed, changed] = openStation(row);
        ASSERT_TRUE(f && typed && changed);
        ASSERT_FALSE(f->isHidden());
        auto typeAndSave = [&] {
            QTest::mouseClick(typed, Qt::LeftButton);
            QTest::keyClicks(typed, QStringLiteral("Scritto qui"));
            click(f, "cmdSalva");
        };

        // The list first, on a screen that has loaded nothing yet; the
        // arrows then work on another record, so that what the list's pass
        // left recorded cannot stand in for a load that records nothing.
        for (const qint64 k : {2, 1}) {
            const bool fromList = k == 2;
            SCOPED_TRACE(fromList ? "search list" : "arrows");
            row.store();
            messages.clear();
            if (fromList) {
                modalScript.push_back(doubleClickLineWith(QLatin1String(row.marker)));
                click(f, "cmdTrova");
                ASSERT_TRUE(modalScript.empty());
            } else {
                click(f, "cmdPrimo");
            }
            const QString position = QString::number(k);
            ASSERT_EQ(f->lblPosizione->text(), position);
            ASSERT_EQ(typed->text(), "");
            ASSERT_TRUE(messages.empty()) << lastMessage().toStdString();

            const QString storedElsewhere = QStringLiteral("Da B");
            row.elsewhere(k, storedElsewhere);
            const QByteArray writtenElsewhere = testsupport::readFile(row.archive());

            answers.push_back(platform::MsgAnswer::No);
            typeAndSave();
            ASSERT_EQ(messages.size(), 1u) << lastMessage().toStdString();
            EXPECT_EQ(messages[0].kind, platform::MsgKind::Confirmation);
            EXPECT_EQ(messages[0].text,
                      archive::EditorTexts::changedElsewhereText(k, {QString::fromUtf8(row.caption)}));
            EXPECT_EQ(messages[0].defaultButton, platform::MsgAnswer::No);
            EXPECT_EQ(testsupport::readFile(row.archive()), writtenElsewhere);
            EXPECT_EQ(f->lblPosizione->text(), position);
            EXPECT_EQ(changed->text(), storedElsewhere);
            EXPECT_EQ(typed->text(), "");

            typeAndSave();
            ASSERT_EQ(messages.size(), 2u) << lastMessage().toStdString();
            EXPECT_EQ(messages[1].kind, platform::MsgKind::Information);
            EXPECT_EQ(messages[1].text, archive::EditorTexts().overwritten);
            EXPECT_EQ(row.stored(k), std::pair(QStringLiteral("Scritto qui"), storedElsewhere));
            EXPECT_EQ(f->lblPosizione->text(), position);
        }
        f->hide();
    }
}

// Another station keeps its turn on the archive past the wait (its writing
// outlasts the few seconds a save waits): every editor says alike that the
// archive is in use, with the warning icon, writes nothing and keeps what
// was typed; Salva once the turn has ended stores it.
TEST_F(EditorWiringTest, EverySaveSaysTheArchiveIsInUseWhileAnotherStationKeepsIt)
{
    recordfile::prova::attesaTurno(100);
    for (const StationRow &row : stationRows()) {
        SCOPED_TRACE(row.window);
        const auto [f, typed, changed] = openStation(row);
        ASSERT_TRUE(f && typed);
        row.store();
        click(f, "cmdPrimo");
        ASSERT_EQ(f->lblPosizione->text(), "1");
        const std::pair<QString, QString> before = row.stored(1);
        const QByteArray bytes = testsupport::readFile(row.archive());
        QTest::mouseClick(typed, Qt::LeftButton);
        QTest::keyClicks(typed, QStringLiteral("Scritto qui"));
        {
            RecordFile altra(row.archive(), 1); // another station, in the middle of its write
            ASSERT_TRUE(altra.open() && altra.lock());
            messages.clear();
            click(f, "cmdSalva");
            ASSERT_EQ(messages.size(), 1u) << lastMessage().toStdString();
            EXPECT_EQ(messages[0].kind, platform::MsgKind::Warning);
            EXPECT_EQ(messages[0].text,
                      QStringLiteral("Attenzione: l'archivio è in uso da un'altra postazione. Nessun dato è stato "
                                     "salvato: riprovare tra qualche istante."));
            EXPECT_EQ(testsupport::readFile(row.archive()), bytes);
            EXPECT_EQ(typed->text(), "Scritto qui");
            EXPECT_EQ(f->lblPosizione->text(), "1");
        }
        messages.clear();
        click(f, "cmdSalva");
        ASSERT_EQ(messages.size(), 1u) << lastMessage().toStdString();
        EXPECT_EQ(messages[0].text, archive::EditorTexts().overwritten);
        EXPECT_EQ(row.stored(1), std::pair(QStringLiteral("Scritto qui"), before.second));
        f->hide();
    }
}

// A third station stores a change while this station's question is open:
// Sì does not overwrite it unasked. The save asks again, naming the box
// changed since the first question; Sì then writes this station's record,
// No shows the version stored now.
TEST_F(EditorWiringTest, EveryAnswerIsAppliedToTheRecordAsItIsWhenGiven)
{
    for (const StationRow &row : stationRows()) {
        SCOPED_TRACE(row.window);
        const auto [f, typed, changed] = openStation(row);
        ASSERT_TRUE(f && typed && changed);
        for (const platform::MsgAnswer second : {platform::MsgAnswer::Yes, platform::MsgAnswer::No}) {
            SCOPED_TRACE(second == platform::MsgAnswer::Yes ? "Sì, Sì" : "Sì, No");
            row.store();
            messages.clear();
            click(f, "cmdPrimo");
            ASSERT_EQ(f->lblPosizione->text(), "1");
            const QString loaded = row.stored(1).second;
            row.elsewhere(1, QStringLiteral("Da B"));
            whileShown = [&, done = false](const testsupport::Message &) mutable {
                if (!done) {
                    done = true;
                    row.elsewhere(1, QStringLiteral("Da C"));
                }
            };
            answers = {platform::MsgAnswer::Yes, second};
            QTest::mouseClick(typed, Qt::LeftButton);
            QTest::keyClicks(typed, QStringLiteral("Scritto qui"));
            click(f, "cmdSalva");
            whileShown = {};
            const QString question =
                archive::EditorTexts::changedElsewhereText(1, {QString::fromUtf8(row.caption)});
            ASSERT_GE(messages.size(), 2u) << lastMessage().toStdString();
            EXPECT_EQ(messages[0].text, question);
            EXPECT_EQ(messages[1].text, question);
            EXPECT_EQ(messages[1].defaultButton, platform::MsgAnswer::No);
            if (second == platform::MsgAnswer::Yes) {
                ASSERT_EQ(messages.size(), 3u);
                EXPECT_EQ(messages[2].text, archive::EditorTexts().overwritten);
                EXPECT_EQ(row.stored(1), std::pair(QStringLiteral("Scritto qui"), loaded));
            } else {
                EXPECT_EQ(messages.size(), 2u);
                EXPECT_EQ(row.stored(1), std::pair(QString(), QStringLiteral("Da C")));
                EXPECT_EQ(changed->text(), "Da C");
                EXPECT_EQ(typed->text(), "");
            }
        }
        f->hide();
    }
}

// The save's question names boxes by the captions their windows show: every
// caption of every editor's table is a text of its window (a caption
// qualified as "Prov. (nascita)" by its first part or by the part that says
// where; the attachments, which no box shows, are "Allegati").
TEST_F(EditorWiringTest, EveryBoxTheQuestionNamesIsCaptionedSoInItsWindow)
{
    const std::pair<const char *, const archive::BoxCaptions &> editors[] = {
        {"frmClienti", clienti::didascalie()},
        {"frmAutoparco", autoparco::didascalie()},
        {"frmTariffario", tariffe::didascalie()},
        {"frmPrenotazioni", prenotazioni::didascalie()},
        {"frmContrattiRVD", contratti::didascalie()},
        {"frmVerbali_Riconsegna", verbale::didascalie()},
        {"frmMulte", multe::didascalie()},
        {"frmPreventivi", preventivi::didascalie()},
        {"frmMagazzino", magazzino::didascalie()},
    };
    for (const auto &[window, table] : editors) {
        SCOPED_TRACE(window);
        QWidget *w = screenByName(QLatin1String(window));
        ASSERT_NE(w, nullptr);
        QSet<QString> shown;
        for (const QLabel *l : w->findChildren<QLabel *>())
            shown << archive::bareCaption(l->text());
        for (const QGroupBox *g : w->findChildren<QGroupBox *>())
            shown << archive::bareCaption(g->title());
        for (const QAbstractButton *b : w->findChildren<QAbstractButton *>())
            shown << archive::bareCaption(b->text());
        int named = 0;
        for (const archive::BoxCaption &b : table) {
            if (b.caption.isEmpty() || b.caption == archive::attachmentsCaption())
                continue;
            ++named;
            const qsizetype open = b.caption.indexOf(QStringLiteral(" ("));
            const bool qualified = open > 0 && b.caption.endsWith(u')');
            const bool onScreen =
                shown.contains(b.caption) ||
                (qualified && (shown.contains(b.caption.left(open)) ||
                               shown.contains(b.caption.mid(open + 2, b.caption.size() - open - 3))));
            EXPECT_TRUE(onScreen) << b.caption.toStdString();
        }
        EXPECT_GT(named, 10);
    }
}
