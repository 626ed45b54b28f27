// StepTools: the motion row, the order comparison and the save and open buttons.
#include "windows/steps/StepTools.h"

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
#include "windows/steps/MatrixView.h"
#include "windows/steps/PictureShow.h"

#include <QDate>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIODevice>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

using namespace kv;

namespace {

// A filter's translation keeps its pattern, which names the suffix a save adds.
QString pngFilter() {
    return StepTools::tr("PNG picture (*.png)");
}

QString svgFilter() {
    return StepTools::tr("SVG picture (*.svg)");
}

QString pdfFilter() {
    return StepTools::tr("PDF worksheet (*.pdf)");
}

QString stepsFilter() {
    return StepTools::tr("Kvadrilon steps (*.ksteps)");
}

// Shown by each save that needs a done step and by openSteps when no model is open.
QString noModel() {
    return StepTools::tr("No model is loaded: open one with File > Open.");
}

// The text stays empty here; retranslate sets it, in the language applied at the time.
QPushButton* button(const char* name, QWidget* parent) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

// Case does not count: "PIC.PNG" ends with ".png".
bool hasSuffix(const QString& path, const QString& suffix) {
    return path.endsWith(suffix, Qt::CaseInsensitive);
}

// The number the step list gives the entry's matrix: M1 for the first step after the Open
// before it.
int matrixNumber(const std::deque<ModelHistory::Entry>& entries, int entry) {
    // Counts back to the nearest Open, without it: with an Open at 0, entry 2 gives 2.
    int n = 0;
    for (int i = entry; i >= 0 && entries[i].step.kind != StepKind::Open; --i)
        ++n;
    return n;
}

QString matrixName(int number) {
    // Indexed by each decimal digit's value: 12 gives "M₁₂".
    static const QString digits = QStringLiteral("₀₁₂₃₄₅₆₇₈₉");
    QString name;
    for (const QChar digit : QString::number(number))
        name += digits[digit.digitValue()];
    return QStringLiteral("M") + name;
}

} // namespace

// The two products side by side where the width holds both, else one above the other; never
// narrower than the wider of the two, so that each is always seen whole.
class ProductsRow : public QWidget {
public:
    explicit ProductsRow(QWidget* parent)
        : QWidget(parent), row(new QBoxLayout(QBoxLayout::LeftToRight, this)) {
        row->setContentsMargins(0, 0, 0, 0);
    }

    // The widgets of the old items are deleted, so the row owns the two new views from here on;
    // the minimum width is the wider hint, so that stacked each still shows whole.
    void showProducts(MatrixView* done, MatrixView* other) {
        while (QLayoutItem* item = row->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        row->addWidget(done);
        row->addWidget(other);
        setMinimumWidth(std::max(done->sizeHint().width(), other->sizeHint().width()));
        // Fitted to the current width at once, not only at the next resize.
        fit(width());
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        fit(event->size().width());
    }

private:
    void fit(int width) {
        // Side by side needs the spacing between items plus each hint: hints of 300 and 320 with
        // spacing 6 need 626, so at a width of 600 the two stack.
        int sideBySide = row->spacing() * (row->count() - 1);
        for (int i = 0; i < row->count(); ++i)
            sideBySide += row->itemAt(i)->widget()->sizeHint().width();
        const auto direction =
            width >= sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
        // The direction is set only when it changes.
        if (row->direction() != direction)
            row->setDirection(direction);
    }

    QBoxLayout* row;
};

// selected gives the entry selected in the step list, negative for none; selectedStep and
// showProgress read it.
StepTools::StepTools(Lesson& lesson, PictureShow& picture, FileDialogs& dialogs,
                     std::function<int()> selected, QWidget* parent)
    : QWidget(parent), lesson(lesson), picture(picture), dialogs(dialogs),
      history(lesson.history()), selected(std::move(selected)) {
    setObjectName(QStringLiteral("stepTools"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(makeMotionRow());
    comparison = new QWidget(this);
    auto* comparisonColumn = new QVBoxLayout(comparison);
    comparisonColumn->setContentsMargins(0, 0, 0, 0);
    products = new ProductsRow(comparison);
    comparisonColumn->addWidget(products);
    comparisonNote = new QLabel(comparison);
    comparisonNote->setObjectName(QStringLiteral("comparisonNote"));
    comparisonNote->setWordWrap(true);
    comparisonColumn->addWidget(comparisonNote);
    // Hidden until compareOrder has drawn the other order.
    comparison->hide();
    column->addWidget(comparison);
    column->addWidget(makeSaveRow());
    message = new QLabel(this);
    message->setObjectName(QStringLiteral("toolsMessage"));
    message->setWordWrap(true);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A line of its own from the start, as high as a line of text, so that a message moves
    // nothing above it.
    message->setText(QStringLiteral("X"));
    message->setMinimumHeight(message->sizeHint().height());
    message->clear();
    column->addWidget(message);
    retranslate();
    // The show's progress and end keep the slider, the frame label and the buttons in step with
    // it.
    connect(&picture, &PictureShow::progressed, this, &StepTools::showProgress);
    connect(&picture, &PictureShow::ended, this, &StepTools::showEnded);
    // Paired with removeWatcher in the destructor.
    lesson.addWatcher(*this);
}

StepTools::~StepTools() {
    lesson.removeWatcher(*this);
}

// What the line said is no longer true of what is done.
void StepTools::lessonChanged(LessonChange) {
    say({});
}

// The message is kept as a function, not as text, so that retranslate can call it again in the new
// language; an empty function clears the line.
void StepTools::say(std::function<QString()> saying) {
    messageSaying = std::move(saying);
    message->setText(messageSaying ? messageSaying() : QString());
}

void StepTools::retranslate() {
    // The button says Stop while a step plays, as play then stops it.
    playButton->setText(picture.isPlaying() ? tr("Stop") : tr("&Play"));
    compareButton->setText(tr("Compare Order"));
    // QT_TR_NOOP only marks the captions for translation; tr below translates them in the language
    // applied now.
    const std::pair<QPushButton*, const char*> saves[] = {
        {savePictureButton, QT_TR_NOOP("Save Picture…")},
        {saveWorksheetButton, QT_TR_NOOP("Save Worksheet…")},
        {saveStepsButton, QT_TR_NOOP("Save Steps…")},
        {openStepsButton, QT_TR_NOOP("Open Steps…")}};
    for (const auto& [b, caption] : saves)
        b->setText(tr(caption));
    // A shown comparison is built again, so that its titles and note come in the new language.
    if (comparedEntry >= 0)
        showComparison();
    message->setText(messageSaying ? messageSaying() : QString());
}

void StepTools::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

QWidget* StepTools::makeMotionRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    playButton = button("play", row);
    slider = new QSlider(Qt::Horizontal, row);
    slider->setObjectName(QStringLiteral("motionSlider"));
    // The slider counts percent: showFrameAt divides by 100.
    slider->setRange(0, 100);
    frameLabel = new QLabel(QStringLiteral("t = 0 %"), row);
    frameLabel->setObjectName(QStringLiteral("frameLabel"));
    compareButton = button("compareOrder", row);
    // Checkable, so that toggled hands on or off to compareOrder.
    compareButton->setCheckable(true);
    connect(playButton, &QPushButton::clicked, this, &StepTools::play);
    // Only a value the learner sets draws a frame: showProgress and showEnded set it under a
    // QSignalBlocker.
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
    savePictureButton = button("savePicture", row);
    saveWorksheetButton = button("saveWorksheet", row);
    saveStepsButton = button("saveSteps", row);
    openStepsButton = button("openSteps", row);
    const std::pair<QPushButton*, void (StepTools::*)()> buttons[] = {
        {savePictureButton, &StepTools::savePicture},
        {saveWorksheetButton, &StepTools::saveWorksheet},
        {saveStepsButton, &StepTools::saveSteps},
        {openStepsButton, &StepTools::openSteps}};
    for (const auto& [b, handler] : buttons) {
        connect(b, &QPushButton::clicked, this, handler);
        layout->addWidget(b);
    }
    // The stretch keeps the buttons at the left.
    layout->addStretch();
    return row;
}

// An Open entry moves nothing, so it counts as no step: the result is the entry index or -1.
int StepTools::selectedStep() const {
    const int index = selected();
    if (index < 0 || history.entries()[index].step.kind == StepKind::Open)
        return -1;
    return index;
}

// What is shown belongs to the old step, so it stops; when a picture is put back, ended resets the
// slider and the comparison through showEnded.
void StepTools::selectionChanged() {
    picture.stopShowing();
    say({});
}

void StepTools::play() {
    if (picture.isPlaying()) {
        picture.stopShowing();
        return;
    }
    const int index = selectedStep();
    if (index < 0) {
        say([] { return tr("Select a step that moves the model to play it."); });
        return;
    }
    say({});
    // The lesson makes each frame when the show asks for its t; index is fixed when play starts.
    picture.play([this, index](double t) { return lesson.frameScene(index, t); });
}

void StepTools::showFrameAt(int percent) {
    const int index = selectedStep();
    if (index < 0)
        return;
    // Slider value 37 draws the still frame at t = 0.37; showStill stops a play first.
    picture.showStill(lesson.frameScene(index, percent / 100.0));
    showProgress(percent / 100.0);
}

void StepTools::showProgress(double t) {
    // t = 0.374 gives 37.
    const int percent = static_cast<int>(std::lround(t * 100));
    const int index = selected();
    // Read from selected, not selectedStep, so an Open or no selection gets the plain label.
    const bool blend = index >= 0 && history.entries()[index].step.kind == StepKind::Matrix;
    frameLabel->setText(blend ? QStringLiteral("(1 − t)·I + t·M, t = %1 %").arg(percent)
                              : QStringLiteral("t = %1 %").arg(percent));
    // Blocked, so that setting the slider does not call showFrameAt and draw a still over the
    // frame playing.
    const QSignalBlocker quiet(slider);
    slider->setValue(percent);
    playButton->setText(picture.isPlaying() ? tr("Stop") : tr("&Play"));
}

void StepTools::showEnded() {
    // Everything goes back to the start once the picture is back; the compare button is unchecked
    // with its signals blocked, so that compareOrder(false) does not run again.
    const QSignalBlocker quietSlider(slider);
    slider->setValue(0);
    frameLabel->setText(QStringLiteral("t = 0 %"));
    playButton->setText(tr("&Play"));
    const QSignalBlocker quietCompare(compareButton);
    compareButton->setChecked(false);
    comparison->hide();
    // -1 keeps retranslate from building a comparison that is no longer shown.
    comparedEntry = -1;
}

void StepTools::compareOrder(bool on) {
    // Unchecking stops the show; ended then hides the comparison through showEnded.
    if (!on) {
        picture.stopShowing();
        return;
    }
    const int index = selectedStep();
    // The step needs a step before it that is not an Open: entry 0, or an entry right after an
    // Open, has nothing to swap with.
    if (index < 1 || history.entries()[index - 1].step.kind == StepKind::Open) {
        // Unchecked with signals blocked, so that compareOrder is not entered again with false.
        const QSignalBlocker quiet(compareButton);
        compareButton->setChecked(false);
        say([] { return tr("Select a step with a step before it to compare their order."); });
        return;
    }
    try {
        // When the other order throws, the comparison stays hidden and comparedEntry keeps its
        // value.
        picture.showStill(lesson.otherOrderScene(index));
    } catch (const Exception& error) {
        const QSignalBlocker quiet(compareButton);
        compareButton->setChecked(false);
        // The error's text is kept as it was said; only the sentence around it is translated anew.
        say([said = QString::fromUtf8(error.what())] {
            return tr("The other order cannot be done: %1").arg(said);
        });
        return;
    }
    // Set before showComparison, which reads it.
    comparedEntry = index;
    showComparison();
    comparison->show();
    say({});
}

void StepTools::showComparison() {
    const int index = comparedEntry;
    // The free function, not this member of the same name.
    const OrderComparison c =
        ::compareOrder(history.entries()[index - 1].step, history.entries()[index].step);
    // Titles read as products, the later matrix first: entries 3 and 4 after an Open at 2 give
    // "M₂·M₁ (as done)" and "M₁·M₂ (the other order)".
    const QString second = matrixName(matrixNumber(history.entries(), index));
    const QString first = matrixName(matrixNumber(history.entries(), index - 1));
    products->showProducts(
        new MatrixView(tr("%1·%2 (as done)").arg(second, first), c.done),
        new MatrixView(tr("%1·%2 (the other order)").arg(first, second), c.swapped));
    comparisonNote->setText(comparisonText(index, c.equalAsShown));
}

QString StepTools::comparisonText(int entry, bool equalAsShown) const {
    const ModelHistory::Entry& first = history.entries()[entry - 1];
    const ModelHistory::Entry& second = history.entries()[entry];
    QString text;
    // Three cases: the same matrix; different matrices whose pictures differ by less than a pixel;
    // and a difference that shows.
    if (equalAsShown)
        text = tr("The two orders give the same matrix: the order does not matter.");
    else if (differsByLessThanAPixel(
                 lesson.store(),
                 swappedPoints(lesson.store(), first.before.points, first.step, second.step),
                 second.after.points))
        text = tr("The two orders give different matrices: the order matters, but here their "
                  "pictures differ by less than a pixel, so the difference does not show.");
    else
        text = tr("The two orders give different matrices: the order matters. The grey model "
                  "shows the other order.");
    // The black model is the state after the compared step, which is the current one only for
    // the newest step done.
    const int done = static_cast<int>(history.doneCount());
    const QString compared = matrixName(matrixNumber(history.entries(), entry));
    // With 5 done, entry 4 is the newest done and gets no note; entry 2 gets "not the current
    // model"; entry 5 or later is undone.
    if (entry >= done)
        text += tr(" The black model is the state after %1, which is undone, not the current "
                   "model.")
                    .arg(compared);
    else if (entry != done - 1)
        text += tr(" The black model is the state after %1, not the current model.").arg(compared);
    return text;
}

// A save offers the model's name, so that the learner's files stand beside the model's.
QString StepTools::askPath(const QString& title, const QStringList& filters, bool save) {
    // An empty openedFrom, or an open dialog, offers no name.
    const std::string opened = lesson.openedFrom();
    const QString offered =
        save && !opened.empty()
            ? QFileInfo(QFile::decodeName(QByteArray::fromStdString(opened))).completeBaseName() +
                  QLatin1Char('.') + suffixOf(filters.front())
            : QString();
    const QString path = dialogs.ask(*this, {FileKind::Work, title, filters, save, offered});
    // Remembered only when the dialog was not cancelled.
    if (!path.isEmpty())
        dialogs.remember(FileKind::Work, path);
    return path;
}

// A half-open range of entries, from the composite's first entry to doneCount; nothing done gives
// {0, 0}, an empty range.
std::pair<std::size_t, std::size_t> StepTools::doneRange() const {
    if (history.doneCount() == 0)
        return {0, 0};
    const Composite composite = compositeUpTo(history.entries(), history.doneCount() - 1);
    return {composite.first, history.doneCount()};
}

// A save never replaces the model it was made from, and writes the kind its name says.
QString StepTools::checkedSavePath(const QString& path, const QStringList& extensions,
                                   const QString& kind) {
    // A cancelled dialog gives an empty path and no message.
    if (path.isEmpty())
        return {};
    // The path must end with one of the extensions, case aside; else an error box and nothing
    // saved.
    if (std::none_of(extensions.begin(), extensions.end(),
                     [&](const QString& extension) { return hasSuffix(path, extension); })) {
        reportFailure(tr("%1: %2; nothing was saved.").arg(path, kind));
        return {};
    }
    try {
        // The model's own file is passed as the input not to be written over; the EWriteError
        // thrown becomes the error box.
        refuseOutputOverInput(
            path, {FilePath::fromBytes(QByteArray::fromStdString(lesson.openedFrom()))});
    } catch (const EWriteError& error) {
        reportFailure(QString::fromUtf8(error.what()));
        return {};
    }
    return path;
}

// What the picture shows is saved, a comparison or a frame included; a step being played has no
// one picture, so it stops first.
void StepTools::savePicture() {
    // Nothing done means no model is loaded.
    if (history.doneCount() == 0) {
        reportFailure(noModel());
        return;
    }
    if (picture.isPlaying())
        picture.stopShowing();
    const QString path =
        checkedSavePath(askPath(tr("Save Picture"), {pngFilter(), svgFilter()}, true),
                        {QStringLiteral(".png"), QStringLiteral(".svg")},
                        tr("the picture is a .png or a .svg file"));
    if (path.isEmpty())
        return;
    try {
        // The suffix picks the format: SVG from the lines of the scene shown, PNG from the pixels
        // on the screen.
        if (isSvgPath(path))
            saveSvg(path, shownLines());
        else
            savePng(path, picture.shownPicture());
        say([path] { return tr("Saved %1").arg(path); });
    } catch (const Exception& error) {
        reportFailure(QString::fromUtf8(error.what()));
    }
}

std::vector<PictureLine> StepTools::shownLines() {
    // A still scene shown, a comparison or a frame, comes first; else the lesson's current scene.
    Scene shown = picture.shownScene().value_or(lesson.currentScene());
    return sceneLines(shown);
}

void StepTools::saveWorksheet() {
    if (history.doneCount() == 0) {
        reportFailure(noModel());
        return;
    }
    // stopShowing clears the still scene, so shownLines below gives the current scene.
    picture.stopShowing();
    const QString path =
        checkedSavePath(askPath(tr("Save Worksheet"), {pdfFilter()}, true),
                        {QStringLiteral(".pdf")}, tr("the worksheet is a .pdf file"));
    if (path.isEmpty())
        return;
    try {
        ::saveWorksheet(path, history.entries(), history.doneCount(), shownLines(),
                        QDate::currentDate());
        say([path] { return tr("Saved %1").arg(path); });
    } catch (const Exception& error) {
        reportFailure(QString::fromUtf8(error.what()));
    }
}

void StepTools::saveSteps() {
    picture.stopShowing();
    const QString path =
        checkedSavePath(askPath(tr("Save Steps"), {stepsFilter()}, true),
                        {QStringLiteral(".ksteps")}, tr("the steps are a .ksteps file"));
    if (path.isEmpty())
        return;
    // Only the done entries of the range are written; undone steps past doneCount are not.
    const auto [first, end] = doneRange();
    std::vector<Step> steps;
    for (std::size_t i = first; i < end; ++i)
        steps.push_back(history.entries()[i].step);
    const QByteArray text = QByteArray::fromStdString(stepsFileText(steps));
    try {
        // The callback tells saveFile whether every byte was written.
        saveFile(path, [&](QIODevice& file) { return file.write(text) == text.size(); });
        say([path] { return tr("Saved %1").arg(path); });
    } catch (const Exception& error) {
        reportFailure(QString::fromUtf8(error.what()));
    }
}

void StepTools::openSteps() {
    picture.stopShowing();
    const QString path = askPath(tr("Open Steps"), {stepsFilter()}, false);
    if (path.isEmpty())
        return;
    try {
        // The file is read before the lesson is checked, so a bad file is reported even with no
        // model open.
        const std::vector<FileStep> steps = readStepsFile(path.toStdString());
        if (!lesson.isOpen()) {
            reportFailure(noModel());
            return;
        }
        // A declined question leaves the lesson as it was.
        if (!replayBeyondCapacity(path, steps.size()))
            return;
        lesson.replay(steps);
        const int count = static_cast<int>(steps.size());
        const int limit = static_cast<int>(history.stepLimit());
        say([path, count, limit] {
            // %n picks the plural form for count.
            QString text = tr("Replayed %n steps from %1", nullptr, count).arg(path);
            if (count > limit)
                text += tr("; the list keeps the newest %n.", nullptr, limit);
            return text;
        });
    } catch (const EStepsFileError& error) {
        // Only these two exceptions are handled here; others leave the method.
        reportFailure(tr("%1: %2; nothing was applied.").arg(path, error.what()));
    } catch (const EStreamError&) {
        reportFailure(tr("%1 is not available.").arg(path));
    }
}

bool StepTools::replayBeyondCapacity(const QString& path, std::size_t count) {
    const std::size_t limit = history.stepLimit();
    // With a limit of 100 and 130 steps, the question says the first 30 cannot be undone.
    if (count <= limit)
        return true;
    QMessageBox question(
        QMessageBox::Question, Application->Title(),
        tr("%1 has %2 steps; the undo history keeps the newest %3, so the first %4 cannot be "
           "undone or seen in the list. Replay them all?")
            .arg(path)
            .arg(count)
            .arg(limit)
            .arg(count - limit),
        QMessageBox::Cancel, this);
    // Replay is the default; Cancel, or closing the box, leaves clickedButton not replay, so the
    // result is false.
    QPushButton* replay = question.addButton(tr("&Replay"), QMessageBox::AcceptRole);
    question.setDefaultButton(replay);
    question.exec();
    return question.clickedButton() == replay;
}

// A failure is not to be missed: it comes as an error box, and the line no longer says the last
// success.
void StepTools::reportFailure(const QString& text) {
    // The line is cleared first, so that a former "Saved" message does not stand beside the error.
    say({});
    showMessageBox(Application->Title(), text, true);
}
