#pragma once
// Door 18, "Schaltung": a circuit of two switches, gates and two lamps. For
// each of the four switch settings the player writes 1 for a lit lamp and 0
// for a dark one into a small table; empty cells count as 0.
//
// The table is a string grid: the first two columns and the first row are
// fixed headers, the other eight cells are edited in place, Tab walks through
// them (and on from the last one to the check button), and Enter while typing
// in a cell takes the text and checks at once.
#include "riddles/riddlewindow.h"

#include <QPointer>
#include <QTableWidget>

class SwitchTable : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int kFixedCols = 2;
    static constexpr int kFixedRows = 1;

    SwitchTable(QWidget *parent, const QRect &geometry);

    // Cells are addressed as (column, row), both from 0.
    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString &text);
    static bool isFixed(int col, int row) { return col < kFixedCols || row < kFixedRows; }
    // What a screen reader calls a cell: a column's head ("Lampe oben"), a
    // switch's state ("Schalter unten: aus"), or an entry cell by its row
    // and column ("oben ein, unten aus, Lampe oben"; it adds what the cell holds).
    static QString cellName(int col, int row);

    // A cell being typed into holds its old text until the editor closes;
    // this gives the cell the typed text at once.
    void commitOpenEditor();
    bool isEditing() const { return openEditor_ != nullptr; }

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool focusNextPrevChild(bool next) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    // Tab past the last entry cell, or Shift+Tab before the first, leaves the table.
    bool tabLeaves(bool next) const;

    friend class SwitchTableDelegate;
    QPointer<QWidget> openEditor_;
};

class TForm8 : public riddles::RiddleWindow {
    Q_OBJECT
public:
    static constexpr int kDoor = 18;
    TForm8();

    // The eight entries in reading order: lamps "oben" and "unten" of the rows
    // ein/ein, ein/aus, aus/ein, aus/aus.
    static bool isAccepted(const QStringList &entries);
    // The entry cells in reading order.
    static QList<QPoint> entryCells();

    SwitchTable *grid() const { return sg1_; }
    void Button1Click();

protected:
    void formActivate() override;

private:
    SwitchTable *sg1_;
};
