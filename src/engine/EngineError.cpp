#include "engine/EngineError.h"

namespace brevant::engine {

namespace {
std::string compose(const std::filesystem::path& file, const std::string& message)
{
    if (file.empty())
        return message;
    return file.string() + ": " + message;
}
}  // namespace

EngineError::EngineError(Kind kind, const std::filesystem::path& file, const std::string& message)
    : std::runtime_error(compose(file, message)), kind_(kind), file_(file), detail_(message)
{
}

}  // namespace brevant::engine
