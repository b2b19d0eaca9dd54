#include "customers/model/CustomerPhotoColumn.h"

#include "customers/model/CustomerRecord.h"

#include "core/TextValue.h"
#include "data/CustomerTables.h"
#include "engine/EngineError.h"
#include "core/CodePageCheck.h"

#include <algorithm>

namespace brevant::customers {

using namespace data::clients;

std::optional<QString> photoLocRefusal(const engine::Table& clients, const QString& path)
{
    if (const QString missing = core::unstorableCharacters(path, clients.codePage()); !missing.isEmpty())
        return core::unstorableMessage(missing);
    const size_t width = clients.field(PHOTOLOC).length;
    if (clients.codePage().fromUtf8(path.toStdString()).size() > width)
        return QStringLiteral("The picture's path is longer than the %1 characters the customer's record can hold.").arg(width);
    return std::nullopt;
}

bool storeCustomerPicture(const std::filesystem::path& dataFolder, const QString& clientCoy, const QString& path)
{
    try {
        auto clients = engine::Table::open(dataFolder, kTable);
        if (!findCustomer(*clients, clientCoy) || photoLocRefusal(*clients, path))
            return false;
        clients->edit();
        clients->postChange([&] { clients->setValue(PHOTOLOC, core::textValue(path)); });
    } catch (const engine::EngineError&) {
        return false;
    }
    return true;
}

}  // namespace brevant::customers
