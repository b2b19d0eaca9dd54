#include "bookings/model/BookingSeries.h"

#include "bookings/model/BookingLookup.h"
#include "core/DateValue.h"
#include "data/BookingTables.h"
#include "data/TableDefinition.h"
#include "engine/EngineError.h"
#include "engine/ErrorText.h"
#include "engine/FolderFiles.h"

#include <QLocale>
#include <QStringList>

namespace brevant::bookings {

namespace {

const char* const kSeriesOfBooking = "SELECT SERIESID FROM VRBOOKREPEAT WHERE BOOKINGID =:iBookingId";
// The bookings still there: a deleted VRBOOKING row never joins.
const char* const kSeriesBookings =
    "SELECT r.BOOKINGID AS BOOKINGID, r.PLACE AS PLACE, b.BOOKDATE AS BOOKDATE, b._RECNO AS RECNO "
    "FROM VRBOOKREPEAT r JOIN VRBOOKING b ON b.BOOKINGID = r.BOOKINGID WHERE r.SERIESID =:iSeriesId "
    "ORDER BY r.PLACE";

QString notSaved() { return QStringLiteral("Could not save these bookings. Try again."); }

// A row this save wrote, by its record and what it holds.
struct WrittenRow {
    uint32_t recno;
    int64_t bookingId;
};

// What taking a save back left: the days of the bookings that could not be deleted again, and
// the engine's words for the first of them.
struct TakenBack {
    QStringList staying;
    QString why;
};

// Deletes the rows this save wrote again.
TakenBack takeBack(engine::Table& bookingTable, engine::Table* seriesTable, const std::vector<WrittenRow>& bookings,
                   const std::vector<WrittenRow>& seriesRows, const std::vector<BookingEntry>& entries)
{
    TakenBack left;
    auto remove = [&left](engine::Table& table, const WrittenRow& row, const char* idColumn) {
        try {
            if (table.go(row.recno) && !table.isDeleted() && table.value(idColumn).asInt() == row.bookingId)
                table.remove();
            return true;
        } catch (const engine::EngineError& e) {
            if (left.why.isEmpty())
                left.why = QString::fromStdString(engine::errorText(e));
            return false;
        }
    };
    if (seriesTable)
        for (const WrittenRow& row : seriesRows)
            remove(*seriesTable, row, data::vrbookrepeat::BOOKINGID);  // one left behind is passed over later
    for (size_t i = 0; i < bookings.size(); ++i)
        if (!remove(bookingTable, bookings[i], data::vrbooking::BOOKINGID))
            left.staying << QLocale::c().toString(entries[i].bookingDate, QStringLiteral("d MMMM yyyy"));
    return left;
}

// The answer to a save that failed after it wrote `bookings`: those are taken back first.
RepeatWrite undone(RepeatWrite failure, engine::Table& bookingTable, engine::Table* seriesTable,
                   const std::vector<WrittenRow>& bookings, const std::vector<WrittenRow>& seriesRows,
                   const std::vector<BookingEntry>& entries)
{
    const TakenBack left = takeBack(bookingTable, seriesTable, bookings, seriesRows, entries);
    if (left.staying.isEmpty())
        return failure;
    const QString kept = QStringLiteral("The bookings of %1 were saved and could not be taken back: %2")
                             .arg(left.staying.join(QStringLiteral(", ")), left.why);
    return RepeatWrite::refused(failure.message(), std::nullopt, failure.cause() + QLatin1Char('\n') + kept);
}

}  // namespace

RepeatWrite saveRepeatedBookings(engine::Table& bookingTable, const std::filesystem::path& folder,
                                 const std::vector<BookingEntry>& bookings, int iCoyCode, const QDate& today)
{
    const bool together = bookings.size() > 1;
    std::unique_ptr<engine::Table> seriesTable;
    try {
        if (together) {
            data::createDefinedTableIfMissing(folder, data::bookingRepeatTable());
            seriesTable = engine::Table::open(folder, data::vrbookrepeat::kTable);
        }
    } catch (const engine::EngineError& e) {
        return RepeatWrite::failed(e, notSaved());
    }
    std::vector<WrittenRow> written, seriesRows;
    for (size_t place = 0; place < bookings.size(); ++place) {
        const BookingWrite saved = writeBooking(bookingTable, iCoyCode, bookings[place], std::nullopt, today);
        if (!saved) {
            const RepeatWrite failure = saved.isFailed() ? RepeatWrite::failed(*saved.error(), notSaved())
                                                         : RepeatWrite::refused(notSaved(), std::nullopt, saved.cause());
            return undone(failure, bookingTable, seriesTable.get(), written, seriesRows, bookings);
        }
        written.push_back({bookingTable.recno(), bookingTable.value(data::vrbooking::BOOKINGID).asInt()});
        if (!together)
            continue;
        try {
            using namespace data::vrbookrepeat;
            seriesTable->insert();
            seriesTable->postChange([&] {
                seriesTable->setValue(COYCODE, engine::Value(iCoyCode));
                seriesTable->setValue(BOOKINGID, engine::Value(written.back().bookingId));
                seriesTable->setValue(SERIESID, engine::Value(written.front().bookingId));
                seriesTable->setValue(PLACE, engine::Value(int64_t(place + 1)));
            });
            seriesRows.push_back({seriesTable->recno(), written.back().bookingId});
        } catch (const engine::EngineError& e) {
            return undone(RepeatWrite::failed(e, notSaved()), bookingTable, seriesTable.get(), written, seriesRows,
                          bookings);
        }
    }
    return RepeatWrite::written();
}

std::vector<int64_t> BookingSeries::following(int64_t bookingId) const
{
    QDate from;
    for (const SeriesBooking& booking : bookings)
        if (booking.bookingId == bookingId)
            from = booking.day;
    std::vector<int64_t> later;
    if (!from.isValid())
        return later;
    for (const SeriesBooking& booking : bookings)
        if (booking.bookingId != bookingId && booking.day >= from)
            later.push_back(booking.bookingId);
    return later;
}

QString BookingSeries::deleteQuestion(int64_t bookingId) const
{
    QDate last;
    for (const SeriesBooking& booking : bookings)
        last = std::max(last, booking.day);
    const QString lastDay = QLocale::c().toString(last, QStringLiteral("dddd d MMMM yyyy"));
    const size_t later = following(bookingId).size();
    const QString follow = later == 1 ? QStringLiteral("one more of its bookings follows, on %1").arg(lastDay)
                                      : QStringLiteral("%1 more of its bookings follow, up to %2").arg(later).arg(lastDay);
    return QStringLiteral("This booking is one of a repeat; %1.\nDelete this one only, or this one and the following?")
        .arg(follow);
}

QStringList seriesPartChoices() { return {QStringLiteral("This one"), QStringLiteral("This and the following")}; }

std::optional<BookingSeries> seriesOf(engine::SqlDatabase& database, int64_t bookingId)
{
    if (!engine::fileExistsIgnoringCase(database.folder(), data::vrbookrepeat::kFile))
        return std::nullopt;
    engine::SqlParameters parameters;
    parameters.set("iBookingId", engine::Value(bookingId));
    const engine::SqlResult found = database.query(kSeriesOfBooking, parameters);
    if (found.empty())
        return std::nullopt;
    BookingSeries series;
    series.seriesId = found.rows[0][0].asInt();
    engine::SqlParameters ofSeries;
    ofSeries.set("iSeriesId", engine::Value(series.seriesId));
    const engine::SqlResult rows = database.query(kSeriesBookings, ofSeries);
    for (const auto& row : rows.rows)
        series.bookings.push_back({row[0].asInt(), int(row[1].asInt()), core::qDateOf(row[2]), uint32_t(row[3].asInt())});
    return series;
}

SeriesDeletion deleteFromSeries(engine::Table& bookingTable, const BookingSeries& series, int64_t bookingId,
                                SeriesPart part)
{
    std::vector<int64_t> going{bookingId};
    if (part == SeriesPart::ThisAndTheFollowing) {
        const std::vector<int64_t> later = series.following(bookingId);
        going.insert(going.end(), later.begin(), later.end());
    }
    SeriesDeletion deletion{core::WriteResult<core::NoField>::written(), {}};
    try {
        for (const int64_t id : going) {
            std::optional<uint32_t> recno;
            for (const SeriesBooking& booking : series.bookings)
                if (booking.bookingId == id)
                    recno = booking.recno;
            if (!findBooking(bookingTable, ListedBooking{id, recno}))
                continue;  // gone meanwhile
            bookingTable.remove();
            deletion.deleted.push_back(id);
        }
    } catch (const engine::EngineError& e) {
        deletion.result = core::WriteResult<core::NoField>::failed(
            e, QStringLiteral("Not every booking of the series could be deleted: those still listed are kept."));
    }
    return deletion;
}

}  // namespace brevant::bookings
