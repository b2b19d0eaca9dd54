#include "ui/common/TableNavigator.h"

#include "engine/Table.h"

#include <QToolButton>

namespace brevant::ui {

TableNavigator::TableNavigator(std::function<engine::Table*()> table, std::function<void()> moved, QWidget* parent)
    : QWidget(parent), table_(std::move(table)), moved_(std::move(moved))
{
    buttons = addNavigatorButtons(this);
    connect(buttons.first, &QToolButton::clicked, this, [this] { move(&engine::Table::first); });
    connect(buttons.prior, &QToolButton::clicked, this, [this] { move(&engine::Table::prior); });
    connect(buttons.next, &QToolButton::clicked, this, [this] { move(&engine::Table::next); });
    connect(buttons.last, &QToolButton::clicked, this, [this] { move(&engine::Table::last); });
    updateButtons();
}

void TableNavigator::move(bool (engine::Table::*step)())
{
    engine::Table* table = table_();
    if (!table || table->isEmpty())
        return;
    const auto here = table->bookmark();
    if (!(table->*step)())
        table->gotoBookmark(here);  // past either end: stay on the record
    if (moved_)
        moved_();
    updateButtons();
}

void TableNavigator::updateButtons()
{
    engine::Table* table = table_();
    bool before = false, after = false;
    if (table && !table->isEmpty() && !table->eof() && !table->bof()) {
        const auto here = table->bookmark();
        before = table->prior();
        table->gotoBookmark(here);
        after = table->next();
        table->gotoBookmark(here);
    }
    buttons.first->setEnabled(before);
    buttons.prior->setEnabled(before);
    buttons.next->setEnabled(after);
    buttons.last->setEnabled(after);
}

}  // namespace brevant::ui
