#include "core/StoredPicturePath.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace brevant::core {

QString imagesFolderOf(const QString& dataFolder)
{
    return QDir::toNativeSeparators(QDir(dataFolder).filePath(QStringLiteral("images")));
}

QString fileNameOfStoredPath(const QString& storedPath)
{
    const QString path = storedPath.trimmed();
    const qsizetype lastSeparator = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    return path.mid(lastSeparator + 1);
}

QString fileNamedIgnoringCase(const QString& folder, const QString& name)
{
    if (name.isEmpty() || folder.isEmpty())
        return {};
    const QDir dir(folder);
    if (QFileInfo(dir.filePath(name)).isFile())
        return QDir::toNativeSeparators(dir.filePath(name));
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return QDir::toNativeSeparators(dir.filePath(entry));
    }
    return {};
}

QString findStoredPicture(const QString& storedPath, const QString& imagesFolder)
{
    const QString path = storedPath.trimmed();
    if (path.isEmpty())
        return {};
    // A relative path (every Windows path is one here) would name a file of whatever folder
    // the program was started in.
    if (QDir::isAbsolutePath(path) && QFileInfo(path).isFile())
        return path;
    return fileNamedIgnoringCase(imagesFolder, fileNameOfStoredPath(path));
}

}  // namespace brevant::core
