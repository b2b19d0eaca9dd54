#pragma once

// Reading the picture files that records point to (customer and stock item pictures): JPEG,
// bitmap and PNG, decoded by Qt's image readers in the format the extension names, never by
// guessing from the content. A file that is not a picture of its extension, is cut short or
// would take more memory than a picture on a counter screen should, reads as no picture.

#include <QImage>
#include <QSize>
#include <QString>

namespace brevant::ui {

// A picture as read, with the reason when there is none because it is larger than a counter
// screen shows (a file over 64 megabytes, or over 64 megabytes decoded).
struct PictureRead {
    QImage image;
    bool tooLarge = false;
};

// Reads the picture as readPicture does (`exactExtension`: as readPictureByExtension), decoded
// straight to the size that fits `box` when one is given (a JPEG then decodes at a fraction of
// its size), never larger than the picture itself.
PictureRead readPictureInBox(const QString& path, QSize box, bool exactExtension = false);

// The general picture loader: the extension in any letter case (".jpg", ".jpeg", ".bmp",
// ".png") chooses the format; any other extension gives no picture.
QImage readPicture(const QString& path);

// The stricter rule of the picture picker's preview and the stock item picture: the
// extensions ".JPG", ".jpg", ".JPEG", ".jpeg", ".BMP", ".bmp", ".PNG" and ".png" exactly as
// written here; any other spelling ("Photo.Jpg") gives no picture.
QImage readPictureByExtension(const QString& path);

}  // namespace brevant::ui
