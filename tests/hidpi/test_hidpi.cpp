// Every window on a screen of twice the density (QT_SCALE_FACTOR=2, set by
// the test run): the layout stays in logical pixels, no picture our code
// draws is grown from its small bitmap, and the edges of what the window
// shows are as sharp as at a ratio of 1.
#include "app/doors.h"
#include "app/ukalender2.h"
#include "stereogram.h"
#include "testsupport.h"
#include "ui/paintbox.h"
#include "ui/pictures.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// How steep the image's edges are: the mean of the steepest 1 % of the
// steps between neighbouring pixels (largest channel difference). A picture
// grown smoothly to twice its size has steps of half the height; one drawn
// at the density keeps them.
double edgeSteepness(const QImage &source)
{
    const QImage img = source.convertToFormat(QImage::Format_RGB32);
    std::vector<int> steps;
    auto step = [](QRgb a, QRgb b) {
        return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
    };
    for (int y = 0; y + 1 < img.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        const auto *next = reinterpret_cast<const QRgb *>(img.constScanLine(y + 1));
        for (int x = 0; x + 1 < img.width(); ++x) {
            const int s = std::max(step(line[x], line[x + 1]), step(line[x], next[x]));
            if (s > 0)
                steps.push_back(s);
        }
    }
    if (steps.empty())
        return 0;
    const std::size_t top = std::max<std::size_t>(1, steps.size() / 100);
    std::partial_sort(steps.begin(), steps.begin() + std::ptrdiff_t(top), steps.end(), std::greater<>());
    double sum = 0;
    for (std::size_t i = 0; i < top; ++i)
        sum += steps[i];
    return sum / double(top);
}

// A picture whose steepest steps reach a quarter of the full contrast has edges.
constexpr double kEdge = 64;

// The share of a ratio-2 picture's pixels that differ from the ratio-1
// picture grown by whole pixels.
double shareUnlikeGrown(const QImage &plain, const QImage &dense)
{
    const QImage a = plain.convertToFormat(QImage::Format_RGB32), b = dense.convertToFormat(QImage::Format_RGB32);
    int unlike = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            unlike += b.pixel(x, y) != a.pixel(std::min(x / 2, a.width() - 1), std::min(y / 2, a.height() - 1));
    return double(unlike) / double(b.width() * b.height());
}

// The stereogram is the only picture that comes at one size: door 24's scene
// comes drawn at twice the resolution too.
bool isPhotograph(const QString &name) { return name == QLatin1String("wunschbild"); }

class DenseScreen : public ::testing::TestWithParam<int> {};

// Shows the window at ratio 2 and checks it; `exempt` tells which drawn
// images may come at one size (the stereogram).
void checkAtDensity(QWidget *w, const std::string &what, const std::function<bool(const QImage &)> &exempt)
{
    std::vector<QString> grown;
    ui::setGrowthWatcher([&](const QImage &img, qreal) {
        if (exempt(img))
            return;
        const QString name = ui::pictureName(img);
        grown.push_back(name.isEmpty() ? QStringLiteral("an unnamed %1 x %2 bitmap").arg(img.width()).arg(img.height())
                                       : name);
    });
    const QSize logical = w->size();
    testing_support::showAndWait(w);
    QApplication::processEvents();
    const QImage shot = w->grab().toImage();
    EXPECT_EQ(shot.size(), logical * 2) << what << " keeps its size in logical pixels";
    EXPECT_EQ(w->size(), logical);

    for (auto *box : w->findChildren<ui::PaintBox *>()) {
        if (!box->isVisible() || box->width() < 4 || box->height() < 4)
            continue;
        const QImage dense = box->grab().toImage();
        const QImage plain = box->render(1.0);
        EXPECT_GE(edgeSteepness(dense), 0.8 * edgeSteepness(plain))
            << what << ": paint box " << box->objectName().toStdString() << " is blurred";
    }
    for (auto *box : w->findChildren<ui::PictureBox *>()) {
        if (!box->isVisible() || box->image().isNull() || exempt(box->image()))
            continue;
        const QImage dense = box->grab().toImage();
        EXPECT_GE(edgeSteepness(dense), 0.8 * edgeSteepness(box->image()))
            << what << ": picture " << box->objectName().toStdString() << " is blurred";
    }
    ui::setGrowthWatcher(nullptr);
    QStringList names;
    for (const QString &n : grown)
        if (!names.contains(n))
            names << n;
    EXPECT_TRUE(names.isEmpty()) << what << " grows " << names.join(QStringLiteral(", ")).toStdString();
}

} // namespace

TEST(DenseScreenSetUp, RunsAtRatioTwo) { ASSERT_DOUBLE_EQ(qApp->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2"; }

TEST(DenseScreenPictures, EveryPictureIsDrawnForTheRatio)
{
    for (const QString &name : ui::drawnPictureNames()) {
        const QImage &plain = ui::picture(name);
        for (const qreal ratio : {1.25, 1.5, 2.0}) {
            const QImage &dense = ui::picture(name, ratio);
            EXPECT_DOUBLE_EQ(dense.devicePixelRatio(), ratio) << name.toStdString();
            EXPECT_EQ(dense.width(), int(std::ceil(plain.width() * ratio))) << name.toStdString();
            EXPECT_EQ(dense.height(), int(std::ceil(plain.height() * ratio))) << name.toStdString();
        }
        const QImage &dense = ui::picture(name, 2.0);
        if (edgeSteepness(plain) >= kEdge) {
            EXPECT_GE(edgeSteepness(dense), 0.8 * edgeSteepness(plain)) << name.toStdString();
        } else {
            // A texture without edges (wood grain, a wall's streaks) changes
            // half as much from pixel to pixel when drawn at twice the
            // density; drawn anew, it differs from the small one grown.
            EXPECT_GE(shareUnlikeGrown(plain, dense), 0.2) << name.toStdString();
        }
    }
}

TEST(DenseScreenCalendar, CalendarIsDrawnAtTheScreensDensity)
{
    Tfadvent calendar([](int) { return nullptr; });
    checkAtDensity(&calendar, "the calendar", [](const QImage &) { return false; });
}

TEST_P(DenseScreen, WindowIsDrawnAtTheScreensDensity)
{
    const int door = GetParam();
    testing_support::MessageRecorder messages;
    testing_support::NoPauses pauses;
    std::unique_ptr<QDialog> w(createDoorWindow(door));
    checkAtDensity(w.get(), "door " + std::to_string(door),
                   [](const QImage &img) { return isPhotograph(ui::pictureName(img)); });
    w->close();
}

INSTANTIATE_TEST_SUITE_P(EveryDoor, DenseScreen, ::testing::Range(1, 25));


// The stereogram comes at one size; grown on the dense screen its background
// must still repeat at one distance (twice the picture's 100 pixels), or the
// hidden depth would not show.
TEST(DenseScreenStereogram, DepthStaysVisibleWhenTheWindowIsScaled)
{
    testing_support::MessageRecorder messages;
    std::unique_ptr<QDialog> w(createDoorWindow(22));
    testing_support::showAndWait(w.get());
    ui::PictureBox *stereogram = nullptr;
    for (auto *box : w->findChildren<ui::PictureBox *>())
        if (ui::pictureName(box->image()) == QLatin1String("wunschbild"))
            stereogram = box;
    ASSERT_NE(stereogram, nullptr);
    const QImage shown = stereogram->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(1600, 1000));
    int samples = 0, background = 0;
    for (int y = 6; y < 120; y += 8)
        for (int x = 100; x <= 640; x += 4, ++samples)
            background += testing_support::repeatDistance(shown, 2 * x, 2 * y, 2) == 200;
    EXPECT_GE(background, samples * 95 / 100) << background << " of " << samples;
    w->close();
}
