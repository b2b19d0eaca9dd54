#pragma once

// The loyalty screen: a customer's regular-customer arrangement (discount, cash or invoice
// customer, and a loyalty card of one of the company's card types) shown, added, changed or
// deleted. The customer screen opens it over itself after setting `sCliCode` and the window
// title. It is viewing an arrangement (read only until "Edit"), adding one for a customer
// without, or editing; "Save", "Cancel" and "Delete" end it.

#include "customers/model/LoyaltyArrangement.h"
#include "ui/common/EditMode.h"
#include "ui/common/RecordScreen.h"

#include <optional>
#include <vector>

class QCheckBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace brevant::customers {

class TClientLoyaltyForm : public ui::RecordScreen {
public:
    TClientLoyaltyForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);
    ~TClientLoyaltyForm() override;

    // Set by the opener.
    QString sCliCode;

    // Viewing (browse), new (add) or editing.
    ui::EditMode mode;
    const bool& bEditing = mode.editing();

    // Fills the fields from the customer's row, or starts a new arrangement.
    void DisplayFields();
    // Shows or hides the card fields for the check box.
    void LayOutCardFields();
    void TypeListClick();
    void TypeBoxChange();
    void SaveClick();
    void EditClick();
    void DeleteClick();
    void ListCardsClick();
    void DiscountsClick();

    // The entry as the fields hold it.
    LoyaltyEntry entry() const;

    QFrame* panel = nullptr;
    QListWidget* typeList = nullptr;
    QLabel* typeLabel = nullptr;
    QLineEdit* typeBox = nullptr;
    QCheckBox* cardActiveBox = nullptr;
    QLabel* cardNumberLabel = nullptr;
    QLineEdit* cardNumberBox = nullptr;
    QLabel* startLabel = nullptr;
    QDateEdit* startPicker = nullptr;
    QLabel* stopLabel = nullptr;
    QDateEdit* stopPicker = nullptr;
    QLabel* pointsLabel = nullptr;
    QLabel* dollarValueLabel = nullptr;
    QLabel* redemptionLabel = nullptr;
    QLineEdit* discountBox = nullptr;
    QRadioButton* cashButton = nullptr;
    QRadioButton* invoiceButton = nullptr;
    QPushButton* listCardsButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* deleteButton = nullptr;
    QPushButton* editButton = nullptr;
    QPushButton* discountsButton = nullptr;

private:
    void buildScreen();
    void openTables();
    void ChangeControls();
    void InitFields();
    void setCustomerType(std::optional<CustomerType> type);
    void setCardFieldsVisible(bool visible);
    void setCardPeriod(const CardPeriod& period);
    QWidget* fieldOf(LoyaltyField field) const;
    LoyaltyOwner owner() const { return {iCoyCode, sCliCode}; }

    std::vector<CardType> cardTypes_;
    std::optional<data::ListedRecord> stored_;  // the customer's row as shown, when it has one
};

}  // namespace brevant::customers
