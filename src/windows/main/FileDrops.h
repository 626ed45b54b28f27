// FileDrops: a local file dropped on a window, opened.
#pragma once

#include <QObject>
#include <functional>
#include <string>

class QWidget;

// Takes the drops on window, which it watches: a local file dropped anywhere on it, a field
// included, is given to open (in the bytes the file system knows it by) once the drop is over, by
// a call queued on window.
class FileDrops : public QObject {
public:
    FileDrops(QWidget& window, std::function<void(const std::string& path)> open);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window;
    std::function<void(const std::string& path)> open;
};
