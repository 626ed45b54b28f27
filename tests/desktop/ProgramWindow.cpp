// ProgramWindow: places in the window, the File menu, the open dialog and the messages.
#include "ProgramWindow.h"

#include "Pixels.h"
#include "support/CubePicture.h"
#include "support/QtExamplePath.h"

#include <algorithm>

namespace {

const QString programPath = QStringLiteral(KVADRILON_PROGRAM);

// The picture lies at (1, 41) in the client area below the menu bar; the tool bar, the side
// panel and its controls are placed from there by the window's layout.
constexpr QPoint pictureInClient(1, 41);
constexpr QPoint sidePanelInClient(616, 40);
constexpr QPoint g1InSidePanel(8, 16);
constexpr QSize g1Size(161, 241);
constexpr QPoint toolButton1Centre(8 + 16, 4 + 16);
constexpr QPoint edxCentre(64 + 16, 38 + 10);
constexpr QPoint applyCentre(40 + 37, 192 + 12);
// The "File" title at the menu bar's left end.
constexpr QPoint fileTitleInWindow(16, 9);

// The open dialog's buttons, from its lower right corner: Open beside the name field, Cancel
// beside the file type.
constexpr QPoint openFromCorner(-52, -53);
constexpr QPoint cancelFromCorner(-52, -23);

QPoint lowerRightCorner(const XWindow& window) {
    return window.client.topLeft() + QPoint(window.client.width(), window.client.height());
}

} // namespace

bool ProgramWindow::start(const QStringList& arguments) {
    // The open dialog starts in the examples folder: it has listed the files by the time a path
    // into it is typed, so its name completion lists them while the path is typed.
    if (!desktop.startProgram(programPath, arguments, examplePath("")))
        return false;
    const auto found = desktop.waitForWindow(
        [](const XWindow& w) { return !w.popup && w.title == QLatin1String("Kvadrilon"); },
        slowLimit, QStringLiteral("the window \"Kvadrilon\""));
    if (!found || !desktop.waitForFocus(found->id, quickLimit, QStringLiteral("the main window")))
        return false;
    mainWindow = *found;
    std::optional<QImage> screen;
    // The window may still move while it starts (a task file places it at the screen's top):
    // the picture is looked for where the window is now.
    const bool shown = Desktop::poll(quickLimit, [&] {
        if (const auto windows = desktop.programWindows())
            for (const XWindow& w : *windows)
                if (w.id == mainWindow.id)
                    mainWindow = w;
        screen = desktop.screenshot();
        const auto area = screen ? findPicture(*screen, mainWindow.client) : std::nullopt;
        pictureArea = area.value_or(QRect());
        return area.has_value();
    });
    if (!shown)
        return desktop.fail(QStringLiteral("no picture (a white frame of %1x%2) in %3 within %4 ms")
                                .arg(pictureSize.width())
                                .arg(pictureSize.height())
                                .arg(mainWindow.describe())
                                .arg(quickLimit.count()));
    emptyPanel = screen->copy(panelG1());
    return true;
}

QPoint ProgramWindow::fileMenu() const {
    return mainWindow.client.topLeft() + fileTitleInWindow;
}

QPoint ProgramWindow::toolButton1() const {
    return pictureArea.topLeft() - pictureInClient + toolButton1Centre;
}

QRect ProgramWindow::panelG1() const {
    return {pictureArea.topLeft() - pictureInClient + sidePanelInClient + g1InSidePanel, g1Size};
}

QPoint ProgramWindow::fieldEdx() const {
    return panelG1().topLeft() + edxCentre;
}

QPoint ProgramWindow::applyButton() const {
    return panelG1().topLeft() + applyCentre;
}

QPoint openButton(const XWindow& dialog) {
    return lowerRightCorner(dialog) + openFromCorner;
}

QPoint cancelButton(const XWindow& dialog) {
    return lowerRightCorner(dialog) + cancelFromCorner;
}

bool ProgramWindow::findAgain() {
    const auto windows = desktop.programWindows();
    if (!windows)
        return false;
    const auto found = std::find_if(windows->begin(), windows->end(),
                                    [&](const XWindow& w) { return w.id == mainWindow.id; });
    if (found == windows->end())
        return desktop.fail(QStringLiteral("the main window has gone"));
    mainWindow = *found;
    const auto screen = desktop.screenshot();
    const auto area = screen ? findPicture(*screen, mainWindow.client) : std::nullopt;
    if (!area)
        return desktop.fail(QStringLiteral("no picture in %1").arg(mainWindow.describe()));
    pictureArea = *area;
    return true;
}

std::optional<QImage> ProgramWindow::pictureNow() {
    // The main window moves when the Steps window first shows beside it; the picture with it.
    if (const auto windows = desktop.programWindows())
        for (const XWindow& w : *windows)
            if (w.id == mainWindow.id) {
                pictureArea.translate(w.client.topLeft() - mainWindow.client.topLeft());
                mainWindow = w;
            }
    const auto screen = desktop.screenshot();
    if (!screen)
        return std::nullopt;
    return screen->copy(pictureArea);
}

bool ProgramWindow::waitForPicture(const std::function<bool(const QImage&)>& wanted, QImage& seen,
                                   const QString& what) {
    const bool shown = Desktop::poll(quickLimit, [&] {
        const auto picture = pictureNow();
        if (picture)
            seen = *picture;
        return picture && wanted(*picture);
    });
    return shown || desktop.fail(QStringLiteral("the picture did not show %1 within %2 ms")
                                     .arg(what)
                                     .arg(quickLimit.count()));
}

bool ProgramWindow::waitForPanelG1() {
    // The caption, the labels, the fields and the button: far more than a few stray pixels.
    constexpr qsizetype drawn = 200;
    qsizetype changed = 0;
    const bool shown = Desktop::poll(quickLimit, [&] {
        const auto screen = desktop.screenshot();
        changed = screen ? differingPixels(screen->copy(panelG1()), emptyPanel) : 0;
        return changed > drawn;
    });
    return shown || desktop.fail(QStringLiteral("panel g1 did not show within %1 ms (%2 pixels "
                                                "of its area changed)")
                                     .arg(quickLimit.count())
                                     .arg(changed));
}

std::optional<XWindow> ProgramWindow::waitForFileMenu() {
    // The menu drops from its title; no other popup of the program reaches up there.
    const QPoint belowTitle = fileMenu() + QPoint(0, 16);
    return desktop.waitForWindow(
        [belowTitle](const XWindow& w) { return w.popup && w.client.contains(belowTitle); },
        quickLimit, QStringLiteral("the File menu"));
}

std::optional<QList<XWindow>> ProgramWindow::otherWindows() {
    auto windows = desktop.programWindows();
    if (windows)
        windows->removeIf([this](const XWindow& w) { return w.id == mainWindow.id; });
    return windows;
}

bool ProgramWindow::waitUntilAlone(milliseconds limit) {
    QStringList others;
    const bool alone = Desktop::poll(limit, [&] {
        const auto windows = otherWindows();
        others.clear();
        for (const XWindow& w : windows.value_or(QList<XWindow>()))
            others.append(w.describe());
        return windows && windows->isEmpty();
    });
    return alone || desktop.fail(QStringLiteral("after %1 ms still on the screen besides the main "
                                                "window: %2")
                                     .arg(limit.count())
                                     .arg(others.join(QStringLiteral("; "))));
}

std::optional<XWindow> ProgramWindow::openDialog() {
    if (!desktop.waitForFocus(mainWindow.id, quickLimit, QStringLiteral("the main window")) ||
        !desktop.keys({QStringLiteral("alt+f")}) || !waitForFileMenu() ||
        !desktop.keys({QStringLiteral("o")}))
        return std::nullopt;
    auto dialog = desktop.waitForWindow(
        [](const XWindow& w) { return !w.popup && w.title == QLatin1String("Open"); }, slowLimit,
        QStringLiteral("the open dialog"));
    if (!dialog || !desktop.waitForFocus(dialog->id, quickLimit, QStringLiteral("the open dialog")))
        return std::nullopt;
    return dialog;
}

bool ProgramWindow::closeFile() {
    return desktop.waitForFocus(mainWindow.id, quickLimit, QStringLiteral("the main window")) &&
           desktop.keys({QStringLiteral("alt+f")}) && waitForFileMenu() &&
           desktop.keys({QStringLiteral("c")}) && waitUntilAlone(quickLimit);
}

bool ProgramWindow::typePath(const QString& path) {
    // As a user does, the next key waits until the dialog has shown what the typing brought up.
    return desktop.keys({QStringLiteral("ctrl+a")}) && desktop.type(path) &&
           desktop.waitUntilStill(quickLimit);
}

bool ProgramWindow::typeCompletedPath(const QString& path) {
    if (!typePath(path))
        return false;
    // Not every build lists completions; the list is waited for, never required. Under load it
    // comes late, and a click on a button of the dialog while it shows only closes the list.
    const auto list = desktop.waitForWindow([](const XWindow& w) { return w.popup; }, 5s,
                                            QStringLiteral("the name completion"));
    return !list || desktop.waitUntilStill(quickLimit);
}

bool ProgramWindow::load(const QString& path) {
    const auto dialog = openDialog();
    if (!dialog || !typeCompletedPath(path) || !desktop.keys({QStringLiteral("Return")}) ||
        !desktop.waitUntilUnmapped(dialog->id, quickLimit, QStringLiteral("the open dialog")))
        return false;
    const auto others = otherWindows();
    if (!others)
        return false;
    if (!others->isEmpty() && !desktop.keys({QStringLiteral("Escape")}))
        return false;
    return waitUntilAlone(quickLimit);
}

std::optional<XWindow> ProgramWindow::messageFor(const QString& path) {
    const auto dialog = openDialog();
    if (!dialog || !typePath(path) || !desktop.keys({QStringLiteral("Return")}) ||
        !desktop.waitUntilUnmapped(dialog->id, quickLimit, QStringLiteral("the open dialog")))
        return std::nullopt;
    const auto box = desktop.waitForWindow(
        [this](const XWindow& w) { return !w.popup && w.id != mainWindow.id; }, quickLimit,
        QStringLiteral("a message box"));
    const auto windows = box ? desktop.waitUntilStill(quickLimit) : std::nullopt;
    if (!windows)
        return std::nullopt;
    for (const XWindow& w : *windows)
        if (w.id == box->id)
            return w;
    desktop.fail(QStringLiteral("the message box went away by itself"));
    return std::nullopt;
}

bool ProgramWindow::dismiss(const XWindow& box) {
    return desktop.waitForFocus(box.id, quickLimit, QStringLiteral("the message box")) &&
           desktop.keys({QStringLiteral("Return")}) &&
           desktop.waitUntilUnmapped(box.id, quickLimit, QStringLiteral("the message box"));
}

std::optional<XWindow> ProgramWindow::dismissedMessageFor(const QString& path) {
    const std::optional<XWindow> box = messageFor(path);
    if (!box || !dismiss(*box))
        return std::nullopt;
    return box;
}

std::optional<qsizetype> ProgramWindow::captionInk(const XWindow& focused) {
    // The title bar's icon at its left end and its three buttons at its right.
    constexpr int iconRoom = 22;
    constexpr int buttonsRoom = 56;
    if (!desktop.waitForFocus(focused.id, quickLimit, QStringLiteral("the window")))
        return std::nullopt;
    const QRect outer = focused.outer();
    const QRect label(QPoint(outer.left() + iconRoom, outer.top()),
                      QPoint(outer.right() - buttonsRoom, focused.client.top() - 1));
    const auto screen = desktop.screenshot();
    if (!screen)
        return std::nullopt;
    return lightPixels(screen->copy(label));
}

bool ProgramWindow::openTheCube(QImage& seen) {
    return load(examplePath("cube.asc")) &&
           waitForPicture(showsTheCube, seen, QStringLiteral("the cube"));
}
