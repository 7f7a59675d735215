// The strip at the wizard's left edge, read back from a picture of the window.
#include "tests/installer/wizard_fixture.h"

namespace {

using testing_support::WizardTest;

class GradientStripTest : public WizardTest {};

TEST_F(GradientStripTest, TheColumnsShowTheirGreyBelowThePictureAndUnderThePages)
{
    package.writeStandardSetupIni();
    startShown();
    const QImage window = form().grab().toImage();
    ASSERT_EQ(window.size(), QSize(514, 340));
    const std::pair<int, int> columns[] = {{0, 255}, {40, 239}, {80, 223}, {120, 208}, {160, 192}};
    for (const auto& [column, grey] : columns) {
        // Below the picture's place, and high up where no control of the pages lies.
        for (const int row : {320, 339}) {
            EXPECT_EQ(window.pixelColor(column, row), QColor(grey, grey, grey)) << "column " << column << " row " << row;
        }
    }
    EXPECT_EQ(window.pixelColor(160, 100), QColor(192, 192, 192));
}

TEST_F(GradientStripTest, ThePackagePictureLiesOverTheStrip)
{
    package.writeStandardSetupIni();
    QImage picture(50, 50, QImage::Format_RGB32);
    picture.fill(QColor(200, 0, 0));
    ASSERT_TRUE(picture.save(QString::fromStdString(package.path() + "setup.bmp"), "BMP"));
    startShown();
    const QImage window = form().grab().toImage();
    EXPECT_EQ(window.pixelColor(40, 10), QColor(200, 0, 0));
    EXPECT_EQ(window.pixelColor(40, 100), QColor(239, 239, 239));
}

}  // namespace
