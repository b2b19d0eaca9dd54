#include "bookings/model/BookingClearing.h"

#include "core/DateValue.h"
#include "core/ValueChecks.h"
#include "data/BookingTables.h"
#include "data/CompanyContext.h"
#include "engine/Table.h"

#include <vector>

namespace brevant::bookings {

std::optional<ClearingWrite> checkClearingDay(const QDate& upTo, const QDate& today)
{
    if (const auto refusal = core::dateAfterRefusal(upTo, today, kClearUpToField, QStringLiteral("today")))
        return ClearingWrite::refused(*refusal, ClearingField::UpTo);
    return std::nullopt;
}

ClearingWrite clearBookings(const std::filesystem::path& folder, int iCoyCode, const QDate& upTo, const QDate& today)
{
    if (auto refusal = checkClearingDay(upTo, today))
        return *refusal;
    try {
        const auto bookings = engine::Table::open(folder, data::vrbooking::kTable);
        data::linkToCompany(*bookings, iCoyCode);
        // The rows to go are noted first: deleting moves the cursor on by itself.
        std::vector<uint32_t> old;
        for (bool more = bookings->first(); more; more = bookings->next()) {
            const QDate booked = core::qDateOf(bookings->value(data::vrbooking::BOOKDATE));
            if (!(booked.isValid() && booked > upTo))
                old.push_back(bookings->recno());
        }
        for (const uint32_t recno : old)
            if (bookings->go(recno))
                bookings->remove();
        return ClearingWrite::written();
    } catch (const engine::EngineError& e) {
        return ClearingWrite::failed(e, kClearingFailed);
    }
}

}  // namespace brevant::bookings
