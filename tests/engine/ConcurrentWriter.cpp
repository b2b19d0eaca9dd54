// A second workstation for the concurrency tests: writes to a table while the test, or another
// copy of this program, writes to it too.
//
//   concurrent_writer [--patience=MS] insert TABLE COUNT TAG
//       adds COUNT rows: WRITER = TAG, SEQ = 1..COUNT, NOTES = writerMemo(TAG, SEQ)
//       (the table numbers its auto-increment column itself)
//   concurrent_writer [--patience=MS] edit TABLE COUNT COLUMN
//       COUNT times over, adds 1 to the integer COLUMN of every row, one edit per row
//
// Exit status 0 on success, 1 with the engine's message on stderr, 2 for a wrong call.

#include "WriterRows.h"
#include "engine/EngineError.h"
#include "engine/FileLock.h"
#include "engine/Table.h"

#include <chrono>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

using namespace brevant::engine;

namespace {

// Between two rows, a short pause gives the other writer its turn at the locks, as at two
// counters; back to back, one process would take the header lock again before the other,
// polling for it, ever saw it free.
void pause() { std::this_thread::sleep_for(std::chrono::microseconds(200)); }

void insertRows(Table& table, int count, const std::string& tag)
{
    for (int seq = 1; seq <= count; ++seq) {
        table.insert();
        table.setValue("WRITER", Value(tag));
        table.setValue("SEQ", Value(seq));
        table.setValue("NOTES", Value(brevant::test::writerMemo(tag, seq)));
        table.post();
        pause();
    }
}

void editRows(Table& table, int rounds, const std::string& column)
{
    const Field& field = table.field(column);
    for (int round = 0; round < rounds; ++round) {
        for (bool more = table.first(); more; more = table.next()) {
            table.edit();
            table.setValue(field, Value(table.value(field).asInt() + 1));
            // The row stays open for a moment, while the other writer saves its own change.
            pause();
            table.post();
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    const std::string patienceOption = "--patience=";
    if (!args.empty() && args[0].rfind(patienceOption, 0) == 0) {
        setLockPatience(std::chrono::milliseconds(std::stoi(args[0].substr(patienceOption.size()))));
        args.erase(args.begin());
    }
    if (args.size() != 4 || (args[0] != "insert" && args[0] != "edit")) {
        std::cerr << "usage: concurrent_writer [--patience=MS] insert TABLE COUNT TAG\n"
                     "       concurrent_writer [--patience=MS] edit TABLE COUNT COLUMN\n";
        return 2;
    }
    try {
        auto table = Table::openFile(args[1], Table::Options{});
        const int count = std::stoi(args[2]);
        if (args[0] == "insert")
            insertRows(*table, count, args[3]);
        else
            editRows(*table, count, args[3]);
    } catch (const std::exception& e) {
        std::cerr << "concurrent_writer: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
