#include "staff/model/StaffDetails.h"

#include "core/Clock.h"
#include "core/DateValue.h"
#include "core/TextValue.h"
#include "core/ValueChecks.h"
#include "data/StaffTables.h"
#include "engine/EngineError.h"

namespace brevant::staff {

namespace {

using namespace data::vrstaff;

QDate recordedOrToday(const engine::Value& value)
{
    const QDate date = core::qDateOf(value);
    return date.isValid() && date != QDate(1899, 12, 30) ? date : core::today();
}

// The text columns, each with its place in the entry.
template <class Entry, class Visit>
void forEachText(Entry& entry, Visit visit)
{
    visit(POSITION, entry.position);
    visit(ADDRESS1, entry.address[0]);
    visit(ADDRESS2, entry.address[1]);
    visit(ADDRESS3, entry.address[2]);
    visit(ADDRESS4, entry.postalZone);
    visit(PHONE, entry.phone);
    visit(EMAIL, entry.email);
    visit(MOBILE, entry.mobile);
    visit(PRESTART, entry.hoursFrom);
    visit(PRESTOP, entry.hoursTo);
    visit(DAYSON, entry.daysOn);
}

}  // namespace

std::optional<data::ListedRecord> findStaffDetails(engine::Table& staff, const QString& staffId)
{
    if (!staff.locate(STAFFID, core::textValue(staffId.trimmed())))
        return std::nullopt;
    return data::listedRecordOf(staff, {STAFFID});
}

StaffDetailsEntry staffDetailsOf(const engine::Table& staff)
{
    StaffDetailsEntry entry;
    forEachText(entry, [&](const char* column, QString& text) { text = core::trimmedText(staff, column); });
    entry.birthday = recordedOrToday(staff.value(BIRTHDAY));
    entry.start = recordedOrToday(staff.value(STARTDAY));
    const QString type = core::trimmedText(staff, EMPTYPE);
    entry.employmentType = type.isEmpty() ? QString::fromLatin1(kEmploymentTypes[0].code) : type;
    entry.active = staff.value(STACTIVE).asInt() == 1;
    return entry;
}

std::optional<StaffDetailsWrite> checkStaffDetails(const StaffDetailsEntry& entry)
{
    if (const auto why = core::emailAddressRefusal(entry.email, kEmailField))
        return StaffDetailsWrite::refused(*why, StaffDetailsField::Email);
    if (const auto why = core::clockTimeRefusal(entry.hoursFrom, kHoursFromField))
        return StaffDetailsWrite::refused(*why, StaffDetailsField::HoursFrom);
    if (const auto why = core::clockTimeRefusal(entry.hoursTo, kHoursToField))
        return StaffDetailsWrite::refused(*why, StaffDetailsField::HoursTo);
    return std::nullopt;
}

StaffDetailsWrite saveStaffDetails(const std::filesystem::path& folder, const std::optional<data::ListedRecord>& row,
                                   const StaffDetailsEntry& entry, int iCoyCode)
{
    if (auto refusal = checkStaffDetails(entry))
        return *refusal;
    try {
        auto staff = engine::Table::open(folder, kTable);
        if (!row || !data::goToListedRecord(*staff, *row))
            return StaffDetailsWrite::refused(kDetailsNotSaved, std::nullopt, kDetailsChangedMeanwhile);
        staff->edit();
        staff->postChange([&] {
            staff->setValue(COYCODE, engine::Value(iCoyCode));
            forEachText(entry, [&](const char* column, const QString& text) {
                staff->setValue(column, core::textValue(text));
            });
            staff->setValue(BIRTHDAY, core::dateValue(entry.birthday));
            staff->setValue(STARTDAY, core::dateValue(entry.start));
            staff->setValue(CURRON, engine::Value(0));
            if (entry.employmentType)
                staff->setValue(EMPTYPE, core::textValue(*entry.employmentType));
            staff->setValue(STACTIVE, engine::Value(entry.active ? 1 : 0));
        });
        return StaffDetailsWrite::written(row->recno);
    } catch (const engine::EngineError& e) {
        return StaffDetailsWrite::failed(e, kDetailsNotSaved);
    }
}

}  // namespace brevant::staff
