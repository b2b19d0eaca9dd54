#pragma once

// The one way a subsystem opens another subsystem's screen (the customer screen's job screen,
// the discount screen's stock group picker, the service menu's materials list): it asks by a
// request type and never sees the screen. The subsystem whose screen it is declares the request
// in its model (what the screen is given, and as `Answer` what it hands back) and provides the
// door; src/app opens every door at start-up (app::openDoors), and the tests' shared setup does
// the same, so that a screen tested alone finds its doors. A door nobody opened is shut: the
// opener shows the button disabled.
//
//     struct StockGroupPick {  // stock/model/StockPicks.h
//         QString dataFolder, settingsFile; int iCoyCode = 0; QString sLineCode;
//         using Answer = std::optional<QString>;  // the group picked, nothing when none was
//     };
//     ui::setDoor<stock::StockGroupPick>(stock::openStockGroupPicker);       // src/app
//     ui::openThroughDoor(stock::StockGroupPick{...}, this, [this](const auto& group) {...});
//
// An opener with ui::ChildScreens hands the screen to them (`childScreens().remember(...)`), so
// that its steps around every screen it opens (the bookings screen's reminders held off) and its
// tests (openedScreen()) see this one too.

#include "ui/common/ChildScreen.h"
#include "ui/common/KeptDisabled.h"

#include <QAbstractButton>
#include <QDialog>
#include <any>
#include <functional>
#include <initializer_list>
#include <optional>
#include <type_traits>
#include <typeindex>

namespace brevant::ui {

// Makes the screen for `request`, opens it over `opener` (openChildScreen) and calls `answered`
// with its answer once it has closed; returns the screen, or nullptr when it could not be made.
template <class Request>
using Door = std::function<QDialog*(const Request& request, QWidget* opener,
                                    std::function<void(const typename Request::Answer&)> answered)>;

namespace doors {
void set(std::type_index request, std::any door);
const std::any* find(std::type_index request);
}  // namespace doors

// Opens the door for requests of this type (an empty door shuts it).
template <class Request>
void setDoor(Door<Request> door)
{
    doors::set(typeid(Request), door ? std::any(std::move(door)) : std::any());
}

template <class Request>
bool hasDoor()
{
    const std::any* door = doors::find(typeid(Request));
    return door && door->has_value();
}

template <class Request>
Door<Request> doorOf()
{
    const std::any* door = doors::find(typeid(Request));
    return door && door->has_value() ? std::any_cast<Door<Request>>(*door) : Door<Request>();
}

// Opens the screen behind the door; nullptr, and nothing answered, when the door is shut.
template <class Request>
QDialog* openThroughDoor(const Request& request, QWidget* opener,
                         std::function<void(const typename Request::Answer&)> answered = {})
{
    const Door<Request> door = doorOf<Request>();
    if (!door)
        return nullptr;
    return door(request, opener, answered ? std::move(answered) : [](const typename Request::Answer&) {});
}

// The buttons that open the screen behind a door: kept disabled while the door is shut.
template <class Request>
void offerThroughDoor(std::initializer_list<QAbstractButton*> buttons)
{
    if (!hasDoor<Request>())
        for (QAbstractButton* button : buttons)
            keepDisabled(button);
}

// What a door does with the screen it made for a request: the screen is given the request's
// company and opened over its opener (openChildScreen); once it has closed, `answerOf` reads the
// answer from it before it goes. Without `answerOf` the answer is the empty one (std::monostate).
template <class Request, class Screen, class AnswerOf = std::nullptr_t>
QDialog* openBehindDoor(const Request& request, Screen* screen,
                        std::function<void(const typename Request::Answer&)> answered, AnswerOf answerOf = nullptr)
{
    screen->iCoyCode = request.iCoyCode;
    return openChildScreen<Screen>(screen, [answered = std::move(answered), answerOf = std::move(answerOf)](Screen& closed) {
        if constexpr (std::is_null_pointer_v<AnswerOf>)
            answered(typename Request::Answer{});
        else
            answered(answerOf(closed));
    });
}

// A picker's answer through its door: the code picked, nothing when none was ("Cancel", or
// "Select" on an empty list).
inline std::optional<QString> codePicked(const std::optional<QString>& picked)
{
    return picked && !picked->isEmpty() ? picked : std::nullopt;
}

// The doors of a screen made from the request's folder and settings file alone
// (core::ScreenRequest): a picker, which answers the code picked (codePicked), and a screen
// that answers nothing.
template <class Picker, class Request>
QDialog* openPickerBehindDoor(const Request& request, QWidget* opener,
                              std::function<void(const typename Request::Answer&)> answered)
{
    return openBehindDoor(request, new Picker(request.dataFolder, request.settingsFile, opener), std::move(answered),
                          [](Picker& closed) { return codePicked(closed.picked()); });
}

template <class Screen, class Request>
QDialog* openScreenBehindDoor(const Request& request, QWidget* opener,
                              std::function<void(const typename Request::Answer&)> answered)
{
    return openBehindDoor(request, new Screen(request.dataFolder, request.settingsFile, opener), std::move(answered));
}

}  // namespace brevant::ui
