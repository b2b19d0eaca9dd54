// A second workstation for the card number tests: saves COUNT arrangements with Gold cards,
// the i-th for the customer PREFIXi with the card number FIRST + i, each checked and written as
// the loyalty screen's "Save" does. With MODE "add" it adds each customer's row, with "edit" it
// changes the row the customer has. It starts once the file GO exists, so that two of them run
// at the same time, and prints the numbers it kept, then "began T" and "ended T", when it set
// about saving after GO and when it was done, in nanoseconds of the machine's steady clock.
//
//   loyalty_card_saver FOLDER COMPANY MODE PREFIX FIRST COUNT GO
//
// Exit status 0 when done, 1 with a message on stderr, 2 for a wrong call.

#include "customers/model/LoyaltyArrangement.h"
#include "data/CustomerTables.h"
#include "engine/EngineError.h"
#include "engine/SqlDatabase.h"
#include "engine/Table.h"

#include <QDate>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

using namespace brevant;

int main(int argc, char** argv)
{
    if (argc != 8) {
        std::cerr << "usage: loyalty_card_saver FOLDER COMPANY MODE PREFIX FIRST COUNT GO\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const int company = std::stoi(argv[2]);
    const bool adding = std::string(argv[3]) == "add";
    const QString prefix = QString::fromLocal8Bit(argv[4]);
    const int64_t first = std::stoll(argv[5]);
    const int count = std::stoi(argv[6]);
    try {
        engine::SqlDatabase database(folder);
        while (!std::filesystem::exists(argv[7]))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const auto now = [] { return std::chrono::steady_clock::now().time_since_epoch().count(); };
        const auto began = now();
        for (int i = 0; i < count; ++i) {
            const customers::LoyaltyOwner owner{company, prefix + QString::number(i)};
            const int64_t number = first + i;
            std::optional<data::ListedRecord> listed;
            if (!adding) {
                const auto stored = customers::findArrangement(database, owner);
                if (!stored) {
                    std::cerr << "no row for " << owner.sCliCode.toStdString() << "\n";
                    return 1;
                }
                listed = stored->listed;
            }
            customers::LoyaltyEntry entry{.discount = QStringLiteral("10.00"),
                                          .customerType = customers::CustomerType::Cash,
                                          .cardActive = true,
                                          .cardType = QStringLiteral("Gold"),
                                          .cardNumber = QString::number(number),
                                          .start = QDate(2026, 12, 16),
                                          .stop = QDate(2027, 12, 16)};
            const customers::LoyaltyWrite written = customers::SaveLoyalty(folder, entry, owner, listed);
            if (written.isFailed()) {
                std::cerr << "save failed for " << number << ": " << written.text().toStdString() << "\n";
                return 1;
            }
            if (written.isWritten())
                std::cout << number << "\n";
            // The other workstation may take its turn: the two go through the numbers side by
            // side instead of one finishing before the other has begun.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        std::cout << "began " << began << "\nended " << now() << "\n";
    } catch (const engine::EngineError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
