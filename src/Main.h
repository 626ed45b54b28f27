// TForm1, the main window. It holds the generated layout (Main.ui). A click reaches a handler,
// which reads the panel's fields, runs the command of the core (model/Commands.h) on the model
// store `model` (a Zobraz), records the step it returns in the window's ModelHistory for undo,
// and redraws the picture Image1 through clearPicture and Zobraz::draw. The Steps window
// (steps/StepsWindow.h), made when View > Steps and Matrices first shows it, reads that history.
// The platform layer provides the picture, the trace box, the conversions and the message
// display.
#pragma once

#include "model/ModelHistory.h"
#include "model/Zobraz.h"

#include <QMainWindow>
#include <QString>
#include <array>
#include <memory>

class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QFileDialog;
class QToolButton;
class StepsWindow;

namespace Ui {
class TForm1;
}

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    // The application has already stored this window in Form1 when the constructor runs.
    TForm1();
    ~TForm1() override;

    // Loads the model file at path and draws it, as File > Open does with the path chosen.
    void openFile(const QString& path);

public slots:
    void Open1Click();
    void Close1Click();
    void Exit1Click();
    void Undo1Click();
    void Redo1Click();
    // View > Steps and Matrices: shows or hides the Steps window, made when first shown.
    void StepsAndMatrices1Click(bool checked);
    void s1Click();
    void s2Click();
    void s3Click();
    void s4Click();
    void ApplyClick();
    void Button1Click();
    void Button2Click();
    void Button3Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    // A local file dropped on the window is opened.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void fitLabelsToCaptions();
    void connectHandlers();
    void setKeys();
    // What the window does when it closes; the event's acceptance is left as it is.
    void FormClose(QCloseEvent& action);
    // Shows panel g<n> and hides the other three.
    void showPanel(int n);
    // s1 to s4, in order.
    std::array<QToolButton*, 4> toolButtons() const;
    void setToolsEnabled(bool enabled);
    // Fills A from the model's first point and B from A by the fixed offsets.
    void prefillLine();
    void redraw();
    // Runs command on the model's points; a change is a step that Edit > Undo can take back.
    template <typename Command> void changeModel(Command command);
    // Runs command, which reads its fields and changes the points, then redraws the picture.
    template <typename Command> void runCommand(Command command);
    void showRestored(const ModelHistory::Points& points);
    void updateEditMenu();
    // The Steps window, where it has been made, follows the history.
    void updateSteps();
    // A typed matrix from the Steps window, applied as a step; false with no model loaded.
    bool applyTypedMatrix(const AffineEntries& entries);
    QFileDialog& openDialog();

    friend void clearPicture();

    std::unique_ptr<Ui::TForm1> ui;
    QFileDialog* OpenDialog1 = nullptr;
    ModelHistory history;
    // A window of its own, not one kept above this one: it may lie over the side panel, which a
    // click on this window brings back to the front.
    std::unique_ptr<StepsWindow> stepsWindow;
};

class TImage;

// Paints the picture's background: a white frame around a tooltip-coloured fill.
void clearPicture(TImage& picture);
// The same on the window's picture Image1.
void clearPicture();

extern TForm1* Form1;
extern Zobraz* model;
