#pragma once

// Signing in at start-up: a staff id and its password. A success records the signed-in user for
// the run; "Cancel" leaves the program without opening anything.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace brevant::engine {
class SqlDatabase;
}

namespace brevant::staff {

class TSignInForm : public QDialog {
public:
    // Checks on the connection its opener made to the data folder.
    explicit TSignInForm(engine::SqlDatabase& database, QWidget* parent = nullptr);
    ~TSignInForm() override;

    QLineEdit* staffId = nullptr;
    QLineEdit* password = nullptr;
    QPushButton* signInButton = nullptr;
    QPushButton* cancelButton = nullptr;

private:
    void SignInClick();

    engine::SqlDatabase& database_;
};

}  // namespace brevant::staff
