#pragma once

// What concurrent_writer puts in each row it adds, so that a test can check every row it
// finds against the writer and sequence number the row names.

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

}  // namespace brevant::test

namespace brevant::test {

// The backup tests' row `seq` after its `edits`-th edit: its label and its memo text.
inline std::string busyRowLabel(int seq, int edits) { return std::to_string(seq) + "/" + std::to_string(edits); }
inline std::string busyRowMemo(int seq, int edits) { return writerMemo("busy" + std::to_string(edits), seq); }

}  // namespace brevant::test
