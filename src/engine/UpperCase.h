#pragma once

// Upper case for all of Latin, Greek and Cyrillic, not only ASCII: searches ignore the case of
// accented names too. Text that is not UTF-8 keeps its bytes.

#include <string>
#include <string_view>

namespace brevant::engine {

std::string upperUtf8(std::string_view text);

}  // namespace brevant::engine
