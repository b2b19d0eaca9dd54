#include "staff/model/SecurityEvents.h"

#include "data/FolderSides.h"
#include "data/StaffTables.h"
#include "engine/Table.h"
#include "core/Clock.h"
#include "core/DateValue.h"
#include "core/TextValue.h"

#include <algorithm>
#include <exception>
#include <optional>

namespace brevant::staff {

namespace {

using namespace data::seclog;

bool isTextColumn(const engine::Field& field) { return field.type == 'C' || field.type == 'V'; }

bool allDigits(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The id as the column holds it: text, or a number. A typed id that is no number stays out of
// a numeric column.
std::optional<engine::Value> userNoValue(const engine::Field& field, const QString& userNo)
{
    const QString id = userNo.trimmed().left(int(field.length));
    if (isTextColumn(field))
        return core::textValue(id);
    if (allDigits(id))
        return engine::Value(int64_t(id.toLongLong()));
    return std::nullopt;
}

// hh:mm:ss on the 24-hour clock; a column too narrow for the seconds gets hh:mm rather than a
// time cut after its colon.
QString timeText(const engine::Field& field, const QTime& time)
{
    return time.toString(field.length >= 8 ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm"));
}

}  // namespace

QString securityActionText(SecurityAction action)
{
    switch (action) {
    case SecurityAction::SignedIn: return QStringLiteral("Signed in");
    case SecurityAction::SignInFailed: return QStringLiteral("Sign-in failed");
    case SecurityAction::UserAdded: return QStringLiteral("New user");
    case SecurityAction::UserDeleted: return QStringLiteral("User deleted");
    case SecurityAction::AccessLevelChanged: return QStringLiteral("Access level changed");
    case SecurityAction::PasswordChanged: return QStringLiteral("Password changed");
    case SecurityAction::MadeActive: return QStringLiteral("Password made active");
    case SecurityAction::MadeInactive: return QStringLiteral("Password made inactive");
    case SecurityAction::LogCleared: return QStringLiteral("Security log cleared");
    case SecurityAction::PasswordSetByDataTool: return QStringLiteral("Password set by the data tool");
    }
    return {};
}

QString securityEventText(const SecurityEvent& event)
{
    if (event.action == SecurityAction::AccessLevelChanged)
        return QStringLiteral("Access level %1 to %2").arg(event.fromLevel).arg(event.toLevel);
    return securityActionText(event.action);
}

bool recordSecurityEvent(const std::filesystem::path& dataFolder, const SecurityEvent& event)
{
    if (!data::folderSides(dataFolder).securityLog)
        return false;
    try {
        auto log = engine::Table::open(dataFolder, kTable);
        const QDateTime moment = core::now();
        // A column the log lacks is left out rather than losing the whole event.
        auto set = [&](const char* column, const std::optional<engine::Value>& value) {
            if (log->findField(column) && value)
                log->setValue(column, *value);
        };
        log->insert();
        log->postChange([&] {
            set(FNAME, core::textValue(event.firstName.trimmed()));
            set(LNAME, core::textValue(event.lastName.trimmed()));
            if (const engine::Field* userNo = log->findField(USERNO))
                set(USERNO, userNoValue(*userNo, event.userNo));
            set(ENDATE, core::dateValue(moment.date()));
            if (const engine::Field* time = log->findField(ENTIME))
                set(ENTIME, core::textValue(timeText(*time, moment.time())));
            set(PURPOSE, core::textValue(securityEventText(event)));
        });
        return true;
    } catch (const std::exception&) {
        // Deliberately silent: a log that cannot be written now loses this entry and nothing
        // else, so that signing in and saving users go on; the caller learns it from false.
        return false;
    }
}

}  // namespace brevant::staff
