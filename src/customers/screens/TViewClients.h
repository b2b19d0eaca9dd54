#pragma once

// The customer screen's editor: adds a customer to the company, edits the selected one, or
// shows it read only. Duplicate codes are looked for among the company's customers.

#include "customers/screens/CustomerEditor.h"

namespace brevant::customers {

class TViewClients : public CustomerEditor {
public:
    explicit TViewClients(QString dataFolder, QWidget* parent = nullptr);

    // When editing or viewing: the key (CLIENTCOY) of the customer selected on the customer screen.
    QString sClientCoy;
    // After a save: the code of the customer written.
    QString sCliCode;

protected:
    void goToCustomer(engine::Table& clients) override;
    void saved(const QString& code) override { sCliCode = code; }
};

}  // namespace brevant::customers
