// A second workstation for the job code tests: adds one job of SMITH (company 1) with the given
// code and bar code as the job screen's "Save" does, its code and bar code checked again under
// the table's append lock. It starts once the file GO exists, so that two of them run at the
// same moment, and keeps the lock for HOLD_MS while it checks, so that the other one has to wait.
// It prints, in nanoseconds of the machine's steady clock:
//
//   began T        when it set about adding, after GO
//   held T1 T2     when its check under the lock began and ended
//   written | taken
//
//   job_code_taker FOLDER JOBNO BARCODE HOLD_MS GO
//
// Exit status 0 when written or taken, 1 with a message on stderr, 2 for a wrong call.

#include "data/JobTables.h"
#include "engine/EngineError.h"
#include "engine/Table.h"
#include "jobs/model/JobKeys.h"
#include "jobs/model/JobNumbers.h"
#include "jobs/model/JobRecord.h"

#include <QDate>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

using namespace brevant;

namespace {
long long nanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::cerr << "usage: job_code_taker FOLDER JOBNO BARCODE HOLD_MS GO\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const QString code = QString::fromLocal8Bit(argv[2]);
    const QString barCode = QString::fromLocal8Bit(argv[3]);
    const auto hold = std::chrono::milliseconds(std::stoi(argv[4]));
    try {
        auto jobs = engine::Table::open(folder, data::clijobs::kTable);
        auto check = engine::Table::open(folder, data::clijobs::kTable);
        const QString key = jobs::jobCustomerKey(QStringLiteral("SMITH"), 1);
        while (!std::filesystem::exists(argv[5]))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::cout << "began " << nanoseconds() << "\n";
        long long heldFrom = 0, heldTo = 0;
        const jobs::JobEntry entry{.code = code,
                                   .barCode = barCode,
                                   .description = QStringLiteral("Race"),
                                   .start = QDate(2026, 12, 16),
                                   .finish = QDate(2027, 1, 15)};
        const jobs::JobWrite written = jobs::writeJob(*jobs, entry, QStringLiteral("SMITH"), 1, true, [&] {
            heldFrom = nanoseconds();
            const bool free = jobs::CheckDuplicate(*check, key, code) && jobs::ChckDupBarCode(*check, key, barCode);
            std::this_thread::sleep_for(hold);
            heldTo = nanoseconds();
            return free;
        });
        if (written.isFailed()) {
            std::cerr << written.text().toStdString() << "\n";
            return 1;
        }
        std::cout << "held " << heldFrom << " " << heldTo << "\n" << (written ? "written" : "taken") << "\n";
    } catch (const engine::EngineError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
