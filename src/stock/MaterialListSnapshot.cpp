#include "stock/MaterialListSnapshot.h"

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
                                                                             int iCoyCode) const
{
    const auto file = engine::findFileIgnoringCase(folder, engine::withTableExtension(kTable));
    if (!file)
        return std::nullopt;
    std::error_code error;
    FileState state{*file, std::filesystem::file_size(*file, error), std::filesystem::last_write_time(*file, error),
                    iCoyCode};
    return error ? std::nullopt : std::optional(state);
}

void MaterialListSnapshot::readWhenChanged(engine::SqlDatabase& database, int iCoyCode)
{
    // Taken before reading: a change made while the items are read shows at the next list.
    const std::optional<FileState> state = stateOf(database.folder(), iCoyCode);
    if (state && readState_ == state)
        return;
    readState_.reset();
    items_.clear();
    orders_ = {};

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
    items_.reserve(rows.size());
    for (const auto& row : rows.rows) {
        Item item;
        item.recno = row[size_t(recno)].asInt();
        item.line = textOf(row, line);
        item.nonStock = !row[size_t(nonStock)].isNull() && row[size_t(nonStock)].asInt() == 1;
        item.sortKeys[size_t(OrderColumn::Code)] = textOf(row, code);
        item.sortKeys[size_t(OrderColumn::Group)] = textOf(row, group);
        item.sortKeys[size_t(OrderColumn::Supplier)] = textOf(row, supplier);
        item.sortKeys[size_t(OrderColumn::Description)] = textOf(row, description);
        item.sortKeys[size_t(OrderColumn::AlternateCode)] = textOf(row, alternate);
        item.upperCode = engine::upperUtf8(item.sortKeys[size_t(OrderColumn::Code)]);
        item.upperGroup = engine::upperUtf8(item.sortKeys[size_t(OrderColumn::Group)]);
        item.upperDescription = engine::upperUtf8(item.sortKeys[size_t(OrderColumn::Description)]);
        item.upperAlternateCode = engine::upperUtf8(item.sortKeys[size_t(OrderColumn::AlternateCode)]);
        item.upperBarCode = engine::upperUtf8(textOf(row, barCode));
        items_.push_back(std::move(item));
    }
    // The system stamps a file's change time in ticks of a few milliseconds: a change made in
    // the tick of the reading could leave the same time and size. Items read that close to the
    // last change are read again at the next list.
    constexpr auto kTimeStampTick = std::chrono::milliseconds(50);
    if (state && std::filesystem::file_time_type::clock::now() - state->changed > kTimeStampTick)
        readState_ = state;
}

const std::vector<uint32_t>& MaterialListSnapshot::ordered(OrderColumn column, bool descending)
{
    std::vector<uint32_t>& order = orders_[size_t(column)][descending ? 1 : 0];
    if (order.size() == items_.size())
        return order;
    order.resize(items_.size());
    std::iota(order.begin(), order.end(), 0u);
    const size_t key = size_t(column);
    // Text orders as SQLite's compares it, byte by byte; items of equal order by record number.
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
        const int compared = items_[a].sortKeys[key].compare(items_[b].sortKeys[key]);
        if (compared != 0)
            return descending ? compared > 0 : compared < 0;
        return items_[a].recno < items_[b].recno;
    });
    return order;
}

engine::SqlResult MaterialListSnapshot::listed(const MaterialListQuery& query)
{
    // The searched column of each search, as materialListConditions names it.
    const std::string Item::*searched = nullptr;
    switch (query.kind) {
    case MaterialListKind::DescriptionSearch: searched = &Item::upperDescription; break;
    case MaterialListKind::GroupSearch: searched = &Item::upperGroup; break;
    case MaterialListKind::CodeSearch: searched = &Item::upperCode; break;
    case MaterialListKind::BarCodeSearch: searched = &Item::upperBarCode; break;
    case MaterialListKind::AlternateCodeSearch: searched = &Item::upperAlternateCode; break;
    default: break;
    }
    const std::string wanted = engine::upperUtf8(query.searchText.trimmed().toStdString());
    const bool lineCondition = query.lineMode && query.kind != MaterialListKind::GroupSearch;
    const std::string line = query.lineCode.toStdString();

    engine::SqlResult result;
    result.columns = {"_RECNO"};
    const ListOrder order = orderOf(query);
    result.rows.reserve(searched || lineCondition || query.nonStockOnly ? items_.size() / 8 : items_.size());
    for (const uint32_t at : ordered(order.column, order.descending)) {
        const Item& item = items_[at];
        if (searched && (item.*searched).find(wanted) == std::string::npos)
            continue;
        if (lineCondition && item.line != line)
            continue;
        if (query.nonStockOnly && !item.nonStock)
            continue;
        result.rows.push_back({engine::Value(item.recno)});
    }
    return result;
}

}  // namespace brevant::stock
