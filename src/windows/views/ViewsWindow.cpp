// ViewsWindow: the panes laid out, each view fitted and drawn whole on every change, and the turn.
#include "windows/views/ViewsWindow.h"

#include "export/PictureFile.h"
#include "platform/Exceptions.h"
#include "platform/qt/FileDialog.h"
#include "windows/steps/PictureShow.h"
#include "windows/views/ViewCanvas.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

using namespace kv;

namespace {

// Index of the turned view in canvases, headings, saves and panes; indices 0 to 2 are Front, Top
// and Side, matching fixedAxes and the heading names.
constexpr int turnedPane = 3;
// A drag's pixel turns the view by this many degrees.
constexpr double degreesPerPixel = 0.5;
// The margin handed over with each canvas's width and height whenever a view is fitted.
constexpr int viewMargin = 24;

// The axes each fixed view shows, in the marker's colours: across (to the right or left), then
// up or down.
struct FixedView {
    char across;
    bool leftward;
    char upright;
    bool up;
    char along;
};
// One row per fixed pane in canvas order: Front shows y to the right and z downward along +x, Top
// y right and x up along +z, Side x leftward and z down along +y.
constexpr FixedView fixedAxes[] = {
    {'y', false, 'z', false, 'x'}, {'y', false, 'x', true, 'z'}, {'x', true, 'z', false, 'y'}};

// x is drawn blue, y red, and any other letter green, bold, as rich text for the headings.
QString colouredAxis(char axis) {
    const char* colour = axis == 'x' ? "#0000ff" : axis == 'y' ? "#ff0000" : "#008000";
    return QStringLiteral("<b><span style=\"color:%1\">%2</span></b>")
        .arg(QLatin1String(colour), QChar::fromLatin1(axis));
}

QString arrowed(char axis, const QString& arrow) {
    return colouredAxis(axis) + arrow;
}

} // namespace

ViewsWindow::ViewsWindow(Lesson& lesson, PictureShow& shown, FileDialogs& dialogs)
    : QWidget(nullptr, Qt::Window), lesson(lesson), shown(shown), dialogs(dialogs),
      turned(Eigen::Matrix3d::Identity()) {
    setObjectName(QStringLiteral("viewsWindow"));
    auto* column = new QVBoxLayout(this);
    auto* controls = new QHBoxLayout;
    numbers = new QCheckBox(this);
    numbers->setObjectName(QStringLiteral("numbers"));
    designed = new QPushButton(this);
    designed->setObjectName(QStringLiteral("designed"));
    controls->addWidget(numbers);
    controls->addWidget(designed);
    controls->addStretch();
    column->addLayout(controls);
    sight = new QLabel(this);
    sight->setObjectName(QStringLiteral("lineOfSight"));
    sight->setWordWrap(true);
    column->addWidget(sight);
    grid = new QGridLayout;
    column->addLayout(grid, 1);
    const char* names[] = {"front", "top", "side", "turned"};
    // Each pane stacks a heading row (label and Save button) over its canvas, and the canvas takes
    // the pane's stretch.
    for (int i = 0; i < 4; ++i) {
        panes[i] = new QWidget(this);
        auto* paneColumn = new QVBoxLayout(panes[i]);
        paneColumn->setContentsMargins(0, 0, 0, 0);
        auto* heading = new QHBoxLayout;
        headings[i] = new QLabel(panes[i]);
        headings[i]->setTextFormat(Qt::RichText);
        headings[i]->setWordWrap(true);
        // The Ignored horizontal policy lets a long heading wrap within the pane instead of
        // widening it.
        headings[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        saves[i] = new QPushButton(panes[i]);
        saves[i]->setObjectName(QStringLiteral("save_%1").arg(QLatin1String(names[i])));
        heading->addWidget(headings[i], 1);
        heading->addWidget(saves[i]);
        paneColumn->addLayout(heading);
        canvases[i] = new ViewCanvas(i == turnedPane, panes[i]);
        canvases[i]->setObjectName(QLatin1String(names[i]));
        paneColumn->addWidget(canvases[i], 1);
        // A resize of any canvas redraws all four, because the fixed views are fitted together to
        // one scale from all three canvases' sizes.
        connect(canvases[i], &ViewCanvas::resized, this, [this] { redraw(); });
        connect(saves[i], &QPushButton::clicked, this, [this, i] { saveView(i); });
    }
    // A drag of 10 pixels right and 4 down becomes turn(5, 2): yaw from x, pitch from y.
    connect(canvases[turnedPane], &ViewCanvas::turned, this, [this](QPoint delta) {
        turn(delta.x() * degreesPerPixel, delta.y() * degreesPerPixel);
    });
    connect(numbers, &QCheckBox::toggled, this, [this](bool on) {
        marks.numbers = on;
        redraw();
    });
    connect(designed, &QPushButton::clicked, this, &ViewsWindow::turnToDesigned);
    // When a step starts playing, the points of every scene in its course are gathered once, so
    // the fit stays the same across its frames instead of rescaling on each.
    connect(&shown, &PictureShow::started, this, [this] {
        played.clear();
        for (const Scene& scene : this->shown.course()) {
            const std::vector<Eigen::Vector3d> points = pointsShown(scene);
            played.insert(played.end(), points.begin(), points.end());
        }
    });
    connect(&shown, &PictureShow::sceneShown, this, [this](const Scene& scene) {
        // A scene shown while nothing plays is fitted on its own, so points left from an earlier
        // course are dropped.
        if (!this->shown.isPlaying())
            played.clear();
        aside = scene;
        redraw();
    });
    // Back to the lesson's own state with the ordinary fit.
    connect(&shown, &PictureShow::ended, this, [this] {
        aside.reset();
        played.clear();
        redraw();
    });
    // Registered before the first lessonChanged call, which takes up any point task already
    // running; the destructor removes it again.
    lesson.addWatcher(*this);
    lessonChanged(LessonChange::Opened);
    retranslate();
    // Lays the panes out for the initial size; resizeEvent and placeAt arrange them again later.
    arrangePanes(size());
}

ViewsWindow::~ViewsWindow() {
    lesson.removeWatcher(*this);
}

void ViewsWindow::markPoint(int number) {
    marks.marked = number;
    redraw();
}

Eigen::Vector3d ViewsWindow::lineOfSight() const {
    return turnedAxes(turned).lineOfSight();
}

void ViewsWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void ViewsWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // ViewsToggle listens for this to uncheck its menu item, so the item follows a close from the
    // title bar.
    emit closed();
}

void ViewsWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // redraw does nothing while the window is hidden, so showing it draws the state it missed.
    redraw();
}

void ViewsWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrangePanes(size());
}

// A point task marks its point from its start, until another is picked or the task ends.
void ViewsWindow::lessonChanged(LessonChange) {
    const TaskSession* task = lesson.task();
    const int asked = task && task->task().goal == TaskGoal::Point ? task->task().point : 0;
    if (asked != taskPoint) {
        if (marks.marked == taskPoint)
            marks.marked = asked;
        taskPoint = asked;
    }
    redraw();
}

void ViewsWindow::retranslate() {
    setWindowTitle(tr("Views"));
    numbers->setText(tr("Numbers"));
    numbers->setToolTip(tr("Each point's number beside it, as the Coordinates tab counts them"));
    designed->setText(tr("Designed"));
    designed->setToolTip(tr("Turns the view back to the main picture's direction"));
    const QString names[] = {tr("Front"), tr("Top"), tr("Side")};
    for (int i = 0; i < 3; ++i) {
        const FixedView& axes = fixedAxes[i];
        headings[i]->setText(QStringLiteral("<b>%1</b>&nbsp; %2 %3 &nbsp;%4")
                                 .arg(names[i],
                                      arrowed(axes.across, axes.leftward ? QStringLiteral("&larr;")
                                                                     : QStringLiteral("&rarr;")),
                                      arrowed(axes.upright, axes.up ? QStringLiteral("&uarr;")
                                                                    : QStringLiteral("&darr;")),
                                      tr("looking along +%1").arg(colouredAxis(axes.along))));
    }
    headings[turnedPane]->setText(QStringLiteral("<b>%1</b>&nbsp; %2")
                                      .arg(tr("Turned"), tr("drag it or use the arrow keys")));
    for (QPushButton* save : saves) {
        save->setText(tr("Save..."));
        save->setToolTip(tr("Saves this view as a PNG or SVG picture"));
    }
    // Updated here so that every turn, which calls retranslate, also refreshes the line-of-sight
    // label.
    const Eigen::Vector3d d = lineOfSight();
    sight->setText(tr("Line of sight of the turned view: (%1, %2, %3)")
                       .arg(d.x(), 0, 'f', 3)
                       .arg(d.y(), 0, 'f', 3)
                       .arg(d.z(), 0, 'f', 3));
}

void ViewsWindow::placeAt(const QRect& inside) {
    // Arranged for the new size before the frame is taken, so the grid already suits it;
    // resizeEvent arranges again afterwards.
    arrangePanes(inside.size());
    setGeometry(inside);
}

void ViewsWindow::arrangePanes(QSize size) {
    // max(1, height) keeps a zero height from dividing by zero.
    const double shape = static_cast<double>(size.width()) / std::max(1, size.height());
    // A 680 by 600 area gives shape 1.13 and two columns; 220 by 380 gives 0.58, just under 0.6,
    // and one column; 1000 by 300 gives 3.33 and four.
    const int columns = shape < 0.6 ? 1 : shape > 2.4 ? 4 : 2;
    for (int i = 0; i < 4; ++i) {
        // Removed first so that a pane never occupies two cells after the column count changes.
        grid->removeWidget(panes[i]);
        grid->addWidget(panes[i], i / columns, i % columns);
    }
    for (int line = 0; line < 4; ++line) {
        // Rows number 4 / columns (4, 2 or 1); lines beyond those in use lose any stretch an
        // earlier column count gave them.
        grid->setColumnStretch(line, line < columns ? 1 : 0);
        grid->setRowStretch(line, line < 4 / columns ? 1 : 0);
    }
}

Scene ViewsWindow::sceneShown() const {
    // The outline is always the start pose from the lesson's history, whichever scene is drawn
    // over it.
    Scene scene = aside.value_or(lesson.currentScene());
    scene.outline = startPose(lesson.history());
    return scene;
}

std::vector<Eigen::Vector3d> ViewsWindow::pointsFitted(const Scene& scene) const {
    std::vector<Eigen::Vector3d> points = pointsShown(scene);
    // played is empty unless a step is playing, so outside a show these are just the scene's own
    // points.
    points.insert(points.end(), played.begin(), played.end());
    return points;
}

ViewArea ViewsWindow::areaOf(const ViewCanvas& canvas) const {
    return {canvas.width(), canvas.height(), viewMargin};
}

std::array<ViewArea, 3> ViewsWindow::fixedAreas() const {
    return {areaOf(*canvases[0]), areaOf(*canvases[1]), areaOf(*canvases[2])};
}

// A scene that cannot be drawn leaves the views as they were, as a command's redraw does.
void ViewsWindow::redraw() {
    // A hidden window skips the work, and showEvent draws on showing.
    if (!isVisible())
        return;
    Scene scene = sceneShown();
    // The three fixed projections come from one call, so they share one scale fitted to all three
    // canvases.
    const std::vector<ViewProjection> fixed = fixedViews(pointsFitted(scene), fixedAreas());
    ViewMarks fixedMarks = marks;
    // Only the fixed views carry the scale mark; the turned view gets marks unchanged.
    fixedMarks.scaleMark = true;
    try {
        for (int i = 0; i < 3; ++i)
            canvases[i]->setPicture(viewImage(scene, fixed[i], canvases[i]->size(), fixedMarks));
    } catch (const Exception&) {
    }
    // Called even after a failure above, so the turned view still tries its own picture.
    redrawTurned();
}

// Redraws the turned view alone, so a drag or arrow key leaves the three fixed views untouched.
void ViewsWindow::redrawTurned() {
    if (!isVisible())
        return;
    Scene scene = sceneShown();
    ViewCanvas& canvas = *canvases[turnedPane];
    const ViewProjection view = turnedView(turned, pointsFitted(scene), areaOf(canvas));
    try {
        canvas.setPicture(viewImage(scene, view, canvas.size(), marks));
    } catch (const Exception&) {
    }
}

void ViewsWindow::turn(double yaw, double pitch) {
    // turned accumulates each yaw and pitch on top of the orientation reached so far.
    turned = turnedBy(turned, yaw, pitch);
    retranslate();
    redrawTurned();
}

void ViewsWindow::turnToDesigned() {
    // Identity is the main picture's direction, the orientation the constructor also starts from.
    turned = Eigen::Matrix3d::Identity();
    retranslate();
    redrawTurned();
}

void ViewsWindow::saveView(int pane) {
    const QStringList filters{tr("PNG picture (*.png)"), tr("SVG picture (*.svg)")};
    const std::string opened = lesson.openedFrom();
    // Offers the opened lesson's base name with .png, or nothing when the lesson came from no
    // file.
    const QString offered =
        opened.empty()
            ? QString()
            : QFileInfo(QFile::decodeName(QByteArray::fromStdString(opened))).completeBaseName() +
                  QLatin1String(".png");
    const QString path =
        dialogs.ask(*this, {FileKind::Work, tr("Save Picture"), filters, true, offered});
    if (path.isEmpty())
        return;
    // The path is remembered even when the extension check below then refuses it.
    dialogs.remember(FileKind::Work, path);
    // .png is matched case-insensitively; the SVG test is left to isSvgPath.
    if (!path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) && !isSvgPath(path)) {
        QMessageBox::warning(
            this, tr("Save Picture"),
            tr("%1: the picture is a .png or a .svg file; nothing was saved.").arg(path));
        return;
    }
    Scene scene = sceneShown();
    // The projection is rebuilt at the canvas's current size with the same marks, so the file
    // shows what the pane shows.
    const QSize size = canvases[pane]->size();
    const std::vector<Eigen::Vector3d> points = pointsFitted(scene);
    ViewMarks paneMarks = marks;
    paneMarks.scaleMark = pane != turnedPane;
    const ViewProjection view = pane == turnedPane
                                    ? turnedView(turned, points, areaOf(*canvases[pane]))
                                    : fixedViews(points, fixedAreas())[pane];
    try {
        // Checked before writing so the picture cannot be written over the lesson's own file; that
        // refusal and any write error end in the warning below.
        refuseOutputOverInput(
            path, {FilePath::fromBytes(QByteArray::fromStdString(lesson.openedFrom()))});
        if (isSvgPath(path))
            saveViewSvg(path, scene, view, size, paneMarks);
        else
            savePng(path, viewImage(scene, view, size, paneMarks));
    } catch (const Exception& error) {
        QMessageBox::warning(this, tr("Save Picture"), QString::fromUtf8(error.what()));
    }
}
