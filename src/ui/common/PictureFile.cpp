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

PictureRead decode(const QString& path, const QByteArray& format, QSize box)
{
    QFile file(path);
    if (file.size() > kLargestFile)
        return {QImage(), true};
    if (!file.open(QIODevice::ReadOnly))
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
    const QSize size = reader.size();
    if (size.isValid() && double(size.width()) * size.height() * 4 > double(kAllocationLimitMegabytes) * 1024 * 1024)
        return {QImage(), true};
    if (box.isValid() && size.isValid() && (size.width() > box.width() || size.height() > box.height()))
        reader.setScaledSize(size.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    QImage image;
    // The PNG reader hands back a partly filled image with its failure: the failure counts.
    if (!reader.read(&image))
        return {};
    return {image, false};
}

}  // namespace


PictureRead readPictureInBox(const QString& path, QSize box, bool exactExtension)
{
    const QByteArray format = exactExtension ? core::pictureFormatWrittenInOneCase(path) : core::pictureFormatOf(path);
    return format.isEmpty() ? PictureRead() : decode(path, format, box);
}

QImage readPicture(const QString& path) { return readPictureInBox(path, {}).image; }

QImage readPictureByExtension(const QString& path) { return readPictureInBox(path, {}, true).image; }

}  // namespace brevant::ui
