// Desktop: a private X server with a window manager, one program running on it, and a user's
// hands and eyes - xdotool presses real keys and clicks, screenshots of the whole screen show what
// the user sees. Every wait is bounded; whatever fails leaves its account in failure().
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QMargins>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <optional>

using namespace std::chrono_literals;
using std::chrono::milliseconds;

// Bounds on waits. What the program does at once shows within quickLimit even on a loaded
// machine; starting the program and building its open dialog take longer.
inline constexpr milliseconds quickLimit = 10s;
inline constexpr milliseconds slowLimit = 20s;

// A mapped top-level window of the program as the X server sees it.
struct XWindow {
    quint32 id = 0;
    QString title;
    // The program's own area, in screen coordinates.
    QRect client;
    // What the window manager's frame adds around the client area.
    QMargins frame;
    // A popup (menu, completion list, tooltip) that the window manager does not manage.
    bool popup = false;

    QRect outer() const { return client.marginsAdded(frame); }
    bool operator==(const XWindow&) const = default;
    QString describe() const;
};

class Desktop {
public:
    static constexpr QSize screenSize{1024, 768};

    // A desktop whose screen has the given size.
    explicit Desktop(QSize screen = screenSize);
    // Ends the program, the window manager and the server, in that order.
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // Starts the server on a free display and the window manager, and waits until the window
    // manager manages windows.
    bool start();
    // Starts the program in folder on the display with Qt's X11 platform.
    bool startProgram(const QString& path, const QStringList& arguments, const QString& folder);

    // The reason the last call that returned false or nothing failed.
    const QString& failure() const { return lastFailure; }
    // Records reason as the failure; returns false.
    bool fail(const QString& reason);

    // The program's mapped windows, the main one included.
    std::optional<QList<XWindow>> programWindows();
    // Waits until a mapped window of the program is wanted; returns it.
    std::optional<XWindow> waitForWindow(const std::function<bool(const XWindow&)>& wanted,
                                         milliseconds limit, const QString& what);
    bool waitUntilUnmapped(quint32 window, milliseconds limit, const QString& what);
    // Waits until the program has ended of itself with exit code 0.
    bool waitForProgramEnd(milliseconds limit);
    bool waitForFocus(quint32 window, milliseconds limit, const QString& what);
    // Waits until the program's windows have kept their number, places and sizes for a moment;
    // returns them then.
    std::optional<QList<XWindow>> waitUntilStill(milliseconds limit);

    // Key names as xdotool takes them, pressed one after another ("alt+f", "Tab", "Return").
    bool keys(const QStringList& names);
    bool type(const QString& text);
    // One left click at the point; the pointer then rests outside the program, where it raises no
    // tooltip.
    bool click(QPoint at);

    std::optional<QImage> screenshot();
    // What xprop says of one property of a window ("NAME(TYPE) = value").
    std::optional<QString> property(quint32 window, const QString& name);
    // The text on the clipboard, as xclip reads it.
    std::optional<QString> clipboardText();

    // Polls condition every few milliseconds until it holds or the time is up.
    static bool poll(milliseconds limit, const std::function<bool()>& condition);

    // Whether the program still runs, and where in the kernel it sleeps: a stuck program sleeps
    // in the same place every time.
    QString programState() const;

private:
    std::optional<QByteArray> xtool(const QString& tool, const QStringList& arguments,
                                    bool emptyWhenNotFound = false);
    std::optional<XWindow> window(quint32 id);

    QSize screen;
    QTemporaryDir runtimeDir;
    // The program's settings, a language chosen among them: a user's own never reach a test.
    QTemporaryDir configHome;
    QProcessEnvironment environment;
    QProcess server;
    QProcess windowManager;
    QProcess program;
    QString lastFailure;
};
