// The worksheet laid out: the title and the picture at the head of the first page, then every
// step with its factors as matrices, the composite and the coordinates, on as many pages as they
// take.
#include "export/Worksheet.h"

#include "export/MatrixLines.h"
#include "export/Typeset.h"
#include "model/Composite.h"
#include "model/StepText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

using namespace kv;

namespace {

// The worksheet's words, for the catalog.
struct Worksheet {
    Q_DECLARE_TR_FUNCTIONS(Worksheet)
};

using Points = ModelHistory::Points;

constexpr int pointCount = 2 * Zobraz::SEGMENTS_PER_MODEL;

QString text(const std::string& text) {
    return QString::fromStdString(text);
}

std::vector<QStringList> coordinateRows(const Points& before, const Points& after) {
    std::vector<QStringList> rows;
    // Numbered from 1, as the model file's points are counted.
    for (int i = 0; i < pointCount; ++i) {
        QStringList row{QString::number(i + 1)};
        for (const Point3D& p : {before[i], after[i]})
            for (const float value : {p.x, p.y, p.z})
                row << text(readableText(value));
        rows.push_back(row);
    }
    return rows;
}

// The model file the File > Open before the steps read, if it is kept.
QString modelName(const std::deque<ModelHistory::Entry>& entries, std::size_t last) {
    const Composite composite = compositeUpTo(entries, last);
    const std::size_t open = composite.first > 0 ? composite.first - 1 : 0;
    if (entries[open].step.kind != StepKind::Open)
        return Worksheet::tr("(the model's file is no longer in the history)");
    return QFileInfo(QString::fromStdString(entries[open].step.fileName)).fileName();
}

void typesetWorksheet(Typesetter& page, const QString& title,
                      const std::deque<ModelHistory::Entry>& entries, std::size_t last,
                      const std::vector<PictureLine>& picture) {
    page.paragraph(title, TextStyle::Title);
    // Narrower than the page, so that the first steps share its page.
    page.block(page.pictureBox(picture, page.textWidth() * 0.7));

    const Composite composite = compositeUpTo(entries, last);
    page.heading(Worksheet::tr("Steps"), TextStyle::Section);
    QStringList names;
    for (std::size_t i = composite.first; i <= last && composite.first <= last; ++i) {
        const int number = static_cast<int>(i - composite.first + 1);
        typesetStep(page, QStringLiteral("%1. ").arg(number), entries[i].step);
        names.prepend(QStringLiteral("M%1").arg(number));
    }
    if (names.isEmpty())
        page.paragraph(Worksheet::tr("No step has been done since the model was loaded."));

    page.heading(Worksheet::tr("Composite"), TextStyle::Section);
    page.paragraph(QStringLiteral("M = %1").arg(
                       names.isEmpty() ? QStringLiteral("I") : names.join(QStringLiteral(" · "))),
                   TextStyle::Body, true);
    page.flow({page.text(QStringLiteral("M =")), page.matrix(composite.matrix)}, 0);
    page.paragraph(Worksheet::tr("Largest difference from the points: %1")
                       .arg(text(readableText(composite.largestDifference))));

    const Points& before = composite.first <= last ? entries[composite.first].before.points
                                                   : entries[last].after.points;
    page.heading(Worksheet::tr("Coordinates before the first and after the last step"),
                 TextStyle::Section);
    page.table({Worksheet::tr("Point"), QStringLiteral("x"), QStringLiteral("y"),
                QStringLiteral("z"), QStringLiteral("x′"), QStringLiteral("y′"),
                QStringLiteral("z′")},
               coordinateRows(before, entries[last].after.points));
}

} // namespace

void saveWorksheet(const FilePath& path, const std::deque<ModelHistory::Entry>& entries,
                   std::size_t doneCount, const std::vector<PictureLine>& picture,
                   const QDate& date) {
    const std::size_t last = doneCount - 1;
    const QString source = modelName(entries, last);
    const QString title = QStringLiteral("%1 — %2").arg(source, date.toString(Qt::ISODate));
    typesetPdf(path, title, source, date,
               [&](Typesetter& page) { typesetWorksheet(page, title, entries, last, picture); });
}
