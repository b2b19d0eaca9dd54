#include "engine/TagSnapshot.h"

namespace brevant::engine {

TagSnapshot::TagSnapshot(const CdxFile& file, const CdxTag& tag) : keyLength_(tag.keyLength)
{
    file.visitEntries(tag, [this](const std::string& key, uint32_t recno) {
        keys_.append(key);
        recnos_.push_back(recno);
    });
}

std::span<const uint32_t> TagSnapshot::recnosOf(std::string_view key) const
{
    if (key.size() != keyLength_ || keyLength_ == 0)
        return {};
    // The entries ascend by key, so that the equal ones form one run. Lookups often come in key
    // order (a join's outer rows in record order), so the search starts at the last one found
    // and widens its steps from there.
    const size_t count = recnos_.size();
    size_t low = 0, high = count;
    if (lastFound_ < count && keyAt(lastFound_) < key) {
        low = lastFound_ + 1;
        size_t step = 1;
        while (low + step - 1 < count && keyAt(low + step - 1) < key) {
            low += step;
            step *= 2;
        }
        high = std::min(count, low + step - 1);
    }
    while (low < high) {
        const size_t mid = (low + high) / 2;
        if (keyAt(mid) < key)
            low = mid + 1;
        else
            high = mid;
    }
    size_t end = low;
    while (end < count && keyAt(end) == key)
        ++end;
    lastFound_ = low;
    return std::span<const uint32_t>(recnos_).subspan(low, end - low);
}

}  // namespace brevant::engine
