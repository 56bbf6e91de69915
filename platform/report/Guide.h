#pragma once
// The user guide "Guida.pdf": the help pages of every screen gathered into
// one document. The first page holds the title and the contents (each
// section with the page it starts on); then each section starts on a page of
// its own with its title and its paragraphs, and a footer on every page.
// Built at build time by the guide tool (tools/CreaGuida.cpp) and installed
// beside the program.
#include "platform/report/Report.h"

#include <QString>

#include <vector>

namespace report {

struct GuideSection
{
    QString title; // as the help window shows it
    QString text;  // paragraphs joined by "\r\n\r\n", as the help window shows them
};

// The guide's title, on its first page and as the PDF's title.
QString guideTitle();

// The guide of these sections, in the order given.
Report guideReport(const std::vector<GuideSection> &sections);

// The contents line of a section: its number, its title and its first page.
QString contentsLine(int number, const QString &title, int page);

} // namespace report
