// ViewsToggle: View > Views - the Views window made when first shown, placed by the arrangement
// beside the other windows, and the point the Coordinates tab picked, kept for it.
#pragma once

#include <QList>
#include <QObject>
#include <functional>
#include <memory>

class FileDialogs;
class PictureShow;
class QAction;
class ViewsWindow;
class WindowArranger;
namespace kv {
class Lesson;
}

class ViewsToggle : public QObject {
    Q_OBJECT

public:
    // item: the checkable menu item; menuKeys: the menu's items with keys, which work from the
    // Views window too.
    ViewsToggle(QAction& item, WindowArranger& arranger, kv::Lesson& lesson,
                std::function<PictureShow&()> picture, FileDialogs& dialogs,
                QList<QAction*> menuKeys);
    ~ViewsToggle() override;

    // The Coordinates tab picked point number (from 1), or none (0).
    void markPoint(int number);
    // The window, once made.
    ViewsWindow* window() const { return views.get(); }

private:
    void toggle(bool shown);

    QAction& item;
    WindowArranger& arranger;
    kv::Lesson& lesson;
    std::function<PictureShow&()> picture;
    FileDialogs& dialogs;
    QList<QAction*> menuKeys;
    int picked = 0;
    std::unique_ptr<ViewsWindow> views;
};
