#include "customers/model/CustomerPhotoColumn.h"

#include "core/CodePageCheck.h"
#include "core/TextValue.h"
#include "customers/model/CustomerRecord.h"
#include "data/CustomerTables.h"
#include "engine/EngineError.h"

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

PictureWrite storeCustomerPicture(const std::filesystem::path& dataFolder, const QString& clientCoy, const QString& path)
{
    std::unique_ptr<engine::Table> clients;
    try {
        clients = engine::Table::open(dataFolder, kTable);
        if (!findCustomer(*clients, clientCoy))
            return PictureWrite::refused(kPictureNotStored, std::nullopt, kCustomerGone);
        if (const auto refusal = photoLocRefusal(*clients, path))
            return PictureWrite::refused(*refusal);
        clients->edit();
        clients->setValue(PHOTOLOC, core::textValue(path));
        clients->post();
        return PictureWrite::written(clients->recno());
    } catch (const engine::EngineError& e) {
        if (clients && clients->state() != engine::Table::State::Browse)
            clients->cancel();
        return PictureWrite::failed(e, kPictureNotStored);
    }
}

}  // namespace brevant::customers
