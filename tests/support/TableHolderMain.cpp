// Another workstation with a table open in shared mode, as a program of the series keeps a
// table open while it shows it:
//
//   table_holder FOLDER TABLE [exclusive]
//
// opens the table (for its exclusive use with "exclusive", as a pack or a repair does), prints
// "open" and keeps it open until its standard input ends. Exit status 0 after closing it, 1 with
// the engine's message on stderr when it cannot be opened, 2 for a wrong call.

#include "engine/Table.h"

#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    using brevant::engine::Table;
    const bool exclusive = argc == 4 && std::string(argv[3]) == "exclusive";
    if (argc != 3 && !exclusive) {
        std::cerr << "usage: table_holder FOLDER TABLE [exclusive]\n";
        return 2;
    }
    try {
        Table::Options options;
        options.access = exclusive ? Table::Access::Exclusive : Table::Access::Shared;
        auto table = Table::open(argv[1], argv[2], options);
        std::cout << "open" << std::endl;
        std::string ignored;
        while (std::getline(std::cin, ignored)) {
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
