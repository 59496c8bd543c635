// The parts of a painted surface as a screen reader finds them.
#include "ui/accessibleparts.h"

#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A row of three cells 10 px wide whose values the test changes.
struct Row {
    // The empty middle value is a case of its own: asked for as a Value it stays an empty string,
    // while the texts made for reading aloud say "leer" in its place.
    QStringList values{QStringLiteral("1"), QString(), QStringLiteral("3")};
    // Declared after `values`, so it is destroyed first and is gone before the list its parts
    // callback reads. The callback holds `this`, so a Row must stay where it was built.
    std::unique_ptr<QWidget> surface = std::make_unique<QWidget>();
    Row()
    {
        surface->resize(30, 10);
        // The list is built from `values` as they are at the time of the call, which lets a test
        // change a value and see it through an interface it already holds.
        ui::setAccessibleParts(surface.get(), QStringLiteral("Reihe"), [this] {
            QList<ui::AccessiblePart> parts;
            // The cells lie side by side without a gap: i = 2 gives "Feld 3" at x 20 to 29.
            for (int i = 0; i < values.size(); ++i)
                parts.append({QStringLiteral("Feld %1").arg(i + 1), values[i], QRect(10 * i, 0, 10, 10)});
            return parts;
        });
    }
};

} // namespace

TEST(AccessibleParts, SurfaceListsItsPartsWithNameValueAndPlace)
{
    Row row;
    // Qt keeps the interface for the widget and owns it, so the test must not delete it.
    QAccessibleInterface *surface = QAccessible::queryAccessibleInterface(row.surface.get());
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->text(QAccessible::Name), QStringLiteral("Reihe"));
    EXPECT_EQ(surface->role(), QAccessible::Table);
    ASSERT_EQ(surface->childCount(), 3);
    struct Case {
        int index;
        const char *name;
        const char *value;
    };
    for (const Case &c : {Case{0, "Feld 1", "1"}, Case{1, "Feld 2", ""}, Case{2, "Feld 3", "3"}}) {
        QAccessibleInterface *part = surface->child(c.index);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->text(QAccessible::Name), QString::fromUtf8(c.name));
        EXPECT_EQ(part->text(QAccessible::Value), QString::fromUtf8(c.value));
        EXPECT_EQ(part->role(), QAccessible::Cell);
        EXPECT_EQ(part->parent(), surface);
        EXPECT_EQ(surface->indexOfChild(part), c.index);
        // Accessible places are in screen coordinates, so the cell's corner goes through
        // mapToGlobal before it is compared.
        EXPECT_EQ(part->rect(), QRect(row.surface->mapToGlobal(QPoint(10 * c.index, 0)), QSize(10, 10)));
    }
    // The valid indexes are 0 to 2; one past the end gives null.
    EXPECT_EQ(surface->child(3), nullptr);
    // The point (25, 5) lies in the third cell, x 20 to 29. childAt takes screen coordinates, as
    // rect gives them.
    EXPECT_EQ(surface->childAt(row.surface->mapToGlobal(QPoint(25, 5)).x(), row.surface->mapToGlobal(QPoint(25, 5)).y()),
              surface->child(2));
}

TEST(AccessibleParts, ValuesAreReadAnewAndPartsDieWithTheSurface)
{
    auto row = std::make_unique<Row>();
    QAccessibleInterface *surface = QAccessible::queryAccessibleInterface(row->surface.get());
    QAccessibleInterface *second = surface->child(1);
    // The id is taken while the part is alive. Once the surface is gone `second` may dangle, so
    // the last check looks the id up and leaves the pointer alone.
    const QAccessible::Id id = QAccessible::uniqueId(second);
    row->values[1] = QStringLiteral("7");
    ui::accessiblePartsChanged(row->surface.get());
    // Read through the pointer fetched before the change: the notice keeps the part's interface
    // and the new value shows in it.
    EXPECT_EQ(second->text(QAccessible::Value), QStringLiteral("7"));
    row.reset();
    EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr);
}

namespace {
// A surface that counts the clicks it gets and where.
class ClickCounter : public QWidget {
public:
    // Both lists hold points in the widget's own pixels, so they compare directly with the places
    // given to the parts.
    QList<QPoint> presses, releases;

protected:
    void mousePressEvent(QMouseEvent *e) override { presses << e->position().toPoint(); }
    void mouseReleaseEvent(QMouseEvent *e) override { releases << e->position().toPoint(); }
};
} // namespace

TEST(AccessibleParts, APressablePartIsClickedInItsMiddle)
{
    ClickCounter surface;
    surface.resize(40, 10);
    // The two parts differ in the flag after the place: the first leaves it out, the second sets
    // it and so can be pressed.
    ui::setAccessibleParts(&surface, QStringLiteral("Knöpfe"), [] {
        return QList<ui::AccessiblePart>{{QStringLiteral("Anzeige"), QString(), QRect(0, 0, 20, 10)},
                                         {QStringLiteral("Knopf"), QString(), QRect(20, 0, 20, 10), true}};
    });
    // Declared before the dial, so the counter outlives the widget whose callbacks refer to it.
    int turned = 0;
    QWidget dial;
    // This part leaves the flag false but brings its own action. That is enough to offer a press,
    // which runs the action; the next read of the value calls the callback again and gives "1".
    ui::setAccessibleParts(&dial, QStringLiteral("Scheibe"), [&turned] {
        return QList<ui::AccessiblePart>{
            {QStringLiteral("Ring"), QString::number(turned), QRect(0, 0, 10, 10), false, [&turned] { ++turned; }}};
    });
    QAccessibleInterface *ring = QAccessible::queryAccessibleInterface(&dial)->child(0);
    ASSERT_EQ(ring->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    ring->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(ring->text(QAccessible::Value), QStringLiteral("1"));
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(&surface);
    // A part that can't be pressed still has an action interface. What tells it apart is the empty
    // list of action names.
    QAccessibleActionInterface *shown = a->child(0)->actionInterface();
    QAccessibleActionInterface *button = a->child(1)->actionInterface();
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(shown->actionNames().isEmpty());
    EXPECT_EQ(button->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    // Asking for a press that the part does not offer must not reach the surface.
    shown->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(surface.presses.isEmpty());
    button->doAction(QAccessibleActionInterface::pressAction());
    // The middle is the left edge plus half the width: 20 + 20 / 2 = 30, and 0 + 10 / 2 = 5.
    // QRect::center() would round down to (29, 4), so the two are not interchangeable here.
    EXPECT_EQ(surface.presses, QList<QPoint>{QPoint(30, 5)});
    EXPECT_EQ(surface.releases, QList<QPoint>{QPoint(30, 5)});
}

TEST(AccessibleParts, AnInterfaceMadeBeforeThePartsDoesNotHideThem)
{
    // With a screen reader listening, a name makes Qt make and keep the
    // widget's plain interface at once (here asked for by the test); the
    // parts given after it still show.
    auto surface = std::make_unique<QWidget>();
    surface->setAccessibleName(QStringLiteral("Lager"));
    ASSERT_NE(QAccessible::queryAccessibleInterface(surface.get()), nullptr);
    ui::setAccessibleParts(surface.get(), QStringLiteral("Lager"), [] {
        return QList<ui::AccessiblePart>{{QStringLiteral("Feld 1"), QString(), QRect(0, 0, 10, 10)},
                                         {QStringLiteral("Feld 2"), QString(), QRect(10, 0, 10, 10)}};
    });
    // Asked for anew, because the interface fetched before the parts were set is not the one that
    // lists them.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(surface.get());
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Table);
    ASSERT_EQ(iface->childCount(), 2);
    EXPECT_EQ(iface->child(1)->text(QAccessible::Name), QStringLiteral("Feld 2"));
}

TEST(AccessibleParts, ABevelledPanelIsAPanelNotAFrame)
{
    // Called before the first query, since Qt keeps the interface it has once made for a widget.
    ui::prepareAccessibility();
    QFrame panel;
    panel.setFrameStyle(QFrame::Panel | QFrame::Raised);
    // QLabel derives from QFrame, so a rule for frames that went by inheritance would turn labels
    // into panes too.
    QLabel label(QStringLiteral("Status"));
    ASSERT_NE(QAccessible::queryAccessibleInterface(&panel), nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&panel)->role(), QAccessible::Pane);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&label)->role(), QAccessible::StaticText) << "a label stays one";
}

TEST(AccessibleParts, AWindowsStoryIsItsDescriptionInOneLine)
{
    QWidget window;
    auto *memo = new QWidget(&window);
    // The lines show the joining rules: a line that ends in a hyphen takes the next one without a
    // space, the empty line adds nothing, and the spaces around a line shrink to one. The text is
    // set on the window, although the call names its child.
    ui::tellStory(memo, {QStringLiteral("Das neue Geschenke-"), QStringLiteral("Transportsystem "), QString(),
                         QStringLiteral("  des Weihnachtsmanns.")});
    EXPECT_EQ(window.accessibleDescription(), QStringLiteral("Das neue Geschenke-Transportsystem des Weihnachtsmanns."));
}

TEST(AccessibleParts, AReviewReadsTheNameAndReadingOfAPartNoCursorWalks)
{
    // A screen reader's review (Orca's flat review) reads a text where there
    // is one, else only the name: a part no key can reach offers its name
    // and reading as a text, spread over its place.
    Row row;
    QAccessibleInterface *surface = QAccessible::queryAccessibleInterface(row.surface.get());
    struct Case {
        int index;
        const char *text;
    };
    for (const Case &c : {Case{0, "Feld 1, 1"}, Case{1, "Feld 2, leer"}, Case{2, "Feld 3, 3"}}) {
        QAccessibleTextInterface *text = surface->child(c.index)->textInterface();
        ASSERT_NE(text, nullptr) << c.index;
        // An end of -1 means up to the end of the text.
        EXPECT_EQ(text->text(0, -1), QString::fromUtf8(c.text));
        // qstrlen counts bytes, which equals the number of characters only while these texts stay
        // plain ASCII.
        EXPECT_EQ(text->characterCount(), int(qstrlen(c.text)));
        const int last = text->characterCount() - 1;
        EXPECT_EQ(text->characterRect(0).united(text->characterRect(last)), surface->child(c.index)->rect());
    }
    // Each character has its own stretch of the place, found again by a point.
    QWidget wide;
    // The text has 30 characters on 200 pixels, so the stretches are uneven: they start at 200 * i
    // / 30, which is 0, 6, 13, 20 and so on. The division must come after the multiplication or
    // the rounding would add up.
    wide.resize(200, 20);
    ui::setAccessibleParts(&wide, QStringLiteral("Gleichungen"), [] {
        return QList<ui::AccessiblePart>{{QStringLiteral("Gleichung 1"), QStringLiteral("1 plus 1 gleich 2"),
                                          QRect(0, 0, 200, 20), false, {}, QString()}};
    });
    QAccessibleInterface *sum = QAccessible::queryAccessibleInterface(&wide)->child(0);
    QAccessibleTextInterface *text = sum->textInterface();
    ASSERT_EQ(text->text(0, -1), QStringLiteral("Gleichung 1, 1 plus 1 gleich 2"));
    const int n = text->characterCount();
    for (int i = 0; i < n; ++i) {
        const QRect r = text->characterRect(i);
        EXPECT_EQ(r.top(), sum->rect().top());
        EXPECT_EQ(r.height(), 20);
        EXPECT_EQ(r.left(), sum->rect().left() + 200 * i / n) << i;
        // The way back must agree with the rounding above, so the middle of each stretch has to
        // give the index it came from.
        EXPECT_EQ(text->offsetAtPoint(r.center()), i) << i;
    }
    // The index n is one past the last character and has no place; a point one pixel left of the
    // part belongs to no character.
    EXPECT_EQ(text->characterRect(n), QRect());
    EXPECT_EQ(text->offsetAtPoint(sum->rect().topLeft() - QPoint(1, 0)), -1);
    // The words of the text are found as words.
    int start = -1, end = -1;
    // In "Feld 2, leer" offset 8 is the "l" that follows the comma and the space.
    EXPECT_EQ(surface->child(1)->textInterface()->textAtOffset(8, QAccessible::WordBoundary, &start, &end),
              QStringLiteral("leer"));
    // No change notice is sent here: the text is put together from the callback when it is read.
    row.values[1] = QStringLiteral("7");
    EXPECT_EQ(surface->child(1)->textInterface()->text(0, -1), QStringLiteral("Feld 2, 7"));

    // Where a keyboard cursor walks the parts, the focus reads each one
    // (name, then reading): a text there would make it heard twice.
    Row board;
    // Naming a focus part is what marks the surface as walked by a cursor, and its parts then give
    // no text interface.
    ui::setAccessibleFocusPart(board.surface.get(), [] { return 0; });
    EXPECT_EQ(QAccessible::queryAccessibleInterface(board.surface.get())->child(0)->textInterface(), nullptr);
}

TEST(AccessibleParts, AllPartsReadInOneText)
{
    Row row;
    // Here a colon parts name and reading, and a full stop ends each part.
    EXPECT_EQ(ui::partsReading(row.surface.get()), QStringLiteral("Feld 1: 1. Feld 2: leer. Feld 3: 3."));
    // A reading that brings its own end mark gets no full stop after it.
    row.values[2] = QStringLiteral("Lampe!");
    EXPECT_EQ(ui::partsReading(row.surface.get()), QStringLiteral("Feld 1: 1. Feld 2: leer. Feld 3: Lampe!"));
    QWidget plain;
    // A widget that was never given parts reads as an empty string.
    EXPECT_EQ(ui::partsReading(&plain), QString());
}
