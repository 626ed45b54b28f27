// The worksheet laid out: the title and the picture on the first page, the steps, the composite
// and the coordinates as a text document on the pages after it.
#include "export/Worksheet.h"

#include "export/PictureFile.h"
#include "export/SaveFile.h"
#include "model/Composite.h"
#include "model/StepText.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QIODevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <utility>

namespace {

using Points = ModelHistory::Points;

constexpr int pointCount = 2 * Zobraz::SEGMENTS_PER_MODEL;

QString html(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped();
}

QString matrixTable(const Eigen::Matrix4d& m) {
    QString table = QStringLiteral("<table border='1' cellspacing='0' cellpadding='3'>");
    for (int row = 0; row < 4; ++row) {
        table += QStringLiteral("<tr>");
        for (int column = 0; column < 4; ++column)
            table += QStringLiteral("<td align='right'>%1</td>")
                         .arg(html(readableEntry(m, row, column)));
        table += QStringLiteral("</tr>");
    }
    return table + QStringLiteral("</table>");
}

// The factors in the order they multiply, by symbol and with their values.
QString factorLines(const std::vector<Factor>& factors) {
    QStringList symbols;
    QStringList valued;
    for (const Factor& factor : factors) {
        symbols << html(factor.symbol);
        valued << html(factor.valued);
    }
    return QStringLiteral("<p>M = %1<br>M = %2</p>")
        .arg(symbols.join(QStringLiteral(" · ")), valued.join(QStringLiteral(" · ")));
}

QString stepSection(int number, const Step& step) {
    QString section = QStringLiteral("<h3>%1. %2</h3>").arg(number).arg(html(stepName(step)));
    section += factorLines(stepFactors(step)) + matrixTable(stepMatrix(step));
    if (const std::vector<Factor> axisAngle = axisAngleFactors(step); !axisAngle.empty())
        section += QStringLiteral("<p>The same rotation about the line's direction:</p>") +
                   factorLines(axisAngle);
    return section;
}

QString coordinateTable(const Points& before, const Points& after) {
    QString table = QStringLiteral(
        "<table border='1' cellspacing='0' cellpadding='2'><tr><th>Point</th><th>x</th>"
        "<th>y</th><th>z</th><th>x′</th><th>y′</th><th>z′</th></tr>");
    const auto cell = [](float value) {
        return QStringLiteral("<td align='right'>%1</td>").arg(html(readableText(value)));
    };
    // Numbered from 1, as the model file's points are counted.
    for (int i = 0; i < pointCount; ++i)
        table += QStringLiteral("<tr><td>%1</td>").arg(i + 1) + cell(before[i].x) +
                 cell(before[i].y) + cell(before[i].z) + cell(after[i].x) + cell(after[i].y) +
                 cell(after[i].z) + QStringLiteral("</tr>");
    return table + QStringLiteral("</table>");
}

// A text document's layout counts in fixed point that runs out at some ten thousand pages; the
// steps are laid out this many to a document, each document starting on a page of its own.
constexpr int stepsPerDocument = 500;

// The text after the first page, in documents laid out one after the other.
QStringList body(const std::deque<ModelHistory::Entry>& entries, std::size_t last) {
    const Composite composite = compositeUpTo(entries, last);
    QStringList documents;
    QString text = QStringLiteral("<h2>Steps</h2>");
    QStringList names;
    for (std::size_t i = composite.first; i <= last && composite.first <= last; ++i) {
        const int number = static_cast<int>(i - composite.first + 1);
        text += stepSection(number, entries[i].step);
        names.prepend(QStringLiteral("M%1").arg(number));
        if (number % stepsPerDocument == 0)
            documents << std::exchange(text, QString());
    }
    if (names.isEmpty())
        text += QStringLiteral("<p>No step has been done since the model was loaded.</p>");
    text += QStringLiteral("<h2>Composite</h2><p>M = %1</p>")
                .arg(names.isEmpty() ? QStringLiteral("I") : names.join(QStringLiteral(" · ")));
    text += matrixTable(composite.matrix);
    text += QStringLiteral("<p>Largest difference from the points: %1</p>")
                .arg(html(readableText(composite.largestDifference)));
    const Points& before = composite.first <= last ? entries[composite.first].before.points
                                                   : entries[last].after.points;
    text += QStringLiteral("<h2>Coordinates before the first and after the last step</h2>") +
            coordinateTable(before, entries[last].after.points);
    return documents << text;
}

// The model file the File > Open before the steps read, if it is kept.
QString modelName(const std::deque<ModelHistory::Entry>& entries, std::size_t last) {
    const Composite composite = compositeUpTo(entries, last);
    const std::size_t open = composite.first > 0 ? composite.first - 1 : 0;
    if (entries[open].step.kind != StepKind::Open)
        return QStringLiteral("(the model's file is no longer in the history)");
    return QFileInfo(QString::fromStdString(entries[open].step.fileName)).fileName();
}

// One document of text on pages of its own, each page's text clipped to the page.
void paintPages(QPdfWriter& writer, QPainter& painter, const QRectF& page, const QString& content) {
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&writer);
    QFont text(QStringLiteral("DejaVu Sans"));
    text.setPointSizeF(9);
    document.setDefaultFont(text);
    document.setHtml(content);
    document.setPageSize(page.size());
    for (int i = 0; i < document.pageCount(); ++i) {
        writer.newPage();
        painter.save();
        painter.translate(0, -i * page.height());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, i * page.height(), page.width(), page.height());
        // A table's border drawn on past a page break would otherwise show in the margins.
        painter.setClipRect(context.clip);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
    }
}

void paintWorksheet(QPdfWriter& writer, const QString& title,
                    const std::vector<PictureLine>& picture, const QStringList& contents) {
    QPainter painter(&writer);
    const QRectF page(QPointF(0, 0),
                      writer.pageLayout().paintRectPixels(writer.resolution()).size());

    QFont heading(QStringLiteral("DejaVu Sans"));
    heading.setPointSizeF(16);
    painter.setFont(heading);
    const QRectF titleRect(0, 0, page.width(), page.height() / 10);
    painter.drawText(titleRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, title);

    const double scale = page.width() / pictureWidth;
    painter.save();
    painter.translate(0, titleRect.bottom());
    painter.scale(scale, scale);
    // What lies beyond the picture's edge is cut off, as on the screen.
    painter.setClipRect(QRectF(0, 0, pictureWidth, pictureHeight));
    paintVectorPicture(painter, picture);
    painter.restore();

    for (const QString& content : contents)
        paintPages(writer, painter, page, content);
}

} // namespace

void saveWorksheet(const FilePath& path, const std::deque<ModelHistory::Entry>& entries,
                   std::size_t doneCount, const std::vector<PictureLine>& picture,
                   const QDate& date) {
    const std::size_t last = doneCount - 1;
    const QString title =
        QStringLiteral("%1 — %2").arg(modelName(entries, last), date.toString(Qt::ISODate));
    const QStringList contents = body(entries, last);
    saveFile(path, [&](QIODevice& file) {
        QPdfWriter writer(&file);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Kvadrilon"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setResolution(300);
        paintWorksheet(writer, title, picture, contents);
        return true;
    });
}
