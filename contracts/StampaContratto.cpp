/*
 * Lays out and fills the printed documents of a rental contract: the front page, the back page
 * with the general conditions, and the customer's privacy notice. Each document comes from a
 * builder (fronte, retro, informativaPrivacy) that places named boxes in paper millimetres. A
 * matching riempi function later writes the editor's trimmed texts into those same names, so each
 * builder's report must be filled by its own riempi call. The back is a picture painted by
 * condizioniGenerali, and px, py and len map paper millimetres onto it so that its drawn lines
 * meet the text boxes retro lays over it.
 */
#include "contracts/StampaContratto.h"

#include "common/Text.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <array>

namespace contratti {

namespace {

using namespace modulo;

// Fixed text of the wrapped, framed txtTrattamento box on the front; no editor field changes it.
const QString kTrattamentoDati = QStringLiteral(
    "Ai sensi del Regolamento (UE) 2016/679 il Cliente, con la sottoscrizione del presente contratto, dichiara di "
    "essere stato informato che i dati personali da lui forniti potranno essere trattati nel rispetto del Regolamento "
    "medesimo; il Titolare del trattamento è indicato in calce alla presente dichiarazione. I dati saranno utilizzati "
    "per la conclusione e l'esecuzione dei contratti di noleggio, per la tenuta di un archivio clienti a tali fini e "
    "per i sistemi di pagamento concordati, nonché per consentire alle pubbliche autorità la notifica al Cliente "
    "responsabile dei verbali di contravvenzione al Codice della Strada. Il trattamento avverrà con modalità idonee a "
    "garantire la sicurezza e la riservatezza dei dati. Il conferimento dei dati e il consenso al loro trattamento sono "
    "facoltativi, ma necessari per la conclusione del contratto. Il Cliente potrà in qualsiasi momento ottenere "
    "l'aggiornamento, la rettifica o la cancellazione dei propri dati.");

// Small print near the foot of the front, under the notes box.
const QString kDuePagine = QStringLiteral(
    "Il presente contratto di noleggio veicolo senza conducente è composto da due pagine. Le condizioni contrattuali "
    "riportate sul retro costituiscono parte integrante del documento.");

// The general conditions on the back of the contract.
const QString kApertura = QStringLiteral(
    "Il Locatore concede in noleggio al Cliente, che accetta, il veicolo indicato sul fronte del presente contratto, "
    "alle seguenti condizioni:");

// Drawn in array order and numbered by position, so index 0 prints as "1." and the last as "13.";
// inserting or moving a clause renumbers every clause after it.
const std::array<QString, 13> kClausole{
    QStringLiteral(
        "Il Cliente dichiara di aver esaminato il veicolo e di riceverlo funzionante in ogni sua parte, con pneumatici "
        "aventi un battistrada di almeno 3 mm, con i documenti necessari alla circolazione in Italia e nei Paesi "
        "dell'Unione Europea e con le coperture assicurative, il livello di carburante e gli accessori indicati sul "
        "fronte; eventuali anomalie devono essere segnalate immediatamente. Il veicolo deve essere riconsegnato nello "
        "stesso stato, lavato e pulito, salvo la normale usura. Il carburante mancante sarà addebitato per intero e la "
        "riconsegna del veicolo sporco comporta un contributo di pulizia di euro 50,00 oltre IVA."),
    QStringLiteral(
        "Il veicolo deve essere riconsegnato nel giorno e nell'ora indicati nel contratto, o prima se il contratto è "
        "risolto per inadempimento. Il Locatore può risolvere il contratto ai sensi dell'art. 1456 del Codice Civile in "
        "caso di violazione delle clausole 2 o 3, di insolvenza o di fallimento del Cliente."),
    QStringLiteral(
        "Il veicolo può essere condotto soltanto dal Cliente o dal Conducente Supplementare, purché titolari di patente "
        "di guida da almeno un anno; il Cliente risponde dell'operato del Conducente Supplementare. Sono vietati la "
        "circolazione al di fuori dell'Unione Europea, ogni uso improprio o illecito del veicolo e la guida sotto "
        "l'effetto di alcol o di sostanze stupefacenti."),
    QStringLiteral(
        "Il Cliente si impegna a non manomettere il veicolo, a condurlo nel rispetto della legge e con diligenza, a "
        "sopportare le conseguenze delle infrazioni commesse e a riconsegnare il veicolo. È vietato il subnoleggio; "
        "l'uso diverso da quello privato richiede il consenso scritto del Locatore. La violazione di questi obblighi "
        "comporta la risoluzione del contratto."),
    QStringLiteral(
        "Il furto deve essere comunicato al Locatore entro 24 ore e denunciato all'Autorità, consegnandone copia al "
        "Locatore. Ogni sinistro deve essere denunciato per iscritto; i danni non denunciati sono addebitati al "
        "Cliente."),
    QStringLiteral(
        "Il Locatore non risponde delle cose o degli animali trasportati. Il Cliente risponde dei danni a terzi non "
        "coperti dall'assicurazione. Il Locatore può verificare il veicolo entro 15 giorni dalla riconsegna e "
        "addebitare al Cliente i danni riscontrati."),
    QStringLiteral(
        "Il Cliente e il Conducente Supplementare devono essere reperibili a qualsiasi ora; dopo due chiamate senza "
        "risposta, ad almeno un'ora di distanza l'una dall'altra, il Locatore può trattenere l'intero deposito "
        "cauzionale e avviare il recupero del veicolo a spese del Cliente. Il Cliente che non riconsegna il veicolo ne "
        "resta custode."),
    QStringLiteral(
        "Si applicano le tariffe in vigore alla data di sottoscrizione del contratto. Il tipo di tariffa, le date, gli "
        "orari, le sedi di ritiro e di riconsegna, l'importo totale e le modalità di pagamento sono indicati sul "
        "fronte. La durata minima del noleggio è di un giorno."),
    QStringLiteral(
        "La cauzione indicata sul fronte è trattenuta alla firma del contratto, non è fruttifera ed è restituita entro "
        "15 giorni dalla fine del noleggio, dopo l'integrale pagamento di quanto dovuto."),
    QStringLiteral(
        "Il Locatore presta assistenza tecnica in caso di guasto e non risponde di alcun danno. Il veicolo guasto non "
        "deve essere utilizzato; dopo un guasto il Cliente provvede alla riconsegna del veicolo presso la sede del "
        "Locatore o presso l'officina autorizzata più vicina."),
    QStringLiteral(
        "La piccola manutenzione e i relativi materiali, nonché le riparazioni dovute a negligenza o a uso improprio, "
        "sono a carico del Cliente."),
    QStringLiteral(
        "Le contravvenzioni elevate durante il noleggio sono a carico del Cliente, che rimborsa al Locatore quanto da "
        "questi anticipato. Il fermo del veicolo causato dal Cliente comporta l'addebito della tariffa giornaliera "
        "minima."),
    QStringLiteral(
        "Il Cliente dichiara veritieri i dati forniti. Si applicano le leggi sul noleggio, sulla circolazione stradale "
        "e il Codice Civile; è competente in via esclusiva il Foro indicato sul fronte. Il Cliente acconsente al "
        "trattamento dei propri dati personali."),
};

// The picture of the back: 2129 x 2949 pixels drawn into the box (5, 1,
// 201 x 290.4 mm) with its proportions kept, so 1 mm is kPx pixels and the
// picture's top lies kTop mm from the top of the paper.
constexpr QSize kRetroPixel{2129, 2949};
// The picture is relatively wider than this box (2129/2949 ≈ 0.722 against 201/290.4 ≈ 0.692), so
// with its proportions kept it fills the 201 mm width and comes out shorter than 290.4 mm.
constexpr QRectF kRetroBox{5, 1, 201, 290.4};
// About 10.592 pixels per millimetre, taken from the width because the width is what the picture
// fills.
constexpr double kPx = 2129.0 / 201.0;
// The picture is 2949 / 10.592 ≈ 278.42 mm tall, so the spare height is (290.4 − 278.42) / 2 ≈
// 5.99 mm on each side and kTop ≈ 1 + 5.99 = 6.99 mm; this holds only if the picture is centred
// vertically in the box.
constexpr double kTop = 1.0 + (290.4 - 2949.0 / kPx) / 2.0;

// From paper millimetres to pixels of the picture.
double px(double mmX)
{
    // Measured from the box's left edge at 5 mm: px(14) = 9 × 10.592 ≈ 95.3 px.
    return (mmX - kRetroBox.left()) * kPx;
}
double py(double mmY)
{
    // Measured from the picture's top rather than the box's: py(14) = (14 − 6.99) × 10.592 ≈ 74.2
    // px.
    return (mmY - kTop) * kPx;
}
// A length in millimetres, in pixels.
double len(double mm)
{
    // No offset, for widths and heights only: len(6) ≈ 63.6 px.
    return mm * kPx;
}

QFont fontPixel(double pointSize, bool bold = false)
{
    // The size is given in pixels of the picture so that text keeps its point size once the
    // picture is scaled onto the paper: 14 pt gives 14 × 0.3528 × 10.592 ≈ 52.3, and adding 0.5
    // before truncating rounds that to 52 px.
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(int(pointSize * 0.3528 * kPx + 0.5)); // points to millimetres to pixels
    f.setBold(bold);
    return f;
}

} // namespace

const std::vector<CampoStampato> &campiFronte()
{
    // Built on the first call and shared by every later one, after passing through
    // conCampiContratto. Each entry pairs a front field with a caption; five of them
    // (txtPagamento, txtForo, txtPrivacy, txtAssicurazioni, txtNote) have an empty caption.
    static const std::vector<CampoStampato> campi = conCampiContratto({
        {QStringLiteral("txtNumContratto"), QStringLiteral("Contratto noleggio veicolo senza conducente n. ")},
        {QStringLiteral("txtPagamento"), QString()},
        {QStringLiteral("txtImpianti"), QStringLiteral("Accessori:  ")},
        {QStringLiteral("txtTariffa"), QStringLiteral("Tipo tariffa:  ")},
        {QStringLiteral("txtConteggio"), QStringLiteral("Criterio conteggio:  ")},
        {QStringLiteral("txtEccedenza"), QStringLiteral("Calcolo eccedenza:  ")},
        {QStringLiteral("txtImporto"), QStringLiteral("Imp. unitario:  € ")},
        {QStringLiteral("txtTotale"), QStringLiteral("Imp. totale:  € ")},
        {QStringLiteral("txtKmParte"), QStringLiteral("Km partenza:  ")},
        {QStringLiteral("txtCauzione"), QStringLiteral("Cauzione:  € ")},
        {QStringLiteral("txtForo"), QString()},
        {QStringLiteral("txtPrivacy"), QString()},
        {QStringLiteral("txtAssicurazioni"), QString()},
        {QStringLiteral("txtNote"), QString()},
    });
    return campi;
}

report::Report fronte()
{
    // The boxes below are placed top to bottom by their y in millimetres. Their names are the ones
    // riempiFronte and campiFronte write to, so a name changed here must change there too.
    report::Report rep(QStringLiteral("Contratto RVD"));
    report::Page &p = rep.addPage(report::Orientation::Portrait);

    // keepAspect keeps the logo undistorted whatever image riempiFronte supplies later.
    p.addPicture(QStringLiteral("imgLogo"), mm(1, 1, 79, 39))->keepAspect = true;
    riquadro(p, QStringLiteral("shpRiferimento"), mm(83, 1, 106, 20), kAzzurroAcciaio);
    testo(p, QStringLiteral("txtNumContratto"), mm(85, 3.5, 102, 5), 9, true);
    testo(p, QStringLiteral("txtData"), mm(85, 9, 102, 5), 9);
    testo(p, QStringLiteral("txtLuogo"), mm(85, 14.5, 102, 5), 9);
    riquadro(p, QStringLiteral("shpPagamento"), mm(83, 27, 106, 13), kLavanda);
    testo(p, QStringLiteral("titPagamento"), mm(85, 28, 102, 5), 8, true, QStringLiteral("Modalità di pagamento:"));
    testo(p, QStringLiteral("txtPagamento"), mm(91, 33.5, 96, 5), 9);

    locatoreClienteVeicolo(p);
    // Five rows of vehicle and rental cells start at 100 mm; the costs bar follows at 131 mm.
    griglia(p, QStringLiteral("grdVeicolo"), 100, 5.7,
            {{{"txtVeicolo", 2, 51, 8}, {"txtMarca", 53, 151, 8}, {"txtTarga", 153, 188, 8}},
             {{"txtColore", 2, 51, 8}, {"txtAlimentazione", 53, 113, 8}, {"txtLivello", 115, 164, 8},
              {"txtPosti", 165.5, 188.5, 8}},
             {{"txtKmParte", 2, 38, 8}, {"txtDataInizio", 40.5, 74.5, 8}, {"txtOraInizio", 76.5, 103, 8},
              {"txtSedeRit", 105, 188.5, 8}},
             {{"txtDataFine", 2, 38, 8}, {"txtOraFine", 40.5, 69.5, 8}, {"txtSedeRic", 72, 160.5, 8},
              {"txtTotGiorni", 162.5, 188, 8}},
             {{"txtImpianti", 2, 188.4, 8}}});

    barra(p, QStringLiteral("titCosti"), 131, QStringLiteral("COSTI NOLEGGIO"), kLavanda);
    // The row step is written as 17/3 so that three rows add up to exactly 17 mm, from 137 to 154
    // mm, before the policies bar at 156 mm.
    griglia(p, QStringLiteral("grdCosti"), 137, 17.0 / 3.0,
            {{{"txtTariffa", 2, 62, 8}, {"txtImporto", 64, 103, 8}, {"txtTotale", 105, 144, 8},
              {"txtCauzione", 146, 188, 8}},
             {{"txtConteggio", 2, 188, 8}},
             {{"txtEccedenza", 2, 188, 8}}});

    barra(p, QStringLiteral("titPolizze"), 156, QStringLiteral("POLIZZE ASSICURATIVE E FRANCHIGIE"), kAzzurroAcciaio);
    riquadro(p, QStringLiteral("shpPolizze"), mm(1, 162, kLarghezza, 6));
    testo(p, QStringLiteral("txtAssicurazioni"), mm(2, 162, 186, 6), 7);

    barra(p, QStringLiteral("titTrattamento"), 170, QStringLiteral("TRATTAMENTO DEI DATI PERSONALI"), kLavanda);
    // Six-point text wraps inside a 24 mm box and is aligned top-left, so a short text starts at
    // the top rather than floating.
    auto *dati = testo(p, QStringLiteral("txtTrattamento"), mm(1, 176, kLarghezza, 24), 6, false, kTrattamentoDati);
    dati->wordWrap = true;
    dati->frame = true;
    dati->alignment = Qt::AlignLeft | Qt::AlignTop;

    // Privacy controller and court, side by side under gold bars.
    const auto riquadroOro = [&p](const QString &tit, const QString &titolo, const QString &campo, double x) {
        // Each call makes a gold, framed, centred title at 203 mm and, below it at 209 mm, a
        // framed, centred value box; both are 90 mm wide.
        auto *t = testo(p, tit, mm(x, 203, 90, kBarra), 9, true, titolo);
        t->fill = kOro;
        t->frame = true;
        t->alignment = Qt::AlignCenter;
        auto *v = testo(p, campo, mm(x, 209, 90, kBarra), 8);
        v->frame = true;
        v->alignment = Qt::AlignCenter;
    };
    riquadroOro(QStringLiteral("titTitolare"), QStringLiteral("TITOLARE PRIVACY"), QStringLiteral("txtPrivacy"), 1);
    // At x 99 the second pair starts 8 mm after the first one ends (1 + 90 = 91), which leaves a
    // gap between the two.
    riquadroOro(QStringLiteral("titForo"), QStringLiteral("FORO DI COMPETENZA"), QStringLiteral("txtForo"), 99);

    firme(p, 227, 241);

    barra(p, QStringLiteral("titNote"), 250, QStringLiteral("ANNOTAZIONI"), kAzzurroAcciaio);
    riquadro(p, QStringLiteral("shpNote"), mm(1, 256, kLarghezza, 6));
    testo(p, QStringLiteral("txtNote"), mm(2, 256, 186, 6), 8);
    testo(p, QStringLiteral("txtDuePagine"), mm(1, 264, kLarghezza, 4), 6, false, kDuePagine);

    // The footer strip is left empty here; riempiFronte fills it.
    auto *calce = testo(p, QStringLiteral("txtCalce"), mm(1, 270, kLarghezza, 5.8), 8);
    calce->fill = kOro;
    calce->alignment = Qt::AlignCenter;
    return rep;
}

void riempiFronte(report::Report &rep, const TestoControllo &testoControllo, const QImage &logo)
{
    // Sets portrait again on the report being filled, whatever its state after building.
    rep.setOrientation(report::Orientation::Portrait);
    rep.setImage(QStringLiteral("imgLogo"), logo);
    // Writes every field listed in campiFronte from testoControllo. The logo and the footer are
    // set separately because they are not editor fields.
    riempi(rep, campiFronte(), testoControllo);
    rep.setText(QStringLiteral("txtCalce"), report::printedAtText());
}

QImage condizioniGenerali()
{
    // RGB32 with a white fill gives an opaque page, so the picture prints white wherever nothing
    // is drawn.
    QImage img(kRetroPixel, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter pt(&img);
    pt.setRenderHint(QPainter::TextAntialiasing);
    pt.setPen(Qt::black);

    // The text column runs from 14 to 196 mm on paper, which is 182 mm or about 1927.7 px wide.
    const double sinistra = px(14), larghezza = len(196 - 14);
    double y = py(14);
    pt.setFont(fontPixel(14, true));
    pt.drawText(QRectF(sinistra, y, larghezza, len(10)), Qt::AlignHCenter | Qt::AlignTop,
                QStringLiteral("CONDIZIONI CONTRATTUALI"));
    // The first paragraph starts 12 mm below the title's top, whatever height the title actually
    // takes.
    y = py(26);

    // Paragraphs in 8 pt, one after the other, each as tall as its text.
    const QFont corpo = fontPixel(9.5);
    pt.setFont(corpo);
    // The gap after each paragraph is 0.6 of a body line, added to the measured height of its
    // text.
    const double interlinea = QFontMetricsF(corpo).lineSpacing() * 0.6;
    const auto paragrafo = [&](const QString &numero, const QString &testoParagrafo) {
        // A numbered clause gets a 7 mm column on the left for its bold number; the unnumbered
        // opening starts at the margin.
        const double rientro = numero.isEmpty() ? 0 : len(7);
        if (!numero.isEmpty()) {
            pt.setFont(fontPixel(9.5, true));
            pt.drawText(QRectF(sinistra, y, rientro, len(6)), Qt::AlignLeft | Qt::AlignTop, numero);
            // The body font must be restored here, because the number was drawn in bold and the
            // clause text after it must not be.
            pt.setFont(corpo);
        }
        // The box is as tall as the whole picture so that wrapping never stops early; the height
        // actually used is measured next.
        const QRectF box(sinistra + rientro, y, larghezza - rientro, img.height());
        // boundingRect, given the same box and flags as drawText, returns the height the wrapped
        // text occupies. Adding that height moves y to where the next paragraph starts.
        const QRectF usato = pt.boundingRect(box, Qt::AlignJustify | Qt::TextWordWrap, testoParagrafo);
        pt.drawText(box, Qt::AlignJustify | Qt::TextWordWrap, testoParagrafo);
        y += usato.height() + interlinea;
    };
    // The opening passes an empty number, so it gets neither an indent nor a number.
    paragrafo(QString(), kApertura);
    for (size_t i = 0; i < kClausole.size(); ++i)
        paragrafo(QString::number(i + 1) + QLatin1Char('.'), kClausole[i]);

    // The place and the date of signature, over which the contract prints them.
    const QFont riga = fontPixel(9);
    pt.setFont(riga);
    // The place and date lines have their baseline at 268.2 mm on paper. retro's txtLuogo and
    // txtData boxes start at 264.6 mm and are 4 mm tall, so they end at 268.6 mm and sit on these
    // lines.
    const double base = py(268.2);
    // The label box ends at 20.5 mm, just left of the line that starts at 21 mm, and is
    // right-aligned so "Luogo" ends beside the line.
    pt.drawText(QRectF(px(8), base - len(6), len(20.5 - 8), len(6)), Qt::AlignRight | Qt::AlignBottom,
                QStringLiteral("Luogo"));
    // The line runs from 21 to 78 mm, the same span as retro's txtLuogo box (x 21, width 57).
    pt.drawLine(QPointF(px(21), base), QPointF(px(78), base));
    pt.drawText(QRectF(px(79), base - len(6), len(87.5 - 79), len(6)), Qt::AlignRight | Qt::AlignBottom,
                QStringLiteral("data"));
    // The line runs from 88 to 115 mm, the span of retro's txtData box (x 88, width 27).
    pt.drawLine(QPointF(px(88), base), QPointF(px(115), base));

    // Signatures at the foot: the customer at the left, the company at the right.
    const double firma = py(272.5);
    // The captions are centred over each half at 272.5 mm: 14 to 90 mm for the customer and 120 to
    // 196 mm for the company.
    pt.drawText(QRectF(px(14), firma, len(90 - 14), len(6)), Qt::AlignHCenter | Qt::AlignTop,
                QStringLiteral("Firma del Cliente"));
    pt.drawText(QRectF(px(120), firma, len(196 - 120), len(6)), Qt::AlignHCenter | Qt::AlignTop,
                QStringLiteral("Firma del Locatore"));
    const double lineaFirma = py(283.5);
    // The signature lines lie at 283.5 mm, each inset 4 mm from both ends of its caption's span.
    pt.drawLine(QPointF(px(18), lineaFirma), QPointF(px(86), lineaFirma));
    pt.drawLine(QPointF(px(124), lineaFirma), QPointF(px(192), lineaFirma));
    // Ends the painter so that all drawing is on the image before it is returned.
    pt.end();
    return img;
}

report::Report retro()
{
    report::Report rep(QStringLiteral("Condizioni contrattuali"));
    report::Page &p = rep.addPage(report::Orientation::Portrait);
    // Margins are zeroed so that the rectangles below are measured from the paper's edge, in the
    // same millimetres that px and py convert.
    p.margins = QMarginsF(0, 0, 0, 0);
    // The picture is painted anew on every call to retro.
    p.addPicture(QStringLiteral("picPrivacy"), kRetroBox, condizioniGenerali())->keepAspect = true;
    // The placeholder texts show until riempiRetro writes the editor's values over them.
    auto *luogo = p.addText(QStringLiteral("txtLuogo"), QRectF(21, 264.6, 57, 4), QStringLiteral("Luogo firma contratto"));
    luogo->font = report::font(QStringLiteral("Arial"), 8);
    auto *data = p.addText(QStringLiteral("txtData"), QRectF(88, 264.6, 27, 4), QStringLiteral("gg/mm/aaaa"));
    data->font = report::font(QStringLiteral("Arial"), 8);
    return rep;
}

void riempiRetro(report::Report &rep, const TestoControllo &testoControllo)
{
    rep.setOrientation(report::Orientation::Portrait);
    // Only the place and the date change on the back, and both are trimmed.
    rep.setText(QStringLiteral("txtData"), text::trim(testoControllo(QStringLiteral("txtData"))));
    rep.setText(QStringLiteral("txtLuogo"), text::trim(testoControllo(QStringLiteral("txtLuogo"))));
}

// ---------------------------------------------------------------------------
// Privacy notice

namespace {

// Background of the title block and of the customer value boxes.
const QColor kBeige{0xF5, 0xF5, 0xDC};

// Ten paragraphs, joined with blank lines into the single wrapped txtInformativa box.
const std::array<QString, 10> kInformativa{
    QStringLiteral("Finalità del trattamento. I dati personali forniti dal Cliente sono trattati per la conclusione e "
                   "l'esecuzione dei contratti di noleggio, per la tenuta dell'archivio clienti e per la gestione dei "
                   "sistemi di pagamento concordati, nonché per consentire alle pubbliche autorità di inoltrare al "
                   "Cliente i verbali di contravvenzione al Codice della Strada."),
    QStringLiteral("Sistema di geolocalizzazione. Il veicolo noleggiato è dotato di un dispositivo di localizzazione "
                   "satellitare (GPS) che rileva: a) la posizione del veicolo, con la sua rappresentazione su mappa; "
                   "b) la velocità e le accelerazioni in caso di incidente; c) le statistiche di percorrenza "
                   "chilometrica."),
    QStringLiteral("Scopo del trattamento dei dati di localizzazione. Tali dati sono trattati per la tutela del "
                   "patrimonio aziendale e, in forma anonima, per finalità statistiche."),
    QStringLiteral("Finalità del sistema di localizzazione: 1) prevenzione di furti e di altri reati; 2) difesa da "
                   "richieste fraudolente di risarcimento danni; 3) prova della corretta esecuzione del servizio; 4) "
                   "esecuzione del contratto, compreso il calcolo dei chilometri eccedenti; 5) programmazione della "
                   "manutenzione del veicolo."),
    QStringLiteral("Conservazione. I dati sono conservati per cinque anni, salvo diversi obblighi di legge."),
    QStringLiteral("Basi giuridiche. Il trattamento si fonda sull'esecuzione del contratto, sull'adempimento di "
                   "obblighi di legge, sul legittimo interesse del Locatore alla tutela dei propri beni e sul consenso "
                   "del Cliente."),
    QStringLiteral("Modalità di accesso. I dati sono accessibili tramite programmi di società esterne specializzate e "
                   "possono essere conservati in centri di elaborazione dati situati anche al di fuori dell'Unione "
                   "Europea, con le garanzie previste dal Regolamento."),
    QStringLiteral("Comunicazione a terzi. I dati possono essere comunicati a enti pubblici, ad autorità giudiziarie e "
                   "di polizia, a compagnie di assicurazione e a società private che collaborano con il Locatore, per "
                   "le sole finalità sopra indicate."),
    QStringLiteral("Responsabili. Il Locatore è responsabile del trattamento; il fornitore del servizio di "
                   "localizzazione agisce quale responsabile del trattamento per conto del Locatore."),
    QStringLiteral("Diritti dell'interessato. Il Cliente può in ogni momento chiedere l'accesso ai propri dati, la loro "
                   "rettifica o cancellazione e la limitazione del trattamento, revocare il consenso prestato e "
                   "proporre reclamo all'Autorità Garante per la protezione dei dati personali."),
};

// A fixed text of the customer block (9 pt).
void dicitura(report::Page &p, const QString &nome, double x, double y, double w, const QString &t)
{
    // Every line of the customer block is 6 mm tall, and rows are placed 7 mm apart (43, 50, 57,
    // …), which leaves 1 mm between them.
    testo(p, nome, QRectF(x, y, w, 6), 9, false, t);
}

// A beige box for a value of the customer block (9 pt).
void valore(report::Page &p, const QString &nome, double x, double y, double w, bool centrato = false)
{
    // Value boxes start empty; riempiPrivacy fills them by name.
    auto *v = testo(p, nome, QRectF(x, y, w, 6), 9);
    v->fill = kBeige;
    if (centrato)
        v->alignment = Qt::AlignCenter;
}

} // namespace

const std::vector<CampoPrivacy> &campiPrivacy()
{
    // Built once and shared. The first name is read from the editor and the second is the box laid
    // out by informativaPrivacy: the editor's txtData fills txtDataSti and txtComuneNasc fills
    // txtLuogoNasc, while the other entries use the same name on both sides.
    static const std::vector<CampoPrivacy> campi{
        {QStringLiteral("txtNumContratto"), QStringLiteral("txtNumContratto")},
        {QStringLiteral("txtData"), QStringLiteral("txtDataSti")},
        {QStringLiteral("txtDitta"), QStringLiteral("txtDitta")},
        {QStringLiteral("txtCliente"), QStringLiteral("txtCliente")},
        {QStringLiteral("txtCodFisc"), QStringLiteral("txtCodFisc")},
        {QStringLiteral("txtDataNasc"), QStringLiteral("txtDataNasc")},
        {QStringLiteral("txtComuneNasc"), QStringLiteral("txtLuogoNasc")},
        {QStringLiteral("txtProvNasc"), QStringLiteral("txtProvNasc")},
        {QStringLiteral("txtPrivacy"), QStringLiteral("txtPrivacy")},
    };
    return campi;
}

report::Report informativaPrivacy()
{
    report::Report rep(QStringLiteral("Informativa Privacy"));
    report::Page &p = rep.addPage(report::Orientation::Portrait);

    // A 20 mm beige block behind the two title lines at 11 mm and 22 mm.
    riquadro(p, QStringLiteral("shpTitolo"), QRectF(10, 10, 190, 20), kBeige);
    auto *titolo = testo(p, QStringLiteral("titInformativa"), QRectF(10, 11, 190, 10), 14, true,
                         QStringLiteral("INFORMATIVA PER IL TRATTAMENTO DEI DATI PERSONALI"));
    titolo->alignment = Qt::AlignCenter;
    auto *sotto = testo(p, QStringLiteral("titGps"), QRectF(10, 22, 190, 6), 8, false,
                        QStringLiteral("CON NOTIFICAZIONE RIGUARDANTE L'UTILIZZO DI SISTEMI DI GEOLOCALIZZAZIONE (GPS)"));
    sotto->alignment = Qt::AlignCenter;
    p.addLine(QStringLiteral("linTitolo"), QPointF(10, 33), QPointF(200, 33));

    dicitura(p, QStringLiteral("titCliente"), 10, 36, 190,
             QStringLiteral("Ai sensi del Regolamento UE 2016/679 (GDPR), con la presente Informativa il Cliente:"));
    valore(p, QStringLiteral("txtCliente"), 10, 43, 118);
    dicitura(p, QStringLiteral("titDataNasc"), 130, 43, 27, QStringLiteral("data di nascita:"));
    valore(p, QStringLiteral("txtDataNasc"), 157, 43, 43, true);
    dicitura(p, QStringLiteral("titLuogoNasc"), 10, 50, 28, QStringLiteral("luogo di nascita:"));
    valore(p, QStringLiteral("txtLuogoNasc"), 38, 50, 66);
    dicitura(p, QStringLiteral("titProvNasc"), 105, 50, 10, QStringLiteral("prov."));
    valore(p, QStringLiteral("txtProvNasc"), 115, 50, 12, true);
    dicitura(p, QStringLiteral("titCodFisc"), 129, 50, 25, QStringLiteral("codice fiscale:"));
    valore(p, QStringLiteral("txtCodFisc"), 154, 50, 46);
    dicitura(p, QStringLiteral("titContratto"), 10, 57, 95,
             QStringLiteral("sottoscrittore del Contratto di noleggio senza conducente n."));
    valore(p, QStringLiteral("txtNumContratto"), 105, 57, 30, true);
    dicitura(p, QStringLiteral("titDataSti"), 137, 57, 30, QStringLiteral("stipulato in data:"));
    valore(p, QStringLiteral("txtDataSti"), 167, 57, 33, true);
    dicitura(p, QStringLiteral("titDitta"), 10, 64, 27, QStringLiteral("con il Locatore:"));
    valore(p, QStringLiteral("txtDitta"), 37, 64, 163);
    dicitura(p, QStringLiteral("titDichiara"), 10, 71, 190,
             QStringLiteral("dichiara di essere stato informato che i dati da lui forniti formano oggetto di "
                            "trattamento nel rispetto di detto Regolamento."));
    dicitura(p, QStringLiteral("titTitolare"), 10, 78, 82,
             QStringLiteral("Il Titolare del Trattamento, ai sensi della Legge, è"));
    valore(p, QStringLiteral("txtPrivacy"), 92, 78, 108);

    // 152 mm tall, from 88 to 240 mm, just above the place-and-date line at 242 mm.
    auto *corpo = testo(p, QStringLiteral("txtInformativa"), QRectF(10, 88, 190, 152), 9, false,
                        QStringList(kInformativa.begin(), kInformativa.end()).join(QStringLiteral("\n\n")));
    corpo->wordWrap = true;
    corpo->alignment = Qt::AlignLeft | Qt::AlignTop;

    // Left empty here; riempiPrivacy writes the place and date of signature into it.
    testo(p, QStringLiteral("txtData"), QRectF(10, 242, 190, 6), 10, true);
    p.addLine(QStringLiteral("linData"), QPointF(10, 249), QPointF(200, 249));

    const std::array<QString, 3> consenso{
        QStringLiteral("In qualità di Cliente, dichiaro di aver ricevuto l'Informativa che precede e, alla luca "
                       "dell'Informativa ricevuta, esprimo il consenso:"),
        QStringLiteral("1) al trattamento dei miei dati personali, inclusi quelli comunemente considerati come "
                       "categorie particolari di dati;"),
        QStringLiteral("2) alla comunicazione dei miei dati personali ad enti pubblici e società di natura privata per "
                       "le finalità indicate nell'Informativa."),
    };
    for (size_t i = 0; i < consenso.size(); ++i) {
        // Three 8 mm boxes at 251, 259 and 267 mm, named txtConsenso1 to txtConsenso3; the last
        // one ends at 275 mm, above the signature line at 278 mm.
        auto *t = testo(p, QStringLiteral("txtConsenso%1").arg(i + 1), QRectF(10, 251 + 8 * double(i), 190, 8), 8,
                        false, consenso[i]);
        t->wordWrap = true;
        t->alignment = Qt::AlignLeft | Qt::AlignTop;
    }
    testo(p, QStringLiteral("titFirma"), QRectF(70, 278, 130, 7), 11, true,
          QStringLiteral("FIRMA CLIENTE:  _______________________________________"));
    return rep;
}

void riempiPrivacy(report::Report &rep, const TestoControllo &edit)
{
    rep.setOrientation(report::Orientation::Portrait);
    // Each box in campiPrivacy gets the trimmed text of its editor control.
    for (const CampoPrivacy &c : campiPrivacy())
        rep.setText(c.oggetto, text::trim(edit(c.edit)));
    // Built from txtLuogoFirma and txtDataFirma as "place, date.", each trimmed; with both fields
    // empty the line prints ", .".
    rep.setText(QStringLiteral("txtData"), text::trim(edit(QStringLiteral("txtLuogoFirma"))) + QStringLiteral(", ")
                                               + text::trim(edit(QStringLiteral("txtDataFirma"))) + QLatin1Char('.'));
}

} // namespace contratti
