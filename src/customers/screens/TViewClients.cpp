#include "customers/screens/TViewClients.h"

#include "core/TextValue.h"
#include "data/CompanyContext.h"
#include "data/ControlTables.h"
#include "data/CustomerTables.h"
#include "engine/EngineError.h"
#include "ui/common/HelpTopic.h"

namespace brevant::customers {

TViewClients::TViewClients(QString dataFolder, QWidget* parent)
    : CustomerEditor(std::move(dataFolder),
                     Twin{.duplicates = DuplicateScope::Company,
                          .checkBoxCaption = QStringLiteral("Open"),
                          .checkBoxMeansClosed = false,
                          .middleCaption = QStringLiteral("Middle"),
                          .altPhoneCaption = QStringLiteral("Alt. phone:"),
                          .mobileCaption = QStringLiteral("Mobile:"),
                          .codeHiddenWhenEditing = true,
                          .showsLegend = true},
                     parent)
{
    ui::attachHelpTopic(this, QStringLiteral("customer-editor.md"));
}

CustomerEditor::Tables TViewClients::openTables()
{
    const std::filesystem::path folder = dataFolder().toStdString();
    Tables t;
    t.connection = std::make_unique<engine::SqlDatabase>(folder);
    t.control = engine::Table::open(folder, data::qmcntrl::kTable);
    // The company's own control row numbers its customers.
    data::requireCompany(*t.control, iCoyCode);
    t.clients = engine::Table::open(folder, data::clients::kTable);
    t.cliwip = engine::Table::open(folder, data::cliwip::kTable);
    t.cliledg = engine::Table::open(folder, data::cliledg::kTable);
    if (!bAdding && !findCustomer(*t.clients, sClientCoy))
        throw engine::EngineError(engine::EngineError::Kind::NotFound, t.clients->path(),
                                  "the customer " + sClientCoy.toStdString() + " is no longer there");
    return t;
}

}  // namespace brevant::customers
