// Build step: writes the user guide "Guida.pdf" from the help pages of every
// window. Usage: rotalis_guida <path of the PDF>.
#include "app/ui/GuidaProgramma.h"
#include "platform/Fonts.h"
#include "platform/report/Guide.h"
#include "platform/report/Renderer.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    // No screen is needed to lay out and write a PDF.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "uso: rotalis_guida <Guida.pdf>\n");
        return 2;
    }
    installFontSubstitutes();
    if (!report::exportPdf(report::guideReport(sezioniGuida()), QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "rotalis_guida: impossibile scrivere %s\n", argv[1]);
        return 1;
    }
    return 0;
}
