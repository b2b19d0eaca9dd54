// A second workstation for the crash tests that looks each row up by its own key in every tag
// of the crash table, as the counter finds a booking: a seek, then the rows of the key's range,
// and the record numbers of the key as the data tool and the SQL module's lookups read them.
//
//   crash_seeker TABLE
//
// It seeks twice: first in the files as they are ("as-left": opened without the catch-up, as a
// workstation that had the table open all along), then as a workstation opening the table now
// ("opened"). For each row that a way of seeking finds by each of its keys it prints
//   found MODE TAG SEQ
// A row whose key the tag leaves out (LIVEA of a deleted row) is not looked for.

#include "engine/EngineError.h"
#include "engine/Table.h"

#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace brevant::engine;

namespace {

struct Row {
    uint32_t recno = 0;
    int seq = 0;
    Value id;
    Value a;
};

// The value that seeks a key of the tag: the number for the numeric tags, the key's text for
// the one of characters.
Value seekValue(const std::string& tag, const Row& row, const std::string& key)
{
    if (tag == "ID")
        return row.id;
    if (tag == "LIVEA")
        return row.a;
    return Value(key);
}

void seekEveryRow(const std::string& file, const std::string& mode, bool catchUp)
{
    auto table = Table::openFile(file, Table::Options{Table::Access::ReadOnly, true, catchUp});
    std::vector<Row> rows;
    std::map<std::string, std::map<std::string, std::vector<size_t>>> rowsByKey;  // by tag, then key
    for (uint32_t recno = 1; table->go(recno); ++recno) {
        rows.push_back({recno, int(table->value("SEQ").asInt()), table->value("ID"), table->value("A")});
        for (const char* tag : {"ID", "WRITERSEQ", "LIVEA", "CODE"})
            if (const auto key = table->index()->keyOf(*table->index()->findTag(tag), table->recordBytes().data()))
                rowsByKey[tag][*key].push_back(rows.size() - 1);
    }
    for (const auto& [tag, keys] : rowsByKey) {
        table->setOrder(tag);
        for (const auto& [key, indexes] : keys) {
            const Value value = seekValue(tag, rows[indexes.front()], key);
            // A seek lands on a row of the key; the range of the key gives every row that has it.
            std::set<uint32_t> sought;
            if (table->seek(value)) {
                table->setRange(value);
                for (bool more = !table->isEmpty(); more; more = table->next())
                    sought.insert(table->recno());
                table->clearRange();
            }
            const auto listed = table->recnosWithKey(tag, key);
            const std::set<uint32_t> looked(listed.begin(), listed.end());
            for (size_t i : indexes)
                if (sought.count(rows[i].recno) && looked.count(rows[i].recno))
                    std::cout << "found " << mode << " " << tag << " " << rows[i].seq << "\n";
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: crash_seeker TABLE\n";
        return 2;
    }
    try {
        seekEveryRow(argv[1], "as-left", false);
        seekEveryRow(argv[1], "opened", true);
    } catch (const std::exception& e) {
        std::cerr << "crash_seeker: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
