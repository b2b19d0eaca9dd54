#include "engine/ErrorText.h"

namespace brevant::engine {

std::string errorText(const EngineError& error)
{
    const std::string name = error.file().filename().string();
    if (error.kind() == EngineError::Kind::Locked)
        return "Another workstation is using " + (name.empty() ? std::string("this data") : name) +
               " at the moment.  Try again in a moment.";
    if (name.empty())
        return error.detail();
    return name + ": " + error.detail();
}

}  // namespace brevant::engine
