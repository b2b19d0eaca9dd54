// One door per request type: shut until opened, opened by one call, its screen opened over the
// opener and answering once it closes; a shut door opens nothing and answers nothing.

#include "ui/common/Doors.h"
#include "support/Doors.h"
#include "ui/common/ChildScreen.h"

#include <QDialog>
#include <QPushButton>
#include <gtest/gtest.h>

#include <optional>

using namespace brevant;
namespace bt = brevant::test;

namespace {

struct ColourPick {
    QString offered;
    using Answer = std::optional<QString>;
};
struct OtherPick {
    using Answer = int;
};

QDialog* openColourPicker(const ColourPick& request, QWidget* opener,
                          std::function<void(const ColourPick::Answer&)> answered)
{
    auto* picker = new QDialog(opener);
    picker->setObjectName(request.offered);
    return ui::openChildScreen<QDialog>(picker, [answered = std::move(answered), offered = request.offered](QDialog& closed) {
        answered(closed.result() == QDialog::Accepted ? ColourPick::Answer(offered) : std::nullopt);
    });
}

}  // namespace

TEST(Doors, AnOpenDoorOpensItsScreenOverTheOpenerAndAnswersWhenItCloses)
{
    bt::ShutDoor<ColourPick> shutAfterwards;
    EXPECT_FALSE(ui::hasDoor<ColourPick>());
    QWidget opener;
    int answers = 0;
    EXPECT_EQ(ui::openThroughDoor(ColourPick{"red"}, &opener, [&](const auto&) { ++answers; }), nullptr);
    EXPECT_EQ(answers, 0) << "a shut door answers nothing";

    ui::setDoor<ColourPick>(openColourPicker);
    EXPECT_TRUE(ui::hasDoor<ColourPick>());
    EXPECT_FALSE(ui::hasDoor<OtherPick>()) << "one door per request type";
    for (const bool accept : {true, false}) {
        std::optional<QString> answer = QStringLiteral("unset");
        QDialog* picker = ui::openThroughDoor(ColourPick{"red"}, &opener, [&](const auto& a) { answer = a; ++answers; });
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->parent(), &opener);
        EXPECT_EQ(picker->objectName(), "red");
        EXPECT_EQ(picker->windowModality(), Qt::WindowModal);
        accept ? picker->accept() : picker->reject();
        EXPECT_EQ(answer, accept ? std::optional<QString>("red") : std::nullopt);
    }
    EXPECT_EQ(answers, 2);
}

TEST(Doors, AShutDoorIsOpenAgainAsItWasAfterTheTestThatShutIt)
{
    ui::setDoor<ColourPick>(openColourPicker);
    {
        bt::ShutDoor<ColourPick> shut;
        EXPECT_FALSE(ui::hasDoor<ColourPick>());
    }
    EXPECT_TRUE(ui::hasDoor<ColourPick>());
    ui::setDoor<ColourPick>({});
    EXPECT_FALSE(ui::hasDoor<ColourPick>());
}
