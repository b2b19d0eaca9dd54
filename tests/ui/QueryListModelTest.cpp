// A list grid over a query of a real table: each column's title, cell text, alignment and
// format, a computed column, a column's colour rule beside the grid's own, the rows' record
// numbers and key texts, and an empty result.

#include "engine/SqlDatabase.h"
#include "engine/Table.h"
#include "engine/TableCreator.h"
#include "support/TempFolder.h"
#include "ui/common/QueryListModel.h"
#include "ui/common/RecordGrid.h"
#include "ui/common/ScreenColours.h"

#include <QLocale>
#include <QTableView>
#include <gtest/gtest.h>
#include <map>

using namespace brevant;
namespace bt = brevant::test;

namespace {

const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// Four people, the second deleted, listed by name: Ann (record 4), Bob (1), Cy (3). Bob's name
// is stored with leading blanks; Cy has neither amount nor birthday.
struct PeopleList : ::testing::Test {
    PeopleList()
    {
        engine::createTable(folder / "PEOPLE.DBF", {{.name = "CODE", .type = 'C', .length = 4},
                                                    {.name = "NAME", .type = 'C', .length = 12},
                                                    {.name = "AMOUNT", .type = 'N', .length = 9, .decimals = 2},
                                                    {.name = "BORN", .type = 'D'},
                                                    {.name = "CLOSED", .type = 'I'}});
        auto table = engine::Table::open(folder.path(), "PEOPLE");
        auto add = [&](const char* code, const char* name, engine::Value amount, engine::Value born, int closed) {
            table->insert();
            table->setValue("CODE", engine::Value(code));
            table->setValue("NAME", engine::Value(name));
            if (!amount.isNull())
                table->setValue("AMOUNT", amount);
            if (!born.isNull())
                table->setValue("BORN", born);
            table->setValue("CLOSED", engine::Value(closed));
            table->post();
        };
        add("B", "  Bob", engine::Value(3.0), engine::Value(engine::Date{1990, 12, 31}), 1);
        add("GONE", "Gone", engine::Value(), engine::Value(), 0);
        add("C", "Cy", engine::Value(), engine::Value(), 0);
        add("A", "Ann", engine::Value(1234.56), engine::Value(engine::Date{2024, 3, 1}), 0);
        table->go(2);
        table->remove();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }
    ~PeopleList() override { QLocale::setDefault(savedLocale); }

    engine::SqlResult people(const char* statement = "SELECT *, _RECNO FROM PEOPLE ORDER BY TRIM(NAME)")
    {
        return engine::SqlDatabase(folder.path()).query(statement);
    }

    bt::TempFolder folder;
    QLocale savedLocale;
};

TEST_F(PeopleList, EachColumnShowsItsSourceAlignedAndWrittenAsItSays)
{
    const std::map<QString, QString> fullNames = {{"A", "Ann Avery"}, {"B", "Bob Brown"}};
    struct Case {
        const char* name;
        ui::ListColumn column;
        std::vector<QString> shown;  // Ann, Bob, Cy
        Qt::Alignment alignment;
    };
    const Case cases[] = {
        {"a result column, named in any letter case", {.title = "Name", .resultColumn = "name"},
         {"Ann", "  Bob", "Cy"}, {}},
        {"text without blanks at either end",
         {.title = "Name", .resultColumn = "NAME", .format = core::CellFormat::text(core::CellFormat::Blanks::Trimmed)},
         {"Ann", "Bob", "Cy"}, {}},
        {"a number with two decimals, right-aligned",
         {.title = "Amount", .resultColumn = "AMOUNT", .alignment = kRight, .format = core::CellFormat::number("0.00")},
         {"1234.56", "3.00", ""}, kRight},
        {"a whole number", {.title = "Amount", .resultColumn = "AMOUNT", .format = core::CellFormat::number("0")},
         {"1235", "3", ""}, {}},
        {"a date in the locale's short form",
         {.title = "Born", .resultColumn = "BORN", .alignment = Qt::AlignCenter, .format = core::CellFormat::date()},
         {"01/03/2024", "31/12/1990", ""}, Qt::AlignCenter},
        {"a date by a pattern", {.title = "Born", .resultColumn = "BORN", .format = core::CellFormat::date("d MMM yyyy")},
         {"1 Mar 2024", "31 Dec 1990", ""}, {}},
        {"a value made from the row: a lookup",
         {.title = "Full name",
          .computed = [&](const ui::QueryListModel& list, int row) -> QVariant {
              const auto found = fullNames.find(list.text(row, "CODE"));
              return found == fullNames.end() ? QStringLiteral("?") : found->second;
          }},
         {"Ann Avery", "Bob Brown", "?"}, {}},
        {"a result column the statement does not select", {.title = "Phone", .resultColumn = "PHONE"},
         {"", "", ""}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::QueryListModel list({{.title = "Code", .resultColumn = "CODE"}, c.column});
        list.setResult(people());
        ASSERT_EQ(list.rowCount(), 3);
        ASSERT_EQ(list.columnCount(), 2);
        EXPECT_EQ(list.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), c.column.title);
        for (int row = 0; row < 3; ++row) {
            SCOPED_TRACE(row);
            EXPECT_EQ(list.index(row, 1).data().toString(), c.shown[size_t(row)]);
            const QVariant alignment = list.index(row, 1).data(Qt::TextAlignmentRole);
            if (c.alignment.toInt() == 0)
                EXPECT_FALSE(alignment.isValid());
            else
                EXPECT_EQ(alignment.toInt(), c.alignment.toInt());
        }
    }
}

TEST_F(PeopleList, TitlesAreAlignedOnlyWhenTheColumnSaysSo)
{
    ui::QueryListModel list({{.title = "Code", .resultColumn = "CODE"},
                             {.title = "Amount", .resultColumn = "AMOUNT", .titleAlignment = kRight}});
    EXPECT_EQ(list.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Code");
    EXPECT_FALSE(list.headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).isValid());
    EXPECT_EQ(list.headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), kRight.toInt());
    EXPECT_FALSE(list.headerData(2, Qt::Horizontal, Qt::DisplayRole).isValid());
    EXPECT_FALSE(list.headerData(0, Qt::Vertical, Qt::DisplayRole).isValid());
}

TEST_F(PeopleList, GivesEachRowsRecordNumberAndKeyText)
{
    ui::QueryListModel list(std::vector<ui::ListColumn>{{.title = "Name", .resultColumn = "NAME"}});
    list.setResult(people());
    EXPECT_EQ(list.recordNumber(0), 4u);
    EXPECT_EQ(list.recordNumber(1), 1u);
    EXPECT_EQ(list.recordNumber(2), 3u);
    EXPECT_EQ(list.recordNumber(3), std::nullopt);
    EXPECT_EQ(list.rowOfRecordNumber(3), 2);
    EXPECT_EQ(list.rowOfRecordNumber(2), -1) << "the deleted record is not listed";
    EXPECT_EQ(list.text(1, "name"), "  Bob");
    EXPECT_EQ(list.value(0, "CLOSED").asInt(), 0);
    EXPECT_EQ(list.text(-1, "NAME"), QString());
    EXPECT_EQ(list.text(0, "PHONE"), QString());

    // Padding that a statement adds is not part of the text.
    list.setResult(people("SELECT NAME || '   ' AS PADDED FROM PEOPLE ORDER BY TRIM(NAME)"));
    EXPECT_EQ(list.text(0, "PADDED"), "Ann");
    EXPECT_EQ(list.recordNumber(0), std::nullopt) << "the statement selects no _RECNO";
    EXPECT_EQ(list.rowOfRecordNumber(4), -1);
}

TEST_F(PeopleList, AColumnsColourRulePaintsItsCellsAndTheGridsRuleTheRest)
{
    // The amount of a closed person is yellow.
    const ui::ListColourRule closedYellow = [](const ui::QueryListModel& list, const QModelIndex& cell,
                                               bool selected) -> ui::CellColours {
        if (!selected && list.value(cell.row(), "CLOSED").asInt() == 1)
            return {QColor(Qt::yellow), Qt::black};
        return ui::moneyGreenCellColours(cell, selected);
    };
    ui::QueryListModel list({{.title = "Name", .resultColumn = "NAME"},
                             {.title = "Amount", .resultColumn = "AMOUNT", .colours = closedYellow}});
    list.setResult(people());
    QWidget window;
    QTableView& grid = *ui::newRecordGrid(&list, &window);
    grid.resize(400, 300);
    ui::paintListRows(&grid, &list, ui::skyBlueOddRowCellColours);
    window.show();
    grid.setCurrentIndex(list.index(2, 0));
    const QImage image = grid.viewport()->grab().toImage();
    auto background = [&](int row, int column) {
        const QRect cell = grid.visualRect(list.index(row, column));
        return image.pixelColor(cell.right() - 2, cell.bottom() - 2);
    };
    EXPECT_EQ(background(0, 1), ui::kMoneyGreen);
    EXPECT_EQ(background(1, 1), QColor(Qt::yellow)) << "Bob is closed";
    EXPECT_EQ(background(2, 1), ui::kBlue);
    EXPECT_EQ(background(0, 0), ui::kSkyBlue);
    EXPECT_EQ(background(1, 0), ui::windowColour());
    EXPECT_EQ(background(2, 0), ui::kBlue);
}

TEST_F(PeopleList, AnEmptyResultListsNothingUnderTheTitles)
{
    ui::QueryListModel list({{.title = "Name", .resultColumn = "NAME"}, {.title = "Amount", .resultColumn = "AMOUNT"}});
    list.setResult(people());
    list.setResult(people("SELECT *, _RECNO FROM PEOPLE WHERE CODE = 'NONE'"));
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_EQ(list.columnCount(), 2);
    EXPECT_EQ(list.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Amount");
    EXPECT_FALSE(list.index(0, 0).isValid());
    EXPECT_EQ(list.text(0, "NAME"), QString());
    EXPECT_EQ(list.recordNumber(0), std::nullopt);
    EXPECT_EQ(list.rowOfRecordNumber(4), -1);

    list.setResult(people());
    list.clear();
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_EQ(list.text(0, "NAME"), QString());
}

TEST_F(PeopleList, ColumnsLeftForLaterAreReadOnceWhenTheirRowIsFirstWanted)
{
    engine::SqlDatabase database(folder.path());
    int reads = 0;
    bool failing = false;
    ui::LaterColumns later;
    later.names = {"NAME", "AMOUNT"};
    later.read = [&](const std::vector<engine::Value>& placed) {
        ++reads;
        if (failing)
            throw std::runtime_error("the table is locked");
        const auto row = database.query("SELECT NAME, AMOUNT FROM PEOPLE WHERE _RECNO = :r",
                                        engine::SqlParameters().set("r", placed[0]));
        return row.empty() ? std::vector<engine::Value>{} : row.rows[0];
    };
    ui::QueryListModel list({{.title = "Code", .resultColumn = "CODE"},
                             {.title = "Name", .resultColumn = "NAME"},
                             {.title = "Amount", .resultColumn = "AMOUNT", .format = core::CellFormat::number("0.00")}});
    list.setResult(database.query("SELECT _RECNO, CODE FROM PEOPLE ORDER BY TRIM(NAME)"), later);
    ASSERT_EQ(list.rowCount(), 3);
    EXPECT_EQ(list.text(1, "CODE"), "B");
    EXPECT_EQ(list.rowOfRecordNumber(3), 2);
    EXPECT_EQ(reads, 0) << "the placing columns need no row read";

    EXPECT_EQ(list.index(1, 1).data().toString(), "  Bob");
    EXPECT_EQ(list.index(1, 2).data().toString(), "3.00");
    EXPECT_EQ(list.value(1, "amount").asDouble(), 3.0);
    EXPECT_EQ(reads, 1) << "a row is read once";

    // A row that cannot be read now shows empty cells and is read again when next wanted.
    failing = true;
    EXPECT_EQ(list.index(0, 1).data().toString(), "");
    failing = false;
    EXPECT_EQ(list.index(0, 1).data().toString(), "Ann");
    EXPECT_EQ(reads, 3);

    // A row deleted since the list was read shows empty cells.
    {
        auto table = engine::Table::open(folder.path(), "PEOPLE");
        ASSERT_TRUE(table->go(3));
        table->remove();
    }
    EXPECT_EQ(list.index(2, 0).data().toString(), "C");
    EXPECT_EQ(list.index(2, 1).data().toString(), "");
    EXPECT_TRUE(list.value(2, "AMOUNT").isNull());

    // A result without later columns reads nothing more.
    list.setResult(people());
    EXPECT_EQ(list.index(0, 1).data().toString(), "Ann");
    EXPECT_EQ(reads, 4);
}

}  // namespace
