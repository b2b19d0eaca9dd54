#pragma once

// The materials list answered from memory. A company may hold a hundred thousand items, and
// each keystroke in a search box lists them again: reading the whole table at every keystroke
// takes longer than the typing. So the columns that the list's conditions and orders look at
// are read once, with each item's record number, and kept while the table file stays as it
// was (same size and time of change: an item another workstation adds or edits is listed at
// the next keystroke). Each list is then filtered and ordered as its statement
// (materialListStatement) would: same conditions, same order, items of equal order by record
// number.

#include "engine/SqlDatabase.h"
#include "stock/model/MaterialListStatements.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <future>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

namespace brevant::stock {

class MaterialListSnapshot {
public:
    // The list `query` describes, as the column "_RECNO" of its items in the list's order, as
    // runMaterialList gives it: a code search that finds no stock code lists by bar code
    // instead, and `query.kind` tells afterwards which search listed. Reads the items again
    // when the company or the table file changed since they were last read.
    engine::SqlResult list(engine::SqlDatabase& database, int iCoyCode, MaterialListQuery& query);

    // The columns an order can follow.
    enum class OrderColumn { Code, Group, Supplier, Description, AlternateCode, Count };

    // Whether the company's items are read and the table file is as it was then (or a read is
    // under way), so that a list answers from memory.
    bool isReadFor(const std::filesystem::path& folder, int iCoyCode) const;
    // Reads the items on a thread of its own, through a connection of its own, unless they are
    // read or being read: the first list of a run is shown from its statement meanwhile, and
    // the next list takes the items read (waiting for the rest of the read if need be).
    void readInTheBackground(const std::filesystem::path& folder, int iCoyCode);

private:
    // One text per item, all in one block: a search reads the items' texts one after the
    // other, in a few hundred kilobytes instead of scattered over the whole snapshot.
    class TextColumn {
    public:
        void add(std::string_view text);
        std::string_view operator[](size_t item) const;

    private:
        std::string texts_;
        std::vector<uint32_t> starts_{0};
    };
    enum class SearchColumn { Description, Group, Code, BarCode, AlternateCode, Count };
    struct Items {
        std::vector<int64_t> recno;
        std::vector<std::string> line;
        std::vector<bool> nonStock;
        std::array<TextColumn, size_t(OrderColumn::Count)> sortKeys;  // as stored, by OrderColumn
        std::array<TextColumn, size_t(SearchColumn::Count)> upper;    // upper-cased, by SearchColumn
        size_t size() const { return recno.size(); }
    };
    struct FileState {
        std::filesystem::path file;
        std::uintmax_t size = 0;
        std::filesystem::file_time_type changed;
        int iCoyCode = 0;
        bool operator==(const FileState&) const = default;
    };

    struct Read {
        Items items;
        std::optional<FileState> state;  // none when the items must be read again next time
    };
    static Read readItems(engine::SqlDatabase& database, int iCoyCode);
    void readWhenChanged(engine::SqlDatabase& database, int iCoyCode);
    static std::optional<FileState> stateOf(const std::filesystem::path& folder, int iCoyCode);
    const std::vector<uint32_t>& ordered(OrderColumn column, bool descending);
    engine::SqlResult listed(const MaterialListQuery& query);

    std::optional<FileState> readState_;
    Items items_;
    std::future<Read> reading_;  // a read on its own thread, until the next list takes it
    std::filesystem::path readingFolder_;
    int readingCompany_ = 0;
    // Positions in items_ by each order column, ascending and descending; built when first wanted.
    std::array<std::array<std::vector<uint32_t>, 2>, size_t(OrderColumn::Count)> orders_;
};

// The items every materials list of the program answers from, so that the list opened again
// (from a menu's stock item, a picker, the stock screen) finds them read already. Screens use
// it on the thread of the windows only.
MaterialListSnapshot& programMaterialItems();

}  // namespace brevant::stock
