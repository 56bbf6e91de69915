#pragma once
// The plain logic of the booking application: the texts of a booking as the
// editor shows them, the save checks, the list line of the searches, the sort
// key of the summaries, the booking card and the e-mail and WhatsApp links.
#include "bookings/PrenotazioneRecord.h"
#include "common/ListLines.h"
#include "platform/MessageKinds.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <utility>
#include <vector>

namespace prenotazioni {

// The 28 values of a booking as texts (the editor's controls, trimmed, or a
// record's fields).
struct BookingTexts
{
    QString GiornoRit, MeseRit, AnnoRit, DataRit, OreRit, MinutiRit, OraRit;
    QString GiornoRic, MeseRic, AnnoRic, DataRic, OreRic, MinutiRic, OraRic;
    QString SedeRit, SedeRic, Veicolo, Marca, Modello, Colore, Posti, Targa;
    QString Alimentazione, Cliente, CodFisc, Recapito, TelCel, Email;
};

BookingTexts fromRecord(const PrenotazioneRecord &rec);
// Every text trimmed and cut to its field's width.
PrenotazioneRecord toRecord(const BookingTexts &t);

// The value lists of the editor's drop-down fields.
const QStringList &dayList();    // "01".."31"
const QStringList &hourList();   // "00".."23"
const QStringList &minuteList(); // "00".."59"

// "dd/mm/yyyy" built from the day, the month name (by its number) and the
// year, each trimmed; the month part is empty for an unknown name.
QString buildDate(const QString &day, const QString &month, const QString &year);
// "hh:mm" from the hour and the minutes, each trimmed.
QString buildTime(const QString &hours, const QString &minutes);

// The outcome of the save checks: `failed` is the number of the check that
// failed (0: every check passed), with its message, its kind of box and the
// object name of the control that gets the focus (empty: the focus stays).
struct SaveCheck
{
    int failed = 0;
    QString message;
    platform::MsgKind kind = platform::MsgKind::Warning;
    QString focus;
};
// Runs the save checks in their order on the editor's texts. On the way it
// builds the derived OraRit and OraRic (after check 19) and DataRit and
// DataRic (at checks 21 and 23) into `t`, as the editor's hidden labels.
SaveCheck checkSave(BookingTexts &t);

// The line of the booking search and import lists.
QString listLine(const PrenotazioneRecord &rec);
void listLine(const PrenotazioneRecord &rec, lists::ListLine &l);

// The summaries' sort key: month digits of DataRit, departure day, hour and
// minutes ("Codice Univoco").
QString sortKey(const PrenotazioneRecord &rec);
void sortKey(const PrenotazioneRecord &rec, lists::ListLine &l);

// The booking card: fifteen caption and value pairs.
std::vector<std::pair<QString, QString>> cardFields(const BookingTexts &t);
QString cardTitle();
QString cardNotice();      // txtCampo16
QString cardPrivacyTitle(); // txtCampo17
QString cardPrivacy();     // txtCampo18
QString cardSignature();   // txtFirma

// The e-mail link: "mailto:" and the address, percent-encoded. An empty
// address gives "mailto:" alone.
QUrl mailtoUrl(const QString &email);

// The booking confirmation as it reaches the customer: paragraphs and lines
// separated by CR LF.
QString whatsappMessage(const BookingTexts &t);
// The WhatsApp Web send page with the keys phone and text, every value
// percent-encoded (UTF-8), "+" "&" "#" "%" "=" included.
QUrl whatsappUrl(const QString &phone, const QString &message);
// The two checks before the WhatsApp link (empty text: none failed).
struct WhatsappCheck
{
    QString message;
    QString focus;
};
WhatsappCheck checkWhatsapp(const BookingTexts &t);

} // namespace prenotazioni

#include "common/ExcelExport.h"
#include "common/ExportGrid.h"

namespace prenotazioni {

// The export's 18 columns (header, width in the file, typing allowed in the
// grid) and, for the summaries, the sort key "Codice Univoco" as the 19th.
std::vector<excel::Column> colonneEsportazione(bool conCodice);
// The 18 exported values of a booking, trimmed.
QStringList valoriEsportazione(const PrenotazioneRecord &r);
inline QString fileEsportazione() { return QStringLiteral("Prenotazioni_Veicoli.xls"); }
inline QString foglioEsportazione() { return QStringLiteral("Prenotazioni Veicoli"); }

// The summaries: the bookings that leave in the year, the month or the day,
// in order of their sort key (a-z folded, as every sorted list; equal keys
// keep file order).
enum class Periodo { Anno, Mese, Giorno };
// A summary row's 19 values: the 18 exported and the sort key.
QStringList valoriRiepilogo(const PrenotazioneRecord &r);
// The summary of the period read from the year's file (created empty when
// missing) into `grid`, emptied first: a row per listed booking, column 0
// its count among the listed ones in file order, then its 19 values (each
// cell the text valoriRiepilogo gives), written from the records' bytes.
// anno: the year as the editor shows it; mese: "gennaio".."dicembre";
// giorno: "01".."31" (unused where the period does not need them).
// `prenotazioni` receives the number of bookings read. False, the grid
// empty, when the file cannot be opened or read.
bool riepilogo(const QString &path, Periodo periodo, const QString &anno, const QString &mese,
               const QString &giorno, excel::GridRows &grid, qint64 *prenotazioni = nullptr);
// "gennaio".."dicembre" for index 0..11 of the summaries' month list.
QString meseRiepilogo(int index);

// What the booking import writes into the contract editor, in order: the
// contract control's name and the value.
std::vector<std::pair<QString, QString>> valoriContratto(const PrenotazioneRecord &r);

} // namespace prenotazioni
