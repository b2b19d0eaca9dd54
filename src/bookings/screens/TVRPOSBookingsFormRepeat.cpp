// The bookings screen's repeats: "Save" with "Repeat" ticked, and "Delete" on a booking that
// bookings of its repeat follow.

#include "bookings/model/BookingClashes.h"
#include "bookings/model/BookingRepeat.h"
#include "bookings/model/BookingSeries.h"
#include "bookings/screens/BookingEntryPanel.h"
#include "bookings/screens/BookingRepeatFields.h"
#include "bookings/screens/TVRPOSBookingsForm.h"
#include "core/Clock.h"
#include "engine/EngineError.h"
#include "ui/common/Prompts.h"
#include "ui/common/ShowResult.h"

namespace brevant::bookings {

bool TVRPOSBookingsForm::saveRepeat(const BookingEntry& first)
{
    const BookingRepeatFields* fields = entryPanel->repeat;
    const ui::FieldWidget<RepeatField> fieldOf = [fields](RepeatField field) { return fields->fieldOf(field); };
    const BookingRepeat repeat = fields->repeat();
    if (const auto refusal = checkRepeat(repeat, first.bookingDate)) {
        ui::showResult(this, *refusal, fieldOf, 2);
        return false;
    }
    const std::vector<QDate> days = repeatDays(repeat, first.bookingDate);
    try {
        const std::vector<QDate> clashes = clashingDays(*connection_, iCoyCode, first.staffId, first.arrival, days);
        if (!clashes.empty()) {
            const QString name = hasUsers_ ? staffName(first.staffId) : QString();
            ui::beep(2);
            if (!ui::prompts().question(this, clashQuestion(name.isEmpty() ? first.staffId : name, first.arrival,
                                                            clashes, int(days.size()))))
                return false;
        }
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
        return false;
    }
    const RepeatWrite saved = saveRepeatedBookings(*BookingTable, dataFolder_.toStdString(),
                                                   repeatedBookings(first, days), iCoyCode, core::today());
    return ui::showResult(this, saved, fieldOf, 2);
}

bool TVRPOSBookingsForm::deleteFromASeries(int row)
{
    const int64_t bookingId = dayList_->bookingId(row);
    std::optional<BookingSeries> series;
    try {
        series = seriesOf(*connection_, bookingId);
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
        return true;
    }
    if (!series || series->following(bookingId).empty())
        return false;
    const auto part = ui::prompts().choose(this, series->deleteQuestion(bookingId), seriesPartChoices());
    if (!part)
        return true;  // Cancel: nothing is deleted
    const SeriesDeletion deletion = deleteFromSeries(*BookingTable, *series, bookingId, SeriesPart(*part));
    forgetDeleted(deletion.deleted, row);
    ui::showResult(this, deletion.result);
    return true;
}

}  // namespace brevant::bookings
