#include "ui/common/PictureFile.h"

#include "ui/common/PictureCompleteness.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace brevant::ui {

namespace {

// A decoded picture of up to 64 megabytes (4000 x 4000 pixels at 4 bytes each); anything
// larger is refused before the reader allocates it.
constexpr int kAllocationLimitMegabytes = 64;
// Files larger than this are not read at all.
constexpr qint64 kLargestFile = 64LL * 1024 * 1024;

QImage decode(const QString& path, const QByteArray& format)
{
    QFile file(path);
    if (file.size() > kLargestFile || !file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if ((format == "jpeg" && !jpegIsComplete(bytes)) || (format == "bmp" && !bitmapIsComplete(bytes)))
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAllocationLimit(kAllocationLimitMegabytes);
    QImage image;
    // The PNG reader hands back a partly filled image with its failure: the failure counts.
    if (!reader.read(&image))
        return {};
    return image;
}

QByteArray formatOfExtension(const QString& suffix)
{
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return "jpeg";
    if (suffix == QLatin1String("bmp"))
        return "bmp";
    if (suffix == QLatin1String("png"))
        return "png";
    return {};
}

}  // namespace

QImage readPicture(const QString& path)
{
    const QByteArray format = formatOfExtension(QFileInfo(path).suffix().toLower());
    return format.isEmpty() ? QImage() : decode(path, format);
}

QImage readPictureByExtension(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    const bool oneCase = suffix == suffix.toLower() || suffix == suffix.toUpper();
    return oneCase ? readPicture(path) : QImage();
}

}  // namespace brevant::ui
