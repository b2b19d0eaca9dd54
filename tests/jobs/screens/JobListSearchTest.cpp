#include "JobListScreenSupport.h"

#include "jobs/screens/JobListColumns.h"
#include "ui/common/QueryListModel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <algorithm>

namespace brevant::test {
namespace {

enum class Box { CustomerCode, LastName, BarCode };

class JobListSearchTest : public JobListTest {
protected:
    QLineEdit* box(Box which) const
    {
        switch (which) {
        case Box::CustomerCode: return form->customerCodeBox;
        case Box::LastName: return form->lastNameBox;
        case Box::BarCode: return form->barCodeBox;
        }
        return nullptr;
    }
    // The bar code of a demo job, as the list shows it.
    QString barCodeOf(const QString& jobNo)
    {
        const auto codes = jobCodes();
        const auto at = std::find(codes.begin(), codes.end(), jobNo);
        return at == codes.end() ? QString() : column(jobs::jobList::BarCode)[size_t(at - codes.begin())];
    }
};

TEST_F(JobListSearchTest, SearchesCoverEveryCustomerOfTheCompanyButOnlyTheGivenCustomerMayBePicked)
{
    struct Case {
        Box box;
        QString text;
        std::vector<QString> jobs;
        std::vector<bool> selectable;  // opened for SMITH-1
    };
    const Case cases[] = {
        {Box::CustomerCode, "jon", {"JONES-1"}, {false}},
        {Box::CustomerCode, "TH", {"SMITH-1", "SMITH-2"}, {true, true}},
        // Letter case does not matter, and the match may be anywhere.
        {Box::LastName, "o", {"JONES-1", "OBRIEN-1"}, {false, false}},
        {Box::LastName, "ITH", {"SMITH-1", "SMITH-2"}, {true, true}},
        // Blanks around the text are not part of it.
        {Box::CustomerCode, "  ngA  ", {"NGATA-1"}, {false}},
        {Box::LastName, "nobody", {}, {}},
    };
    open(1, "SMITH-1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        typeInto(box(c.box), c.text);
        EXPECT_EQ(jobCodes(), c.jobs);
        EXPECT_EQ(selectEnabledByRow(), c.selectable);
        if (c.jobs.empty()) {
            EXPECT_FALSE(form->selectButton->isEnabled());
        }
    }
    EXPECT_TRUE(prompts->shown.empty());
}

TEST_F(JobListSearchTest, ABarCodeIsFoundByAnyPartOfIt)
{
    open(1, "");
    const QString barCode = barCodeOf("NGATA-1");
    ASSERT_EQ(barCode.size(), 13);
    for (const QString& part : {barCode, barCode.left(5), barCode.mid(4, 6), barCode.right(4)}) {
        SCOPED_TRACE(part.toStdString());
        typeInto(form->barCodeBox, part);
        ASSERT_FALSE(jobCodes().empty());
        EXPECT_TRUE(std::find(jobCodes().begin(), jobCodes().end(), "NGATA-1") != jobCodes().end());
        for (const QString& found : column(jobs::jobList::BarCode))
            EXPECT_TRUE(found.contains(part));
    }
    // Each keystroke searches again: the whole code finds NGATA-1 only.
    typeInto(form->barCodeBox, barCode);
    EXPECT_EQ(jobCodes(), (std::vector<QString>{"NGATA-1"}));
}

TEST_F(JobListSearchTest, EmptyingASearchBringsBackTheDefaultList)
{
    for (const Box which : {Box::CustomerCode, Box::LastName, Box::BarCode}) {
        SCOPED_TRACE(int(which));
        open(1, "SMITH-1");
        typeInto(box(which), which == Box::BarCode ? QStringLiteral("0") : QStringLiteral("n"));
        ASSERT_NE(jobCodes(), (std::vector<QString>{"SMITH-1", "SMITH-2"}));
        box(which)->clear();
        EXPECT_EQ(jobCodes(), (std::vector<QString>{"SMITH-1", "SMITH-2"}));
        EXPECT_EQ(selectEnabledByRow(), (std::vector<bool>{true, true}));
    }
}

TEST_F(JobListSearchTest, ASearchEmptiesTheOtherBoxesAndListsOnce)
{
    open(1, "");
    QSignalSpy lists(form->grid->model(), &QAbstractItemModel::modelReset);
    // The name boxes hold their starting blanks: emptying them lists nothing in between.
    QTest::keyClicks(form->barCodeBox, "9");
    EXPECT_EQ(form->customerCodeBox->text(), QString());
    EXPECT_EQ(form->lastNameBox->text(), QString());
    EXPECT_EQ(lists.count(), 1);

    lists.clear();
    QTest::keyClicks(form->lastNameBox, "s");
    EXPECT_EQ(form->barCodeBox->text(), QString());
    EXPECT_EQ(lists.count(), 1);
    EXPECT_EQ(jobCodes(), (std::vector<QString>{"SMITH-1", "SMITH-2", "JONES-1"}));
}

TEST_F(JobListSearchTest, EnteringTheCustomerCodeBoxEmptiesTheLastNameBox)
{
    open(1, "SMITH-1");
    typeInto(form->lastNameBox, "ngata");
    ASSERT_EQ(jobCodes(), (std::vector<QString>{"NGATA-1"}));
    form->customerCodeBox->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(form->lastNameBox->text(), QString());
    EXPECT_EQ(jobCodes(), (std::vector<QString>{"SMITH-1", "SMITH-2"}));
}

TEST_F(JobListSearchTest, TwoCompaniesNeverMix)
{
    struct Case {
        int company;
        Box box;
        QString text;
        std::vector<QString> jobs;
    };
    addJob({2, "BAKER", "BAKER-2", "9000000000017", "Beard trim"});
    addJob({1, "SMITH", "SMITH-3", "9000000000024", "Trim"});
    const Case cases[] = {
        {1, Box::LastName, "baker", {}},
        {2, Box::LastName, "baker", {"BAKER-1", "BAKER-2"}},
        {2, Box::CustomerCode, "smith", {}},
        {1, Box::BarCode, "90000000000", {"SMITH-3"}},
        {2, Box::BarCode, "90000000000", {"BAKER-2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "company " << c.company << " " << c.text.toStdString());
        open(c.company, "");
        typeInto(box(c.box), c.text);
        EXPECT_EQ(jobCodes(), c.jobs);
    }
}

TEST_F(JobListSearchTest, QuotesWildcardsAndAccentedLettersAreSearchedAsTextWithoutError)
{
    addJob({1, "MULLER", "MULLER-1", "9000000000031", QStringLiteral("F\u00e4rben")});
    addJob({1, "MULLER", "MULLER-2", "12%3_4\\5", QStringLiteral("Typed by hand")});
    struct Case {
        Box box;
        QString text;
        std::vector<QString> jobs;
    };
    const Case cases[] = {
        {Box::LastName, "'", {"OBRIEN-1"}},
        {Box::LastName, "O'B", {"OBRIEN-1"}},
        {Box::LastName, "'; DROP TABLE CLIJOBS; --", {}},
        {Box::LastName, QStringLiteral("m\u00fcll"), {"MULLER-1", "MULLER-2"}},
        {Box::CustomerCode, QStringLiteral("\u00fc"), {}},
        {Box::BarCode, "\"", {}},
        // "%", "_" and "\\" are the characters themselves, no wildcards.
        {Box::CustomerCode, "%", {}},
        {Box::CustomerCode, "J_N", {}},
        {Box::LastName, "_", {}},
        {Box::BarCode, "%", {"MULLER-2"}},
        {Box::BarCode, "2%3", {"MULLER-2"}},
        {Box::BarCode, "3_4", {"MULLER-2"}},
        {Box::BarCode, "4\\5", {"MULLER-2"}},
        {Box::BarCode, "\\", {"MULLER-2"}},
        {Box::BarCode, "1_3", {}},
        {Box::BarCode, "9%1", {}},
    };
    open(1, "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        typeInto(box(c.box), c.text);
        EXPECT_EQ(jobCodes(), c.jobs);
    }
    EXPECT_TRUE(prompts->shown.empty());
    // The tables are as they were.
    form->barCodeBox->clear();
    EXPECT_EQ(jobCodes().size(), 7u);
}

}  // namespace
}  // namespace brevant::test
