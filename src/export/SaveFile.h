// Saving a file whole or not at all: written into a temporary file in the same folder and renamed
// into place, so that a failed save leaves any earlier file of that name as it was. Also the
// rules for what a save may replace, shared by the window and the work without a window.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

class QIODevice;

// A file's name as the file system holds it: bytes, which need not be UTF-8 (a name from old
// media, given on a command line). A name given as text, as a dialog gives it, is encoded as Qt
// encodes file names.
class FilePath {
public:
    // Not explicit: a name from a dialog is a path as it stands.
    FilePath(const QString& name);
    static FilePath fromBytes(const QByteArray& bytes);

    const QByteArray& bytes() const { return name; }

private:
    FilePath() = default;
    QByteArray name;
};

// Writes the file at path through write, which returns false when it could not write everything.
// Any failure (no permission, a full disk, a folder that is gone, a target that exists and is not
// a regular file) raises EWriteError naming the file and the reason, and leaves no file behind.
// An earlier file keeps its permissions.
void saveFile(const FilePath& path, const std::function<bool(QIODevice& file)>& write);

// EWriteError naming the file when path exists and is not a regular file (a folder, a device, a
// named pipe): a save would replace it with a file.
void refuseNonRegularTarget(const FilePath& path);

// EWriteError naming both files when output is one of inputs, however it is named (another
// path, a hard or a symbolic link): the same device and inode. Names that do not exist are no
// file and are never refused.
void refuseOutputOverInput(const FilePath& output, const std::vector<FilePath>& inputs);
