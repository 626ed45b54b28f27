// The question sheet's and the answer key's pictures read from the rendered pages: a pose task
// shows its start and its target in the designed view and in the Top view, a point task's start
// marks its point with its number, the key shows a pose's target in both views, and the captions
// read in the sheet's language.
#include "export/TaskDocuments.h"
#include "model/Picture.h"
#include "model/Steps.h"
#include "model/View.h"
#include "platform/qt/Language.h"
#include "platform/qt/QtColors.h"
#include "support/ExamplePath.h"
#include "support/ProcessOutput.h"
#include "task/Task.h"
#include "task/TaskFile.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <vector>

using namespace kv;

namespace {

using Points = ModelHistory::Points;

const QDate day(2026, 12, 17);
// The pages rendered at this many dots to the inch, without smoothing, so that colours are kept.
constexpr int dpi = 300;

Task exampleTask(const char* name) {
    return readTaskFile(examplePath(name));
}

std::vector<QImage> pagesOf(const QString& pdf) {
    const QString prefix = pdf + QStringLiteral("-page");
    outputOf(QStringLiteral("pdftoppm"),
             {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
              QStringLiteral("-aa"), QStringLiteral("no"), QStringLiteral("-aaVector"),
              QStringLiteral("no"), pdf, prefix});
    const QFileInfo info(prefix);
    QStringList names = info.dir().entryList({info.fileName() + QStringLiteral("-*.png")});
    names.sort();
    std::vector<QImage> pages;
    for (const QString& name : names)
        pages.push_back(QImage(info.dir().filePath(name)).convertToFormat(QImage::Format_RGB32));
    return pages;
}

QString sheetOf(const QTemporaryDir& folder, const Task& task) {
    const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
    saveQuestionSheet(path, std::vector{task}, QStringLiteral("tasks.asc"), day);
    return path;
}

QString keyOf(const QTemporaryDir& folder, const Task& task) {
    const QString path = folder.filePath(QStringLiteral("key.pdf"));
    saveAnswerKey(path, std::vector{task}, QStringLiteral("tasks.asc"), day);
    return path;
}

bool isBackground(QRgb pixel) {
    return (pixel & 0xFFFFFF) == (rgbOf(clInfoBk) & 0xFFFFFF);
}

// The pictures on a page: the places of the picture's fill, the parts its lines cut it into
// joined, top to bottom, left to right on a row.
std::vector<QRect> pictures(const QImage& page) {
    std::vector<QRect> parts;
    std::vector<bool> seen(static_cast<std::size_t>(page.width() * page.height()), false);
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            if (seen[static_cast<std::size_t>(y * page.width() + x)] ||
                !isBackground(page.pixel(x, y)))
                continue;
            QRect part(x, y, 1, 1);
            std::vector<QPoint> todo{{x, y}};
            seen[static_cast<std::size_t>(y * page.width() + x)] = true;
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                part = part.united(QRect(p, QSize(1, 1)));
                for (const QPoint step :
                     {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + step;
                    const auto at = static_cast<std::size_t>(q.y() * page.width() + q.x());
                    if (page.rect().contains(q) && !seen[at] && isBackground(page.pixel(q))) {
                        seen[at] = true;
                        todo.push_back(q);
                    }
                }
            }
            parts.push_back(part);
        }
    std::vector<QRect> joined;
    for (const QRect& part : parts) {
        QRect whole = part;
        for (auto other = joined.begin(); other != joined.end();)
            if (other->adjusted(-3, -3, 3, 3).intersects(whole)) {
                whole = whole.united(*other);
                other = joined.erase(other);
            } else {
                ++other;
            }
        joined.push_back(whole);
    }
    // Parts too small to be a picture are a line's gaps on white paper.
    std::erase_if(joined, [](const QRect& r) { return r.width() < 100 || r.height() < 100; });
    std::sort(joined.begin(), joined.end(), [](const QRect& a, const QRect& b) {
        return std::abs(a.top() - b.top()) > 20 ? a.top() < b.top() : a.left() < b.left();
    });
    return joined;
}

// The first page of the document that shows pictures, and its pictures; the first page and
// none when no page does.
struct Found {
    QImage page;
    std::vector<QRect> pictures;
};

Found picturesOf(const QString& pdf) {
    const std::vector<QImage> pages = pagesOf(pdf);
    for (const QImage& page : pages)
        if (std::vector<QRect> found = pictures(page); !found.empty())
            return {page, found};
    return {pages.empty() ? QImage() : pages.front(), {}};
}

// A place of the picture (its pixels, as the window's) on the page.
QPointF onPage(const QRect& picture, const Point2D& at) {
    const double scale = picture.width() / static_cast<double>(pictureWidth);
    return {picture.left() + at.u * scale, picture.top() + at.v * scale};
}

bool inkNear(const QImage& page, QPointF at) {
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) {
            const QPoint p(qRound(at.x()) + dx, qRound(at.y()) + dy);
            if (page.rect().contains(p) && qGray(page.pixel(p)) < 80)
                return true;
        }
    return false;
}

// The share of places along the model's segments, placed by view, that have dark ink on the
// picture, of those that lie within it: the picture cuts off what lies beyond its edge.
double inkedShare(const QImage& page, const QRect& picture, const Task& task, const Points& points,
                  const ViewProjection& view) {
    const int segments = startModel(task).segmentCount;
    int inside = 0;
    int inked = 0;
    for (int k = 0; k < segments; ++k) {
        const Point3D& a = points[2 * k];
        const Point3D& b = points[2 * k + 1];
        for (int step = 1; step < 10; ++step) {
            const float t = static_cast<float>(step) / 10;
            const Point3D along{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y),
                                a.z + t * (b.z - a.z)};
            const QPointF at = onPage(picture, view.place(along));
            if (!picture.adjusted(4, 4, -4, -4).contains(at.toPoint()))
                continue;
            ++inside;
            inked += inkNear(page, at) ? 1 : 0;
        }
    }
    return inside > 0 ? static_cast<double>(inked) / inside : 0;
}

// A pose task of the example named. The pyramid, which looks different from above, in front and
// beside, is turned about its apex and moved up, so that the designed picture keeps its target.
Task poseTask(const QString& name) {
    if (name == QStringLiteral("cube"))
        return exampleTask("cube-turn.ktask");
    Task task = exampleTask("pyramid-point.ktask");
    task.goal = TaskGoal::Pose;
    task.point = 0;
    task.steps = {{0, rotateStep(0, 0, 90, {50, 450, 320})}, {0, translateStep(0, -100, -100)}};
    return task;
}

// The fixed views as the Views window fits them when the task opens, the target beneath the
// start, on a picture as wide as picture on the page: the views' margin is as wide on paper as
// on the screen (24 pixels of 0.75 points), the page in points at the rendered resolution.
std::vector<ViewProjection> fixedViewsOf(const Task& task, const QRect& picture) {
    Scene scene{startModel(task), std::nullopt, std::nullopt};
    scene.target = targetPoints(task);
    const double pictureScale = picture.width() / static_cast<double>(pictureWidth);
    const int margin = static_cast<int>(std::lround(24 * 0.75 * dpi / 72 / pictureScale));
    return fixedViews(pointsShown(scene), ViewArea{pictureWidth, pictureHeight, margin});
}

bool isMark(QRgb pixel) {
    const QColor colour(pixel);
    return std::abs(colour.red() - 200) < 30 && colour.green() < 40 &&
           std::abs(colour.blue() - 200) < 30;
}

// The mark's pixels within a ring about centre, from inner to outer, in each quarter about it.
std::array<int, 4> markAround(const QImage& page, QPointF centre, double inner, double outer) {
    std::array<int, 4> quarters{};
    const int reach = static_cast<int>(std::ceil(outer));
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const double distance = std::hypot(dx, dy);
            const QPoint p(qRound(centre.x()) + dx, qRound(centre.y()) + dy);
            if (distance < inner || distance > outer || !page.rect().contains(p) ||
                !isMark(page.pixel(p)))
                continue;
            ++quarters[static_cast<std::size_t>((dx >= 0 ? 1 : 0) + (dy >= 0 ? 2 : 0))];
        }
    return quarters;
}

int markPixels(const QImage& page, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += isMark(page.pixel(x, y)) ? 1 : 0;
    return count;
}

// The words pdftotext finds on the first page with their boxes, in the page's points.
struct Word {
    QString text;
    QRectF box;
};

std::vector<Word> wordsOf(const QString& pdf) {
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)"
        "</word>"));
    std::vector<Word> words;
    const QString html =
        outputOf(QStringLiteral("pdftotext"),
                 {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                  QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
    for (auto match = word.globalMatch(html); match.hasNext();) {
        const auto found = match.next();
        words.push_back(
            {found.captured(5),
             QRectF(QPointF(found.captured(1).toDouble(), found.captured(2).toDouble()),
                    QPointF(found.captured(3).toDouble(), found.captured(4).toDouble()))});
    }
    return words;
}

} // namespace

Q_DECLARE_METATYPE(TaskGoal)
Q_DECLARE_METATYPE(ViewKind)
using Views = QList<ViewKind>;
Q_DECLARE_METATYPE(Views)
Q_DECLARE_METATYPE(Language)

class SheetViewsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { applyLanguage(Language::Designed); }

    // A pose shows four pictures on the sheet and two in the key; the other goals one start on
    // the sheet and none in the key.
    void eachGoalHasItsPictures_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("onSheet");
        QTest::addColumn<int>("inKey");
        QTest::newRow("pose") << QStringLiteral("cube-turn.ktask") << 4 << 2;
        QTest::newRow("matrix") << QStringLiteral("prism-matrix.ktask") << 1 << 0;
        QTest::newRow("point") << QStringLiteral("pyramid-point.ktask") << 1 << 0;
    }
    void eachGoalHasItsPictures() {
        QFETCH(QString, file);
        QFETCH(int, onSheet);
        QFETCH(int, inKey);
        const Task task = exampleTask(qPrintable(file));
        QTemporaryDir folder;
        const Found sheet = picturesOf(sheetOf(folder, task));
        QCOMPARE(static_cast<int>(sheet.pictures.size()), onSheet);
        for (const QRect& picture : sheet.pictures)
            QVERIFY2(sheet.page.rect().adjusted(100, 100, -100, -100).contains(picture),
                     "a picture runs into the page's margin");
        QCOMPARE(static_cast<int>(picturesOf(keyOf(folder, task)).pictures.size()), inKey);
    }

    // Each of the pose's pictures shows the model through its own view: the places along the
    // segments it gives lie on ink. The start and the target from above share the Top view the
    // Views window shows them in, and the other views' places mostly miss its ink.
    void posePicturesShowTheirViews_data() {
        QTest::addColumn<QString>("model");
        QTest::addColumn<Views>("others");
        QTest::addColumn<bool>("key");
        QTest::addColumn<int>("picture");
        QTest::addColumn<bool>("target");
        QTest::addColumn<ViewKind>("kind");
        // The cube from above is a square as it is in front and beside.
        const std::pair<QString, Views> models[] = {
            {QStringLiteral("cube"), {ViewKind::Designed}},
            {QStringLiteral("pyramid"), {ViewKind::Designed, ViewKind::Front, ViewKind::Side}}};
        for (const auto& [model, others] : models) {
            const auto row = [&](const char* name) -> QTestData& {
                return QTest::newRow(qPrintable(model + QStringLiteral(", ") + name))
                       << model << others;
            };
            row("sheet: start") << false << 0 << false << ViewKind::Designed;
            row("sheet: target") << false << 1 << true << ViewKind::Designed;
            row("sheet: start from above") << false << 2 << false << ViewKind::Top;
            row("sheet: target from above") << false << 3 << true << ViewKind::Top;
            row("key: target") << true << 0 << true << ViewKind::Designed;
            row("key: target from above") << true << 1 << true << ViewKind::Top;
        }
    }
    void posePicturesShowTheirViews() {
        QFETCH(QString, model);
        QFETCH(Views, others);
        QFETCH(bool, key);
        QFETCH(int, picture);
        QFETCH(bool, target);
        QFETCH(ViewKind, kind);
        const Task task = poseTask(model);
        QTemporaryDir folder;
        const Found found = picturesOf(key ? keyOf(folder, task) : sheetOf(folder, task));
        QVERIFY(picture < static_cast<int>(found.pictures.size()));
        const QImage& page = found.page;
        const Points points = target ? targetPoints(task) : startPoints(task);
        const QRect& area = found.pictures[static_cast<std::size_t>(picture)];
        const std::vector<ViewProjection> fixed = fixedViewsOf(task, area);
        const auto viewOf = [&](ViewKind of) {
            return of == ViewKind::Designed ? axesOf(ViewKind::Designed)
                                            : fixed[static_cast<std::size_t>(of) - 1];
        };
        const double own = inkedShare(page, area, task, points, viewOf(kind));
        QVERIFY2(own > 0.9, qPrintable(QString::number(own)));
        if (kind != ViewKind::Top)
            return;
        for (const ViewKind other : others) {
            const double share = inkedShare(page, area, task, points, viewOf(other));
            QVERIFY2(share < 0.5, qPrintable(QString::number(share)));
        }
    }

    // The point asked about is ringed where the designed view places it, its number beside the
    // ring; the other goals' starts carry no mark.
    void pointTaskMarksItsPoint_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("point");
        QTest::newRow("the apex") << QStringLiteral("pyramid-point.ktask") << 13;
        QTest::newRow("a corner of the base") << QStringLiteral("pyramid-point.ktask") << 1;
        QTest::newRow("another corner") << QStringLiteral("pyramid-point.ktask") << 7;
        QTest::newRow("a matrix task") << QStringLiteral("prism-matrix.ktask") << 0;
        QTest::newRow("a pose task") << QStringLiteral("cube-turn.ktask") << 0;
    }
    void pointTaskMarksItsPoint() {
        QFETCH(QString, file);
        QFETCH(int, point);
        Task task = exampleTask(qPrintable(file));
        if (point > 0)
            task.point = point;
        QTemporaryDir folder;
        const QString pdf = sheetOf(folder, task);
        const Found found = picturesOf(pdf);
        QVERIFY(!found.pictures.empty());
        const QImage& page = found.page;
        if (point == 0) {
            for (const QRect& picture : found.pictures)
                QCOMPARE(markPixels(page, picture), 0);
            return;
        }
        const QRect& start = found.pictures.front();
        const QPointF at =
            onPage(start, axesOf(ViewKind::Designed)
                              .place(startPoints(task)[static_cast<std::size_t>(point - 1)]));
        // The ring's radius: five of the screen's pixels, 3.75 points.
        const double radius = 3.75 * dpi / 72;
        const std::array<int, 4> ring = markAround(page, at, radius - 4, radius + 4);
        for (int quarter : ring)
            QVERIFY2(quarter > 0, qPrintable(QStringLiteral("%1 %2 %3 %4")
                                                 .arg(ring[0])
                                                 .arg(ring[1])
                                                 .arg(ring[2])
                                                 .arg(ring[3])));
        const std::array<int, 4> inside = markAround(page, at, 0, radius - 7);
        QCOMPARE(inside[0] + inside[1] + inside[2] + inside[3], 0);
        // The number at the ring's lower right, in the page's points.
        const QPointF atPoints = at * 72.0 / dpi;
        const std::vector<Word> words = wordsOf(pdf);
        const bool numbered = std::any_of(words.begin(), words.end(), [&](const Word& word) {
            return word.text == QString::number(point) && word.box.left() > atPoints.x() &&
                   word.box.left() < atPoints.x() + 15 && word.box.top() > atPoints.y() &&
                   word.box.top() < atPoints.y() + 15;
        });
        QVERIFY2(numbered, qPrintable(QStringLiteral("no %1 at (%2, %3)")
                                          .arg(point)
                                          .arg(atPoints.x())
                                          .arg(atPoints.y())));
    }

    // The pose's captions in the sheet's language, the key's under its pictures.
    void captionsReadInTheLanguage_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QStringList>("sheet");
        QTest::addColumn<QStringList>("key");
        QTest::newRow("english") << Language::English
                                 << QStringList{"Start", "Target", "Start — Top", "Target — Top"}
                                 << QStringList{"Target", "Target — Top"};
        QTest::newRow("slovak") << Language::Slovak
                                << QStringList{"Začiatok", "Cieľ", "Začiatok — zhora",
                                               "Cieľ — zhora"}
                                << QStringList{"Cieľ", "Cieľ — zhora"};
    }
    void captionsReadInTheLanguage() {
        QFETCH(Language, language);
        QFETCH(QStringList, sheet);
        QFETCH(QStringList, key);
        applyLanguage(language);
        const Task task = exampleTask("cube-turn.ktask");
        QTemporaryDir folder;
        const auto lines = [](const QString& pdf) {
            QStringList simplified;
            for (const QString& line :
                 outputOf(QStringLiteral("pdftotext"),
                          {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                     .split(QLatin1Char('\n')))
                simplified << line.simplified();
            return simplified.join(QLatin1Char('\n'));
        };
        const QString sheetText = lines(sheetOf(folder, task));
        const QString keyText = lines(keyOf(folder, task));
        for (const QString& caption : sheet)
            QVERIFY2(sheetText.contains(caption), qPrintable(caption + "\n" + sheetText));
        for (const QString& caption : key)
            QVERIFY2(keyText.contains(caption), qPrintable(caption + "\n" + keyText));
    }
};

QTEST_MAIN(SheetViewsTest)
#include "SheetViewsTest.moc"
