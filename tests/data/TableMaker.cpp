// A workstation saving its first repeat at the same moment as others, for the test of a table
// made when first needed:
//
//   table_maker FOLDER GO ROWS
//       waits until the file GO is there, makes VRBookRepeat in FOLDER if it is missing, and adds
//       ROWS rows: BOOKINGID = this process's id, PLACE = 1..ROWS
//
// Exit status 0 on success, 1 with the engine's message on stderr, 2 for a wrong call.

#include "data/BookingTables.h"
#include "data/TableDefinition.h"
#include "engine/Table.h"

#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <unistd.h>

using namespace brevant;

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: table_maker FOLDER GO ROWS\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1], go = argv[2];
    const int rows = std::stoi(argv[3]);
    // All the makers start together, as near to one moment as processes get.
    for (int waited = 0; !std::filesystem::exists(go) && waited < 30000; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    try {
        data::createDefinedTableIfMissing(folder, data::bookingRepeatTable());
        auto table = engine::Table::open(folder, data::vrbookrepeat::kTable);
        for (int place = 1; place <= rows; ++place) {
            table->insert();
            table->setValue(data::vrbookrepeat::BOOKINGID, engine::Value(int64_t(::getpid())));
            table->setValue(data::vrbookrepeat::PLACE, engine::Value(place));
            table->post();
        }
    } catch (const std::exception& e) {
        std::cerr << "table_maker: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
