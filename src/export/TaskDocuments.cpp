// The question sheet and the answer key laid out: per task its number and title, what it asks,
// and on the sheet the pictures and blanks, in the key the solution's steps as matrices.
#include "export/TaskDocuments.h"

#include "export/MatrixLines.h"
#include "export/Typeset.h"
#include "export/ViewPicture.h"
#include "model/StepText.h"
#include "model/View.h"
#include "platform/Lines.h"

#include <QCoreApplication>
#include <QPainter>
#include <QStringList>
#include <cmath>

using namespace kv;

namespace {

// The question sheet's and the answer key's words, for the catalog.
struct TaskDocuments {
    Q_DECLARE_TR_FUNCTIONS(TaskDocuments)
};

using Points = ModelHistory::Points;

QString text(const std::string& text) {
    return QString::fromStdString(text);
}

// The views' margin, as the Views window keeps it.
constexpr int viewMargin = 24;
// One of the marks' pixels on paper, in points: the size a screen of 96 dots to the inch shows.
constexpr double markPixel = 0.75;

// The model at points with nothing beneath, as the window draws it.
Scene sceneAt(const Task& task, const Points& points) {
    Zobraz model = startModel(task);
    model.points = points;
    return Scene{model, std::nullopt, std::nullopt};
}

std::vector<PictureLine> linesOf(const Task& task, const Points& points) {
    Scene scene = sceneAt(task, points);
    return sceneLines(scene);
}

// How many of a picture's pixels at width one of the marks' pixels takes.
double enlargement(const Typesetter& page, double width) {
    return page.points(markPixel) / (width / pictureWidth);
}

// The Top view as the Views window fits it when the task opens, the target beneath the start:
// the start's and the target's pictures share its place and its scale. Its margin is as wide on
// paper as on the screen, as the marks are, so that the scale mark stays clear of the model.
ViewProjection topView(const Typesetter& page, const Task& task, double width) {
    Scene scene = sceneAt(task, startPoints(task));
    scene.target = targetPoints(task);
    const ViewArea area{pictureWidth, pictureHeight,
                        static_cast<int>(std::lround(viewMargin * enlargement(page, width)))};
    return fixedViews(pointsShown(scene), area)[static_cast<std::size_t>(ViewKind::Top) - 1];
}

// picture with the views' marks over it, the marks as large on paper as on the screen whatever
// the picture's width: their places are shrunk by as much as the marks are enlarged.
Box withMarks(const Typesetter& page, const Box& picture, const Scene& scene, ViewProjection view,
              const ViewMarks& marks) {
    const double markScale = page.points(markPixel);
    const double enlarged = enlargement(page, picture.size.width());
    view.scale /= enlarged;
    view.at /= enlarged;
    const QSize size(qRound(pictureWidth / enlarged), qRound(pictureHeight / enlarged));
    return {picture.size, [=](QPainter& painter, QPointF at) {
                picture.paint(painter, at);
                painter.save();
                painter.translate(at);
                painter.scale(markScale, markScale);
                painter.setClipRect(QRectF(QPointF(0, 0), QSizeF(size)));
                paintViewMarks(painter, scene, view, size, marks);
                painter.restore();
            }};
}

Box captioned(const Typesetter& page, const Box& picture, const QString& caption) {
    return page.above(picture, page.text(caption, TextStyle::Small));
}

// The model at points in the Top view at width, with the scale mark the Views window shows.
Box topPicture(const Typesetter& page, const Task& task, const Points& points, double width) {
    const ViewProjection top = topView(page, task, width);
    Scene scene = sceneAt(task, points);
    ViewMarks marks;
    marks.scaleMark = true;
    return withMarks(page, page.pictureBox(sceneLines(scene, top), width), scene, top, marks);
}

// The task's steps as their commands do them from the start points, with the values acted with.
std::vector<Step> doneSteps(const Task& task) {
    Zobraz model = startModel(task);
    NoTrace trace;
    std::vector<Step> steps;
    for (const FileStep& step : task.steps)
        steps.push_back(replayStep(model, step.step, trace));
    return steps;
}

// The points the steps carry the start points to, exact: the product of the steps' matrices in
// double precision, not the model's single-precision points, so that every digit shown is right.
std::vector<Eigen::Vector3d> exactTargets(const Task& task) {
    const Eigen::Matrix4d product = taskMatrix(task);
    const Points start = startPoints(task);
    std::vector<Eigen::Vector3d> targets;
    for (int i = 0; i < Zobraz::POINTS_PER_MODEL; ++i)
        targets.push_back(applied(product, start[i]));
    return targets;
}

QString pointText(const Eigen::Vector3d& p) {
    const auto [x, y, z] = readableCoordinates(p.x(), p.y(), p.z());
    return QStringLiteral("(%1)").arg(
        QStringList{text(x), text(y), text(z)}.join(text(listSeparator())));
}

// Box as wide as width, its content at the left.
Box leftIn(const Box& box, double width) {
    return {QSizeF(width, box.size.height()), box.paint};
}

// The start and the target in the designed view over the same in the Top view, and beside them
// the room for the steps.
void typesetPoseQuestion(Typesetter& page, const Task& task) {
    const double width = page.textWidth() * 0.3;
    const double gap = page.textWidth() * 0.04;
    const Box designed =
        page.beside({captioned(page, page.pictureBox(linesOf(task, startPoints(task)), width),
                               TaskDocuments::tr("Start")),
                     captioned(page, page.pictureBox(linesOf(task, targetPoints(task)), width),
                               TaskDocuments::tr("Target"))},
                    gap);
    const Box seenFromAbove =
        page.beside({captioned(page, topPicture(page, task, startPoints(task), width),
                               TaskDocuments::tr("Start — Top")),
                     captioned(page, topPicture(page, task, targetPoints(task), width),
                               TaskDocuments::tr("Target — Top"))},
                    gap);
    const Box views = page.above(designed, seenFromAbove);
    const double roomWidth = page.textWidth() - views.size.width() - gap;
    const Box label = leftIn(page.text(TaskDocuments::tr("Your steps:")), roomWidth);
    const Box room{QSizeF(roomWidth, views.size.height() - label.size.height()),
                   [](QPainter&, QPointF) {}};
    page.block(page.beside({views, page.above(label, room)}, gap));
}

// The start in the designed view; a point task's point marked on it with its number.
Box startPicture(const Typesetter& page, const Task& task, double width) {
    const Box picture = page.pictureBox(linesOf(task, startPoints(task)), width);
    if (task.goal != TaskGoal::Point)
        return picture;
    ViewMarks marks;
    marks.marked = task.point;
    return withMarks(page, picture, sceneAt(task, startPoints(task)), axesOf(ViewKind::Designed),
                     marks);
}

// A question is kept on one page: its heading, prompt, pictures and room for the answer. The
// room for the steps, a matrix or a point stands beside the pictures, so that two questions share
// a page.
void typesetQuestion(Typesetter& page, const Task& task) {
    page.heading(text(task.title), TextStyle::Section);
    for (const std::string& line : task.prompt)
        page.paragraph(text(line), TextStyle::Body, true);
    if (task.goal == TaskGoal::Pose) {
        typesetPoseQuestion(page, task);
        return;
    }
    const double gap = page.textWidth() * 0.04;
    const Box start = captioned(page, startPicture(page, task, page.textWidth() * 0.48),
                                TaskDocuments::tr("Start"));
    if (task.goal == TaskGoal::Matrix) {
        page.block(
            page.beside({start, page.beside({page.text(QStringLiteral("M =")), page.blankMatrix()},
                                            page.points(4))},
                        gap));
        return;
    }
    const QString blank = QStringLiteral("________________");
    Box answer = page.text(TaskDocuments::tr("Point %1 after the steps:").arg(task.point));
    const Box room{QSizeF(0, page.points(12)), [](QPainter&, QPointF) {}};
    for (const char* coordinate : {"x", "y", "z"})
        answer = page.above(answer, page.above(room, page.text(QStringLiteral("%1 = %2").arg(
                                                         QLatin1String(coordinate), blank))));
    page.block(page.beside({start, answer}, gap));
}

void typesetAnswer(Typesetter& page, const Task& task) {
    page.heading(text(task.title), TextStyle::Section);
    const std::vector<Step> steps = doneSteps(task);
    QStringList names;
    int number = 0;
    for (const Step& step : steps) {
        typesetStep(page, QStringLiteral("%1. ").arg(++number), step);
        names.prepend(QStringLiteral("M%1").arg(number));
    }
    page.heading(TaskDocuments::tr("Composite"));
    page.paragraph(QStringLiteral("M = %1").arg(names.join(QStringLiteral(" · "))), TextStyle::Body,
                   true);
    page.flow({page.text(QStringLiteral("M =")), page.matrix(taskMatrix(task))}, 0);
    switch (task.goal) {
    case TaskGoal::Pose: {
        const double width = page.textWidth() * 0.48;
        page.block(
            page.beside({captioned(page, page.pictureBox(linesOf(task, targetPoints(task)), width),
                                   TaskDocuments::tr("Target")),
                         captioned(page, topPicture(page, task, targetPoints(task), width),
                                   TaskDocuments::tr("Target — Top"))},
                        page.textWidth() * 0.04));
        page.heading(TaskDocuments::tr("The target's coordinates"));
        const std::vector<Eigen::Vector3d> target = exactTargets(task);
        std::vector<QStringList> rows;
        for (std::size_t i = 0; i < target.size(); ++i) {
            const auto [x, y, z] = readableCoordinates(target[i].x(), target[i].y(), target[i].z());
            rows.push_back({QString::number(i + 1), text(x), text(y), text(z)});
        }
        page.table({TaskDocuments::tr("Point"), QStringLiteral("x"), QStringLiteral("y"),
                    QStringLiteral("z")},
                   rows);
        break;
    }
    case TaskGoal::Matrix:
        page.heading(TaskDocuments::tr("Answer"));
        page.flow({page.text(QStringLiteral("M =")), page.matrix(taskMatrix(task))}, 0);
        break;
    case TaskGoal::Point:
        page.heading(TaskDocuments::tr("Answer"));
        page.paragraph(
            TaskDocuments::tr("Point %1 = %2")
                .arg(task.point)
                .arg(pointText(exactTargets(task)[static_cast<std::size_t>(task.point - 1)])));
        break;
    }
}

} // namespace

void saveQuestionSheet(const FilePath& path, std::span<const Task> tasks, const QString& source,
                       const QDate& date) {
    typesetPdf(path, TaskDocuments::tr("Tasks — %1").arg(source), source, date,
               [&](Typesetter& page) {
                   page.paragraph(TaskDocuments::tr("Tasks"), TextStyle::Title);
                   page.paragraph(TaskDocuments::tr("Name: %1").arg(QString(40, QLatin1Char('_'))));
                   for (const Task& task : tasks)
                       typesetQuestion(page, task);
               });
}

void saveAnswerKey(const FilePath& path, std::span<const Task> tasks, const QString& source,
                   const QDate& date) {
    typesetPdf(path, TaskDocuments::tr("Answer key — %1").arg(source), source, date,
               [&](Typesetter& page) {
                   page.paragraph(TaskDocuments::tr("Answer key"), TextStyle::Title);
                   for (const Task& task : tasks)
                       typesetAnswer(page, task);
               });
}
