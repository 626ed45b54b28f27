// TaskActions: the Task menu's commands, the task's window and the Check and Hint keys.
#include "windows/task/TaskActions.h"

#include "export/SaveFile.h"
#include "platform/Exceptions.h"
#include "platform/qt/FileDialog.h"
#include "platform/qt/TApplication.h"
#include "task/AnswerFile.h"
#include "task/TaskFile.h"
#include "windows/WindowArranger.h"
#include "windows/task/SaveTaskDialog.h"
#include "windows/task/TaskPanel.h"

#include <QAction>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>
#include <optional>
#include <utility>

using namespace kv;

namespace {

QString displayedPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string filePath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

} // namespace

TaskActions::TaskActions(Lesson& lesson, FileDialogs& dialogs, WindowArranger& arranger,
                         QWidget& main, const Menu& menu, QList<QAction*> menuKeys,
                         std::function<int()> selectedPoint)
    : lesson(lesson), dialogs(dialogs), arranger(arranger), main(main), menu(menu),
      menuKeys(std::move(menuKeys)), selectedPoint(std::move(selectedPoint)) {
    lesson.addWatcher(*this);
    const std::pair<QAction*, void (TaskActions::*)()> items[] = {
        {menu.openTask, &TaskActions::openTaskClick},
        {menu.saveAsTask, &TaskActions::saveAsTask},
        {menu.saveAnswer, &TaskActions::saveAnswer},
        {menu.closeTask, &TaskActions::closeTask}};
    for (const auto& [item, command] : items)
        connect(item, &QAction::triggered, this, command);
    setKeys();
}

TaskActions::~TaskActions() {
    lesson.removeWatcher(*this);
}

// Check and Hint from the main window and the task's window both, while a task is open.
void TaskActions::setKeys() {
    const std::pair<QKeySequence, void (TaskPanel::*)()> keys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Return), &TaskPanel::check},
        {QKeySequence(Qt::CTRL | Qt::Key_H), &TaskPanel::hint}};
    for (const auto& [sequence, press] : keys) {
        auto* key = new QShortcut(sequence, &main);
        key->setContext(Qt::ApplicationShortcut);
        connect(key, &QShortcut::activated, this, [this, press] {
            if (panel && lesson.task())
                (panel.get()->*press)();
        });
    }
}

bool TaskActions::isTaskFile(const std::string& path) {
    return displayedPath(path).endsWith(QLatin1String(".ktask"), Qt::CaseInsensitive);
}

void TaskActions::openTaskClick() {
    const QString path =
        dialogs.ask(main, {FileKind::Task, tr("Open Task"), {taskFileFilter()}, false});
    if (!path.isEmpty())
        openTask(filePath(path));
}

void TaskActions::openTask(const std::string& path) {
    const QString shown = displayedPath(path);
    try {
        const Task task = readTaskFile(path);
        dialogs.remember(FileKind::Task, shown);
        lesson.openTask(task, path);
    } catch (const ETaskFileError& error) {
        showMessageBox(
            Application->Title(),
            tr("%1: %2; no task was opened.").arg(shown, QString::fromUtf8(error.what())), true);
    } catch (const EStreamError&) {
        showMessageBox(Application->Title(), tr("%1 is not available.").arg(shown), true);
    }
}

void TaskActions::saveAsTask() {
    const std::optional<SavedTask> saved = saveWorkAsTask(main, lesson, selectedPoint(), dialogs);
    if (!saved)
        return;
    dialogs.remember(FileKind::Task, saved->path);
    if (saved->open)
        openTask(filePath(saved->path));
}

// Never over the task itself.
void TaskActions::saveAnswer() {
    const TaskSession* open = lesson.task();
    if (!open)
        return;
    const QFileInfo taskFile(displayedPath(open->path()));
    const QString path =
        dialogs.ask(main, {FileKind::Task,
                           tr("Save Answer"),
                           {tr("Kvadrilon steps (*.ksteps)")},
                           true,
                           taskFile.absoluteDir().filePath(taskFile.completeBaseName() +
                                                           QStringLiteral("-answer.ksteps"))});
    if (path.isEmpty())
        return;
    const QByteArray text = QByteArray::fromStdString(answerStepsText(
        answerHeader(filePath(taskFile.fileName()), open->task().title, open->hintsUsed()),
        lesson.taskSteps()));
    try {
        refuseOutputOverInput(path, {FilePath::fromBytes(QByteArray::fromStdString(open->path()))});
        saveFile(path, [&](QIODevice& file) { return file.write(text) == text.size(); });
        dialogs.remember(FileKind::Task, path);
        panel->showSaved(path);
    } catch (const Exception& error) {
        showMessageBox(Application->Title(), QString::fromUtf8(error.what()), true);
    }
}

void TaskActions::closeTask() {
    lesson.closeTask();
}

void TaskActions::lessonChanged(LessonChange change) {
    menu.saveAnswer->setEnabled(lesson.task() != nullptr);
    menu.closeTask->setEnabled(lesson.task() != nullptr);
    if (change == LessonChange::TaskOpened)
        showPanel();
}

void TaskActions::showPanel() {
    if (!panel) {
        panel = std::make_unique<TaskPanel>(lesson);
        panel->addActions(menuKeys);
    }
    arranger.showTask(*panel);
}
