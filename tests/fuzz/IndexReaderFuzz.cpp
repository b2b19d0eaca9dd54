// Feeds arbitrary bytes to the compound index reader as an index file held in memory: its
// header and tag list, each tag's header, every tag's nodes walked from the first leaf to the
// last, and seeks of keys taken from the tag itself and from the input. Each must end in a
// result or an EngineError, never in a crash, a hang or unbounded memory, and the ways of
// reading a tag must agree with each other where the verifier finds the file sound.

#include "engine/CdxFile.h"
#include "engine/EngineError.h"
#include "engine/TagSnapshot.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

namespace {

using namespace brevant::engine;

constexpr size_t kMostTags = 8;

struct TagWalk {
    size_t entries = 0;
    std::vector<std::string> ends;  // the first and the last key, to seek
};

TagWalk walk(const CdxFile& cdx, const CdxTag& tag)
{
    TagWalk result;
    std::string previous;
    cdx.visitEntries(tag, [&](const std::string& key, uint32_t) {
        if (result.entries == 0)
            result.ends.push_back(key);
        previous = key;
        ++result.entries;
    });
    if (result.entries > 0)
        result.ends.push_back(previous);
    return result;
}

// Keys of the tag and near them: its first and last key, the first one's first half and the
// last one with its last byte raised; and the input's last bytes, as a key from outside.
std::vector<std::string> keysToSeek(const TagWalk& walked, const CdxTag& tag, std::span<const uint8_t> input)
{
    std::vector<std::string> keys = walked.ends;
    if (!walked.ends.empty()) {
        keys.push_back(walked.ends.front().substr(0, tag.keyLength / 2));
        std::string above = walked.ends.back();
        above.back() = char(above.back() + 1);
        keys.push_back(above);
    }
    const size_t tail = std::min<size_t>(tag.keyLength, input.size());
    keys.emplace_back(reinterpret_cast<const char*>(input.data() + input.size() - tail), tail);
    return keys;
}

void seek(const CdxFile& cdx, const CdxTag& tag, bool sound, const std::string& key)
{
    (void)cdx.lowerBound(tag, key, 0);
    (void)cdx.before(tag, key, 1);
    (void)cdx.countKey(tag, key, 1000);
    const auto recnos = cdx.recnosWithPrefix(tag, key);
    const auto entries = cdx.entriesWithPrefix(tag, key);
    // Two readings of the same leaves: in a sound tree they find the same rows.
    if (sound && recnos.size() != entries.size())
        std::abort();
}

void readTag(const CdxFile& cdx, const CdxTag& tag, bool sound, std::span<const uint8_t> input)
{
    const TagWalk walked = walk(cdx, tag);
    if (cdx.entries(tag).size() != walked.entries)
        std::abort();  // the same chain of leaves, read twice
    (void)cdx.lastEntry(tag);
    (void)cdx.rootEntries(tag);
    const TagSnapshot snapshot(cdx, tag);
    const auto keys = keysToSeek(walked, tag, input);
    for (const auto& key : keys)
        (void)snapshot.recnosOf(key);
    // Half of the seeks read every page from the file, half through the page cache of a statement.
    for (size_t i = 0; i < keys.size(); ++i) {
        if (i == keys.size() / 2)
            cdx.holdReadLock();
        seek(cdx, tag, sound, keys[i]);
    }
    cdx.releaseReadLock();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const uint8_t> input(data, size);
    try {
        CdxFile cdx(PosixFile::inMemory("fuzz.cdx", input));
        // Keys of 4 and 8 bytes are numbers, dates or integers, whose left-out trailing bytes are 0.
        for (size_t i = 0; i < cdx.tags().size(); ++i)
            cdx.setTrail(i, cdx.tags()[i].keyLength == 4 || cdx.tags()[i].keyLength == 8 ? '\0' : ' ');
        const bool sound = cdx.check(nullptr).empty();
        for (size_t i = 0; i < cdx.tags().size() && i < kMostTags; ++i) {
            try {
                readTag(cdx, cdx.tags()[i], sound, input);
            } catch (const EngineError&) {
            }
            cdx.releaseReadLock();
        }
    } catch (const EngineError&) {
    }
    return 0;
}
