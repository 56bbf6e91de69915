/*
 * Keeps a vehicle's bookings for one year as a single fixed-size record file, named from the
 * trimmed plate and year, in the program folder. The kMesi table lays any year out as leap-year
 * slots, and the helpers convert between slots, month/day pairs, keys and control names. load
 * reads only the day texts into an Anno. chiudi merges three versions of the year — as loaded, as
 * edited here and as now on disk — while holding the file's lock. It releases the lock to ask
 * about days changed on both sides, then tries again until no question is left, and writes.
 * riscrivi and save write without merging; the remaining functions build the Italian messages and
 * the help text.
 */
#include "planner/PlannerFile.h"

#include "common/RecordFile.h"
#include "common/Text.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstring>
#include <map>
#include <optional>

namespace planner {

// Each month's first slot is the sum of the days before it, with February counted as 29. Every
// date therefore has a fixed slot in any year: 1 March is 31 + 29 = 60.
const std::array<Mese, 12> kMesi = {{
    {"gen", "Gen", u"gennaio", 31, 0},
    {"feb", "Feb", u"febbraio", 29, 31},
    {"mar", "Mar", u"marzo", 31, 60},
    {"apr", "Apr", u"aprile", 30, 91},
    {"mag", "Mag", u"maggio", 31, 121},
    {"giu", "Giu", u"giugno", 30, 152},
    {"lug", "Lug", u"luglio", 31, 182},
    {"ago", "Ago", u"agosto", 31, 213},
    {"set", "Set", u"settembre", 30, 244},
    {"ott", "Ott", u"ottobre", 31, 274},
    {"nov", "Nov", u"novembre", 30, 305},
    {"dic", "Dic", u"dicembre", 31, 335},
}};

Giorno giornoDiSlot(int slot)
{
    // An out-of-range slot returns a default Giorno, which dayKey detects through mese == 0.
    if (slot < 0 || slot >= kGiorni)
        return {};
    // This walks back from December to the first month whose first slot is not past the slot. For
    // slot 59, December down to March all start later, so it stops at February (31) and gives day
    // 59 − 31 + 1 = 29.
    int m = 11;
    while (kMesi[std::size_t(m)].primoSlot > slot)
        --m;
    return {m + 1, slot - kMesi[std::size_t(m)].primoSlot + 1, slot};
}

int slotDi(int mese, int giorno)
{
    if (mese < 1 || mese > 12)
        return -1;
    const Mese &m = kMesi[std::size_t(mese - 1)];
    // Days past the month's length are rejected: (2, 30) gives -1, while (2, 29) gives 59.
    if (giorno < 1 || giorno > m.giorni)
        return -1;
    return m.primoSlot + giorno - 1;
}

namespace {
QString due(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}
// This expects a valid slot; the month index is taken from giornoDiSlot without a check.
QString nome(const char *prefisso, int slot)
{
    const Giorno g = giornoDiSlot(slot);
    return QLatin1String(prefisso) + QLatin1String(kMesi[std::size_t(g.mese - 1)].controllo) + u'_' + due(g.giorno);
}
} // namespace

QString dayKey(int slot)
{
    const Giorno g = giornoDiSlot(slot);
    if (g.mese == 0)
        return QString();
    return QLatin1String(kMesi[std::size_t(g.mese - 1)].chiave) + u'_' + due(g.giorno);
}

int slotDiChiave(const QString &key)
{
    // Only six-character keys pass: a month key, '_', then two digits.
    if (key.size() != 6 || key[3] != u'_' || !key[4].isDigit() || !key[5].isDigit())
        return -1;
    const QStringView prefisso = QStringView(key).left(3);
    for (int m = 0; m < 12; ++m)
        if (prefisso == QLatin1String(kMesi[std::size_t(m)].chiave))
            return slotDi(m + 1, QStringView(key).mid(4).toInt());
    return -1;
}

QString nomeLibero(int slot) { return nome("lib", slot); }
QString nomeOccupato(int slot) { return nome("occ", slot); }
QString nomeTesto(int slot) { return nome("mem", slot); }

bool Anno::prenotato(int slot) const
{
    // A text made only of blanks counts as a free day.
    return !text::trim(testi[std::size_t(slot)]).isEmpty();
}

void Anno::pulisci()
{
    for (QString &t : testi)
        t.clear();
}

bool Anno::vuoto() const
{
    for (int i = 0; i < kGiorni; ++i)
        if (prenotato(i))
            return false;
    return true;
}

PlannerRecord toRecord(const Anno &anno)
{
    PlannerRecord r;
    // The header comes from the Anno, and the days are copied slot by slot into the record's day
    // fields.
    r.Veicolo.set(anno.veicolo);
    r.Marca.set(anno.marca);
    r.Modello.set(anno.modello);
    r.Targa.set(anno.targa);
    for (int i = 0; i < kGiorni; ++i)
        r.Giorni[std::size_t(i)].set(anno.testi[std::size_t(i)]);
    return r;
}

void daysFromRecord(const PlannerRecord &r, Anno &anno)
{
    // Only the days are read; the header fields of anno are left as they were.
    for (int i = 0; i < kGiorni; ++i)
        anno.testi[std::size_t(i)] = r.Giorni[std::size_t(i)].get();
}

QString fileName(const QString &targa, const QString &anno)
{
    return QStringLiteral("Prenotazioni veicolo targa ") + text::trim(targa) + QStringLiteral(" anno ")
        + text::trim(anno) + QStringLiteral(".pln");
}

QString targaNonValida(const QString &targa)
{
    const QString t = text::trim(targa);
    // The plate is checked after trimming. An empty result means the plate can go into the file
    // name; otherwise the warning to show is returned.
    if (t == QLatin1String(".") || t == QLatin1String(".."))
        return QStringLiteral("Attenzione: la targa \"%1\" non può far parte del nome di un file.\n\r\n\r"
                              "Correggere la targa del veicolo nel parco automezzi.")
            .arg(t);
    for (QChar c : t)
        if (c == u'/' || c == u'\\' || c.unicode() < 32 || c.unicode() == 127)
            return QStringLiteral("Attenzione: la targa \"%1\" contiene caratteri che non possono far parte del "
                                  "nome di un file (\"/\", \"\\\" o caratteri di controllo).\n\r\n\r"
                                  "Correggere la targa del veicolo nel parco automezzi.")
                .arg(t);
    return QString();
}

QString filePath(const QString &targa, const QString &anno)
{
    return QDir(platform::programFolder()).filePath(fileName(targa, anno));
}

Caricamento load(const QString &path, Anno &anno, QString *errore)
{
    // Clearing first means every result other than Letto leaves the year with no bookings.
    anno.pulisci();
    const QString nomeFile = QFileInfo(path).fileName();
    auto fallito = [&](const QString &cosa) {
        if (errore)
            *errore = QStringLiteral("Attenzione: il file \"%1\" %2.\n\r\n\r"
                                     "Le prenotazioni registrate in esso non sono mostrate. Il planner resta in "
                                     "sola lettura e il file non sarà sovrascritto.")
                          .arg(nomeFile, cosa);
        return Caricamento::NonLetto;
    };
    QFile f(path);
    // A missing file or an empty one is Vuoto, a year not yet booked, and sets no error text.
    if (!f.exists())
        return Caricamento::Vuoto;
    if (!f.open(QIODevice::ReadOnly))
        return fallito(QStringLiteral("non può essere aperto in lettura"));
    const qint64 size = f.size();
    if (size == 0)
        return Caricamento::Vuoto;
    // A file shorter than one record is NonLetto; only the first sizeof(PlannerRecord) bytes are
    // read, so any extra bytes are ignored.
    if (size < qint64(sizeof(PlannerRecord)))
        return fallito(QStringLiteral("è incompleto (%1 byte invece di %2)").arg(size).arg(sizeof(PlannerRecord)));
    PlannerRecord r;
    if (f.read(reinterpret_cast<char *>(&r), qint64(sizeof r)) != qint64(sizeof r))
        return fallito(QStringLiteral("non può essere letto"));
    daysFromRecord(r, anno);
    return Caricamento::Letto;
}

namespace {

// A day's text as its field keeps it (trimmed, cut to 50 characters).
QString comeSalvato(const QString &testo)
{
    FixedText<50> f;
    f.set(testo);
    return f.get();
}

bool cambiato(const Anno &prima, const Anno &dopo, int i)
{
    // Texts are compared as their fields would store them, so a difference that only trimming or
    // the 50-character cut removes is no change.
    return comeSalvato(prima.testi[std::size_t(i)]) != comeSalvato(dopo.testi[std::size_t(i)]);
}

} // namespace

// A day is contested when it changed here, changed on disk since the load, and the two new texts
// still differ. The same new text written on both sides is not asked about.
std::vector<int> giorniContesi(const Anno &caricato, const Anno &qui, const Anno &suDisco)
{
    std::vector<int> giorni;
    for (int i = 0; i < kGiorni; ++i)
        if (cambiato(caricato, qui, i) && cambiato(caricato, suDisco, i) && cambiato(suDisco, qui, i))
            giorni.push_back(i);
    return giorni;
}

namespace {

// The year to write: the header of `qui`; each day changed here takes this
// window's text unless it was changed elsewhere too and `sovrascritto(i)` is
// false; every other day keeps the stored one.
template <typename F>
Anno unione(const Anno &caricato, const Anno &qui, const Anno &suDisco, F &&sovrascritto)
{
    Anno a = qui;
    for (int i = 0; i < kGiorni; ++i) {
        // A day changed only on disk keeps the disk text, and one changed only here takes this
        // window's text. One changed on both sides takes this window's text only when
        // sovrascritto(i) says so; an unchanged day keeps the disk text.
        const bool nostro = cambiato(caricato, qui, i) && (!cambiato(caricato, suDisco, i) || sovrascritto(i));
        a.testi[std::size_t(i)] = nostro ? qui.testi[std::size_t(i)] : suDisco.testi[std::size_t(i)];
    }
    return a;
}

// Writes the year at byte 0 of the file open in `f`, whose turn the caller
// holds. A file made by this close and left empty is not left behind.
Chiusura scriviNelTurno(RecordFile &f, const Anno &anno)
{
    const PlannerRecord r = toRecord(anno);
    if (f.writeAt(0, &r, qint64(sizeof r)))
        return Chiusura::Scritto;
    // torn() is read before the cleanup, which may remove the file.
    const bool incompleto = f.torn();
    // A file this close created and left empty is removed, so a failed first save leaves no empty
    // file behind.
    if (f.created() && QFileInfo(f.path()).size() == 0)
        QFile::remove(f.path());
    return incompleto ? Chiusura::Incompleto : Chiusura::Errore;
}

} // namespace

Anno unisci(const Anno &caricato, const Anno &qui, const Anno &suDisco, bool sovrascriviContesi)
{
    // Every contested day gets the same answer.
    return unione(caricato, qui, suDisco, [sovrascriviContesi](int) { return sovrascriviContesi; });
}

namespace {

// Opens the file (creating it when missing) and runs fn(f) in the file's
// turn: Errore when the file cannot be opened, Occupato when another
// station keeps its turn past the wait. fn gives nothing when it must ask
// the user something first (the turn then ends before the question).
template <typename F>
std::optional<Chiusura> nelTurno(const QString &path, F &&fn)
{
    // A blank path fails before any file is opened or created.
    if (text::trim(path).isEmpty())
        return Chiusura::Errore;
    RecordFile f(path, int(sizeof(PlannerRecord)));
    if (!f.open())
        return Chiusura::Errore;
    // The lock is scoped: it is released when nelTurno returns, whether fn wrote or returned
    // nullopt to ask first.
    RecordFile::Lock turno(f);
    if (!turno)
        return f.busy() ? Chiusura::Occupato : Chiusura::Errore;
    return fn(f);
}

} // namespace

Chiusura chiudi(const QString &path, const Anno &caricato, const Anno &qui, const DomandaContesi &chiedi,
                Anno &scritto)
{
    // The answers given, each with the stored text the question showed.
    struct Risposta
    {
        bool sovrascrivi;
        QString suDisco;
    };
    // Each answer is kept with the disk text it was given against. A day asked again only if the
    // other station has since changed that text once more.
    std::map<int, Risposta> risposte;
    // Each pass takes the lock, reloads the disk year and rechecks the conflicts. It writes only
    // when every contested day has an answer that matches the current disk text.
    for (;;) {
        Anno suDisco;
        std::vector<int> daChiedere;
        const std::optional<Chiusura> esito = nelTurno(path, [&](RecordFile &f) -> std::optional<Chiusura> {
            if (load(path, suDisco) == Caricamento::NonLetto)
                return Chiusura::NonLetto;
            for (const int g : giorniContesi(caricato, qui, suDisco)) {
                const auto r = risposte.find(g);
                // A day is asked again when it has no answer yet or when its stored text has
                // changed since the answer.
                if (r == risposte.end() || r->second.suDisco != comeSalvato(suDisco.testi[std::size_t(g)]))
                    daChiedere.push_back(g);
            }
            if (daChiedere.empty()) {
                // The merge and the write happen inside the same turn, so no other station can
                // write between them.
                scritto = unione(caricato, qui, suDisco, [&risposte](int g) {
                    const auto r = risposte.find(g);
                    return r != risposte.end() && r->second.sovrascrivi;
                });
                return scriviNelTurno(f, scritto);
            }
            // Asked with the turn ended: nobody waits while the user answers.
            if (f.created() && QFileInfo(path).size() == 0)
                QFile::remove(path);
            return std::nullopt;
        });
        if (esito)
            return *esito;
        // Without a callback the answer counts as No, and the disk text is kept for those days.
        const bool si = chiedi && chiedi(daChiedere, suDisco);
        for (const int g : daChiedere)
            risposte[g] = Risposta{si, comeSalvato(suDisco.testi[std::size_t(g)])};
    }
}

Chiusura riscrivi(const QString &path, const Anno &anno)
{
    // This fn always returns a value, so the optional from nelTurno is never empty here.
    return *nelTurno(path, [&anno](RecordFile &f) -> std::optional<Chiusura> { return scriviNelTurno(f, anno); });
}

QString avvisoIncompleto(const QString &path)
{
    return QStringLiteral("Attenzione: il salvataggio del planner non è riuscito e il file \"%1\" potrebbe essere "
                          "incompleto.\n\r\n\rChiudere nuovamente il planner per registrare per intero le "
                          "prenotazioni dell'anno.")
        .arg(QFileInfo(path).fileName());
}

QString domandaGiorniContesi(const std::vector<int> &giorni, const QString &anno, const Anno &qui,
                             const Anno &suDisco)
{
    // At most six days are described, and the rest are only counted.
    constexpr std::size_t kMostrati = 6;
    const QString annoTesto = text::trim(anno);
    auto nomeGiorno = [&annoTesto](int slot) {
        const Giorno g = giornoDiSlot(slot);
        return QStringLiteral("%1 %2 %3")
            .arg(QString::number(g.giorno), QString::fromUtf16(kMesi[std::size_t(g.mese - 1)].nome), annoTesto);
    };
    // The text as the day's field keeps it; an empty one is a free day.
    auto prenotazione = [](const QString &testo, const QString &dove) {
        const QString t = comeSalvato(testo);
        return t.isEmpty() ? QStringLiteral("nessuna prenotazione %1").arg(dove)
                           : QStringLiteral("«%1» %2").arg(t, dove);
    };
    QStringList righe;
    for (std::size_t i = 0; i < giorni.size() && i < kMostrati; ++i) {
        const std::size_t slot = std::size_t(giorni[i]);
        righe << QStringLiteral("%1: %2, %3")
                     .arg(nomeGiorno(giorni[i]),
                          prenotazione(suDisco.testi[slot], QStringLiteral("salvata dall'altra postazione")),
                          prenotazione(qui.testi[slot], QStringLiteral("registrata qui")));
    }
    QString elenco = righe.join(QStringLiteral(";\n\r"));
    // With 8 contested days, six lines are listed and then "… e altri 2 giorni."; with 7, the tail
    // is "… e un altro giorno.".
    if (giorni.size() > kMostrati) {
        const std::size_t altri = giorni.size() - kMostrati;
        elenco += altri == 1 ? QStringLiteral(";\n\r… e un altro giorno.")
                             : QStringLiteral(";\n\r… e altri %1 giorni.").arg(altri);
    } else {
        elenco += u'.';
    }
    // A single day gets singular wording and is named in the first sentence as well.
    if (giorni.size() == 1)
        return QStringLiteral("Attenzione: la prenotazione del giorno %1 è stata modificata e salvata da un'altra "
                              "postazione dopo che questo planner è stato aperto.\n\r\n\r%2\n\r\n\r"
                              "Premere Sì per sovrascriverla con quella registrata qui, oppure No per mantenere "
                              "quella salvata dall'altra postazione.")
            .arg(nomeGiorno(giorni.front()), elenco);
    return QStringLiteral("Attenzione: le prenotazioni di %1 giorni del %2 sono state modificate e salvate da "
                          "un'altra postazione dopo che questo planner è stato aperto.\n\r\n\r%3\n\r\n\r"
                          "Premere Sì per sovrascriverle con quelle registrate qui, oppure No per mantenere "
                          "quelle salvate dall'altra postazione.")
        .arg(QString::number(giorni.size()), annoTesto, elenco);
}

QString avvisoSolaLettura(const QString &path)
{
    return QStringLiteral("Attenzione: il planner è aperto in sola lettura perché il file \"%1\" non è stato "
                          "letto per intero.\n\r\n\rNon è possibile registrare né cancellare prenotazioni: il file "
                          "non viene modificato.")
        .arg(QFileInfo(path).fileName());
}

bool save(const QString &path, const Anno &anno)
{
    // This writes the whole year as given, with no merge against the disk, and reports success
    // only for Scritto.
    return riscrivi(path, anno) == Chiusura::Scritto;
}

QString testoGuida()
{
    static const char16_t *const paragrafi[] = {
        u"L'app Planner Noleggi mette a disposizione un planning annuale, ossia un calendario nel quale annotare, per ciascun veicolo, le prenotazioni dei noleggi di ogni giorno dell'anno. La prima operazione da eseguire per creare il planning delle prenotazioni consiste nell'indicare un anno solare, selezionare dall'elenco il veicolo da noleggiare al cliente e premere il pulsante Apri. I mezzi che appaiono nell'elenco di selezione sono quelli presenti nel parco veicoli precedentemente compilato. Ognuno di essi è indicato nell'elenco dalla tipologia (autovettura, furgone, camper ecc.), marca e modello, numero di targa, posti e alimentazione.",
        u"Visualizzato il planner annuale, per registrare la prenotazione del noleggio di un veicolo in un certo giorno dell'anno, basta fare clic sul numero del giorno corrispondente nel calendario e digitare il nome del cliente per cui si effettua la prenotazione, eventualmente seguito da un suo recapito telefonico. Per cancellare una prenotazione bisogna fare clic sul giorno di interesse, cancellare il contenuto del campo di testo e premere Applica e chiudi. Il salvataggio delle prenotazioni registrate nel planning avviene automaticamente quando si esce dalla schermata di lavoro.",
        u"Il pulsante Intervallo consente di registrare velocemente una prenotazione che copre un arco di tempo di più giorni. A tal fine, basta selezionare la data di inizio e di fine intervallo, indicare il nome del cliente e premere Applica e chiudi.",
        u"E' possibile registrare prenotazioni non solo per l'anno corrente ma anche per gli anni futuri indicando l'anno di interesse nell'apposita casella presente nella schermata di accesso al planner annuale. I giorni dell'anno che appaiono in rosso indicano che il veicolo è prenotato, quelli che appaiono in viola indicano che è disponibile.",
        u"E' quindi chiaro che il planner annuale va aperto nel momento in cui il cliente chiama per noleggiare un veicolo. L'addetto alle prenotazioni potrà sapere a colpo d'occhio se il veicolo da noleggiare è disponibile nei giorni che interessano al cliente semplicemente visualizzando il planning annuale del veicolo e controllando che quegli stessi giorni non appaiano in rosso nel calendario. Se il veicolo è già stato prenotato da un altro cliente, si può tornare all'elenco di selezione dei veicoli e visualizzare il planning annuale di un altro mezzo. Una volta appurato che esiste un veicolo disponibile per il cliente, si può procedere a registrare la prenotazione nel planner annuale.",
        u"Il pulsante Riepilogo permette di ottenere l'elenco di tutte le prenotazioni del veicolo registrate nel planner annuale in ordine cronologico, mostrando i giorni prenotati seguiti dai nomi dei clienti. Tale riepilogo può essere stampato all'occorrenza.",
        u"Il planning annuale relativo a ciascun mezzo può essere visualizzato in anteprima o stampato su carta per avere a disposizione il prospetto delle prenotazioni.",
    };
    QStringList parti;
    for (const char16_t *p : paragrafi)
        parti << QString::fromUtf16(p);
    // The paragraphs are joined with a blank line in CR LF form.
    return parti.join(QStringLiteral("\r\n\r\n"));
}

} // namespace planner
