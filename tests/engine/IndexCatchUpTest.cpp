// A writer killed after it wrote a new record and before its index keys leaves the record out
// of its tags, and one killed in the middle of a key's insert leaves the tree lagging. The next
// opening of the table, by any handle of this engine (a read-only one included, through a
// writable one of its own), adds the keys and mends the paths to them, and so does the next
// insert; verify still sees the files as they are.

#include "engine/Bytes.h"
#include "engine/CdxFile.h"
#include "engine/CdxLayout.h"
#include "engine/Table.h"
#include "engine/TableCreator.h"
#include "engine/TableVerifier.h"
#include "support/ExternalProcess.h"
#include "support/LockHolder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace brevant::engine;
namespace bt = brevant::test;
namespace fs = std::filesystem;

namespace {

struct LaggingTable {
    fs::path file;
    std::vector<std::string> lagFindings;  // what verify said before anything opened it
};

void addRow(Table& table, const std::string& code, int amount)
{
    table.insert();
    table.postChange([&] {
        table.setValue("CODE", Value(code));
        table.setValue("AMOUNT", Value(amount));
    });
}

// A table of three rows whose last one has no keys: the index file is put back as it was
// before that row was added, as a writer killed between the record and its keys leaves it.
LaggingTable laggingTable(const bt::TempFolder& folder)
{
    const fs::path file = folder / "lag.dbf";
    createTable(file, {{.name = "CODE", .type = 'C', .length = 10}, {.name = "AMOUNT", .type = 'I'}});
    {
        auto table = Table::openFile(file, Table::Options{Table::Access::Exclusive});
        table->addTag({"CODE", "UPPER(CODE)", "", false, 0});
        table->addTag({"AMOUNT", "AMOUNT", "", false, 0});
        addRow(*table, "ALPHA", 1);
        addRow(*table, "BRAVO", 2);
    }
    const fs::path cdx = folder / "lag.cdx";
    const fs::path before = folder / "lag.cdx.before";
    fs::copy_file(cdx, before);
    {
        auto table = Table::openFile(file, Table::Options{Table::Access::Shared});
        addRow(*table, "CHARLIE", 3);
    }
    fs::rename(before, cdx);
    return {file, verifyTable(file)};
}

// The codes found through a tag, in its order.
std::vector<std::string> codesThrough(Table& table, const std::string& tag)
{
    table.setOrder(tag);
    std::vector<std::string> codes;
    for (bool more = table.first(); more; more = table.next())
        codes.push_back(table.value("CODE").asString());
    return codes;
}

const std::vector<std::string> kAllCodes = {"ALPHA", "BRAVO", "CHARLIE"};

}  // namespace

TEST(IndexCatchUp, TheLagIsWhatVerifyNamesAndItLeavesItAsItIs)
{
    bt::TempFolder folder;
    const auto lag = laggingTable(folder);
    ASSERT_EQ(lag.lagFindings.size(), 2u);
    for (const char* finding : {"tag CODE lacks the key of record 3", "tag AMOUNT lacks the key of record 3"})
        EXPECT_TRUE(lag.lagFindings[0].find(finding) != std::string::npos ||
                    lag.lagFindings[1].find(finding) != std::string::npos)
            << finding;
    // Verify opens the files as they are: the lag is still there for the next look.
    EXPECT_EQ(verifyTable(lag.file), lag.lagFindings);
}

TEST(IndexCatchUp, EveryWayOfOpeningTheTableAddsTheMissingKeys)
{
    const struct {
        const char* name;
        std::function<std::vector<std::string>(const fs::path&)> openAndRead;
    } cases[] = {
        {"shared handle", [](const fs::path& f) {
             auto table = Table::openFile(f, Table::Options{Table::Access::Shared});
             return codesThrough(*table, "CODE");
         }},
        {"exclusive handle", [](const fs::path& f) {
             auto table = Table::openFile(f, Table::Options{Table::Access::Exclusive});
             return codesThrough(*table, "AMOUNT");
         }},
        {"read-only handle", [](const fs::path& f) {
             auto table = Table::openFile(f, Table::Options{Table::Access::ReadOnly});
             return codesThrough(*table, "CODE");
         }},
        {"another process reading through a tag", [](const fs::path& f) {
             const auto dump = bt::runDataTool({"dump", QString::fromStdString(f.string()), "--tag", "AMOUNT"});
             EXPECT_EQ(dump.exitCode, 0) << dump.err;
             std::vector<std::string> codes;
             for (const char* code : {"ALPHA", "BRAVO", "CHARLIE"})
                 if (dump.out.find(std::string("\"") + code) != std::string::npos)
                     codes.push_back(code);
             return codes;
         }},
        {"an insert through a handle opened before the lag", [](const fs::path& f) {
             // Opened without looking, as a workstation that had the table open all along.
             auto table = Table::openFile(f, Table::Options{Table::Access::Shared, false, false});
             addRow(*table, "DELTA", 4);
             std::vector<std::string> codes = codesThrough(*table, "CODE");
             std::erase(codes, "DELTA");
             return codes;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bt::TempFolder folder;
        const auto lag = laggingTable(folder);
        ASSERT_FALSE(lag.lagFindings.empty());
        EXPECT_EQ(c.openAndRead(lag.file), kAllCodes);
        EXPECT_EQ(verifyTable(lag.file), std::vector<std::string>{});
    }
}

TEST(IndexCatchUp, AnAppendLockHeldElsewhereLeavesItForTheNextOpening)
{
    bt::TempFolder folder;
    const auto lag = laggingTable(folder);
    {
        // Another workstation in the middle of adding a record: this opening does not wait.
        bt::LockHolder appending(folder.path(), "lag.dbf", bt::LockHolder::headerLock());
        auto table = Table::openFile(lag.file, Table::Options{Table::Access::Shared});
        EXPECT_EQ(codesThrough(*table, "CODE"), (std::vector<std::string>{"ALPHA", "BRAVO"}));
    }
    EXPECT_EQ(verifyTable(lag.file), lag.lagFindings);
    auto table = Table::openFile(lag.file, Table::Options{Table::Access::Shared});
    EXPECT_EQ(codesThrough(*table, "CODE"), kAllCodes);
}

// A writer stopped in the middle of a split, after the leaf and its new right sibling were
// written and before their parent heard of the sibling (the tag's root is put back as it was
// before the insert), and before it reached the table's other tag. Read in the tag's order both
// ways, and sought key by key, the tag gives every row once and in order, the new one included,
// without repair; when the table opens, the other tag gets the new row's key and the root its
// new leaf.
TEST(IndexCatchUp, ASplitStoppedBeforeItsParentHeardOfTheNewLeafLeavesEveryRowFoundInOrder)
{
    bt::TempFolder folder;
    const fs::path file = folder / "split.dbf";
    const fs::path cdx = folder / "split.cdx";
    createTable(file, {{.name = "CODE", .type = 'C', .length = 10}, {.name = "AMOUNT", .type = 'I'}});
    std::vector<std::string> codes;
    {
        auto table = Table::openFile(file, Table::Options{Table::Access::Exclusive});
        table->addTag({"CODE", "UPPER(CODE)", "", false, 0});
        table->addTag({"AMOUNT", "AMOUNT", "", false, 0});
        for (int i = 0; i < 600; ++i) {
            codes.push_back("C" + std::to_string(1000000 + 1000 * i));
            addRow(*table, codes.back(), i);
        }
    }
    const auto codeRoot = [&] {
        const CdxFile index(PosixFile(cdx, PosixFile::Mode::ReadOnly));
        const std::string bytes = bt::fileBytes(cdx);
        return size_t(bytes::le32(reinterpret_cast<const uint8_t*>(bytes.data()) + index.findTag("CODE")->headerOffset +
                                  CdxTagHeaderLayout::kRoot));
    }();
    // Rows into the middle of a leaf of the tag until one of them splits it: the root changes.
    bool split = false;
    std::string before, after;
    for (int i = 1; i < 1000 && !split; ++i) {
        before = bt::fileBytes(cdx);
        codes.push_back("C" + std::to_string(1300000 + i));
        auto table = Table::openFile(file, Table::Options{Table::Access::Shared});
        addRow(*table, codes.back(), 1000 + i);
        after = bt::fileBytes(cdx);
        split = after.compare(codeRoot, CdxLayout::kPageSize, before, codeRoot, CdxLayout::kPageSize) != 0;
    }
    ASSERT_TRUE(split);
    ASSERT_EQ(uint8_t(after[codeRoot + CdxNodeLayout::kAttributes]) & CdxNodeLayout::kLeaf, 0) << "a root above the leaves";
    after.replace(codeRoot, CdxLayout::kPageSize, before, codeRoot, CdxLayout::kPageSize);
    bt::writeFile(cdx, after);
    {
        // Nor did the writer reach the other tag.
        auto table = Table::openFile(file, Table::Options{Table::Access::ReadOnly, false, false});
        ASSERT_TRUE(table->go(table->recordCount()));
        const TableIndex::Tag& amount = *table->index()->findTag("AMOUNT");
        const std::string key = *table->index()->keyOf(amount, table->recordBytes().data());
        CdxFile index(PosixFile(cdx, PosixFile::Mode::ReadWrite));
        CdxFile::Guard changing(index, true);
        ASSERT_TRUE(index.remove(amount.cdx, key, table->recordCount()));
    }
    const auto findings = verifyTable(file);
    ASSERT_FALSE(findings.empty()) << "the root does not know the new leaf";
    EXPECT_NE(findings.front().find("tag CODE"), std::string::npos) << findings.front();

    std::sort(codes.begin(), codes.end());
    auto table = Table::openFile(file, Table::Options{Table::Access::Shared});
    table->setOrder("CODE");
    std::vector<std::string> forwards, backwards;
    for (bool more = table->first(); more && forwards.size() <= codes.size(); more = table->next())
        forwards.push_back(table->value("CODE").asString());
    for (bool more = table->last(); more && backwards.size() <= codes.size(); more = table->prior())
        backwards.insert(backwards.begin(), table->value("CODE").asString());
    EXPECT_EQ(forwards, codes);
    EXPECT_EQ(backwards, codes);
    for (const std::string& code : codes)
        EXPECT_TRUE(table->seek(Value(code))) << code;

    std::vector<std::string> byAmount = codesThrough(*table, "AMOUNT");
    std::sort(byAmount.begin(), byAmount.end());
    EXPECT_EQ(byAmount, codes) << "the other tag lacks the new row";
    // The opening also gave the root its new leaf, on the path to the last row's key.
    EXPECT_EQ(verifyTable(file), std::vector<std::string>{});
}

