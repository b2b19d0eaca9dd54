#pragma once

// A request for another subsystem's screen that gives it only the data folder, the settings file
// and the company (ui/common/Doors.h): a list to pick from, or a screen to work in. `Tag` makes
// each request a type of its own, `AnswerType` is what the screen hands back.
//
//     using ServicePick = core::ScreenRequest<struct ServicePickTag, std::optional<QString>>;

#include <QString>

namespace brevant::core {

template <class Tag, class AnswerType>
struct ScreenRequest {
    QString dataFolder;
    QString settingsFile;
    int iCoyCode = 0;
    using Answer = AnswerType;
};

}  // namespace brevant::core
