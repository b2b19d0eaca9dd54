#include "data/DemoFolder.h"

#include "data/DemoFill.h"
#include "data/TableDefinition.h"
#include "engine/EngineError.h"

namespace brevant::data {

void createDemoFolder(const std::filesystem::path& folder, const engine::Date& today)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::exists(folder, ec) && !fs::is_empty(folder, ec))
        throw engine::EngineError(engine::EngineError::Kind::InvalidUse, folder,
                                  "the demo folder can only be made in an empty or new folder");
    fs::create_directories(folder);
    for (const auto& table : allTableDefinitions())
        createDefinedTable(folder, table);
    fillControlDemo(folder, today);
    fillStaffDemo(folder, today);
    fillServiceDemo(folder, today);
    fillCustomerDemo(folder, today);
    fillJobDemo(folder, today);
    fillStockDemo(folder, today);
    fillBookingDemo(folder, today);
}

}  // namespace brevant::data
