#pragma once
// The help pages of every window, as each window's "Guida" shows them: the
// sections of the user guide "Guida.pdf" (platform/report/Guide.h), one per
// screen, in the order of the main menu. Windows that share one help page
// (the three booking summaries, the planner chooser and the planner, the
// quote year chooser and the quote editor) share its section.
#include "platform/report/Guide.h"

#include <QStringList>

#include <vector>

struct PaginaGuida
{
    QStringList finestre; // the window classes that show it ("TfrmClienti")
    report::GuideSection sezione;
};

std::vector<PaginaGuida> pagineGuida();

// The sections of the guide, in order.
std::vector<report::GuideSection> sezioniGuida();
