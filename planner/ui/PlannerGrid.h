#pragma once
// The year grid of the planner: twelve rows of months, one cell per day of
// a leap year (366), painted from the days the planner holds. A day is shown
// booked (red) when its text is not blank and free (violet) when it is.
//
// Each day also has three named objects, children of the grid, that answer
// for its free picture (libMmm_DD), its booked picture (occMmm_DD) and its
// hidden text (memMmm_DD); they hold no state of their own: what they say
// comes from the same days the grid is painted from.
#include "planner/PlannerFile.h"

#include <QObject>
#include <QPixmap>
#include <QWidget>

#include <array>

class PlannerGrid;

class GiornoControllo : public QObject
{
    Q_OBJECT
public:
    enum class Tipo { Libero, Occupato, Testo };
    GiornoControllo(PlannerGrid *grid, Tipo tipo, int slot);

    Tipo tipo() const { return m_tipo; }
    int slot() const { return m_slot; }
    // The free picture is visible on a free day, the booked one on a booked
    // day; the text label is never visible.
    bool isVisible() const;
    // The day's text (memMmm_DD) or the day's number (the pictures).
    QString text() const;
    // A click on either picture opens the day (nothing for the text label).
    void click();

private:
    PlannerGrid *m_grid;
    Tipo m_tipo;
    int m_slot;
};

class PlannerGrid : public QWidget
{
    Q_OBJECT
public:
    // `anno` outlives the grid (it belongs to the planner window).
    PlannerGrid(const planner::Anno &anno, QWidget *parent);

    const planner::Anno &anno() const { return m_anno; }
    // Where a day and a month title lie, in the grid's coordinates.
    static QRect cellRect(int slot);
    static QRect titleRect(int mese);
    // The day under the point, or -1.
    int slotAt(const QPoint &p) const;
    // Repaints one day, or every day.
    void aggiornaGiorno(int slot) { update(cellRect(slot)); }
    void aggiornaTutto() { update(); }

    void cliccaGiorno(int slot) { emit giornoCliccato(slot); }

    QSize sizeHint() const override { return QSize(962, 490); }

signals:
    void giornoCliccato(int slot);
    // The pointer moved over a day (true) or over the background (false).
    void puntatore(bool suGiorno);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    const planner::Anno &m_anno;
    int m_premuto = -1;
    std::array<QPixmap, 31> m_liberi, m_occupati;
    std::array<QPixmap, 12> m_titoli;
};
