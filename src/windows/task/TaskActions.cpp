// TaskActions: the Task menu's commands, the task's window, the question before work is lost, the
// set worked in order and the Check, Hint, Previous and Next keys.
#include "windows/task/TaskActions.h"

#include "export/SaveFile.h"
#include "platform/Exceptions.h"
#include "platform/qt/FileDialog.h"
#include "platform/qt/TApplication.h"
#include "task/TaskFile.h"
#include "windows/task/SaveTaskDialog.h"
#include "windows/task/TaskPanel.h"

#include <QAction>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QInputDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QSettings>
#include <QShortcut>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <utility>

using namespace kv;

namespace {

// decodeName and encodeName (in filePath) convert between the core's byte paths and displayed
// text, one the reverse of the other.
QString displayedPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string filePath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// Steps done since the task opened, or an entry typed.
bool holdsWork(const Lesson& lesson) {
    // The caller must have a task open, since this dereferences lesson.task(); mayEndTask checks
    // that first.
    const TaskSession& open = *lesson.task();
    return !lesson.taskSteps().empty() ||
           std::ranges::any_of(open.typed(),
                               [](const std::string& entry) { return !entry.empty(); });
}

// The learner's name, asked with the one given last offered and kept for the next set; empty when
// cancelled.
QString askLearner(QWidget& parent) {
    // The learner's name is kept under the "learner" key. It is stored only when given and not
    // blank after trimming; a blank name given with OK also returns empty.
    QSettings settings(QStringLiteral("Kvadrilon"), QStringLiteral("Kvadrilon"));
    const QString last = settings.value(QStringLiteral("learner")).toString();
    bool given = false;
    const QString name =
        QInputDialog::getText(&parent, TaskActions::tr("Your name"), TaskActions::tr("Your name:"),
                              QLineEdit::Normal, last, &given)
            .trimmed();
    if (given && !name.isEmpty())
        settings.setValue(QStringLiteral("learner"), name);
    return given ? name : QString();
}

void showError(const Exception& error) {
    showMessageBox(Application->Title(), QString::fromUtf8(error.what()), true);
}

} // namespace

TaskActions::TaskActions(Lesson& lesson, FileDialogs& dialogs,
                         std::function<void(TaskPanel&)> placeTask, QWidget& main, const Menu& menu,
                         QList<QAction*> menuKeys, std::function<int()> selectedPoint)
    : lesson(lesson), dialogs(dialogs), placeTask(std::move(placeTask)), main(main), menu(menu),
      menuKeys(std::move(menuKeys)), selectedPoint(std::move(selectedPoint)) {
    // The destructor removes this watcher again.
    lesson.addWatcher(*this);
    const std::pair<QAction*, void (TaskActions::*)()> items[] = {
        {menu.openTask, &TaskActions::openTaskClick}, {menu.saveAsTask, &TaskActions::saveAsTask},
        {menu.showTask, &TaskActions::showTaskClick}, {menu.closeTask, &TaskActions::closeTask},
        {menu.openSet, &TaskActions::openSetClick},   {menu.handIn, &TaskActions::handIn}};
    for (const auto& [item, command] : items)
        connect(item, &QAction::triggered, this, command);
    // saveAnswer returns a bool, so a lambda connects it and drops the result.
    connect(menu.saveAnswer, &QAction::triggered, this, [this] { saveAnswer(); });
    setKeys();
}

TaskActions::~TaskActions() {
    lesson.removeWatcher(*this);
}

// Check and Hint from every window, while a task is open; the task's window is shown first, so
// that no hint is counted unseen.
void TaskActions::setKeys() {
    const std::pair<QKeySequence, void (TaskPanel::*)()> keys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Return), &TaskPanel::check},
        {QKeySequence(Qt::CTRL | Qt::Key_H), &TaskPanel::hint}};
    for (const auto& [sequence, press] : keys) {
        auto* key = new QShortcut(sequence, &main);
        key->setContext(Qt::ApplicationShortcut);
        // showTask makes the panel if it does not exist yet, so panel is set before the check or
        // hint runs.
        connect(key, &QShortcut::activated, this, [this, press] {
            if (!lesson.task())
                return;
            showTask();
            (panel.get()->*press)();
        });
    }
    const std::pair<QKeySequence, void (TaskSet::*)()> moves[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), &TaskSet::previous},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), &TaskSet::next}};
    for (const auto& [sequence, move] : moves) {
        auto* key = new QShortcut(sequence, &main);
        key->setContext(Qt::ApplicationShortcut);
        connect(key, &QShortcut::activated, this,
                [this, move] { goTo([move](TaskSet& tasks) { (tasks.*move)(); }); });
    }
}

bool TaskActions::isFolder(const std::string& path) {
    return QFileInfo(displayedPath(path)).isDir();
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
        // The file is read before any question about losing work, so an unreadable file leaves the
        // open task as it was. Other exception kinds pass on to the caller.
        const Task task = readTaskFile(path);
        if (!mayEndTask())
            return;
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

// A set's task keeps its work in its answer as it goes.
bool TaskActions::mayEndTask() {
    // No question is asked when no task is open, when it holds no work, or inside a set. An answer
    // equal to the last one saved is not asked about either. If answerText fails, the question is
    // still asked.
    if (!lesson.task() || !holdsWork(lesson) || set)
        return true;
    try {
        if (lesson.answerText() == savedAnswer)
            return true;
    } catch (const EInvalidOp&) {
    }
    const auto answer = QMessageBox::question(
        &main, Application->Title(),
        tr("The answer to the task “%1” is not saved. Save it before the task ends?")
            .arg(QString::fromStdString(lesson.task()->task().title)),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    // Save ends the task only if the answer was really saved; Cancel, or a cancelled or failed
    // save, keeps the task open.
    if (answer == QMessageBox::Save)
        return saveAnswer();
    return answer == QMessageBox::Discard;
}

// Never over the task itself. An answer that cannot be written is said before any file is asked.
bool TaskActions::saveAnswer() {
    const TaskSession* open = lesson.task();
    if (!open)
        return false;
    std::string answer;
    try {
        answer = lesson.answerText();
    } catch (const EInvalidOp& error) {
        showMessageBox(Application->Title(), QString::fromUtf8(error.what()), true);
        return false;
    }
    const QByteArray text = QByteArray::fromStdString(answer);
    // A typed answer is numbers, which no steps file holds.
    const bool steps = open->task().goal == TaskGoal::Pose;
    const QString filter =
        steps ? tr("Kvadrilon steps (*.ksteps)") : tr("Kvadrilon answer (*.txt)");
    // The name offered sits beside the task file. For cube.ktask it starts "cube-answer." followed
    // by the filter's suffix.
    const QFileInfo taskFile(displayedPath(open->path()));
    const QString path = dialogs.ask(
        main, {FileKind::Task,
               tr("Save Answer"),
               {filter},
               true,
               taskFile.absoluteDir().filePath(taskFile.completeBaseName() +
                                               QStringLiteral("-answer.") + suffixOf(filter))});
    if (path.isEmpty())
        return false;
    try {
        refuseOutputOverInput(path, {FilePath::fromBytes(QByteArray::fromStdString(open->path()))});
        saveFile(path, [&](QIODevice& file) { return file.write(text) == text.size(); });
    } catch (const Exception& error) {
        showMessageBox(Application->Title(), QString::fromUtf8(error.what()), true);
        return false;
    }
    // Remembering the text saved stops mayEndTask from asking again until the answer changes.
    savedAnswer = answer;
    dialogs.remember(FileKind::Task, path);
    panel->showSaved(path);
    return true;
}

void TaskActions::showTask() {
    if (!lesson.task())
        return;
    showTaskWindow();
    panel->raise();
}

void TaskActions::showTaskClick() {
    if (!lesson.task())
        return;
    showTask();
    panel->activateWindow();
    // The answer's first field, where there is one, rather than the first button.
    if (auto* answer = panel->findChild<QWidget*>(QStringLiteral("taskAnswer")))
        if (auto* first = answer->findChild<QLineEdit*>())
            first->setFocus(Qt::ShortcutFocusReason);
}

void TaskActions::closeTask() {
    lesson.closeTask();
}

void TaskActions::openSetClick() {
    const QString path = dialogs.askTaskFolder(main, tr("Open Set"));
    if (!path.isEmpty())
        openSet(filePath(path));
}

void TaskActions::openSet(const std::string& path) {
    if (!mayEndTask())
        return;
    const QString learner = askLearner(main);
    if (learner.isEmpty())
        return;
    try {
        const std::string name = learner.toStdString();
        // The new set is built before the old one ends, so a set that fails to open leaves the
        // current set in place.
        auto opened =
            std::make_unique<TaskSet>(lesson, path, name, TaskSet::answersFolderFor(path, name));
        endSet();
        set = std::move(opened);
    } catch (const Exception& error) {
        showError(error);
        return;
    }
    dialogs.remember(FileKind::Task, displayedPath(path));
    // A set opens at its first task.
    goTo([](TaskSet& tasks) { tasks.go(0); });
}

void TaskActions::goTo(const std::function<void(TaskSet&)>& move) {
    if (!set)
        return;
    try {
        // While going is true, the lesson changes caused by the move neither end the set in
        // followSet nor keep work in keepWork. The rollback restores going even when the move
        // throws.
        const QScopedValueRollback<bool> opening(going, true);
        move(*set);
    } catch (const Exception& error) {
        showError(error);
    }
    // A current task that could not be read is reported with its file name and the reason.
    if (const auto at = set->current(); at && !set->tasks()[*at].task)
        showMessageBox(Application->Title(),
                       tr("%1: %2").arg(QString::fromStdString(set->tasks()[*at].fileName),
                                        QString::fromUtf8(set->tasks()[*at].unreadable)),
                       true);
    if (panel)
        panel->showSet(set.get());
}

void TaskActions::keepWork() {
    // Work is kept only inside a set and not while goTo is moving.
    if (!set || going)
        return;
    try {
        set->keep();
    } catch (const Exception& error) {
        showError(error);
    }
    if (panel)
        panel->showSet(set.get());
}

void TaskActions::handIn() {
    if (!set)
        return;
    try {
        // handIn returns the path of the file the answers were handed in as, which the message
        // shows.
        const std::string zip = set->handIn();
        showMessageBox(Application->Title(),
                       tr("The answers are handed in as %1.").arg(displayedPath(zip)), false);
    } catch (const Exception& error) {
        showError(error);
    }
}

// A model, another task or a close that the set did not open ends it.
void TaskActions::followSet(LessonChange change) {
    // Opening or closing a model or a task ends the set, unless goTo itself caused the change.
    const bool elsewhere = change == LessonChange::Opened || change == LessonChange::Closed ||
                           change == LessonChange::TaskOpened || change == LessonChange::TaskClosed;
    if (set && !going && elsewhere)
        endSet();
}

void TaskActions::endSet() {
    set.reset();
    menu.handIn->setEnabled(false);
    if (panel)
        panel->showSet(nullptr);
}

void TaskActions::lessonChanged(LessonChange change) {
    // followSet runs first, so Hand In's state below reflects a set that may just have ended.
    followSet(change);
    menu.handIn->setEnabled(set != nullptr);
    for (QAction* item : {menu.saveAnswer, menu.showTask, menu.closeTask})
        item->setEnabled(lesson.task() != nullptr);
    if (change == LessonChange::Stepped || change == LessonChange::NoStep ||
        change == LessonChange::Restored)
        keepWork();
    if (change == LessonChange::TaskOpened) {
        // A new task starts with no saved answer, so any work in it counts as unsaved.
        savedAnswer.clear();
        showTaskWindow();
    }
}

void TaskActions::showTaskWindow() {
    // The panel is made once, on first need, and its signals are connected only then; every call
    // then refreshes its set and places it again.
    if (!panel) {
        panel = std::make_unique<TaskPanel>(lesson);
        panel->addActions(menuKeys);
        connect(panel.get(), &TaskPanel::worked, this, &TaskActions::keepWork);
        connect(panel.get(), &TaskPanel::picked, this,
                [this](int index) { goTo([index](TaskSet& tasks) { tasks.go(index); }); });
        connect(panel.get(), &TaskPanel::previous, this,
                [this] { goTo([](TaskSet& tasks) { tasks.previous(); }); });
        connect(panel.get(), &TaskPanel::next, this,
                [this] { goTo([](TaskSet& tasks) { tasks.next(); }); });
    }
    panel->showSet(set.get());
    placeTask(*panel);
}
