/*
 * Shared test fixture for the planner screens. SetUp creates the application screens and TearDown
 * lifts any injected write failure before destroying them. Helpers store a fleet in the vehicle
 * archive, open the chooser from the main menu and open a vehicle's planner for a year, then find
 * the planner file and a day control by name.
 */
#pragma once
// The planner's screens with a small fleet: the chooser, the planner, the
// main menu.
#include "app/frmAvvio.h"
#include "app/ui/Screens.h"
#include "common/RecordFile.h"
#include "planner/frmMenuCamere.h"
#include "planner/frmPlanning.h"
#include "planner/ui/PlannerGrid.h"
#include "support/TestSupport.h"

#include <vector>

namespace plannertest {

inline AutomezzoRecord veicolo(const QString &tipo, const QString &marca, const QString &modello, const QString &targa,
                               const QString &posti = QString(), const QString &alimentazione = QString())
{
    // The braces zero the record, so fields not passed stay empty.
    AutomezzoRecord r{};
    r.Tipo.set(tipo);
    r.Marca.set(marca);
    r.Modello.set(modello);
    r.Targa.set(targa);
    r.Posti.set(posti);
    r.Alimentazione.set(alimentazione);
    return r;
}

class PlannerScreens : public testsupport::RotalisTest
{
protected:
    void SetUp() override
    {
        RotalisTest::SetUp();
        createScreens();
    }
    void TearDown() override
    {
        recordfile::prova::ripristina();
        destroyScreens();
        RotalisTest::TearDown();
    }
    // Appends the records to the vehicle archive file. An ASSERT failure leaves this helper at
    // once, not the calling test.
    void flotta(const std::vector<AutomezzoRecord> &recs)
    {
        TypedRecordFile<AutomezzoRecord> f(autoparco::archivePath());
        ASSERT_TRUE(f.open());
        for (const auto &r : recs)
            ASSERT_TRUE(f.append(r));
    }
    // The main menu's seventh button.
    void apriScelta()
    {
        frmAvvio->show();
        frmAvvio->imgAppClick(7);
    }
    // Chooses the line that contains `plate` and presses "Apri" for `anno`.
    void apriPlanner(const QString &targa, const QString &anno)
    {
        apriScelta();
        auto *l = frmMenuCamere->lstRecords;
        // Every matching line is selected in turn, so the last match wins. The blank after the
        // plate stops "AB1" from matching "AB12".
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->text().contains(QStringLiteral("Targa: ") + targa + u' '))
                l->setCurrentRow(i);
        frmMenuCamere->txtAnnoFatture->setText(anno);
        frmMenuCamere->btnApriFattureClick();
    }
    QString planFile(const QString &targa, const QString &anno) const
    {
        // The same name format fileName produces, in the test folder.
        return file(QStringLiteral("Prenotazioni veicolo targa %1 anno %2.pln").arg(targa, anno));
    }
    GiornoControllo *giorno(const QString &name) const
    {
        // Looks up the day control by object name among all children of the grid.
        return frmPlanning->grid->findChild<GiornoControllo *>(name);
    }
};

} // namespace plannertest
