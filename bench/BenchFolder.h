#pragma once

// The benchmark's data folder: a control table with two companies, 200,000 bookings over ten
// years and 50,000 customers with their contact rows, all with their index tags; and the same
// rows in a native SQLite database with equivalent indexes, for comparison.

#include <filesystem>

namespace brevant::bench {

struct BenchSize {
    int bookings = 200000;
    int customers = 50000;
    int years = 10;
};

// Makes the folder (tables and "native.sqlite") unless it already holds them.
void makeBenchFolder(const std::filesystem::path& folder, const BenchSize& size);

}  // namespace brevant::bench
