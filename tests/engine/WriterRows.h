#pragma once

// What concurrent_writer puts in each row it adds, so that a test can check every row it
// finds against the writer and sequence number the row names.

#include <cstdint>
#include <string>

namespace brevant::test {

// The memo text of row `seq` of writer `tag`: long enough to span several memo blocks, and of a
// length that varies from row to row so that neighbouring values never line up by chance.
inline std::string writerMemo(const std::string& tag, int seq)
{
    std::string text;
    const std::string piece = tag + " row " + std::to_string(seq) + ";";
    for (int i = 0; i < 5 + seq % 13; ++i)
        text += piece;
    return text;
}

}  // namespace brevant::test

namespace brevant::test {

// The memo text of the crash tests' row `seq` after its `edits`-th edit.
inline std::string crashRowMemo(int seq, int edits) { return writerMemo("crash" + std::to_string(seq), edits); }

// The crash tests' code of row `seq` after its `edits`-th edit: kCrashCodeLength letters that
// look random, so that the tag on it takes each new key and each edit somewhere in its middle,
// with few keys to a node, and splits its nodes often.
constexpr int kCrashCodeLength = 48;
inline std::string crashRowCode(int seq, int edits)
{
    std::string code;
    uint32_t state = uint32_t(seq) * 2654435761u + uint32_t(edits) * 40503u + 1u;
    for (int i = 0; i < kCrashCodeLength; ++i) {
        state = state * 1664525u + 1013904223u;
        code += char('A' + (state >> 24) % 26);
    }
    return code;
}

}  // namespace brevant::test

namespace brevant::test {

// The backup tests' row `seq` after its `edits`-th edit: its label and its memo text.
inline std::string busyRowLabel(int seq, int edits) { return std::to_string(seq) + "/" + std::to_string(edits); }
inline std::string busyRowMemo(int seq, int edits) { return writerMemo("busy" + std::to_string(edits), seq); }

}  // namespace brevant::test
