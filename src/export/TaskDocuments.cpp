// The question sheet and the answer key laid out: per task its number and title, what it asks,
// and on the sheet the pictures and blanks, in the key the solution's steps as matrices.
#include "export/TaskDocuments.h"

#include "export/MatrixLines.h"
#include "export/Typeset.h"
#include "model/StepText.h"
#include "platform/Lines.h"

#include <QCoreApplication>
#include <QStringList>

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

// The model at points, drawn as the window draws it with nothing beneath.
std::vector<PictureLine> linesOf(const Task& task, const Points& points) {
    Zobraz model = startModel(task);
    model.points = points;
    Scene scene{model, std::nullopt, std::nullopt};
    return sceneLines(scene);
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

// A question is kept on one page: its heading, prompt, pictures and room for the answer. The
// room for a matrix or a point stands beside the start, so that two questions share a page.
void typesetQuestion(Typesetter& page, const Task& task) {
    page.heading(text(task.title), TextStyle::Section);
    for (const std::string& line : task.prompt)
        page.paragraph(text(line), TextStyle::Body, true);
    const double gap = page.textWidth() * 0.04;
    const Box start =
        page.above(page.pictureBox(linesOf(task, startPoints(task)), page.textWidth() * 0.48),
                   page.text(TaskDocuments::tr("Start"), TextStyle::Small));
    if (task.goal == TaskGoal::Pose) {
        const Box target =
            page.above(page.pictureBox(linesOf(task, targetPoints(task)), page.textWidth() * 0.48),
                       page.text(TaskDocuments::tr("Target"), TextStyle::Small));
        page.block(page.beside({start, target}, gap), true);
        page.paragraph(TaskDocuments::tr("Your steps:"), TextStyle::Body, true);
        page.block(Box{QSizeF(page.textWidth(), page.points(60)), [](QPainter&, QPointF) {}});
        return;
    }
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
