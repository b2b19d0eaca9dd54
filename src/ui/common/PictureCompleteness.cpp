#include "ui/common/PictureCompleteness.h"

#include <cstdint>
#include <cstdlib>

namespace brevant::ui {

namespace {

uint32_t byteAt(const QByteArray& bytes, qsizetype at) { return uint8_t(bytes[at]); }

uint32_t littleEndian(const QByteArray& bytes, qsizetype at, int size)
{
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | byteAt(bytes, at + i);
    return value;
}

}  // namespace

bool jpegIsComplete(const QByteArray& bytes)
{
    if (bytes.size() < 4 || byteAt(bytes, 0) != 0xFF || byteAt(bytes, 1) != 0xD8)
        return false;
    qsizetype at = 2;
    // Segments before the first scan carry their length after the marker.
    while (at + 4 <= bytes.size()) {
        if (byteAt(bytes, at) != 0xFF)
            return false;
        const uint32_t marker = byteAt(bytes, at + 1);
        if (marker == 0xFF) {  // fill byte before a marker
            ++at;
            continue;
        }
        const qsizetype length = qsizetype(byteAt(bytes, at + 2) << 8 | byteAt(bytes, at + 3));
        if (marker == 0xDA)  // start of scan: from here the image data runs to the end mark
            return bytes.indexOf(QByteArrayView("\xFF\xD9", 2), at + 2 + length) >= 0;
        at += 2 + length;
    }
    return false;
}

bool bitmapIsComplete(const QByteArray& bytes)
{
    constexpr qsizetype kHeaders = 14 + 40;
    if (bytes.size() < kHeaders || bytes[0] != 'B' || bytes[1] != 'M')
        return false;
    const qsizetype pixelsAt = littleEndian(bytes, 10, 4);
    const int64_t width = int32_t(littleEndian(bytes, 18, 4));
    const int64_t height = std::llabs(int32_t(littleEndian(bytes, 22, 4)));
    const uint32_t bitsPerPixel = littleEndian(bytes, 28, 2);
    const uint32_t compression = littleEndian(bytes, 30, 4);
    const int64_t declaredSize = littleEndian(bytes, 34, 4);
    // Plain rows (no compression, or bit fields) are padded to four bytes; compressed pixels
    // take what the header says, which may be left 0.
    const bool plainRows = compression == 0 || compression == 3;
    const int64_t rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    const int64_t pixelBytes = plainRows ? rowBytes * height : declaredSize;
    return pixelsAt + pixelBytes <= bytes.size();
}

}  // namespace brevant::ui
