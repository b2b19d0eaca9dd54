#include "PrivateFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace brevant::tools {

PrivateFolder::PrivateFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "brevant-data-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error(pattern + ": cannot make a temporary folder: " + std::strerror(errno));
    path_ = pattern;
}

PrivateFolder::~PrivateFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace brevant::tools
