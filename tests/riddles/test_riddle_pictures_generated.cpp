// The generated riddle pictures are embedded and load at their exact sizes.
#include "ui/pictures.h"

#include <gtest/gtest.h>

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

// The house-number plates stand level with the five answer fields: at the
// height of each field's centre the picture shows a plate (dark enamel), and
// between two fields it shows the white wall.
TEST(HausnummernPicture, PlatesLevelWithTheFields)
{
    const QImage &img = ui::picture("HAUSNUMMERN");
    ASSERT_FALSE(img.isNull());
    auto enamelAcross = [&](int y) {
        int dark = 0;
        for (int x = 0; x < img.width(); ++x)
            dark += qBlue(img.pixel(x, y)) > qRed(img.pixel(x, y)) + 60;
        return dark;
    };
    const int fieldTops[5] = {104, 144, 184, 224, 264}; // in the window; the picture is at top 96
    for (int top : fieldTops) {
        const int centre = top + 12 - 96;
        EXPECT_GT(enamelAcross(centre - 9), 40) << "plate at " << centre;
        EXPECT_GT(enamelAcross(centre + 9), 40) << "plate at " << centre;
        if (centre + 20 < img.height()) {
            EXPECT_EQ(enamelAcross(centre + 20), 0) << "wall below " << centre;
        }
    }
}

} // namespace
