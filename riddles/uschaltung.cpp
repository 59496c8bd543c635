#include "riddles/uschaltung.h"

#include "riddles/lenient.h"
#include "ui/accessibleparts.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {
const QString kConfirmation = QStringLiteral("Die Aufgabe ist korrekt gelöst!");
// The picture in words, as it is drawn from left to right: which gates each
// lamp hangs on, not which lamps light.
const QString kCircuitInWords = QStringLiteral(
    "Das Bild zeigt die Schaltung von links nach rechts. Links ein oberer und ein unterer Schalter, jeder ein "
    "Taster zwischen Plus und seiner Leitung. Beide Leitungen führen auf ein UND-Glied, einen Kasten mit „&“; "
    "dahinter ein Inverter, ein Kasten mit „1“ und einem Kreis am Ausgang, der die obere Lampe schaltet. "
    "Darunter führt die Leitung des oberen Schalters über einen Inverter auf ein zweites UND-Glied, dessen "
    "anderer Eingang die Leitung des unteren Schalters ist. Darunter führt die Leitung des unteren Schalters "
    "über einen Inverter auf ein drittes UND-Glied, dessen anderer Eingang die Leitung des oberen Schalters ist. "
    "Die Ausgänge des zweiten und des dritten UND-Glieds führen auf ein ODER-Glied, einen Kasten mit „≥1“, das "
    "die untere Lampe schaltet. Die andere Seite jeder Lampe liegt an Masse.");

// Upper lamp = NOT (upper AND lower), lower lamp = upper XOR lower, switch by
// switch: ein/ein, ein/aus, aus/ein, aus/aus.
const QList<QList<int>> kAccepted = {{0, 0, 1, 1, 1, 1, 1, 0}};

constexpr int kColWidth = 72;
constexpr int kRowHeight = 24;
constexpr int kGridLine = 1;
constexpr int kRows = 5;
constexpr int kCols = 4;
constexpr ui::TColor kFixedColor = ui::bgr(240, 240, 240);
constexpr int kTextIndent = 2;

struct HeaderText {
    int col;
    int row;
    const char *text;
};
// In the order they are written.
const HeaderText kHeaders[] = {
    {0, 0, "oben"}, {1, 0, "unten"}, {2, 0, "oben"}, {3, 0, "unten"}, {0, 1, "ein"}, {1, 1, "ein"},
    {0, 2, "ein"},  {1, 2, "aus"},   {0, 3, "aus"},  {1, 3, "ein"},   {0, 4, "aus"}, {1, 4, "aus"},
};

const QString kHint = QStringLiteral("0 für Lampe aus, 1 für Lampe ein eintragen.");

QString headerText(int col, int row)
{
    for (const HeaderText &h : kHeaders)
        if (h.col == col && h.row == row)
            return QString::fromUtf8(h.text);
    return {};
}

// What a screen reader calls the columns ("Schalter oben", "Lampe unten")
// and the rows (the switch setting, "oben ein, unten aus").
QString columnName(int col)
{
    return (col < SwitchTable::kFixedCols ? QStringLiteral("Schalter ") : QStringLiteral("Lampe ")) + headerText(col, 0);
}

QString rowName(int row)
{
    if (row < SwitchTable::kFixedRows)
        return QStringLiteral("Kopfzeile");
    return headerText(0, 0) + QLatin1Char(' ') + headerText(0, row) + QStringLiteral(", ") + headerText(1, 0) +
           QLatin1Char(' ') + headerText(1, row);
}

// A cell tells a screen reader what it is and, for an entry cell, what it
// holds ("oben ein, unten aus, Lampe oben: 1", or "leer").
class SwitchCell : public QTableWidgetItem {
public:
    SwitchCell(int col, int row) : col_(col), row_(row) {}

    QVariant data(int role) const override
    {
        const bool fixed = SwitchTable::isFixed(col_, row_);
        if (role == Qt::AccessibleTextRole) {
            const QString name = SwitchTable::cellName(col_, row_);
            if (fixed)
                return name;
            const QString shown = text();
            return name + QStringLiteral(": ") + (shown.isEmpty() ? QStringLiteral("leer") : shown);
        }
        if (role == Qt::AccessibleDescriptionRole && !fixed)
            return kHint;
        return QTableWidgetItem::data(role);
    }

private:
    int col_, row_;
};

const QStringList kStory = {
    QStringLiteral("Als der Weihnachtsmann seinen Computer genauer betrachtet, stellt er fest,"),
    QStringLiteral("dass immer wieder eine solche Schaltung auftritt."),
    QStringLiteral("Welche Lampen leuchten, wenn die linken Schalter gedrückt werden?"),
};
} // namespace

// Draws the fixed cells as headers (they are disabled, so Tab passes them by,
// but must not look disabled) and remembers the editor that is open.
class SwitchTableDelegate : public QStyledItemDelegate {
public:
    explicit SwitchTableDelegate(SwitchTable *table) : QStyledItemDelegate(table), table_(table) {}

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (!SwitchTable::isFixed(index.column(), index.row())) {
            QStyledItemDelegate::paint(p, option, index);
            return;
        }
        p->save();
        p->fillRect(option.rect, ui::toQColor(kFixedColor));
        p->setPen(table_->palette().color(QPalette::Active, QPalette::WindowText));
        p->setFont(option.font);
        p->drawText(option.rect.adjusted(kTextIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                    index.data().toString());
        p->restore();
    }

    // The field typed into lies over its cell but belongs to the table's
    // parent: Qt's table does not count a field inside it among its parts, so
    // a screen reader took the field for a dead object and said nothing.
    QWidget *createEditor(QWidget *, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(table_->parentWidget(), option, index);
        if (auto *line = qobject_cast<QLineEdit *>(editor))
            ui::keepFirstLine(line);
        if (editor)
            editor->setAccessibleName(SwitchTable::cellName(index.column(), index.row()));
        table_->openEditor_ = editor;
        return editor;
    }

    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override
    {
        QStyledItemDelegate::updateEditorGeometry(editor, option, index);
        editor->move(table_->viewport()->mapTo(editor->parentWidget(), editor->pos()));
    }

    void destroyEditor(QWidget *editor, const QModelIndex &index) const override
    {
        if (table_->openEditor_ == editor)
            table_->openEditor_ = nullptr;
        QStyledItemDelegate::destroyEditor(editor, index);
    }

private:
    SwitchTable *table_;
};

SwitchTable::SwitchTable(QWidget *parent, const QRect &geometry) : QTableWidget(kRows, kCols, parent)
{
    setGeometry(geometry);
    setFrameShape(QFrame::NoFrame);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // A section holds its cell and the grid line after it.
    for (QHeaderView *h : {horizontalHeader(), verticalHeader()}) {
        h->setMinimumSectionSize(1);
        h->setSectionResizeMode(QHeaderView::Fixed);
    }
    horizontalHeader()->setDefaultSectionSize(kColWidth + kGridLine);
    verticalHeader()->setDefaultSectionSize(kRowHeight + kGridLine);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAutoScroll(false);
    setShowGrid(true);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Typing, F2 or a double click opens a cell. A click on the chosen cell
    // does not: Qt would open it only after the double-click time, dropping
    // whatever the player typed right after the click.
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::DoubleClicked);
    setTabKeyNavigation(true);
    setItemDelegate(new SwitchTableDelegate(this));

    // The headers stay hidden; a screen reader reads them as the columns'
    // and rows' names.
    QStringList columns, rows;
    for (int col = 0; col < kCols; ++col)
        columns << columnName(col);
    for (int row = 0; row < kRows; ++row)
        rows << rowName(row);
    setHorizontalHeaderLabels(columns);
    setVerticalHeaderLabels(rows);
    setAccessibleName(QStringLiteral("Schalter und Lampen"));
    setAccessibleDescription(kHint);

    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kCols; ++col) {
            auto *item = new SwitchCell(col, row);
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            item->setFlags(isFixed(col, row) ? Qt::NoItemFlags
                                             : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
            setItem(row, col, item);
        }
    }
    setCurrentCell(kFixedRows, kFixedCols);
}

QString SwitchTable::cellName(int col, int row)
{
    if (row < kFixedRows)
        return columnName(col);
    if (col < kFixedCols)
        return columnName(col) + QStringLiteral(": ") + headerText(col, row);
    return rowName(row) + QStringLiteral(", ") + columnName(col);
}

QString SwitchTable::cell(int col, int row) const { return item(row, col)->text(); }

void SwitchTable::setCell(int col, int row, const QString &text) { item(row, col)->setText(text); }

void SwitchTable::commitOpenEditor()
{
    // Only the text is taken: the editor closes on its own, as Enter and a
    // click elsewhere close it.
    if (QWidget *editor = openEditor_)
        commitData(editor);
}

void SwitchTable::keyPressEvent(QKeyEvent *e)
{
    // Enter belongs to the window's check button, whether a cell is being
    // typed into or not.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->ignore();
        return;
    }
    QTableWidget::keyPressEvent(e);
}

bool SwitchTable::tabLeaves(bool next) const
{
    return next ? currentRow() == kRows - 1 && currentColumn() == kCols - 1
                : currentRow() == kFixedRows && currentColumn() == kFixedCols;
}

bool SwitchTable::focusNextPrevChild(bool next)
{
    if (tabLeaves(next))
        return QWidget::focusNextPrevChild(next);
    return QTableWidget::focusNextPrevChild(next);
}

void SwitchTable::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    const bool forward = hint == QAbstractItemDelegate::EditNextItem;
    if ((forward || hint == QAbstractItemDelegate::EditPreviousItem) && tabLeaves(forward)) {
        QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
        QWidget::focusNextPrevChild(forward);
        return;
    }
    QTableWidget::closeEditor(editor, hint);
    // Tab while typing opens the next cell at once. A screen reader takes the
    // new field for the focus silently (its caret moves before it has the
    // focus), so the cell now typed into is told.
    if ((forward || hint == QAbstractItemDelegate::EditPreviousItem) && isEditing())
        ui::announce(this, currentItem()->data(Qt::AccessibleTextRole).toString());
}

TForm8::TForm8() : RiddleWindow(kDoor, 714, 330)
{
    setObjectName(QStringLiteral("Form8"));
    // What the picture shows, in words, for a player who cannot see it: the
    // picture's description, and what the window tells when it opens (the
    // story is a label, which a screen reader reads by itself).
    pictureBox("Image1", QRect(16, 16, 354, 264), QStringLiteral("SCHALTUNG"), QStringLiteral("Schaltplan"))
        ->setAccessibleDescription(kCircuitInWords);
    ui::tellStory(this, {kCircuitInWords});
    label("Label2", QRect(440, 24, 200, 16), {QStringLiteral("Schalter                   Lampen")});
    sg1_ = new SwitchTable(client(), QRect(400, 48, 305, 137));
    sg1_->setObjectName(QStringLiteral("sg1"));
    label("Label3", QRect(400, 192, 290, 16), {kHint});
    checkButton("Button1", QRect(560, 224, 131, 25), QStringLiteral("Überprüfen"), [this] { Button1Click(); });
    label("Label1", QRect(184, 264, 507, 48), kStory);
}

void TForm8::formActivate()
{
    for (const HeaderText &h : kHeaders)
        sg1_->setCell(h.col, h.row, QString::fromUtf8(h.text));
}

QList<QPoint> TForm8::entryCells()
{
    return {{2, 1}, {3, 1}, {2, 2}, {3, 2}, {2, 3}, {3, 3}, {2, 4}, {3, 4}};
}

bool TForm8::isAccepted(const QStringList &entries) { return riddles::acceptsNumbers(entries, kAccepted); }

void TForm8::Button1Click()
{
    sg1_->commitOpenEditor();
    QStringList entries;
    for (const QPoint &c : entryCells())
        entries << sg1_->cell(c.x(), c.y());
    verdict(isAccepted(entries), kConfirmation);
}
