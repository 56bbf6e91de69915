/*
 * Implements the customer archive's plain functions: a name and two list lines built from a
 * record, the call-back test, the editor's required-field table, the mailto link and the province
 * codes. Both list lines go through one template that writes the same leading columns and only
 * changes the closing field, so the search list and the call-back list line up alike. The tables
 * are function-local statics, built on the first call and then returned by reference.
 */
#include "customers/Clienti.h"

#include "common/ListLines.h"
#include "common/Text.h"

#include <QStringList>

namespace clienti {
namespace {
// A template because the closing field differs in width: Note and Questioni are both
// FixedText<250> here, but the parameter accepts any width.
template <int N>
void riga(const ClienteRecord &r, const FixedText<N> &coda, lists::ListLine &l)
{
    l.joined(r.Cognome, r.Nome, 30)
        .label("  Tel. ")
        .col(r.Recapito, 16)
        .label("  C.F. ")
        .col(r.CodFisc, 16)
        .label("  Patente: ")
        .col(r.TipoPat, 10)
        .label("  ")
        .rest(coda);
}
} // namespace

QString nomeCliente(const ClienteRecord &r)
{
    return r.Cognome.get() + u' ' + r.Nome.get();
}

void rigaCliente(const ClienteRecord &r, lists::ListLine &l)
{
    riga(r, r.Note, l);
}

void rigaRicontatta(const ClienteRecord &r, lists::ListLine &l)
{
    riga(r, r.Questioni, l);
}

QString rigaCliente(const ClienteRecord &r)
{
    return lists::lineText([&](lists::ListLine &l) { rigaCliente(r, l); });
}

QString rigaRicontatta(const ClienteRecord &r)
{
    return lists::lineText([&](lists::ListLine &l) { rigaRicontatta(r, l); });
}

bool daRicontattare(const ClienteRecord &r)
{
    // An exact comparison with flag::yes(), so any other stored value, blank included, means not
    // to be called back.
    return r.Ricontatta.get() == flag::yes();
}

const std::array<CampoObbligatorio, 4> &campiObbligatori()
{
    static const std::array<CampoObbligatorio, 4> campi{{
        {"txtCognome", QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il cognome del cliente.")},
        {"txtNome", QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del cliente.")},
        {"txtRecapito", QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il recapito "
                                       "telefonico preferenziale del cliente.")},
        {"txtCodFisc", QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il codice "
                                      "fiscale del cliente.")},
    }};
    return campi;
}

QUrl mailto(const QString &indirizzo)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // DecodedMode: the address is taken literally and encoded on output, so a
    // "?", "#", "%" or blank in it can never start a query or a fragment.
    url.setPath(text::trim(indirizzo), QUrl::DecodedMode);
    return url;
}

const QStringList &province()
{
    // Split on single blanks: the 112 codes become the drop-down items in this order, and a
    // doubled blank would add an empty item.
    static const QStringList codici = QStringLiteral(
        "AG AL AN AO AP AQ AR AT AV BA BG BI BL BN BO BR BS BT BZ CA CB CE CH CI CL CN CO CR CS CT CZ EE EN FC "
        "FE FG FI FM FO FR GE GO GR IM IS KR LC LE LI LO LT LU MB MC MD ME MI MN MO MS MT NA NO NU OG OR OT PA "
        "PC PD PE PG PI PN PO PR PT PU PV PZ RA RC RE RG RI RM RN RO SA SI SO SP SR SS SV TA TE TN TO TP TR TS "
        "TV UD VA VB VC VE VI VR VT VV").split(u' ');
    return codici;
}

} // namespace clienti
