#include "staff/screens/TSignInForm.h"

#include "engine/EngineError.h"
#include "engine/SqlDatabase.h"
#include "staff/model/SignIn.h"
#include "core/ApplicationTitle.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/FocusColouring.h"
#include "ui/common/HelpTopic.h"
#include "ui/common/Prompts.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace brevant::staff {

TSignInForm::TSignInForm(engine::SqlDatabase& database, QWidget* parent) : QDialog(parent), database_(database)
{
    setWindowTitle(core::kApplicationTitle + QStringLiteral(" - sign in"));
    staffId = new QLineEdit(this);
    staffId->setMaxLength(3);
    password = new QLineEdit(this);
    password->setEchoMode(QLineEdit::Password);
    password->setMaxLength(40);
    for (QLineEdit* field : {staffId, password})
        ui::colourWhileFocused(field);
    signInButton = new QPushButton(QStringLiteral("Sign in"), this);
    signInButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Staff id :"), staffId);
    fields->addRow(QStringLiteral("Password :"), password);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(signInButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    ui::nameFieldsByTheirCaptions(this);
    ui::attachHelpTopic(this, QStringLiteral("sign-in.md"));

    connect(signInButton, &QPushButton::clicked, this, &TSignInForm::SignInClick);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

TSignInForm::~TSignInForm() = default;

void TSignInForm::SignInClick()
{
    std::variant<SignedInUser, SignInRefusal> result = SignInRefusal::WrongIdOrPassword;
    try {
        result = checkAndRecordSignIn(database_, staffId->text(), password->text());
    } catch (const engine::EngineError& e) {
        password->clear();
        ui::showError(this, e);
        return;
    }
    // The typed password is not kept past its check.
    password->clear();
    if (const auto* user = std::get_if<SignedInUser>(&result)) {
        setSignedInUser(*user);
        accept();
        return;
    }
    ui::prompts().beep();
    ui::prompts().message(this, ui::Prompts::Kind::Warning, signInRefusalMessage(std::get<SignInRefusal>(result)));
    password->setFocus();
}

}  // namespace brevant::staff
