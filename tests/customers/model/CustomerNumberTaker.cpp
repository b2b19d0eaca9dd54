// A second workstation for the numbering tests: runs the add screen's numbering COUNT times,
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
        for (int taken = 0, count = std::stoi(argv[3]); taken < count; ++taken) {
            int number = 0;
            const customers::CustomerWrite written =
                customers::UpdateClientCode(argv[1], customers::NumberingRow::OfTheCompany, std::stoi(argv[2]), number);
            if (!written) {
                std::cerr << written.text().toStdString() << "\n";
                return 1;
            }
            std::cout << number << "\n";
            // The other workstation may take its turn at the row.
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    } catch (const engine::EngineError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
