#pragma once
// Plain functions of the customer archive: the customer's name as the other
// windows receive it, the list lines of the search and of the call-back list,
// the save checks of the editor and the e-mail link.
#include "common/ListLines.h"
#include "customers/ClienteRecord.h"

#include <QString>
#include <QUrl>

#include <array>

namespace clienti {

// Trimmed surname, one blank, trimmed first name (a missing first name leaves
// the blank at the end).
QString nomeCliente(const ClienteRecord &r);

// The customer's line in the search and lookup list: surname and name in 30,
// "  Tel. ", preferred phone in 16, "  C.F. ", tax code in 16,
// "  Patente: ", licence category in 10, "  ", notes whole.
QString rigaCliente(const ClienteRecord &r);
void rigaCliente(const ClienteRecord &r, lists::ListLine &l);
// The line of the call-back list: the same, with the pending issues in place
// of the notes.
QString rigaRicontatta(const ClienteRecord &r);
void rigaRicontatta(const ClienteRecord &r, lists::ListLine &l);
// True when the customer is flagged to be called back ("Sì" exactly).
bool daRicontattare(const ClienteRecord &r);

// A field that must not be empty to save, with its warning.
struct CampoObbligatorio
{
    const char *controllo; // the edit box's name
    QString messaggio;
};
// The required fields in the order they are checked.
const std::array<CampoObbligatorio, 4> &campiObbligatori();

// The "mailto:" link for an address (trimmed), its value percent-encoded; an
// empty address gives a link with no recipient.
QUrl mailto(const QString &indirizzo);

// The 112 province codes of the drop-downs, in list order.
const QStringList &province();

} // namespace clienti
