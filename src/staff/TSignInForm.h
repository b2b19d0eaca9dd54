#pragma once

// Signing in at start-up: a staff id and its password. A success records the signed-in user for
// the run; "Cancel" leaves the program without opening anything.

#include <QDialog>
#include <memory>

class QLineEdit;
class QPushButton;

namespace brevant::engine {
class SqlDatabase;
}

namespace brevant::staff {

class TSignInForm : public QDialog {
public:
    TSignInForm(QString dataFolder, QWidget* parent = nullptr);
    ~TSignInForm() override;

    QLineEdit* staffId = nullptr;
    QLineEdit* password = nullptr;
    QPushButton* signInButton = nullptr;
    QPushButton* cancelButton = nullptr;

private:
    void SignInClick();

    std::unique_ptr<engine::SqlDatabase> connection_;
};

}  // namespace brevant::staff
