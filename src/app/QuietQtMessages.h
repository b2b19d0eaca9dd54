#pragma once

// The report command speaks for itself on the terminal: Qt's own messages (a painter that
// could not start, a missing runtime folder) would come before the command's message saying
// what failed, and confuse a nightly job's log.

namespace brevant::app {

// From now on Qt's debug, information, warning and critical messages are dropped; its fatal
// messages still print.
void keepQtMessagesOffTheTerminal();

}  // namespace brevant::app
