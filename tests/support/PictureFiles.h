#pragma once

// Real picture files for the picture tests, made with QImage: a small picture with a pattern
// (so that JPEG and PNG files have image data worth cutting short) in the format asked for.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <filesystem>
#include <string>

#include "support/TempFolder.h"

namespace brevant::test {

// The bytes of a `width` x `height` picture in `format` ("jpg", "png", "bmp"); `shade` makes
// pictures of the same size differ.
inline QByteArray pictureBytes(const char* format, int width = 64, int height = 48, int shade = 0)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 4 + shade) % 256, (y * 5) % 256, (x * y + shade) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

inline QString qPath(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// Writes a picture file and returns its path.
inline QString writePicture(const std::filesystem::path& file, int width = 64, int height = 48, int shade = 0)
{
    std::string format = file.extension().string().substr(1);
    for (char& c : format)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    const QByteArray bytes = pictureBytes(format.c_str(), width, height, shade);
    writeFile(file, std::string_view(bytes.constData(), size_t(bytes.size())));
    return qPath(file);
}

}  // namespace brevant::test
