#include "customers/screens/TViewClients.h"

#include "engine/EngineError.h"
#include "ui/common/HelpTopic.h"

namespace brevant::customers {

TViewClients::TViewClients(QString dataFolder, QWidget* parent)
    : CustomerEditor(std::move(dataFolder),
                     Twin{.duplicates = DuplicateScope::Company,
                          .numbering = NumberingRow::OfTheCompany,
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

void TViewClients::goToCustomer(engine::Table& clients)
{
    if (!findCustomer(clients, sClientCoy))
        throw engine::EngineError(engine::EngineError::Kind::NotFound, clients.path(),
                                  "the customer " + sClientCoy.toStdString() + " is no longer there");
}

}  // namespace brevant::customers
