// TForm1, the main window: it lays out the generated form (Main.ui), wires its menus, keys and
// buttons, and owns the learner's work and the parts that serve it.
//
// Who owns what: the Lesson (session/Lesson.h) holds the model store `model`, its history, the
// line the picture shows and the task open; FileDialogs (platform/qt/FileDialog.h) asks for every
// file and remembers each kind's folder; TaskActions (task/TaskActions.h) does the Task menu and
// owns the task's window; the Steps window (steps/StepsWindow.h, put together by
// steps/StepsWindowFactory.h) is made when View > Steps and Matrices first shows it;
// WindowArranger (windows/WindowArranger.h) places those two windows beside and below this one;
// LanguageMenu (platform/qt/Language.h) does Help > Language.
//
// How a click reaches the core and the picture: a designed handler (Open1Click, ApplyClick,
// Button1Click...) reads its panel's fields and runs the core's command (model/Commands.h)
// through the lesson; the lesson tells its watchers - this window, TaskActions, the Steps window
// and the task's window - once per change, and this window then redraws the picture Image1
// through clearPicture and the model's drawing. The Steps window's tools show scenes on the
// picture through PictureShow. The platform layer provides the picture, the trace box, the
// conversions and the message display.
#pragma once

#include "session/Lesson.h"

#include <QMainWindow>
#include <array>
#include <memory>
#include <string>

class FileDialogs;
class LabelFit;
class LanguageMenu;
class PictureShow;
class QCloseEvent;
class QToolButton;
class StepsWindow;
class TaskActions;
class ToolPanels;
class ViewsToggle;
class WindowArranger;

namespace Ui {
class TForm1;
}

class TForm1 : public QMainWindow, private kv::LessonWatcher {
    Q_OBJECT

public:
    // The application has already stored this window in Form1 when the constructor runs.
    TForm1();
    ~TForm1() override;

    // Loads the model file at path (in the bytes the file system knows it by) and draws it, as
    // File > Open does with the path chosen; a task file (.ktask) opens as Task > Open Task does.
    void openFile(const std::string& path);
    // A path given on the command line or dropped: a folder opens as Task > Open Set does, else
    // as openFile.
    void openGiven(const std::string& path);

    // The learner's work this window shows.
    kv::Lesson& lesson() { return *work; }
    // What the picture shows instead of the current state for a while (steps/PictureShow.h);
    // any change of the lesson ends it first.
    PictureShow& pictureShow();

public slots:
    void Open1Click();
    void Close1Click();
    // Task > Close Task.
    void CloseTask1Click();
    void Exit1Click();
    void Undo1Click();
    void Redo1Click();
    // View > Steps and Matrices: shows or hides the Steps window, made when first shown.
    void StepsAndMatrices1Click(bool checked);
    void About1Click();
    void s1Click();
    void s2Click();
    void s3Click();
    void s4Click();
    void ApplyClick();
    void Button1Click();
    void Button2Click();
    void Button3Click();

protected:
    // A language applied: the layout's texts and every text set here since are said anew.
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The picture, the tools and the Edit menu follow the lesson.
    void lessonChanged(kv::LessonChange change) override;
    void connectHandlers();
    void setKeys();
    // What the window does when it closes; the event's acceptance is left as it is.
    void FormClose(QCloseEvent& action);
    // s1 to s4, in order.
    std::array<QToolButton*, 4> toolButtons() const;
    void setToolsEnabled(bool enabled);
    // Runs command, which reads its fields and changes the points, through the lesson; a bad
    // field or a fault ends it silently.
    void runCommand(const kv::Lesson::Command& command);
    // Clears the picture and draws the model, over the line if one is shown.
    void drawState();
    void updateEditMenu();
    // With View > Animate Commands on, the step a command just recorded is played.
    void animateNewStep();
    void endShow();

    friend void clearPicture();

    std::unique_ptr<Ui::TForm1> ui;
    std::unique_ptr<LabelFit> labelFit;
    std::unique_ptr<ToolPanels> toolPanels;
    std::unique_ptr<kv::Lesson> work;
    std::unique_ptr<FileDialogs> dialogs;
    // A child of this window.
    WindowArranger* windowArranger;
    std::unique_ptr<LanguageMenu> languageMenu;
    std::unique_ptr<TaskActions> tasks;
    // A window of its own, not one kept above this one: it may lie over the side panel, which a
    // click on this window brings back to the front.
    std::unique_ptr<StepsWindow> stepsWindow;
    // Made when first needed, as the Steps window is.
    std::unique_ptr<PictureShow> shownAside;
    // View > Views: the scene from other sides, in a window of its own.
    std::unique_ptr<ViewsToggle> viewsToggle;
};

class TImage;

// Paints the picture's background: a white frame around a tooltip-coloured fill.
void clearPicture(TImage& picture);
// The same on the window's picture Image1.
void clearPicture();

extern TForm1* Form1;
extern kv::Zobraz* model;
