// A pack stopped at each point between writing its marker and removing it: with a whole marker
// the pack is finished whichever renames were done, with a marker cut short it is undone, and
// either way the folder then holds all the old files or all the new, never a mix.

#include "engine/DurableFiles.h"
#include "engine/PackCommit.h"
#include "engine/Table.h"
#include "engine/TableCreator.h"
#include "engine/TableVerifier.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using namespace brevant::engine;
namespace bt = brevant::test;
namespace fs = std::filesystem;

namespace {

// A table "names" with a memo and a tag, holding `names` (each name's notes repeat it).
void writeTable(const fs::path& folder, const std::vector<std::string>& names)
{
    const auto file = folder / "names.dbf";
    createTable(file, {{.name = "NAME", .type = 'C', .length = 10}, {.name = "NOTES", .type = 'M'}});
    auto table = Table::openFile(file, Table::Options{Table::Access::Exclusive, false});
    for (const auto& name : names) {
        table->insert();
        table->setValue("NAME", Value(name));
        table->setValue("NOTES", Value("notes of " + name));
        table->post();
    }
    table->addTag({"NAME", "NAME", "", false, 0});
}

// The names the table holds in its tag's order, each checked against its notes; opened as a
// workstation opens it, which finishes a pack that was stopped.
std::vector<std::string> namesIn(const fs::path& table)
{
    std::vector<std::string> names;
    auto t = Table::openFile(table, Table::Options{Table::Access::Shared, false});
    t->setOrder("NAME");
    for (bool more = t->first(); more; more = t->next()) {
        const std::string name = t->value("NAME").asString();
        EXPECT_EQ(t->value("NOTES").asString(), "notes of " + name) << "a memo of the other table";
        names.push_back(name);
    }
    return names;
}

const std::vector<std::string> kOld = {"ADAMS", "BROWN", "CLARK", "DAVIS"};
const std::vector<std::string> kNew = {"ADAMS", "DAVIS"};  // BROWN and CLARK packed away

// A folder stopped in a pack: the old files in place, the packed files beside them (in the
// order the packer renames them: memo, index, table), and the marker's text as given.
struct StoppedPack {
    bt::TempFolder folder;
    fs::path table = folder / "names.dbf";
    std::vector<PackedFile> files;

    StoppedPack()
    {
        writeTable(folder.path(), kOld);
        bt::TempFolder packed;
        writeTable(packed.path(), kNew);
        for (const char* name : {"names.fpt", "names.cdx", "names.dbf"}) {
            files.push_back({packingFile(folder / name), folder / name});
            fs::copy_file(packed / name, files.back().packed);
        }
    }
    std::string markerText(size_t pairs, bool end) const
    {
        std::string text = "brevant pack 1\n";
        for (size_t i = 0; i < pairs; ++i)
            text += files[i].packed.filename().string() + "\t" + files[i].original.filename().string() + "\n";
        return end ? text + "end\n" : text;
    }
    void writeMarker(const std::string& text) const
    {
        std::ofstream(sideFile(table, "packed"), std::ios::binary) << text;
    }
    void renameFirst(size_t count) const
    {
        for (size_t i = 0; i < count; ++i)
            fs::rename(files[i].packed, files[i].original);
    }
    // No marker and no packed file is left.
    void expectNothingLeftOver() const
    {
        EXPECT_FALSE(packInterrupted(table));
        for (const auto& f : files)
            EXPECT_FALSE(fs::exists(f.packed)) << f.packed;
    }
};

}  // namespace

TEST(PackCommit, AWholeMarkerFinishesThePackWhicheverRenamesWereDone)
{
    for (size_t renamed = 0; renamed <= 3; ++renamed) {
        SCOPED_TRACE(std::to_string(renamed) + " of 3 files renamed");
        StoppedPack pack;
        pack.writeMarker(pack.markerText(3, true));
        pack.renameFirst(renamed);
        ASSERT_TRUE(packInterrupted(pack.table));
        EXPECT_EQ(finishInterruptedPack(pack.table), PackRecovery::Finished);
        pack.expectNothingLeftOver();
        EXPECT_EQ(namesIn(pack.table), kNew);
        EXPECT_EQ(verifyTable(pack.table), std::vector<std::string>{});
    }
}

TEST(PackCommit, AMarkerCutShortIsUndoneAndTheOldFilesStay)
{
    // Written before the first rename, so no file was renamed whatever it holds.
    StoppedPack sample;
    const std::string whole = sample.markerText(3, true);
    const std::vector<std::pair<const char*, std::string>> cuts = {
        {"empty", ""},
        {"half a first line", "brevant pa"},
        {"the first line", sample.markerText(0, false)},
        {"one pair", sample.markerText(1, false)},
        {"half the second pair", sample.markerText(1, false) + "names.cdx.pa"},
        {"every pair without the end", sample.markerText(3, false)},
        {"half the end", whole.substr(0, whole.size() - 2)},
    };
    for (const auto& [what, text] : cuts) {
        SCOPED_TRACE(what);
        StoppedPack pack;
        pack.writeMarker(text);
        ASSERT_TRUE(packInterrupted(pack.table));
        EXPECT_EQ(finishInterruptedPack(pack.table), PackRecovery::Undone);
        // The packed files the marker named are removed; any others the next pack removes.
        EXPECT_FALSE(packInterrupted(pack.table));
        for (const auto& f : pack.files)
            EXPECT_EQ(fs::exists(f.packed), text.find(f.packed.filename().string() + "\t") == std::string::npos)
                << f.packed;
        EXPECT_EQ(namesIn(pack.table), kOld);
        EXPECT_EQ(verifyTable(pack.table), std::vector<std::string>{});
    }
}

TEST(PackCommit, OpeningTheTableFinishesAPackStoppedBetweenItsRenames)
{
    StoppedPack pack;
    pack.writeMarker(pack.markerText(3, true));
    pack.renameFirst(1);  // the new memo beside the old table: a mix until finished
    EXPECT_EQ(namesIn(pack.table), kNew);
    pack.expectNothingLeftOver();
    EXPECT_EQ(finishInterruptedPack(pack.table), PackRecovery::Nothing);
}
