#include "moving/sokoban.h"

#include "ui/accessibleparts.h"
#include "ui/movebinding.h"
#include "ui/pictures.h"

#include <QAction>
#include <QCloseEvent>
#include <QPushButton>

namespace {
constexpr int kClientWidth = 894;
constexpr int kClientHeight = 582;
constexpr int kPanelWidth = 193;
constexpr int kCell = 34;
// The pictures, by number.
constexpr int kBoxPicture = 3777;
constexpr int kElfPicture = 3778;
constexpr int kWallPicture = 3779;
constexpr int kElfOnPlacePicture = 3780;
// A target place: a grey square with a white middle and a grey cross.
constexpr ui::TColor kPlaceGrey = ui::bgr(128, 128, 128);
constexpr int kPlaceCrossWidth = 3;

const QString kFont = QStringLiteral("Verdana");
const QString kSolved = QStringLiteral("Gratulation! Die Kisten wurden richtig angeordnet!");

const QStringList kInfoLines = {
    QStringLiteral("Wer hat nur die Kisten in "),
    QStringLiteral("das Lager des "),
    QStringLiteral("Weihnachtsmanns "),
    QStringLiteral("gestellt?"),
    QStringLiteral("Alles steht durcheinander."),
    QString(),
    QStringLiteral("Wichtel Leopold soll nun "),
    QStringLiteral("die Kisten auf die "),
    QStringLiteral("vorgesehenen Plätze "),
    QStringLiteral("schieben."),
    QString(),
    QStringLiteral("Du kannst ihm helfen, in "),
    QStringLiteral("dem Leopold mit den "),
    QStringLiteral("Pfeiltasten bewegst. "),
    QStringLiteral("Dabei kann eine Kiste nur "),
    QStringLiteral("verschoben werden, wenn "),
    QStringLiteral("das Feld hinter ihr frei ist."),
};
} // namespace

// ---------------------------------------------------------------- painting

void paintStoreRoom(ui::Canvas &c, const StoreRoom &room, const StoreRoomPictures &pictures)
{
    c.setPenStyle(ui::PenStyle::Clear);
    for (int r = 1; r <= StoreRoom::kLevelRows; ++r)
        for (int col = 1; col <= StoreRoom::kLevelColumns; ++col) {
            const int x = kCell * col, y = kCell * r;
            switch (room.at(col, r)) {
            case StoreRoom::kWall:
                c.draw(x, y, pictures.wall);
                break;
            case StoreRoom::kBox:
            case StoreRoom::kBoxOnPlace:
                c.draw(x, y, pictures.box);
                break;
            case StoreRoom::kFloor:
                c.setBrushColor(ui::clWhite);
                c.rectangle(x, y, x + kCell, y + kCell);
                break;
            case StoreRoom::kPlace:
                c.setBrushColor(kPlaceGrey);
                c.rectangle(x + 2, y + 2, x + 32, y + 32);
                c.setBrushColor(ui::clWhite);
                c.rectangle(x + 7, y + 7, x + 28, y + 28);
                c.setPenStyle(ui::PenStyle::Solid);
                c.setPenColor(kPlaceGrey);
                c.setPenWidth(kPlaceCrossWidth);
                c.moveTo(x + 5, y + 5);
                c.lineTo(x + 29, y + 28);
                c.moveTo(x + 29, y + 5);
                c.lineTo(x + 5, y + 28);
                c.setPenStyle(ui::PenStyle::Clear);
                c.setPenWidth(1);
                break;
            case StoreRoom::kElf:
            case StoreRoom::kElfOnPlace:
                c.drawAnd(x, y, room.isPlace(col, r) ? pictures.elfOnPlace : pictures.elf);
                break;
            default:
                break;
            }
        }
}

// ---------------------------------------------------------------- screen reader

namespace {
// The level reader stores a box on a place as a box ("X") over a place in
// the floor map, so a box is on a place where the floor map says so.
bool boxOnPlace(const StoreRoom &room, int column, int row)
{
    return room.at(column, row) == StoreRoom::kBox && room.isPlace(column, row);
}

QString cellWord(const StoreRoom &room, int column, int row)
{
    switch (room.at(column, row)) {
    case StoreRoom::kWall: return QStringLiteral("Wand");
    case StoreRoom::kBox:
        return boxOnPlace(room, column, row) ? QStringLiteral("Kiste auf einem Platz") : QStringLiteral("Kiste");
    case StoreRoom::kPlace: return QStringLiteral("Platz");
    default: return QStringLiteral("frei");
    }
}

QString where(int column, int row) { return QStringLiteral("Zeile %1, Spalte %2").arg(row).arg(column); }
} // namespace

// Where Leopold stands and what lies beside him, the way the arrows lead.
QString storeRoomAround(const StoreRoom &room)
{
    const int c = room.elfColumn(), r = room.elfRow();
    int open = 0;
    for (int row = 1; row <= StoreRoom::kLevelRows; ++row)
        for (int col = 1; col <= StoreRoom::kLevelColumns; ++col)
            open += room.at(col, row) == StoreRoom::kBox && !room.isPlace(col, row);
    return QStringLiteral("Leopold steht in %1%2. Links: %3, rechts: %4, oben: %5, unten: %6. %7")
        .arg(where(c, r), room.isPlace(c, r) ? QStringLiteral(" auf einem Platz") : QString(),
             cellWord(room, c - 1, r), cellWord(room, c + 1, r), cellWord(room, c, r - 1), cellWord(room, c, r + 1),
             open == 1 ? QStringLiteral("Eine Kiste steht noch nicht auf einem Platz.")
                       : QStringLiteral("%1 Kisten stehen noch nicht auf einem Platz.").arg(open));
}

// The boxes and the free places, each where it stands; a place with a box
// on it is read as that box, on a place.
QList<ui::AccessiblePart> storeRoomParts(const StoreRoom &room)
{
    QList<ui::AccessiblePart> parts;
    for (int row = 1; row <= StoreRoom::kLevelRows; ++row)
        for (int col = 1; col <= StoreRoom::kLevelColumns; ++col) {
            const char content = room.at(col, row);
            const QRect cell(kCell * col, kCell * row, kCell, kCell);
            if (content == StoreRoom::kBox)
                parts.append({QStringLiteral("Kiste"),
                              where(col, row) +
                                  (boxOnPlace(room, col, row) ? QStringLiteral(", auf einem Platz") : QString()),
                              cell});
            else if (content == StoreRoom::kPlace)
                parts.append({QStringLiteral("Platz"), where(col, row) + QStringLiteral(", frei"), cell});
        }
    return parts;
}

// ---------------------------------------------------------------- window

Tfsokoban::Tfsokoban() : ui::PuzzleWindow(kDoor, kClientWidth, kClientHeight, ui::clPanel)
{
    ui::setWidgetFont(this, QStringLiteral("MS Sans Serif"), 11);
    P1 = ui::makePanel(client(), QRect(0, 0, kClientWidth, kClientHeight), ui::clWhite);
    P1->setObjectName(QStringLiteral("P1"));

    P2 = ui::makeInfoPanel(P1, QRect(0, 0, kPanelWidth, kClientHeight));
    P2->setObjectName(QStringLiteral("P2"));
    ui::setWidgetFont(P2, kFont, 12);
    D1 = ui::makeButton(P2, QRect(28, 24, 137, 25), QStringLiteral("Zurücksetzen"));
    D1->setObjectName(QStringLiteral("D1"));
    connect(D1, &QPushButton::clicked, this, [this] { D1C(); });
    Me1 = ui::makeInfoMemo(P2, QRect(8, 80, 177, 265), kInfoLines);
    Me1->setObjectName(QStringLiteral("Me1"));
    Me1->setAccessibleName(QStringLiteral("Aufgabe"));
    keepKeysFromWidget(Me1, {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down});

    P3 = ui::makePanel(P1, QRect(kPanelWidth, 0, kClientWidth - kPanelWidth, kClientHeight), ui::clWhite);
    P3->setObjectName(QStringLiteral("P3"));
    PB1 = new ui::PaintBox(P3, QRect(0, 0, P3->width(), P3->height()));
    PB1->setObjectName(QStringLiteral("PB1"));
    ui::setAccessibleParts(PB1, QStringLiteral("Lager"), [this] { return storeRoomParts(room_); },
                           QAccessible::ListItem);
    PB1->onPaint = [this](ui::Canvas &c) { P1P(c); };
    winAfterPaint(PB1, [this] { return test(); }, kSolved);

    FormCreate();
}

Tfsokoban::~Tfsokoban() { FormDestroy(); }

void Tfsokoban::FormCreate()
{
    levelListCopy_ = StoreRoom::levelList();
    levelNumber_ = kLevel;
    // The hidden entries of the context menu: the arrow keys, and a step back.
    struct Entry {
        const char *name, *text;
        Qt::Key key;
        void (Tfsokoban::*handler)();
    };
    const Entry entries[] = {
        {"x1", "links", Qt::Key_Left, &Tfsokoban::x1Click},
        {"x4", "rechts", Qt::Key_Right, &Tfsokoban::x4Click},
        {"x5", "oben", Qt::Key_Up, &Tfsokoban::x5Click},
        {"x2", "unten", Qt::Key_Down, &Tfsokoban::x2Click},
    };
    for (const Entry &e : entries) {
        QAction *a = addShortcut({QKeySequence(e.key)}, [this, h = e.handler] { (this->*h)(); });
        a->setObjectName(QLatin1String(e.name));
        a->setText(QLatin1String(e.text));
    }
    // Ctrl+Z and Backspace take a step back, Ctrl+Y and Ctrl+Shift+Z make it again.
    moves_ = new ui::MoveBinding(this, ui::stepsOf(room_), nullptr, [this] {
        PB1->paintNow();
        PB1->setAccessibleDescription(storeRoomAround(room_));
    });
    moves_->setBoard(PB1);
    QAction *undo = moves_->undoAction(), *redo = moves_->redoAction();
    undo->setObjectName(QStringLiteral("x6z"));
    redo->setObjectName(QStringLiteral("x7"));
    QAction *back = addShortcut({QKeySequence(Qt::Key_Backspace)}, [this] { x6Click(); });
    back->setObjectName(QStringLiteral("x6"));
    back->setText(QStringLiteral("Schritt zurück"));
    // The story text is editable and would take these keys for itself; they
    // step back and forth also while it has the focus. Only the combinations
    // are kept from it: a plain "z" still types.
    keepCombinationsFromWidget(Me1, back->shortcuts() + undo->shortcuts() + redo->shortcuts());
    pictures_ = {ui::picture(kWallPicture), ui::picture(kBoxPicture), ui::picture(kElfPicture),
                 ui::picture(kElfOnPlacePicture)};
    lastLevelNumber_ = levelListCopy_.value(0).toInt();
    reset();
}

void Tfsokoban::FormDestroy()
{
    levelListCopy_.clear();
    pictures_ = {};
}

void Tfsokoban::reset()
{
    room_.load(levelListCopy_, levelNumber_);
    shown();
}

void Tfsokoban::shown() { moves_->refresh(); }

void Tfsokoban::D1C()
{
    if (inputLocked())
        return;
    reset();
}

void Tfsokoban::x1Click() { move(-1, 0); }
void Tfsokoban::x4Click() { move(1, 0); }
void Tfsokoban::x5Click() { move(0, -1); }
void Tfsokoban::x2Click() { move(0, 1); }

void Tfsokoban::x6Click() { moves_->undo(); }

void Tfsokoban::x7Click() { moves_->redo(); }

void Tfsokoban::move(int dc, int dr)
{
    // Once the ordered room has been shown, keys wait for the verdict.
    if (inputLocked())
        return;
    if (room_.step(dc, dr))
        shown();
}

void Tfsokoban::P1P(ui::Canvas &c) { paintStoreRoom(c, room_, pictures_); }

bool Tfsokoban::test() const { return room_.isSolved(); }

void Tfsokoban::closeEvent(QCloseEvent *e)
{
    // After the win the level is loaded again before the window goes; the
    // player, who has just confirmed the win, does not see it.
    if (inputLocked())
        room_.load(levelListCopy_, levelNumber_);
    ui::PuzzleWindow::closeEvent(e);
}

