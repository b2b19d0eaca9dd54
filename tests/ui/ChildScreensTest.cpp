// The screens a screen opens over itself: each given the company and known while it is open, and
// the opener's own steps around each one (a watch it pauses while any is open), whether it was
// opened here or through a door.

#include "ui/common/ChildScreen.h"

#include <QDialog>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace brevant;

namespace {

struct CompanyScreen : QDialog {
    using QDialog::QDialog;
    int iCoyCode = 0;
};

}  // namespace

TEST(ChildScreens, TheOpenersStepsRunAroundEachScreenItOpens)
{
    QWidget opener;
    const int company = 4;
    ui::ChildScreens children(&company);
    std::vector<std::string> steps;
    children.setWhileOpen([&] { steps.push_back("paused"); }, [&] { steps.push_back("resumed"); });

    auto* screen = children.open(new CompanyScreen(&opener), std::function<void(CompanyScreen&)>([&](CompanyScreen& s) {
                                     steps.push_back("closed " + std::to_string(s.iCoyCode));
                                 }));
    EXPECT_EQ(screen->iCoyCode, 4);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(children.opened(), screen);
    EXPECT_EQ(steps, std::vector<std::string>{"paused"});
    screen->accept();
    EXPECT_EQ(steps, (std::vector<std::string>{"paused", "closed 4", "resumed"}));

    // A screen another subsystem opened over the same opener, through its door.
    steps.clear();
    auto* throughDoor = new QDialog(&opener);
    throughDoor->open();
    children.remember(throughDoor);
    EXPECT_EQ(children.opened(), throughDoor);
    EXPECT_EQ(steps, std::vector<std::string>{"paused"});
    throughDoor->reject();
    EXPECT_EQ(steps, (std::vector<std::string>{"paused", "resumed"}));
    delete throughDoor;
}
