// The pages of the PDF documents laid out by hand over QPainter: text that wraps, headings kept
// with what follows them, matrices in tall brackets aligned on the decimal separator, tables whose
// heading row repeats on every page they span, pictures, and on each page the file's name, the
// date and the page's number.
#pragma once

#include "export/SaveFile.h"
#include "model/Picture.h"

#include <Eigen/Core>
#include <QCoreApplication>
#include <QDate>
#include <QFont>
#include <QPageSize>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QPainter;
class QPdfWriter;

// The paper of the user's locale: Letter where the first of LC_ALL, LC_PAPER and LANG that is set
// names a country that uses Letter, A4 otherwise.
QPageSize::PageSizeId localPaper();
// The same for a locale's name, e.g. "en_US.UTF-8".
QPageSize::PageSizeId paperOfLocale(const QString& name);

// A piece laid out: its size, and how it paints itself with its top left at a point.
struct Box {
    QSizeF size;
    std::function<void(QPainter&, QPointF)> paint;
};

enum class TextStyle { Title, Section, Heading, Body, Small };

class Typesetter {
    Q_DECLARE_TR_FUNCTIONS(Typesetter)

public:
    // painter null: the pages are only counted. pageCount: the pages counted before, for the
    // footers.
    Typesetter(QPdfWriter& writer, QPainter* painter, const QString& source, const QDate& date,
               int pageCount);

    // The width text may take.
    double textWidth() const;
    // A length in points in the page's units.
    double points(double length) const;

    Box text(const QString& text, TextStyle style = TextStyle::Body) const;
    // A matrix in tall brackets, its columns aligned on the decimal separator; entries as given.
    Box matrix(const std::vector<QStringList>& rows) const;
    // The entries of m as the Steps window shows them.
    Box matrix(const Eigen::Matrix4d& m) const;
    // A bracketed 4x4 of blanks to write the entries in.
    Box blankMatrix() const;
    // The picture's lines at width, its height in the picture's proportions.
    Box pictureBox(const std::vector<kv::PictureLine>& lines, double width) const;
    // Boxes one beside the other, centred on a line, gap apart.
    Box beside(const std::vector<Box>& boxes, double gap) const;
    // b under a, both centred.
    Box above(const Box& a, const Box& b) const;

    // Text that wraps at the width; kept with what follows it when keepWithNext.
    void paragraph(const QString& text, TextStyle style = TextStyle::Body,
                   bool keepWithNext = false);
    // A heading, never left alone at a page's foot.
    void heading(const QString& text, TextStyle style = TextStyle::Heading);
    // Boxes on lines of the width, wrapped where the next does not fit; each line's boxes centred
    // on its middle. indent: where the lines after the first start.
    void flow(const std::vector<Box>& boxes, double indent, bool keepWithNext = false);
    // A box on a line of its own, centred.
    void block(const Box& box, bool keepWithNext = false);
    void space(double points);
    // A table of text: its heading row repeated on every page it spans, kept with the first row.
    // The first column right-aligned, the others aligned on the decimal separator.
    void table(const QStringList& heading, const std::vector<QStringList>& rows);
    // Ends the last page; the pages laid out.
    int finish();

private:
    QFont font(TextStyle style) const;
    double lineHeight(TextStyle style) const;
    // The words of content on lines of the width.
    QStringList wrapped(const QString& content, TextStyle style) const;
    void place(const Box& box, bool keepWithNext, double before = 0);
    void put(const Box& box);
    void startPage();
    void paintFrame();

    QPdfWriter& writer;
    QPainter* painter;
    QString source;
    QString date;
    int pageCount;
    QSizeF page;
    double bodyTop = 0;
    double bodyBottom = 0;
    double penY = 0;
    int pageNumber = 0;
    std::vector<Box> pending;
};

// Writes the document at path: content laid out once to count the pages, then again onto them.
// title: the PDF's title; source: the file name on each page. EWriteError when the file cannot be
// written.
void typesetPdf(const FilePath& path, const QString& title, const QString& source,
                const QDate& date, const std::function<void(Typesetter&)>& content);
