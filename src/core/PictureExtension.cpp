#include "core/PictureExtension.h"

#include <QFileInfo>

namespace brevant::core {

QByteArray pictureFormatOf(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return "jpeg";
    if (suffix == QLatin1String("bmp"))
        return "bmp";
    if (suffix == QLatin1String("png"))
        return "png";
    return {};
}

QByteArray pictureFormatWrittenInOneCase(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    const bool oneCase = suffix == suffix.toLower() || suffix == suffix.toUpper();
    return oneCase ? pictureFormatOf(path) : QByteArray();
}

}  // namespace brevant::core
