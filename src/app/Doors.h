#pragma once

// Opens every door between the subsystems (ui/common/Doors.h): called once at start-up, and by
// the tests' shared setup, so that a screen tested alone finds its doors too.

namespace brevant::app {

void openDoors();

}  // namespace brevant::app
