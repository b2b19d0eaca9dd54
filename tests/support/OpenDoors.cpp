// Linked into every screen test program: the doors between the subsystems are open from the
// start, as the program opens them at start-up, so that a screen tested alone finds them.

#include "app/Doors.h"

namespace {

const bool doorsOpen = [] {
    brevant::app::openDoors();
    return true;
}();

}  // namespace
