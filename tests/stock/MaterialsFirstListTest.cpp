// The materials list's first opening in a run is shown from its statement, its first rows at
// once, while the items are read for the later lists: both give the same rows in the same order.

#include "stock/screens/MaterialsScreenSupport.h"

#include "stock/model/MaterialListSnapshot.h"
#include "ui/common/QueryListModel.h"

#include <QTableView>
#include <gtest/gtest.h>

namespace brevant::test {
namespace {

class MaterialsFirstListTest : public MaterialsListTest {
protected:
    ui::QueryListModel& list() { return *dynamic_cast<ui::QueryListModel*>(form->grid->model()); }

    std::vector<int64_t> recordNumbers()
    {
        std::vector<int64_t> numbers;
        const engine::SqlResult& rows = list().allRows();
        const int column = rows.columnIndex("_RECNO");
        for (const auto& row : rows.rows)
            numbers.push_back(row[size_t(column)].asInt());
        return numbers;
    }
};

TEST_F(MaterialsFirstListTest, TheFirstListFromItsStatementEqualsTheListsFromTheItemsReadMeanwhile)
{
    // More items than the first read, with equal codes and descriptions beyond ASCII.
    for (int i = 0; i < 300; ++i)
        addMaterial({.line = QStringLiteral("HAIR"),
                     .group = QStringLiteral("G%1").arg(i % 7),
                     .code = QStringLiteral("M%1").arg((i * 37) % 250, 4, 10, QLatin1Char('0')),
                     .description = i % 2 ? QStringLiteral("Crème %1").arg(i % 40) : QStringLiteral("Wax %1").arg(i % 9)});
    open();
    EXPECT_FALSE(list().complete()) << "the first opening reads the first rows only";
    EXPECT_LE(list().size(), 128);
    const std::vector<int64_t> first = recordNumbers();
    ASSERT_GT(first.size(), 300u);

    // Opened again, the list answers from the items read meanwhile: the same list.
    form->reject();
    form.reset();
    open();
    EXPECT_TRUE(list().complete()) << "placed from the items in memory";
    EXPECT_EQ(recordNumbers(), first);
}

}  // namespace
}  // namespace brevant::test
