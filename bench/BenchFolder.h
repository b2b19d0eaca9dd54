#pragma once

// The benchmark's data folder: a control table with two companies, 200,000 bookings over ten
// years, 50,000 customers with their contact rows, 200,000 jobs spread over them and 100,000
// stock items of company 1, all with their index tags; and the same rows (but the jobs) in a native SQLite database with equivalent
// indexes, for comparison.

#include <filesystem>

namespace brevant::bench {

struct BenchSize {
    int bookings = 200000;
    int customers = 50000;
    int years = 10;
    int jobs = 200000;
    int materials = 100000;
};

// Makes the folder (tables and "native.sqlite") unless it already holds them, as made by this
// version of the generator: a folder made by an older one is made again.
void makeBenchFolder(const std::filesystem::path& folder, const BenchSize& size);

}  // namespace brevant::bench
