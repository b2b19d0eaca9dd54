#include "stock/model/MaterialListSnapshot.h"

#include "data/CompanyContext.h"
#include "data/StockTables.h"
#include "engine/FolderFiles.h"
#include "engine/UpperCase.h"

#include <algorithm>
#include <chrono>
#include <numeric>

namespace brevant::stock {

namespace {

using namespace data::materials;
using OrderColumn = MaterialListSnapshot::OrderColumn;

// The statement's order line as a column and a direction.
struct ListOrder {
    OrderColumn column;
    bool descending;
};

ListOrder orderOf(const MaterialListQuery& query)
{
    const bool descending = query.sortOrder == QStringLiteral("DESC");
    switch (query.kind) {
    case MaterialListKind::ByGroup: return {OrderColumn::Group, false};
    case MaterialListKind::GroupSearch: return {OrderColumn::Code, false};
    case MaterialListKind::StockBySupplier: return {OrderColumn::Supplier, descending};
    case MaterialListKind::StockByDescr: return {OrderColumn::Description, descending};
    case MaterialListKind::AlternateCodeSearch: return {OrderColumn::AlternateCode, descending};
    default: return {OrderColumn::Code, descending};
    }
}

std::string textOf(const std::vector<engine::Value>& row, int column)
{
    return column < 0 ? std::string() : row[size_t(column)].asString();
}

}  // namespace

MaterialListSnapshot& programMaterialItems()
{
    static MaterialListSnapshot items;
    return items;
}

engine::SqlResult MaterialListSnapshot::list(engine::SqlDatabase& database, int iCoyCode, MaterialListQuery& query)
{
    readWhenChanged(database, iCoyCode);
    engine::SqlResult result = listed(query);
    if (query.kind == MaterialListKind::CodeSearch && result.empty()) {
        query.kind = MaterialListKind::BarCodeSearch;
        result = listed(query);
    }
    return result;
}

std::optional<MaterialListSnapshot::FileState> MaterialListSnapshot::stateOf(const std::filesystem::path& folder,
                                                                             int iCoyCode)
{
    const auto file = engine::findFileIgnoringCase(folder, engine::withTableExtension(kTable));
    if (!file)
        return std::nullopt;
    std::error_code error;
    FileState state{*file, std::filesystem::file_size(*file, error), std::filesystem::last_write_time(*file, error),
                    iCoyCode};
    return error ? std::nullopt : std::optional(state);
}

bool MaterialListSnapshot::isReadFor(const std::filesystem::path& folder, int iCoyCode) const
{
    if (reading_.valid())
        return readingFolder_ == folder && readingCompany_ == iCoyCode;
    return readState_ && readState_ == stateOf(folder, iCoyCode);
}

void MaterialListSnapshot::readInTheBackground(const std::filesystem::path& folder, int iCoyCode)
{
    if (isReadFor(folder, iCoyCode))
        return;
    if (reading_.valid())
        reading_.wait();  // another folder's or company's read: it is not wanted now
    readingFolder_ = folder;
    readingCompany_ = iCoyCode;
    reading_ = std::async(std::launch::async, [folder, iCoyCode] {
        engine::SqlDatabase database(folder);
        return readItems(database, iCoyCode);
    });
}

void MaterialListSnapshot::readWhenChanged(engine::SqlDatabase& database, int iCoyCode)
{
    if (reading_.valid()) {
        const bool wanted = readingFolder_ == database.folder() && readingCompany_ == iCoyCode;
        try {
            Read read = reading_.get();
            if (wanted) {
                items_ = std::move(read.items);
                orders_ = {};
                readState_ = read.state;
            }
        } catch (const std::exception&) {
            // Read again below, where a failure reaches the screen.
        }
    }
    // Taken before reading: a change made while the items are read shows at the next list.
    const std::optional<FileState> state = stateOf(database.folder(), iCoyCode);
    if (state && readState_ == state)
        return;
    readState_.reset();
    items_ = {};
    orders_ = {};
    Read read = readItems(database, iCoyCode);
    items_ = std::move(read.items);
    readState_ = read.state;
}

MaterialListSnapshot::Read MaterialListSnapshot::readItems(engine::SqlDatabase& database, int iCoyCode)
{
    // Taken before reading: a change made while the items are read shows at the next list.
    const std::optional<FileState> state = stateOf(database.folder(), iCoyCode);
    Read read;
    Items& items = read.items;
    engine::SqlParameters parameters;
    data::setCompany(parameters, iCoyCode);
    const engine::SqlResult rows = database.query(
        std::string("SELECT _RECNO, ") + STKLINE + ", " + NONSTOCK + ", " + MATCODE + ", " + STKGROUP + ", " +
            SUPPCODE + ", " + MATDESC + ", " + SRCHNAME + ", " + BARCODE + " FROM MATERIALS WHERE COYCODE =:iCoyCode",
        parameters);
    const auto column = [&](const char* name) { return rows.columnIndex(name); };
    const int recno = column("_RECNO"), line = column(STKLINE), nonStock = column(NONSTOCK), code = column(MATCODE),
              group = column(STKGROUP), supplier = column(SUPPCODE), description = column(MATDESC),
              alternate = column(SRCHNAME), barCode = column(BARCODE);
    auto& sortKey = items.sortKeys;
    auto& upper = items.upper;
    for (const auto& row : rows.rows) {
        items.recno.push_back(row[size_t(recno)].asInt());
        items.line.push_back(textOf(row, line));
        items.nonStock.push_back(!row[size_t(nonStock)].isNull() && row[size_t(nonStock)].asInt() == 1);
        const std::string codeText = textOf(row, code), groupText = textOf(row, group),
                          descriptionText = textOf(row, description), alternateText = textOf(row, alternate);
        sortKey[size_t(OrderColumn::Code)].add(codeText);
        sortKey[size_t(OrderColumn::Group)].add(groupText);
        sortKey[size_t(OrderColumn::Supplier)].add(textOf(row, supplier));
        sortKey[size_t(OrderColumn::Description)].add(descriptionText);
        sortKey[size_t(OrderColumn::AlternateCode)].add(alternateText);
        upper[size_t(SearchColumn::Code)].add(engine::upperUtf8(codeText));
        upper[size_t(SearchColumn::Group)].add(engine::upperUtf8(groupText));
        upper[size_t(SearchColumn::Description)].add(engine::upperUtf8(descriptionText));
        upper[size_t(SearchColumn::AlternateCode)].add(engine::upperUtf8(alternateText));
        upper[size_t(SearchColumn::BarCode)].add(engine::upperUtf8(textOf(row, barCode)));
    }
    // The system stamps a file's change time in ticks of a few milliseconds: a change made in
    // the tick of the reading could leave the same time and size. Items read that close to the
    // last change are read again at the next list.
    constexpr auto kTimeStampTick = std::chrono::milliseconds(50);
    if (state && std::filesystem::file_time_type::clock::now() - state->changed > kTimeStampTick)
        read.state = state;
    return read;
}

void MaterialListSnapshot::TextColumn::add(std::string_view text)
{
    texts_.append(text);
    starts_.push_back(uint32_t(texts_.size()));
}

std::string_view MaterialListSnapshot::TextColumn::operator[](size_t item) const
{
    return std::string_view(texts_).substr(starts_[item], starts_[item + 1] - starts_[item]);
}

const std::vector<uint32_t>& MaterialListSnapshot::ordered(OrderColumn column, bool descending)
{
    std::vector<uint32_t>& order = orders_[size_t(column)][descending ? 1 : 0];
    if (order.size() == items_.size())
        return order;
    order.resize(items_.size());
    std::iota(order.begin(), order.end(), 0u);
    const TextColumn& key = items_.sortKeys[size_t(column)];
    // Text orders as SQLite's compares it, byte by byte; items of equal order by record number.
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
        const int compared = key[a].compare(key[b]);
        if (compared != 0)
            return descending ? compared > 0 : compared < 0;
        return items_.recno[a] < items_.recno[b];
    });
    return order;
}

engine::SqlResult MaterialListSnapshot::listed(const MaterialListQuery& query)
{
    // The searched column of each search, as materialListConditions names it.
    std::optional<SearchColumn> searched;
    switch (query.kind) {
    case MaterialListKind::DescriptionSearch: searched = SearchColumn::Description; break;
    case MaterialListKind::GroupSearch: searched = SearchColumn::Group; break;
    case MaterialListKind::CodeSearch: searched = SearchColumn::Code; break;
    case MaterialListKind::BarCodeSearch: searched = SearchColumn::BarCode; break;
    case MaterialListKind::AlternateCodeSearch: searched = SearchColumn::AlternateCode; break;
    default: break;
    }
    const std::string wanted = engine::upperUtf8(query.searchText.trimmed().toStdString());
    const bool lineCondition = query.lineMode && query.kind != MaterialListKind::GroupSearch;
    const std::string line = query.lineCode.toStdString();

    // Which items the conditions keep, found in stored order, then taken in the list's order.
    std::vector<char> kept(items_.size(), 1);
    for (size_t item = 0; item < items_.size(); ++item) {
        if (searched && items_.upper[size_t(*searched)][item].find(wanted) == std::string_view::npos)
            kept[item] = 0;
        else if (lineCondition && items_.line[item] != line)
            kept[item] = 0;
        else if (query.nonStockOnly && !items_.nonStock[item])
            kept[item] = 0;
    }
    engine::SqlResult result;
    result.columns = {"_RECNO"};
    result.rows.reserve(size_t(std::count(kept.begin(), kept.end(), 1)));
    const ListOrder order = orderOf(query);
    for (const uint32_t at : ordered(order.column, order.descending))
        if (kept[at])
            result.rows.push_back({engine::Value(items_.recno[at])});
    return result;
}

}  // namespace brevant::stock
