// TaskPanel: the task open in the lesson (session/TaskSession.h), in a window of its own below
// the main window or below the Steps window - its title, prompt, goal and limits, the learner's
// answer where the goal asks one typed (a 4x4 matrix or a point's three coordinates), Check and
// Hint, and the result; with a set open, where the learner is in it, its tasks with their states
// to pick from, and Previous and Next. The session keeps what is typed, the verdict and the hints;
// the panel only shows them.
#pragma once

#include "session/Lesson.h"
#include "session/TaskSet.h"

#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

class TaskPanel : public QWidget, private kv::LessonWatcher {
    Q_OBJECT

public:
    explicit TaskPanel(kv::Lesson& lesson);
    ~TaskPanel() override;

    // The height of the window's own area that shows the task whole at width; WindowArranger
    // places the window by it.
    int wantedHeight(int width) const;
    // Tall: the texts above the answer and the result, for a narrow column; otherwise the answer
    // and the buttons beside the texts and the result, for a wide window.
    void setTall(bool tall);

    void check();
    void hint();
    // The answer was saved at path.
    void showSaved(const QString& path);
    // The set's row as set now is, or none without a set.
    void showSet(const kv::TaskSet* set);

signals:
    // The learner typed an entry, checked or took a hint: work the lesson's watchers are not told.
    void worked();
    // The learner picked the set's task at index, or pressed Previous or Next.
    void picked(int index);
    void previous();
    void next();
    // The window's own close button: the task stays open, and the menu shows the panel again.
    void closed();
    // What the window shows wants another height than the window has: a task opened into it, or
    // a result longer than the room left.
    void refit();

protected:
    // A language applied: the task's texts and the result are said anew.
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Ctrl+V of a block of numbers into an entry of the matrix fills the grid.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void lessonChanged(kv::LessonChange change) override;
    void retranslate();
    void showTitle(const kv::TaskSession& session);
    // The result line says what saying gives, again in each language applied; none clears it.
    void say(std::function<QString()> saying);
    // Lays out the open task: its texts and the fields of its goal.
    void showTask(const kv::TaskSession& session);
    void makeMatrixFields();
    void makePointFields();
    void clearAnswerFields();
    // A field of the typed answer, named name: what is typed goes to the session as its next
    // entry, and Enter presses Check.
    QLineEdit* answerField(const QString& name);
    // The wrong entries of a typed matrix marked, the right ones not.
    void markEntries(const kv::MatrixVerdict& verdict);
    void unmarkEntries();
    // The work changed: a verdict given for the work before is said no more.
    void workChanged();
    // The clipboard's block of numbers into the matrix' fields; false where it holds one number,
    // which the field pastes itself.
    bool pasteMatrix();
    void layOut();
    void makeSetRow();

    kv::Lesson& lesson;
    bool tall = false;
    QWidget* texts;
    QWidget* side;
    QLabel* title;
    QLabel* prompt;
    QLabel* goal;
    QLabel* limits;
    QWidget* answer;
    QGridLayout* answerGrid;
    QPushButton* checkButton;
    QPushButton* hintButton;
    QLabel* result;
    QWidget* setRow;
    QLabel* setPlace;
    QComboBox* setTasks;
    QPushButton* previousButton;
    QPushButton* nextButton;
    // The set shown, kept to say its row anew in another language.
    const kv::TaskSet* shownSet = nullptr;
    std::function<QString()> resultSaying;
    // Whether the result line says a verdict.
    bool sayingVerdict = false;
    // The typed answer: 16 entries row by row, or the point's x, y and z.
    std::vector<QLineEdit*> fields;
};
