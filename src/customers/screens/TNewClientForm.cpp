#include "customers/screens/TNewClientForm.h"

#include "core/TextValue.h"
#include "data/ControlTables.h"
#include "data/CustomerTables.h"
#include "engine/EngineError.h"
#include "ui/common/HelpTopic.h"

namespace brevant::customers {

TNewClientForm::TNewClientForm(QString dataFolder, QWidget* parent)
    : CustomerEditor(std::move(dataFolder),
                     Twin{.duplicates = DuplicateScope::EveryCompany,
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

CustomerEditor::Tables TNewClientForm::openTables()
{
    const std::filesystem::path folder = dataFolder().toStdString();
    Tables t;
    t.connection = std::make_unique<engine::SqlDatabase>(folder);
    // The first control record, in stored order, is the current company's.
    t.control = engine::Table::open(folder, data::qmcntrl::kTable);
    t.control->setOrder("");
    if (!t.control->first())
        throw engine::EngineError(engine::EngineError::Kind::NotFound, t.control->path(), "the control table has no record");
    bAutoNo = numbersCustomersAutomatically(*t.control);
    t.clients = engine::Table::open(folder, data::clients::kTable);
    t.cliwip = engine::Table::open(folder, data::cliwip::kTable);
    t.cliledg = engine::Table::open(folder, data::cliledg::kTable);
    if (bEditing) {
        // The first customer, of any company, whose code is exactly the one given.
        t.clients->setOrder("");
        if (!t.clients->locate(data::clients::CLICODE, core::textValue(sCliCode.trimmed())))
            throw engine::EngineError(engine::EngineError::Kind::NotFound, t.clients->path(),
                                      "the customer " + sCliCode.toStdString() + " is not there");
    }
    return t;
}

}  // namespace brevant::customers
