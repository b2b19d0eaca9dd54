#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace brevant::engine {

// Every failure of the table engine: names the file concerned and says what is wrong.
class EngineError : public std::runtime_error {
public:
    enum class Kind {
        NotFound,      // a table, memo or index file that is not there
        Locked,        // a lock or exclusive use that another handle holds
        Corrupt,       // a file whose contents contradict themselves
        InvalidValue,  // a value that does not fit its column
        InvalidUse,    // an operation that the cursor's state does not allow
        Io,            // the operating system refused a read or write
    };

    EngineError(Kind kind, const std::filesystem::path& file, const std::string& message);

    Kind kind() const { return kind_; }
    const std::filesystem::path& file() const { return file_; }
    // The message without the file name.
    const std::string& detail() const { return detail_; }

private:
    Kind kind_;
    std::filesystem::path file_;
    std::string detail_;
};

}  // namespace brevant::engine
