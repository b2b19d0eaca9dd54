#include "services/screens/TListPOSServicesForm.h"

#include "data/CompanyContext.h"
#include "engine/EngineError.h"
#include "data/ServiceTables.h"
#include "services/screens/ServiceListColumns.h"
#include "services/screens/TPOSServiceForm.h"
#include "ui/common/AccessGuard.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/RecordGrid.h"
#include "ui/common/GridRowPainting.h"
#include "ui/common/Prompts.h"
#include "ui/common/ScreenLifeCycle.h"
#include "ui/common/QueryListModel.h"
#include "ui/common/WindowPlacement.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace brevant::services {

namespace {
const QString kCaption = QStringLiteral("Select service.");
}

TListPOSServicesForm::TListPOSServicesForm(QString dataFolder, QString settingsFile, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      dataFolder_(std::move(dataFolder)),
      settingsFile_(std::move(settingsFile))
{
    setWindowTitle(kCaption);
    model_ = new ui::QueryListModel(serviceListColumns(QStringLiteral(" Code")), this);
    buildScreen();
    ui::nameGrid(grid, QStringLiteral("Services"));
    ui::nameFieldsByTheirCaptions(this);
    ui::keepWindowPlacement(this, settingsFile_, QStringLiteral("ListPOSServicesForm"));
    ui::guardButtons({{newServiceButton, core::GuardedAction::OpenServices}});
    lifeCycle_ = new ui::ScreenLifeCycle(this, {.open =
                                                    [this] {
                                                        sServiceCode.clear();
                                                        connection_ = std::make_unique<engine::SqlDatabase>(
                                                            dataFolder_.toStdString());
                                                        UpdateDisplay();
                                                    },
                                                .close =
                                                    [this] {
                                                        model_->clear();
                                                        connection_.reset();
                                                    }});
}

TListPOSServicesForm::~TListPOSServicesForm() = default;

void TListPOSServicesForm::buildScreen()
{
    grid = ui::newRecordGrid(model_, this);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setColumnWidth(serviceList::Code, 160);
    ui::paintGridRows(grid, ui::moneyGreenCellColours);

    auto button = [this](const QString& caption, void (TListPOSServicesForm::*slot)()) {
        auto* b = new QPushButton(caption, this);
        b->setAutoDefault(false);
        b->setMinimumHeight(32);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    selectButton = button(QStringLiteral("Select"), &TListPOSServicesForm::SelectClick);
    cancelButton = button(QStringLiteral("Cancel"), &QDialog::reject);
    newServiceButton = button(QStringLiteral("New service"), &TListPOSServicesForm::NewServiceClick);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(newServiceButton);
    buttons->addStretch();
    buttons->addWidget(selectButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid, 1);
    layout->addLayout(buttons);
    resize(520, 420);
}

void TListPOSServicesForm::keyPressEvent(QKeyEvent* event)
{
    // Escape does not close the list: it is left through "Select" or "Cancel".
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Activations after the first (back from "New service", say) keep the list as it is.
void TListPOSServicesForm::FormActivate() { lifeCycle_->openOnce(); }

void TListPOSServicesForm::UpdateDisplay()
{
    if (!connection_)
        return;
    const char* const listQuery = "SELECT * FROM VRSERVICE\n"
                                  "WHERE COYCODE=:iCoyCode\n"
                                  "AND SERVTYPE=:sServType";
    engine::SqlParameters parameters;
    data::setCompany(parameters, iCoyCode).set("sServType", engine::Value("POS"));
    try {
        model_->setResult(connection_->query(listQuery, parameters));
    } catch (const engine::EngineError& e) {
        model_->clear();
        ui::showError(this, e);
    }
    if (model_->size() > 0) {
        grid->setCurrentIndex(model_->index(0, 0));
        grid->selectRow(0);
    }
    setWindowTitle(kCaption);
}

void TListPOSServicesForm::SelectClick()
{
    const int row = grid->currentIndex().row();
    sServiceCode = model_->size() == 0 ? QString() : model_->text(row < 0 ? 0 : row, data::vrservice::SERVCODE);
    accept();
}

void TListPOSServicesForm::NewServiceClick()
{
    auto* form = new TPOSServiceForm(dataFolder_, settingsFile_, this);
    form->iCoyCode = iCoyCode;
    serviceForm_ = form;
    connect(form, &QDialog::finished, this, [this, form] {
        form->deleteLater();
        UpdateDisplay();
    });
    form->open();
}

void TListPOSServicesForm::done(int result)
{
    lifeCycle_->mayClose();
    QDialog::done(result);
}

}  // namespace brevant::services
