#pragma once

// The new-customer screen of booking entry and the job screen: adds a customer on its own
// connection (or edits the one whose code it is given), with the first control record's
// numbering. Duplicate codes are looked for among the customers of every company.

#include "customers/screens/CustomerEditor.h"

namespace brevant::customers {

class TNewClientForm : public CustomerEditor {
public:
    explicit TNewClientForm(QString dataFolder, QWidget* parent = nullptr);

    // In: the customer to edit (editing mode). Out: the code of the saved customer.
    QString sCliCode;

protected:
    void readControlRow(const engine::Table& control) override;
    void goToCustomer(engine::Table& clients) override;
    void saved(const QString& code) override { sCliCode = code; }
};

}  // namespace brevant::customers
