#pragma once

// Whether a picture file's bytes are all there. Qt's JPEG and bitmap readers fill a file that
// was cut short (a copy that stopped half way) with grey and report success; these checks
// catch what they let through. PNG files need none: their reader fails on a short file.

#include <QByteArray>

namespace brevant::ui {

// A JPEG whose main image runs to its end-of-image mark. Markers are walked by their lengths
// up to the first scan, so that an end mark inside an embedded thumbnail does not count.
bool jpegIsComplete(const QByteArray& bytes);

// A bitmap holding all the pixel rows its header declares.
bool bitmapIsComplete(const QByteArray& bytes);

}  // namespace brevant::ui
