#pragma once

#include <QString>

namespace brevant::core {

// The application title, shown on message boxes and the task bar.
inline const QString kApplicationTitle = QStringLiteral("Brevant Bookings module V 7.6");

}  // namespace brevant::core
