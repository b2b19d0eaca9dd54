#pragma once

// Where a customer's picture goes: a chosen file is kept as a copy in the data folder's images
// folder, where every workstation finds it, and the customer's record stores the copy's path.
// The chosen file itself is never moved or deleted, and no picture already in the images
// folder is ever replaced: another customer's record may point to it.

#include <QString>

namespace brevant::customers {

// Where a chosen picture file will lie in the images folder.
struct PicturePlacement {
    QString target;  // the full path the record stores
    bool copy;       // false: the file is there already and is used as it is
};

// The chosen file itself when it already lies in the images folder; otherwise the file of its
// name there when that holds the same bytes; otherwise the first free name of "Ann.jpg",
// "Ann (2).jpg", "Ann (3).jpg"… that is not taken in any letter case (a file of one of those
// names with the same bytes is used as it is).
PicturePlacement placePicture(const QString& source, const QString& imagesFolder);

// Copies the source to the placement's target when it needs a copy; "" when done, otherwise
// why it failed.
QString carryOut(const PicturePlacement& placement, const QString& source);

// True when both files exist and hold the same bytes.
bool sameBytes(const QString& first, const QString& second);

// The older link of a customer to a picture: the key "ImageLoc" of the customer's section in
// "Imageloc.ini" of the images folder (its name in any letter case); "" when there is none.
// The file is only read.
QString linkedPicture(const QString& imagesFolder, const QString& clientCoy);

}  // namespace brevant::customers
