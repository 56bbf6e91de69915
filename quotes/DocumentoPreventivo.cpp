/*
 * Lays out the printed quote and fills it. documento() builds one fixed page, measured in
 * millimetres, through intestazione, articoli, totali and veicolo; each of them adds named boxes,
 * rules and text objects. compila() later sets the texts of those objects by name from the
 * editor's controls, which it reads through the given function and trims. The layout and the
 * filling meet only through object names, so a renamed object must be renamed in both. The
 * remaining functions give the PDF path and the messages shown after exporting or printing.
 */
#include "quotes/DocumentoPreventivo.h"

#include "common/ModuloStampa.h"
#include "common/Text.h"
#include "platform/ProgramFolder.h"
#include "quotes/SchedaPreventivo.h"

namespace preventivi {

namespace {

using modulo::linea;
using modulo::mm;
using modulo::riquadro;

// Background of the TOT. PREVENTIVO caption, which is set apart from the lavender captions of the
// other totals.
const QColor kArancio{0xFF, 0xA5, 0x00};

// The top of item line r is kRigaArticoli + r * kPassoRiga mm; for example, index 9 sits at 88 +
// 45 = 133.
constexpr double kRigaArticoli = 88;  // top of item line 01
constexpr double kPassoRiga = 5;      // from one item line to the next
// Less than kPassoRiga, so the texts of adjacent lines leave 0.5 mm between them.
constexpr double kAltezzaRiga = 4.5;

// Shortcut over modulo::testo that takes a Latin-1 name and millimetre coordinates, with 8-point
// regular text by default; an empty contenuto gives a text that compila fills later.
report::TextObject *testo(report::Page &p, const char *nome, double x, double y, double w, double h,
                          double punti = 8, bool grassetto = false, const QString &contenuto = QString())
{
    return modulo::testo(p, QString::fromLatin1(nome), mm(x, y, w, h), punti, grassetto, contenuto);
}

// A caption of the item table or of the totals strip.
report::TextObject *titolo(report::Page &p, const char *nome, double x, double y, double w, double h,
                           const QString &contenuto, bool grassetto, const QColor &fondo = Qt::transparent)
{
    auto *t = testo(p, nome, x, y, w, h, 8, grassetto, contenuto);
    t->alignment = Qt::AlignCenter;
    t->fill = fondo;
    return t;
}

void intestazione(report::Page &p)
{
    riquadro(p, QStringLiteral("shpGabbia"), mm(1, 1, 188, 275));
    // The two lavender boxes sit behind texts placed inside them: the number and date at 4.5 and
    // 9.5 within 3..15, and the payment, bank and IBAN lines at 60, 65 and 70 within 58..75.
    riquadro(p, QStringLiteral("shpNumFatt"), mm(84, 3, 103, 12), modulo::kLavanda);
    riquadro(p, QStringLiteral("shpBanca"), mm(84, 58, 103, 17), modulo::kLavanda);
    linea(p, QStringLiteral("linNote"), 3, 75, 84, 75);
    // This rect is only a placeholder; compila replaces it with a rect sized to the logo's
    // proportions.
    p.addPicture(QStringLiteral("imgLogo"), mm(3, 4, 77, 38))->keepAspect = true;

    testo(p, "titSpettabile", 84, 17, 77, 5, 8, false, QStringLiteral("Spettabile"));
    testo(p, "titRiferimenti", 84, 48, 100, 5, 8, false, QStringLiteral("Riferimenti:"));

    // Texts created without content are the ones compila fills; the tit... texts carry fixed
    // captions.
    testo(p, "txtNumFatt", 87, 4.5, 97, 4, 9, true);
    testo(p, "txtData", 87, 9.5, 97, 4, 9);
    testo(p, "txtDitta", 3, 46, 77, 5, 9);
    testo(p, "txtViaDitta", 3, 50.5, 77, 5, 9);
    testo(p, "txtCittaDitta", 3, 55, 77, 5, 9);
    testo(p, "txtIvaDitta", 3, 59.5, 77, 5);
    testo(p, "txtLibero01", 3, 65, 77, 4);
    testo(p, "txtLibero02", 3, 69.5, 77, 4);
    testo(p, "txtCliente", 84, 23, 103, 5, 9, true);
    testo(p, "txtViaCliente", 84, 27.5, 103, 5, 9, true);
    testo(p, "txtCittaCliente", 84, 32, 103, 5, 9, true);
    testo(p, "txtIvaCliente", 84, 38, 103, 5);
    testo(p, "txtCodFiscCliente", 84, 42.5, 103, 5);
    testo(p, "txtRiferimenti", 84, 52.5, 103, 5);
    testo(p, "txtPagamento", 86, 60, 98, 5);
    testo(p, "txtBanca", 86, 65, 98, 5);
    testo(p, "txtIban", 86, 70, 98, 5);
    // Only the notes are set left-aligned and vertically centred here; the other header texts keep
    // the alignment that modulo::testo gives.
    testo(p, "txtNote", 3, 76, 184, 4)->alignment = Qt::AlignLeft | Qt::AlignVCenter;
}

// The six columns of the item table: caption, the rule at its right, the
// controls' prefix, x and width of the texts, alignment.
struct ColonnaTabella
{
    // Name of the caption's text object; testo holds the caption that is shown.
    const char *titolo;
    const char *testo;
    const char *regola; // the vertical rule after the column (none after the last)
    double regolaX;
    // Index into colonne(); that entry's prefisso names this column's line texts.
    Colonna colonna;
    // Left edge and width in mm, shared by the caption and every line text of the column.
    double x, w;
    Qt::Alignment allineamento;
};

// Ordered left to right. Each rule falls between its column's right edge and the next column's x:
// Quant. ends at 4 + 13 = 17, its rule is at 18, and Tipo tariffa starts at 19.
const ColonnaTabella kColonneTabella[] = {
    {"titQuant", "Quant.", "linSepara06", 18, rQuant, 4, 13, Qt::AlignHCenter},
    {"titCodice", "Tipo tariffa", "linSepara05", 59, rCodice, 19, 39, Qt::AlignLeft},
    {"titDesc", "Descrizione", "linSepara07", 136, rDesc, 60, 75, Qt::AlignLeft},
    {"titPrezzo", "Prezzo", "linSepara09", 155, rPrezzo, 137, 17, Qt::AlignRight},
    {"titPercSconto", "% Sc.", "linSepara08", 168, rSconto, 156, 11, Qt::AlignHCenter},
    {"titImporto", "Imp. tot.", nullptr, 0, rImporto, 169, 17.2, Qt::AlignRight},
};

void articoli(report::Page &p)
{
    // The box runs from 81.5 to 238.5 mm. The caption row sits above linSepara01 at 87, and the
    // lines start at 88.
    riquadro(p, QStringLiteral("shpArticoli"), mm(3, 81.5, 184, 157));
    linea(p, QStringLiteral("linSepara01"), 3, 87, 187, 87);
    for (const ColonnaTabella &c : kColonneTabella) {
        titolo(p, c.titolo, c.x, 82.5, c.w, 4, QString::fromUtf8(c.testo), true);
        // The last column gets no rule, because the box's own right edge closes it.
        if (c.regola)
            linea(p, QString::fromLatin1(c.regola), c.regolaX, 81.5, c.regolaX, 81.5 + 157);
    }
    for (int riga = 0; riga < kRighePreventivo; ++riga) {
        const double y = kRigaArticoli + riga * kPassoRiga;
        for (const ColonnaTabella &c : kColonneTabella) {
            // Each name comes from nomeRiga with the column's prefix and the line index, and
            // compila sets these same names.
            auto *t = modulo::testo(p, nomeRiga(colonne()[c.colonna].prefisso, riga), mm(c.x, y, c.w, kAltezzaRiga), 8);
            t->alignment = c.allineamento | Qt::AlignVCenter;
        }
    }
}

void totali(report::Page &p)
{
    riquadro(p, QStringLiteral("shpRiepilogo"), mm(3, 240, 184, 9.5));
    linea(p, QStringLiteral("linSepara02"), 3, 244.5, 187, 244.5);
    // X positions of the five rules that split the strip into six cells; each caption starts 0.2
    // mm to the right of its rule, for example 35.2 after 35.
    const double regole[] = {35, 57.2, 89.6, 122.6, 155};
    for (int i = 0; i < 5; ++i)
        linea(p, QStringLiteral("linSepara%1").arg(10 + i), regole[i], 240, regole[i], 249.6);

    titolo(p, "titTotImponibile", 3.2, 240.1, 31.6, 4.2, QStringLiteral("TOT. IMPONIBILE"), false, modulo::kLavanda);
    titolo(p, "titPercIva", 35.2, 240.1, 21.6, 4.2, QStringLiteral("% IVA"), false, modulo::kLavanda);
    titolo(p, "titTotImposta", 57.4, 240.1, 31.8, 4.2, QStringLiteral("TOT. IMPOSTA"), false, modulo::kLavanda);
    titolo(p, "titTotIva", 89.8, 240.1, 32.4, 4.2, QStringLiteral("TOT. IVA INCLUSA"), false, modulo::kLavanda);
    titolo(p, "titTotEsente", 122.8, 240.1, 31.8, 4.2, QStringLiteral("TOT. ESENTE"), false, modulo::kLavanda);
    titolo(p, "titTotFattura", 155.2, 240.1, 31.8, 4.2, QStringLiteral("TOT. PREVENTIVO"), true, kArancio);

    // The four amounts share a width and are right-aligned; the VAT rate is centred and the grand
    // total is bold.
    const std::pair<const char *, double> importi[] = {
        {"txtTotImponibile", 4}, {"txtTotImposta", 58.2}, {"txtTotIva", 91}, {"txtTotEsente", 123.8}};
    for (const auto &[nome, x] : importi)
        testo(p, nome, x, 245.4, 29.6, 3.8)->alignment = Qt::AlignRight | Qt::AlignVCenter;
    testo(p, "txtPercIva", 35.8, 245, 20.5, 3.8)->alignment = Qt::AlignCenter;
    testo(p, "txtTotFattura", 156, 245.4, 29.6, 3.8, 8, true)->alignment = Qt::AlignRight | Qt::AlignVCenter;
}

void veicolo(report::Page &p)
{
    // Two rules split the vehicle box into three rows and a rule at 95 splits it into two columns,
    // which gives six cells of one text each.
    riquadro(p, QStringLiteral("shpDatiVeicolo"), mm(3, 251, 184, 17));
    linea(p, QStringLiteral("linSepara03"), 3, 257, 187, 257);
    linea(p, QStringLiteral("linSepara04"), 3, 262.5, 187, 262.5);
    linea(p, QStringLiteral("linSepara15"), 95, 251, 95, 268);
    testo(p, "txtVeicolo", 5, 252, 88, 4);
    testo(p, "txtColore", 5, 258, 88, 4);
    testo(p, "txtAlimentazione", 5, 263.4, 88, 4);
    testo(p, "txtMarca", 97, 252, 88, 4);
    testo(p, "txtImmatricolazione", 97, 258, 88, 4);
    testo(p, "txtTarga", 97, 263.4, 88, 4);

    // Fixed footer lines in 6-point text, which compila never changes.
    testo(p, "titPrivacy", 3, 269, 194, 3.5, 6, false,
          QStringLiteral("I dati personali del Cliente saranno trattati nel rispetto della normativa sulla privacy "
                         "esclusivamente per l'erogazione del servizio e non saranno forniti a terzi."));
    testo(p, "titConai", 3, 272.5, 183, 3.2, 6, false, QStringLiteral("CONTRIBUTI CONAI E SIAE ASSOLTI OVE DOVUTO."));
}

// The logo scaled into the box with its proportions, at the box's top-left corner.
QRectF riquadroLogo(const QRectF &box, const QImage &logo)
{
    // A null image or one with no size falls back to the whole box.
    if (logo.isNull() || logo.width() <= 0 || logo.height() <= 0)
        return box;
    QSizeF s(logo.width(), logo.height());
    // Example: a 400 × 100 logo scales into 77 × 38 as 77 × 19.25, anchored at the box's top-left,
    // with empty space left below it.
    s.scale(box.size(), Qt::KeepAspectRatio);
    return QRectF(box.topLeft(), s);
}

} // namespace

report::Report documento()
{
    report::Report rep(QStringLiteral("Preventivo"));
    report::Page &p = rep.addPage(report::Orientation::Portrait);
    intestazione(p);
    articoli(p);
    totali(p);
    veicolo(p);
    return rep;
}

void compila(report::Report &rep, const std::function<QString(const QString &nome)> &controllo, const QImage &logo)
{
    // Every control's text is trimmed before it is printed.
    const auto t = [&](const char *nome) { return text::trim(controllo(QString::fromLatin1(nome))); };
    const auto s = [](const char *testo) { return QString::fromUtf8(testo); };
    const auto scrivi = [&](const char *oggetto, const QString &testo) {
        rep.setText(QString::fromLatin1(oggetto), testo);
    };
    // A line printed only when its value is there.
    const auto seDato = [&](const char *prefisso, const char *nome) {
        const QString v = t(nome);
        // Example: an empty customer VAT number prints nothing at all, rather than a bare "P.IVA:
        // ".
        return v.isEmpty() ? QString() : s(prefisso) + v;
    };

    rep.setOrientation(report::Orientation::Portrait);
    // Acts only when the report has imgLogo; the rect is recomputed from mm(3, 4, 77, 38), the box
    // that intestazione gave the logo.
    if (report::PictureObject *img = rep.picture(QStringLiteral("imgLogo"))) {
        img->rect = riquadroLogo(mm(3, 4, 77, 38), logo);
        img->image = logo;
    }

    scrivi("txtNumFatt", s("Preventivo n. ") + t("txtNumFatt"));
    scrivi("txtData", s("Data emissione:  ") + t("txtData"));
    scrivi("txtDitta", t("txtDitta"));
    scrivi("txtViaDitta", t("txtViaDitta"));
    // CAP, city and province go on one line, each part trimmed but joined by single spaces, so an
    // empty part still leaves its space.
    scrivi("txtCittaDitta", t("txtCapDitta") + u' ' + t("txtCittaDitta") + u' ' + t("txtProvDitta"));
    scrivi("txtIvaDitta", s("P.IVA: ") + t("txtIvaDitta") + s("  C.F. ") + t("txtCodFiscDitta"));
    scrivi("txtLibero01", t("txtLibero01"));
    scrivi("txtLibero02", t("txtLibero02"));
    scrivi("txtCliente", t("txtCliente"));
    scrivi("txtViaCliente", t("txtViaCliente"));
    scrivi("txtCittaCliente", t("txtCapCliente") + u' ' + t("txtCittaCliente") + u' ' + t("txtProvCliente"));
    scrivi("txtCodFiscCliente", seDato("C.F. ", "txtCodFiscCliente"));
    scrivi("txtIvaCliente", seDato("P.IVA: ", "txtIvaCliente"));
    scrivi("txtRiferimenti", t("txtRiferimenti"));
    scrivi("txtPagamento", s("Pagamento: ") + t("txtPagamento"));
    scrivi("txtBanca", s("Banca d'appoggio: ") + t("txtBanca"));
    scrivi("txtIban", s("IBAN: ") + t("txtIban"));
    scrivi("txtNote", s("Note: ") + t("txtNote"));

    // Each item line's texts receive the control of the same name, trimmed, with no caption added.
    for (int riga = 0; riga < kRighePreventivo; ++riga)
        for (const DescrizioneColonna &c : colonne()) {
            const QString nome = nomeRiga(c.prefisso, riga);
            rep.setText(nome, text::trim(controllo(nome)));
        }

    // The six totals are copied as they stand, and each object has the same name as its control.
    for (const char *totale :
         {"txtTotImponibile", "txtPercIva", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura"})
        scrivi(totale, t(totale));

    // The vehicle values come from the mem... controls, and each value's printed caption is added
    // here rather than in the layout.
    scrivi("txtVeicolo", s("Tipo veicolo:  ") + t("memVeicolo"));
    scrivi("txtMarca", s("Classe:  ") + t("memMarca"));
    scrivi("txtColore", s("Ritiro:  ") + t("memColore"));
    scrivi("txtImmatricolazione", s("Riconsegna:  ") + t("memImmatricolazione"));
    scrivi("txtAlimentazione", s("Alimentazione:  ") + t("memAlimentazione"));
    scrivi("txtTarga", s("Posti:  ") + t("memTarga"));
}

QString percorsoPdf()
{
    return platform::programFile(QStringLiteral("Preventivo.pdf"));
}

QString domandaApriPdf()
{
    return QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?");
}

QString avvisoPdf()
{
    return QStringLiteral("Attenzione: non è stato possibile salvare il preventivo in formato PDF.\n\r\n\r"
                          "Accertarsi che il file Preventivo.pdf non sia già aperto e di possedere i "
                          "privilegi di scrittura nella cartella di installazione del programma.");
}

QString avvisoStampa()
{
    return QStringLiteral("Attenzione: la stampa del preventivo non è andata a buon fine.\n\r\n\r"
                          "Si consiglia di controllare le impostazioni della stampante.");
}

} // namespace preventivi
