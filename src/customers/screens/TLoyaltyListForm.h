#pragma once

// The card list: every arrangement of the company that holds a card number, whatever its dates
// or active flag, in customer-code order. Opened from the loyalty screen; it only shows the
// cards, with a navigator and "Exit": the one picker (ui::PickList) without its "Select".

#include "ui/common/ListColumn.h"
#include "ui/common/PickList.h"

#include <vector>

namespace brevant::customers {

// The list's grid columns.
std::vector<ui::ListColumn> loyaltyCardListColumns();

class TLoyaltyListForm : public ui::PickList {
public:
    TLoyaltyListForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);

    const ui::QueryListModel& list() const { return rows(); }
};

}  // namespace brevant::customers
