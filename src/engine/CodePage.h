#pragma once

// Text in a table is stored in the code page its header marks (Windows-1252 when unmarked);
// the program works in UTF-8.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace brevant::engine {

class CodePage {
public:
    explicit CodePage(uint8_t mark);
    ~CodePage();
    CodePage(const CodePage&) = delete;
    CodePage& operator=(const CodePage&) = delete;

    uint8_t mark() const { return mark_; }
    // The iconv name of the code page, e.g. "CP1252".
    const std::string& name() const { return name_; }

    std::string toUtf8(std::string_view stored) const;
    // Converts to the stored form; characters the code page lacks become '?' (never a look-alike,
    // so a key made of such text finds nothing rather than another name). The result is cut, on
    // a character boundary, to at most `maxBytes` bytes. Writes check unstorable() first.
    std::string fromUtf8(std::string_view text, size_t maxBytes = std::string::npos) const;

    // The characters of `text` (UTF-8) that the code page cannot store, each once, in the order
    // they first appear, separated by spaces; empty when it can store all of them.
    std::string unstorable(std::string_view text) const;

    // The iconv name for a header's code-page mark.
    static std::string nameForMark(uint8_t mark);

private:
    std::string convert(void* handle, std::string_view input) const;

    uint8_t mark_;
    std::string name_;
    void* toUtf8_ = nullptr;
    void* fromUtf8_ = nullptr;
};

}  // namespace brevant::engine
