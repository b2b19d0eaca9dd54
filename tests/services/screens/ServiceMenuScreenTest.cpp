// The two service menu screens through their widgets on a demo folder: the folder with the job
// side gets TSetServiceForm (description items), the one without it TSetServiceNJForm (stock
// items). Company 1's CUT and COLOUR have menus of four items.

#include "ServicesScreenSupport.h"

#include "services/screens/TSetServiceForm.h"
#include "support/LockHolder.h"
#include "support/ReadOnlyFile.h"
#include "support/ReadmePictures.h"
#include "services/screens/TSetServiceNJForm.h"
#include "ui/common/GridNavigator.h"
#include "ui/common/QueryListModel.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace bt = brevant::test;
using namespace brevant;
using services::MenuItems;

namespace {

class MenuScreen : public bt::ServicesScreenTest, public ::testing::WithParamInterface<MenuItems> {
protected:
    MenuScreen()
    {
        if (GetParam() == MenuItems::StockItems)
            bt::removeFilesOfStem(dataFolder(), "TimCode");
    }
    ~MenuScreen() override
    {
        if (menu)
            menu->close();
    }

    services::ServiceMenuScreen& openMenus(int coy = 1)
    {
        if (GetParam() == MenuItems::Descriptions)
            menu = std::make_unique<services::TSetServiceForm>(dataFolderText(), settingsFile());
        else
            menu = std::make_unique<services::TSetServiceNJForm>(dataFolderText(), settingsFile());
        menu->iCoyCode = coy;
        showActive(*menu);
        menu->FormActivate();
        return *menu;
    }
    bool stock() const { return GetParam() == MenuItems::StockItems; }

    // The descriptions in the item grid.
    QStringList itemTexts() const { return codes(menu->itemGrid); }
    std::vector<bt::StoredRow> live(const char* file)
    {
        std::vector<bt::StoredRow> rows;
        for (auto& row : bt::storedRows(dataFolder() / file))
            if (!row.deleted)
                rows.push_back(row);
        return rows;
    }
    int hasMenu(int coy, const QString& code) { return storedService(coy, code).values["HASMENU"].toInt(); }
    void newMenu(const QString& code)
    {
        menu->newMenuButton->click();
        typeInto(menu->edService, code);
    }

    std::unique_ptr<services::ServiceMenuScreen> menu;
};

INSTANTIATE_TEST_SUITE_P(BothVariants, MenuScreen, ::testing::Values(MenuItems::Descriptions, MenuItems::StockItems),
                         [](const auto& variant) {
                             return variant.param == MenuItems::Descriptions ? "DescriptionItems" : "StockItems";
                         });

TEST_P(MenuScreen, OpensOnTheFirstMenuAndWalksTheHeaders)
{
    auto& f = openMenus();
    EXPECT_EQ(f.kind(), GetParam());
    EXPECT_EQ(f.windowTitle(), (stock() ? "Maintain reason settings for:  " : "Maintain reasons settings for:  ") +
                                   busName(1));
    EXPECT_EQ(f.itemBox->title(), stock() ? "  Service items  " : "  Service details  ");
    EXPECT_EQ(f.newItemButton->text(), stock() ? "New item" : "New description");
    EXPECT_EQ(f.edService->text(), "CUT");
    EXPECT_EQ(f.edDescr->text(), "Cut and style");
    EXPECT_EQ(itemTexts(), (QStringList{"Consultation", "Wash and condition", "Cut", "Blow-dry and style"}));
    EXPECT_EQ(f.edItemDesc->text(), "Consultation");
    EXPECT_FALSE(f.itemPanel->isVisible());
    EXPECT_FALSE(f.edService->isEnabled());
    f.menuNavigator->nextButton->click();
    EXPECT_EQ(f.edService->text(), "COLOUR");
    EXPECT_EQ(itemTexts().value(0), "Skin test 48 hours before");
    f.itemNavigator->lastButton->click();
    EXPECT_EQ(f.edItemDesc->text(), "Wash and blow-dry");
    if (stock()) {
        EXPECT_EQ(f.edUnits->text(), "1");
    }
}

TEST_P(MenuScreen, ANewMenuOnlyForAServiceWithoutOne)
{
    auto& f = openMenus();
    const auto headersBefore = live("VRServMenu.dbf");
    newMenu("NOPE");
    EXPECT_EQ(f.serviceLabel->text(), "That reason has not been created.");
    EXPECT_FALSE(f.saveMenuButton->isEnabled());
    EXPECT_FALSE(f.itemBox->isVisible());
    newMenu("CUT");
    EXPECT_EQ(f.serviceLabel->text(), "Cut and style");
    ASSERT_TRUE(f.saveMenuButton->isEnabled());
    f.saveMenuButton->click();
    EXPECT_EQ(shown(), (std::vector<std::string>{"beep", "This reason already has set items."}));
    EXPECT_EQ(live("VRServMenu.dbf").size(), headersBefore.size());

    // WASH gets its menu, and then is refused a second one although the first has no items.
    prompts->shown.clear();
    typeInto(f.edService, "WASH");
    EXPECT_EQ(f.edDescr->text(), "Wash and blow-dry");
    f.saveMenuButton->click();
    EXPECT_TRUE(shown().empty());
    EXPECT_TRUE(f.bBrowsing());
    EXPECT_EQ(f.edService->text(), "WASH");
    EXPECT_TRUE(itemTexts().isEmpty());
    EXPECT_TRUE(f.itemBox->isVisible());
    const auto headers = live("VRServMenu.dbf");
    ASSERT_EQ(headers.size(), headersBefore.size() + 1);
    EXPECT_EQ(headers.back().values["SERVICE"].toString(), "WASH");
    EXPECT_EQ(headers.back().values["MENDESC"].toString(), "Wash and blow-dry");
    EXPECT_EQ(hasMenu(1, "WASH"), 1);
    EXPECT_EQ(hasMenu(1, "PERM"), 0);

    newMenu("WASH");
    f.saveMenuButton->click();
    EXPECT_EQ(shown(), (std::vector<std::string>{"beep", "This reason already has set items."}));
    EXPECT_EQ(live("VRServMenu.dbf").size(), headers.size());
    f.cancelMenuButton->click();
    EXPECT_TRUE(f.bBrowsing());
}

TEST_P(MenuScreen, EditingTheDescriptionOfAMenuWithItems)
{
    auto& f = openMenus();
    f.editMenuButton->click();
    EXPECT_FALSE(f.edService->isEnabled());
    EXPECT_TRUE(f.saveMenuButton->isEnabled());
    typeInto(f.edDescr, "Cut, style and finish");
    f.saveMenuButton->click();
    EXPECT_TRUE(shown().empty());
    EXPECT_TRUE(f.bBrowsing());
    EXPECT_EQ(live("VRServMenu.dbf").front().values["MENDESC"].toString(), "Cut, style and finish");
    EXPECT_EQ(itemTexts().size(), 4);
}

TEST_P(MenuScreen, DeletingAMenuLetsTheServicesScreenDeleteTheService)
{
    auto& f = openMenus();
    const int otherItems = int(live("VRMenu.dbf").size()) - 4;
    f.deleteMenuButton->click();
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(int(live("VRMenu.dbf").size()), otherItems);
    for (const auto& item : live("VRMenu.dbf"))
        EXPECT_FALSE(item.values["COYCODE"].toInt() == 1 && item.values["SERVCODE"].toString() == "CUT");
    EXPECT_EQ(hasMenu(1, "CUT"), 0);
    EXPECT_EQ(hasMenu(2, "CUT"), 1);
    EXPECT_EQ(f.edService->text(), "COLOUR");
    menu->close();

    auto& services = openServices();
    chooseRow(services.grid, int(codes(services.grid).indexOf("CUT")));
    services.deleteButton->click();
    EXPECT_TRUE(shown().empty());
    EXPECT_TRUE(storedService(1, "CUT").deleted);
}

TEST_P(MenuScreen, DeletingWithoutAnyMenu)
{
    auto& f = openMenus();
    f.deleteMenuButton->click();
    f.deleteMenuButton->click();
    EXPECT_TRUE(f.edService->text().isEmpty());
    EXPECT_TRUE(itemTexts().isEmpty());
    EXPECT_TRUE(shown().empty());
    f.deleteMenuButton->click();
    EXPECT_EQ(shown(), (std::vector<std::string>{"beep", "No reason has been set up.  So nothing to delete."}));
    f.deleteItemButton->click();
    EXPECT_EQ(shown().back(),
              "Could not delete the item.  Either there was no item or someone else is accessing it.");
}

TEST_P(MenuScreen, AFailedSaveShowsTheEnginesWordsAndAnItemFileThatCannotBeWrittenClosesTheScreen)
{
    auto& f = openMenus();
    f.editMenuButton->click();
    typeInto(f.edDescr, "Cut menu");
    {
        bt::LockHolder another(dataFolder(), "VRServMenu.dbf",
                               bt::LockHolder::recordLock(dataFolder(), "VRSERVMENU", uint32_t(live("VRServMenu.dbf")[0].recno)));
        f.saveMenuButton->click();
    }
    ASSERT_EQ(prompts->shown.size(), 2u);
    EXPECT_EQ(prompts->shown[1].text, "Something went wrong. Cancel and try again.");
    EXPECT_EQ(prompts->shown[1].cause, "Another workstation is using VRServMenu.dbf at the moment.  Try again in a moment.");
    EXPECT_TRUE(f.bEditMenu) << "the screen stays in its mode";
    f.cancelMenuButton->click();
    menu->close();
    menu.reset();

    prompts->shown.clear();
    const bt::ReadOnlyFile readOnly(dataFolder() / "VRMenu.dbf");
    auto& g = openMenus();
    ASSERT_EQ(prompts->shown.size(), 1u);
    EXPECT_EQ(prompts->shown[0].kind, "error");
    EXPECT_EQ(prompts->shown[0].text,
              "VRMenu.dbf: cannot open: Permission denied (the system could not read or write the file)");
    QTest::qWait(0);
    EXPECT_FALSE(g.isVisible());
}

// Each kind of item on its own screen.
class DescriptionItemScreen : public MenuScreen {};
class StockItemScreen : public MenuScreen {};
INSTANTIATE_TEST_SUITE_P(TSetServiceForm, DescriptionItemScreen, ::testing::Values(MenuItems::Descriptions));
INSTANTIATE_TEST_SUITE_P(TSetServiceNJForm, StockItemScreen, ::testing::Values(MenuItems::StockItems));

TEST_P(DescriptionItemScreen, AddedEditedAndDeleted)
{
    auto& f = openMenus();
    f.newItemButton->click();
    EXPECT_TRUE(f.itemPanel->isVisible());
    EXPECT_EQ(f.focusWidget(), f.edItemDesc);
    f.saveItemButton->click();
    EXPECT_EQ(shown(), (std::vector<std::string>{"beep", "Please include a description."}));
    typeInto(f.edItemDesc, "Head massage");
    f.saveItemButton->click();
    EXPECT_EQ(itemTexts().back(), "Head massage");
    EXPECT_EQ(f.edItemDesc->text(), "Head massage");
    const auto item = live("VRMenu.dbf").back();
    EXPECT_EQ(item.values["SERVCODE"].toString(), "CUT");
    EXPECT_EQ(item.values["MENUID"], live("VRServMenu.dbf").front().values["MENUID"]);
    EXPECT_EQ(item.values["MATCODE"].toString(), "");

    f.editItemButton->click();
    typeInto(f.edItemDesc, "Scalp massage");
    f.saveItemButton->click();
    EXPECT_EQ(live("VRMenu.dbf").back().values["MENDESC"].toString(), "Scalp massage");
    f.deleteItemButton->click();
    EXPECT_EQ(itemTexts().size(), 4);
    EXPECT_EQ(live("VRMenu.dbf").back().values["MENDESC"].toString(), "Hot towel");
}

TEST_P(StockItemScreen, OneUnitProposedAndEachCodeOncePerMenu)
{
    auto& f = openMenus();
    f.newItemButton->click();
    EXPECT_EQ(f.edUnits->text(), "1");
    EXPECT_EQ(f.focusWidget(), f.edCode);
    f.saveItemButton->click();
    EXPECT_EQ(shown(), (std::vector<std::string>{"beep", "beep", "Please enter, or select, an item code."}));
    prompts->shown.clear();
    typeInto(f.edCode, "ST-WAX-75");
    EXPECT_EQ(f.edItemDesc->text(), "Matte styling wax 75 g");
    typeInto(f.edUnits, "2.5");
    f.saveItemButton->click();
    EXPECT_EQ(shown(), (std::vector<std::string>{"beep", "Something went wrong. Cancel and try again."}));
    // The refusal names the field it is about, and the focus goes back to it.
    EXPECT_EQ(prompts->shown.back().cause, "No. of items must be a whole number.");
    EXPECT_EQ(f.focusWidget(), f.edUnits);
    EXPECT_TRUE(f.bAddMenuDet);
    prompts->shown.clear();
    typeInto(f.edUnits, "2");
    f.saveItemButton->click();
    EXPECT_TRUE(shown().empty());
    const auto item = live("VRMenu.dbf").back();
    EXPECT_EQ(item.values["MATCODE"].toString(), "ST-WAX-75");
    EXPECT_EQ(item.values["CURRENT"].toInt(), 2);
    EXPECT_EQ(item.values["KITCHENPR"].toInt(), 0);

    // The same code again in this menu, then in COLOUR's.
    f.newItemButton->click();
    typeInto(f.edCode, "ST-WAX-75");
    f.saveItemButton->click();
    EXPECT_EQ(shown(), (std::vector<std::string>{"beep", "This item is already part of the service reason."}));
    EXPECT_FALSE(f.bCanCont);
    f.cancelItemButton->click();
    prompts->shown.clear();
    f.menuNavigator->nextButton->click();
    f.newItemButton->click();
    typeInto(f.edCode, "ST-WAX-75");
    f.saveItemButton->click();
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(live("VRMenu.dbf").back().values["SERVCODE"].toString(), "COLOUR");

    // An unknown code is said once it is left; an edited item keeps its code.
    f.newItemButton->click();
    typeInto(f.edCode, "NO-SUCH");
    leave(f.edCode);
    EXPECT_EQ(shown(), (std::vector<std::string>{"beep", "Could not find this item."}));
    f.cancelItemButton->click();
    f.editItemButton->click();
    EXPECT_FALSE(f.edCode->isEnabled());
    EXPECT_TRUE(f.edUnits->isEnabled());
}

TEST_P(MenuScreen, APictureOfTheScreenIsTakenForTheReadme)
{
    auto& f = openMenus();
    f.resize(760, 540);
    if (stock())
        f.newItemButton->click();
    bt::keepReadmePicture(f.grab().toImage(), stock() ? QStringLiteral("service-menu-stock-items.png")
                                                      : QStringLiteral("service-menu-descriptions.png"));
}

}  // namespace
