#pragma once

// The customer search list: the company's customers with their contact details, searched by
// part of a name, the postal address or the phone number, sorted by any column, and one picked.
// It is the one picker (ui::PickList) with the search boxes, the sorting and "Maintain clients"
// of its own; openers read `bSelected` and `CodeHolder` (picked()) when it finishes.

#include "customers/model/ClientListStatements.h"
#include "ui/common/PickList.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace brevant::ui {
class ColumnTitleSorting;
}

namespace brevant::customers {

class TClientListForm : public ui::PickList {
public:
    TClientListForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);
    ~TClientListForm() override;

    // The list's sort direction, "DESC" or "ASC"; back to "DESC" at every activation.
    QString sSortOrder() const;

    // What every activation does: the default list, sorted as at the start, nothing chosen.
    void listRows() override;
    // The default list, by last name in the current direction.
    void RunClientQu();
    // The default list ordered by one column in the current direction.
    void ClientByCode();
    void ClientByFullName();
    void ClientByLastName();
    void ClientByAddress();
    void ClientByPhoneNo();
    void SelectButtonClick() { SelectClick(); }
    void MaintainClientsClick();
    // The customer screen "Maintain clients" opened, while it is open.
    QDialog* customerScreen() const { return openedScreen(); }

    QPushButton*& cancelButton = exitButton;
    QPushButton* maintainClientsButton = nullptr;

    // The "  Search by  " boxes.
    QLineEdit* lastNameBox = nullptr;
    QLineEdit* firstNameBox = nullptr;
    QLineEdit* postalAddressBox = nullptr;
    QLineEdit* phoneBox = nullptr;

    QLabel* closedLegend = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildSearchBoxes();
    void runList(const char* orderColumn);
    void search(const ClientSearch& by, const QLineEdit* box);
    void boxEntered(QLineEdit* box);

    ui::ColumnTitleSorting* titleSorting_ = nullptr;
};

}  // namespace brevant::customers
