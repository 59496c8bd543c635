#include "grids/umathsudoku.h"

#include "app/random.h"
#include "app/uergebnis.h"
#include "ui/arrowkeys.h"
#include "ui/boardcursor.h"
#include "ui/movebinding.h"
#include "ui/numbers.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr int kClientWidth = 978;
constexpr int kClientHeight = 608;
constexpr int kButtonStripHeight = 64;
constexpr int kStatusHeight = 30;
constexpr int kEditorWidth = 137;
constexpr int kEditorHeight = 41;
// The editor's bottom edge lies this far below the selected cell's bottom edge.
constexpr int kEditorBelowCell = 29;
constexpr int kEditorStep = 10;

const QString kFont = QStringLiteral("Verdana");
const QString kRepeat = QStringLiteral("Fehlerhafte Zahl im Arbeitsfeld!");
const QString kSolved = QStringLiteral("Gratulation! Du hast das Sudoku-Rätsel gelöst!");

constexpr int kDigitPt = 24;
constexpr int kCandidatePt = 8;
constexpr int kLabelPt = 18;
constexpr int kBoardSide = 432;
constexpr int kBox = 144;

using ui::arrowStep;

} // namespace

// ---------------------------------------------------------------- painting

void paintMathSudoku(ui::Canvas &c, const MathSudoku &sudoku, bool showCandidates)
{
    const ui::BoardGeometry g = SudokuGeometry::forArea(c.width(), c.height());
    const int cell = SudokuGeometry::kCell;
    c.setFontName(kFont);
    c.setFontStyle(ui::fsNone);

    for (int col = 0; col < 9; ++col) {
        for (int row = 0; row < 9; ++row) {
            const int x = g.origin.x() + cell * col, y = g.origin.y() + cell * row;
            c.setBrushColor(ui::clWhite);
            c.setPenColor(ui::clGray);
            c.setPenWidth(1);
            c.rectangle(x, y, x + cell + 1, y + cell + 1);

            c.setFontColor(sudoku.isGiven(col, row) ? ui::clNavy : ui::clBlack);
            c.setBrushStyle(ui::BrushStyle::Clear);
            const QString &text = sudoku.cell(col, row);
            if (text.size() == 1) {
                c.setFontSize(kDigitPt);
                c.textOut(x + 24 - c.textWidth(text) / 2, y + 24 - c.textHeight(text) / 2, text);
            } else if (showCandidates) {
                c.setFontSize(kCandidatePt);
                for (int n = 1; n <= 9; ++n) {
                    const QString digit = QString::number(n);
                    if (text.contains(digit))
                        c.textOut(x + 5 + 10 * ((n - 1) % 3), y + 2 + 11 * ((n - 1) / 3), digit);
                }
            }
        }
    }

    c.setPenColor(ui::clBlack);
    c.setPenWidth(2);
    for (int at : {kBox, 2 * kBox}) {
        c.moveTo(g.origin.x() + at, g.origin.y());
        c.lineTo(g.origin.x() + at, g.origin.y() + kBoardSide + 1);
        c.moveTo(g.origin.x(), g.origin.y() + at);
        c.lineTo(g.origin.x() + kBoardSide, g.origin.y() + at);
    }

    c.setPenColor(ui::clNavy);
    c.setPenWidth(3);
    c.setBrushStyle(ui::BrushStyle::Clear);
    c.rectangle(g.origin.x() - 1, g.origin.y() - 1, g.origin.x() + kBoardSide + 2, g.origin.y() + kBoardSide + 2);

    c.setFontSize(kLabelPt);
    c.setFontColor(ui::clRed);
    for (int i = 0; i < 9; ++i) {
        const QString letter(QChar(QLatin1Char('A').unicode() + i));
        c.textOut(g.origin.x() - 26 - c.textWidth(letter) / 2, g.origin.y() + cell * i + 24 - c.textHeight(letter) / 2, letter);
        const QString digit = QString::number(i + 1);
        c.textOut(g.origin.x() + cell * i + 24 - c.textWidth(digit) / 2, g.origin.y() + kBoardSide + 8, digit);
    }
}

QList<ui::AccessiblePart> sudokuCellParts(const MathSudoku &sudoku, bool showCandidates, int width, int height)
{
    const ui::BoardGeometry g = SudokuGeometry::forArea(width, height);
    QList<ui::AccessiblePart> parts;
    parts.reserve(81);
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col) {
            const QString &text = sudoku.cell(col, row);
            QString value;
            if (text.size() == 1) {
                value = text;
            } else if (showCandidates && !text.isEmpty()) {
                QStringList digits;
                for (int n = 1; n <= 9; ++n)
                    if (text.contains(QString::number(n)))
                        digits << QString::number(n);
                value = QStringLiteral("Kandidaten ") + digits.join(QLatin1Char(' '));
            }
            // Pressed, a cell opens the editor, as when clicked.
            // Named as the quiz names them: "C7" is row C, column 7.
            parts.append({QChar(u'A' + row) + QString::number(col + 1), value, g.cellRect(col + 1, row + 1), true});
        }
    return parts;
}

// ---------------------------------------------------------------- window

Tfmathsudoku::Tfmathsudoku()
    : ui::PuzzleWindow(kDoor, kClientWidth, kClientHeight, ui::clWhite),
      LB1(MathSudoku::levelList())
{
    QWidget *area = client();
    ui::setWidgetFont(this, kFont, 13);

    Panel13 = ui::makePanel(area, QRect(0, 0, kClientWidth, kClientHeight), ui::clWhite);
    Panel13->setObjectName(QStringLiteral("Panel13"));

    buttonStrip_ = ui::makePanel(Panel13, QRect(0, 0, 0, kButtonStripHeight), ui::clWhite);
    p1d12 = ui::makeButton(buttonStrip_, QRect(38, 16, 124, 25), QStringLiteral("Zurücksetzen"));
    p1d12->setObjectName(QStringLiteral("p1d12"));
    ui::setWidgetFont(p1d12, kFont, 13);
    Button1 = ui::makeButton(buttonStrip_, QRect(184, 16, 121, 25), QStringLiteral("Hilfe geben"));
    Button1->setObjectName(QStringLiteral("Button1"));
    CB1 = ui::makeCheckBox(buttonStrip_, QRect(328, 20, 121, 17), QStringLiteral("Hilfe anzeigen"));
    CB1->setObjectName(QStringLiteral("CB1"));
    CB1->setChecked(false);
    connect(p1d12, &QPushButton::clicked, this, [this] { p1d12Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { p1d5Click(); });
    connect(CB1, &QCheckBox::clicked, this, [this] { boardChanged(); });

    // The status line: a raised outer and a lowered inner bevel round a centred caption.
    statusFrame_ = new QFrame(Panel13);
    statusFrame_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    statusFrame_->setLineWidth(1);
    statusFrame_->setAutoFillBackground(true);
    p1p4 = new QLabel(statusFrame_);
    p1p4->setObjectName(QStringLiteral("p1p4"));
    p1p4->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    p1p4->setLineWidth(1);
    p1p4->setAlignment(Qt::AlignCenter);
    p1p4->setTextFormat(Qt::PlainText);
    ui::setWidgetFont(p1p4, kFont, 15, ui::fsBold);
    auto *statusLayout = new QVBoxLayout(statusFrame_);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    statusLayout->addWidget(p1p4);

    pb4 = new ui::PaintBox(Panel13, QRect(0, 0, 0, 0));
    pb4->setObjectName(QStringLiteral("pb4"));
    pb4->onPaint = [this](ui::Canvas &c) { pb4Paint(c); };
    pb4->onMouseDown = [this](const ui::Mouse &m) { pb4MouseDown(m); };
    ui::setAccessibleParts(pb4, QStringLiteral("Sudoku"),
                           [this] { return sudokuCellParts(sudoku_, CB1->isChecked(), pb4->width(), pb4->height()); });

    Panel21 = ui::makePanel(Panel13, QRect(0, 0, kEditorWidth, kEditorHeight), ui::clAqua);
    Panel21->setObjectName(QStringLiteral("Panel21"));
    Edit3 = ui::makeEdit(Panel21, QRect(8, 10, 81, 22));
    Edit3->setObjectName(QStringLiteral("Edit3"));
    ui::setWidgetFont(Edit3, kFont, 12);
    Edit3->installEventFilter(this);
    Edit3->setAccessibleName(QStringLiteral("Eingabe"));
    // Character 191 of the Symbol font: the return arrow.
    const QString symbol = QStringLiteral("Symbol");
    D8 = ui::makeButton(Panel21, QRect(96, 8, 32, 25), ui::mapSymbolText(symbol, QString(QChar(0xBF))));
    D8->setObjectName(QStringLiteral("D8"));
    D8->setFont(ui::fontPx(symbol, 16));
    D8->setAccessibleName(QStringLiteral("Übernehmen"));
    connect(D8, &QPushButton::clicked, this, [this] { D8Click(); });
    Panel21->hide();

    Panel18 = ui::makePanel(area, QRect(0, 0, 1, kClientHeight), ui::clBlack);
    Panel18->setObjectName(QStringLiteral("Panel18"));
    Panel12 = ui::makePanel(area, QRect(0, 0, 0, kClientHeight), ui::clWhite);
    Panel12->setObjectName(QStringLiteral("Panel12"));
    Memo1 = ui::makeSkippedMemo(Panel12, QRect(0, 8, 0, kClientHeight - 8), MathSudoku::quizLines(), false);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setFrameStyle(QFrame::NoFrame);
    Memo1->setAccessibleName(QStringLiteral("Aufgaben"));
    ui::tellStory(this, MathSudoku::quizLines());
    // Enter belongs to the window's "enter" entry everywhere, also in the
    // quiz text, which would otherwise take it as a line break.
    keepKeysFromWidget(Memo1, {Qt::Key_Return, Qt::Key_Enter});
    ui::setWidgetFont(Memo1, kFont, 12, ui::fsNone, ui::clNavy);

    // The hidden menu entry "enter".
    M57 = addShortcut(enterKeys(), [this] { M57Click(); });
    M57->setObjectName(QStringLiteral("M57"));

    // The keyboard: a cursor over the cells. Arrows and Space open a cell's
    // editor by a click; Enter stays the window's "enter".
    cursor_ = new ui::BoardCursor(pb4, [this] { return SudokuGeometry::forArea(pb4->width(), pb4->height()); });
    cursor_->setEnterClicks(false);
    // A click does not take the focus from the editor: a press beside the
    // cells leaves the editor with the focus and what it holds selected.
    pb4->setFocusPolicy(Qt::TabFocus);
    cursor_->onKey = [this](QKeyEvent *e) {
        int dx = 0, dy = 0;
        if (!arrowStep(e, dx, dy))
            return false;
        arrowTo(dx, dy);
        return true;
    };
    moves_ = new ui::MoveBinding(this, ui::stepsOf(sudoku_), cursor_, [this] { pb4->paintNow(); });
    moves_->onStep = [this] {
        // The editor would offer a cell's text from before: it closes, as for a hint.
        hideEditor();
        // The status line tells of a repeat the board shows now, and of no other.
        setStatus(sudoku_.check() == MathSudoku::Verdict::Repeat ? kRepeat : QString());
    };

    p1p4Resize();
}

void Tfmathsudoku::p1p4Resize()
{
    const int boardWidth = int(ui::roundEven(kClientWidth * 0.6));
    const int paintHeight = kClientHeight - kButtonStripHeight - kStatusHeight;
    Panel13->setGeometry(0, 0, boardWidth, kClientHeight);
    buttonStrip_->setGeometry(0, kClientHeight - kButtonStripHeight, boardWidth, kButtonStripHeight);
    statusFrame_->setGeometry(0, paintHeight, boardWidth, kStatusHeight);
    pb4->setGeometry(0, 0, boardWidth, paintHeight);
    Panel21->raise();
    Panel18->setGeometry(boardWidth, 0, 1, kClientHeight);
    Panel12->setGeometry(boardWidth + 1, 0, kClientWidth - boardWidth - 1, kClientHeight);
    Memo1->setGeometry(0, 8, Panel12->width(), kClientHeight - 8);
}

void Tfmathsudoku::formActivate()
{
    SeedFromClock();
    reset();
    pb4->setFocus(Qt::OtherFocusReason);
}

void Tfmathsudoku::reset()
{
    hideEditor();
    sudoku_.reset(LB1);
    setStatus(QString());
    boardChanged();
}

void Tfmathsudoku::boardChanged() { moves_->refresh(); }

void Tfmathsudoku::hideEditor()
{
    // The keyboard focus goes back to the board rather than on to the next
    // button, so a stray key after an entry cannot press "Zurücksetzen", and
    // the arrows go on from cell to cell.
    if (Panel21->isAncestorOf(QApplication::focusWidget()))
        pb4->setFocus(Qt::OtherFocusReason);
    Panel21->hide();
}

void Tfmathsudoku::arrowTo(int dx, int dy)
{
    if (inputLocked())
        return;
    // From the cell whose editor is open, else from the cursor; the first
    // arrow opens the cell chosen last (A1 at first), where the cursor appears.
    const bool editorOpen = Panel21->isVisible();
    const bool step = editorOpen || cursor_->isShown();
    int column = std::max(selColumn_, 1);
    int row = std::max(selRow_, 1);
    if (!editorOpen && cursor_->isShown()) {
        column = cursor_->column();
        row = cursor_->row();
    }
    if (step) {
        column = std::clamp(column + dx, 1, 9);
        row = std::clamp(row + dy, 1, 9);
    }
    // At the board's edge the open editor keeps what was typed.
    if (editorOpen && column == selColumn_ && row == selRow_)
        return;
    cursor_->moveTo(column, row);
    cursor_->click();
}

void Tfmathsudoku::setStatus(const QString &text)
{
    p1p4->setText(text);
    ui::announceStatus(p1p4, text);
}

void Tfmathsudoku::p1d12Click() { reset(); }

void Tfmathsudoku::p1d5Click()
{
    hideEditor();
    sudoku_.hint();
    boardChanged();
}

void Tfmathsudoku::pb4Paint(ui::Canvas &c) const { paintMathSudoku(c, sudoku_, CB1->isChecked()); }

void Tfmathsudoku::pb4MouseDown(const ui::Mouse &m)
{
    const ui::BoardGeometry g = SudokuGeometry::forArea(pb4->width(), pb4->height());
    const int column = g.columnAt(m.x);
    const int row = g.rowAt(m.y);
    if (g.contains(column, row)) {
        selColumn_ = column;
        selRow_ = row;
        int left = g.origin.x() + SudokuGeometry::kCell * (column - 1);
        while (left + kEditorWidth > pb4->width())
            left -= kEditorStep;
        Panel21->move(left, g.origin.y() + SudokuGeometry::kCell * row + kEditorBelowCell - kEditorHeight);
        Panel21->show();
        Panel21->raise();
        Edit3->setAccessibleName(QStringLiteral("Eingabe für ") + QChar(u'A' + row - 1) + QString::number(column));
        Edit3->setText(sudoku_.cell(column - 1, row - 1));
        Edit3->setFocus(Qt::OtherFocusReason);
        // Typing replaces the offered text, also when the editor already had the focus.
        Edit3->selectAll();
        // A screen reader hears which cell the editor opened on and what the
        // cell shows, not the candidates the editor offers behind an empty cell.
        const ui::AccessiblePart part =
            sudokuCellParts(sudoku_, CB1->isChecked(), pb4->width(), pb4->height())[(row - 1) * 9 + column - 1];
        ui::announce(Edit3, Edit3->accessibleName() + QStringLiteral(": ") +
                                (part.value.isEmpty() ? part.emptyReading : part.value));
    }
    pb4->paintNow();
}

bool Tfmathsudoku::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != Edit3)
        return ui::PuzzleWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        if (static_cast<QFocusEvent *>(event)->reason() != Qt::MouseFocusReason)
            Edit3->selectAll();
        break;
    case QEvent::KeyPress: {
        // The arrows go from cell to cell, also out of the editor, as in a
        // spreadsheet: Left and Right move the caret through an entry of
        // several digits and go on to the neighbour only from its start or
        // end; the offered text, wholly selected, stands at both. Up and
        // Down always go.
        int dx = 0, dy = 0;
        if (arrowStep(static_cast<QKeyEvent *>(event), dx, dy)) {
            const bool offered = Edit3->hasSelectedText() && Edit3->selectedText() == Edit3->text();
            const bool atStart = offered || (!Edit3->hasSelectedText() && Edit3->cursorPosition() == 0);
            const bool atEnd =
                offered || (!Edit3->hasSelectedText() && Edit3->cursorPosition() == Edit3->text().size());
            if ((dx < 0 && !atStart) || (dx > 0 && !atEnd))
                break;
            arrowTo(dx, dy);
            return true;
        }
        break;
    }
    case QEvent::ShortcutOverride: {
        // The editor undoes its own typing; with none to undo or redo, the
        // keys go on to the board's undo and redo.
        const QKeySequence key(static_cast<QKeyEvent *>(event)->keyCombination());
        if ((undoKeys().contains(key) && !Edit3->isUndoAvailable()) ||
            (redoKeys().contains(key) && !Edit3->isRedoAvailable())) {
            event->ignore();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return ui::PuzzleWindow::eventFilter(watched, event);
}

void Tfmathsudoku::D8Click()
{
    hideEditor();
    if (selColumn_ < 1 || selRow_ < 1)
        return; // no cell was ever selected
    const MathSudoku::Verdict verdict = sudoku_.enter(selColumn_ - 1, selRow_ - 1, Edit3->text());
    boardChanged();

    setStatus(QString());
    switch (verdict) {
    case MathSudoku::Verdict::Repeat:
        setStatus(kRepeat);
        return;
    case MathSudoku::Verdict::Solved:
        MarkDoorSolved(kDoor);
        setStatus(kSolved);
        close();
        return;
    case MathSudoku::Verdict::Open:
        break;
    }
    pb4->paintNow();
}

void Tfmathsudoku::M57Click()
{
    if (Panel21->isVisible())
        D8Click();
}
