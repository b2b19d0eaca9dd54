#include "engine/ErrorText.h"

namespace brevant::engine {

std::string kindText(EngineError::Kind kind)
{
    switch (kind) {
    case EngineError::Kind::NotFound: return "the file is missing";
    case EngineError::Kind::Locked: return "another workstation is using it";
    case EngineError::Kind::Corrupt: return "the file is damaged";
    case EngineError::Kind::InvalidValue: return "a value does not fit its column";
    case EngineError::Kind::InvalidUse: return "a step the table does not allow now";
    case EngineError::Kind::Io: return "the system could not read or write the file";
    }
    return "an engine failure";
}

std::string errorText(const EngineError& error)
{
    const std::string name = error.file().filename().string();
    if (error.kind() == EngineError::Kind::Locked)
        return "Another workstation is using " + (name.empty() ? std::string("this data") : name) +
               " at the moment.  Try again in a moment.";
    const std::string what = error.detail() + " (" + kindText(error.kind()) + ")";
    if (name.empty())
        return what;
    return name + ": " + what;
}

}  // namespace brevant::engine
