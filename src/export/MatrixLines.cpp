// A step's factors as matrices on lines, the product written out before them.
#include "export/MatrixLines.h"

#include "model/StepText.h"

#include <QCoreApplication>
#include <QStringList>

using namespace kv;

namespace {

// The words between a step's matrices, for the catalog.
struct MatrixLines {
    Q_DECLARE_TR_FUNCTIONS(MatrixLines)
};

QString text(const std::string& text) {
    return QString::fromStdString(text);
}

// M = symbol · symbol ..., then M = value · value ...: the product before the matrices.
void productLines(Typesetter& page, const std::vector<Factor>& factors) {
    QStringList symbols;
    QStringList valued;
    for (const Factor& factor : factors) {
        symbols << text(factor.symbol);
        // A label's blanks do not break: a line wraps between factors, never inside one.
        valued << text(factorLabel(factor)).replace(QLatin1Char(' '), QChar(0x00A0));
    }
    // A typed matrix is its own product: nothing to write out.
    if (symbols == QStringList{QStringLiteral("M")})
        return;
    page.paragraph(QStringLiteral("M = ") + symbols.join(QStringLiteral(" · ")), TextStyle::Body,
                   true);
    if (valued != symbols)
        page.paragraph(QStringLiteral("M = ") + valued.join(QStringLiteral(" · ")), TextStyle::Body,
                       true);
}

} // namespace

void typesetProduct(Typesetter& page, const std::vector<Factor>& factors,
                    const Eigen::Matrix4d& product) {
    const Box equals = page.text(QStringLiteral("="));
    std::vector<Box> boxes{page.text(QStringLiteral("M ="))};
    for (std::size_t i = 0; i < factors.size(); ++i) {
        if (i > 0)
            boxes.push_back(page.text(QStringLiteral("·")));
        boxes.push_back(page.matrix(factors[i].matrix));
    }
    // One factor is the product itself.
    if (factors.size() > 1) {
        boxes.push_back(equals);
        boxes.push_back(page.matrix(product));
    }
    page.flow(boxes, boxes.front().size.width() + page.points(4));
}

void typesetStep(Typesetter& page, const QString& prefix, const Step& step) {
    page.heading(prefix + text(stepName(step)));
    const std::vector<Factor> factors = stepFactors(step);
    productLines(page, factors);
    typesetProduct(page, factors, stepMatrix(step));
    if (const std::vector<Factor> axisAngle = axisAngleFactors(step); !axisAngle.empty()) {
        page.paragraph(MatrixLines::tr("The same rotation about the line's direction:"),
                       TextStyle::Body, true);
        productLines(page, axisAngle);
        typesetProduct(page, axisAngle, stepMatrix(step));
    }
}
