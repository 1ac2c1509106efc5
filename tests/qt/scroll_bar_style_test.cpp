// Scroll bars under the program's style: the thumb is the darker part of the bar and
// stands where the view is scrolled to.
#include <gtest/gtest.h>

#include <QImage>
#include <QScrollBar>
#include <QStyleFactory>

#include <memory>

#include "platform/qt/scroll_bar_style.h"
#include "tests/qt/qt_test_support.h"

namespace {

// The mean brightness (0..255) of the bar's middle column between two heights.
double Brightness(const QImage& image, int top, int bottom)
{
    double sum = 0;
    const int x = image.width() / 2;
    for (int y = top; y < bottom; ++y)
        sum += qGray(image.pixel(x, y));
    return sum / std::max(1, bottom - top);
}

TEST(ScrollBarStyleTest, TheThumbIsDarkerThanTheTrackAndFollowsTheValue)
{
    velmora::qt::testing::EnsureApplication();
    auto style = std::make_unique<velmora::qt::ScrollBarStyle>(QStyleFactory::create(QStringLiteral("Fusion")));
    QScrollBar bar(Qt::Vertical);
    bar.setStyle(style.get());
    bar.resize(16, 300);
    bar.setRange(0, 20);
    bar.setPageStep(10);  // the thumb takes a third of the track
    for (int value : {0, 20}) {
        bar.setValue(value);
        const QImage image = bar.grab().toImage();
        const int third = image.height() / 3;
        const double top = Brightness(image, 20, third);
        const double bottom = Brightness(image, image.height() - third, image.height() - 20);
        if (value == 0)
            EXPECT_LT(top + 30, bottom) << "thumb at the top";
        else
            EXPECT_LT(bottom + 30, top) << "thumb at the bottom";
    }
}

}  // namespace
