// WindowArranger: puts the Steps window and the task window where the arrangement
// (windows/Arrangement.h) says, once the window manager has framed the main window, whose frame
// the arrangement is reckoned from; again when that frame comes late, and the task window below
// the main window wherever its user moves it.
#pragma once

#include "windows/Arrangement.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <optional>

class QWidget;
class StepsWindow;
class TaskPanel;

class WindowArranger : public QObject {
    Q_OBJECT

public:
    explicit WindowArranger(QWidget& main);

    // steps, about to show for the first time, beside main.
    void placeSteps(StepsWindow& steps);
    // task below main, main at the top of the screen, and shown there.
    void showTask(TaskPanel& task);
    // views, about to show, in the room the other windows leave; sizes: the frames it wants and
    // may have at least.
    void showViews(QWidget& views, const WindowsOnScreen::Views& sizes);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What a placement places besides main: the Steps window beside it, the task window below.
    struct Request {
        bool steps = false;
        bool task = false;
        bool views = false;
    };

    // Places at once when main is framed; otherwise once it is, or once the wait is over.
    void ask(Request request);
    void place(Request request);
    // Main moved, was exposed or changed screens: a placement waiting for its frame is made, one
    // made before its frame came is made again, and otherwise the task window follows main.
    void mainChanged();
    void follow();
    void putTask(const WindowPlace& place, bool inColumn);
    void taskChanged();
    void watchMainWindow();
    WindowsOnScreen windowsNow(Request request) const;
    void fitTask(WindowsOnScreen& windows);

    QWidget& main;
    QPointer<StepsWindow> steps;
    QPointer<TaskPanel> task;
    QPointer<QWidget> views;
    WindowsOnScreen::Views viewsSizes;
    bool watchingMainWindow = false;
    std::optional<Request> waiting;
    QTimer waitLimit;
    // Within a placement, main's move is the placement's own.
    bool placing = false;
    // The last placement, whether main was framed when it was made, and where the task window went.
    Request placed;
    bool placedFramed = true;
    std::optional<WindowPlace> taskPlace;
    bool taskInColumn = false;
    // Whether the task window was placed before the window manager framed it, and is yet to be
    // placed again by its frame.
    bool settling = false;
    QTimer settleLimit;
};
