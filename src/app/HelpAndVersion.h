#pragma once

// The answers to --help and --version, given before the application object is made: they need
// no display and no data folder.

#include <QTextStream>

namespace brevant::app {

// When the arguments hold --help (or -h) or --version, writes the usage or the version line to
// `out` and returns true; the first of them counts.
bool answerHelpOrVersion(int argc, char** argv, QTextStream& out);

}  // namespace brevant::app
