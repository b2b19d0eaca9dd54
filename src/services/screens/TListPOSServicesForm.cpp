#include "services/screens/TListPOSServicesForm.h"

#include "data/ServiceTables.h"
#include "engine/EngineError.h"
#include "services/model/ServiceList.h"
#include "services/screens/ServiceListColumns.h"
#include "services/screens/TPOSServiceForm.h"
#include "ui/common/AccessGuard.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/GridRowPainting.h"
#include "ui/common/Prompts.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>

namespace brevant::services {

TListPOSServicesForm::TListPOSServicesForm(QString dataFolder, QString settingsFile, QWidget* parent)
    : ui::PickList(std::move(dataFolder), std::move(settingsFile),
                   {.placementSection = QStringLiteral("ListPOSServicesForm"),
                    .listName = QStringLiteral("Services"),
                    .helpPage = QStringLiteral("services-list.md"),
                    .exitCaption = QStringLiteral("Cancel"),
                    .columns = serviceListColumns(QStringLiteral(" Code")),
                    .rowColours = ui::moneyGreenCellColours,
                    .statement = posServicesStatement(),
                    .parameters = posServicesParameters,
                    .codeOf = ui::storedCode(data::vrservice::SERVCODE),
                    .caption = ui::fixedCaption(QStringLiteral("Select service.")),
                    .withNavigator = false,
                    // Activations after the first (back from "New service", say) keep the list.
                    .listAtEachActivation = false,
                    .escapeLeaves = false,
                    .selectOnEmptyPicksNothing = true},
                   parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Select service."));
    grid->setColumnWidth(serviceList::Code, 160);
    newServiceButton = new QPushButton(QStringLiteral("New service"), this);
    newServiceButton->setAutoDefault(false);
    newServiceButton->setMinimumHeight(32);
    connect(newServiceButton, &QPushButton::clicked, this, &TListPOSServicesForm::NewServiceClick);
    buttonRow()->insertWidget(0, newServiceButton);
    ui::nameFieldsByTheirCaptions(this);
    ui::guardButtons({{newServiceButton, core::GuardedAction::OpenServices}});
    resize(520, 420);
}

TListPOSServicesForm::~TListPOSServicesForm() = default;

TPOSServiceForm* TListPOSServicesForm::serviceForm() const { return dynamic_cast<TPOSServiceForm*>(openedScreen()); }

void TListPOSServicesForm::NewServiceClick()
{
    childScreens().open<TPOSServiceForm>(new TPOSServiceForm(dataFolder(), settingsFile(), this), [this](TPOSServiceForm&) {
        try {
            UpdateDisplay();
        } catch (const engine::EngineError& e) {
            ui::showError(this, e);
        }
    });
}

}  // namespace brevant::services
