// TForm1: start-up, the File menu, the tool buttons and the transform commands.
#include "Main.h"

#include "ToolGlyphs.h"
#include "model/Commands.h"
#include "model/OrderComparison.h"
#include "model/StepMotion.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/FloatRules.h"
#include "platform/qt/FileDialog.h"
#include "platform/qt/TApplication.h"
#include "steps/PictureShow.h"
#include "steps/StepTools.h"
#include "steps/StepsWindow.h"
#include "ui_Main.h"

#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QScopeGuard>
#include <QScreen>
#include <QShortcut>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <utility>

TForm1* Form1 = nullptr;
Zobraz* model = nullptr;

namespace {

// The window is placed as if it measured 800 x 600; the division truncates toward zero.
QPoint centredFramePosition(QSize screen) {
    return {(screen.width() - 800) / 2, (screen.height() - 600) / 2};
}

int wholeNumberOf(const QLineEdit* field) {
    return StrToInt(field->text().toStdString());
}

// A field's text as a single; a value beyond the single range is as bad as a text that does not
// parse.
float singleOf(const QLineEdit* field) {
    return roundToSingle(StrToFloat(field->text().toStdString()));
}

Point3D pointOf(const QLineEdit* x, const QLineEdit* y, const QLineEdit* z) {
    return {singleOf(x), singleOf(y), singleOf(z)};
}

// Writes a number into a field so that the field shows the number's beginning.
void showNumber(QLineEdit* field, float value) {
    field->setText(QString::fromStdString(FloatToStr(value)));
    field->setCursorPosition(0);
}

// The first of the dropped things, if it is a local file.
std::optional<QString> droppedFile(const QMimeData* dropped) {
    if (!dropped->hasUrls() || dropped->urls().isEmpty() || !dropped->urls().front().isLocalFile())
        return std::nullopt;
    return dropped->urls().front().toLocalFile();
}

// The menu's items that have keys, in the menus under menu.
QList<QAction*> keyedItems(const QList<QAction*>& menu) {
    QList<QAction*> items;
    for (QAction* item : menu) {
        if (item->menu())
            items += keyedItems(item->menu()->actions());
        else if (!item->shortcuts().isEmpty())
            items << item;
    }
    return items;
}

// Whether key is one of action's keys.
bool isKeyOf(const QAction* action, const QKeyEvent* key) {
    return action->shortcuts().contains(QKeySequence(key->keyCombination()));
}

} // namespace

// Labels size themselves to their captions, so a wider substitute face never cuts one off.
void TForm1::fitLabelsToCaptions() {
    for (QLabel* label : ui->centralwidget->findChildren<QLabel*>())
        label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
}

TForm1::TForm1() : ui(std::make_unique<Ui::TForm1>()) {
    ui->setupUi(this);
    fitLabelsToCaptions();
    ui->centralwidget->setFixedSize(792, 554);
    setFixedSize(sizeHint());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    const auto tools = toolButtons();
    for (int n = 1; n <= 4; ++n)
        tools[n - 1]->setIcon(toolIcon(n));

    connectHandlers();
    setKeys();
    connectFieldsToButtons();
    // A file dropped anywhere on the window opens, a field included: fields take no drops.
    setAcceptDrops(true);
    for (QLineEdit* field : findChildren<QLineEdit*>())
        field->setAcceptDrops(false);

    Form1->move(centredFramePosition(QGuiApplication::primaryScreen()->size()));
    clearPicture();
    model = new Zobraz;
}

TForm1::~TForm1() = default;

std::array<QToolButton*, 4> TForm1::toolButtons() const {
    return {ui->s1, ui->s2, ui->s3, ui->s4};
}

void TForm1::connectHandlers() {
    using Handler = void (TForm1::*)();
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
    connect(ui->StepsAndMatrices1, &QAction::toggled, this, &TForm1::StepsAndMatrices1Click);
}

// The standard keys of Linux desktops for the menu commands, shown in the menus, whatever the
// platform's own table says; Ctrl+1 to Ctrl+4 press the tool buttons, when they are enabled.
void TForm1::setKeys() {
    ui->Open1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    ui->Close1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    ui->Exit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    ui->Undo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    ui->Redo1->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    ui->StepsAndMatrices1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    const auto tools = toolButtons();
    for (int n = 1; n <= 4; ++n) {
        auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + n)), this);
        connect(key, &QShortcut::activated, this, [tool = tools[n - 1]] {
            if (tool->isEnabled())
                tool->click();
        });
    }
}

void TForm1::connectFieldsToButtons() {
    const std::pair<QGroupBox*, QPushButton*> panels[] = {
        {ui->g1, ui->Apply}, {ui->g2, ui->Button1}, {ui->g3, ui->Button2}, {ui->g4, ui->Button3}};
    for (const auto& [panel, button] : panels)
        for (QLineEdit* field : panel->findChildren<QLineEdit*>()) {
            connect(field, &QLineEdit::returnPressed, button, &QAbstractButton::click);
            field->installEventFilter(this);
        }
}

// A field takes the undo keys as its own only while it has typing to undo or redo; otherwise
// the override is refused, so that the keys reach Edit > Undo and Redo.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (field && event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool fieldUndoes = key->matches(QKeySequence::Undo) && field->isUndoAvailable();
        const bool fieldRedoes = key->matches(QKeySequence::Redo) && field->isRedoAvailable();
        if ((isKeyOf(ui->Undo1, key) || isKeyOf(ui->Redo1, key)) && !fieldUndoes && !fieldRedoes) {
            event->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void clearPicture(TImage& picture) {
    paintBackground(picture.Canvas(), picture.Width(), picture.Height());
}

void clearPicture() {
    clearPicture(*Form1->ui->Image1);
}

// Made on the first File > Open: building Qt's own file dialog costs more than the rest of the
// window together, in start-up time and in memory.
QFileDialog& TForm1::openDialog() {
    if (OpenDialog1)
        return *OpenDialog1;
    OpenDialog1 = new QFileDialog(this);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    useOwnSettings(*OpenDialog1);
    OpenDialog1->setFileMode(QFileDialog::AnyFile);
    OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);
    OpenDialog1->setNameFilter(QStringLiteral("3D data subor (*.asc *ASC)"));
    return *OpenDialog1;
}

// The command leaves in shownLine the line it drew, if any; a command that fails leaves the
// picture and its line as they were.
template <typename Command>
void TForm1::recordChange(Command command, ModelHistory::Unchanged unchanged) {
    endShow();
    const ModelHistory::State before{model->points, shownLine};
    shownLine.reset();
    Step step;
    try {
        step = command();
    } catch (...) {
        shownLine = before.line;
        throw;
    }
    history.record(before, {model->points, shownLine}, step, unchanged);
}

template <typename Command> void TForm1::changeModel(Command command) {
    recordChange(command, ModelHistory::Unchanged::Dropped);
    updateEditMenu();
    updateSteps();
}

// A bad field or a fault ends a command silently, before any point changes or with every point
// put back, and without a redraw.
template <typename Command> void TForm1::runCommand(Command command) {
    try {
        const ModelHistory::Points before = model->points;
        changeModel(command);
        drawState();
        animateNewStep(before);
    } catch (...) {
    }
}

void TForm1::Open1Click() {
    QFileDialog& dialog = openDialog();
    dialog.setDirectory(modelFolder.isEmpty() ? QDir::currentPath() : modelFolder);
    if (dialog.exec() != QDialog::Accepted)
        return;
    openFile(QFile::encodeName(dialog.selectedFiles().value(0)).toStdString());
}

void TForm1::openFile(const std::string& path) {
    fileName = path;
    try {
        changeModel([&] {
            model->load(fileName);
            return openStep(fileName);
        });
        model->draw(ui->Image1->Canvas());
        setToolsEnabled(true);
        modelFolder = QFileInfo(QFile::decodeName(QByteArray::fromStdString(path))).absolutePath();
    } catch (const Exception& error) {
        Application->ShowException(error);
    }
}

void TForm1::Close1Click() {
    endShow();
    showPanel(0);
    setToolsEnabled(false);
    clearPicture();
    history.clear();
    shownLine.reset();
    updateEditMenu();
    updateSteps();
}

void TForm1::Undo1Click() {
    if (history.canUndo())
        showRestored(history.undo());
}

void TForm1::Redo1Click() {
    if (history.canRedo())
        showRestored(history.redo());
}

// The picture shows the points restored; a drawing that fails stops, as a command's does.
void TForm1::showRestored(const ModelHistory::State& state) {
    endShow();
    model->points = state.points;
    shownLine = state.line;
    updateEditMenu();
    updateSteps();
    try {
        drawState();
    } catch (const Exception&) {
    }
}

void TForm1::About1Click() {
    QMessageBox::about(
        this, QStringLiteral("About Kvadrilon"),
        QStringLiteral("<p><b>Kvadrilon %1</b></p>"
                       "<p>Learning 3D affine transformations on a wireframe model.</p>"
                       "<p>Free software under the MIT (Expat) licence.</p>"
                       "<p>The manual: <tt>man kvadrilon</tt></p>")
            .arg(QCoreApplication::applicationVersion()));
}

void TForm1::updateEditMenu() {
    ui->Undo1->setEnabled(history.canUndo());
    ui->Redo1->setEnabled(history.canRedo());
}

void TForm1::StepsAndMatrices1Click(bool checked) {
    if (!checked) {
        if (stepsWindow)
            stepsWindow->hide();
        return;
    }
    if (!stepsWindow) {
        stepsWindow = std::make_unique<StepsWindow>(
            history, [this](const AffineEntries& entries) { return applyTypedMatrix(entries); });
        // The menu's keys work from the Steps window too.
        stepsWindow->addActions(keyedItems(menuBar()->actions()));
        connect(stepsWindow.get(), &StepsWindow::closed, this, [this] {
            endShow();
            ui->StepsAndMatrices1->setChecked(false);
        });
        stepTools = new StepTools(
            *this, history, [window = stepsWindow.get()] { return window->selectedEntry(); },
            stepsWindow.get());
        stepsWindow->layout()->addWidget(stepTools);
        connect(stepsWindow->findChild<QListView*>(QStringLiteral("stepList"))->selectionModel(),
                &QItemSelectionModel::currentRowChanged, stepTools, &StepTools::selectionChanged);
        stepsWindow->placeBeside(*this);
    }
    stepsWindow->showHistory();
    stepsWindow->show();
    stepsWindow->raise();
    stepsWindow->activateWindow();
}

// A hidden Steps window catches up when it is shown again.
void TForm1::updateSteps() {
    if (stepsWindow && stepsWindow->isVisible())
        stepsWindow->showHistory();
}

bool TForm1::applyTypedMatrix(const AffineEntries& entries) {
    if (!ui->s1->isEnabled())
        return false;
    changeModel([&] { return applyMatrixModel(*model, entries); });
    try {
        drawState();
    } catch (const Exception&) {
    }
    return true;
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (droppedFile(event->mimeData()))
        event->acceptProposedAction();
}

// The drop is taken at once and the file opened afterwards, so that no message box holds up the
// program the file came from.
void TForm1::dropEvent(QDropEvent* event) {
    if (const std::optional<QString> path = droppedFile(event->mimeData())) {
        event->acceptProposedAction();
        QMetaObject::invokeMethod(
            this, [this, file = QFile::encodeName(*path).toStdString()] { openFile(file); },
            Qt::QueuedConnection);
    }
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
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    endShow();
    if (stepsWindow)
        stepsWindow->close();
    delete model;
    model = nullptr;
}

void TForm1::s1Click() {
    showPanel(1);
}

void TForm1::s2Click() {
    showPanel(2);
}

void TForm1::s3Click() {
    showPanel(3);
}

void TForm1::s4Click() {
    showPanel(4);
    try {
        prefillLine();
    } catch (...) {
    }
}

void TForm1::prefillLine() {
    const Point3D a = model->points[0];
    showNumber(ui->xx, a.x);
    showNumber(ui->xy, a.y);
    showNumber(ui->xz, a.z);
    const Point3D b = lineEndFrom(a);
    showNumber(ui->yx, b.x);
    showNumber(ui->yy, b.y);
    showNumber(ui->yz, b.z);
}

// Translation by whole-number offsets.
void TForm1::ApplyClick() {
    runCommand([&] {
        const int dx = wholeNumberOf(ui->edx);
        const int dy = wholeNumberOf(ui->edy);
        const int dz = wholeNumberOf(ui->edz);
        return translateModel(*model, dx, dy, dz);
    });
}

// Scaling about a centre.
void TForm1::Button1Click() {
    runCommand([&] {
        const Point3D factors = pointOf(ui->kox, ui->koy, ui->koz);
        const Point3D centre = pointOf(ui->Edit1, ui->Edit2, ui->Edit3);
        return scaleModel(*model, factors.x, factors.y, factors.z, centre, ui->Memo1->Lines());
    });
}

// Rotation about X, then Y, then Z around a centre.
void TForm1::Button2Click() {
    runCommand([&] {
        const float alpha = singleOf(ui->alfa);
        const float beta = singleOf(ui->beta);
        const float gamma = singleOf(ui->gamma);
        return rotateModel(*model, alpha, beta, gamma, pointOf(ui->sx, ui->sy, ui->sz));
    });
}

// Rotation about the line through A and B, with the line drawn in red beneath the model.
void TForm1::Button3Click() {
    runCommand([&] {
        const Point3D a = pointOf(ui->xx, ui->xy, ui->xz);
        const Point3D b = pointOf(ui->yx, ui->yy, ui->yz);
        const float angle = singleOf(ui->os);
        const Step step = rotateModelAboutLine(*model, a, b, angle);
        shownLine = lineOf(step);
        return step;
    });
}

void TForm1::drawState() {
    TCanvas& canvas = ui->Image1->Canvas();
    clearPicture(*ui->Image1);
    if (const std::optional<WholeLine> line = shownLine)
        model->drawLine(line->a.x, line->a.y, line->a.z, line->b.x, line->b.y, line->b.z, canvas,
                        clRed);
    model->draw(canvas);
}

void TForm1::showPanel(int n) {
    const std::array panels{ui->g1, ui->g2, ui->g3, ui->g4};
    for (int i = 1; i <= 4; ++i) {
        panels[i - 1]->setVisible(i == n);
        panels[i - 1]->setEnabled(i == n);
    }
}

void TForm1::setToolsEnabled(bool enabled) {
    for (QToolButton* tool : toolButtons())
        tool->setEnabled(enabled);
}

PictureShow& TForm1::pictureShow() {
    if (shownAside)
        return *shownAside;
    shownAside = std::make_unique<PictureShow>(*ui->Image1);
    // Esc stops the show from either window, and is left alone while nothing is shown.
    stopKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    stopKey->setContext(Qt::ApplicationShortcut);
    stopKey->setEnabled(false);
    connect(stopKey, &QShortcut::activated, shownAside.get(), &PictureShow::end);
    const auto showing = [this] { stopKey->setEnabled(shownAside->isShowing()); };
    connect(shownAside.get(), &PictureShow::progressed, this, showing);
    connect(shownAside.get(), &PictureShow::ended, this, showing);
    return *shownAside;
}

void TForm1::endShow() {
    if (shownAside)
        shownAside->end();
}

void TForm1::drawFrame(const ModelHistory::Entry& entry, double t) {
    Zobraz frame = *model;
    frame.points = framePoints(entry, t, 2 * model->segmentCount);
    try {
        drawPicture(ui->Image1->Canvas(), frame, redLineOf(entry.step));
    } catch (const Exception&) {
    }
}

void TForm1::playStep(int entry) {
    pictureShow().play([this, entry = history.entries()[entry]](double t) { drawFrame(entry, t); });
}

void TForm1::showFrame(int entry, double t) {
    pictureShow().show([&] { drawFrame(history.entries()[entry], t); });
    stopKey->setEnabled(true);
}

void TForm1::showOtherOrder(int entry) {
    const ModelHistory::Entry& first = history.entries()[entry - 1];
    const ModelHistory::Entry& second = history.entries()[entry];
    Zobraz other = *model;
    other.points = swappedPoints(*model, first.before.points, first.step, second.step);
    Zobraz done = *model;
    done.points = second.after.points;
    pictureShow().show([&] {
        TCanvas& canvas = ui->Image1->Canvas();
        clearPicture(*ui->Image1);
        canvas.setPenColor(clGray);
        try {
            for (const PictureLine& line : pictureLines(other, std::nullopt)) {
                if (line.color != clBlack || !fitsInt32(line.from.u) || !fitsInt32(line.from.v) ||
                    !fitsInt32(line.to.u) || !fitsInt32(line.to.v))
                    continue;
                canvas.MoveTo(static_cast<int>(line.from.u), static_cast<int>(line.from.v));
                canvas.LineTo(static_cast<int>(line.to.u), static_cast<int>(line.to.v));
            }
            // The step's own picture over the grey one, its red line included.
            if (const std::optional<WholeLine> line = second.after.line)
                done.drawLine(line->a.x, line->a.y, line->a.z, line->b.x, line->b.y, line->b.z,
                              canvas, clRed);
            done.draw(canvas);
        } catch (const Exception&) {
        }
    });
    stopKey->setEnabled(true);
}

const QImage& TForm1::currentPicture() {
    endShow();
    return ui->Image1->picture();
}

std::vector<PictureLine> TForm1::currentPictureLines() {
    endShow();
    Zobraz shown = *model;
    return pictureLines(shown, shownLine);
}

bool TForm1::replaySteps(const std::vector<FileStep>& steps) {
    if (!ui->s1->isEnabled())
        return false;
    checkReplay(*model, steps);
    // The menu and the Steps window follow the whole replay once, not each step of it.
    const auto follow = qScopeGuard([this] {
        updateEditMenu();
        updateSteps();
    });
    // Each step leaves the picture as its panel's command does: a rotation about a line with the
    // line in red. A step of the file is a step of the list, whether it moves a point or not.
    for (const FileStep& step : steps)
        recordChange(
            [&] {
                Step done = replayStep(*model, step.step, ui->Memo1->Lines());
                shownLine = redLineOf(done);
                return done;
            },
            ModelHistory::Unchanged::Kept);
    try {
        drawState();
    } catch (const Exception&) {
    }
    return true;
}

void TForm1::animateNewStep(const ModelHistory::Points& before) {
    if (!ui->AnimateCommands1->isChecked() ||
        std::memcmp(before.data(), model->points.data(), sizeof before) == 0)
        return;
    playStep(static_cast<int>(history.doneCount()) - 1);
}
