// saveFile: the file written under a temporary name beside the target, synced, and renamed into
// place by its bytes; the refusals of targets a save must not replace.
#include "export/SaveFile.h"

#include "platform/Exceptions.h"
#include "platform/Translation.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kv;

namespace {

// The refusals' words, for the catalog.
struct SaveFile {
    Q_DECLARE_TR_FUNCTIONS(SaveFile)
};

// The message names the file by its bytes, as given; the window shows it as UTF-8.
[[noreturn]] void refuse(const FilePath& path, const QByteArray& reason) {
    throw EWriteError(filled(SaveFile::tr("%1 cannot be written: %2").toStdString(),
                             {path.bytes().toStdString(), reason.toStdString()}));
}

QByteArray systemReason(int error) {
    return qt_error_string(error).toUtf8();
}

// A symbolic link is saved through: the file it names is replaced, and the link stays.
QByteArray targetOf(const QByteArray& path) {
    struct stat link {};
    if (::lstat(path.constData(), &link) != 0 || !S_ISLNK(link.st_mode))
        return path;
    std::array<char, PATH_MAX> resolved{};
    return ::realpath(path.constData(), resolved.data()) ? QByteArray(resolved.data()) : path;
}

QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// A new hidden file in folder under a name no file has, with the permissions a new file gets;
// -1 with errno set when none can be made.
int createTemporary(const QByteArray& folder, QByteArray& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = folder + "/.kvadrilon-" +
               QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".part";
        const int handle = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (handle >= 0 || errno != EEXIST)
            return handle;
    }
    return -1;
}

} // namespace

FilePath::FilePath(const QString& name) : name(QFile::encodeName(name)) {}

FilePath FilePath::fromBytes(const QByteArray& bytes) {
    FilePath path;
    path.name = bytes;
    return path;
}

void refuseNonRegularTarget(const FilePath& path) {
    struct stat target {};
    if (::stat(path.bytes().constData(), &target) == 0 && !S_ISREG(target.st_mode))
        refuse(path, SaveFile::tr("it is not a regular file").toUtf8());
}

void refuseOutputOverInput(const FilePath& output, const std::vector<FilePath>& inputs) {
    struct stat written {};
    if (::stat(output.bytes().constData(), &written) != 0)
        return;
    for (const FilePath& input : inputs) {
        struct stat read {};
        if (::stat(input.bytes().constData(), &read) == 0 && read.st_dev == written.st_dev &&
            read.st_ino == written.st_ino)
            refuse(output, QByteArray::fromStdString(
                               filled(SaveFile::tr("it is the input file %1").toStdString(),
                                      {input.bytes().toStdString()})));
    }
}

void saveFile(const FilePath& path, const std::function<bool(QIODevice& file)>& write) {
    refuseNonRegularTarget(path);
    const QByteArray target = targetOf(path.bytes());
    struct stat earlier {};
    const bool replaces = ::stat(target.constData(), &earlier) == 0;
    QByteArray temporary;
    const int handle = createTemporary(folderOf(target), temporary);
    if (handle < 0)
        refuse(path, systemReason(errno));
    QFile file;
    const auto fail = [&](const QByteArray& reason) {
        file.close();
        ::unlink(temporary.constData());
        refuse(path, reason);
    };
    if (replaces && ::fchmod(handle, earlier.st_mode & 07777) != 0)
        fail(systemReason(errno));
    if (!file.open(handle, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        fail(file.errorString().toUtf8());
    }
    if (!write(file)) {
        fail(file.error() == QFileDevice::NoError
                 ? SaveFile::tr("the contents could not be made").toUtf8()
                 : file.errorString().toUtf8());
    }
    if (!file.flush())
        fail(file.errorString().toUtf8());
    if (::fsync(handle) != 0)
        fail(systemReason(errno));
    file.close();
    if (file.error() != QFileDevice::NoError)
        fail(file.errorString().toUtf8());
    if (::rename(temporary.constData(), target.constData()) != 0)
        fail(systemReason(errno));
}
