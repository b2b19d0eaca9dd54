#pragma once

// Another workstation keeping a table of a folder open in shared mode, for as long as the object
// lives: a real process (table_holder), so that the table is held as the other programs of the
// series hold it, not through a handle of the test's own.

#include <QProcess>
#include <filesystem>
#include <string>

namespace brevant::test {

class TableHolder {
public:
    enum class Use { Shared, Exclusive };

    // Returns once the other process has the table open.
    TableHolder(const std::filesystem::path& folder, const std::string& table, Use use = Use::Shared);
    ~TableHolder();
    TableHolder(const TableHolder&) = delete;
    TableHolder& operator=(const TableHolder&) = delete;

    // Closes the table and ends the process.
    void release();

private:
    QProcess process_;
};

}  // namespace brevant::test
