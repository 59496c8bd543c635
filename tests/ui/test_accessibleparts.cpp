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
    QStringList values{QStringLiteral("1"), QString(), QStringLiteral("3")};
    std::unique_ptr<QWidget> surface = std::make_unique<QWidget>();
    Row()
    {
        surface->resize(30, 10);
        ui::setAccessibleParts(surface.get(), QStringLiteral("Reihe"), [this] {
            QList<ui::AccessiblePart> parts;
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
        EXPECT_EQ(part->rect(), QRect(row.surface->mapToGlobal(QPoint(10 * c.index, 0)), QSize(10, 10)));
    }
    EXPECT_EQ(surface->child(3), nullptr);
    EXPECT_EQ(surface->childAt(row.surface->mapToGlobal(QPoint(25, 5)).x(), row.surface->mapToGlobal(QPoint(25, 5)).y()),
              surface->child(2));
}

TEST(AccessibleParts, ValuesAreReadAnewAndPartsDieWithTheSurface)
{
    auto row = std::make_unique<Row>();
    QAccessibleInterface *surface = QAccessible::queryAccessibleInterface(row->surface.get());
    QAccessibleInterface *second = surface->child(1);
    const QAccessible::Id id = QAccessible::uniqueId(second);
    row->values[1] = QStringLiteral("7");
    ui::accessiblePartsChanged(row->surface.get());
    EXPECT_EQ(second->text(QAccessible::Value), QStringLiteral("7"));
    row.reset();
    EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr);
}

namespace {
// A surface that counts the clicks it gets and where.
class ClickCounter : public QWidget {
public:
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
    ui::setAccessibleParts(&surface, QStringLiteral("Knöpfe"), [] {
        return QList<ui::AccessiblePart>{{QStringLiteral("Anzeige"), QString(), QRect(0, 0, 20, 10)},
                                         {QStringLiteral("Knopf"), QString(), QRect(20, 0, 20, 10), true}};
    });
    int turned = 0;
    QWidget dial;
    ui::setAccessibleParts(&dial, QStringLiteral("Scheibe"), [&turned] {
        return QList<ui::AccessiblePart>{
            {QStringLiteral("Ring"), QString::number(turned), QRect(0, 0, 10, 10), false, [&turned] { ++turned; }}};
    });
    QAccessibleInterface *ring = QAccessible::queryAccessibleInterface(&dial)->child(0);
    ASSERT_EQ(ring->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    ring->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(ring->text(QAccessible::Value), QStringLiteral("1"));
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(&surface);
    QAccessibleActionInterface *shown = a->child(0)->actionInterface();
    QAccessibleActionInterface *button = a->child(1)->actionInterface();
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(shown->actionNames().isEmpty());
    EXPECT_EQ(button->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    shown->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(surface.presses.isEmpty());
    button->doAction(QAccessibleActionInterface::pressAction());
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
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(surface.get());
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Table);
    ASSERT_EQ(iface->childCount(), 2);
    EXPECT_EQ(iface->child(1)->text(QAccessible::Name), QStringLiteral("Feld 2"));
}

TEST(AccessibleParts, ABevelledPanelIsAPanelNotAFrame)
{
    ui::prepareAccessibility();
    QFrame panel;
    panel.setFrameStyle(QFrame::Panel | QFrame::Raised);
    QLabel label(QStringLiteral("Status"));
    ASSERT_NE(QAccessible::queryAccessibleInterface(&panel), nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&panel)->role(), QAccessible::Pane);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&label)->role(), QAccessible::StaticText) << "a label stays one";
}

TEST(AccessibleParts, AWindowsStoryIsItsDescriptionInOneLine)
{
    QWidget window;
    auto *memo = new QWidget(&window);
    ui::tellStory(memo, {QStringLiteral("Das neue Geschenke-"), QStringLiteral("Transportsystem "), QString(),
                         QStringLiteral("  des Weihnachtsmanns.")});
    EXPECT_EQ(window.accessibleDescription(), QStringLiteral("Das neue Geschenke-Transportsystem des Weihnachtsmanns."));
}
