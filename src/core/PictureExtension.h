#pragma once

// Which files are pictures, by the extension of their name: JPEG (".jpg", ".jpeg"), bitmap
// (".bmp") and PNG (".png"). The extension alone decides the format a picture is read in; its
// content is never guessed from.

#include <QByteArray>
#include <QString>

namespace brevant::core {

// The format the extension names, in any letter case ("jpeg", "bmp", "png"), or "" for any
// other extension.
QByteArray pictureFormatOf(const QString& path);

// The stricter rule of the picture picker's preview and the stock item picture: the extension
// written in one letter case (".jpg" or ".JPG"); "Photo.Jpg" names no picture.
QByteArray pictureFormatWrittenInOneCase(const QString& path);

}  // namespace brevant::core
