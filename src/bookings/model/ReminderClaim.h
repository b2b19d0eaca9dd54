#pragma once

// Sending a customer reminder at most once, whoever sends it: the bookings screen, a "remind"
// run, or two of either at the same moment. The booking is claimed under its record lock; with
// the lock held its TABLESTAT is read as stored, a booking already "Sent" is left alone, the
// message is sent, and only a message the server accepted marks the booking "Sent", before the
// lock is let go. A crash between the server's acceptance and the mark leaves the booking open,
// so that it may go once more.

#include "email/model/MailSender.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace brevant::bookings {

enum class ClaimOutcome {
    Sent,         // sent and marked "Sent"
    AlreadySent,  // someone else sent it first; nothing was sent
    Busy,         // another user keeps the booking locked; nothing was sent
    Gone,         // the booking is no longer in the table; nothing was sent
    NotSent,      // the send failed; the booking stays as it was
    NotMarked,    // sent, but the mark could not be written
};

struct ClaimResult {
    ClaimOutcome outcome = ClaimOutcome::NotSent;
    QString error;  // why, for NotSent, NotMarked and Busy
};

// Opens its own handle on the bookings table of `dataFolder`, so that it may run on any thread.
ClaimResult sendClaimedReminder(const QString& dataFolder, int64_t bookingId, std::optional<uint32_t> recnoHint,
                                const std::function<email::SendResult()>& send);

}  // namespace brevant::bookings
