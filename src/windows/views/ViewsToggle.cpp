// ViewsToggle: the window made, placed once and shown or hidden with the menu item.
#include "windows/views/ViewsToggle.h"

#include "windows/views/ViewsPlacement.h"
#include "windows/views/ViewsWindow.h"

#include <QAction>
#include <QScreen>
#include <QWidget>
#include <utility>

namespace {

// The size the four views want, and the least that shows them in a column.
constexpr QSize wantedFrame(680, 600);
constexpr QSize leastFrame(220, 420);

} // namespace

ViewsToggle::ViewsToggle(QAction& item, QWidget& main, kv::Lesson& lesson,
                         std::function<PictureShow&()> picture, FileDialogs& dialogs,
                         QList<QAction*> menuKeys)
    : item(item), main(main), lesson(lesson), picture(std::move(picture)), dialogs(dialogs),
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
        place();
    }
    views->show();
    views->raise();
}

// The main window's frame margins stand for the Views window's until its own are known.
void ViewsToggle::place() {
    const QRect frame = main.frameGeometry();
    const QRect inside = main.geometry();
    const QMargins margins(inside.left() - frame.left(), inside.top() - frame.top(),
                           frame.right() - inside.right(), frame.bottom() - inside.bottom());
    const QRect screen = main.screen()->availableGeometry();
    const QRect placed = placeViews(screen, frame, wantedFrame, leastFrame);
    views->placeAt(placed.marginsRemoved(margins));
}
