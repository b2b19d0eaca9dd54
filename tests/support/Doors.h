#pragma once

// The doors between the subsystems in tests: every screen test program opens them all before
// its first test (support/OpenDoors.cpp), as the program does at start-up; a test of a screen
// without one of them shuts it for its own length.

#include "ui/common/Doors.h"

#include <memory>

namespace brevant::test {

template <class Request>
class ShutDoor {
public:
    ShutDoor() : kept_(ui::doorOf<Request>()) { ui::setDoor<Request>({}); }
    ~ShutDoor() { ui::setDoor<Request>(kept_); }
    ShutDoor(const ShutDoor&) = delete;
    ShutDoor& operator=(const ShutDoor&) = delete;

private:
    ui::Door<Request> kept_;
};

// The door shut for as long as the answer is kept: for a table of cases, each shutting another.
using DoorShut = std::shared_ptr<void>;
template <class Request>
DoorShut shutDoor()
{
    return std::make_shared<ShutDoor<Request>>();
}

}  // namespace brevant::test
