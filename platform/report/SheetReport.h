#pragma once
// The caption-and-value sheet shared by the one-page documents of the
// archives (customer sheet, tariff card, booking card): A4 portrait, margins
// of 10 mm, from the top:
//
//   imgLogo       picture, top left (a folder drawn by the program unless the
//                 caller sets another image)
//   txtTitolo     Arial 16 pt, white on dark orange, centred, beside the picture
//   linSepara01   line under the heading
//   titCampoNN    caption cells (NN = 01 .. rows), Arial 9 pt, white on teal
//   txtCampoNN    value cells beside them, Arial 10 pt, black, one line each,
//                 cut at the cell's edge
//   linSepara02   line above the footer
//   txtCalce      footer, Arial 10 pt, white on dark orange, centred
//
// All texts start empty; the document fills them by name:
//
//     report::Report rep = report::sheetReport(QStringLiteral("Scheda informativa"), 24);
//     rep.setText(QStringLiteral("txtTitolo"), QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"));
//     rep.setText(QStringLiteral("titCampo01"), QStringLiteral("Cognome e nome:"));
//     rep.setText(QStringLiteral("txtCampo01"), cognome + u' ' + nome);
//     ...
//     rep.setText(QStringLiteral("txtCalce"), report::printedAtText());
//
// A document with more on its page (the booking card's fixed paragraphs and
// signature) adds its own objects to rep.page(0) below sheetRowsBottom(rows).
#include "platform/report/Report.h"

#include <QImage>
#include <QLineF>
#include <QRectF>

#include <utility>
#include <vector>

namespace report {

// Colours of the sheets.
inline const QColor kDarkOrange{0xFF, 0x8C, 0x00};
inline const QColor kTeal{0x00, 0x80, 0x80};

// Where the objects of a sheet stand (millimetres on the paper). Row n
// (1-based) has its top at rowsTop + (n - 1) x rowPitch; its caption cell
// starts at captionLeft, its value cell at valueLeft. A document whose form
// gives its own measures (the article sheet) passes them; the others use
// sheetLayout().
struct SheetLayout
{
    QRectF logo;
    QRectF title;
    QLineF line1;
    double rowsTop = 0;
    double rowPitch = 0;
    double rowHeight = 0;
    double captionLeft = 0;
    double captionWidth = 0;
    double valueLeft = 0;
    double valueWidth = 0;
    QLineF line2;
    QRectF footer;

    QRectF captionRect(int row) const;
    QRectF valueRect(int row) const;
};
// The shared layout of the sheets.
const SheetLayout &sheetLayout();

Report sheetReport(const QString &reportName, int rows, const SheetLayout &layout = sheetLayout());
// A sheet filled at once: the title, one caption and value per row (01, 02,
// ...) and the footer "Stampa eseguita in data ...".
Report sheetReport(const QString &reportName, const QString &title,
                   const std::vector<std::pair<QString, QString>> &rows, const SheetLayout &layout = sheetLayout());

// Where row `row` (1-based) of a sheet of the shared layout lies: its value
// cell; the caption cell has the same top and height at the left margin.
QRectF sheetValueRect(int row);
QRectF sheetCaptionRect(int row);
// The bottom of the last of `rows` rows (mm from the top of the paper).
double sheetRowsBottom(int rows);
// Top of the footer line `linSepara02` (objects added to a sheet stay above it).
double sheetFooterTop();

// The folder picture of the sheets' heading.
QImage folderPicture();

} // namespace report
