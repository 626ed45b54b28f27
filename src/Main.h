// TForm1, the main window. It holds the generated layout (Main.ui). A click reaches a handler,
// which reads the panel's fields, runs the command of the core (model/Commands.h) on the model
// store `model` (a Zobraz), records the step it returns in the window's ModelHistory for undo,
// and redraws the picture Image1 through clearPicture and Zobraz::draw. The Steps window
// (steps/StepsWindow.h), made when View > Steps and Matrices first shows it, reads that history.
// The platform layer provides the picture, the trace box, the conversions and the message
// display.
#pragma once

#include "model/ModelHistory.h"
#include "model/Picture.h"
#include "model/StepsFile.h"
#include "model/Zobraz.h"

#include <QImage>
#include <QMainWindow>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QFileDialog;
class QShortcut;
class QToolButton;
class PictureShow;
class StepsWindow;
class StepTools;

namespace Ui {
class TForm1;
}

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    // The application has already stored this window in Form1 when the constructor runs.
    TForm1();
    ~TForm1() override;

    // Loads the model file at path (in the bytes the file system knows it by) and draws it, as
    // File > Open does with the path chosen.
    void openFile(const std::string& path);

    // What the picture shows instead of the current state for a while (steps/PictureShow.h);
    // any command, Undo, Redo, File > Open or Close ends it first.
    PictureShow& pictureShow();
    // Plays the history entry's step as motion, or shows its frame t.
    void playStep(int entry);
    void showFrame(int entry, double t);
    // The model had the entry's step and the one before it been done the other way round, in
    // grey beneath the model after both; a step that cannot be done raises as its command does.
    void showOtherOrder(int entry);
    // The picture of the current state, and its lines for a vector picture.
    const QImage& currentPicture();
    std::vector<PictureLine> currentPictureLines();
    // Replays the steps on the model through the commands, each a step that Undo takes back, all
    // of them or, when one cannot be done (EStepsFileError), none; false with no model loaded.
    bool replaySteps(const std::vector<FileStep>& steps);

public slots:
    void Open1Click();
    void Close1Click();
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

    // The folder of the model opened last, empty before the first.
    const QString& lastModelFolder() const { return modelFolder; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // A field with no typing of its own to undo or redo leaves the undo keys to the Edit menu.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A local file dropped on the window is opened.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void fitLabelsToCaptions();
    void connectHandlers();
    void setKeys();
    // Enter in a field presses its panel's Aplikovať.
    void connectFieldsToButtons();
    // What the window does when it closes; the event's acceptance is left as it is.
    void FormClose(QCloseEvent& action);
    // Shows panel g<n> and hides the other three.
    void showPanel(int n);
    // s1 to s4, in order.
    std::array<QToolButton*, 4> toolButtons() const;
    void setToolsEnabled(bool enabled);
    // Fills A from the model's first point and B from A by the fixed offsets.
    void prefillLine();
    // Runs command on the model's points and records the step it returns for Edit > Undo.
    template <typename Command>
    void recordChange(Command command, ModelHistory::Unchanged unchanged);
    // The same, then the menu and the Steps window follow; a change is a step that Edit > Undo
    // can take back.
    template <typename Command> void changeModel(Command command);
    // Runs command, which reads its fields and changes the points, then redraws the picture.
    template <typename Command> void runCommand(Command command);
    void showRestored(const ModelHistory::State& state);
    // Clears the picture and draws the model, over the line if one is shown.
    void drawState();
    void updateEditMenu();
    // The Steps window, where it has been made, follows the history.
    void updateSteps();
    // A typed matrix from the Steps window, applied as a step; false with no model loaded.
    bool applyTypedMatrix(const AffineEntries& entries);
    // With View > Animate Commands on, the step a command just did is played, when it moved
    // the points.
    void animateNewStep(const ModelHistory::Points& before);
    void drawFrame(const ModelHistory::Entry& entry, double t);
    void endShow();
    QFileDialog& openDialog();

    friend void clearPicture();

    std::unique_ptr<Ui::TForm1> ui;
    QFileDialog* OpenDialog1 = nullptr;
    ModelHistory history;
    // A window of its own, not one kept above this one: it may lie over the side panel, which a
    // click on this window brings back to the front.
    std::unique_ptr<StepsWindow> stepsWindow;
    // The line the picture shows beneath the model, after a rotation about a line.
    std::optional<WholeLine> shownLine;
    // Where the open dialog starts: the folder of the model opened last, else the current one.
    QString modelFolder;
    StepTools* stepTools = nullptr;
    // Made when first needed, as the Steps window is.
    std::unique_ptr<PictureShow> shownAside;
    QShortcut* stopKey = nullptr;
};

class TImage;

// Paints the picture's background: a white frame around a tooltip-coloured fill.
void clearPicture(TImage& picture);
// The same on the window's picture Image1.
void clearPicture();

extern TForm1* Form1;
extern Zobraz* model;
