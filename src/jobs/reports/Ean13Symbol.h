#pragma once

// The EAN-13 symbol of a job's stored bar code, for job labels and job sheets, drawn as vectors
// (a filled rectangle per bar and the digits as text) so that it stays sharp on any printer.

#include <QRectF>
#include <QString>

class QPainter;

namespace brevant::jobs {

// Draws the symbol of `digits` (13 digits whose last is the check digit, as CLIJOBS.CLIJOBNO
// holds them) as large as fits in `area`, centred, its quiet zones included and painted white;
// with `withDigits`, the digits go under the bars. `stretched` fills the area's height too (a
// label whose bars should take up all the room), the symbol's proportions given up for it. Where
// the painter maps to device pixels without rotation, each bar is a whole number of device
// pixels wide. Draws nothing and returns false when `digits` is not such a bar code or `area` is
// empty.
bool drawEan13(QPainter& painter, const QRectF& area, const QString& digits, bool withDigits, bool stretched = false);

}  // namespace brevant::jobs
