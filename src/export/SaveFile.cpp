// saveFile: QSaveFile writes beside the target and renames the finished file into place.
#include "export/SaveFile.h"

#include "platform/Exceptions.h"

#include <QSaveFile>

namespace {

[[noreturn]] void refuse(const QString& path, const QString& reason) {
    throw EWriteError((path + QStringLiteral(" cannot be written: ") + reason).toStdString());
}

} // namespace

void saveFile(const QString& path, const std::function<bool(QIODevice& file)>& write) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        refuse(path, file.errorString());
    if (!write(file)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        refuse(path, reason.isEmpty() ? QStringLiteral("the contents could not be made") : reason);
    }
    if (!file.commit())
        refuse(path, file.errorString());
}
