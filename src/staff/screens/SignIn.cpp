#include "staff/screens/SignIn.h"

#include "staff/screens/TSignInForm.h"

namespace brevant::staff {

bool signIn(const QString& dataFolder, QWidget* parent)
{
    engine::SqlDatabase database(dataFolder.toStdString());
    if (!signInNeeded(database))
        return true;
    TSignInForm form(database, parent);
    return form.exec() == QDialog::Accepted;
}

}  // namespace brevant::staff
