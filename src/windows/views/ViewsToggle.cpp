// ViewsToggle: the window made, placed by the arranger each time it shows, and shown or hidden
// with the menu item.
#include "windows/views/ViewsToggle.h"

#include "windows/WindowArranger.h"
#include "windows/views/ViewsWindow.h"

#include <QAction>
#include <QScreen>
#include <QWidget>
#include <utility>

namespace {

// The frame the four views want, and the least that shows them in a column and in a row.
const WindowsOnScreen::Views sizes{QSize(680, 600), QSize(220, 380), QSize(560, 300)};

} // namespace

ViewsToggle::ViewsToggle(QAction& item, WindowArranger& arranger, kv::Lesson& lesson,
                         std::function<PictureShow&()> picture, FileDialogs& dialogs,
                         QList<QAction*> menuKeys)
    : item(item), arranger(arranger), lesson(lesson), picture(std::move(picture)), dialogs(dialogs),
      menuKeys(std::move(menuKeys)) {
    connect(&item, &QAction::toggled, this, &ViewsToggle::toggle);
}

ViewsToggle::~ViewsToggle() = default;

void ViewsToggle::markPoint(int number) {
    picked = number;
    if (views)
        views->markPoint(number);
}

void ViewsToggle::toggle(bool shown) {
    if (!shown) {
        if (views)
            views->hide();
        return;
    }
    if (!views) {
        views = std::make_unique<ViewsWindow>(lesson, picture(), dialogs);
        views->addActions(menuKeys);
        views->markPoint(picked);
        connect(views.get(), &ViewsWindow::closed, this, [this] { item.setChecked(false); });
    }
    arranger.showViews(*views, sizes);
    views->show();
    views->raise();
}
