// TaskActions: the tasks' side of the windows - the Task menu's Open Task, Save as Task, Save
// Answer, Close Task, Open Set and Hand In, the task's window below the main window (made when a
// task first opens), and Check, Hint and a set's Previous and Next, whose keys work from every
// window while a task is open. It reads the task
// open in the lesson (session/TaskSession.h) and asks for its files through FileDialogs.
#pragma once

#include "session/Lesson.h"
#include "session/TaskSet.h"

#include <QList>
#include <QObject>
#include <functional>
#include <memory>
#include <string>

class FileDialogs;
class QAction;
class QWidget;
class TaskPanel;

class TaskActions : public QObject, private kv::LessonWatcher {
    Q_OBJECT

public:
    // The Task menu's items.
    struct Menu {
        QAction* openTask;
        QAction* saveAsTask;
        QAction* saveAnswer;
        QAction* showTask;
        QAction* closeTask;
        QAction* openSet;
        QAction* handIn;
    };

    // main: the window the dialogs and messages stand over and the Check and Hint keys belong to;
    // menuKeys: the menu's items with keys, which work from the task's window too; selectedPoint:
    // the number of the point Save as Task offers as the goal point, or 0; placeTask: places the
    // task's window beside the others and shows it.
    TaskActions(kv::Lesson& lesson, FileDialogs& dialogs, std::function<void(TaskPanel&)> placeTask,
                QWidget& main, const Menu& menu, QList<QAction*> menuKeys,
                std::function<int()> selectedPoint);
    ~TaskActions() override;

    // Whether path names a task file by its extension, in any case.
    static bool isTaskFile(const std::string& path);
    // Whether path names a folder, which opens as a set of tasks.
    static bool isFolder(const std::string& path);

    // Task > Open Task…: a task file chosen and opened.
    void openTaskClick();
    // The task file at path (in the bytes the file system knows it by) read and opened, or refused
    // with a message naming the file and line; opened once mayEndTask lets it.
    void openTask(const std::string& path);
    // Whether the task open, if any, may end: where it holds work since its answer was last saved
    // (steps done or entries typed), its user is asked to save the answer, to discard it or to
    // cancel; Save lets it end only once the answer is saved.
    bool mayEndTask();
    // Task > Save as Task…: the work since the model was opened, as a task file; a task saved to
    // be tried at once opens as Open Task opens it, read from its file.
    void saveAsTask();
    // Task > Save Answer…: the answer as the check reads it (Lesson::answerText) - the learner's
    // steps since the task opened as a steps file, or the typed numbers - beside the task and
    // named after it; whether it was saved.
    bool saveAnswer();
    // Task > Show Task: the task's window shown again, once its own close button hid it, and
    // active with its first answer field focused, so that an answer can be typed at once.
    void showTaskClick();
    // Task > Close Task: the task and its target end; the model stays.
    void closeTask();
    // Task > Open Set…: a folder of tasks chosen and opened.
    void openSetClick();
    // The tasks of the folder at path worked in order for the learner named (asked once, the name
    // given last offered), the answers kept in answers-NAME beside the folder as the work goes;
    // its first task opened.
    void openSet(const std::string& path);
    // Task > Hand In…: the set's answers as one zip beside their folder, its path said.
    void handIn();

private:
    void lessonChanged(kv::LessonChange change) override;
    void setKeys();
    // The task's window shown and raised, while a task is open.
    void showTask();
    void showTaskWindow();
    // The set's task at index, the one before or the one after, opened with its work.
    void goTo(const std::function<void(kv::TaskSet&)>& move);
    // The work on the set's task open kept in its answer; a write that fails is said.
    void keepWork();
    // The set ends once the lesson holds another task or none.
    void followSet(kv::LessonChange change);
    void endSet();

    kv::Lesson& lesson;
    FileDialogs& dialogs;
    std::function<void(TaskPanel&)> placeTask;
    QWidget& main;
    Menu menu;
    QList<QAction*> menuKeys;
    std::function<int()> selectedPoint;
    std::unique_ptr<TaskPanel> panel;
    // The answer as last saved for the task open, to tell whether work would be lost.
    std::string savedAnswer;
    std::unique_ptr<kv::TaskSet> set;
    // While the set opens one of its tasks, which is no task of another kind.
    bool going = false;
};
