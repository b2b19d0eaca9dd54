#pragma once

// Signing in at start-up, asked with the sign-in screen; who signed in, and the checks, are the
// model's (staff/model/SignIn.h).

#include "staff/model/SignIn.h"

#include <QString>

class QWidget;

namespace brevant::staff {

// Asks for a staff id and password when the folder has users; false when the user gave up.
// Throws the engine's error when the user table cannot be read.
bool signIn(const QString& dataFolder, QWidget* parent = nullptr);

}  // namespace brevant::staff
