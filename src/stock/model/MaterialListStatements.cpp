#include "stock/model/MaterialListStatements.h"

#include "core/TextValue.h"
#include "data/CompanyContext.h"
#include "engine/UpperCase.h"

#include <algorithm>

namespace brevant::stock {

namespace {

struct SearchLine {
    const char* condition;
    const char* parameter;
    const char* column;
};

SearchLine searchLine(MaterialListKind kind)
{
    switch (kind) {
    case MaterialListKind::DescriptionSearch:
        return {"AND UPPER(MATDESC) LIKE UPPER(:sMatDesc)", "sMatDesc", "MATDESC"};
    case MaterialListKind::GroupSearch:
        return {"AND UPPER(STKGROUP) LIKE UPPER(:sStkGrp)", "sStkGrp", "STKGROUP"};
    case MaterialListKind::CodeSearch:
        return {"AND UPPER(MATCODE) LIKE UPPER(:sMatCode)", "sMatCode", "MATCODE"};
    case MaterialListKind::BarCodeSearch:
        return {"AND UPPER(BARCODE) LIKE UPPER(:sMatCode)", "sMatCode", "BARCODE"};
    case MaterialListKind::AlternateCodeSearch:
        return {"AND UPPER(SRCHNAME) LIKE UPPER(:sAltCode)", "sAltCode", "SRCHNAME"};
    default:
        return {"", "", ""};
    }
}

const char* direction(const QString& sortOrder)
{
    return sortOrder == QStringLiteral("DESC") ? "DESC" : "ASC";
}

bool isWildcard(QChar c) { return c == u'%' || c == u'_'; }

}  // namespace

bool isSearch(MaterialListKind kind) { return *searchLine(kind).condition != '\0'; }

const char* searchedColumn(MaterialListKind kind) { return searchLine(kind).column; }

std::vector<std::string> materialListConditions(const MaterialListQuery& query)
{
    const std::string search = searchLine(query.kind).condition;
    const bool lineCondition = query.lineMode && query.kind != MaterialListKind::GroupSearch;
    std::vector<std::string> lines;
    if (query.kind == MaterialListKind::AlternateCodeSearch) {
        if (lineCondition)
            lines.emplace_back("AND STKLINE =:sStkLine");
        lines.push_back(search);
    } else {
        if (!search.empty())
            lines.push_back(search);
        if (lineCondition)
            lines.emplace_back("AND STKLINE =:sStkLine");
    }
    if (query.nonStockOnly)
        lines.emplace_back("AND NONSTOCK =:iNonStock");
    return lines;
}

std::string materialListOrder(const MaterialListQuery& query)
{
    const std::string way = direction(query.sortOrder);
    switch (query.kind) {
    case MaterialListKind::ByGroup: return "ORDER BY STKGROUP";
    case MaterialListKind::GroupSearch: return "ORDER BY MATCODE";
    case MaterialListKind::StockBySupplier: return "ORDER BY SUPPCODE " + way;
    case MaterialListKind::StockByDescr: return "ORDER BY MATDESC " + way;
    case MaterialListKind::AlternateCodeSearch: return "ORDER BY SRCHNAME " + way;
    default: return "ORDER BY MATCODE " + way;
    }
}

std::string materialListStatement(const MaterialListQuery& query, const std::string& columns)
{
    std::string sql = "SELECT " + columns + " FROM MATERIALS\nWHERE COYCODE =:iCoyCode\n";
    for (const std::string& line : materialListConditions(query))
        sql += line + "\n";
    return sql + materialListOrder(query);
}

engine::SqlParameters materialListParameters(int iCoyCode, const MaterialListQuery& query)
{
    engine::SqlParameters parameters;
    data::setCompany(parameters, iCoyCode);
    if (isSearch(query.kind))
        parameters.set(searchLine(query.kind).parameter, engine::Value(searchPattern(query.searchText)));
    if (query.lineMode && query.kind != MaterialListKind::GroupSearch)
        parameters.set("sStkLine", core::textValue(query.lineCode));
    if (query.nonStockOnly)
        parameters.set("iNonStock", engine::Value(1));
    return parameters;
}

std::string searchPattern(const QString& text)
{
    QString plain = text.trimmed();
    for (QChar& c : plain)
        if (isWildcard(c))
            c = u'_';
    return ("%" + plain + "%").toStdString();
}

bool needsPlainTextCheck(const QString& text)
{
    return std::any_of(text.begin(), text.end(), isWildcard);
}

bool holdsSearchText(const engine::Value& stored, const QString& text)
{
    const std::string wanted = engine::upperUtf8(text.trimmed().toStdString());
    return engine::upperUtf8(stored.asString()).find(wanted) != std::string::npos;
}

engine::SqlResult runMaterialList(engine::SqlDatabase& database, int iCoyCode, MaterialListQuery& query,
                                  const std::string& columns)
{
    auto run = [&] {
        // The searched column comes too, for the check of the text itself.
        const std::string selected = isSearch(query.kind) ? columns + ", " + searchedColumn(query.kind) : columns;
        engine::SqlResult result =
            database.query(materialListStatement(query, selected), materialListParameters(iCoyCode, query));
        if (isSearch(query.kind) && needsPlainTextCheck(query.searchText)) {
            const int column = result.columnIndex(searchedColumn(query.kind));
            std::erase_if(result.rows, [&](const std::vector<engine::Value>& row) {
                return column < 0 || !holdsSearchText(row[size_t(column)], query.searchText);
            });
        }
        return result;
    };
    engine::SqlResult result = run();
    if (query.kind == MaterialListKind::CodeSearch && result.empty()) {
        query.kind = MaterialListKind::BarCodeSearch;
        result = run();
    }
    return result;
}

std::string materialRowStatement(const std::vector<std::string>& columns)
{
    std::string selected;
    for (const std::string& column : columns)
        selected += (selected.empty() ? "" : ", ") + column;
    return "SELECT " + selected + " FROM MATERIALS WHERE _RECNO = :iRecord";
}

engine::SqlParameters materialRowParameters(const engine::Value& recordNumber)
{
    engine::SqlParameters parameters;
    parameters.set("iRecord", recordNumber);
    return parameters;
}

}  // namespace brevant::stock
