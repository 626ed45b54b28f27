// The layout engine of the PDF documents: boxes measured with the writer's font metrics, placed
// down the page and painted, in two passes so that each footer can name the count of pages.
#include "export/Typeset.h"

#include "export/PictureFile.h"
#include "model/StepText.h"
#include "platform/Conversions.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFontMetricsF>
#include <QIODevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <numeric>

using namespace kv;

namespace {

// Dots per inch shared by the writer and by points(), so every length in this file is in device
// pixels at this resolution.
constexpr int resolution = 300;
constexpr double marginMillimetres = 15;

// The countries whose paper is Letter, as the C library's locales give it.
constexpr std::array letterCountries{
    QLocale::UnitedStates,
    QLocale::Canada,
    QLocale::Mexico,
    QLocale::PuertoRico,
    QLocale::Chile,
    QLocale::Colombia,
    QLocale::Venezuela,
    QLocale::CostaRica,
    QLocale::Guatemala,
    QLocale::Panama,
    QLocale::DominicanRepublic,
    QLocale::ElSalvador,
    QLocale::Nicaragua,
    QLocale::Honduras,
    QLocale::Philippines,
};

// The grey of the page furniture: the header text, its rule and the page number.
QColor furnitureColor() {
    return QColor(90, 90, 90);
}

// A number split where its decimal separator stands: the whole part and the rest.
std::pair<QString, QString> atSeparator(const QString& number) {
    // Example with '.' as the separator: "12.5" gives "12" and ".5", so the rest keeps the
    // separator itself; "7" has none and gives "7" and an empty rest.
    const qsizetype mark = number.indexOf(QString::fromStdString(decimalSeparator()));
    if (mark < 0)
        return {number, QString()};
    return {number.left(mark), number.mid(mark)};
}

// Column widths of cells aligned on the separator: the widest whole part and the widest rest.
struct Alignment {
    // Per column, the widest whole part; drawing each whole part right-aligned against this width
    // puts every separator of the column at the same x.
    std::vector<double> whole;
    std::vector<double> rest;
    double columnWidth(std::size_t column) const { return whole[column] + rest[column]; }
};

// Cells beyond a row's own length are skipped, so short rows add nothing to the widths of the
// columns they lack.
Alignment alignmentOf(const QFontMetricsF& metrics, const std::vector<QStringList>& rows,
                      std::size_t columns) {
    Alignment alignment{std::vector<double>(columns, 0), std::vector<double>(columns, 0)};
    for (const QStringList& row : rows)
        for (std::size_t c = 0; c < columns && c < static_cast<std::size_t>(row.size()); ++c) {
            const auto [whole, rest] = atSeparator(row[static_cast<qsizetype>(c)]);
            alignment.whole[c] = std::max(alignment.whole[c], metrics.horizontalAdvance(whole));
            alignment.rest[c] = std::max(alignment.rest[c], metrics.horizontalAdvance(rest));
        }
    return alignment;
}

// The left edge of cell in its column of an alignment starting at x.
double alignedX(const QFontMetricsF& metrics, const Alignment& alignment, std::size_t column,
                double x, const QString& cell) {
    // Shifts the cell right by the difference between the widest whole part and its own, so its
    // separator lands at x plus the whole width; e.g. a widest whole of 30 and this cell's 12
    // start it at x + 18.
    return x + alignment.whole[column] - metrics.horizontalAdvance(atSeparator(cell).first);
}

// One bracket drawn as a path: the upright and its two serifs, opening toward the entries.
void paintBracket(QPainter& painter, double x, double top, double bottom, double serif,
                  double stroke) {
    QPainterPath path;
    // The path starts at the serif's tip, so a negative serif draws the right-hand bracket opening
    // to the left.
    path.moveTo(x + serif, top);
    path.lineTo(x, top);
    path.lineTo(x, bottom);
    path.lineTo(x + serif, bottom);
    QPen pen(Qt::black, stroke);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::FlatCap);
    painter.strokePath(path, pen);
}

// The id and dates a PDF writer puts into a file change from run to run; they are made the same
// for the same content and date, in place, so that the cross-reference offsets stay right.
QByteArray steadied(QByteArray pdf, const QDate& date) {
    // Matches a PDF date string from "D:" and fourteen digits up to the closing parenthesis.
    static const QRegularExpression stamp(QStringLiteral("D:\\d{14}[^)]*"));
    const QByteArray day = date.toString(QStringLiteral("yyyyMMdd")).toLatin1();
    // Latin-1 maps each byte to one character, so match offsets in the text are byte offsets in
    // the PDF.
    QString text = QString::fromLatin1(pdf);
    for (auto match = stamp.globalMatch(text); match.hasNext();) {
        const auto found = match.next();
        QByteArray same = "D:" + day + "000000";
        // The new stamp of 16 characters is padded with spaces or cut to the old length, e.g. a
        // 23-character match gets 7 trailing spaces, so no byte after it moves.
        same = same.leftJustified(found.capturedLength(), ' ').left(found.capturedLength());
        pdf.replace(found.capturedStart(), found.capturedLength(), same);
    }
    static const QRegularExpression xmpDate(
        QStringLiteral("(<xmp:(?:CreateDate|ModifyDate|MetadataDate)>)([^<]*)<"));
    text = QString::fromLatin1(pdf);
    for (auto match = xmpDate.globalMatch(text); match.hasNext();) {
        const auto found = match.next();
        // Only group 2, the date text between the tags, is replaced, again at its exact old
        // length.
        const QByteArray same = date.toString(Qt::ISODate)
                                    .toLatin1()
                                    .leftJustified(found.capturedLength(2), ' ')
                                    .left(found.capturedLength(2));
        pdf.replace(found.capturedStart(2), found.capturedLength(2), same);
    }
    static const QRegularExpression uuid(QStringLiteral(
        "[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}"));
    static const QRegularExpression id(
        QStringLiteral("/ID \\[\\s*<([0-9a-fA-F]+)>\\s*<([0-9a-fA-F]+)>"));
    text = QString::fromLatin1(pdf);
    QList<QRegularExpressionMatch> variable;
    for (auto match = uuid.globalMatch(text); match.hasNext();)
        variable << match.next();
    const auto ids = id.match(text);
    // Every UUID and both /ID strings are zeroed in a copy before hashing, so the digest depends
    // only on the rest of the file and is the same for the same content and date.
    QByteArray blanked = pdf;
    // Each replacement keeps its length, so offsets taken from the unchanged text stay valid for
    // the later matches.
    for (const auto& found : variable)
        blanked.replace(found.capturedStart(), found.capturedLength(),
                        QByteArray(found.capturedLength(), '0'));
    for (int group : {1, 2})
        if (ids.hasMatch())
            blanked.replace(ids.capturedStart(group), ids.capturedLength(group),
                            QByteArray(ids.capturedLength(group), '0'));
    const QByteArray digest = QCryptographicHash::hash(blanked, QCryptographicHash::Sha256).toHex();
    for (const auto& found : variable) {
        QByteArray same = digest.left(32);
        // The first 32 hex digits plus four dashes make 36 characters, the length of the UUID
        // pattern, laid out as 8-4-4-4-12.
        same.insert(8, '-').insert(13, '-').insert(18, '-').insert(23, '-');
        pdf.replace(found.capturedStart(), found.capturedLength(), same);
    }
    for (int group : {1, 2})
        if (ids.hasMatch())
            pdf.replace(ids.capturedStart(group), ids.capturedLength(group),
                        digest.repeated(4).left(ids.capturedLength(group)));
    return pdf;
}

void setUp(QPdfWriter& writer, const QString& title) {
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Kvadrilon"));
    // Paper comes from the environment's locale through localPaper().
    writer.setPageSize(QPageSize(localPaper()));
    writer.setPageMargins(
        QMarginsF(marginMillimetres, marginMillimetres, marginMillimetres, marginMillimetres),
        QPageLayout::Millimeter);
    writer.setResolution(resolution);
}

} // namespace

// The encoding after '.' and the modifier after '@' are dropped first, e.g. "en_US.UTF-8@euro"
// becomes "en_US", whose territory is in the Letter list; an empty name or the C locale gives A4.
QPageSize::PageSizeId paperOfLocale(const QString& name) {
    const QLocale locale(name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0));
    if (name.isEmpty() || locale.language() == QLocale::C)
        return QPageSize::A4;
    return std::ranges::find(letterCountries, locale.territory()) != letterCountries.end()
               ? QPageSize::Letter
               : QPageSize::A4;
}

QPageSize::PageSizeId localPaper() {
    // The first variable that is set and non-empty wins, in the precedence order of POSIX locales;
    // with none set the paper is A4.
    for (const char* name : {"LC_ALL", "LC_PAPER", "LANG"})
        if (const char* value = std::getenv(name); value && *value)
            return paperOfLocale(QString::fromLocal8Bit(value));
    return QPageSize::A4;
}

// page is the paint rectangle inside the margins, in pixels; the constructor opens the first page
// at once so penY and the body limits are set before anything is placed.
Typesetter::Typesetter(QPdfWriter& writer, QPainter* painter, const QString& source,
                       const QDate& date, int pageCount)
    : writer(writer), painter(painter), source(source), date(date.toString(Qt::ISODate)),
      pageCount(pageCount), page(writer.pageLayout().paintRectPixels(resolution).size()) {
    startPage();
}

double Typesetter::textWidth() const {
    return page.width();
}

double Typesetter::points(double length) const {
    // 72 points make an inch, so at 300 dpi one point is about 4.17 pixels and points(10) is about
    // 41.7.
    return length * resolution / 72.0;
}

QFont Typesetter::font(TextStyle style) const {
    QFont font(QStringLiteral("DejaVu Sans"));
    switch (style) {
    case TextStyle::Title:
        font.setPointSizeF(16);
        font.setBold(true);
        break;
    case TextStyle::Section:
        font.setPointSizeF(12.5);
        font.setBold(true);
        break;
    case TextStyle::Heading:
        font.setPointSizeF(10.5);
        font.setBold(true);
        break;
    case TextStyle::Body:
        font.setPointSizeF(9.5);
        break;
    case TextStyle::Small:
        font.setPointSizeF(7.5);
        break;
    }
    return font;
}

double Typesetter::lineHeight(TextStyle style) const {
    // Measured against the writer so that sizes are in the PDF's pixels; 15 percent is added as
    // leading.
    return QFontMetricsF(font(style), &writer).height() * 1.15;
}

Box Typesetter::text(const QString& text, TextStyle style) const {
    const QFont f = font(style);
    const QFontMetricsF metrics(f, &writer);
    const double height = lineHeight(style);
    // The leading is split evenly above and below the glyphs, then the ascent puts the baseline
    // under the upper half.
    const double baseline = (height - metrics.height()) / 2 + metrics.ascent();
    return {QSizeF(metrics.horizontalAdvance(text), height),
            [f, text, baseline](QPainter& painter, QPointF at) {
                painter.setFont(f);
                painter.setPen(Qt::black);
                painter.drawText(at + QPointF(0, baseline), text);
            }};
}

Box Typesetter::matrix(const std::vector<QStringList>& rows) const {
    const QFont f = font(TextStyle::Body);
    const QFontMetricsF metrics(f, &writer);
    // The column count comes from the first row; an empty list gives no columns and a box only as
    // tall as the small top and bottom padding.
    const std::size_t columns = rows.empty() ? 0 : static_cast<std::size_t>(rows[0].size());
    const Alignment alignment = alignmentOf(metrics, rows, columns);
    const double em = metrics.horizontalAdvance(QLatin1Char('M'));
    const double rowHeight = metrics.height() * 1.2;
    const double serif = em * 0.3;
    const double inset = em * 0.45;
    const double gap = em * 1.1;
    std::vector<double> left;
    double x = inset;
    for (std::size_t c = 0; c < columns; ++c) {
        left.push_back(x);
        // No gap follows the last column, so four columns give inset, four widths, three gaps and
        // inset.
        x += alignment.columnWidth(c) + (c + 1 < columns ? gap : 0);
    }
    const double width = x + inset;
    // The extra 0.2 of the font height pads the box, half above the first row, matching the 0.1
    // offset of each baseline below.
    const double height = rowHeight * static_cast<double>(rows.size()) + metrics.height() * 0.2;
    const double stroke = points(0.6);
    return {
        QSizeF(width, height), [=, this](QPainter& painter, QPointF at) {
            painter.setFont(f);
            painter.setPen(Qt::black);
            for (std::size_t r = 0; r < rows.size(); ++r) {
                const double baseline = at.y() + metrics.height() * 0.1 +
                                        rowHeight * static_cast<double>(r) +
                                        (rowHeight - metrics.height()) / 2 + metrics.ascent();
                for (std::size_t c = 0; c < columns; ++c) {
                    const QString& cell = rows[r][static_cast<qsizetype>(c)];
                    painter.drawText(
                        QPointF(alignedX(metrics, alignment, c, at.x() + left[c], cell), baseline),
                        cell);
                }
            }
            // Each bracket sits half a stroke inside the box so its line stays within the measured
            // width.
            paintBracket(painter, at.x() + stroke / 2, at.y(), at.y() + height, serif, stroke);
            paintBracket(painter, at.x() + width - stroke / 2, at.y(), at.y() + height, -serif,
                         stroke);
        }};
}

Box Typesetter::matrix(const Eigen::Matrix4d& m) const {
    std::vector<QStringList> rows(4);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            rows[static_cast<std::size_t>(row)]
                << QString::fromStdString(readableEntry(m, row, column));
    return matrix(rows);
}

Box Typesetter::blankMatrix() const {
    const QFontMetricsF metrics(font(TextStyle::Body), &writer);
    // Each cell is as wide as a signed number with three digits either side of the point, leaving
    // room for a handwritten entry.
    const double cell = metrics.horizontalAdvance(QStringLiteral("-000.000"));
    const double rowHeight = metrics.height() * 2.2;
    const double em = metrics.horizontalAdvance(QLatin1Char('M'));
    const double inset = em * 0.6;
    const double gap = em * 1.2;
    const double width = 2 * inset + 4 * cell + 3 * gap;
    const double height = 4 * rowHeight;
    const double stroke = points(0.6);
    return {QSizeF(width, height), [=](QPainter& painter, QPointF at) {
                QPen dots(QColor(150, 150, 150), stroke / 2, Qt::DotLine);
                painter.setPen(dots);
                for (int r = 0; r < 4; ++r)
                    for (int c = 0; c < 4; ++c) {
                        const double x = at.x() + inset + c * (cell + gap);
                        // The dotted writing line of each cell lies at 0.8 of its row, leaving
                        // most of the row above it for the handwriting.
                        const double base = at.y() + (r + 0.8) * rowHeight;
                        painter.drawLine(QPointF(x, base), QPointF(x + cell, base));
                    }
                paintBracket(painter, at.x() + stroke / 2, at.y(), at.y() + height, em * 0.3,
                             stroke);
                paintBracket(painter, at.x() + width - stroke / 2, at.y(), at.y() + height,
                             -em * 0.3, stroke);
            }};
}

Box Typesetter::pictureBox(const std::vector<PictureLine>& lines, double width) const {
    // One scale for both axes keeps the picture's aspect ratio, so the height follows from the
    // width asked for.
    const double scale = width / pictureWidth;
    return {QSizeF(width, pictureHeight * scale), [lines, scale](QPainter& painter, QPointF at) {
                // save and restore keep the translation, scale and clip from reaching boxes
                // painted later.
                painter.save();
                painter.translate(at);
                painter.scale(scale, scale);
                // What lies beyond the picture's edge is cut off, as on the screen.
                painter.setClipRect(QRectF(0, 0, pictureWidth, pictureHeight));
                paintVectorPicture(painter, lines);
                painter.restore();
            }};
}

Box Typesetter::beside(const std::vector<Box>& boxes, double gap) const {
    double width = 0;
    double height = 0;
    for (const Box& box : boxes) {
        width += box.size.width();
        height = std::max(height, box.size.height());
    }
    // n boxes have n - 1 gaps; an empty list gives a box of zero size.
    width += gap * static_cast<double>(boxes.empty() ? 0 : boxes.size() - 1);
    return {QSizeF(width, height), [boxes, gap, height](QPainter& painter, QPointF at) {
                double x = at.x();
                for (const Box& box : boxes) {
                    // Boxes shorter than the tallest are centred vertically in the row.
                    box.paint(painter, QPointF(x, at.y() + (height - box.size.height()) / 2));
                    x += box.size.width() + gap;
                }
            }};
}

Box Typesetter::above(const Box& a, const Box& b) const {
    const double width = std::max(a.size.width(), b.size.width());
    return {QSizeF(width, a.size.height() + b.size.height()),
            [a, b, width](QPainter& painter, QPointF at) {
                // The narrower of the two boxes is centred under or over the wider one.
                a.paint(painter, at + QPointF((width - a.size.width()) / 2, 0));
                b.paint(painter, at + QPointF((width - b.size.width()) / 2, a.size.height()));
            }};
}

QStringList Typesetter::wrapped(const QString& content, TextStyle style) const {
    const QFontMetricsF metrics(font(style), &writer);
    QStringList lines;
    QString line;
    for (const QString& word : content.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // The check against an empty line lets a word wider than the text width stand alone on its
        // line instead of making an empty one.
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > textWidth()) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    // The unfinished line is always added, so empty content yields one empty line.
    return lines << line;
}

void Typesetter::paragraph(const QString& content, TextStyle style, bool keepWithNext) {
    const QStringList lines = wrapped(content, style);
    for (qsizetype i = 0; i < lines.size(); ++i)
        place(text(lines[i], style), keepWithNext || i + 1 < lines.size());
}

void Typesetter::heading(const QString& content, TextStyle style) {
    // Space before is 8 points for a Heading and 14 for the larger styles, given only to the first
    // line.
    const double before = style == TextStyle::Heading ? points(8) : points(14);
    const QStringList lines = wrapped(content, style);
    for (qsizetype i = 0; i < lines.size(); ++i)
        place(text(lines[i], style), true, i == 0 ? before : 0);
    space(points(2));
}

void Typesetter::flow(const std::vector<Box>& boxes, double indent, bool keepWithNext) {
    std::vector<std::vector<Box>> lines(1);
    double x = 0;
    const double gap = points(4);
    for (const Box& box : boxes) {
        // Lines after the first start at the indent, so they have that much less width.
        const double start = lines.size() == 1 ? 0 : indent;
        // A box wider than the room left still takes a line of its own rather than leaving an
        // empty one.
        if (!lines.back().empty() && x + gap + box.size.width() > textWidth() - start) {
            lines.emplace_back();
            x = 0;
        }
        x += (lines.back().empty() ? 0 : gap) + box.size.width();
        lines.back().push_back(box);
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Box line = beside(lines[i], gap);
        if (i > 0)
            line = beside({Box{QSizeF(indent - gap, 0), [](QPainter&, QPointF) {}}, line}, gap);
        place(line, keepWithNext || i + 1 < lines.size(), points(3));
    }
    space(points(3));
}

void Typesetter::block(const Box& box, bool keepWithNext) {
    // Centred in the text width; a box wider than it is clamped to start at the left edge.
    const double offset = std::max(0.0, (textWidth() - box.size.width()) / 2);
    place({box.size, [box, offset](QPainter& painter,
                                   QPointF at) { box.paint(painter, at + QPointF(offset, 0)); }},
          keepWithNext, points(3));
}

void Typesetter::space(double length) {
    // No space is added at the top of a page, and space never pushes the pen past the body's
    // bottom.
    if (penY > bodyTop)
        penY = std::min(bodyBottom, penY + length);
}

void Typesetter::table(const QStringList& heading, const std::vector<QStringList>& rows) {
    const QFont body = font(TextStyle::Body);
    QFont bold = body;
    bold.setBold(true);
    const QFontMetricsF metrics(body, &writer);
    const QFontMetricsF boldMetrics(bold, &writer);
    const auto columns = static_cast<std::size_t>(heading.size());
    const Alignment alignment = alignmentOf(metrics, rows, columns);
    const double gap = metrics.horizontalAdvance(QStringLiteral("MM"));
    std::vector<double> right;
    double x = 0;
    for (std::size_t c = 0; c < columns; ++c) {
        // Each column is as wide as its widest aligned cell or its bold heading, whichever is
        // wider, and right holds its right edge.
        x += std::max(alignment.columnWidth(c),
                      boldMetrics.horizontalAdvance(heading[static_cast<qsizetype>(c)])) +
             (c > 0 ? gap : 0);
        right.push_back(x);
    }
    const double tableWidth = x;
    const double rowHeight = metrics.height() * 1.25;
    const double stroke = points(0.5);
    const auto baselineIn = [&](const QFontMetricsF& m) {
        return (rowHeight - m.height()) / 2 + m.ascent();
    };
    const Box headingRow{
        QSizeF(tableWidth, rowHeight + stroke * 2), [=](QPainter& painter, QPointF at) {
            painter.setFont(bold);
            painter.setPen(Qt::black);
            for (std::size_t c = 0; c < columns; ++c) {
                const QString& cell = heading[static_cast<qsizetype>(c)];
                painter.drawText(QPointF(at.x() + right[c] - boldMetrics.horizontalAdvance(cell),
                                         at.y() + baselineIn(boldMetrics)),
                                 cell);
            }
            painter.setPen(QPen(Qt::black, stroke));
            const double rule = at.y() + rowHeight + stroke;
            painter.drawLine(QPointF(at.x(), rule), QPointF(at.x() + tableWidth, rule));
        }};
    // Each row must have at least as many cells as the heading has columns, since cells are
    // indexed up to that count.
    const auto rowBox = [&](const QStringList& cells) {
        return Box{QSizeF(tableWidth, rowHeight), [=](QPainter& painter, QPointF at) {
                       painter.setFont(body);
                       painter.setPen(Qt::black);
                       const double baseline = at.y() + baselineIn(metrics);
                       for (std::size_t c = 0; c < columns; ++c) {
                           const QString& cell = cells[static_cast<qsizetype>(c)];
                           const double start = right[c] - alignment.columnWidth(c);
                           const double cellX =
                               c == 0 ? at.x() + right[c] - metrics.horizontalAdvance(cell)
                                      : alignedX(metrics, alignment, c, at.x() + start, cell);
                           painter.drawText(QPointF(cellX, baseline), cell);
                       }
                   }};
    };
    // Held with the next box, so the heading row is never left at a page's foot without the first
    // row.
    place(headingRow, true, points(3));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Box row = rowBox(rows[i]);
        // A row that does not fit opens a new page and repeats the heading row there; the first
        // row is left to place(), which moves it together with the held heading.
        if (i > 0 && penY + row.size.height() > bodyBottom) {
            startPage();
            put(headingRow);
        }
        place(row, false);
    }
    space(points(4));
}

int Typesetter::finish() {
    // Boxes still held are put so that nothing kept with a missing successor is lost; the returned
    // number is the count of pages.
    for (const Box& box : pending)
        put(box);
    pending.clear();
    paintFrame();
    return pageNumber;
}

void Typesetter::place(const Box& box, bool keepWithNext, double before) {
    // Space before is dropped at the top of a page and while boxes are held, so it is given once
    // before a kept group.
    if (pending.empty() && penY > bodyTop)
        penY += before;
    if (keepWithNext) {
        pending.push_back(box);
        return;
    }
    const double kept =
        std::accumulate(pending.begin(), pending.end(), 0.0,
                        [](double sum, const Box& b) { return sum + b.size.height(); });
    // The held boxes and this one move to a new page together when they overflow; the check
    // against bodyTop stops a group taller than a page from opening pages without end.
    if (penY + kept + box.size.height() > bodyBottom && penY > bodyTop)
        startPage();
    for (const Box& held : pending)
        put(held);
    pending.clear();
    put(box);
}

void Typesetter::put(const Box& box) {
    // The same guard as in place(): a box taller than a page is put at the top of a fresh page and
    // allowed to overrun it.
    if (penY + box.size.height() > bodyBottom && penY > bodyTop)
        startPage();
    // Without a painter only penY moves, so the counting pass breaks pages exactly as the painting
    // pass does.
    if (painter)
        box.paint(*painter, QPointF(0, penY));
    penY += box.size.height();
}

void Typesetter::startPage() {
    // The page being left gets its frame, and the writer only opens a new page in the painting
    // pass.
    if (pageNumber > 0) {
        paintFrame();
        if (painter)
            writer.newPage();
    }
    ++pageNumber;
    const double furniture = QFontMetricsF(font(TextStyle::Small), &writer).height();
    // A band of the small font's height and 10 points is kept at top and bottom for the header and
    // the page number.
    bodyTop = furniture + points(10);
    bodyBottom = page.height() - furniture - points(10);
    penY = bodyTop;
}

// The file's name and the date at the head of the page, its number at the foot.
void Typesetter::paintFrame() {
    if (!painter)
        return;
    const QFont small = font(TextStyle::Small);
    const QFontMetricsF metrics(small, &writer);
    painter->setFont(small);
    painter->setPen(furnitureColor());
    // Baselines at the ascent put the header's text flush with the top of the paint rectangle.
    painter->drawText(QPointF(0, metrics.ascent()), source);
    painter->drawText(QPointF(page.width() - metrics.horizontalAdvance(date), metrics.ascent()),
                      date);
    painter->setPen(QPen(furnitureColor(), points(0.4)));
    // The rule lies 3 points below the header text, inside the 10-point band kept above the body.
    const double rule = metrics.height() + points(3);
    painter->drawLine(QPointF(0, rule), QPointF(page.width(), rule));
    painter->setPen(furnitureColor());
    const QString number = tr("Page %1 of %2").arg(pageNumber).arg(pageCount);
    // Raised by the descent so the page number's descenders stay inside the paint rectangle.
    painter->drawText(QPointF((page.width() - metrics.horizontalAdvance(number)) / 2,
                              page.height() - metrics.descent()),
                      number);
}

void typesetPdf(const FilePath& path, const QString& title, const QString& source,
                const QDate& date, const std::function<void(Typesetter&)>& content) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        setUp(writer, title);
        QPainter painter(&writer);
        Typesetter counting(writer, nullptr, source, date, 0);
        content(counting);
        const int pages = counting.finish();
        Typesetter typesetter(writer, &painter, source, date, pages);
        content(typesetter);
        typesetter.finish();
    }
    // The bytes are made the same for the same content and date before they are written.
    const QByteArray bytes = steadied(pdf.data(), date);
    // The save succeeds only when every byte has been written.
    saveFile(path, [&](QIODevice& file) { return file.write(bytes) == bytes.size(); });
}
