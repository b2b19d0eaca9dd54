// The services list driven through its real widgets on a demo data folder: what it lists,
// "Select", "Cancel" and "New service", and that it is left only through its buttons.

#include "ServicesScreenSupport.h"

#include "ui/common/GridRowPainting.h"
#include "core/IniFile.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace brevant;
namespace bt = brevant::test;

namespace {

using List = bt::ServicesScreenTest;

void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

TEST_F(List, ListsOnlyTheCompanysPosServices)
{
    addService(1, "GIFT", "Gift voucher", "RETAIL");
    addService(2, "BEARD", "Beard trim");
    struct Case {
        int company;
        QStringList codes;
    };
    for (const Case& c : {Case{1, {"CUT", "COLOUR", "WASH", "PERM", "NAILS"}}, Case{2, {"CUT", "SHAVE", "BEARD"}},
                          Case{3, {}}}) {
        auto& l = openList(c.company);
        EXPECT_EQ(codes(l.grid), c.codes) << c.company;
        EXPECT_EQ(l.windowTitle(), "Select service.");
        click(l.cancelButton);
    }
    auto& l = openList(1);
    EXPECT_EQ(l.grid->model()->headerData(0, Qt::Horizontal).toString(), " Code");
    EXPECT_EQ(l.grid->model()->headerData(1, Qt::Horizontal).toString(), "Description");
    EXPECT_EQ(l.grid->model()->index(3, 1).data().toString(), "Permanent wave");
    EXPECT_NE(dynamic_cast<ui::GridRowPainter*>(l.grid->itemDelegate()), nullptr);
    EXPECT_TRUE(prompts->shown.empty());
}

TEST_F(List, SelectHandsBackTheCodeOfTheCurrentRow)
{
    addService(1, "O'Brien \"50%\" _x", "Quoted");
    struct Case {
        int row;
        QString code;
    };
    for (const Case& c : {Case{0, "CUT"}, Case{3, "PERM"}, Case{5, "O'Brien \"50%\" _x"}}) {
        auto& l = openList();
        EXPECT_TRUE(l.sServiceCode.isEmpty());
        chooseRow(l.grid, c.row);
        click(l.selectButton);
        EXPECT_EQ(l.sServiceCode, c.code);
        EXPECT_EQ(l.result(), QDialog::Accepted);
        EXPECT_FALSE(l.isVisible());
    }
}

TEST_F(List, SelectOnAnEmptyListHandsBackNoCode)
{
    auto& l = openList(3);
    click(l.selectButton);
    EXPECT_TRUE(l.sServiceCode.isEmpty());
    EXPECT_EQ(l.result(), QDialog::Accepted);
    EXPECT_TRUE(prompts->shown.empty());
}

TEST_F(List, CancelHandsBackNothingAndKeepsThePlacement)
{
    auto& l = openList();
    chooseRow(l.grid, 2);
    click(l.cancelButton);
    EXPECT_TRUE(l.sServiceCode.isEmpty());
    EXPECT_EQ(l.result(), QDialog::Rejected);
    EXPECT_FALSE(l.isVisible());
    const core::IniFile ini(settingsFile());
    for (const char* key : {"Left", "Top", "Width", "Height"})
        EXPECT_TRUE(ini.value("ListPOSServicesForm", key).has_value()) << key;
}

TEST_F(List, ACodeLeftFromAnEarlierOpeningIsClearedWhenTheListOpens)
{
    list = std::make_unique<services::TListPOSServicesForm>(dataFolderText(), settingsFile());
    list->iCoyCode = 1;
    list->sServiceCode = "WASH";
    list->show();
    list->FormActivate();
    EXPECT_TRUE(list->sServiceCode.isEmpty());
}

TEST_F(List, IsLeftOnlyThroughSelectOrCancel)
{
    auto& l = openList();
    EXPECT_FALSE(l.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(l.windowFlags() & Qt::CustomizeWindowHint);
    EXPECT_TRUE(l.windowFlags() & Qt::WindowTitleHint);
    QTest::keyClick(l.grid, Qt::Key_Escape);
    QTest::keyClick(&l, Qt::Key_Escape);
    EXPECT_TRUE(l.isVisible());
}

TEST_F(List, AMissingServicesTableIsReportedAndListsNothing)
{
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder()))
        if (entry.path().stem().string() == "VRService")
            std::filesystem::remove(entry.path());
    auto& l = openList();
    ASSERT_EQ(prompts->shown.size(), 1u);
    EXPECT_EQ(prompts->shown[0].kind, "error");
    EXPECT_TRUE(codes(l.grid).isEmpty());
    click(l.selectButton);
    EXPECT_TRUE(l.sServiceCode.isEmpty());
}

TEST_F(List, NewServiceOpensTheServicesScreenAndListsTheNewServiceAfterwards)
{
    auto& l = openList();
    click(l.newServiceButton);
    services::TPOSServiceForm* s = l.serviceForm();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(s->windowModality(), Qt::WindowModal);
    EXPECT_EQ(s->iCoyCode, 1);
    s->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(s));
    s->FormActivate();
    EXPECT_EQ(codes(s->grid), codes(l.grid));

    click(s->addButton);
    typeInto(s->EdTableNo, "TINT");
    leave(s->EdTableNo);
    typeInto(s->EdDescr, "Root tint");
    click(s->saveButton);
    click(s->backButton);
    EXPECT_FALSE(s->isVisible());

    EXPECT_EQ(codes(l.grid), (QStringList{"CUT", "COLOUR", "WASH", "PERM", "NAILS", "TINT"}));
    EXPECT_EQ(l.grid->currentIndex().row(), 0);
    EXPECT_EQ(l.windowTitle(), "Select service.");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(l.serviceForm(), nullptr);

    chooseRow(l.grid, 5);
    click(l.selectButton);
    EXPECT_EQ(l.sServiceCode, "TINT");
    EXPECT_TRUE(prompts->shown.empty());
}

}  // namespace
