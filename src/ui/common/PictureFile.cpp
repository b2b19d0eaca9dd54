#include "ui/common/PictureFile.h"

#include "core/PictureExtension.h"
#include "ui/common/PictureCompleteness.h"

#include <QBuffer>
#include <QFile>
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

}  // namespace

QImage readPicture(const QString& path)
{
    const QByteArray format = core::pictureFormatOf(path);
    return format.isEmpty() ? QImage() : decode(path, format);
}

QImage readPictureByExtension(const QString& path)
{
    const QByteArray format = core::pictureFormatWrittenInOneCase(path);
    return format.isEmpty() ? QImage() : decode(path, format);
}

}  // namespace brevant::ui
