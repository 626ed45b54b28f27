// Desktop: the X server, the window manager, the program, and the X tools that drive and read them.
#include "Desktop.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <thread>

namespace {

// Pause between two checks in poll; with quickLimit of 10 s a wait makes at most about 200 checks,
// fewer when each check runs X tools.
constexpr milliseconds pollInterval = 50ms;
// No single X tool call takes longer unless the server itself is stuck.
constexpr milliseconds toolLimit = 10s;

// Asks the process to stop, waits up to 3 s, then kills it and waits up to 3 s more. It returns at
// once for a process that is not running, so the destructor may call it on processes that never
// started.
void end(QProcess& process) {
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

// The number after "label" in xwininfo's report, or nothing.
std::optional<int> field(const QString& report, const QString& label) {
    // The label is escaped, so its spaces and dashes match literally. The number may be negative,
    // as an absolute position of a window partly off the screen can be. Only the first match
    // counts: "Width: 640" gives 640.
    const QRegularExpression pattern(QRegularExpression::escape(label) +
                                     QStringLiteral(":\\s*(-?\\d+)"));
    const QRegularExpressionMatch match = pattern.match(report);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toInt();
}

// Left, right, top, bottom from "_NET_FRAME_EXTENTS(CARDINAL) = 1, 1, 20, 1"; none for a window
// the window manager does not frame.
QMargins frameExtents(const QString& report) {
    // Any report without the property, as for an unframed window, gives empty margins.
    const QRegularExpression pattern(
        QStringLiteral("_NET_FRAME_EXTENTS\\(CARDINAL\\) = (\\d+), (\\d+), (\\d+), (\\d+)"));
    const QRegularExpressionMatch match = pattern.match(report);
    if (!match.hasMatch())
        return {};
    // QMargins takes left, top, right, bottom, but the property lists left, right, top, bottom,
    // hence the order 1, 3, 2, 4. For "1, 1, 20, 1" this gives left 1, top 20, right 1, bottom 1.
    return {match.captured(1).toInt(), match.captured(3).toInt(), match.captured(2).toInt(),
            match.captured(4).toInt()};
}

// Everything between the first and the last quote on the property's line; an empty string when
// xprop reports no name.
QString windowName(const QString& report) {
    const QRegularExpression pattern(QStringLiteral("_NET_WM_NAME\\(UTF8_STRING\\) = \"(.*)\""));
    return pattern.match(report).captured(1);
}

} // namespace

// A one-line account for failure messages; an id of 4194305 shows as "window 0x400001".
QString XWindow::describe() const {
    return QStringLiteral("window 0x%1 \"%2\" %3x%4 at (%5,%6)%7")
        .arg(id, 0, 16)
        .arg(title)
        .arg(client.width())
        .arg(client.height())
        .arg(client.x())
        .arg(client.y())
        .arg(popup ? QStringLiteral(", a popup") : QString());
}

Desktop::Desktop(QSize screen)
    : screen(screen), environment(QProcessEnvironment::systemEnvironment()) {}

// The program goes first while its display still exists, and the server last.
Desktop::~Desktop() {
    end(program);
    end(windowManager);
    end(server);
}

// Returning false lets callers write "return fail(...)" or "ok || fail(...)". The reason replaces
// any earlier one, so failure() always holds the most recent account.
bool Desktop::fail(const QString& reason) {
    lastFailure = reason;
    return false;
}

bool Desktop::start() {
    if (!runtimeDir.isValid())
        return fail(QStringLiteral("no temporary folder: ") + runtimeDir.errorString());
    if (!configHome.isValid())
        return fail(QStringLiteral("no temporary folder: ") + configHome.errorString());
    // The server writes its display number to the given descriptor once it takes connections.
    server.setStandardErrorFile(QProcess::nullDevice());
    // "-displayfd 1" makes Xvfb pick a free display and print its number on standard output.
    // "-noreset" keeps the server from resetting as clients come and go. "-nolisten tcp" keeps it
    // off the network. Depth 24 at the requested size.
    server.start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                  QStringLiteral("-screen"), QStringLiteral("0"),
                  QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
                  QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    // Waits for a whole line, not just some bytes, so a number arriving in pieces is read
    // complete; each wait uses only the time that remains.
    QDeadlineTimer ready(quickLimit);
    while (!server.canReadLine()) {
        if (ready.hasExpired() || !server.waitForReadyRead(int(ready.remainingTime())))
            return fail(QStringLiteral("Xvfb gave no display number in time: ") +
                        server.errorString());
    }
    // A line "1\n" becomes ":1".
    const QString display = QStringLiteral(":") + QString::fromLatin1(server.readLine().trimmed());
    // This environment reaches the window manager, the program and every xtool call, so all of
    // them talk to this server only.
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());

    windowManager.setProcessEnvironment(environment);
    windowManager.setStandardOutputFile(QProcess::nullDevice());
    windowManager.setStandardErrorFile(QProcess::nullDevice());
    windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    // This only shows that openbox was launched; whether it manages windows yet is checked by the
    // poll below.
    if (!windowManager.waitForStarted(5000))
        return fail(QStringLiteral("openbox did not start: ") + windowManager.errorString());
    // The window manager names its check window on the root window once it manages windows.
    const bool managing = poll(quickLimit, [this] {
        const auto report =
            xtool(QStringLiteral("xprop"),
                  {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
        return report && report->contains("window id");
    });
    return managing || fail(QStringLiteral("openbox did not manage %1 within %2 ms")
                                .arg(display)
                                .arg(quickLimit.count()));
}

bool Desktop::startProgram(const QString& path, const QStringList& arguments,
                           const QString& folder) {
    // A copy, so the Qt platform and settings folder reach only the program and not the X tools.
    QProcessEnvironment programEnvironment = environment;
    programEnvironment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    programEnvironment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome.path());
    program.setProcessEnvironment(programEnvironment);
    // The program's output and errors go straight to the test's own output.
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.setWorkingDirectory(folder);
    program.start(path, arguments);
    return program.waitForStarted(5000) ||
           fail(QStringLiteral("%1 did not start: %2").arg(path, program.errorString()));
}

// Each call runs one tool to completion in a fresh process on the private display and returns its
// standard output. On a timeout, a crash or a nonzero exit it returns nothing, with the reason in
// failure().
std::optional<QByteArray> Desktop::xtool(const QString& tool, const QStringList& arguments,
                                         bool emptyWhenNotFound) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(tool, arguments);
    // A tool still running after toolLimit is stopped so that it cannot outlive the call.
    if (!process.waitForFinished(int(toolLimit.count()))) {
        end(process);
        fail(QStringLiteral("%1 %2 did not finish within %3 ms")
                 .arg(tool, arguments.join(QLatin1Char(' ')))
                 .arg(toolLimit.count()));
        return std::nullopt;
    }
    // xdotool finds nothing with exit code 1 and no message; an X error also ends it with 1.
    const QByteArray errors = process.readAllStandardError();
    // Only exit code 1 with empty standard error counts as "found nothing", so an X error still
    // fails even for a search.
    if (emptyWhenNotFound && process.exitStatus() == QProcess::NormalExit &&
        process.exitCode() == 1 && errors.isEmpty())
        return QByteArray();
    // A crash and any nonzero exit code both fail; the tool's trimmed error output goes into the
    // message.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        fail(QStringLiteral("%1 %2 failed: %3")
                 .arg(tool, arguments.join(QLatin1Char(' ')),
                      QString::fromLocal8Bit(errors).trimmed()));
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

std::optional<QString> Desktop::property(quint32 window, const QString& name) {
    const auto report =
        xtool(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window), name});
    if (!report)
        return std::nullopt;
    return QString::fromUtf8(*report).trimmed();
}

std::optional<QString> Desktop::clipboardText() {
    const auto text =
        xtool(QStringLiteral("xclip"),
              {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o")});
    if (!text)
        return std::nullopt;
    return QString::fromUtf8(*text);
}

// Both tools must succeed, and all four geometry fields must be found. A window not reported as
// IsViewable is treated as absent, so programWindows lists only mapped windows.
std::optional<XWindow> Desktop::window(quint32 id) {
    const QString number = QString::number(id);
    const auto geometry = xtool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), number});
    const auto properties = xtool(QStringLiteral("xprop"),
                                  {QStringLiteral("-id"), number, QStringLiteral("_NET_WM_NAME"),
                                   QStringLiteral("_NET_FRAME_EXTENTS")});
    if (!geometry || !properties)
        return std::nullopt;
    const QString report = QString::fromUtf8(*geometry);
    const auto x = field(report, QStringLiteral("Absolute upper-left X"));
    const auto y = field(report, QStringLiteral("Absolute upper-left Y"));
    const auto width = field(report, QStringLiteral("Width"));
    const auto height = field(report, QStringLiteral("Height"));
    if (!x || !y || !width || !height || !report.contains(QLatin1String("IsViewable")))
        return std::nullopt;
    const QString props = QString::fromUtf8(*properties);
    XWindow found;
    found.id = id;
    found.title = windowName(props);
    // The absolute position puts client in screen coordinates, which outer() and click points
    // need.
    found.client = QRect(*x, *y, *width, *height);
    found.frame = frameExtents(props);
    // An override-redirect window is one openbox does not frame or manage, such as a menu or a
    // tooltip.
    found.popup = report.contains(QLatin1String("Override Redirect State: yes"));
    return found;
}

// A program that is not running fails here with programState, not with an empty list. That keeps
// waitUntilUnmapped from mistaking an ended program for a closed window.
std::optional<QList<XWindow>> Desktop::programWindows() {
    if (program.state() != QProcess::Running) {
        fail(programState());
        return std::nullopt;
    }
    // The last argument makes "no window for this pid" an empty list rather than a failure.
    const auto ids = xtool(QStringLiteral("xdotool"),
                           {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                            QStringLiteral("--pid"), QString::number(program.processId())},
                           true);
    if (!ids)
        return std::nullopt;
    QList<XWindow> windows;
    // xdotool prints one decimal window id per line; blank lines, such as the one after the last
    // newline, are skipped.
    for (const QByteArray& line : ids->split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        // A window that went away since the search is simply not there.
        if (const auto found = window(line.trimmed().toUInt()))
            windows.append(*found);
    }
    return windows;
}

std::optional<XWindow> Desktop::waitForWindow(const std::function<bool(const XWindow&)>& wanted,
                                              milliseconds limit, const QString& what) {
    std::optional<XWindow> found;
    QStringList seen;
    // The first window that wanted accepts wins, in xdotool's order. A round whose listing fails
    // simply counts as not yet.
    poll(limit, [&] {
        const auto windows = programWindows();
        if (!windows)
            return false;
        // Cleared each round, so the failure message shows the windows of the last successful
        // listing only.
        seen.clear();
        for (const XWindow& candidate : *windows) {
            seen.append(candidate.describe());
            if (wanted(candidate)) {
                found = candidate;
                return true;
            }
        }
        return false;
    });
    if (!found)
        fail(QStringLiteral("%1 did not appear within %2 ms; mapped: %3; %4")
                 .arg(what)
                 .arg(limit.count())
                 .arg(seen.isEmpty() ? QStringLiteral("nothing") : seen.join(QStringLiteral("; ")))
                 .arg(programState()));
    return found;
}

bool Desktop::waitUntilUnmapped(quint32 id, milliseconds limit, const QString& what) {
    // Gone means a successful listing without the id. An ended program makes the listing fail, so
    // it never counts as the window closing.
    const bool gone = poll(limit, [&] {
        const auto windows = programWindows();
        return windows && std::none_of(windows->begin(), windows->end(),
                                       [id](const XWindow& w) { return w.id == id; });
    });
    return gone || fail(QStringLiteral("%1 is still on the screen after %2 ms")
                            .arg(what)
                            .arg(limit.count()));
}

bool Desktop::waitForFocus(quint32 id, milliseconds limit, const QString& what) {
    QByteArray focused;
    const bool has = poll(limit, [&] {
        const auto answer = xtool(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
        // A failed call leaves an empty answer, which reads as 0 and so never equals a real window
        // id. The last answer is kept for the failure message.
        focused = answer.value_or(QByteArray()).trimmed();
        return focused.toUInt() == id;
    });
    return has || fail(QStringLiteral("%1 did not get the keyboard focus within %2 ms (it is on "
                                      "window 0x%3)")
                           .arg(what)
                           .arg(limit.count())
                           .arg(focused.toUInt(), 0, 16));
}

std::optional<QList<XWindow>> Desktop::waitUntilStill(milliseconds limit) {
    // Seven equal listings in a row, so at least six poll intervals of 50 ms plus the tool time.
    constexpr int steadyPolls = 6;
    std::optional<QList<XWindow>> last;
    int steady = 0;
    QStringList changes;
    const bool still = poll(limit, [&] {
        const auto now = programWindows();
        // A failed listing leaves both the count and the last list as they were.
        if (!now)
            return false;
        // The defaulted comparison covers every field, so a changed title or frame also restarts
        // the count. For example, rounds reading A, B, B give 0, 0, 1. Each restart records the
        // new list in changes for the message.
        steady = last && *now == *last ? steady + 1 : 0;
        if (steady == 0) {
            QStringList shown;
            for (const XWindow& w : *now)
                shown.append(w.describe());
            changes.append(shown.join(QStringLiteral("; ")));
        }
        last = now;
        return steady >= steadyPolls;
    });
    if (!still) {
        fail(QStringLiteral("the program's windows did not keep still for %1 ms: %2")
                 .arg(limit.count())
                 .arg(changes.join(QStringLiteral(", then "))));
        return std::nullopt;
    }
    return last;
}

bool Desktop::keys(const QStringList& names) {
    // Each name becomes its own argument after "key", and xdotool presses them in order.
    return xtool(QStringLiteral("xdotool"), QStringList{QStringLiteral("key")} + names).has_value();
}

bool Desktop::type(const QString& text) {
    return xtool(QStringLiteral("xdotool"),
                 {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("2"), text})
        .has_value();
}

bool Desktop::click(QPoint at) {
    // A corner of the screen that no window of the program covers.
    const QPoint restingPointer(screen.width() - 1, screen.height() - 1);
    // One xdotool run moves the pointer, clicks button 1 and moves away again. Each "--sync" waits
    // until the pointer has arrived before the next step.
    return xtool(QStringLiteral("xdotool"),
                 {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                  QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1"),
                  QStringLiteral("mousemove"), QStringLiteral("--sync"),
                  QString::number(restingPointer.x()), QString::number(restingPointer.y())})
        .has_value();
}

std::optional<QImage> Desktop::screenshot() {
    const auto png =
        xtool(QStringLiteral("import"),
              {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
    if (!png)
        return std::nullopt;
    QImage image = QImage::fromData(*png, "PNG");
    // Data that does not decode gives a null image, whose size also differs from screen, so it
    // fails here as well.
    if (image.size() != screen) {
        fail(QStringLiteral("the screenshot is not a %1x%2 picture")
                 .arg(screen.width())
                 .arg(screen.height()));
        return std::nullopt;
    }
    // One fixed format, so images from different calls compare pixel by pixel.
    return image.convertToFormat(QImage::Format_RGB32);
}

bool Desktop::poll(milliseconds limit, const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(limit);
    // The condition runs before the deadline is checked: it is tried at least once even with a
    // zero limit, and a true answer returns without sleeping. A slow condition can overrun the
    // limit by its own duration plus one interval.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        std::this_thread::sleep_for(pollInterval);
    }
    return true;
}

bool Desktop::waitForProgramEnd(milliseconds limit) {
    // Waits only for a program still running. After that, success needs a normal exit with code 0;
    // a crash or any other code fails with programState.
    if (program.state() == QProcess::Running &&
        !program.waitForFinished(static_cast<int>(limit.count())))
        return fail(QStringLiteral("the program still runs after %1 ms").arg(limit.count()));
    return program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0
               ? true
               : fail(programState());
}

QString Desktop::programState() const {
    // An ended program is told apart as crashed or exited, with its exit code.
    if (program.state() != QProcess::Running)
        return program.exitStatus() == QProcess::CrashExit
                   ? QStringLiteral("the program has crashed")
                   : QStringLiteral("the program has ended with exit code %1")
                         .arg(program.exitCode());
    // /proc/<pid>/wchan names the kernel function in which a Linux process sleeps. When it cannot
    // be read, the account leaves that out.
    QFile wchan(QStringLiteral("/proc/%1/wchan").arg(program.processId()));
    if (!wchan.open(QIODevice::ReadOnly))
        return QStringLiteral("the program runs");
    return QStringLiteral("the program runs, asleep in %1")
        .arg(QString::fromLatin1(wchan.readAll()));
}
