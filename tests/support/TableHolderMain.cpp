// Another workstation with a table open in shared mode, as a program of the series keeps a
// table open while it shows it:
//
//   table_holder FOLDER TABLE
//
// opens the table, prints "open" and keeps it open until its standard input ends. Exit status 0
// after closing it, 1 with the engine's message on stderr when it cannot be opened, 2 for a
// wrong call.

#include "engine/Table.h"

#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: table_holder FOLDER TABLE\n";
        return 2;
    }
    try {
        auto table = brevant::engine::Table::open(argv[1], argv[2]);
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
