#pragma once

// The sentence a user reads for an engine failure. Every screen shows engine errors through
// it, so that the wording lives in one place.

#include "engine/EngineError.h"

#include <string>

namespace brevant::engine {

// A lock that another workstation holds: a plain sentence naming the file (without its
// folder) and asking to try again. Any other failure: the file name, what is wrong, and in
// brackets the kind of failure ("the file is damaged").
std::string errorText(const EngineError& error);

// The kind of failure in a few words, as errorText brackets it.
std::string kindText(EngineError::Kind kind);

}  // namespace brevant::engine
