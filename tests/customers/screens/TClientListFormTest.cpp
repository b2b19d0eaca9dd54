#include "ClientListScreenSupport.h"

#include "customers/screens/ClientListColumns.h"
#include "ui/common/GridNavigator.h"
#include "data/DemoFolder.h"
#include "core/IniFile.h"
#include "ui/common/ScreenColours.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <filesystem>

namespace brevant::test {
namespace {

namespace clientList = customers::clientList;

TEST_F(ClientListScreenTest, OpensOnTheCompanysCustomersByLastNameZToAUnderTheBusinessName)
{
    open();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Customer list for : Harbourside Hair & Beauty"));
    EXPECT_EQ(lastNames(), kDemoLastNamesDescending);
    EXPECT_EQ(form->sSortOrder(), QStringLiteral("DESC"));
    EXPECT_EQ(form->grid->currentIndex().row(), 0);
    EXPECT_TRUE(prompts->shown.empty());
}

TEST_F(ClientListScreenTest, ShowsTheFiveColumnsWithThePhoneRightAligned)
{
    open();
    const auto* model = form->grid->model();
    std::vector<QString> titles;
    for (int c = 0; c < model->columnCount(); ++c)
        titles.push_back(model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    EXPECT_EQ(titles, (std::vector<QString>{"Code", "Full Name", "Last or Company name", "Postal Address",
                                            "Phone No."}));
    // Smith is the first row.
    EXPECT_EQ(column(clientList::Code)[0], QStringLiteral("SMITH"));
    EXPECT_EQ(column(clientList::FullName)[0], QStringLiteral("Anne M Smith"));
    EXPECT_EQ(column(clientList::PostalAddress)[0], QStringLiteral("PO Box 118"));
    EXPECT_EQ(column(clientList::Phone)[0], QStringLiteral("04 555 1187"));
    const int alignment = model->index(0, clientList::Phone).data(Qt::TextAlignmentRole).toInt();
    EXPECT_TRUE(alignment & Qt::AlignRight);
    EXPECT_FALSE(model->index(0, clientList::Code).data(Qt::TextAlignmentRole).isValid());
}

TEST_F(ClientListScreenTest, CarriesTheSearchBoxesLegendButtonsAndNavigator)
{
    open();
    auto* group = form->findChild<QGroupBox*>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->title(), QStringLiteral("  Search by  "));
    std::vector<QString> captions;
    for (auto* label : group->findChildren<QLabel*>())
        captions.push_back(label->text());
    EXPECT_EQ(captions, (std::vector<QString>{"Last, or company, name", "First name", "Postal address ",
                                              "Phone number"}));
    for (auto* box : {form->lastNameBox, form->firstNameBox, form->postalAddressBox, form->phoneBox})
        EXPECT_EQ(box->parentWidget(), group);

    EXPECT_EQ(form->closedLegend->text(), QStringLiteral("Customer is closed"));
    EXPECT_EQ(form->closedLegend->palette().color(QPalette::Window), QColor(Qt::yellow));
    EXPECT_EQ(form->selectButton->text(), QStringLiteral("Select"));
    EXPECT_EQ(form->cancelButton->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(form->maintainClientsButton->text(), QStringLiteral("Maintain clients"));
    EXPECT_TRUE(form->selectButton->isVisible());
    EXPECT_TRUE(form->maintainClientsButton->isVisible());
    EXPECT_TRUE(form->maintainClientsButton->isEnabled());
    EXPECT_EQ(form->grid->horizontalHeader()->viewport()->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(ClientListScreenTest, NavigatorMovesThroughTheListAndSelectPicksTheCurrentCustomer)
{
    open();
    ui::GridNavigator& nav = *form->navigator;
    EXPECT_FALSE(nav.firstButton->isEnabled());
    EXPECT_FALSE(nav.priorButton->isEnabled());
    nav.lastButton->click();
    EXPECT_EQ(form->grid->currentIndex().row(), 5);
    EXPECT_FALSE(nav.nextButton->isEnabled());
    nav.priorButton->click();
    nav.priorButton->click();
    EXPECT_EQ(form->grid->currentIndex().row(), 3);
    nav.firstButton->click();
    nav.nextButton->click();
    EXPECT_EQ(form->grid->currentIndex().row(), 1);

    QTest::mouseClick(form->selectButton, Qt::LeftButton);
    EXPECT_TRUE(form->bSelected);
    EXPECT_EQ(form->CodeHolder, QStringLiteral("OBRIEN"));
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(ClientListScreenTest, SelectGivesTheCodeWithoutBlanks)
{
    addCustomer({1, "ZED", "Zoe", "Zylstra", "1 Zig Lane", "04 555 0001"});
    open();
    ASSERT_EQ(lastNames().front(), QStringLiteral("Zylstra"));
    form->SelectButtonClick();
    EXPECT_EQ(form->CodeHolder, QStringLiteral("ZED"));
}

TEST_F(ClientListScreenTest, SelectOnAnEmptyListGivesAnEmptyCode)
{
    open();
    typeInto(form->lastNameBox, "nobody here");
    ASSERT_EQ(rows(), 0);
    form->selectButton->click();
    EXPECT_TRUE(form->bSelected);
    EXPECT_TRUE(form->CodeHolder.isEmpty());
    EXPECT_EQ(form->result(), QDialog::Accepted);
}

TEST_F(ClientListScreenTest, CancelAfterMovingThroughTheListLeavesNothingSelected)
{
    open();
    form->navigator->nextButton->click();
    form->navigator->nextButton->click();
    QTest::mouseClick(form->cancelButton, Qt::LeftButton);
    EXPECT_FALSE(form->bSelected);
    EXPECT_TRUE(form->CodeHolder.isEmpty());
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_FALSE(form->isVisible());
    // Closing keeps the placement under the screen's own section.
    EXPECT_TRUE(core::IniFile(settingsFile()).value("ClientListForm", "Width").has_value());
}

TEST_F(ClientListScreenTest, ReturnInASearchBoxNeitherPicksNorCloses)
{
    open();
    form->lastNameBox->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form->lastNameBox, Qt::Key_Return);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->bSelected);
}

TEST_F(ClientListScreenTest, ActivationAgainRebuildsTheListByLastNameZToAAndKeepsTheBoxTexts)
{
    // As when the customer screen opened from here closes: the screen is activated again.
    addCustomer({1, "KEITH", "Ray", "Keith", "2 Bay Road", "04 555 9911"});
    open();
    typeInto(form->lastNameBox, "ith");
    clickTitle(clientList::Code);
    ASSERT_EQ(form->sSortOrder(), QStringLiteral("ASC"));
    form->navigator->lastButton->click();
    form->SelectButtonClick();
    ASSERT_TRUE(form->bSelected);
    form->show();

    form->FormActivate();
    EXPECT_EQ(form->sSortOrder(), QStringLiteral("DESC"));
    EXPECT_EQ(rows(), 7);
    EXPECT_EQ(lastNames().front(), QStringLiteral("Smith"));
    EXPECT_EQ(lastNames().back(), QStringLiteral("Chen"));
    EXPECT_EQ(form->lastNameBox->text(), QStringLiteral("ith"));
    EXPECT_FALSE(form->bSelected);
    EXPECT_TRUE(form->CodeHolder.isEmpty());
}

TEST_F(ClientListScreenTest, ACompanyWithoutAControlRecordShowsAnEmptyBusinessName)
{
    open(7);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Customer list for : "));
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(prompts->shown.empty());
}

TEST_F(ClientListScreenTest, AMissingTableIsReportedAndTheListCloses)
{
    struct Case {
        const char* file;
    };
    for (const Case c : {Case{"QMCntrl.dbf"}, Case{"Cliwip.dbf"}}) {
        SCOPED_TRACE(c.file);
        TempFolder other;
        data::createDemoFolder(other / "data", engine::Date{2026, 12, 16});
        for (const auto& entry : std::filesystem::directory_iterator(other / "data"))
            if (QString::fromStdString(entry.path().filename().string()).compare(c.file, Qt::CaseInsensitive) == 0)
                std::filesystem::remove(entry.path());
        prompts->shown.clear();
        customers::TClientListForm screen(QString::fromStdString((other / "data").string()), settingsFile());
        screen.iCoyCode = 1;
        screen.show();
        screen.FormActivate();
        QTest::qWait(50);
        ASSERT_FALSE(prompts->shown.empty());
        EXPECT_EQ(prompts->shown.front().kind, "error");
        EXPECT_FALSE(screen.isVisible());
        EXPECT_FALSE(screen.bSelected);
        EXPECT_EQ(screen.result(), QDialog::Rejected);
    }
}

TEST_F(ClientListScreenTest, TheWheelOverTheGridMovesTheCurrentCustomer)
{
    const int savedLines = QApplication::wheelScrollLines();
    QApplication::setWheelScrollLines(2);
    open();
    QWidget* viewport = form->grid->viewport();
    const QPointF inside(10, 10);
    QWheelEvent down(inside, viewport->mapToGlobal(inside), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &down);
    EXPECT_EQ(form->grid->currentIndex().row(), 2);
    QApplication::setWheelScrollLines(savedLines);
}

TEST_F(ClientListScreenTest, SearchBoxesTurnSkyBlueWhileFocused)
{
    open();
    QTest::mouseClick(form->firstNameBox, Qt::LeftButton);
    EXPECT_EQ(form->firstNameBox->palette().color(QPalette::Base), ui::kSkyBlue);
    QTest::mouseClick(form->phoneBox, Qt::LeftButton);
    EXPECT_EQ(form->firstNameBox->palette().color(QPalette::Base), ui::windowColour());
    EXPECT_EQ(form->phoneBox->palette().color(QPalette::Base), ui::kSkyBlue);
}

TEST_F(ClientListScreenTest, FullNameAndTheAddressColumnsTakeTheSpareWidth)
{
    open();
    form->resize(700, 500);
    QApplication::processEvents();
    QTableView& grid = *form->grid;
    EXPECT_GE(grid.columnWidth(clientList::FullName), 250);
    EXPECT_GE(grid.columnWidth(clientList::LastName), 150);
    EXPECT_GE(grid.columnWidth(clientList::PostalAddress), 150);
    const int code = grid.columnWidth(clientList::Code);
    const int phone = grid.columnWidth(clientList::Phone);
    const int fullName = grid.columnWidth(clientList::FullName);
    form->resize(1300, 500);
    QApplication::processEvents();
    EXPECT_GT(grid.columnWidth(clientList::FullName), fullName);
    EXPECT_EQ(grid.columnWidth(clientList::Code), code);
    EXPECT_EQ(grid.columnWidth(clientList::Phone), phone);
}

}  // namespace
}  // namespace brevant::test
