// The generated riddle pictures are embedded and load at their exact sizes;
// the house-number plates come drawn for dense screens as well.
#include "riddletest.h"

#include "ui/pictures.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

struct GeneratedPicture {
    const char *name;
    int width;
    int height;
};

class GeneratedPictureTest : public ::testing::TestWithParam<GeneratedPicture> {};

TEST_P(GeneratedPictureTest, LoadsAtItsSize)
{
    const GeneratedPicture &p = GetParam();
    const QImage &img = ui::picture(QString::fromLatin1(p.name));
    ASSERT_FALSE(img.isNull()) << p.name;
    EXPECT_EQ(img.width(), p.width) << p.name;
    EXPECT_EQ(img.height(), p.height) << p.name;
}

INSTANTIATE_TEST_SUITE_P(Riddles, GeneratedPictureTest,
                         ::testing::Values(GeneratedPicture{"WUNSCHBILD", 800, 500},
                                           GeneratedPicture{"HAUSNUMMERN", 103, 193}),
                         [](const auto &info) { return std::string(info.param.name); });

std::string ratioTestName(const ::testing::TestParamInfo<qreal> &info) { return "at_" + std::to_string(qRound(info.param * 100)); }

// The house-number plates stand level with the five answer fields: at the
// height of each field's centre the picture shows a plate (dark enamel), and
// between two fields it shows the white wall; on a dense screen too.
class HausnummernPicture : public ::testing::TestWithParam<qreal> {};

TEST_P(HausnummernPicture, PlatesLevelWithTheFields)
{
    const qreal ratio = GetParam();
    const QImage &img = ui::picture("HAUSNUMMERN", ratio);
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), QSize(int(std::ceil(103 * ratio)), int(std::ceil(193 * ratio))));
    EXPECT_DOUBLE_EQ(img.devicePixelRatio(), ratio);
    // The enamel pixels across the row at height y of the picture's 193.
    auto enamelAcross = [&](int y) {
        const int row = int(y * ratio);
        int dark = 0;
        for (int x = 0; x < img.width(); ++x)
            dark += qBlue(img.pixel(x, row)) > qRed(img.pixel(x, row)) + 60;
        return dark;
    };
    const int fieldTops[5] = {104, 144, 184, 224, 264}; // in the window; the picture is at top 96
    for (int top : fieldTops) {
        const int centre = top + 12 - 96;
        EXPECT_GT(enamelAcross(centre - 9), 40 * ratio) << "plate at " << centre;
        EXPECT_GT(enamelAcross(centre + 9), 40 * ratio) << "plate at " << centre;
        if (centre + 20 < 193) {
            EXPECT_EQ(enamelAcross(centre + 20), 0) << "wall below " << centre;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, HausnummernPicture, ::testing::Values(1.0, 1.25, 1.5, 2.0), ratioTestName);

class DenseHausnummern : public ::testing::TestWithParam<qreal> {};

// The dense pictures come from the file drawn at twice the resolution (at 2
// as it is), and show the same plates as the small picture, not other ones.
TEST_P(DenseHausnummern, ComeFromTheDoubleFileAndShowTheSamePlates)
{
    const qreal ratio = GetParam();
    const QImage file = QImage::fromData(ui::embeddedFile(QStringLiteral("hausnummern@2x.png")));
    ASSERT_EQ(file.size(), QSize(206, 386));
    const QImage &dense = ui::picture("HAUSNUMMERN", ratio);
    if (ratio == 2.0) {
        EXPECT_EQ(dense.convertToFormat(QImage::Format_RGB32), file.convertToFormat(QImage::Format_RGB32));
    }
    const riddle_test::Likeness l = riddle_test::likeness(ui::picture("HAUSNUMMERN"), dense);
    EXPECT_LT(l.meanDifference, 8.0);
    EXPECT_LT(l.farOff, 0.005);
}

INSTANTIATE_TEST_SUITE_P(Ratios, DenseHausnummern, ::testing::Values(1.25, 1.5, 2.0), ratioTestName);

} // namespace
