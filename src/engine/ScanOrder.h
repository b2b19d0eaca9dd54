#pragma once

// The rows of a table scan in an ORDER BY's order, for an order on the table's own text
// columns (and the record number). One pass over the records that can match collects each
// one's order texts, exactly as SQL sees them; the list is then sorted a stretch at a time as
// the rows are read, so that the first screenful of a long list costs the pass and a partial
// sort, not the whole sort. Rows of equal order come in record order, whichever the direction.

#include "engine/CodePage.h"
#include "engine/DbfHeader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brevant::engine {

struct ScanOrderTerm {
    const Field* field = nullptr;  // null: the record number
    bool descending = false;
};

class ScanOrder {
public:
    ScanOrder() = default;
    explicit ScanOrder(std::vector<ScanOrderTerm> terms) : terms_(std::move(terms)) {}

    bool empty() const { return terms_.empty(); }
    void clear();
    // Adds a record that the scan accepted.
    void add(uint32_t recno, const uint8_t* record, const CodePage& codePage);
    size_t size() const { return entries_.size(); }
    // The record number at `position` of the order, sorting as far as that position needs.
    uint32_t recnoAt(size_t position);

private:
    struct Entry {
        uint32_t recno;
        uint32_t start;  // of the entry's texts in texts_, each as a 2-byte length and its bytes
    };
    bool before(const Entry& a, const Entry& b) const;

    std::vector<ScanOrderTerm> terms_;
    std::vector<Entry> entries_;
    std::string texts_;
    size_t sorted_ = 0;  // the entries before this position are in their final place
};

}  // namespace brevant::engine
