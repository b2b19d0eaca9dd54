// Damaged index files: reading a table in a tag's order, seeking and verifying end in an
// EngineError or a finding, never in a loop without end, a crash or memory without bound.

#include "engine/Bytes.h"
#include "engine/CdxFile.h"
#include "engine/CdxLayout.h"
#include "engine/EngineError.h"
#include "engine/Table.h"
#include "engine/TableCreator.h"
#include "engine/TableVerifier.h"
#include "engine/TagSnapshot.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <numeric>

using namespace brevant::engine;
namespace bt = brevant::test;
namespace fs = std::filesystem;

namespace {

// A table of one row with a tag NAME whose index file holds instead `keys` entries of records
// the table does not have, spread over several leaves under one interior root; returns the
// index file.
fs::path createTableWithForeignTag(const bt::TempFolder& folder, int keys)
{
    const auto file = folder / "names.dbf";
    createTable(file, {{.name = "NAME", .type = 'C', .length = 10}});
    CdxTag tag;
    {
        auto table = Table::openFile(file, Table::Options{Table::Access::Exclusive, false});
        table->insert();
        table->setValue("NAME", Value("A"));
        table->post();
        table->addTag({"NAME", "NAME", "", false, 0});
        tag = table->index()->tags()[0].cdx;
    }
    CdxTagBuild build{tag, {}};
    for (int i = 0; i < keys; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "K%09d", i);
        build.entries.push_back(CdxEntry{key, uint32_t(1000 + i), 0});
    }
    const auto cdx = folder / "names.cdx";
    CdxFile::create(cdx, {build});
    return cdx;
}

// The offset of the root node of the index file's only tag.
uint32_t rootOfOnlyTag(const fs::path& cdx)
{
    const CdxFile index(PosixFile(cdx, PosixFile::Mode::ReadOnly));
    const std::string bytes = bt::fileBytes(cdx);
    return bytes::le32(reinterpret_cast<const uint8_t*>(bytes.data()) + index.tags().at(0).headerOffset +
                       CdxTagHeaderLayout::kRoot);
}

void overwrite(const fs::path& file, uint64_t offset, std::string_view bytes)
{
    std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
    io.seekp(std::streamoff(offset));
    io.write(bytes.data(), std::streamsize(bytes.size()));
    ASSERT_TRUE(io.good()) << file;
}

}  // namespace

TEST(CorruptIndex, ATagWhoseRootClaimsTooMuchForItsFirstLeafIsStillWalkedInOrderToItsEnd)
{
    // The root claims a first leaf that reaches past every key: a seek for any key of the second
    // leaf lands in the first. Taking the first entry of its sibling as the next one would lead
    // back to an entry passed, and round for ever; each step goes on along the siblings to the
    // entry after the one it left instead, both ways, and verify names the damage.
    bt::TempFolder folder;
    const int kKeys = 400;
    const auto cdx = createTableWithForeignTag(folder, kKeys);
    const uint32_t root = rootOfOnlyTag(cdx);
    ASSERT_EQ(bytes::le16(reinterpret_cast<const uint8_t*>(bt::fileBytes(cdx).data()) + root) & CdxNodeLayout::kLeaf, 0)
        << "the tag needs an interior root";
    overwrite(cdx, root + CdxNodeLayout::kInteriorHeaderSize, "ZZZZZZZZZZ");

    const CdxFile index(PosixFile(cdx, PosixFile::Mode::ReadOnly));
    const CdxTag& tag = index.tags().at(0);
    std::vector<uint32_t> forwards, backwards;
    for (auto e = index.lowerBound(tag, "", 0); e && forwards.size() <= size_t(kKeys); e = index.lowerBound(tag, e->key, e->recno + 1))
        forwards.push_back(e->recno);
    for (auto e = index.lastEntry(tag); e && backwards.size() <= size_t(kKeys); e = index.before(tag, e->key, e->recno))
        backwards.insert(backwards.begin(), e->recno);
    std::vector<uint32_t> all(kKeys);
    std::iota(all.begin(), all.end(), 1000u);
    EXPECT_EQ(forwards, all);
    EXPECT_EQ(backwards, all);

    // The table's walk in the tag's order passes every entry (none of them a record it has) and ends.
    auto table = Table::openFile(folder / "names.dbf", Table::Options{Table::Access::ReadOnly, false});
    EXPECT_NO_THROW({
        table->setOrder("NAME");
        EXPECT_FALSE(table->first());
        EXPECT_FALSE(table->last());
    });
    EXPECT_FALSE(verifyTable(folder / "names.dbf").empty());
}

TEST(CorruptIndex, ALeafThatIsItsOwnRightSiblingEndsEveryWalkOfTheTagWithAnError)
{
    // Read to its end, the tag would repeat its keys until the file's 4 GB worth of pages.
    bt::TempFolder folder;
    const auto cdx = createTableWithForeignTag(folder, 3);
    const uint32_t leaf = rootOfOnlyTag(cdx);
    std::string self(4, '\0');
    bytes::putLe32(reinterpret_cast<uint8_t*>(self.data()), leaf);
    overwrite(cdx, leaf + CdxNodeLayout::kRight, self);

    const CdxFile index(PosixFile(cdx, PosixFile::Mode::ReadOnly));
    const CdxTag& tag = index.tags().at(0);
    const std::function<void()> walks[] = {
        [&] { index.visitEntries(tag, [](const std::string&, uint32_t) {}); },
        [&] { TagSnapshot snapshot(index, tag); },
        [&] { index.recnosWithPrefix(tag, "K"); },
        [&] { index.entries(tag); },
    };
    for (const auto& walk : walks)
        EXPECT_THROW(walk(), EngineError);
}

TEST(CorruptIndex, ARecordChangedBehindTheIndexsBackIsReportedBothWays)
{
    // Another program rewrote record 2 without its index: the tag lacks the record's new key and
    // holds the old one, which the record no longer has.
    bt::TempFolder folder;
    const auto file = folder / "names.dbf";
    createTable(file, {{.name = "NAME", .type = 'C', .length = 10}});
    {
        auto table = Table::openFile(file, Table::Options{Table::Access::Exclusive, false});
        for (const char* name : {"ADAMS", "BROWN", "CLARK"}) {
            table->insert();
            table->setValue("NAME", Value(name));
            table->post();
        }
        table->addTag({"NAME", "NAME", "", false, 0});
    }
    EXPECT_EQ(verifyTable(file), std::vector<std::string>{});
    const std::string bytes = bt::fileBytes(file);
    const auto at = bytes.find("BROWN     ");
    ASSERT_NE(at, std::string::npos);
    overwrite(file, at, "ZIMMER    ");

    const auto findings = verifyTable(file);
    const auto found = [&](const std::string& text) {
        for (const auto& finding : findings)
            if (finding.find(text) != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(found("tag NAME lacks the key of record 2")) << ::testing::PrintToString(findings);
    EXPECT_TRUE(found("tag NAME holds a key for record 2 that the record does not have"))
        << ::testing::PrintToString(findings);
    EXPECT_EQ(findings.size(), 2u) << ::testing::PrintToString(findings);
}
