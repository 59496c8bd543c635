#include "grids/umathsudoku.h"

#include "app/random.h"
#include "app/uergebnis.h"
#include "ui/numbers.h"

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
#include <utility>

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
constexpr std::uint32_t kBoardSeed = 2;

const QString kFont = QStringLiteral("Verdana");
const QString kFull = QStringLiteral("123456789");
const QString kRepeat = QStringLiteral("Fehlerhafte Zahl im Arbeitsfeld!");
const QString kSolved = QStringLiteral("Gratulation! Du hast das Sudoku-Rätsel gelöst!");

constexpr int kDigitPt = 24;
constexpr int kCandidatePt = 8;
constexpr int kLabelPt = 18;
constexpr int kBoardSide = 432;
constexpr int kBox = 144;

// A draw in 0..n-1 from the shared generator.
int draw(int n) { return RandomInt(n); }

// A second draw from the same range that differs from the first.
int drawOther(int base, int first)
{
    int second;
    do
        second = base + draw(3);
    while (second == first);
    return second;
}
} // namespace

// ---------------------------------------------------------------- rules

void MathSudoku::readLevel(const QStringList &levelLines)
{
    for (auto &column : p1sg2)
        column.fill(QString());
    int row = 0;
    // Lines 2..10 hold the base rows.
    for (qsizetype i = 1; i <= 9 && i < levelLines.size() && row < 9; ++i) {
        QString line = levelLines[i];
        qsizetype lead = 0;
        while (lead < line.size() && line[lead] == QLatin1Char(' '))
            ++lead;
        line = line.mid(lead);
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        const QStringList fields = line.split(QLatin1Char(','));
        for (int column = 0; column < 9 && column < fields.size(); ++column) {
            const QString field = fields[column].trimmed();
            bool isNumber = false;
            field.toInt(&isNumber);
            if (!field.isEmpty() && isNumber)
                p1sg2[std::size_t(column)][std::size_t(row)] = field;
        }
        ++row;
    }
}

void MathSudoku::swapRows(int a, int b)
{
    for (auto &column : p1sg2)
        std::swap(column[std::size_t(a)], column[std::size_t(b)]);
}

void MathSudoku::swapColumns(int a, int b) { std::swap(p1sg2[std::size_t(a)], p1sg2[std::size_t(b)]); }

void MathSudoku::shuffleGivens()
{
    for (int pass = 0; pass < 100; ++pass) {
        for (int band = 0; band < 3; ++band) {
            const int r1 = 3 * band + draw(3);
            swapRows(r1, drawOther(3 * band, r1));
            const int c1 = 3 * band + draw(3);
            swapColumns(c1, drawOther(3 * band, c1));
        }
        const int b1 = draw(3);
        const int b2 = drawOther(0, b1);
        for (int t = 0; t < 3; ++t)
            swapRows(3 * b1 + t, 3 * b2 + t);
        const int s1 = draw(3);
        const int s2 = drawOther(0, s1);
        for (int t = 0; t < 3; ++t)
            swapColumns(3 * s1 + t, 3 * s2 + t);
    }
    // Rename the digits cyclically.
    const int k = draw(8) + 1;
    for (auto &column : p1sg2)
        for (QString &given : column)
            if (!given.isEmpty()) {
                int v = given.toInt() + k;
                if (v > 9)
                    v -= 9;
                given = QString::number(v);
            }
}

void MathSudoku::reset(const QStringList &levelLines)
{
    SetSeed(kBoardSeed);
    readLevel(levelLines);
    shuffleGivens();
    for (auto &column : p1Feld)
        column.fill(kFull);
}

QString MathSudoku::cleanEntry(const QString &text)
{
    QString kept;
    for (QChar ch : text)
        if (ch >= QLatin1Char('1') && ch <= QLatin1Char('9'))
            kept += ch;
    return kept;
}

void MathSudoku::store(int column, int row, const QString &text)
{
    p1Feld[std::size_t(column)][std::size_t(row)] = cleanEntry(text);
}

namespace {
// True when some placed digit occurs twice among the nine cells.
template <typename CellAt> bool hasRepeat(CellAt cellAt)
{
    std::array<int, 10> count{};
    for (int i = 0; i < 9; ++i) {
        const QString &text = cellAt(i);
        if (text.size() == 1 && ++count[std::size_t(text[0].digitValue())] > 1)
            return true;
    }
    return false;
}
} // namespace

MathSudoku::Verdict MathSudoku::check() const
{
    for (int k = 0; k < 9; ++k) {
        if (hasRepeat([&](int i) -> const QString & { return cell(i, k); }))
            return Verdict::Repeat;
        if (hasRepeat([&](int i) -> const QString & { return cell(k, i); }))
            return Verdict::Repeat;
    }
    for (int box = 0; box < 9; ++box) {
        const int c0 = 3 * (box % 3), r0 = 3 * (box / 3);
        if (hasRepeat([&](int i) -> const QString & { return cell(c0 + i % 3, r0 + i / 3); }))
            return Verdict::Repeat;
    }
    for (const auto &column : p1Feld)
        for (const QString &text : column)
            if (text.size() != 1)
                return Verdict::Open;
    return Verdict::Solved;
}

bool MathSudoku::placedIn(int column, int row, QChar digit) const
{
    const QString &text = cell(column, row);
    return text.size() == 1 && text[0] == digit;
}

void MathSudoku::hint()
{
    for (int c = 0; c < 9; ++c) {
        for (int r = 0; r < 9; ++r) {
            if (cell(c, r).size() == 1)
                continue;
            QString candidates;
            for (char d = '1'; d <= '9'; ++d) {
                const QChar digit = QLatin1Char(d);
                bool seen = false;
                for (int i = 0; i < 9 && !seen; ++i)
                    seen = placedIn(i, r, digit) || placedIn(c, i, digit) ||
                           placedIn(c / 3 * 3 + i % 3, r / 3 * 3 + i / 3, digit);
                if (!seen)
                    candidates += digit;
            }
            if (!candidates.isEmpty())
                p1Feld[std::size_t(c)][std::size_t(r)] = candidates;
        }
    }
}

// ---------------------------------------------------------------- painting

void paintMathSudoku(ui::Canvas &c, const MathSudoku &sudoku, bool showCandidates)
{
    const SudokuGeometry g = SudokuGeometry::forArea(c.width(), c.height());
    const int cell = SudokuGeometry::kCell;
    c.setFontName(kFont);
    c.setFontStyle(ui::fsNone);

    for (int col = 0; col < 9; ++col) {
        for (int row = 0; row < 9; ++row) {
            const int x = g.left + cell * col, y = g.top + cell * row;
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
        c.moveTo(g.left + at, g.top);
        c.lineTo(g.left + at, g.top + kBoardSide + 1);
        c.moveTo(g.left, g.top + at);
        c.lineTo(g.left + kBoardSide, g.top + at);
    }

    c.setPenColor(ui::clNavy);
    c.setPenWidth(3);
    c.setBrushStyle(ui::BrushStyle::Clear);
    c.rectangle(g.left - 1, g.top - 1, g.left + kBoardSide + 2, g.top + kBoardSide + 2);

    c.setFontSize(kLabelPt);
    c.setFontColor(ui::clRed);
    for (int i = 0; i < 9; ++i) {
        const QString letter(QChar(QLatin1Char('A').unicode() + i));
        c.textOut(g.left - 26 - c.textWidth(letter) / 2, g.top + cell * i + 24 - c.textHeight(letter) / 2, letter);
        const QString digit = QString::number(i + 1);
        c.textOut(g.left + cell * i + 24 - c.textWidth(digit) / 2, g.top + kBoardSide + 8, digit);
    }
}

// ---------------------------------------------------------------- window

const QStringList &Tfmathsudoku::levelLines()
{
    static const QStringList lines = {
        QStringLiteral("["),
        QStringLiteral("5,7,,,,6,,4,2"),
        QStringLiteral("2,3,,,4,7,,,8"),
        QStringLiteral(",,,,1,,6,,"),
        QStringLiteral(",1,,,,9,2,3,"),
        QStringLiteral(",,2,4,,1,5,,"),
        QStringLiteral(",4,9,6,,,,7,"),
        QStringLiteral(",,3,,7,,,,"),
        QStringLiteral("9,,,3,5,,,8,6"),
        QStringLiteral("8,5,,1,,,,9,3"),
        QStringLiteral(".3"),
        QStringLiteral("["),
        QString(),
    };
    return lines;
}

const QStringList &Tfmathsudoku::quizLines()
{
    static const QStringList lines = {
        QStringLiteral("Aufgaben"),
        QString(),
        QStringLiteral("A1 : maximale Augenzahl bei einem Spielwürfel"),
        QStringLiteral("A3 : Anzahl regelmäßiger Sternpolyeder"),
        QStringLiteral("A4 : Anzahl der griechischen Musen"),
        QStringLiteral("A5 : Anzahl der Tore Thebens"),
        QStringLiteral("A8 : auf tschechisch \"jeden\""),
        QStringLiteral("B3 : Anzahl der Symmetrieachsen eines Rechtecks"),
        QStringLiteral("B4 : zweite Dezimalstelle der Eulerschen Zahl"),
        QStringLiteral("B5 : Anzahl der Himmelsrichtungen"),
        QStringLiteral("B8 : Nenner des vollständig gekürzten Bruchs 112 / 144"),
        QStringLiteral("B9 : Flächeninhalt des Dreiecks mit den Seiten 3, 4 und 5"),
        QStringLiteral("C1 : Anzahl der Weihnachtsmann-Rentiere, ohne Rudolph"),
        QStringLiteral("C7 : auf Latein \"quattuor\""),
        QStringLiteral("D2 : auf französisch \"sept\""),
        QStringLiteral("D4 : vierte Dezimalziffer von Pi"),
        QStringLiteral("D5 : Basis der Ternärsystems"),
        QStringLiteral("D8 : Periodenlänge des Bruchs 1/7"),
        QStringLiteral("D9 : 984 : 123"),
        QStringLiteral("E1 : ggT von 15 und 35"),
        QStringLiteral("E2 : kleinste Kubikzahl größer 1"),
        QStringLiteral("E5 : Höhe in cm von Altenburger Spielkarten"),
        QStringLiteral("E8 : Anzahl der Prüfungen für die Goldmarie"),
        QStringLiteral("E9 : Anzahl der Adventswochen"),
        QStringLiteral("F1 : 4² - 3² - 2² - 1²"),
        QStringLiteral("F6 : Anzahl der Zwerge bei Schneewittchen"),
        QStringLiteral("G2 : Anzahl amtierender Weihnachtsmänner"),
        QStringLiteral("G4 : im Dualsystem 10000 : 100"),
        QStringLiteral("G6 : Zinsen bei 1,5 % Zinssatz und 200 Grundwert"),
        QStringLiteral("G9 : vierte Wurzel von 16"),
        QStringLiteral("H2 : Aschenputtel hatte ??? böse Schwestern"),
        QStringLiteral("H3 : Anzahl platonischer Körper"),
        QStringLiteral("H6 : Anzahl der Seitenflächen eines Würfels"),
        QStringLiteral("H7 : Anzahl der Ankreise eines Dreiecks"),
        QStringLiteral("I3 : über soviele \"Brücken musst Du gehen\""),
        QStringLiteral("I4 : Basis des Zahlensystems der Na'vi auf Pandora"),
        QStringLiteral("I7 : Zähler von 2/5 - 1/3 , gekürzt"),
        QStringLiteral("I9 : Ecken einer Seitenfläche eines Dodekaeders"),
    };
    return lines;
}

Tfmathsudoku::Tfmathsudoku()
    : ui::PuzzleWindow(kDoor, kClientWidth, kClientHeight, ui::clWhite),
      LB1(levelLines())
{
    QWidget *area = client();
    ui::setWidgetFont(this, kFont, 13);

    panel13_ = ui::makePanel(area, QRect(0, 0, kClientWidth, kClientHeight), ui::clWhite);

    buttonStrip_ = ui::makePanel(panel13_, QRect(0, 0, 0, kButtonStripHeight), ui::clWhite);
    p1d12_ = ui::makeButton(buttonStrip_, QRect(38, 16, 124, 25), QStringLiteral("Zurücksetzen"));
    ui::setWidgetFont(p1d12_, kFont, 13);
    button1_ = ui::makeButton(buttonStrip_, QRect(184, 16, 121, 25), QStringLiteral("Hilfe geben"));
    cb1_ = ui::makeCheckBox(buttonStrip_, QRect(328, 20, 121, 17), QStringLiteral("Hilfe anzeigen"));
    cb1_->setChecked(false);
    connect(p1d12_, &QPushButton::clicked, this, [this] { p1d12Click(); });
    connect(button1_, &QPushButton::clicked, this, [this] { p1d5Click(); });
    connect(cb1_, &QCheckBox::clicked, this, [this] { pb4_->paintNow(); });

    // The status line: a raised outer and a lowered inner bevel round a centred caption.
    statusFrame_ = new QFrame(panel13_);
    statusFrame_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    statusFrame_->setLineWidth(1);
    statusFrame_->setAutoFillBackground(true);
    p1p4_ = new QLabel(statusFrame_);
    p1p4_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    p1p4_->setLineWidth(1);
    p1p4_->setAlignment(Qt::AlignCenter);
    p1p4_->setTextFormat(Qt::PlainText);
    ui::setWidgetFont(p1p4_, kFont, 15, ui::fsBold);
    auto *statusLayout = new QVBoxLayout(statusFrame_);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    statusLayout->addWidget(p1p4_);

    pb4_ = new ui::PaintBox(panel13_, QRect(0, 0, 0, 0));
    pb4_->onPaint = [this](ui::Canvas &c) { pb4Paint(c); };
    pb4_->onMouseDown = [this](const ui::Mouse &m) { pb4MouseDown(m); };

    panel21_ = ui::makePanel(panel13_, QRect(0, 0, kEditorWidth, kEditorHeight), ui::clAqua);
    edit3_ = ui::makeEdit(panel21_, QRect(8, 10, 81, 22));
    ui::setWidgetFont(edit3_, kFont, 12);
    edit3_->installEventFilter(this);
    // Character 191 of the Symbol font: the return arrow.
    const QString symbol = QStringLiteral("Symbol");
    d8_ = ui::makeButton(panel21_, QRect(96, 8, 32, 25), ui::mapSymbolText(symbol, QString(QChar(0xBF))));
    d8_->setFont(ui::fontPx(symbol, 16));
    connect(d8_, &QPushButton::clicked, this, [this] { D8Click(); });
    panel21_->hide();

    panel18_ = ui::makePanel(area, QRect(0, 0, 1, kClientHeight), ui::clBlack);
    panel12_ = ui::makePanel(area, QRect(0, 0, 0, kClientHeight), ui::clWhite);
    memo1_ = ui::makeMemo(panel12_, QRect(0, 8, 0, kClientHeight - 8), quizLines(), false);
    memo1_->setFrameStyle(QFrame::NoFrame);
    memo1_->setFocusPolicy(Qt::ClickFocus);
    memo1_->installEventFilter(this);
    ui::setWidgetFont(memo1_, kFont, 12, ui::fsNone, ui::clNavy);

    // The hidden menu entry "enter".
    addShortcut(enterKeys(), [this] { M57Click(); });

    p1p4Resize();
}

void Tfmathsudoku::p1p4Resize()
{
    const int boardWidth = int(ui::roundEven(kClientWidth * 0.6));
    const int paintHeight = kClientHeight - kButtonStripHeight - kStatusHeight;
    panel13_->setGeometry(0, 0, boardWidth, kClientHeight);
    buttonStrip_->setGeometry(0, kClientHeight - kButtonStripHeight, boardWidth, kButtonStripHeight);
    statusFrame_->setGeometry(0, paintHeight, boardWidth, kStatusHeight);
    pb4_->setGeometry(0, 0, boardWidth, paintHeight);
    panel21_->raise();
    panel18_->setGeometry(boardWidth, 0, 1, kClientHeight);
    panel12_->setGeometry(boardWidth + 1, 0, kClientWidth - boardWidth - 1, kClientHeight);
    memo1_->setGeometry(0, 8, panel12_->width(), kClientHeight - 8);
}

void Tfmathsudoku::formActivate()
{
    SeedFromClock();
    reset();
}

void Tfmathsudoku::reset()
{
    hideEditor();
    sudoku_.reset(LB1);
    setStatus(QString());
    pb4_->paintNow();
}

void Tfmathsudoku::hideEditor()
{
    // The keyboard focus goes back to the window rather than on to the next
    // button, so a stray key after an entry cannot press "Zurücksetzen".
    if (panel21_->isAncestorOf(QApplication::focusWidget()))
        client()->setFocus(Qt::OtherFocusReason);
    panel21_->hide();
}

void Tfmathsudoku::setStatus(const QString &text) { p1p4_->setText(text); }

void Tfmathsudoku::p1d12Click() { reset(); }

void Tfmathsudoku::p1d5Click()
{
    hideEditor();
    sudoku_.hint();
    pb4_->paintNow();
}

void Tfmathsudoku::pb4Paint(ui::Canvas &c) const { paintMathSudoku(c, sudoku_, cb1_->isChecked()); }

void Tfmathsudoku::pb4MouseDown(const ui::Mouse &m)
{
    const SudokuGeometry g = SudokuGeometry::forArea(pb4_->width(), pb4_->height());
    const int column = ui::floorDiv(m.x - g.left, SudokuGeometry::kCell) + 1;
    const int row = ui::floorDiv(m.y - g.top, SudokuGeometry::kCell) + 1;
    if (column >= 1 && column <= 9 && row >= 1 && row <= 9) {
        selColumn_ = column;
        selRow_ = row;
        int left = g.left + SudokuGeometry::kCell * (column - 1);
        while (left + kEditorWidth > pb4_->width())
            left -= kEditorStep;
        panel21_->move(left, g.top + SudokuGeometry::kCell * row + kEditorBelowCell - kEditorHeight);
        panel21_->show();
        panel21_->raise();
        edit3_->setText(sudoku_.cell(column - 1, row - 1));
        edit3_->setFocus(Qt::OtherFocusReason);
        // Typing replaces the offered text, also when the editor already had the focus.
        edit3_->selectAll();
    }
    pb4_->paintNow();
}

bool Tfmathsudoku::eventFilter(QObject *watched, QEvent *event)
{
    // Enter belongs to the window's "enter" entry everywhere, also in the
    // quiz text, which would otherwise take it as a line break.
    if (watched == memo1_ && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            event->ignore();
            return true;
        }
    }
    if (watched == edit3_ && event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent *>(event)->reason() != Qt::MouseFocusReason)
        edit3_->selectAll();
    return ui::PuzzleWindow::eventFilter(watched, event);
}

void Tfmathsudoku::D8Click()
{
    hideEditor();
    if (selColumn_ < 1 || selRow_ < 1)
        return; // no cell was ever selected
    sudoku_.store(selColumn_ - 1, selRow_ - 1, edit3_->text());
    pb4_->paintNow();

    setStatus(QString());
    switch (sudoku_.check()) {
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
    pb4_->paintNow();
}

void Tfmathsudoku::M57Click()
{
    if (panel21_->isVisible())
        D8Click();
}
