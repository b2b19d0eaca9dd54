#pragma once

// Every entry of one index tag, read once into memory for a statement that looks up many keys
// in it (the inner table of a join: one lookup per outer row). Valid while the index is
// read-locked for the statement, so that no writer can change the tag meanwhile.

#include "engine/CdxFile.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brevant::engine {

class TagSnapshot {
public:
    TagSnapshot(const CdxFile& file, const CdxTag& tag);

    // The record numbers of the entries whose key is exactly `key` (a whole key, padded as the
    // tag stores it), in the tag's order: record order among equal keys.
    std::span<const uint32_t> recnosOf(std::string_view key) const;
    size_t size() const { return recnos_.size(); }

private:
    std::string_view keyAt(size_t entry) const { return std::string_view(keys_).substr(entry * keyLength_, keyLength_); }

    size_t keyLength_;
    std::string keys_;  // each entry's key, keyLength_ bytes, in the tag's order
    std::vector<uint32_t> recnos_;
    mutable size_t lastFound_ = 0;  // where the last lookup's run begins (or would)
};

}  // namespace brevant::engine
