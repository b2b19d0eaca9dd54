#include "engine/ScanOrder.h"

#include "engine/RecordFilter.h"

#include <algorithm>
#include <cstring>

namespace brevant::engine {

namespace {

// The first stretch sorted: a screenful and some; each later one as long as all before it.
constexpr size_t kFirstStretch = 128;

uint16_t lengthAt(const std::string& texts, size_t at)
{
    uint16_t length;
    std::memcpy(&length, texts.data() + at, sizeof length);
    return length;
}

}  // namespace

void ScanOrder::clear()
{
    entries_.clear();
    texts_.clear();
    sorted_ = 0;
}

void ScanOrder::add(uint32_t recno, const uint8_t* record, const CodePage& codePage)
{
    entries_.push_back({recno, uint32_t(texts_.size())});
    std::string converted;
    for (const ScanOrderTerm& term : terms_) {
        if (!term.field)
            continue;
        const std::string_view text = plainColumnText(*term.field, record, codePage, converted);
        const auto length = uint16_t(std::min<size_t>(text.size(), 0xFFFF));
        texts_.append(reinterpret_cast<const char*>(&length), sizeof length);
        texts_.append(text.data(), length);
    }
}

bool ScanOrder::before(const Entry& a, const Entry& b) const
{
    size_t atA = a.start;
    size_t atB = b.start;
    for (const ScanOrderTerm& term : terms_) {
        int order = 0;
        if (!term.field) {
            order = a.recno < b.recno ? -1 : a.recno > b.recno ? 1 : 0;
        } else {
            // SQLite's BINARY order of the UTF-8 texts: bytes first, then the shorter first.
            const uint16_t lengthA = lengthAt(texts_, atA);
            const uint16_t lengthB = lengthAt(texts_, atB);
            const int bytes = std::memcmp(texts_.data() + atA + 2, texts_.data() + atB + 2, std::min(lengthA, lengthB));
            order = bytes != 0 ? bytes : int(lengthA) - int(lengthB);
            atA += 2 + lengthA;
            atB += 2 + lengthB;
        }
        if (order != 0)
            return term.descending ? order > 0 : order < 0;
    }
    return a.recno < b.recno;
}

uint32_t ScanOrder::recnoAt(size_t position)
{
    const auto less = [this](const Entry& a, const Entry& b) { return before(a, b); };
    while (position >= sorted_ && sorted_ < entries_.size()) {
        const size_t end = std::min(entries_.size(), sorted_ + std::max(kFirstStretch, sorted_));
        const auto first = entries_.begin() + std::ptrdiff_t(sorted_);
        const auto last = entries_.begin() + std::ptrdiff_t(end);
        if (end < entries_.size())
            std::nth_element(first, last, entries_.end(), less);
        std::sort(first, last, less);
        sorted_ = end;
    }
    return entries_[position].recno;
}

}  // namespace brevant::engine
