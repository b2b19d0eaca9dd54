#include "customers/model/CustomerPicture.h"

#include "core/IniFile.h"
#include "core/StoredPicturePath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace brevant::customers {

namespace {

// "Ann.jpg" as the n-th name: "Ann (2).jpg" for 2; a name without an extension gets the
// number at its end.
QString numberedName(const QString& name, int n)
{
    if (n == 1)
        return name;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const qsizetype at = dot > 0 ? dot : name.size();
    return name.left(at) + QStringLiteral(" (%1)").arg(n) + name.mid(at);
}

bool sameFile(const QString& first, const QString& second)
{
    const QString a = QFileInfo(first).canonicalFilePath();
    return !a.isEmpty() && a == QFileInfo(second).canonicalFilePath();
}

}  // namespace

bool sameBytes(const QString& first, const QString& second)
{
    QFile a(first);
    QFile b(second);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.size() != b.size())
        return false;
    constexpr qint64 kChunk = 1 << 16;
    while (!a.atEnd()) {
        if (a.read(kChunk) != b.read(kChunk))
            return false;
    }
    return true;
}

PicturePlacement placePicture(const QString& source, const QString& imagesFolder)
{
    const QFileInfo chosen(source);
    // Named through the images folder, however the chosen path reached it.
    if (sameFile(chosen.absolutePath(), imagesFolder))
        return {QDir::toNativeSeparators(QDir(imagesFolder).filePath(chosen.fileName())), false};
    const QString name = chosen.fileName();
    for (int n = 1;; ++n) {
        const QString candidate = numberedName(name, n);
        const QString taken = core::fileNamedIgnoringCase(imagesFolder, candidate);
        if (taken.isEmpty())
            return {QDir::toNativeSeparators(QDir(imagesFolder).filePath(candidate)), true};
        if (sameBytes(source, taken))
            return {taken, false};
    }
}

QString carryOut(const PicturePlacement& placement, const QString& source)
{
    if (!placement.copy)
        return {};
    QFile file(source);
    // Never over another file: the name was free a moment ago, and copy() refuses a taken one.
    if (!file.copy(placement.target))
        return file.errorString();
    return {};
}

QString linkedPicture(const QString& imagesFolder, const QString& clientCoy)
{
    const QString linkFile = core::fileNamedIgnoringCase(imagesFolder, QStringLiteral("Imageloc.ini"));
    if (linkFile.isEmpty() || clientCoy.trimmed().isEmpty())
        return {};
    return core::IniFile(linkFile).value(clientCoy.trimmed(), QStringLiteral("ImageLoc")).value_or(QString()).trimmed();
}

}  // namespace brevant::customers
