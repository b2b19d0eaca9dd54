#include "ui/common/PictureCache.h"

#include <QDateTime>
#include <QFileInfo>
#include <list>

namespace brevant::ui {

namespace {

// Kept pictures: a few dozen boxes' worth, or a few pictures at their own size.
constexpr qint64 kKeptBytes = 192LL * 1024 * 1024;

struct Kept {
    QString path;
    qint64 size;
    QDateTime changed;
    QSize box;
    bool exactExtension;
    PictureRead picture;
};

std::list<Kept>& kept()
{
    static std::list<Kept> pictures;  // the most recently shown first
    return pictures;
}

size_t decodes = 0;

void keepWithinRoom()
{
    qint64 bytes = 0;
    auto& pictures = kept();
    for (auto it = pictures.begin(); it != pictures.end(); ++it) {
        bytes += it->picture.image.sizeInBytes();
        if (bytes > kKeptBytes && it != pictures.begin()) {
            pictures.erase(it, pictures.end());
            return;
        }
    }
}

}  // namespace

PictureRead keptPicture(const QString& path, QSize box, bool exactExtension)
{
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile())
        return {};
    const QString absolute = file.absoluteFilePath();
    const qint64 size = file.size();
    const QDateTime changed = file.lastModified();
    auto& pictures = kept();
    for (auto it = pictures.begin(); it != pictures.end(); ++it) {
        if (it->path == absolute && it->box == box && it->exactExtension == exactExtension) {
            if (it->size == size && it->changed == changed) {
                pictures.splice(pictures.begin(), pictures, it);
                return pictures.front().picture;
            }
            pictures.erase(it);  // the file changed: read it again
            break;
        }
    }
    ++decodes;
    PictureRead read = readPictureInBox(absolute, box, exactExtension);
    pictures.push_front({absolute, size, changed, box, exactExtension, read});
    keepWithinRoom();
    return read;
}

QString pictureTooLargeMessage(const QString& path)
{
    return QStringLiteral("The picture is too large to show: ") + path;
}

size_t pictureDecodeCount() { return decodes; }

}  // namespace brevant::ui
