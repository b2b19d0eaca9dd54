#pragma once

// Opens the customer screen's door to the job screen ("Jobs F7"); called once at start-up.

namespace brevant::jobs {

void offerJobScreen();

}  // namespace brevant::jobs
