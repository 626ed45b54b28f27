// StepTools: the motion row, the order comparison and the save and open buttons.
#include "steps/StepTools.h"

#include "Main.h"
#include "export/PictureFile.h"
#include "export/SaveFile.h"
#include "export/Worksheet.h"
#include "model/Composite.h"
#include "model/OrderComparison.h"
#include "model/StepsFile.h"
#include "model/Zobraz.h"
#include "platform/Exceptions.h"
#include "platform/qt/FileDialog.h"
#include "platform/qt/TApplication.h"
#include "steps/MatrixView.h"
#include "steps/PictureShow.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIODevice>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The first filter of each list also gives the dialog's default suffix, through suffixOf.
const QString pngFilter = QStringLiteral("PNG picture (*.png)");
const QString svgFilter = QStringLiteral("SVG picture (*.svg)");
const QString pdfFilter = QStringLiteral("PDF worksheet (*.pdf)");
const QString stepsFilter = QStringLiteral("Kvadrilon steps (*.ksteps)");
const QString noModel = QStringLiteral("No model is loaded: open one with File > Open.");

// Makes a push button that carries an object name alongside its caption.
QPushButton* button(const QString& caption, const char* name, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

// The suffix a filter's pattern names: "png" for "PNG picture (*.png)".
QString suffixOf(const QString& filter) {
    // For "PNG picture (*.png)", dot points at "*.", mid(dot + 2) gives "png)" and chopped(1)
    // drops the closing parenthesis. The filter must end in ")" right after the suffix.
    const qsizetype dot = filter.lastIndexOf(QLatin1String("*."));
    return filter.mid(dot + 2).chopped(1);
}

} // namespace

// Builds one column: the motion row, the comparison (hidden), the save row and a message line. It
// then follows the picture show's signals, so the row tracks plays and shows started from the main
// window as well.
StepTools::StepTools(TForm1& form, const ModelHistory& history, std::function<int()> selected,
                     QWidget* parent)
    : QWidget(parent), form(form), history(history), selected(std::move(selected)) {
    setObjectName(QStringLiteral("stepTools"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(makeMotionRow());
    comparison = new QWidget(this);
    auto* comparisonColumn = new QVBoxLayout(comparison);
    comparisonColumn->setContentsMargins(0, 0, 0, 0);
    // The two products side by side, scrolled sideways where the window is narrower than both.
    productsArea = new QScrollArea(comparison);
    productsArea->setFrameShape(QFrame::NoFrame);
    productsArea->setWidgetResizable(true);
    // No vertical bar: compareOrder fixes the area's height to fit the row and its horizontal bar.
    productsArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* productsRow = new QWidget;
    products = new QHBoxLayout(productsRow);
    products->setContentsMargins(0, 0, 0, 0);
    productsArea->setWidget(productsRow);
    comparisonColumn->addWidget(productsArea);
    comparisonNote = new QLabel(comparison);
    comparisonNote->setObjectName(QStringLiteral("comparisonNote"));
    comparisonNote->setWordWrap(true);
    comparisonColumn->addWidget(comparisonNote);
    // Stays hidden until compareOrder fills it; showEnded hides it again.
    comparison->hide();
    column->addWidget(comparison);
    column->addWidget(makeSaveRow());
    message = new QLabel(this);
    message->setObjectName(QStringLiteral("toolsMessage"));
    message->setWordWrap(true);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(message);
    connect(&form.pictureShow(), &PictureShow::progressed, this, &StepTools::showProgress);
    connect(&form.pictureShow(), &PictureShow::ended, this, &StepTools::showEnded);
}

QWidget* StepTools::makeMotionRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    playButton = button(QStringLiteral("&Play"), "play", row);
    slider = new QSlider(Qt::Horizontal, row);
    slider->setObjectName(QStringLiteral("motionSlider"));
    // The slider counts percent of t: value 37 stands for t = 0.37.
    slider->setRange(0, 100);
    frameLabel = new QLabel(QStringLiteral("t = 0 %"), row);
    frameLabel->setObjectName(QStringLiteral("frameLabel"));
    compareButton = button(QStringLiteral("Compare Order"), "compareOrder", row);
    compareButton->setCheckable(true);
    connect(playButton, &QPushButton::clicked, this, &StepTools::play);
    // Every user move of the slider draws a still frame. Code that sets the slider blocks its
    // signals so that no frame is drawn over a play.
    connect(slider, &QSlider::valueChanged, this, &StepTools::showFrameAt);
    connect(compareButton, &QPushButton::toggled, this, &StepTools::compareOrder);
    layout->addWidget(playButton);
    layout->addWidget(slider, 1);
    layout->addWidget(frameLabel);
    layout->addWidget(compareButton);
    return row;
}

QWidget* StepTools::makeSaveRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Each button is paired with its handler, connected in the loop; the stretch after them keeps
    // the row packed to the left.
    const std::pair<QPushButton*, void (StepTools::*)()> buttons[] = {
        {button(QStringLiteral("Save Picture…"), "savePicture", row), &StepTools::savePicture},
        {button(QStringLiteral("Save Worksheet…"), "saveWorksheet", row),
         &StepTools::saveWorksheet},
        {button(QStringLiteral("Save Steps…"), "saveSteps", row), &StepTools::saveSteps},
        {button(QStringLiteral("Open Steps…"), "openSteps", row), &StepTools::openSteps}};
    for (const auto& [b, handler] : buttons) {
        connect(b, &QPushButton::clicked, this, handler);
        layout->addWidget(b);
    }
    layout->addStretch();
    return row;
}

// Only an entry that moves the model counts: no selection, or an Open entry, gives -1.
int StepTools::selectedStep() const {
    const int index = selected();
    if (index < 0 || history.entries()[index].step.kind == StepKind::Open)
        return -1;
    return index;
}

void StepTools::selectionChanged() {
    // A new selection puts the kept picture back, ending any play, still frame or comparison.
    form.pictureShow().end();
}

void StepTools::play() {
    // While a play runs, the button reads Stop and a click only ends it.
    if (form.pictureShow().isPlaying()) {
        form.pictureShow().end();
        return;
    }
    const int index = selectedStep();
    if (index < 0) {
        message->setText(QStringLiteral("Select a step that moves the model to play it."));
        return;
    }
    message->clear();
    form.playStep(index);
}

void StepTools::showFrameAt(int percent) {
    const int index = selectedStep();
    if (index < 0)
        return;
    // Slider value 37 shows the selected step's frame at t = 0.37; showProgress then sets the
    // label and the button.
    form.showFrame(index, percent / 100.0);
    showProgress(percent / 100.0);
}

void StepTools::showProgress(double t) {
    // t = 0.375 gives lround(37.5) = 38 %.
    const int percent = static_cast<int>(std::lround(t * 100));
    const int index = selected();
    // This uses selected() rather than selectedStep(), so any selected entry decides the label: a
    // Matrix step shows the blend formula, others the plain t.
    const bool blend = index >= 0 && history.entries()[index].step.kind == StepKind::Matrix;
    frameLabel->setText(blend ? QStringLiteral("(1 − t)·I + t·M, t = %1 %").arg(percent)
                              : QStringLiteral("t = %1 %").arg(percent));
    // Without the blocker, setValue would call showFrameAt and draw a still frame over the running
    // play.
    const QSignalBlocker quiet(slider);
    slider->setValue(percent);
    // On the last tick, progressed comes before end stops the timer, so this still reads Stop;
    // showEnded then sets Play.
    playButton->setText(form.pictureShow().isPlaying() ? QStringLiteral("Stop")
                                                       : QStringLiteral("&Play"));
}

// Runs on every end of a show, comparison included. The compare button is unchecked silently, so
// that compareOrder(false) does not call end a second time.
void StepTools::showEnded() {
    const QSignalBlocker quietSlider(slider);
    slider->setValue(0);
    frameLabel->setText(QStringLiteral("t = 0 %"));
    playButton->setText(QStringLiteral("&Play"));
    const QSignalBlocker quietCompare(compareButton);
    compareButton->setChecked(false);
    comparison->hide();
}

void StepTools::compareOrder(bool on) {
    // Unchecking ends the show; showEnded then hides the comparison.
    if (!on) {
        form.pictureShow().end();
        return;
    }
    const int index = selectedStep();
    // index < 1 covers no step (-1) and the first entry; an Open entry before the step is no step
    // to swap with either.
    if (index < 1 || history.entries()[index - 1].step.kind == StepKind::Open) {
        // The silent uncheck keeps compareOrder from being entered again with false.
        const QSignalBlocker quiet(compareButton);
        compareButton->setChecked(false);
        message->setText(
            QStringLiteral("Select a step with a step before it to compare their order."));
        return;
    }
    try {
        // If the swapped order cannot be done, it throws; the products and the note then keep what
        // they showed before.
        form.showOtherOrder(index);
    } catch (const Exception& error) {
        const QSignalBlocker quiet(compareButton);
        compareButton->setChecked(false);
        message->setText(QStringLiteral("The other order cannot be done: %1").arg(error.what()));
        return;
    }
    const OrderComparison c =
        ::compareOrder(history.entries()[index - 1].step, history.entries()[index].step);
    // Empties the row from the front, deleting each old view and its layout item, before the two
    // new views go in.
    while (QLayoutItem* item = products->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    products->addWidget(new MatrixView(QStringLiteral("M₂·M₁ (as done)"), c.done, comparison));
    products->addWidget(
        new MatrixView(QStringLiteral("M₁·M₂ (the other order)"), c.swapped, comparison));
    // The area's height is the row's preferred height plus a horizontal bar's, so a bar that
    // appears on a narrow window takes no height from the matrices.
    productsArea->setFixedHeight(productsArea->widget()->sizeHint().height() +
                                 productsArea->horizontalScrollBar()->sizeHint().height());
    comparisonNote->setText(
        c.equalAsShown
            ? QStringLiteral("The two orders give the same matrix: the order does not matter.")
            : QStringLiteral("The two orders give different matrices: the order matters. The "
                             "grey model shows the other order."));
    comparison->show();
    message->clear();
}

QString StepTools::askPath(const QString& title, const QStringList& filters, bool save) {
    // Ending the show first means a picture saved after the dialog is the model's current one, not
    // a frame or comparison.
    form.pictureShow().end();
    QFileDialog dialog(this, title);
    dialog.setObjectName(QStringLiteral("stepsDialog"));
    useOwnSettings(dialog);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(suffixOf(filters.front()));
    const QString modelFolder = form.lastModelFolder();
    // Starts in the folder last chosen here, else the model's folder, else the current directory.
    dialog.setDirectory(!workFolder.isEmpty()    ? workFolder
                        : !modelFolder.isEmpty() ? modelFolder
                                                 : QDir::currentPath());
    // A save offers the model's name, so that the learner's files stand beside the model's.
    if (save && !fileName.empty())
        dialog.selectFile(
            QFileInfo(QFile::decodeName(QByteArray::fromStdString(fileName))).completeBaseName() +
            QLatin1Char('.') + suffixOf(filters.front()));
    // Switching the filter switches the suffix added to a name typed without one. The lambda may
    // hold the dialog by reference because the dialog outlives exec.
    connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    // A cancelled dialog gives an empty path, which every caller tests before doing anything.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QString path = dialog.selectedFiles().value(0);
    // The chosen folder is remembered for the next dialog in this window.
    workFolder = QFileInfo(path).absolutePath();
    return path;
}

// The done entries from where the composite up to the last done step begins: doneCount 5 with
// composite.first 2 gives [2, 5), that is entries 2, 3 and 4. No done entries give the empty range
// {0, 0}.
std::pair<std::size_t, std::size_t> StepTools::doneRange() const {
    if (history.doneCount() == 0)
        return {0, 0};
    const Composite composite = compositeUpTo(history.entries(), history.doneCount() - 1);
    return {composite.first, history.doneCount()};
}

void StepTools::savePicture() {
    const QString path = askPath(QStringLiteral("Save Picture"), {pngFilter, svgFilter}, true);
    if (path.isEmpty())
        return;
    try {
        // An SVG path gets the picture as lines, anything else the raster picture as PNG.
        if (isSvgPath(path))
            saveSvg(path, form.currentPictureLines());
        else
            savePng(path, form.currentPicture());
        message->setText(QStringLiteral("Saved %1").arg(path));
    } catch (const Exception& error) {
        reportFailure(QString::fromUtf8(error.what()));
    }
}

void StepTools::saveWorksheet() {
    // Refused before the dialog when nothing is done, so no file is asked for in vain.
    if (history.doneCount() == 0) {
        reportFailure(noModel);
        return;
    }
    const QString path = askPath(QStringLiteral("Save Worksheet"), {pdfFilter}, true);
    if (path.isEmpty())
        return;
    try {
        ::saveWorksheet(path, history.entries(), history.doneCount(), form.currentPictureLines(),
                        QDate::currentDate());
        message->setText(QStringLiteral("Saved %1").arg(path));
    } catch (const Exception& error) {
        reportFailure(QString::fromUtf8(error.what()));
    }
}

void StepTools::saveSteps() {
    const QString path = askPath(QStringLiteral("Save Steps"), {stepsFilter}, true);
    if (path.isEmpty())
        return;
    // Entries past doneCount, the undone ones, are left out of the file.
    const auto [first, end] = doneRange();
    std::vector<Step> steps;
    for (std::size_t i = first; i < end; ++i)
        steps.push_back(history.entries()[i].step);
    const QByteArray text = QByteArray::fromStdString(stepsFileText(steps));
    try {
        // The writer reports success only when every byte of the text was written.
        saveFile(path, [&](QIODevice& file) { return file.write(text) == text.size(); });
        message->setText(QStringLiteral("Saved %1").arg(path));
    } catch (const Exception& error) {
        reportFailure(QString::fromUtf8(error.what()));
    }
}

void StepTools::openSteps() {
    const QString path = askPath(QStringLiteral("Open Steps"), {stepsFilter}, false);
    if (path.isEmpty())
        return;
    try {
        const std::vector<FileStep> steps = readStepsFile(path.toStdString());
        // false means no model is loaded to replay the steps onto.
        if (form.replaySteps(steps))
            message->setText(
                QStringLiteral("Replayed %1 steps from %2").arg(steps.size()).arg(path));
        else
            reportFailure(noModel);
    } catch (const EStepsFileError& error) {
        // A malformed file names the path and the reason; the message says that nothing was
        // applied.
        reportFailure(QStringLiteral("%1: %2; nothing was applied.").arg(path, error.what()));
    } catch (const EStreamError&) {
        // A file that cannot be read is reported as not available; exceptions of other types are
        // not caught here.
        reportFailure(QStringLiteral("%1 is not available.").arg(path));
    }
}

// A failure is not to be missed: it comes as an error box, and the line no longer says the last
// success.
void StepTools::reportFailure(const QString& text) {
    // Clearing first keeps an earlier "Saved …" from standing beside the error box.
    message->clear();
    showMessageBox(Application->Title(), text, true);
}
