// ProgramWindow: the program on a Desktop as its user knows it - the main window with its fixed
// layout, the File menu, the open dialog, the message boxes and the picture. Places on the screen
// follow from where the picture is found and the layout around it.
#pragma once

#include "Desktop.h"

class ProgramWindow {
public:
    explicit ProgramWindow(Desktop& desktop) : desktop(desktop) {}

    // Starts the program and waits until its window has the focus and shows the picture.
    bool start(const QStringList& arguments = {});

    const XWindow& window() const { return mainWindow; }
    // Finds the main window and its picture again, once something has moved them.
    bool findAgain();
    QRect picture() const { return pictureArea; }
    QPoint fileMenu() const;
    QPoint toolButton1() const;
    QRect panelG1() const;
    QPoint fieldEdx() const;
    QPoint applyButton() const;

    // The picture as the screen shows it now, wherever the main window has moved.
    std::optional<QImage> pictureNow();
    // Polls the picture until it is wanted; seen keeps the last picture looked at.
    bool waitForPicture(const std::function<bool(const QImage&)>& wanted, QImage& seen,
                        const QString& what);
    bool waitForPanelG1();
    std::optional<XWindow> waitForFileMenu();
    // The program's mapped windows other than the main window.
    std::optional<QList<XWindow>> otherWindows();
    // Waits until the main window is the program's only mapped window.
    bool waitUntilAlone(milliseconds limit);

    // File > Open by the menu keys; the open dialog once it has the focus.
    std::optional<XWindow> openDialog();
    // File > Close by the menu keys.
    bool closeFile();
    // Types path into the dialog's name field in place of what it holds.
    bool typePath(const QString& path);
    // Types the path of an existing file and gives the name completion its time to list it, as
    // it does while a user types.
    bool typeCompletedPath(const QString& path);
    // File > Open of path, accepted by Enter. A popup left on the screen is closed with Escape,
    // so that the next click reaches the window.
    bool load(const QString& path);
    // File > Open of the sample cube, then the picture once it shows the cube.
    bool openTheCube(QImage& seen);
    // The message box that File > Open of path shows, once it has settled.
    std::optional<XWindow> messageFor(const QString& path);
    // Enter on the box, then waits until it has gone.
    bool dismiss(const XWindow& box);
    // The message box that File > Open of path shows, as it stood before it was dismissed.
    std::optional<XWindow> dismissedMessageFor(const QString& path);
    // How much of a caption the title bar of the focused window shows: the light pixels of its
    // text between the frame's icon and its buttons.
    std::optional<qsizetype> captionInk(const XWindow& focused);

private:
    Desktop& desktop;
    XWindow mainWindow;
    QRect pictureArea;
    // The side panel's g1 area while no parameter panel is shown.
    QImage emptyPanel;
};

// The open dialog's buttons.
QPoint openButton(const XWindow& dialog);
QPoint cancelButton(const XWindow& dialog);
