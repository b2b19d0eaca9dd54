#pragma once

// JSON text for the data tool's output, values written the way the tables' expected files
// write them: dates YYYY-MM-DD, datetimes YYYY-MM-DDTHH:MM:SS, currency as a decimal string,
// logicals true/false, null for an empty memo or a null value.

#include "engine/Value.h"

#include <string>
#include <string_view>

namespace brevant::tools {

// A quoted JSON string; bytes that are not UTF-8 are written as the Latin-1 character.
std::string jsonString(std::string_view text);
std::string jsonValue(const engine::Value& value);

}  // namespace brevant::tools
