// MatrixView: a titled grid of entries with its two copy buttons.
#include "windows/steps/MatrixView.h"

#include "model/StepText.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

using namespace kv;

// The constructor builds the heading row, then the 4x4 grid of labels, and only then calls
// setMatrix, so the title and the entries are written by the same code that later replaces the
// matrix.
MatrixView::MatrixView(const QString& title, const Eigen::Matrix4d& matrix, QWidget* parent)
    : QFrame(parent), shown(matrix) {
    setFrameShape(QFrame::StyledPanel);
    auto* column = new QVBoxLayout(this);
    auto* heading = new QHBoxLayout;
    name = new QLabel(this);
    name->setObjectName(QStringLiteral("matrixTitle"));
    name->setTextInteractionFlags(Qt::TextSelectableByMouse);
    name->setWordWrap(true);
    heading->addWidget(name, 1);
    // Each copy button holds a static copy function, and its lambda reads shown when clicked, so
    // after setMatrix a click copies the new matrix, not the one the button was built with.
    const auto addCopy = [&](const char* objectName, void (*copy)(const Eigen::Matrix4d&)) {
        auto* button = new QToolButton(this);
        button->setObjectName(QLatin1String(objectName));
        connect(button, &QToolButton::clicked, this, [this, copy] { copy(shown); });
        heading->addWidget(button);
        return button;
    };
    copyText = addCopy("copyText", copyPlainText);
    copyLatexText = addCopy("copyLatex", copyLatex);
    // A name, the same in every language.
    copyLatexText->setText(QStringLiteral("LaTeX"));
    // Called only once both buttons exist, since retranslate writes to copyText and copyLatexText.
    retranslate();
    column->addLayout(heading);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    // The system's fixed-pitch font, with right alignment, puts the digits of a column under one
    // another.
    const QFont digits = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (int row = 0; row < 4; ++row)
        for (int c = 0; c < 4; ++c) {
            auto* entry = new QLabel(QString::fromStdString(readableEntry(matrix, row, c)), this);
            entry->setFont(digits);
            entry->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            entry->setObjectName(QStringLiteral("entry%1%2").arg(row).arg(c));
            grid->addWidget(entry, row, c);
            // Row-major: row 2, column 3 sits at index 4*2+3 = 11, the index setMatrix reads back.
            entries[4 * row + c] = entry;
        }
    column->addLayout(grid);
    setMatrix(title, matrix);
}

void MatrixView::retranslate() {
    copyText->setText(tr("Copy"));
    copyText->setToolTip(tr("Copy as tab-separated text"));
    copyLatexText->setToolTip(tr("Copy as a LaTeX bmatrix"));
}

void MatrixView::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    // The base handler runs first; a language change redoes only the buttons' texts, and the title
    // stays as setMatrix last set it.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// Only the texts of the 16 existing labels change; no widget is made, so the layout and the
// buttons' connections stay as they are.
void MatrixView::setMatrix(const QString& title, const Eigen::Matrix4d& matrix) {
    shown = matrix;
    name->setText(title);
    for (int row = 0; row < 4; ++row)
        for (int c = 0; c < 4; ++c)
            entries[4 * row + c]->setText(QString::fromStdString(readableEntry(matrix, row, c)));
}

// The clipboard gets matrixPlainText of the matrix passed, not the rounded text the grid's labels
// show.
void MatrixView::copyPlainText(const Eigen::Matrix4d& matrix) {
    QApplication::clipboard()->setText(QString::fromStdString(matrixPlainText(matrix)));
}

void MatrixView::copyLatex(const Eigen::Matrix4d& matrix) {
    QApplication::clipboard()->setText(QString::fromStdString(matrixLatex(matrix)));
}
