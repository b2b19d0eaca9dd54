// A workstation that keeps working while a backup is taken: over and over, it adds a row to each
// of the tables it is given and changes an earlier row of each, until a stop file appears.
//
//   busy_writer STOPFILE SECONDS TABLE...
//
// Each table has the columns SEQ I, EDITS I, LABEL C(20) and NOTES M, and a tag on LABEL. A row
// is whole when LABEL is "SEQ/EDITS" and NOTES is busyRowMemo(SEQ, EDITS) (WriterRows.h). Every
// change, once saved, is logged as a line of TABLE.log beside the table: "insert SEQ" or
// "edit SEQ EDITS". Stops when STOPFILE exists or after SECONDS. Exit status 0 when every change
// was saved, 1 with the engine's message on stderr, 2 for a wrong call.

#include "WriterRows.h"
#include "engine/Table.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace brevant::engine;
namespace fs = std::filesystem;

namespace {

struct Worked {
    std::unique_ptr<Table> table;
    std::ofstream log;
    int rows = 0;
};

void logged(Worked& worked, const std::string& line) { worked.log << line << std::endl; }

void addRow(Worked& worked)
{
    const int seq = worked.rows + 1;
    Table& table = *worked.table;
    table.insert();
    table.postChange([&] {
        table.setValue("SEQ", Value(seq));
        table.setValue("EDITS", Value(0));
        table.setValue("LABEL", Value(brevant::test::busyRowLabel(seq, 0)));
        table.setValue("NOTES", Value(brevant::test::busyRowMemo(seq, 0)));
    });
    worked.rows = seq;
    logged(worked, "insert " + std::to_string(seq));
}

// Changes row `seq`, which is record `seq`: one more edit, with every column to match.
void changeRow(Worked& worked, int seq)
{
    Table& table = *worked.table;
    if (!table.go(uint32_t(seq)))
        throw std::runtime_error("row " + std::to_string(seq) + " is missing");
    const int edits = int(table.value("EDITS").asInt()) + 1;
    table.edit();
    table.postChange([&] {
        table.setValue("EDITS", Value(edits));
        table.setValue("LABEL", Value(brevant::test::busyRowLabel(seq, edits)));
        table.setValue("NOTES", Value(brevant::test::busyRowMemo(seq, edits)));
    });
    logged(worked, "edit " + std::to_string(seq) + " " + std::to_string(edits));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::cerr << "usage: busy_writer STOPFILE SECONDS TABLE...\n";
        return 2;
    }
    const fs::path stop(argv[1]);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(std::stoi(argv[2]));
    try {
        std::vector<Worked> tables;
        for (int i = 3; i < argc; ++i) {
            Worked worked;
            worked.table = Table::openFile(argv[i], Table::Options{});
            worked.rows = int(worked.table->recordCount());
            worked.log.open(std::string(argv[i]) + ".log", std::ios::app);
            tables.push_back(std::move(worked));
        }
        for (int round = 1; !fs::exists(stop) && std::chrono::steady_clock::now() < until; ++round) {
            for (auto& worked : tables) {
                addRow(worked);
                changeRow(worked, 1 + (round * 7) % worked.rows);
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
