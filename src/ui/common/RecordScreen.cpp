#include "ui/common/RecordScreen.h"

#include "ui/common/DetachedOnDestruction.h"

namespace brevant::ui {

RecordScreen::RecordScreen(QString dataFolder, QString settingsFile, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), dataFolder_(std::move(dataFolder)), settingsFile_(std::move(settingsFile))
{
}

RecordScreen::~RecordScreen() { detachFromItsParts(this); }

void RecordScreen::setSteps(ScreenLifeCycle::Steps steps)
{
    steps.close = [this, close = std::move(steps.close)] {
        if (close)
            close();
        closeTables();
    };
    lifeCycle_ = new ScreenLifeCycle(this, std::move(steps));
}

void RecordScreen::FormActivate()
{
    if (lifeCycle_)
        lifeCycle_->activate();
}

bool RecordScreen::isOpen() const { return lifeCycle_ && lifeCycle_->isOpen(); }

engine::SqlDatabase& RecordScreen::connection()
{
    if (!connection_)
        connection_ = std::make_unique<engine::SqlDatabase>(folder());
    return *connection_;
}

engine::Table& RecordScreen::table(const char* name)
{
    auto& opened = tables_[name];
    if (!opened)
        opened = engine::Table::open(folder(), name);
    return *opened;
}

void RecordScreen::closeTables()
{
    tables_.clear();
    connection_.reset();
}

void RecordScreen::done(int result)
{
    if (!lifeCycle_ || lifeCycle_->mayClose())
        QDialog::done(result);
}

}  // namespace brevant::ui
