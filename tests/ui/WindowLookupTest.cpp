#include "ui/common/WindowLookup.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace brevant::ui {
namespace {

std::unique_ptr<QWidget> window(const char* caption, bool shown)
{
    auto made = std::make_unique<QWidget>();
    made->setWindowTitle(QString::fromLatin1(caption));
    if (shown)
        made->show();
    return made;
}

TEST(WindowLookup, FindsTheFirstOpenWindowWithExactlyThatCaption)
{
    const auto hidden = window("Booking", false);
    const auto first = window("Label", true);
    const auto second = window("Label", true);
    auto* inner = new QWidget(first.get());
    inner->setWindowTitle(QStringLiteral("Job sheet"));
    inner->show();

    EXPECT_EQ(GetHandle(QStringLiteral("Label")), first.get());
    EXPECT_EQ(GetHandle(QStringLiteral("Booking")), nullptr);    // not open
    EXPECT_EQ(GetHandle(QStringLiteral("Job sheet")), nullptr);  // not a window of its own
    EXPECT_EQ(GetHandle(QStringLiteral("label")), nullptr);
    EXPECT_EQ(GetHandle(QStringLiteral("Label ")), nullptr);
    EXPECT_EQ(GetHandle(QString()), nullptr);

    first->close();
    EXPECT_EQ(GetHandle(QStringLiteral("Label")), second.get());
    hidden->show();
    EXPECT_EQ(GetHandle(QStringLiteral("Booking")), hidden.get());
}

}  // namespace
}  // namespace brevant::ui
