/*
 * Builds the customer sheet from a table of 24 rows, each a caption and a value assembled from
 * control texts and fixed strings. Values are read through a TestoControllo callback, so the sheet
 * shows the editor's controls as they stand, unsaved edits included, not a stored record.
 * didascaliaScheda and valoreScheda look up row 1..24 in the table. schedaCliente writes each pair
 * into the report fields titCampoNN and txtCampoNN, then sets the heading and the printed-at
 * footer.
 */
#include "customers/SchedaCliente.h"

#include "common/Text.h"
#include "platform/ProgramFolder.h"
#include "platform/report/SheetReport.h"

#include <array>

namespace clienti {
namespace {

// A row: its caption and the parts of its value, each either a control
// (trimmed) or a fixed text.
struct Parte
{
    // True: testo names a control whose trimmed text is used; false: testo is written as it
    // stands.
    bool controllo;
    const char16_t *testo;
};
struct Riga
{
    const char16_t *didascalia;
    std::vector<Parte> parti;
};

// c() and t() keep the table below short: c(u"txtNome") is a control part, t(u" ") a fixed part.
Parte c(const char16_t *nome) { return {true, nome}; }
Parte t(const char16_t *testo) { return {false, testo}; }

const std::array<Riga, 24> &righe()
{
    // The row order here is the order on the sheet, not the record's field order; row 1 is surname
    // and name, row 24 the notes.
    static const std::array<Riga, 24> r{{
        {u"Cognome e nome:", {c(u"txtCognome"), t(u" "), c(u"txtNome")}},
        {u"Data di nascita:", {c(u"txtDataNasc")}},
        {u"Comune di nascita:", {c(u"txtComuneNasc"), t(u" "), c(u"txtProvNasc")}},
        {u"Codice Destinatario:", {c(u"txtCodiceDest")}},
        {u"Telefono preferenziale:", {c(u"txtRecapito")}},
        {u"Indirizzo di residenza:", {c(u"txtIndirizzoRes")}},
        {u"Comune di residenza:", {c(u"txtComuneRes"), t(u" "), c(u"txtProvRes")}},
        {u"Denominazione Ditta:", {c(u"txtDitta")}},
        {u"Tel. casa:", {c(u"txtTelCasa")}},
        {u"Tel. ufficio:", {c(u"txtTelUff")}},
        {u"Tel. cellulare:", {c(u"txtTelCel")}},
        {u"Indirizzo PEC:", {c(u"txtPec")}},
        {u"E-mail:", {c(u"txtEmail")}},
        {u"Codice fiscale:", {c(u"txtCodFisc")}},
        {u"Partita IVA:", {c(u"txtPartitaIva")}},
        {u"Carta di credito:", {t(u"N. "), c(u"txtCarta"), t(u"  -  Scadenza: "), c(u"txtScadeCarta")}},
        {u"IBAN:", {c(u"txtIban")}},
        {u"Tipo patente:", {c(u"txtTipoPat")}},
        {u"Numero patente:", {c(u"txtNumPat")}},
        {u"Ente di rilascio:", {c(u"txtEnteRil")}},
        {u"Data di rilascio:", {c(u"txtDataRil"), t(u"  -  Scadenza: "), c(u"txtDataSca")}},
        {u"Conducente supplementare:", {c(u"txtConducente")}},
        {u"Questioni in sospeso:", {c(u"txtQuestioni")}},
        {u"Note:", {c(u"txtNote")}},
    }};
    return r;
}

QString numero(int riga)
{
    // Two digits with a leading zero: row 7 gives "07", so its report fields are titCampo07 and
    // txtCampo07.
    return QStringLiteral("%1").arg(riga, 2, 10, QLatin1Char('0'));
}

} // namespace

QString didascaliaScheda(int riga)
{
    // Rows outside 1..24 give an empty string instead of indexing past the table.
    if (riga < 1 || riga > 24)
        return QString();
    return QString::fromUtf16(righe()[std::size_t(riga - 1)].didascalia);
}

QString valoreScheda(int riga, const TestoControllo &testo)
{
    if (riga < 1 || riga > 24)
        return QString();
    QString v;
    for (const Parte &p : righe()[std::size_t(riga - 1)].parti) {
        const QString s = QString::fromUtf16(p.testo);
        // Each control part is trimmed on its own: ComuneNasc "Roma" and ProvNasc "RM" give "Roma
        // RM", and an empty province leaves "Roma " with the blank at the end.
        v += p.controllo ? text::trim(testo(s)) : s;
    }
    return v;
}

report::Report schedaCliente(const TestoControllo &testo)
{
    // 24 rows, matching the table; the loop below fills every one of them.
    report::Report rep = report::sheetReport(QStringLiteral("Scheda informativa"), 24);
    rep.setOrientation(report::Orientation::Portrait);
    rep.setText(QStringLiteral("txtTitolo"), QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"));
    for (int r = 1; r <= 24; ++r) {
        rep.setText(QStringLiteral("titCampo") + numero(r), didascaliaScheda(r));
        rep.setText(QStringLiteral("txtCampo") + numero(r), valoreScheda(r, testo));
    }
    rep.setText(QStringLiteral("txtCalce"), report::printedAtText());
    return rep;
}

QString percorsoPdfScheda()
{
    return platform::programFile(QStringLiteral("Cliente.pdf"));
}

} // namespace clienti
