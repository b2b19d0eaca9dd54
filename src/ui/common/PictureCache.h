#pragma once

// Pictures kept once read, so that moving back onto a record shows its picture at once: each
// file is decoded once per state (its size and time of change: a file changed or replaced is
// read again) and per box it is shown in, already scaled to fit the box, and kept while there
// is room (the most recently shown first). Screens use it on the thread of the windows only.

#include "ui/common/PictureFile.h"

#include <QSize>
#include <QString>
#include <cstddef>

namespace brevant::ui {

// The picture of `path` fitted into `box` (an invalid box: at its own size), read as
// readPictureInBox reads it.
PictureRead keptPicture(const QString& path, QSize box = {}, bool exactExtension = false);

// What a screen says of a picture too large to show.
QString pictureTooLargeMessage(const QString& path);

// How many times a picture file has been decoded since the program started (for the tests).
size_t pictureDecodeCount();

}  // namespace brevant::ui
