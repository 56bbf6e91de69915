/*
 * Checks Italian tax codes, VAT numbers, card numbers and IBANs. The tax-code check adds up table
 * values of the first 15 characters by position and maps the sum modulo 26 to a letter. The VAT
 * and card checks are digit sums with doubling: the VAT check doubles fixed positions, the card
 * check doubles from the right. The IBAN check moves the first four characters to the end, turns
 * letters into numbers and reduces the result modulo 97 in pieces.
 */
#include "dialogs/Verifiche.h"

#include "common/Text.h"

#include <array>

namespace {

// Conversion tables of the tax-code check character, indexed by the character
// from '0' to 'Z'. The seven punctuation characters between '9' and 'A' hold
// -1: a code that contains one is not valid.
constexpr std::array<int, 43> tabellaDispari = {
    1, 0, 5, 7, 9, 13, 15, 17, 19, 21,                      // 0-9
    -1, -1, -1, -1, -1, -1, -1,                             // : ; < = > ? @
    1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 2, 4, 18, 20, 11,    // A-O
    3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};               // P-Z
constexpr std::array<int, 43> tabellaPari = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9,                           // 0-9
    -1, -1, -1, -1, -1, -1, -1,                             // : ; < = > ? @
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14,       // A-O
    15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};            // P-Z

// Only characters from '0' to 'Z' index the table, so lower-case letters and everything else give
// -1. 'B', for example, lands at index 18.
int valore(const std::array<int, 43> &tabella, QChar c)
{
    const char16_t u = c.unicode();
    if (u < u'0' || u > u'Z')
        return -1;
    return tabella[std::size_t(u - u'0')];
}

// A table row: the three-digit key as a plain ASCII literal and the office name as a UTF-16
// literal.
struct Ufficio
{
    const char *chiave;
    const char16_t *nome;
};

// Provincial VAT offices by digits 8 to 10 of the number.
constexpr Ufficio ufficiIva[] = {
    {"001", u"Torino"}, {"002", u"Vercelli"}, {"003", u"Novara"}, {"004", u"Cuneo"},
    {"005", u"Asti"}, {"006", u"Alessandria"}, {"007", u"Aosta"}, {"008", u"Imperia"},
    {"009", u"Savona"}, {"010", u"Genova 1"}, {"011", u"La Spezia"}, {"012", u"Varese"},
    {"013", u"Como"}, {"014", u"Sondrio"}, {"015", u"Milano 1"}, {"016", u"Bergamo"},
    {"017", u"Brescia 1"}, {"018", u"Pavia"}, {"019", u"Cremona"}, {"020", u"Mantova"},
    {"021", u"Bolzano"}, {"022", u"Trento"}, {"023", u"Verona"}, {"024", u"Vicenza"},
    {"025", u"Belluno"}, {"026", u"Treviso"}, {"027", u"Venezia"}, {"028", u"Padova"},
    {"029", u"Rovigo"}, {"030", u"Udine"}, {"031", u"Gorizia"}, {"032", u"Trieste"},
    {"033", u"Piacenza"}, {"034", u"Parma"}, {"035", u"Reggio Emilia"}, {"036", u"Modena"},
    {"037", u"Bologna 1"}, {"038", u"Ferrara"}, {"039", u"Ravenna"}, {"040", u"Forlì"},
    {"041", u"Pesaro"}, {"042", u"Ancona"}, {"043", u"Macerata"}, {"044", u"Ascoli Piceno"},
    {"045", u"Massa Carrara"}, {"046", u"Lucca"}, {"047", u"Pistoia"}, {"048", u"Firenze 1"},
    {"049", u"Livorno"}, {"050", u"Pisa"}, {"051", u"Arezzo"}, {"052", u"Siena"},
    {"053", u"Grosseto"}, {"054", u"Perugia"}, {"055", u"Terni"}, {"056", u"Viterbo"},
    {"057", u"Rieti"}, {"058", u"Roma 1"}, {"059", u"Latina"}, {"060", u"Frosinone"},
    {"061", u"Caserta"}, {"062", u"Benevento"}, {"063", u"Napoli 1"}, {"064", u"Avellino"},
    {"065", u"Salerno"}, {"066", u"Aquila"}, {"067", u"Teramo"}, {"068", u"Pescara"},
    {"069", u"Chieti"}, {"070", u"Campobasso"}, {"071", u"Foggia"}, {"072", u"Bari"},
    {"073", u"Taranto"}, {"074", u"Brindisi"}, {"075", u"Lecce"}, {"076", u"Potenza"},
    {"077", u"Matera"}, {"078", u"Cosenza"}, {"079", u"Catanzaro"}, {"080", u"Reggio Calabria"},
    {"081", u"Trapani"}, {"082", u"Palermo"}, {"083", u"Messina"}, {"084", u"Agrigento"},
    {"085", u"Caltanissetta"}, {"086", u"Enna"}, {"087", u"Catania"}, {"088", u"Ragusa"},
    {"089", u"Siracusa"}, {"090", u"Sassari"}, {"091", u"Nuoro"}, {"092", u"Cagliari"},
    {"093", u"Pordenone"}, {"094", u"Isernia"}, {"095", u"Oristano"}, {"096", u"Monza (Milano 2)"},
    {"097", u"Prato (Firenze 2)"}, {"098", u"Brescia 2"}, {"099", u"Chiavari (Genova 2)"},
    {"100", u"Roma 2"}, {"101", u"Bologna 2"}, {"102", u"Napoli 2"}, {"120", u"Bologna 2"},
    {"121", u"Napoli 2"},
};

bool cifra(QChar c) { return c >= u'0' && c <= u'9'; }

} // namespace

int ValoreDispari(QChar c) { return valore(tabellaDispari, c); }
int ValorePari(QChar c) { return valore(tabellaPari, c); }

QChar CarattereControlloCodFisc(const QString &codice)
{
    if (codice.size() < 15)
        return QChar();
    int somma = 0;
    for (int i = 0; i < 15; ++i) {
        // Position i + 1: odd positions are 1, 3, ..., 15.
        const int v = (i % 2 == 0) ? ValoreDispari(codice[i]) : ValorePari(codice[i]);
        if (v < 0)
            return QChar();
        somma += v;
    }
    // The sum modulo 26 picks the letter: a sum of 27 leaves 1, giving 'B'.
    return QChar(u'A' + somma % 26);
}

bool ControllaCodFisc(const QString &codice)
{
    if (codice.size() != 16)
        return false;
    const QChar ultimo = codice[15];
    if (ValorePari(ultimo) < 0) // the 16th character must be in the tables too
        return false;
    const QChar atteso = CarattereControlloCodFisc(codice);
    return !atteso.isNull() && ultimo == atteso;
}

bool ControllaPartitaIva(const QString &numero)
{
    if (numero.size() != 11)
        return false;
    for (QChar c : numero)
        if (!cifra(c))
            return false;
    int s = 0;
    for (int i = 0; i < 10; ++i) {
        const int d = numero[i].unicode() - u'0';
        if (i % 2 == 0) {
            s += d; // positions 1, 3, ..., 9
        } else {
            // A doubled digit above 9 is reduced by 9: 7 doubles to 14 and counts 5.
            const int doppio = 2 * d;
            s += doppio > 9 ? doppio - 9 : doppio;
        }
    }
    // The check digit brings the sum to a multiple of 10: a sum of 43 needs 7, and a sum of 40
    // needs 0.
    const int controllo = (s % 10 == 0) ? 0 : 10 - s % 10;
    return numero[10].unicode() - u'0' == controllo;
}

QString UfficioIva(const QString &chiave)
{
    // Keys are compared exactly as text, so "15" or " 015" finds nothing.
    for (const Ufficio &u : ufficiIva)
        if (chiave == QLatin1String(u.chiave))
            return QString::fromUtf16(u.nome);
    return QString();
}

int NumeroUfficiIva()
{
    return int(std::size(ufficiIva));
}

int ControllaCarta(const QString &numero)
{
    QString cifre;
    // Non-digits such as blanks or dashes are dropped, so "4111 1111" reads as 41111111.
    // Characters after the 20th are ignored, even when they are digits.
    for (QChar c : numero.left(20))
        if (cifra(c))
            cifre += c;
    if (cifre.isEmpty())
        return -1;
    int somma = 0;
    bool raddoppia = true;
    // The last digit is the check digit, so the walk starts at the digit before it, doubles that
    // one, and alternates leftward. A single digit skips the loop and passes only when it is 0.
    for (qsizetype i = cifre.size() - 2; i >= 0; --i) {
        int d = cifre[i].unicode() - u'0';
        if (raddoppia) {
            d *= 2;
            if (d > 9)
                d -= 9;
        }
        somma += d;
        raddoppia = !raddoppia;
    }
    const int controllo = (somma % 10 == 0) ? 0 : 10 - somma % 10;
    if (cifre.back().unicode() - u'0' != controllo)
        return -1;
    // The first digit is returned, not the check result, so a valid number starting with 0 gives
    // 0, not -1.
    return cifre.front().unicode() - u'0';
}

QString FamigliaCarta(int primaCifra, const QString &testo)
{
    switch (primaCifra) {
    case 3: {
        // Only the 3 family looks at a second character, and it is taken from testo, not from the
        // digits ControllaCarta kept.
        const QString prefisso = Sinistra(testo, 2);
        if (prefisso == u"30" || prefisso == u"36" || prefisso == u"38")
            return QStringLiteral("Diner's Club / Carte Blanche");
        if (prefisso == u"34" || prefisso == u"37")
            return QStringLiteral("American Express");
        if (prefisso == u"31" || prefisso == u"33" || prefisso == u"35")
            return QStringLiteral("JCB");
        return QString();
    }
    case 4:
        return QStringLiteral("Visa");
    case 5:
        return QStringLiteral("MasterCard");
    case 6:
        return QStringLiteral("Discover");
    default:
        return QString();
    }
}

QString LettereInCifre(const QString &testo)
{
    QString out;
    out.reserve(testo.size() * 2);
    for (QChar c : testo) {
        if (c >= u'A' && c <= u'Z')
            out += QString::number(c.unicode() - u'A' + 10);
        else
            out += c;
    }
    return out;
}

int Modulo97(const QString &testo)
{
    QString s = text::upperAZ(testo);
    // The first "IBAN" left after text::upperAZ is cut out, so "IBANIT60..." is checked as
    // "IT60...".
    const qsizetype iban = s.indexOf(QStringLiteral("IBAN"));
    if (iban >= 0)
        s.remove(iban, 4);
    // The country code and check digits (the first four characters) move to the end, as the
    // modulo-97 rule requires.
    s = s.mid(4) + s.left(4);
    s = LettereInCifre(s);

    QString resto;
    qsizetype pos = 0;
    qsizetype pezzo = 9;
    int risultato = 0;
    // Each round puts the previous remainder in front of the next digits, so the piece stays below
    // 10^9. For "1234567890": 123456789 % 97 = 39, then "39" + "0" = 390, and 390 % 97 = 2.
    while (pos < s.size()) {
        const QString numero = resto + s.mid(pos, pezzo);
        long long n = 0;
        for (QChar c : numero) {
            if (!cifra(c))
                return 0; // a character that is neither a digit nor a letter
            n = n * 10 + (c.unicode() - u'0');
        }
        risultato = int(n % 97);
        pos += pezzo;
        resto = QString::number(risultato);
        pezzo = 9 - resto.size();
    }
    return risultato;
}

bool ControllaIban(const QString &iban)
{
    QString s = iban;
    s.remove(u' ');
    // Only the remainder is tested; the length and the country are not.
    return Modulo97(s) == 1;
}

bool CampoEPartitaIva(const QString &testoCampo)
{
    const QString t = text::trim(testoCampo);
    return !t.isEmpty() && SoloCifre(t);
}
