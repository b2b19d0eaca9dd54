#pragma once

// Creates new, empty Visual FoxPro tables (and their memo files).

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace brevant::engine {

struct FieldSpec {
    std::string name;       // at most 10 characters, stored upper case
    char type = 'C';        // C N F I B Y D T L M G W V Q
    uint32_t length = 0;    // 0 takes the type's fixed length (I 4, B/Y/D/T 8, L 1, M 4)
    uint8_t decimals = 0;
    bool nullable = false;
    bool binary = false;
    bool autoIncrement = false;  // I columns only: numbered by the table on insert
    uint32_t autoIncrementNext = 1;
    uint8_t autoIncrementStep = 1;
};

struct CreateOptions {
    uint8_t codePageMark = 0x03;  // Windows-1252
    uint16_t memoBlockSize = 64;
};

// Creates `file` (which must not exist) with the given columns in order; throws
// InvalidValue for a definition that the format cannot hold.
void createTable(const std::filesystem::path& file, const std::vector<FieldSpec>& fields,
                 const CreateOptions& options = {});

}  // namespace brevant::engine
