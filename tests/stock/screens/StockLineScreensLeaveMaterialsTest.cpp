// The materials belong to the other programs of the series: after every stock line and group
// screen has been worked through all its paths (lines and groups added, edited, refused and
// deleted, groups checked against the materials, the pickers sorted and choosing), the files of
// MATERIALS hold every byte they held before.

#include "StockLineScreensSupport.h"

#include "ui/common/TableNavigator.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <map>

using namespace brevant;
namespace bt = brevant::test;

namespace {

using StockLineScreensLeaveMaterials = bt::StockLineScreensTest;

// Every file of the materials table (the DBF and its index), by name.
std::map<std::string, std::string> materialsFiles(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string stem = entry.path().stem().string();
        for (char& c : stem)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        if (stem == "MATERIALS")
            files[entry.path().filename().string()] = bt::fileBytes(entry.path());
    }
    return files;
}

// A picker's "New": the maintenance screen opened, activated and left.
template <class Picker>
void openAndLeaveTheMaintenanceScreen(Picker& picker)
{
    bt::StockLineScreensTest::click(picker.newButton);
    auto* screen = dynamic_cast<stock::TStockControlForm*>(picker.openedScreen());
    ASSERT_NE(screen, nullptr);
    screen->FormActivate();
    bt::StockLineScreensTest::click(screen->exitButton);
}

TEST_F(StockLineScreensLeaveMaterials, AfterEveryStockLineAndGroupScreenWasUsed)
{
    const auto before = materialsFiles(dataFolder());
    ASSERT_EQ(before.size(), 2u);  // Materials.DBF and its CDX

    {
        auto& f = openControl();
        // A new line with groups, edited, refused and deleted again.
        click(f.newButton);
        typeInto(f.LineEdit, "BEER");
        click(f.saveButton);
        click(f.editButton);
        typeInto(f.DescEdit, "Craft beer");
        click(f.saveButton);
        for (const char* group : {"ALE", "ALE", "SHAMPOO"}) {
            click(f.newGroupButton);
            typeInto(f.GroupEdit, QString::fromLatin1(group));
            click(f.saveGroupButton);
        }
        click(f.editGroupButton);
        typeInto(f.PercentEdit, "abc");
        click(f.saveGroupButton);
        click(f.cancelGroupButton);
        click(f.deleteButton);
        click(f.deleteGroupButton);  // SHAMPOO: a HAIR material names it
        chooseRow(f.grid, "ALE");
        click(f.deleteGroupButton);
        click(f.lineNavigator->buttons.first);
        click(f.deleteGroupButton);  // in use
        click(f.deleteButton);       // has groups
        click(f.exitButton);
    }
    {
        auto& f = openGroupPicker("HAIR");
        click(f.lineNavigator->buttons.last);
        openAndLeaveTheMaintenanceScreen(f);
        click(f.selectButton);
    }
    {
        auto& f = openLinePicker();
        QTest::mouseClick(f.grid->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        openAndLeaveTheMaintenanceScreen(f);
        click(f.selectButton);
    }
    // The work above reached the materials: a group was refused for a material's use.
    bool refusedForUse = false;
    for (const std::string& text : shown())
        refusedForUse = refusedForUse || text == "This group is linked to a materials item.";
    EXPECT_TRUE(refusedForUse);

    EXPECT_EQ(materialsFiles(dataFolder()), before);
}

}  // namespace
