#include "bookings/DayListColumns.h"

#include "core/TextValue.h"
#include "core/TimeText.h"
#include "data/BookingTables.h"
#include "services/ServiceLookup.h"
#include "staff/StaffLookup.h"
#include "ui/common/QueryListModel.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace brevant::bookings {

using namespace data::vrbooking;

namespace {

QString stored(const ui::QueryListModel& list, int row, std::string_view column)
{
    return core::textOf(list.value(row, column));
}

// A lookup column: the looked-up text of the row's code, "" for a blank or unknown code.
ui::ComputedCell lookedUp(std::shared_ptr<const DayListLookups> lookups, std::map<QString, QString> DayListLookups::*table,
                          std::string_view codeColumn)
{
    return [lookups, table, codeColumn](const ui::QueryListModel& list, int row) -> QVariant {
        const auto& found = (*lookups).*table;
        const auto it = found.find(stored(list, row, codeColumn));
        return it == found.end() ? QString() : it->second;
    };
}

}  // namespace

DayListLookups lookUpDayList(engine::SqlDatabase& database, const engine::SqlResult& rows, int iCoyCode)
{
    // A day has a few dozen bookings at most; each distinct code is looked up once.
    DayListLookups lookups;
    for (size_t row = 0; row < rows.size(); ++row) {
        const QString server = core::cellText(rows, row, SERVER);
        if (!server.isEmpty() && !lookups.staff.count(server))
            lookups.staff[server] = staff::findStaffName(database, server).value_or(staff::StaffName{}).firstName;
        const QString customer = core::cellText(rows, row, CLICODE);
        if (!customer.isEmpty() && !lookups.phones.count(customer))
            lookups.phones[customer] = QString();
        const QString service = core::cellText(rows, row, SERVICE);
        if (!service.isEmpty() && !lookups.reasons.count(service)) {
            const auto found = services::findService(database, iCoyCode, service);
            lookups.reasons[service] = found ? found->description : QString();
        }
    }
    // The customers' phones in one statement: the contact rows' keys are the customer code, a
    // hyphen and the company.
    if (!lookups.phones.empty()) {
        QJsonArray keys;
        std::map<QString, QString> customerOfKey;
        for (const auto& [customer, phone] : lookups.phones) {
            const QString key = customer + QLatin1Char('-') + QString::number(iCoyCode);
            keys.append(key);
            customerOfKey[key] = customer;
        }
        const auto found = database.query(
            "SELECT CLIENTCOY, PHONENUM FROM CLIWIP WHERE CLIENTCOY IN (SELECT value FROM json_each(:sClientCoys))",
            engine::SqlParameters().set("sClientCoys", engine::Value(QJsonDocument(keys).toJson(QJsonDocument::Compact).toStdString())));
        for (const auto& row : found.rows) {
            // A customer's first contact row gives the phone.
            const auto customer = customerOfKey.find(core::textOf(row[0]));
            if (customer != customerOfKey.end()) {
                lookups.phones[customer->second] = core::textOf(row[1]);
                customerOfKey.erase(customer);
            }
        }
    }
    return lookups;
}

std::vector<ui::ListColumn> dayListColumns(std::shared_ptr<const DayListLookups> lookups)
{
    const Qt::Alignment centred = Qt::AlignCenter;
    return {
        {.title = QStringLiteral("Name"), .resultColumn = PARTY, .titleAlignment = centred},
        {.title = QStringLiteral("Note"),
         .computed = [](const ui::QueryListModel& list, int row) -> QVariant {
             // One line in the grid; the whole note is in the notes viewer.
             return stored(list, row, NOTES).replace(QLatin1Char('\n'), QLatin1Char(' ')).remove(QLatin1Char('\r'));
         },
         .titleAlignment = centred},
        {.title = QStringLiteral("Staff"), .computed = lookedUp(lookups, &DayListLookups::staff, SERVER), .titleAlignment = centred},
        {.title = QStringLiteral("Phone #"), .computed = lookedUp(lookups, &DayListLookups::phones, CLICODE), .titleAlignment = centred},
        {.title = QStringLiteral("Arrival time"),
         .computed = [](const ui::QueryListModel& list, int row) -> QVariant { return core::SetToAMPM(stored(list, row, ARRIVAL)); },
         .titleAlignment = centred},
        {.title = QStringLiteral("Reason"), .computed = lookedUp(lookups, &DayListLookups::reasons, SERVICE), .titleAlignment = centred},
    };
}

}  // namespace brevant::bookings
