// Saving a file whole or not at all: written into a temporary file in the same folder and renamed
// into place, so that a failed save leaves any earlier file of that name as it was.
#pragma once

#include <QString>
#include <functional>

class QIODevice;

// Writes the file at path through write, which returns false when it could not write everything.
// Any failure (no permission, a full disk, a folder that is gone) raises EWriteError naming the
// file and the reason, and leaves no file behind.
void saveFile(const QString& path, const std::function<bool(QIODevice& file)>& write);
