#include "customers/screens/CustomerScreenList.h"

#include "core/TextValue.h"
#include "customers/screens/ClientListColumns.h"
#include "data/CustomerTables.h"

namespace brevant::customers {

std::vector<ui::ListColumn> customerScreenColumns()
{
    using namespace data;
    return {
        {.title = QStringLiteral("Code"), .resultColumn = clients::CLICODE, .colours = customerRowColours},
        {.title = QStringLiteral("Name"), .resultColumn = clients::FULLNAME, .colours = customerRowColours},
        {.title = QStringLiteral("Phone #"), .resultColumn = "sPhone", .colours = customerRowColours},
        {.title = QStringLiteral("Email "), .resultColumn = "sEmail", .colours = customerRowColours},
    };
}

void readCustomerScreenList(engine::SqlDatabase& database, ui::QueryListModel& list, int iCoyCode, CustomerOrder order,
                            const QString& sortOrder)
{
    // The placing statement's columns, in the order it selects them.
    const int record = 0;
    const int contactRecord = 1;
    ui::LaterColumns later;
    later.names = {data::clients::FULLNAME, data::clients::CLIENTCOY, data::clients::PHOTOLOC, data::clients::CANBILL,
                   "sPhone", "sEmail"};
    later.read = [&database, record, contactRecord](const std::vector<engine::Value>& selected) {
        engine::SqlParameters parameters;
        parameters.set("iRecord", selected[size_t(record)]);
        parameters.set(kContactRecordColumn, selected[size_t(contactRecord)]);
        engine::SqlResult row = database.query(customerScreenRowStatement(), parameters);
        return row.empty() ? std::vector<engine::Value>{} : std::move(row.rows.front());
    };
    list.setQuery(database, customerScreenPlacingStatement(order, sortOrder), customerScreenParameters(iCoyCode),
                  std::move(later));
}

int rowOfCustomerCode(const ui::QueryListModel& list, const QString& code)
{
    const std::string wanted = code.trimmed().toStdString();
    return list.firstRowWhere(data::clients::CLICODE,
                              [&wanted](const engine::Value& value) { return core::sameTrimmedText(value, wanted); });
}

}  // namespace brevant::customers
