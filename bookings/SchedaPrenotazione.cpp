/*
 * Builds the printable booking card from the texts of the booking on screen, and holds the title
 * and text of the booking screen's help page. schedaPrenotazione starts from a sheet report sized
 * to the field pairs of cardFields and fills each row's title and value objects by a two-digit
 * index. It then lays out, on the first page and moving down from the bottom of the rows, two
 * separator lines, the notice, the privacy title and text, and a right-aligned signature line with
 * its caption. Last, it fills the footer's printed-at text. The two help functions return fixed
 * strings.
 */
#include "bookings/SchedaPrenotazione.h"

#include "platform/report/SheetReport.h"

namespace prenotazioni {

report::Report schedaPrenotazione(const BookingTexts &t)
{
    const auto campi = cardFields(t);
    // The row count sizes the sheet and also tells sheetRowsBottom where the rows end, so both
    // must come from the same list.
    const int rows = int(campi.size());
    report::Report rep = report::sheetReport(QStringLiteral("Scheda informativa"), rows);
    rep.setOrientation(report::Orientation::Portrait);
    rep.setText(QStringLiteral("txtTitolo"), cardTitle());
    for (int i = 0; i < rows; ++i) {
        // Two digits, zero-padded: i = 0 gives "01" and i = 9 gives "10", so the names run
        // titCampo01/txtCampo01 and onward.
        const QString nn = QStringLiteral("%1").arg(i + 1, 2, 10, QChar(u'0'));
        rep.setText(QStringLiteral("titCampo") + nn, campi[size_t(i)].first);
        rep.setText(QStringLiteral("txtCampo") + nn, campi[size_t(i)].second);
    }

    // The fixed paragraphs and the signature, between the rows and the footer.
    report::Page &page = rep.page(0);
    // Full content width between the page margins; the lines and text boxes below use it.
    const double left = page.margins.left();
    const double width = page.size().width() - page.margins.left() - page.margins.right();
    // Layout runs downward from 4 units below the last row. Each block advances y by its height
    // plus a gap: notice 16 + 2, privacy title 6 + 1, privacy text 40 + 2.
    double y = report::sheetRowsBottom(rows) + 4;
    page.addLine(QStringLiteral("linSepara03"), QPointF(left, y), QPointF(left + width, y));
    y += 2;
    report::TextObject *notice = page.addText(QStringLiteral("txtCampo16"), QRectF(left, y, width, 16), cardNotice());
    notice->wordWrap = true;
    notice->font = report::font(QStringLiteral("Arial"), 9);
    y += 18;
    report::TextObject *privacyTitle =
        page.addText(QStringLiteral("txtCampo17"), QRectF(left, y, width, 6), cardPrivacyTitle());
    privacyTitle->alignment = Qt::AlignCenter;
    privacyTitle->font = report::font(QStringLiteral("Arial"), 10, true);
    y += 7;
    report::TextObject *privacy = page.addText(QStringLiteral("txtCampo18"), QRectF(left, y, width, 40), cardPrivacy());
    privacy->wordWrap = true;
    privacy->font = report::font(QStringLiteral("Arial"), 8);
    y += 42;
    page.addLine(QStringLiteral("linSepara04"), QPointF(left, y), QPointF(left + width, y));
    const double footer = report::sheetFooterTop();
    // The signature sits 16 above the footer top, unless the text above reaches past that point.
    // In that case it sits 14 below the last separator. Example: y = 200 and footer = 277 give
    // max(214, 261) = 261.
    const double signTop = std::max(y + 14, footer - 16);
    // An 80-wide line flush with the right margin; the caption below uses the same x and width so
    // it centres under the line.
    page.addLine(QStringLiteral("linFirma"), QPointF(left + width - 80, signTop), QPointF(left + width, signTop));
    report::TextObject *sign =
        page.addText(QStringLiteral("txtFirma"), QRectF(left + width - 80, signTop + 1, 80, 6), cardSignature());
    sign->alignment = Qt::AlignCenter;
    sign->font = report::font(QStringLiteral("Arial"), 9);

    // The footer text is filled only after the page is laid out.
    rep.setText(QStringLiteral("txtCalce"), report::printedAtText());
    return rep;
}

QString titoloGuida()
{
    return QStringLiteral("App Prenotazioni Veicoli");
}

QString testoGuida()
{
    return QStringLiteral(
        "L'app Prenotazioni Veicoli permette di registrare le prenotazioni dei clienti, anno per anno, e di "
        "trasferirle poi nei contratti di noleggio con la funzione di importazione dell'app Contratti R.V.D., "
        "senza dover digitare i dati una seconda volta."
        "\r\n\r\n"
        "Per registrare una nuova prenotazione premere il pulsante Nuovo, indicare la data e l'ora di partenza e "
        "di rientro, le sedi, il veicolo e il cliente (anche importandoli dagli archivi con i pulsanti accanto ai "
        "campi) e premere Salva. Per modificare una prenotazione già registrata visualizzarla con le frecce di "
        "scorrimento o con la funzione di ricerca, apportare le modifiche e premere Salva."
        "\r\n\r\n"
        "I pulsanti G, M e A mostrano il riepilogo giornaliero, mensile e annuale delle prenotazioni, in ordine "
        "cronologico di partenza. Prima di registrare una prenotazione si consiglia di compilare il planner annuale "
        "del veicolo, così da verificarne la disponibilità nei giorni richiesti."
        "\r\n\r\n"
        "La funzione di ricerca consente di trovare le prenotazioni indicando uno o più filtri contemporaneamente, "
        "ad esempio la targa del veicolo e il nome del cliente."
        "\r\n\r\n"
        "Una volta registrata la prenotazione è possibile inviarne la conferma al cliente tramite WhatsApp "
        "premendo l'icona a destra del numero di cellulare: si apre WhatsApp Web con il messaggio già compilato."
        "\r\n\r\n"
        "La scheda di prenotazione può essere stampata e fatta firmare al cliente, anche per il consenso al "
        "trattamento dei dati personali; l'intero archivio dell'anno può infine essere esportato in un foglio di "
        "Excel.");
}

} // namespace prenotazioni
