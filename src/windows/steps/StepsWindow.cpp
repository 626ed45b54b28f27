// StepsWindow: the step list and the four pages that show the selected step.
#include "windows/steps/StepsWindow.h"

#include "geometry/Transform.h"
#include "model/Composite.h"
#include "model/StepText.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/FloatRules.h"
#include "windows/steps/MatrixView.h"
#include "windows/steps/StepListModel.h"

#include <Eigen/LU>
#include <QClipboard>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

using namespace kv;

namespace {

// Each segment has two points, and each point gets one row of the table.
constexpr int pointCount = 2 * Zobraz::SEGMENTS_PER_MODEL;
// The nine columns are x, y, z before the step, x′, y′, z′ after it, the picture position u and v,
// and the whole pixel, in the order retranslate labels them.
constexpr int coordinateColumns = 9;
// The step list's height when the window is placed, and the least it gives up to a short screen
// for the pages' sake, in rows.
constexpr int listHeight = 140;
// This is the floor that fitPages keeps for the list when the screen is short; a row counts as one
// line spacing plus 2 pixels.
constexpr int leastListRows = 5;

// The coordinates, wanting the room that shows every row and column whole: each column as wide
// as its header or a coordinate of a model in the picture, whichever is wider.
class CoordinateTable : public QTableWidget {
public:
    // The rows and columns are fixed when the table is made; makeCoordinatesPage fills every cell
    // with an item once, and later code only sets their texts.
    CoordinateTable(QWidget* parent) : QTableWidget(pointCount, coordinateColumns, parent) {}

    QSize sizeHint() const override {
        // The widths of "-000.0" and "(000, 000)", plus 12 pixels of padding, stand for a
        // coordinate and a pixel pair; the pixel sample is used only for the last column.
        const int sample = fontMetrics().horizontalAdvance(QStringLiteral("-000.0")) + 12;
        const int pixel = fontMetrics().horizontalAdvance(QStringLiteral("(000, 000)")) + 12;
        // The width starts with the row header, the frame on both sides and a vertical scroll
        // bar's width.
        int width = verticalHeader()->sizeHint().width() + 2 * frameWidth() +
                    verticalScrollBar()->sizeHint().width();
        // Each column adds the widest of its header's hint, its present width and its sample text,
        // so a header such as "Pixel" is never cut.
        for (int c = 0; c < columnCount(); ++c)
            width += std::max({horizontalHeader()->sectionSizeHint(c), columnWidth(c),
                               c == columnCount() - 1 ? pixel : sample});
        // The height holds the header plus every row at the default row size, so all rows can show
        // without scrolling when the room is given.
        const int height = horizontalHeader()->sizeHint().height() +
                           verticalHeader()->defaultSectionSize() * rowCount() + 2 * frameWidth();
        return {width, height};
    }
};

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// The coordinates are single-precision and joined by the locale's list separator, for example
// "(1.5, 0, -2)".
QString pointText(float x, float y, float z) {
    const std::string sep = listSeparator();
    return text("(" + singleText(x) + sep + singleText(y) + sep + singleText(z) + ")");
}

QString pointText(const Point3D& p) {
    return pointText(p.x, p.y, p.z);
}

// This is the double-precision form, read through readableText, for the product worked from the
// step's matrix.
QString vectorText(const Eigen::Vector3d& v) {
    const std::string sep = listSeparator();
    return text("(" + readableText(v.x()) + sep + readableText(v.y()) + sep + readableText(v.z()) +
                ")");
}

// exactText always writes a '.', and only the first one is replaced by the locale's decimal
// separator; for example "0.5" becomes "0,5" where the separator is a comma.
QString exactVectorText(const Eigen::Vector3d& v) {
    const std::string sep = listSeparator();
    const auto exact = [](double value) {
        std::string digits = exactText(value);
        if (const auto point = digits.find('.'); point != std::string::npos)
            digits.replace(point, 1, decimalSeparator());
        return digits;
    };
    return text("(" + exact(v.x()) + sep + exact(v.y()) + sep + exact(v.z()) + ")");
}

// The whole pixel a picture position is drawn at, where it has one.
QString pixelText(Point2D at) {
    // The casts below need values inside int's range; a projected position beyond it shows a dash
    // instead of a pixel.
    if (!fitsInt32(at.u) || !fitsInt32(at.v))
        return QStringLiteral("—");
    return QStringLiteral("(%1%2%3)")
        .arg(static_cast<int>(at.u))
        .arg(text(listSeparator()))
        .arg(static_cast<int>(at.v));
}

// Whether a paste into a typed field is a block of numbers for the whole matrix rather than one
// entry: blanks or semicolons between numbers.
bool isBlockOfNumbers(const QString& pasted) {
    // The pattern matches a non-blank character, then blanks or semicolons, then another non-blank
    // character. "1 2" and "1;2" count as a block; "-1.5" does not. It is static, so it is
    // compiled once.
    static const QRegularExpression between(QStringLiteral("\\S[\\s;]+\\S"));
    return pasted.contains(between);
}

// What a typed matrix that flattens the model did to it; empty for a regular one.
QString singularWord(const AffineEntries& entries) {
    // The typed entries are row-major, four to a row: entry 4·row + c is the linear part, and
    // entries 3, 7 and 11 are the shift.
    Eigen::Matrix3d linear;
    for (int row = 0; row < 3; ++row)
        for (int c = 0; c < 3; ++c)
            linear(row, c) = entries[4 * row + c];
    // The test is exact: only a determinant of exactly zero counts as singular, and a regular
    // matrix gives an empty word, which clears the message.
    if (linear.determinant() != 0)
        return QString();
    const QString back = StepsWindow::tr(" Undo takes it back.");
    const Eigen::Vector3d shift(entries[3], entries[7], entries[11]);
    // With isZero(0), only exactly zero entries count. A zero linear part sends every point to the
    // shift alone, so the text names that point, or the origin when the shift is zero too.
    if (linear.isZero(0))
        return (shift.isZero(0)
                    ? StepsWindow::tr("The zero matrix: every point collapsed onto the origin.")
                    : StepsWindow::tr("Every point collapsed onto the one point %1.")
                          .arg(vectorText(shift))) +
               back;
    // The determinant is 0 and the linear part is not zero, so its rank is 1 or 2: rank 1 puts the
    // points on a line, and rank 2 puts them on a plane.
    const bool line = Eigen::FullPivLU<Eigen::Matrix3d>(linear).rank() == 1;
    return (line ? StepsWindow::tr(
                       "A singular matrix (determinant 0): every point now lies on one line.")
                 : StepsWindow::tr(
                       "A singular matrix (determinant 0): every point now lies on one plane.")) +
           back;
}

// The labels have object names so they can be found by name, and they wrap and can be selected
// with the mouse.
QLabel* wrappedLabel(const QString& content, const char* name, QWidget* parent) {
    auto* label = new QLabel(content, parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QScrollArea* scrolled(QWidget* parent) {
    auto* area = new QScrollArea(parent);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    return area;
}

// The symbols are joined with a middle dot in the factors' order, for example "T·R·S".
QString symbolsOf(const std::vector<Factor>& factors) {
    QStringList symbols;
    for (const Factor& factor : factors)
        symbols << text(factor.symbol);
    return symbols.join(QStringLiteral("·"));
}

} // namespace

// The step list model reads the same history that the pages show; the window registers itself as a
// watcher here and unregisters in the destructor.
StepsWindow::StepsWindow(Lesson& lesson)
    : QWidget(nullptr, Qt::Window), lesson(lesson), history(lesson.history()),
      steps(new StepListModel(history, this)) {
    lesson.addWatcher(*this);
    setObjectName(QStringLiteral("StepsWindow"));
    setMinimumWidth(leastFrameWidth - 16);

    stepList = new QListView(this);
    stepList->setObjectName(QStringLiteral("stepList"));
    stepList->setUniformItemSizes(true);
    stepList->setModel(steps);
    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("stepTabs"));
    // The tab order must stay Step, Composite, Coordinates, Typed: showPage chooses by index, and
    // retranslate names the tabs in this order.
    tabs->addTab(makeStepPage(), QString());
    tabs->addTab(makeCompositePage(), QString());
    tabs->addTab(makeCoordinatesPage(), QString());
    tabs->addTab(makeTypedPage(), QString());

    splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(stepList);
    splitter->addWidget(tabs);
    // When the window grows, the pages take most of the new height; the list starts at listHeight.
    splitter->setStretchFactor(1, 3);
    splitter->setSizes({listHeight, 600});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);

    // Choosing a tab draws that page if it is stale; showPage skips a page that is already drawn
    // for the shown entry.
    connect(tabs, &QTabWidget::currentChanged, this, &StepsWindow::showPage);
    // The connection goes through selectedEntry because the list's rows are mapped to history
    // entries by EntryRole.
    connect(stepList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { showEntry(selectedEntry()); });
    setKeys();
    // retranslate writes into widgets from every page, so it must run after all the make
    // functions.
    retranslate();
}

// The texts that stay while the window is open; what the pages show follows the selection.
void StepsWindow::retranslate() {
    setWindowTitle(tr("Steps and Matrices"));
    const QString tabNames[] = {tr("Step"), tr("Composite"), tr("Coordinates"), tr("Typed Matrix")};
    // tabNames has four names; the loop assumes there are no more than four tabs.
    for (int i = 0; i < tabs->count(); ++i)
        tabs->setTabText(i, tabNames[i]);
    stepParts.factorsNote->setText(
        tr("Factors in the order they multiply; the rightmost acts first:"));
    coordinates->setHorizontalHeaderLabels({QStringLiteral("x"), QStringLiteral("y"),
                                            QStringLiteral("z"), QStringLiteral("x′"),
                                            QStringLiteral("y′"), QStringLiteral("z′"),
                                            QStringLiteral("u"), QStringLiteral("v"), tr("Pixel")});
    // Points 2k − 2 and 2k − 1 (0-based) end segment k; for example row index 5 gives "Segment 3".
    for (int i = 0; i < pointCount; ++i)
        coordinates->verticalHeaderItem(i)->setToolTip(tr("Segment %1").arg(i / 2 + 1));
    coordinatesNote->setText(
        tr("Point i before (x, y, z) and after (x′, y′, z′) the step; segment k joins points "
           "2k − 1 and 2k. Pick a point for its product.\nThe axis marker's arms point along "
           "−x, −y and −z (blue, red, green): +x leads away from the blue arm."));
    typedNote->setText(tr("An affine map p′ = M·p to apply to every point as a step of its own."));
    applyButton->setText(tr("Apply Matrix"));
    compositeButton->setText(tr("Use Composite"));
    pasteButton->setText(tr("Paste"));
    pasteButton->setToolTip(
        tr("Fills the matrix from 12 or 16 numbers copied from a spreadsheet or a text"));
    // The saying is called again, so the message changes to the new language.
    typedMessage->setText(typedSaying ? typedSaying() : QString());
}

void StepsWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    retranslate();
    steps->retranslate();
    // Every page is marked stale so that showPage redraws the current one now; the other pages
    // redraw when their tab is chosen.
    pageGenerations.fill(-1);
    showPage(tabs->currentIndex());
}

void StepsWindow::say(std::function<QString()> saying) {
    // The function is kept rather than its text so that retranslate can say it again; an empty
    // function leaves the message empty.
    typedSaying = std::move(saying);
    typedMessage->setText(typedSaying ? typedSaying() : QString());
}

QWidget* StepsWindow::makeStepPage() {
    stepArea = scrolled(this);
    stepArea->setObjectName(QStringLiteral("stepPage"));
    stepPage = new QWidget;
    auto* column = new QVBoxLayout(stepPage);
    stepParts.name = wrappedLabel(QString(), "stepName", stepPage);
    stepParts.product = wrappedLabel(QString(), "stepProduct", stepPage);
    // The matrix starts as the identity and is replaced by showStep.
    stepParts.matrix = new MatrixView(QStringLiteral("M"), Eigen::Matrix4d::Identity(), stepPage);
    stepParts.matrix->setObjectName(QStringLiteral("stepMatrix"));
    stepParts.factorsNote = wrappedLabel(QString(), "factorsNote", stepPage);
    // The layouts start empty; showFactors adds MatrixViews to them as they are needed.
    stepParts.factors.column = new QVBoxLayout;
    stepParts.lineNote = wrappedLabel(QString(), "lineNote", stepPage);
    stepParts.axisAngleProduct = wrappedLabel(QString(), "axisAngleProduct", stepPage);
    stepParts.axisAngle.column = new QVBoxLayout;
    for (QWidget* part : std::initializer_list<QWidget*>{stepParts.name, stepParts.product,
                                                         stepParts.matrix, stepParts.factorsNote})
        column->addWidget(part);
    column->addLayout(stepParts.factors.column);
    column->addWidget(stepParts.lineNote);
    column->addWidget(stepParts.axisAngleProduct);
    column->addLayout(stepParts.axisAngle.column);
    // The stretch keeps the parts at the top of the scroll area.
    column->addStretch();
    stepArea->setWidget(stepPage);
    return stepArea;
}

QWidget* StepsWindow::makeCompositePage() {
    // The page starts empty; showComposite and showNoStep each set a new widget into it.
    compositeArea = scrolled(this);
    compositeArea->setObjectName(QStringLiteral("compositePage"));
    return compositeArea;
}

QWidget* StepsWindow::makeCoordinatesPage() {
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    coordinates = new CoordinateTable(page);
    coordinates->setObjectName(QStringLiteral("coordinates"));
    // Counted from 1, as the manual counts them; the segment a point ends is in its tooltip.
    for (int i = 0; i < pointCount; ++i) {
        coordinates->setVerticalHeaderItem(i, new QTableWidgetItem(QString::number(i + 1)));
        for (int c = 0; c < coordinateColumns; ++c) {
            auto* cell = new QTableWidgetItem;
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            coordinates->setItem(i, c, cell);
        }
    }
    // The table is read-only, and one whole row, that is one point, is selected at a time.
    coordinates->setEditTriggers(QAbstractItemView::NoEditTriggers);
    coordinates->setSelectionBehavior(QAbstractItemView::SelectRows);
    coordinates->setSelectionMode(QAbstractItemView::SingleSelection);
    coordinates->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The rows are a little taller than the font, and sizeHint counts this default size for every
    // row.
    coordinates->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // The handler takes only the row. Both the worked product and pointPicked follow it, and the
    // number is sent 1-based, like the row headers.
    connect(coordinates, &QTableWidget::currentCellChanged, this, [this](int row) {
        showWorkedProduct();
        emit pointPicked(row + 1);
    });
    coordinatesNote = wrappedLabel(QString(), "coordinatesNote", page);
    column->addWidget(coordinatesNote);
    column->addWidget(coordinates, 1);
    workedProduct = wrappedLabel(QString(), "workedProduct", page);
    column->addWidget(workedProduct);
    return page;
}

QWidget* StepsWindow::makeTypedPage() {
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    typedNote = wrappedLabel(QString(), "typedNote", page);
    column->addWidget(typedNote);
    auto* grid = new QGridLayout;
    // Only the first three rows are typed; the bottom row shows a fixed 0 0 0 1 and has no field.
    // Field (row, c) sits at typed[4·row + c], and the fields start as the identity.
    for (int row = 0; row < 4; ++row)
        for (int c = 0; c < 4; ++c) {
            if (row == 3) {
                auto* fixed = new QLabel(QString::number(c == 3 ? 1 : 0), page);
                fixed->setAlignment(Qt::AlignCenter);
                grid->addWidget(fixed, row, c);
                continue;
            }
            auto* field = new QLineEdit(QString::number(row == c ? 1 : 0), page);
            field->setObjectName(QStringLiteral("typed%1%2").arg(row).arg(c));
            field->setAlignment(Qt::AlignRight);
            // The window's eventFilter sees each field's keys, so a pasted block can fill the
            // whole matrix.
            field->installEventFilter(this);
            typed[4 * row + c] = field;
            grid->addWidget(field, row, c);
        }
    column->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    applyButton = new QPushButton(page);
    applyButton->setObjectName(QStringLiteral("applyMatrix"));
    compositeButton = new QPushButton(page);
    compositeButton->setObjectName(QStringLiteral("useComposite"));
    connect(applyButton, &QPushButton::clicked, this, &StepsWindow::applyTypedMatrix);
    connect(compositeButton, &QPushButton::clicked, this, &StepsWindow::useComposite);
    pasteButton = new QPushButton(page);
    pasteButton->setObjectName(QStringLiteral("pasteMatrix"));
    connect(pasteButton, &QPushButton::clicked, this, &StepsWindow::pasteMatrix);
    buttons->addWidget(applyButton);
    buttons->addWidget(compositeButton);
    buttons->addWidget(pasteButton);
    buttons->addStretch();
    column->addLayout(buttons);
    typedMessage = wrappedLabel(QString(), "typedMessage", page);
    column->addWidget(typedMessage);
    column->addStretch();
    return page;
}

// Ctrl+C and Ctrl+Shift+C copy the selected step's matrix and the composite up to it, wherever
// the focus is but in a typed field, which keeps its own copy.
void StepsWindow::setKeys() {
    const auto addCopyKey = [this](QKeySequence key, bool composite) {
        auto* shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this, [this, composite] {
            // When the focus is in a typed field, the shortcut does nothing, so that field's own
            // copy stays in effect.
            if (!std::count(typed.begin(), typed.end(), focusWidget()))
                copySelected(composite);
        });
    };
    // The standard Copy key copies the step's own matrix, and Ctrl+Shift+C copies the composite up
    // to the step.
    addCopyKey(QKeySequence::Copy, false);
    addCopyKey(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), true);
}

StepsWindow::~StepsWindow() {
    lesson.removeWatcher(*this);
}

void StepsWindow::lessonChanged(LessonChange) {
    // While the window is hidden, lesson changes are not drawn here.
    if (isVisible())
        showHistory();
}

void StepsWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // closed is emitted after the base handling.
    emit closed();
}

// Beside the splitter, the window holds the tools below it and the layout's margins.
int StepsWindow::besideSplitter() const {
    // This is the whole layout's height hint less the splitter's hint, that is the margins and
    // whatever else sits beside the splitter.
    return layout()->sizeHint().height() - splitter->sizeHint().height();
}

QSize StepsWindow::pagesSize() const {
    // This is the height at which the list keeps listHeight and the pages get their full height
    // hint.
    return {layout()->sizeHint().width(),
            besideSplitter() + listHeight + splitter->handleWidth() + tabs->sizeHint().height()};
}

// On a short screen the list gives up rows, down to a few, so that the pages show whole.
void StepsWindow::fitPages(int insideHeight) {
    const int leastList =
        leastListRows * (fontMetrics().lineSpacing() + 2) + 2 * stepList->frameWidth();
    // The shortfall is how much the full size exceeds the room; it is negative when the room is
    // larger.
    const int shortfall = pagesSize().height() - insideHeight;
    // The list gives up the shortfall, but not below the floor, and the floor is never above
    // listHeight. With a floor of 100: a shortfall of 30 gives 110, a shortfall of 60 gives 100,
    // and a shortfall of −20 gives 160.
    const int list = std::max(std::min(listHeight, leastList), listHeight - shortfall);
    // The pages get what is left after the list, the handle and the parts beside the splitter.
    splitter->setSizes({list, insideHeight - besideSplitter() - list - splitter->handleWidth()});
}

int StepsWindow::selectedEntry() const {
    const QModelIndex current = stepList->currentIndex();
    // The result is the history entry behind the current row, or −1 when no row is current.
    return current.isValid() ? current.data(StepListModel::EntryRole).toInt() : -1;
}

int StepsWindow::selectedPoint() const {
    const QModelIndexList rows = coordinates->selectionModel()->selectedRows();
    // The point is 1-based, and 0 means none is selected.
    return rows.isEmpty() ? 0 : rows.front().row() + 1;
}

// M_last...M_first by the steps' names in the list; a long product shows its two ends.
QString StepsWindow::productOfSteps(const Composite& composite) const {
    // An empty range, where first is past last, gives the identity.
    if (composite.first > composite.last)
        return tr("I: no step since the model was loaded");
    constexpr std::size_t shownWhole = 8;
    const std::size_t count = composite.last - composite.first + 1;
    QStringList names;
    // The idiom i-- > first runs from last down to first, and it also ends without wrapping when
    // first is 0. With more than 8 steps, after last and last − 1 it writes "…" and jumps to first
    // + 1. For first 0 and last 9 this gives names 9, 8, …, 1, 0.
    for (std::size_t i = composite.last + 1; i-- > composite.first;) {
        if (count > shownWhole && i == composite.last - 2) {
            names << QStringLiteral("…");
            i = composite.first + 1;
        }
        names << steps->matrixName(static_cast<int>(i));
    }
    QString product = names.join(QStringLiteral("·"));
    if (count > shownWhole)
        product += tr(" (%n steps)", nullptr, static_cast<int>(count));
    return product;
}

void StepsWindow::showHistory() {
    // Signals are blocked so that setting the current row does not call showEntry; it is called
    // once, below.
    const QSignalBlocker quiet(stepList->selectionModel());
    steps->refresh();
    const int newest = steps->newestDoneRow();
    stepList->setCurrentIndex(steps->index(newest));
    stepList->scrollTo(steps->index(newest));
    showEntry(newest);
}

void StepsWindow::showEntry(int index) {
    // The new generation makes every page stale, and only the visible page is redrawn now.
    shownEntry = index;
    ++shownGeneration;
    showPage(tabs->currentIndex());
}

void StepsWindow::showNoStep() {
    stepParts.name->setText(tr("No step: open a model with File > Open."));
    for (QWidget* part :
         std::initializer_list<QWidget*>{stepParts.product, stepParts.matrix, stepParts.factorsNote,
                                         stepParts.lineNote, stepParts.axisAngleProduct})
        part->hide();
    showFactors(stepParts.factors, {});
    showFactors(stepParts.axisAngle, {});
    // A fresh empty label replaces the composite page's widget, and the scroll area deletes the
    // old one.
    compositeArea->setWidget(wrappedLabel(QString(), "compositeProduct", this));
    for (int i = 0; i < pointCount; ++i)
        for (int c = 0; c < coordinateColumns; ++c)
            coordinates->item(i, c)->setText(QString());
    workedProduct->clear();
}

// Only the page on the screen is laid out: the others follow when their tab is chosen.
void StepsWindow::showPage(int page) {
    // A page index past the generations' count has nothing that follows the entry, and a page
    // already drawn for this generation is left as it is.
    if (page >= static_cast<int>(pageGenerations.size()) ||
        pageGenerations[page] == shownGeneration)
        return;
    pageGenerations[page] = shownGeneration;
    // An entry outside the history, including −1, shows the no-step state.
    if (shownEntry < 0 || shownEntry >= static_cast<int>(history.entries().size())) {
        showNoStep();
        return;
    }
    const ModelHistory::Entry& entry = history.entries()[shownEntry];
    if (page == 0)
        showStep(entry);
    else if (page == 1)
        showComposite(shownEntry);
    else
        showCoordinates(entry);
}

void StepsWindow::showStep(const ModelHistory::Entry& entry) {
    const Step& step = entry.step;
    // Only an Open step has no matrix; its page hides the matrix and the factors note.
    const bool hasMatrix = step.kind != StepKind::Open;
    const bool aboutLine = step.kind == StepKind::RotateLine;
    stepParts.name->setText(text(stepName(step)));
    const std::vector<Factor> factors = stepFactors(step);
    stepParts.product->show();
    stepParts.product->setText(hasMatrix ? QStringLiteral("M = ") + symbolsOf(factors)
                                         : tr("A new model: no matrix."));
    stepParts.matrix->setMatrix(QStringLiteral("M"), stepMatrix(step));
    stepParts.matrix->setVisible(hasMatrix);
    stepParts.factorsNote->setVisible(hasMatrix);
    showFactors(stepParts.factors, factors);
    const std::vector<Factor> turn = axisAngleFactors(step);
    // Only a line rotation shows the angles and the axis-angle product; the texts are set for that
    // kind alone and hidden for the others.
    if (aboutLine) {
        stepParts.lineNote->setText(
            tr("The heading and the elevation %1 lay the line A→B along +X. The same rotation "
               "about the unit direction u = (B − A)/|B − A|:")
                .arg(text(lineAnglesText(step))));
        stepParts.axisAngleProduct->setText(QStringLiteral("M = ") + symbolsOf(turn));
    }
    stepParts.lineNote->setVisible(aboutLine);
    stepParts.axisAngleProduct->setVisible(aboutLine);
    // The axis-angle views follow turn whatever the step's kind, so views left from an earlier
    // line rotation are hidden when turn has fewer factors.
    showFactors(stepParts.axisAngle, turn);
}

// The views of a product's factors, made once and shown again for the next step.
void StepsWindow::showFactors(FactorViews& views, const std::vector<Factor>& factors) {
    // A view is made when i reaches the count of views, so the views grow to the largest count
    // seen and are never deleted; the extra ones are only hidden.
    for (std::size_t i = 0; i < factors.size(); ++i) {
        const Factor& factor = factors[i];
        const std::string label = factorLabel(factor);
        // A factor whose label differs from its symbol shows both, as "symbol = label".
        const QString title =
            label == factor.symbol ? text(factor.symbol) : text(factor.symbol + " = " + label);
        if (i == views.shown.size()) {
            views.shown.push_back(new MatrixView(title, factor.matrix, stepPage));
            views.column->addWidget(views.shown.back());
        }
        views.shown[i]->setMatrix(title, factor.matrix);
        views.shown[i]->show();
    }
    for (std::size_t i = factors.size(); i < views.shown.size(); ++i)
        views.shown[i]->hide();
}

void StepsWindow::showComposite(int index) {
    const Composite composite = compositeUpTo(history.entries(), index);
    // A new page is built each time; setWidget hands it to the scroll area, which deletes the
    // previous one.
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->addWidget(
        wrappedLabel(QStringLiteral("M = ") + productOfSteps(composite), "compositeProduct", page));
    auto* matrix = new MatrixView(QStringLiteral("M"), composite.matrix, page);
    matrix->setObjectName(QStringLiteral("compositeMatrix"));
    column->addWidget(matrix);
    column->addWidget(wrappedLabel(
        tr("Largest difference between the program's points and M applied to the loaded points: "
           "%1")
            .arg(text(readableText(composite.largestDifference))),
        "compositeDrift", page));
    column->addStretch();
    compositeArea->setWidget(page);
}

void StepsWindow::showCoordinates(const ModelHistory::Entry& entry) {
    // The table is filled quietly, so the texts set here send no signals.
    const QSignalBlocker quiet(coordinates);
    // The after point is projected with a default-constructed Transform.
    Transform projection;
    for (int i = 0; i < pointCount; ++i) {
        const Point3D before = entry.before.points[i];
        const Point3D after = entry.after.points[i];
        const Point2D at = projection.project(after.x, after.y, after.z);
        const QString cells[] = {
            text(singleText(before.x)), text(singleText(before.y)), text(singleText(before.z)),
            text(singleText(after.x)),  text(singleText(after.y)),  text(singleText(after.z)),
            text(singleText(at.u)),     text(singleText(at.v)),     pixelText(at)};
        for (int c = 0; c < coordinateColumns; ++c)
            coordinates->item(i, c)->setText(cells[c]);
    }
    // The worked product below the table is refreshed for the row that stays current.
    showWorkedProduct();
}

void StepsWindow::showWorkedProduct() {
    const int index = selectedEntry();
    const int point = coordinates->currentRow();
    if (index < 0 || point < 0) {
        workedProduct->setText(tr("Pick a point for its product."));
        return;
    }
    // The index comes from selectedEntry, not from shownEntry, and index and point are both
    // checked above.
    const ModelHistory::Entry& entry = history.entries()[index];
    if (entry.step.kind == StepKind::Open) {
        workedProduct->setText(tr("A new model: no product."));
        return;
    }
    const Point3D p = entry.before.points[point];
    const Point3D q = entry.after.points[point];
    // The product is computed in doubles from the step's matrix and the stored point before the
    // step.
    const Eigen::Vector3d exact = applied(stepMatrix(entry.step), p);
    const std::string sep = listSeparator();
    // The closing parenthesis is cut and ", 1)ᵀ" is added, so "(1, 2, 3)" becomes "(1, 2, 3, 1)ᵀ".
    const auto homogeneous = [&](const QString& triple) {
        return triple.chopped(1) + text(sep) + QStringLiteral("1)ᵀ");
    };
    QString worked = QStringLiteral("M · %1 = %2")
                         .arg(homogeneous(pointText(p)), homogeneous(vectorText(exact)));
    // The program's stored point is single-precision, so whenever it differs from the double
    // product, both values are shown.
    if (exact != Eigen::Vector3d(q.x, q.y, q.z))
        worked += tr("\nExact: %1\nThe program's single-precision point: %2")
                      .arg(exactVectorText(exact), pointText(q));
    workedProduct->setText(worked);
}

void StepsWindow::applyTypedMatrix() {
    AffineEntries entries{};
    // The first field that is not a number stops the apply and names its place, 1-based: i = 6 is
    // row 2, column 3.
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const std::optional<double> entry = typedDouble(typed[i]->text().toStdString());
        if (!entry) {
            say([i] {
                return tr("Row %1, column %2 is not a number.").arg(i / 4 + 1).arg(i % 4 + 1);
            });
            return;
        }
        entries[i] = *entry;
    }
    // The model is checked after the fields, so a field that is not a number is reported even with
    // no model loaded.
    if (!lesson.isOpen()) {
        say([] { return tr("No model is loaded: open one with File > Open."); });
        return;
    }
    try {
        lesson.applyMatrix(entries);
        // After a regular matrix, singularWord is empty, which clears the message.
        say([entries] { return singularWord(entries); });
    } catch (const EOverflow&) {
        // The catch handles EOverflow; the message it shows says nothing changed.
        say([] {
            return tr("A point would lie beyond the single-precision range: nothing changed.");
        });
    }
}

void StepsWindow::useComposite() {
    const int index = selectedEntry();
    if (index < 0)
        return;
    // Only the top three rows of the composite are copied; the bottom row is the fixed one on the
    // page.
    const Eigen::Matrix4d m = compositeUpTo(history.entries(), index).matrix;
    AffineEntries entries{};
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i] = m(static_cast<int>(i / 4), static_cast<int>(i % 4));
    showTyped(entries);
    // The message from an earlier apply is cleared, because it no longer matches the fields.
    say({});
}

void StepsWindow::pasteMatrix() {
    try {
        showTyped(readPastedMatrix(QGuiApplication::clipboard()->text().toStdString()));
        say({});
    } catch (const EConvertError& error) {
        // The error text is kept as it was thrown, so it is not translated again when the language
        // changes.
        say([said = QString::fromUtf8(error.what())] { return said; });
    }
}

void StepsWindow::showTyped(const AffineEntries& entries) {
    // exactText is written with the locale's decimal separator in place of '.'.
    for (std::size_t i = 0; i < entries.size(); ++i)
        typed[i]->setText(
            text(exactText(entries[i])).replace(QLatin1Char('.'), text(decimalSeparator())));
}

// Ctrl+V of a block of numbers into a typed field fills the whole matrix; a single number is
// the field's own to paste.
bool StepsWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only the Paste key with a block of numbers on the clipboard is taken; returning true keeps
    // the field from pasting the text itself.
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste) &&
        isBlockOfNumbers(QGuiApplication::clipboard()->text())) {
        pasteMatrix();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The open row has no matrix of its own to copy, as its page shows none.
void StepsWindow::copySelected(bool composite) {
    const int index = selectedEntry();
    // The composite can still be copied from the Open row.
    if (index < 0 || (!composite && history.entries()[index].step.kind == StepKind::Open))
        return;
    const Eigen::Matrix4d m = composite ? compositeUpTo(history.entries(), index).matrix
                                        : stepMatrix(history.entries()[index].step);
    MatrixView::copyPlainText(m);
}
