#include "grids/ppyram.h"

#include "app/random.h"
#include "ui/accessibleparts.h"
#include "ui/alignedit.h"
#include "ui/numbers.h"
#include "ui/pictures.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {
constexpr int kClientWidth = 1045;
constexpr int kClientHeight = 418;
constexpr int kBottomHeight = 66;
constexpr int kFieldWidth = 136;
constexpr int kFieldHeight = 33;
// Half the gap between two neighbouring fields of a row.
constexpr int kHalfGap = 15;
constexpr int kPlusPoints = 22;

const QString kVerdana = QStringLiteral("Verdana");
const QString kWoodPicture = QStringLiteral("HOLZ");
const QString kNewTask = QStringLiteral("Neue Aufgabe");
const QString kStory = QStringLiteral(
    "Die Weihnachtsmannhelfer müssen sehr gut im Kopf rechnen können. Üben können Sie mit einer Zahlenpyramide.\n"
    "Dabei sind die leeren Felder so auszufüllen, dass ein Feld das Rechenergebnisse der zwei darunterliegenden "
    "Felder ist.");
const QString kSolved = QStringLiteral("Gratulation! Die Pyramide ist vollständig ausgefüllt.");
} // namespace

// ---------------------------------------------------------------- painting

void paintPyramid(ui::Canvas &c, const QImage &wood, const PyramidFields &fields)
{
    // The wood, tiled from the top-left corner.
    c.setPenStyle(ui::PenStyle::Clear);
    c.setBrushBitmap(wood);
    c.fillRect(0, 0, c.width(), c.height());
    c.setPenStyle(ui::PenStyle::Solid);

    // A "+" in the middle of the gap between the two children of every
    // triangle, on the top edge of their row.
    c.setFont(kVerdana, kPlusPoints, ui::fsNone, ui::clBlack);
    c.setBrushStyle(ui::BrushStyle::Clear);
    const QString plus = QStringLiteral("+");
    for (const NumberPyramid::Triangle &t : NumberPyramid::triangles()) {
        const QRect &left = fields[std::size_t(t.left)].rect;
        const int x = left.left() + left.width() + kHalfGap;
        const int y = left.top();
        c.textOut(x - c.textWidth(plus) / 2, y - c.textHeight(plus) / 2, plus);
    }

    // A frame round every field: all round a shown one, which has no border
    // of its own; beside an editable one only its right and bottom lines show.
    c.setPenColor(ui::clBlack);
    c.setPenWidth(1);
    c.setBrushStyle(ui::BrushStyle::Clear);
    for (const PyramidField &f : fields) {
        const QRect &r = f.rect;
        if (f.shown)
            c.rectangle(r.left() - 1, r.top() - 1, r.left() + r.width() + 1, r.top() + r.height() + 1);
        else
            c.rectangle(r.left(), r.top(), r.left() + r.width() + 1, r.top() + r.height() + 1);
    }
}

// ---------------------------------------------------------------- window

Tpyram::Tpyram() : ui::PuzzleWindow(kDoor, kClientWidth, kClientHeight, ui::clWhite)
{
    ui::setWidgetFont(this, QStringLiteral("MS Sans Serif"), 11);

    p5_ = ui::makePanel(client(), QRect(0, 0, kClientWidth, kClientHeight), ui::clWhite);
    p5_->setObjectName(QStringLiteral("P5"));

    pb1_ = new ui::PaintBox(p5_, QRect(0, 0, kClientWidth, kClientHeight - kBottomHeight));
    pb1_->setObjectName(QStringLiteral("PB1"));
    pb1_->setAccessibleName(QStringLiteral("Zahlenpyramide"));
    pb1_->onPaint = [this](ui::Canvas &c) { pb1Paint(c); };

    p3_ = ui::makePanel(p5_, QRect(0, kClientHeight - kBottomHeight, kClientWidth, kBottomHeight), ui::clPanel);
    p3_->setObjectName(QStringLiteral("P3"));
    ui::setWidgetFont(p3_, kVerdana, 12);
    d1_ = ui::makeButton(p3_, QRect(24, 16, 137, 25), kNewTask);
    d1_->setObjectName(QStringLiteral("D1"));
    ui::setWidgetFont(d1_, kVerdana, 12);
    connect(d1_, &QPushButton::clicked, this, [this] { D1Click(); });
    label1_ = ui::makeLabel(p3_, QRect(184, 16, 754, 28), kStory);
    label1_->setObjectName(QStringLiteral("Label1"));
    i1_ = new ui::PictureBox(p3_, 0, 0, ui::picture(kWoodPicture));
    i1_->setObjectName(QStringLiteral("I1"));
    i1_->hide();

    // FormCreate: the number fields, in cell order (which is also their Tab
    // order after the button), and the seed.
    for (int i = 0; i < NumberPyramid::kCells; ++i) {
        auto *field = new ui::TAlignEdit(p5_);
        field->setObjectName(QStringLiteral("ce%1").arg(i));
        field->setAccessibleName(fieldName(i));
        field->resize(kFieldWidth, kFieldHeight);
        ui::setWidgetFont(field, kVerdana, 21, ui::fsBold);
        connect(field, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
        ce_[std::size_t(i)] = field;
    }
    SeedFromClock();
}

Tpyram::~Tpyram()
{
    // FormDestroy: the fields go before the panel that holds them.
    for (ui::TAlignEdit *&field : ce_) {
        delete field;
        field = nullptr;
    }
}

QString Tpyram::fieldName(int cell)
{
    const int row = NumberPyramid::rowOf(cell);
    const int first = row * (row - 1) / 2;
    return QStringLiteral("Zeile %1, Feld %2").arg(row).arg(cell - first + 1);
}

QPoint Tpyram::fieldPosition(int cell, int cx, int a, int h)
{
    return QPoint(cx + NumberPyramid::multiplier(cell) * a, NumberPyramid::rowOf(cell) * h);
}

void Tpyram::Panel3Resize()
{
    const int cx = p3_->width() / 2 + kHalfGap;
    const int a = ce_[0]->width() / 2 + kHalfGap;
    const int h = int(ui::roundEven((p5_->height() - p3_->height()) / 8.0));
    // Every widget of ours draws double-buffered already.
    for (int i = 0; i < NumberPyramid::kCells; ++i)
        ce_[std::size_t(i)]->move(fieldPosition(i, cx, a, h));
}

void Tpyram::formActivate()
{
    Panel3Resize();
    newTask();
}

void Tpyram::D1Click()
{
    // A click that arrives while a task is being built waits for nothing.
    if (building_ || inputLocked())
        return;
    newTask();
}

void Tpyram::done(int result)
{
    // Closing the window ends a search that is still running. Only a close
    // comes here: a minimise hides the window as well, but the search must
    // finish then, or the window would come back without a task.
    if (building_)
        stopSearch_ = true;
    ui::PuzzleWindow::done(result);
}

void Tpyram::newTask()
{
    building_ = true;
    stopSearch_ = false;
    for (ui::TAlignEdit *field : ce_) {
        field->clear();
        field->setBackground(ui::clWhite);
    }

    const QPointer<Tpyram> self(this);
    const bool built = pyramid_.newTask([self] {
        QCoreApplication::processEvents();
        return self && !self->stopSearch_;
    });
    if (!self)
        return;
    building_ = false;
    if (!built)
        return; // the window closed while the task was being built
    hasTask_ = true;

    for (int i = 0; i < NumberPyramid::kCells; ++i) {
        ui::TAlignEdit *field = ce_[std::size_t(i)];
        const bool shown = pyramid_.isGiven(i);
        field->setBorder(shown ? ui::TAlignEdit::Border::None : ui::TAlignEdit::Border::Single);
        field->setReadOnly(shown);
        field->setTextColor(shown ? ui::clNavy : ui::clBlack);
        field->setTabStop(!shown);
        field->setText(shown ? pyramid_.text(i) : QString());
    }
    // Every editable field takes the focus in turn; the last one keeps it.
    for (ui::TAlignEdit *field : ce_)
        if (!field->isReadOnly())
            field->setFocus(Qt::OtherFocusReason);
    // The given numbers are no stops of Tab: a screen reader hears them when
    // the window opens, after the task (a label, which it reads by itself),
    // and after a new task at once.
    QStringList givens;
    for (int i = 0; i < NumberPyramid::kCells; ++i)
        if (pyramid_.isGiven(i))
            givens << fieldName(i) + QStringLiteral(": ") + pyramid_.text(i);
    const QString reading = QStringLiteral("Vorgegeben: ") + givens.join(QStringLiteral("; ")) + QLatin1Char('.');
    ui::tellStory(this, {reading});
    ui::announce(this, reading);
    pb1_->paintNow();
}

void Tpyram::Edit1Change()
{
    if (building_ || !hasTask_ || inputLocked())
        return;
    QStringList texts;
    for (const ui::TAlignEdit *field : ce_)
        texts << field->text();
    if (pyramid_.isSolvedBy(texts))
        declareWin(kSolved);
}

PyramidFields Tpyram::fields() const
{
    PyramidFields f;
    for (std::size_t i = 0; i < f.size(); ++i)
        f[i] = PyramidField{ce_[i]->geometry(), ce_[i]->isReadOnly()};
    return f;
}

void Tpyram::pb1Paint(ui::Canvas &c) const { paintPyramid(c, i1_->image(), fields()); }
