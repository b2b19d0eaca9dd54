#pragma once

// Clearing old bookings: every booking of the company dated on or before the chosen day goes
// (a booking without a date too). Later bookings are never touched, whatever their reminder
// date, and neither are other companies' bookings. The day may not lie after today: clearing
// is for bookings that are over, and a later day would take upcoming bookings with them.

#include "core/WriteResult.h"

#include <QDate>
#include <QString>
#include <filesystem>
#include <optional>

namespace brevant::bookings {

enum class ClearingField { UpTo };
using ClearingWrite = core::WriteResult<ClearingField>;

// The day's field, as its caption and the refusal name it.
inline const QString kClearUpToField = QStringLiteral("Clear bookings up to (and including)");
inline const QString kClearingFailed = QStringLiteral("Clearing parties failed.  Was someone accessing them?");

// The check of "Clear": nothing when the day may be cleared.
std::optional<ClearingWrite> checkClearingDay(const QDate& upTo, const QDate& today);

// Deletes the company's bookings dated on or before `upTo`, after the check. A failure part way
// stops the clearing: the bookings deleted before it stay deleted.
ClearingWrite clearBookings(const std::filesystem::path& folder, int iCoyCode, const QDate& upTo, const QDate& today);

}  // namespace brevant::bookings
