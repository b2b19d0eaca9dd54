#include "bookings/model/ReminderClaim.h"

#include "bookings/model/BookingLookup.h"
#include "core/TextValue.h"
#include "data/BookingTables.h"
#include "engine/EngineError.h"
#include "engine/ErrorText.h"
#include "engine/Table.h"

namespace brevant::bookings {

namespace {
// Leaves the claim without writing anything.
struct GiveUp {
    ClaimResult result;
};
}  // namespace

ClaimResult sendClaimedReminder(const QString& dataFolder, int64_t bookingId, std::optional<uint32_t> recnoHint,
                                const std::function<email::SendResult()>& send)
{
    using namespace data::vrbooking;
    bool sent = false;
    try {
        const auto bookings = engine::Table::open(dataFolder.toStdString(), kTable);
        if (!findBooking(*bookings, {bookingId, recnoHint}))
            return {ClaimOutcome::Gone, {}};
        bookings->changeUnderLock([&] {
            // The record as stored now, under the lock: another sender may have been first, or
            // the record may hold another booking since.
            if (bookings->isDeleted() || bookings->value(BOOKINGID).asInt() != bookingId)
                throw GiveUp{{ClaimOutcome::Gone, {}}};
            if (core::trimmedText(*bookings, TABLESTAT) == QLatin1String("Sent"))
                throw GiveUp{{ClaimOutcome::AlreadySent, {}}};
            const email::SendResult result = send();
            if (!result.sent)
                throw GiveUp{{ClaimOutcome::NotSent, result.error}};
            sent = true;
            bookings->setValue(TABLESTAT, engine::Value("Sent"));
        });
        return {ClaimOutcome::Sent, {}};
    } catch (const GiveUp& giveUp) {
        return giveUp.result;
    } catch (const engine::EngineError& e) {
        // The engine's words, naming the file and the kind of failure.
        const QString error = QString::fromStdString(engine::errorText(e));
        if (sent)
            return {ClaimOutcome::NotMarked, error};
        if (e.kind() == engine::EngineError::Kind::Locked)
            return {ClaimOutcome::Busy, error};
        return {ClaimOutcome::NotSent, error};
    }
}

}  // namespace brevant::bookings
