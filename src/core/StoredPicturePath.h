#pragma once

// Where the picture that a record's stored path names lies on this machine. The paths come
// from every workstation of the series: the Windows ones store Windows paths
// ("C:\Shop\Data\images\Ann.jpg", "\\server\data\images\Ann.jpg"), which name no file here.
// Such a path is looked up by its file name in the data folder's images folder, where the
// pictures are shared, before the picture counts as missing.

#include <QString>

namespace brevant::core {

// The data folder's "images" folder, written with this system's separators.
QString imagesFolderOf(const QString& dataFolder);

// The file name a stored path ends in: the part after its last backslash or slash.
QString fileNameOfStoredPath(const QString& storedPath);

// The file of `folder` named `name` in any letter case (the exact spelling first), or "" when
// there is none. Windows workstations treat names that differ only in case as one.
QString fileNamedIgnoringCase(const QString& folder, const QString& name);

// The picture file that `storedPath` stands for: the path itself when it names a file of this
// machine, otherwise the file of that name in `imagesFolder`; "" when neither is there.
QString findStoredPicture(const QString& storedPath, const QString& imagesFolder);

}  // namespace brevant::core
