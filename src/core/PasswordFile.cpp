#include "core/PasswordFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brevant::core {

PasswordFromFile readPasswordFile(const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    // The mode is checked on the file that was opened, so that it cannot be swapped between the
    // check and the read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return {{}, QStringLiteral("The password file \"%1\" cannot be read: %2.")
                        .arg(shown, QString::fromLocal8Bit(std::strerror(errno)))};
    struct stat status {};
    QString problem;
    QByteArray content;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        problem = QStringLiteral("The password file \"%1\" is not a file.").arg(shown);
    } else if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        problem = QStringLiteral("The password file \"%1\" can be read or changed by others than its owner: "
                                 "make it readable by its owner only (chmod 600 \"%1\").")
                      .arg(shown);
    } else {
        char buffer[4096];
        for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0 && content.size() < 65536;)
            content.append(buffer, got);
        std::memset(buffer, 0, sizeof buffer);
    }
    ::close(fd);
    if (!problem.isEmpty())
        return {{}, problem};
    const qsizetype end = content.indexOf('\n');
    QByteArray line = end < 0 ? content : content.left(end);
    if (line.endsWith('\r'))
        line.chop(1);
    PasswordFromFile result;
    result.password = QString::fromUtf8(line);
    content.fill('\0');
    line.fill('\0');
    if (result.password.isEmpty())
        result.problem = QStringLiteral("The password file \"%1\" holds no password on its first line.").arg(shown);
    return result;
}

}  // namespace brevant::core
