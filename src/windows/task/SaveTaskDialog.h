// Task > Save as Task…: the dialog that asks what a task holds besides the work - its title and
// prompt, its goal, the kinds of step allowed and the step limit - and saveWorkAsTask, which
// makes the task from the lesson's work (model/Lesson.h), asks for the file and writes it.
#pragma once

#include "task/Task.h"

#include <QDialog>
#include <QString>
#include <optional>
#include <vector>

namespace kv {
class Lesson;
} // namespace kv
class FileDialogs;
class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;

class SaveTaskDialog : public QDialog {
    Q_OBJECT

public:
    // source: the file the model was opened from, as the dialog names it; work: the model and the
    // steps of the solution; point: the goal point offered, from 1, or 0 for the first.
    SaveTaskDialog(QWidget* parent, const QString& source, const kv::Task& work, int point);

    // Sets what the dialog asks in task: its title, prompt, goal and limits; a goal matrix or a
    // goal point has no limits, since a typed answer takes no steps.
    void fillIn(kv::Task& task) const;
    bool opensAfterSaving() const;

protected:
    // A language applied: every text of the dialog is said anew.
    void changeEvent(QEvent* event) override;

private:
    // OK needs a title and, for a goal pose, at least one kind of step.
    void updateOk();
    // The goal chosen: the limits asked only for a goal pose, the prompt ending in its steps for
    // the others.
    void updateGoal();
    // The steps as the prompt of a goal matrix or a goal point words them, after what was typed;
    // the lines put there before replaced.
    void updatePrompt();
    kv::TaskGoal chosenGoal() const;
    void retranslate();

    QString source;
    kv::Task work;
    // The lines updatePrompt put at the prompt's end, or empty.
    QString madeLines;
    QLabel* solution;
    QLabel* titleLabel;
    QLabel* promptLabel;
    QLabel* goalLabel;
    QLabel* allowedLabel;
    QLabel* limitLabel;
    QLineEdit* title;
    QPlainTextEdit* prompt;
    QRadioButton* pose;
    QRadioButton* matrix;
    QRadioButton* point;
    QSpinBox* pointNumber;
    std::vector<QCheckBox*> kinds;
    QSpinBox* limit;
    QCheckBox* openAfter;
    QDialogButtonBox* buttons;
};

// A task saved, and whether its user asked to open it at once.
struct SavedTask {
    QString path;
    bool open = false;
};

// The task files' name filter, in the dialogs that open and save them.
QString taskFileFilter();

// The lesson's work as a task file: refused with a message where no model is open or no step is
// done; otherwise the dialog, the task checked to read back, then a task file dialog for the
// file, which must be a .ktask file and not the file the model came from, written whole. A task
// or a file refused brings the dialog back as it was filled in. None when cancelled or refused
// before the dialog.
std::optional<SavedTask> saveWorkAsTask(QWidget& parent, const kv::Lesson& lesson, int point,
                                        FileDialogs& dialogs);
