#include "staff/model/SecurityLog.h"

#include "data/StaffTables.h"
#include "engine/EngineError.h"
#include "engine/Table.h"
#include "staff/model/SecurityEvents.h"
#include "staff/model/SignIn.h"

namespace brevant::staff {

std::string securityLogStatement() { return "SELECT * FROM SECLOG ORDER BY ENDATE DESC, _RECNO ASC"; }

SecurityLogWrite clearSecurityLog(const std::filesystem::path& folder)
{
    try {
        auto log = engine::Table::open(folder, data::seclog::kTable);
        for (bool more = log->first(); more; more = log->first())
            log->remove();
    } catch (const engine::EngineError& e) {
        // No sentence of its own: the engine's words say what went wrong.
        return SecurityLogWrite::failed(e);
    }
    const auto& user = signedInUser();
    recordSecurityEvent(folder, user ? SecurityEvent{SecurityAction::LogCleared, user->userNo, user->firstName, user->lastName}
                                     : SecurityEvent{SecurityAction::LogCleared, {}, {}, {}});
    return SecurityLogWrite::written();
}

}  // namespace brevant::staff
