#pragma once

// The loyalty screen: a customer's regular-customer arrangement (discount, cash or invoice
// customer, and a loyalty card of one of the company's card types) shown, added, changed or
// deleted. The customer screen opens it window-modal with open() after setting `iCoyCode`,
// `sCliCode` and the window title. It is viewing an arrangement (read only until "Edit"),
// adding one for a customer without, or editing; "Save", "Cancel" and "Delete" end it.

#include "customers/model/LoyaltyArrangement.h"
#include "engine/SqlDatabase.h"
#include "engine/Table.h"
#include "ui/common/ChildScreen.h"
#include "ui/common/EditMode.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace brevant::ui {
class ScreenLifeCycle;
}

namespace brevant::customers {

class TClientLoyaltyForm : public QDialog {
public:
    TClientLoyaltyForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);
    ~TClientLoyaltyForm() override;

    // Set by the opener.
    int iCoyCode = 0;
    QString sCliCode;

    // Viewing (browse), new (add) or editing.
    ui::EditMode mode;
    const bool& bEditing = mode.editing();

    void FormActivate();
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
    QDialog* openedScreen() const { return childScreens_.opened(); }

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

protected:
    void done(int result) override;

private:
    void buildScreen();
    void openTables();
    void closeTables();
    void ChangeControls();
    void InitFields();
    void setCustomerType(std::optional<CustomerType> type);
    void setCardFieldsVisible(bool visible);
    LoyaltyOwner owner() const { return {iCoyCode, sCliCode}; }

    QString dataFolder_;
    QString settingsFile_;
    std::unique_ptr<engine::SqlDatabase> connection_;
    std::unique_ptr<engine::Table> LoyaltyTable;
    std::vector<CardType> cardTypes_;
    std::optional<uint32_t> storedRecord_;  // the customer's row, when it has one
    ui::ScreenLifeCycle* lifeCycle_ = nullptr;
    ui::ChildScreens childScreens_{&iCoyCode};
};

}  // namespace brevant::customers
