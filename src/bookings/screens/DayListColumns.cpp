#include "bookings/screens/DayListColumns.h"

#include "core/DateValue.h"
#include "core/TextValue.h"
#include "customers/model/CustomerLookup.h"
#include "core/TimeText.h"
#include "data/BookingTables.h"
#include "services/model/ServiceLookup.h"
#include "staff/model/StaffLookup.h"
#include "ui/common/QueryListModel.h"

#include <QLocale>
#include <set>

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
    std::set<QString> customers;
    for (size_t row = 0; row < rows.size(); ++row) {
        const QString server = core::cellText(rows, row, SERVER);
        if (!server.isEmpty() && !lookups.staff.count(server))
            lookups.staff[server] = staff::findStaffName(database, server).value_or(staff::StaffName{}).firstName;
        if (const QString customer = core::cellText(rows, row, CLICODE); !customer.isEmpty())
            customers.insert(customer);
        const QString service = core::cellText(rows, row, SERVICE);
        if (!service.isEmpty() && !lookups.reasons.count(service)) {
            const auto found = services::findService(database, iCoyCode, service);
            lookups.reasons[service] = found ? found->description : QString();
        }
    }
    lookups.phones = customers::customerPhones(database, iCoyCode, customers);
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
        {.title = QStringLiteral("Booking date"),
         .computed = [lookups](const ui::QueryListModel& list, int row) -> QVariant {
             // Beside the arrival time, so that a booking listed for its reminder is not taken
             // for one of the day.
             const QDate booked = core::qDateOf(list.value(row, BOOKDATE));
             if (!booked.isValid() || booked == lookups->day)
                 return QString();
             return QLocale::c().toString(booked, QStringLiteral("ddd d MMM yyyy"));
         },
         .titleAlignment = centred},
        {.title = QStringLiteral("Reason"), .computed = lookedUp(lookups, &DayListLookups::reasons, SERVICE), .titleAlignment = centred},
    };
}

}  // namespace brevant::bookings
