// FileDrops: the drag's first local file taken, the drop answered before the file opens.
#include "windows/main/FileDrops.h"

#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <optional>

namespace {

// The first of the dropped things, if it is a local file.
std::optional<QString> droppedFile(const QMimeData* dropped) {
    if (!dropped->hasUrls() || dropped->urls().isEmpty() || !dropped->urls().front().isLocalFile())
        return std::nullopt;
    return dropped->urls().front().toLocalFile();
}

} // namespace

// Fields take no drops of their own, so that a file dropped on one reaches the window.
FileDrops::FileDrops(QWidget& window, std::function<void(const std::string& path)> open)
    : QObject(&window), window(window), open(std::move(open)) {
    window.setAcceptDrops(true);
    for (QLineEdit* field : window.findChildren<QLineEdit*>())
        field->setAcceptDrops(false);
    window.installEventFilter(this);
}

// The drop is taken at once and the file opened afterwards, so that no message box holds up the
// program the file came from.
bool FileDrops::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window || (event->type() != QEvent::DragEnter && event->type() != QEvent::Drop))
        return QObject::eventFilter(watched, event);
    auto* drag = static_cast<QDropEvent*>(event);
    const std::optional<QString> path = droppedFile(drag->mimeData());
    if (!path)
        return QObject::eventFilter(watched, event);
    drag->acceptProposedAction();
    if (event->type() == QEvent::Drop)
        QMetaObject::invokeMethod(
            &window, [this, file = QFile::encodeName(*path).toStdString()] { open(file); },
            Qt::QueuedConnection);
    return true;
}
