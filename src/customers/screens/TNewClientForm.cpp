#include "customers/screens/TNewClientForm.h"

#include "core/TextValue.h"
#include "data/CustomerTables.h"
#include "engine/EngineError.h"
#include "ui/common/HelpTopic.h"

namespace brevant::customers {

TNewClientForm::TNewClientForm(QString dataFolder, QWidget* parent)
    : CustomerEditor(std::move(dataFolder),
                     Twin{.duplicates = DuplicateScope::EveryCompany,
                          .numbering = NumberingRow::FirstRecord,
                          .checkBoxCaption = QStringLiteral("Closed"),
                          .checkBoxMeansClosed = true,
                          .middleCaption = QStringLiteral("Initials"),
                          .altPhoneCaption = QStringLiteral("Alt. phone :"),
                          .mobileCaption = QStringLiteral("Mobile :"),
                          .codeHiddenWhenEditing = false,
                          .showsLegend = false},
                     parent)
{
    setWindowTitle(QStringLiteral("New customer"));
    ui::attachHelpTopic(this, QStringLiteral("new-customer.md"));
}

void TNewClientForm::readControlRow(const engine::Table& control)
{
    // The first control record, in stored order, is the current company's.
    bAutoNo = numbersCustomersAutomatically(control);
}

void TNewClientForm::goToCustomer(engine::Table& clients)
{
    // The first customer, of any company, whose code is exactly the one given.
    clients.setOrder("");
    if (!clients.locate(data::clients::CLICODE, core::textValue(sCliCode.trimmed())))
        throw engine::EngineError(engine::EngineError::Kind::NotFound, clients.path(),
                                  "the customer " + sCliCode.toStdString() + " is not there");
}

}  // namespace brevant::customers
