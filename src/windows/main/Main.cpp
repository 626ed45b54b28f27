// TForm1: start-up, the form's wiring, the File and Edit menus, the tool buttons and the
// transform commands.
#include "windows/main/Main.h"

#include "model/Commands.h"
#include "platform/Exceptions.h"
#include "platform/Messages.h"
#include "platform/qt/FileDialog.h"
#include "platform/qt/Language.h"
#include "platform/qt/TApplication.h"
#include "ui_Main.h"
#include "windows/WindowArranger.h"
#include "windows/main/FileDrops.h"
#include "windows/main/Keys.h"
#include "windows/main/LabelFit.h"
#include "windows/main/PanelFields.h"
#include "windows/main/ToolGlyphs.h"
#include "windows/main/ToolPanels.h"
#include "windows/steps/PictureShow.h"
#include "windows/steps/StepsWindow.h"
#include "windows/steps/StepsWindowFactory.h"
#include "windows/task/TaskActions.h"
#include "windows/views/ViewsToggle.h"

#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenuBar>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScreen>
#include <array>
#include <utility>

using namespace kv;

// Set by the application before the constructor runs; the argument-free clearPicture reaches the
// picture through it.
TForm1* Form1 = nullptr;
// Points into the lesson's store from construction until FormClose clears it; drawState writes the
// drawn positions back through it.
Zobraz* model = nullptr;

namespace {

// The window is placed as if it measured 800 x 600; the division truncates toward zero.
QPoint centredFramePosition(QSize screen) {
    return {(screen.width() - 800) / 2, (screen.height() - 600) / 2};
}

} // namespace

TForm1::TForm1() : ui(std::make_unique<Ui::TForm1>()) {
    // The widgets must exist before LabelFit records the labels' designed widths.
    ui->setupUi(this);
    labelFit = std::make_unique<LabelFit>(*ui->centralwidget);
    // The central area is fixed first, so that sizeHint then covers it plus the menu bar and the
    // window's own size can be fixed to that.
    ui->centralwidget->setFixedSize(792, 554);
    setFixedSize(sizeHint());
    // No maximise button, in keeping with the fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    const auto tools = toolButtons();
    for (int n = 1; n <= 4; ++n)
        tools[n - 1]->setIcon(toolIcon(n));

    connectHandlers();
    languageMenu = std::make_unique<LanguageMenu>(
        *ui->LanguageMenu, LanguageMenu::Items{{{ui->LanguageDesigned1, Language::Designed},
                                                {ui->LanguageSlovak1, Language::Slovak},
                                                {ui->LanguageEnglish1, Language::English}}});
    // The keys must be set before keyedItems is called below: it gathers only items that already
    // have keys, so an item keyed later would not work from the task's or the views' windows.
    setKeys();
    toolPanels = std::make_unique<ToolPanels>(*ui);
    toolPanels->connectFields(*ui->Undo1, *ui->Redo1, *this);
    // FileDrops makes itself a child of this window, which owns and deletes it.
    new FileDrops(*this, [this](const std::string& path) { openGiven(path); });

    Form1->move(centredFramePosition(QGuiApplication::primaryScreen()->size()));
    // The background is painted before the lesson exists, so the picture is never blank.
    clearPicture();
    work = std::make_unique<Lesson>(ui->Memo1->Lines());
    work->addWatcher(*this);
    model = &work->store();
    // The dialogs start from the folder of the file the lesson was opened from, decoded from the
    // file system's bytes.
    dialogs = std::make_unique<FileDialogs>(
        [this] { return QFile::decodeName(QByteArray::fromStdString(work->openedFrom())); });
    windowArranger = new WindowArranger(*this);
    tasks = std::make_unique<TaskActions>(
        *work, *dialogs, [this](TaskPanel& panel) { windowArranger->showTask(panel); }, *this,
        TaskActions::Menu{ui->OpenTask1, ui->SaveAsTask1, ui->SaveAnswer1, ui->ShowTask1,
                          ui->CloseTask1, ui->OpenSet1, ui->HandIn1},
        keyedItems(*menuBar()),
        [this] {
            // The point picked in the Steps window, or 0 while that window is missing or hidden.
            return stepsWindow && stepsWindow->isVisible() ? stepsWindow->selectedPoint() : 0;
        });
    // The picture show is handed over as a function, so it is still made only when first asked
    // for.
    viewsToggle = std::make_unique<ViewsToggle>(
        *ui->Views1, *windowArranger, *work, [this]() -> PictureShow& { return pictureShow(); },
        *dialogs, keyedItems(*menuBar()));
}

TForm1::~TForm1() = default;

std::array<QToolButton*, 4> TForm1::toolButtons() const {
    return {ui->s1, ui->s2, ui->s3, ui->s4};
}

void TForm1::connectHandlers() {
    using Handler = void (TForm1::*)();
    // Each menu item is paired with its handler and connected on triggered.
    const std::pair<QAction*, Handler> menu[] = {
        {ui->Open1, &TForm1::Open1Click}, {ui->Close1, &TForm1::Close1Click},
        {ui->Exit1, &TForm1::Exit1Click}, {ui->Undo1, &TForm1::Undo1Click},
        {ui->Redo1, &TForm1::Redo1Click}, {ui->About1, &TForm1::About1Click}};
    for (const auto& [item, handler] : menu)
        connect(item, &QAction::triggered, this, handler);
    const std::pair<QAbstractButton*, Handler> buttons[] = {
        {ui->s1, &TForm1::s1Click},           {ui->s2, &TForm1::s2Click},
        {ui->s3, &TForm1::s3Click},           {ui->s4, &TForm1::s4Click},
        {ui->Apply, &TForm1::ApplyClick},     {ui->Button1, &TForm1::Button1Click},
        {ui->Button2, &TForm1::Button2Click}, {ui->Button3, &TForm1::Button3Click}};
    for (const auto& [button, handler] : buttons)
        connect(button, &QAbstractButton::clicked, this, handler);
    // Connected on toggled rather than triggered, so the checked state arrives and unchecking from
    // code, as the Steps window's closed handler does, runs the handler too.
    connect(ui->StepsAndMatrices1, &QAction::toggled, this, &TForm1::StepsAndMatrices1Click);
}

// The standard keys of Linux desktops for the menu commands, shown in the menus, whatever the
// platform's own table says; Ctrl+1 to Ctrl+4 press the tool buttons, when they are enabled.
void TForm1::setKeys() {
    ui->Open1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    ui->Close1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    ui->Exit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    ui->Undo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // Redo takes two keys; FieldUndoKeys matches against both.
    ui->Redo1->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    ui->StepsAndMatrices1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    ui->ShowTask1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    ui->Views1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    addToolKeys(*this, toolButtons());
}

void TForm1::changeEvent(QEvent* event) {
    // The base class handles every change first; only a language change is handled further here.
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    // Fitted after the texts change, since the new captions set the widths; a shorter caption
    // returns the label to its designed width.
    labelFit->fit();
}

void clearPicture(TImage& picture) {
    paintBackground(picture.Canvas(), picture.Width(), picture.Height());
}

void clearPicture() {
    clearPicture(*Form1->ui->Image1);
}

// A bad field or a fault ends a command silently, before any point changes or with every point
// put back, and without a redraw.
void TForm1::runCommand(const Lesson::Command& command) {
    try {
        // Only a run that reports true is played.
        if (work->run(command))
            animateNewStep();
    } catch (...) {
    }
}

void TForm1::Open1Click() {
    // An empty string means the dialog was cancelled, and nothing opens.
    const QString chosen = dialogs->askModel(*this, tr("3D data subor (*.asc *ASC)"));
    // Converted to the file system's bytes, the form openFile takes.
    if (!chosen.isEmpty())
        openFile(QFile::encodeName(chosen).toStdString());
}

void TForm1::openFile(const std::string& path) {
    // A task file goes to TaskActions without the mayEndTask check made below for a model.
    if (TaskActions::isTaskFile(path)) {
        tasks->openTask(path);
        return;
    }
    // When the task may not end yet, the model is not opened.
    if (!tasks->mayEndTask())
        return;
    try {
        fileName = path;
        work->openModel(fileName, ShowMessage);
        // Reached only when openModel did not raise, so only a model that loaded sets the folder
        // remembered for models.
        dialogs->remember(FileKind::Model, QFile::decodeName(QByteArray::fromStdString(path)));
    } catch (const Exception& error) {
        // The error is shown and the window keeps what it showed.
        Application->ShowException(error);
    }
}

void TForm1::openGiven(const std::string& path) {
    // A folder opens as a set; anything else, a missing path included, goes through openFile.
    if (TaskActions::isFolder(path))
        tasks->openSet(path);
    else
        openFile(path);
}

void TForm1::Close1Click() {
    work->close();
}

void TForm1::CloseTask1Click() {
    tasks->closeTask();
}

void TForm1::Undo1Click() {
    work->undo();
}

void TForm1::Redo1Click() {
    work->redo();
}

// The picture as the lesson now is: a model opened is drawn over what the picture showed; a
// drawing that fails after a step stops, as a command's does.
void TForm1::lessonChanged(LessonChange change) {
    // Ended first: any change of the lesson ends a scene shown aside, and the Edit menu follows
    // the history each time.
    endShow();
    updateEditMenu();
    switch (change) {
    case LessonChange::TaskOpened:
        clearPicture();
        drawState();
        setToolsEnabled(true);
        return;
    case LessonChange::TaskClosed:
        drawState();
        return;
    case LessonChange::Opened:
        work->store().draw(ui->Image1->Canvas());
        setToolsEnabled(true);
        return;
    case LessonChange::Closed:
        // Panel 0 is shown and the tools are disabled, so Ctrl+1 to Ctrl+4 do nothing until a
        // model opens.
        toolPanels->showPanel(0);
        setToolsEnabled(false);
        clearPicture();
        return;
    case LessonChange::Stepped:
    case LessonChange::NoStep:
    case LessonChange::Restored:
        try {
            // A drawing that raises for these three changes is dropped; the scope guard in
            // drawState has already kept the positions drawn so far.
            drawState();
        } catch (const Exception&) {
        }
        return;
    }
}

void TForm1::About1Click() {
    QMessageBox::about(this, tr("About Kvadrilon"),
                       tr("<p><b>Kvadrilon %1</b></p>"
                          "<p>Learning 3D affine transformations on a wireframe model.</p>"
                          "<p>Free software under the MIT (Expat) licence.</p>"
                          "<p>The manual: <tt>man kvadrilon</tt></p>")
                           .arg(QCoreApplication::applicationVersion()));
}

void TForm1::updateEditMenu() {
    // Undo and Redo are enabled from the history, so a key reaching a disabled item does nothing.
    ui->Undo1->setEnabled(work->history().canUndo());
    ui->Redo1->setEnabled(work->history().canRedo());
}

void TForm1::StepsAndMatrices1Click(bool checked) {
    // Unchecking only hides the window; it is kept for the next show.
    if (!checked) {
        if (stepsWindow)
            stepsWindow->hide();
        return;
    }
    if (!stepsWindow) {
        // Made once; the picture show and the dialogs it is given are shared with this window.
        stepsWindow = makeStepsWindow(*work, pictureShow(), *dialogs);
        // The menu's keys and the tools' keys work from the Steps window too.
        stepsWindow->addActions(keyedItems(*menuBar()));
        // A second set of tool keys, children of the Steps window, so they work while it is
        // active.
        addToolKeys(*stepsWindow, toolButtons());
        connect(stepsWindow.get(), &StepsWindow::pointPicked, viewsToggle.get(),
                &ViewsToggle::markPoint);
        connect(stepsWindow.get(), &StepsWindow::closed, this, [this] {
            endShow();
            // This emits toggled, which runs the handler with false and hides the window.
            ui->StepsAndMatrices1->setChecked(false);
        });
        // Placed only when made, so a later show keeps where the learner moved it.
        windowArranger->placeSteps(*stepsWindow);
    }
    // The history is refreshed before the window appears.
    stepsWindow->showHistory();
    stepsWindow->show();
    stepsWindow->raise();
    stepsWindow->activateWindow();
}

void TForm1::Exit1Click() {
    close();
}

void TForm1::closeEvent(QCloseEvent* event) {
    FormClose(*event);
}

void TForm1::FormClose(QCloseEvent&) {
    // Once the model store is gone, no signal and no waiting call may reach a handler.
    for (QObject* sender : findChildren<QObject*>())
        sender->disconnect(this);
    // Drops calls already queued to this window, such as an open queued by a file drop.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    endShow();
    // The parts that use the lesson go before the lesson itself, and the global pointer is cleared
    // only once the store it points into is gone.
    languageMenu.reset();
    viewsToggle.reset();
    stepsWindow.reset();
    tasks.reset();
    work.reset();
    model = nullptr;
}

void TForm1::s1Click() {
    toolPanels->showPanel(1);
}

void TForm1::s2Click() {
    toolPanels->showPanel(2);
}

void TForm1::s3Click() {
    toolPanels->showPanel(3);
}

// The line's ends filled in before the first field takes the focus, which selects its text.
void TForm1::s4Click() {
    try {
        // Anything that raises while pre-filling is dropped; panel 4 is shown either way.
        toolPanels->prefillLine(work->store().points[0]);
    } catch (...) {
    }
    toolPanels->showPanel(4);
}

// Translation by whole-number offsets.
void TForm1::ApplyClick() {
    runCommand([&](Zobraz& m) {
        // The fields are read inside the command, so a bad one raises inside the lesson's run and
        // runCommand drops it; a bad edx stops before edy is read.
        const int dx = wholeNumberOf(ui->edx);
        const int dy = wholeNumberOf(ui->edy);
        const int dz = wholeNumberOf(ui->edz);
        return translateModel(m, dx, dy, dz);
    });
}

// Scaling about a centre.
void TForm1::Button1Click() {
    runCommand([&](Zobraz& m) {
        const Point3D factors = pointOf(ui->kox, ui->koy, ui->koz);
        const Point3D centre = pointOf(ui->Edit1, ui->Edit2, ui->Edit3);
        // Scaling also gets the trace box's lines.
        return scaleModel(m, factors.x, factors.y, factors.z, centre, ui->Memo1->Lines());
    });
}

// Rotation about X, then Y, then Z around a centre.
void TForm1::Button2Click() {
    runCommand([&](Zobraz& m) {
        const float alpha = singleOf(ui->alfa);
        const float beta = singleOf(ui->beta);
        const float gamma = singleOf(ui->gamma);
        return rotateModel(m, alpha, beta, gamma, pointOf(ui->sx, ui->sy, ui->sz));
    });
}

// Rotation about the line through A and B, with the line drawn in red beneath the model.
void TForm1::Button3Click() {
    runCommand([&](Zobraz& m) {
        const Point3D a = pointOf(ui->xx, ui->xy, ui->xz);
        const Point3D b = pointOf(ui->yx, ui->yy, ui->yz);
        const float angle = singleOf(ui->os);
        return rotateModelAboutLine(m, a, b, angle);
    });
}

void TForm1::drawState() {
    // A copy of the current scene is drawn, not the store itself.
    Scene scene = work->currentScene();
    // The store's picture positions are the ones drawn, as far as the drawing got, as its own draw
    // leaves them.
    const auto drawn = qScopeGuard([&] { model->screenPoints = scene.model.screenPoints; });
    drawScene(ui->Image1->Canvas(), scene);
}

void TForm1::setToolsEnabled(bool enabled) {
    for (QToolButton* tool : toolButtons())
        tool->setEnabled(enabled);
}

PictureShow& TForm1::pictureShow() {
    // Made on first use over Image1 and kept from then on.
    if (!shownAside)
        shownAside = std::make_unique<PictureShow>(*ui->Image1);
    return *shownAside;
}

void TForm1::endShow() {
    if (shownAside)
        shownAside->stopShowing();
}

void TForm1::animateNewStep() {
    if (!ui->AnimateCommands1->isChecked())
        return;
    // The newest step: with 3 steps done, entry is 2; runCommand calls this only after a step was
    // recorded, so the count is at least 1.
    const std::size_t entry = work->history().doneCount() - 1;
    // play asks for a frame at each t; the lesson builds it from that entry.
    pictureShow().play([this, entry](double t) { return work->frameScene(entry, t); });
}
