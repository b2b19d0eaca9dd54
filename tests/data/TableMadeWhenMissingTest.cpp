// A table this program makes in a data folder the first time it needs it (VRBookRepeat): made
// whole with its index, kept as it is where it is there already in any spelling, and one table
// for all when several workstations make it at the same moment, as real processes.

#include "data/BookingTables.h"
#include "data/TableDefinition.h"
#include "engine/DurableFiles.h"
#include "engine/Table.h"
#include "engine/TableVerifier.h"
#include "support/ExternalProcess.h"
#include "support/TempFolder.h"

#include <QProcess>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <unistd.h>

using namespace brevant;
namespace bt = brevant::test;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> filesOf(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST(TableMadeWhenMissing, MadeWholeWhereMissingAndKeptAsItIsWhereThere)
{
    bt::TempFolder folder;
    // A making of this process that stopped half-way (a crash) is no hindrance.
    const fs::path leftOver =
        engine::sideFile(folder / data::vrbookrepeat::kFile, "making." + std::to_string(::getpid()));
    fs::create_directory(leftOver);
    bt::writeFile(leftOver / data::vrbookrepeat::kFile, "half");

    data::createDefinedTableIfMissing(folder.path(), data::bookingRepeatTable());
    EXPECT_EQ(filesOf(folder.path()), (std::vector<std::string>{"VRBookRepeat.cdx", "VRBookRepeat.dbf"}));
    EXPECT_EQ(engine::verifyTable(folder / data::vrbookrepeat::kFile), std::vector<std::string>{});
    auto table = engine::Table::open(folder.path(), data::vrbookrepeat::kTable);
    EXPECT_EQ(table->tagNames(), (std::vector<std::string>{"BOOKINGID", "SERIESID"}));
    table->insert();
    table->setValue(data::vrbookrepeat::BOOKINGID, engine::Value(7));
    table->post();
    table.reset();
    const auto read = bt::runPython(R"(
import dbf, sys
t = dbf.Table(sys.argv[1])
t.open(dbf.READ_ONLY)
print(",".join(t.field_names), len(t), t[0]['bookingid'])
t.close()
)",
                                    {QString::fromStdString((folder / data::vrbookrepeat::kFile).string())});
    EXPECT_EQ(read.exitCode, 0) << read.err;
    EXPECT_EQ(read.out, "coycode,bookingid,seriesid,place 1 7\n");

    // There already, as made here or in another spelling by another workstation: left alone.
    const std::string before = bt::fileBytes(folder / data::vrbookrepeat::kFile);
    data::createDefinedTableIfMissing(folder.path(), data::bookingRepeatTable());
    EXPECT_EQ(bt::fileBytes(folder / data::vrbookrepeat::kFile), before);
    fs::rename(folder / "VRBookRepeat.dbf", folder / "VRBOOKREPEAT.DBF");
    fs::rename(folder / "VRBookRepeat.cdx", folder / "VRBOOKREPEAT.CDX");
    data::createDefinedTableIfMissing(folder.path(), data::bookingRepeatTable());
    EXPECT_EQ(filesOf(folder.path()), (std::vector<std::string>{"VRBOOKREPEAT.CDX", "VRBOOKREPEAT.DBF"}));
    EXPECT_EQ(bt::fileBytes(folder / "VRBOOKREPEAT.DBF"), before);
}

TEST(TableMadeWhenMissing, AFileIsPutInPlaceOnlyWhereNoneIs)
{
    bt::TempFolder folder;
    bt::writeFile(folder / "new", "new");
    bt::writeFile(folder / "there", "there");
    EXPECT_FALSE(engine::renameWithoutReplacing(folder / "new", folder / "there"));
    EXPECT_EQ(bt::fileBytes(folder / "there"), "there");
    EXPECT_EQ(bt::fileBytes(folder / "new"), "new");
    EXPECT_TRUE(engine::renameWithoutReplacing(folder / "new", folder / "free"));
    EXPECT_EQ(filesOf(folder.path()), (std::vector<std::string>{"free", "there"}));
}

TEST(TableMadeWhenMissing, WorkstationsMakingItAtTheSameMomentShareOneWholeTable)
{
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        bt::TempFolder folder;
        const fs::path data = folder / "data";
        fs::create_directory(data);
        const fs::path go = folder / "go";
        constexpr int kMakers = 6, kRows = 5;
        std::vector<std::unique_ptr<QProcess>> makers;
        for (int i = 0; i < kMakers; ++i)
            makers.push_back(bt::startWithoutDisplay(BREVANT_TABLE_MAKER,
                                                     {QString::fromStdString(data.string()),
                                                      QString::fromStdString(go.string()), QString::number(kRows)}));
        for (auto& maker : makers)
            ASSERT_TRUE(maker->waitForStarted(10000));
        bt::writeFile(go, "");
        for (auto& maker : makers) {
            const bt::ProcessResult result = bt::finishProcess(*maker);
            EXPECT_EQ(result.exitCode, 0) << result.err;
        }
        EXPECT_EQ(filesOf(data), (std::vector<std::string>{"VRBookRepeat.cdx", "VRBookRepeat.dbf"}));
        EXPECT_EQ(engine::verifyTable(data / data::vrbookrepeat::kFile), std::vector<std::string>{});
        // Every maker's rows, found through the index too.
        auto table = engine::Table::open(data, data::vrbookrepeat::kTable);
        std::map<int64_t, int> rowsByMaker;
        for (bool more = table->first(); more; more = table->next())
            ++rowsByMaker[table->value(data::vrbookrepeat::BOOKINGID).asInt()];
        EXPECT_EQ(rowsByMaker.size(), size_t(kMakers));
        table->setOrder(data::vrbookrepeat::BOOKINGID);
        for (const auto& [maker, rows] : rowsByMaker) {
            EXPECT_EQ(rows, kRows) << "maker " << maker;
            EXPECT_EQ(table->recnosWithKey(data::vrbookrepeat::BOOKINGID, table->keyFor(engine::Value(maker))).size(),
                      size_t(kRows));
        }
    }
}
