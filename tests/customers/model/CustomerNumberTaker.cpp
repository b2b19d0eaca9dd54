// A second workstation for the numbering tests: opens the add screen's numbering COUNT times,
// each time taking the next automatic customer number of the company, and prints the numbers.
// It starts once the file GO exists, so that two of them run at the same time.
//
//   customer_number_taker FOLDER COMPANY COUNT GO
//
// Exit status 0 on success, 1 with the engine's message on stderr, 2 for a wrong call.

#include "customers/model/CustomerRecord.h"
#include "data/CompanyContext.h"
#include "data/ControlTables.h"
#include "engine/EngineError.h"
#include "engine/Table.h"

#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

using namespace brevant;

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::cerr << "usage: customer_number_taker FOLDER COMPANY COUNT GO\n";
        return 2;
    }
    while (!std::filesystem::exists(argv[4]))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    try {
        auto control = engine::Table::open(argv[1], data::qmcntrl::kTable);
        if (!data::seekCompany(*control, std::stoi(argv[2]))) {
            std::cerr << "no control row\n";
            return 1;
        }
        for (int taken = 0, count = std::stoi(argv[3]); taken < count; ++taken) {
            std::string failure;
            const auto number = customers::UpdateClientCode(*control, &failure);
            if (!number) {
                std::cerr << failure << "\n";
                return 1;
            }
            std::cout << *number << "\n";
            // The other workstation may take its turn at the row.
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    } catch (const engine::EngineError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
