// SaveTaskDialog and saveWorkAsTask: the fields read into the task, the task checked by the core
// before any file is asked for, and the file's name checked as the other saves check theirs.
#include "windows/task/SaveTaskDialog.h"

#include "export/SaveFile.h"
#include "platform/Exceptions.h"
#include "platform/qt/FileDialog.h"
#include "platform/qt/TApplication.h"
#include "session/Lesson.h"
#include "task/Task.h"
#include "task/TaskFile.h"
#include "task/TaskMaker.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>

using namespace kv;

namespace {

// Compared without regard to case, both when offering a name and when checking the name chosen.
constexpr QLatin1String taskExtension(".ktask");

// The kinds a task may allow, each by its panel's caption with a mnemonic of its own.
struct KindBox {
    StepKind kind;
    const char* caption;
};
// The order here is the order of the check boxes: kinds[i] stands for kindBoxes[i], which
// retranslate and fillIn both rely on. The captions are only marked here and are translated by tr
// in retranslate.
constexpr KindBox kindBoxes[] = {
    {StepKind::Translate, QT_TRANSLATE_NOOP("SaveTaskDialog", "Posú&vanie")},
    {StepKind::Scale, QT_TRANSLATE_NOOP("SaveTaskDialog", "Š&kálovanie")},
    {StepKind::Rotate, QT_TRANSLATE_NOOP("SaveTaskDialog", "Otoč&enie")},
    {StepKind::RotateLine, QT_TRANSLATE_NOOP("SaveTaskDialog", "Otočenie okolo p&riamky")},
    {StepKind::Matrix, QT_TRANSLATE_NOOP("SaveTaskDialog", "M&atica")}};

// The prompt's lines as the task file holds them: blanks at their ends and blank lines before and
// after the text left out.
std::vector<std::string> promptLines(const QString& text) {
    // Each line is trimmed first, so a line of spaces counts as blank. For example "\n  Turn it
    // \n\n" gives ["", "Turn it", "", ""], and dropping the blanks at both ends leaves ["Turn
    // it"]. Blank lines between text lines are kept.
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = line.trimmed();
    while (!lines.isEmpty() && lines.front().isEmpty())
        lines.removeFirst();
    while (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    std::vector<std::string> read;
    for (const QString& line : lines)
        read.push_back(line.toStdString());
    return read;
}

// decodeName turns the core's file-name bytes into text for showing.
QString displayed(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// One step has its own sentence; any other count goes through %n. For 3 steps the text reads "the
// 3 steps done since".
QString solutionText(const QString& source, std::size_t steps) {
    if (steps == 1)
        return SaveTaskDialog::tr("The model as opened from %1, and the step done since as the "
                                  "solution.")
            .arg(source);
    return SaveTaskDialog::tr("The model as opened from %1, and the %n steps done since as the "
                              "solution.",
                              nullptr, static_cast<int>(steps))
        .arg(source);
}

// Beside the model's file and named after it; nothing offered beside a task, whose own name
// the save refuses.
QString offeredName(const std::string& source) {
    // For example, /models/cube.obj offers /models/cube.ktask. completeBaseName drops only the
    // last suffix, so a.b.obj offers a.b.ktask. An empty source offers nothing.
    const QFileInfo file(displayed(source));
    if (source.empty() || file.fileName().endsWith(taskExtension, Qt::CaseInsensitive))
        return {};
    return file.absoluteDir().filePath(file.completeBaseName() + taskExtension);
}

void refuse(const QString& text) {
    showMessageBox(Application->Title(), text, true);
}

// The task as its file's text, or a message saying why it is not saved.
std::optional<QByteArray> checkedText(const Task& task) {
    // checkedTaskText fails when the task's text does not read back. Only these two exception
    // kinds become a message; any other passes on to the caller.
    try {
        return QByteArray::fromStdString(checkedTaskText(task));
    } catch (const ETaskFileError& error) {
        refuse(SaveTaskDialog::tr("The task does not read back: %1; no task was saved.")
                   .arg(QString::fromUtf8(error.what())));
    } catch (const EInvalidOp& error) {
        refuse(SaveTaskDialog::tr("%1 No task was saved.").arg(QString::fromUtf8(error.what())));
    }
    return std::nullopt;
}

} // namespace

SaveTaskDialog::SaveTaskDialog(QWidget* parent, const QString& source, const Task& work,
                               int presetPoint)
    : QDialog(parent), source(source), work(work) {
    setObjectName(QStringLiteral("saveTaskDialog"));

    solution = new QLabel(this);
    solution->setObjectName(QStringLiteral("taskSolution"));
    solution->setTextFormat(Qt::PlainText);
    solution->setWordWrap(true);

    title = new QLineEdit(this);
    title->setObjectName(QStringLiteral("taskTitle"));
    prompt = new QPlainTextEdit(this);
    prompt->setObjectName(QStringLiteral("taskPrompt"));
    prompt->setTabChangesFocus(true);
    // The prompt is five text lines tall, plus the document margin and the frame width on each
    // side.
    prompt->setFixedHeight(prompt->fontMetrics().lineSpacing() * 5 +
                           2 * static_cast<int>(prompt->document()->documentMargin()) +
                           2 * prompt->frameWidth());

    auto* goal = new QWidget(this);
    auto* goalRow = new QHBoxLayout(goal);
    goalRow->setContentsMargins(0, 0, 0, 0);
    pose = new QRadioButton(goal);
    pose->setObjectName(QStringLiteral("goalPose"));
    matrix = new QRadioButton(goal);
    matrix->setObjectName(QStringLiteral("goalMatrix"));
    point = new QRadioButton(goal);
    point->setObjectName(QStringLiteral("goalPoint"));
    pointNumber = new QSpinBox(goal);
    pointNumber->setObjectName(QStringLiteral("goalPointNumber"));
    // A preset of 0 or less becomes 1 through max. QSpinBox clamps a preset above POINTS_PER_MODEL
    // to that maximum.
    pointNumber->setRange(1, Zobraz::POINTS_PER_MODEL);
    pointNumber->setValue(std::max(presetPoint, 1));
    // It stays disabled until the point goal is chosen; updateGoal, called at the end, sets this
    // from the goal.
    pointNumber->setEnabled(false);
    pose->setChecked(true);
    // When the choice moves between radio buttons, both the button unchecked and the one checked
    // emit toggled.
    for (QRadioButton* choice : {pose, matrix, point})
        connect(choice, &QRadioButton::toggled, this, &SaveTaskDialog::updateGoal);
    // The point's number is part of the task that stepsPrompt words, so a new number rewrites the
    // lines that updatePrompt made.
    connect(pointNumber, &QSpinBox::valueChanged, this, &SaveTaskDialog::updatePrompt);
    for (QWidget* part : std::initializer_list<QWidget*>{pose, matrix, point, pointNumber})
        goalRow->addWidget(part);
    goalRow->addStretch();

    auto* allowed = new QWidget(this);
    auto* allowedGrid = new QGridLayout(allowed);
    allowedGrid->setContentsMargins(0, 0, 0, 0);
    for (const KindBox& box : kindBoxes) {
        auto* check = new QCheckBox(allowed);
        check->setObjectName(
            QStringLiteral("allow-%1")
                .arg(QString::fromStdString(std::string(kindRow(box.kind).keyword))));
        // All boxes start ticked, which fillIn writes as no allow list at all.
        check->setChecked(true);
        connect(check, &QCheckBox::toggled, this, &SaveTaskDialog::updateOk);
        // i is the count before this box is added, so the boxes fill two columns. The fifth box (i
        // = 4) lands in row 2, column 0.
        const int i = static_cast<int>(kinds.size());
        allowedGrid->addWidget(check, i / 2, i % 2);
        kinds.push_back(check);
    }

    limit = new QSpinBox(this);
    limit->setObjectName(QStringLiteral("taskLimit"));
    // 0 is shown as "None" through the special value text, and fillIn writes no limit for it.
    limit->setRange(0, 999);

    openAfter = new QCheckBox(this);
    openAfter->setObjectName(QStringLiteral("openAfterSaving"));

    auto* form = new QFormLayout;
    // The label's buddy lets the mnemonic in its text, set later by retranslate, move focus to the
    // field.
    const auto labelled = [&](QWidget* field) {
        auto* label = new QLabel(this);
        label->setBuddy(field);
        form->addRow(label, field);
        return label;
    };
    titleLabel = labelled(title);
    promptLabel = labelled(prompt);
    goalLabel = labelled(goal);
    allowedLabel = labelled(allowed);
    limitLabel = labelled(limit);
    form->addRow(QString(), openAfter);

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(title, &QLineEdit::textChanged, this, &SaveTaskDialog::updateOk);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(solution);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // The labels need their texts before updateGoal runs. updateGoal is also the first call to
    // updateOk, so it sets OK's starting state.
    retranslate();
    updateGoal();
    title->setFocus();
}

void SaveTaskDialog::retranslate() {
    setWindowTitle(tr("Save as Task"));
    // This is recomputed here because its wording depends on the language applied.
    solution->setText(solutionText(source, work.steps.size()));
    prompt->setPlaceholderText(tr("What the learner is to do, one line or more"));
    pose->setText(tr("Po&se"));
    pose->setToolTip(tr("The learner moves the model onto the target"));
    matrix->setText(tr("&Matrix"));
    matrix->setToolTip(tr("The learner types the 4×4 matrix of the steps"));
    point->setText(tr("Poi&nt"));
    point->setToolTip(tr("The learner types where the point ends up after the steps"));
    pointNumber->setAccessibleName(tr("Point number"));
    for (std::size_t i = 0; i < kinds.size(); ++i)
        kinds[i]->setText(tr(kindBoxes[i].caption));
    limit->setSpecialValueText(tr("None"));
    limit->setToolTip(tr("The most steps a solution may take"));
    openAfter->setText(tr("Open the task a&fter saving"));
    titleLabel->setText(tr("&Title:"));
    promptLabel->setText(tr("&Prompt:"));
    goalLabel->setText(tr("Goal:"));
    allowedLabel->setText(tr("Steps allowed:"));
    limitLabel->setText(tr("Step &limit:"));
    updatePrompt();
}

void SaveTaskDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void SaveTaskDialog::updateOk() {
    // For example, with the matrix goal and every box unticked, OK stays enabled, because the
    // allowed kinds are used only for a pose.
    const bool anyKind =
        std::ranges::any_of(kinds, [](QCheckBox* box) { return box->isChecked(); });
    buttons->button(QDialogButtonBox::Ok)
        ->setEnabled(!title->text().trimmed().isEmpty() &&
                     (anyKind || chosenGoal() != TaskGoal::Pose));
}

TaskGoal SaveTaskDialog::chosenGoal() const {
    // With none of the three checked, the goal counts as a pose.
    return point->isChecked()    ? TaskGoal::Point
           : matrix->isChecked() ? TaskGoal::Matrix
                                 : TaskGoal::Pose;
}

void SaveTaskDialog::updateGoal() {
    const bool pose = chosenGoal() == TaskGoal::Pose;
    pointNumber->setEnabled(chosenGoal() == TaskGoal::Point);
    for (QWidget* part : std::initializer_list<QWidget*>{allowedLabel, limitLabel, limit})
        part->setEnabled(pose);
    for (QCheckBox* box : kinds)
        box->setEnabled(pose);
    updatePrompt();
    updateOk();
}

void SaveTaskDialog::updatePrompt() {
    // The made lines are taken off only when the text still ends with them exactly. If the user
    // edited them, they stay as typed text and the new lines are added after them.
    QString typed = prompt->toPlainText();
    if (!madeLines.isEmpty() && typed.endsWith(madeLines))
        typed.chop(madeLines.size());
    // A copy of the work, given the goal and point chosen, is what stepsPrompt words.
    Task asked = work;
    asked.goal = chosenGoal();
    asked.point = pointNumber->value();
    QStringList lines;
    for (const std::string& line : stepsPrompt(asked))
        lines << QString::fromStdString(line);
    madeLines = lines.join(QLatin1Char('\n'));
    // The separating newline becomes part of madeLines, so the next call removes it too. For
    // example, typed "Do this" and lines A, B give "Do this\nA\nB", and the next call chops back
    // to "Do this".
    if (!madeLines.isEmpty() && !typed.isEmpty() && !typed.endsWith(QLatin1Char('\n')))
        madeLines.prepend(QLatin1Char('\n'));
    // setPlainText is called only on a real change, since it resets the edit's cursor and clears
    // its undo history.
    if (prompt->toPlainText() != typed + madeLines)
        prompt->setPlainText(typed + madeLines);
}

void SaveTaskDialog::fillIn(Task& task) const {
    task.title = title->text().trimmed().toStdString();
    task.prompt = promptLines(prompt->toPlainText());
    task.goal = chosenGoal();
    // Only the point goal records a point; every other goal gets 0.
    task.point = task.goal == TaskGoal::Point ? pointNumber->value() : 0;
    // The limits are cleared first, so the matrix and point goals keep none of what the work held.
    task.allowed.clear();
    task.atMost.reset();
    if (task.goal != TaskGoal::Pose)
        return;
    // Every kind ticked is no limit: the file holds no allow line.
    if (std::ranges::any_of(kinds, [](QCheckBox* box) { return !box->isChecked(); }))
        for (std::size_t i = 0; i < kinds.size(); ++i)
            if (kinds[i]->isChecked())
                task.allowed.push_back(kindBoxes[i].kind);
    if (limit->value() != 0)
        task.atMost = limit->value();
}

bool SaveTaskDialog::opensAfterSaving() const {
    return openAfter->isChecked();
}

QString taskFileFilter() {
    return SaveTaskDialog::tr("Kvadrilon task (*.ktask)");
}

namespace {

// The file asked for the task filled in, or none when cancelled; empty text when refused.
std::optional<QString> savedFile(QWidget& parent, const Task& task, const std::string& source,
                                 FileDialogs& dialogs) {
    // There are three outcomes: none when the file dialog is cancelled, empty text when the save
    // is refused, and the path once the file is written. The task is checked before any file is
    // asked for.
    const std::optional<QByteArray> text = checkedText(task);
    if (!text)
        return QString();
    const QString path = dialogs.ask(parent, {FileKind::Task,
                                              SaveTaskDialog::tr("Save as Task"),
                                              {taskFileFilter()},
                                              true,
                                              offeredName(source)});
    if (path.isEmpty())
        return std::nullopt;
    // A path without the .ktask extension is refused; no extension is added to it.
    if (!path.endsWith(taskExtension, Qt::CaseInsensitive)) {
        refuse(SaveTaskDialog::tr("%1: the task is a .ktask file; nothing was saved.").arg(path));
        return QString();
    }
    try {
        // Any Exception here, from writing over the model's own file or from the write itself,
        // becomes a message and counts as refused.
        refuseOutputOverInput(path, {FilePath::fromBytes(QByteArray::fromStdString(source))});
        // The write succeeds only when every byte of the text was written.
        saveFile(path, [&](QIODevice& file) { return file.write(*text) == text->size(); });
    } catch (const Exception& error) {
        refuse(QString::fromUtf8(error.what()));
        return QString();
    }
    return path;
}

} // namespace

std::optional<SavedTask> saveWorkAsTask(QWidget& parent, const Lesson& lesson, int point,
                                        FileDialogs& dialogs) {
    Task work;
    try {
        // If the lesson cannot make a task, the refusal comes before any dialog is shown.
        work = lesson.workAsTask();
    } catch (const EInvalidOp& error) {
        refuse(SaveTaskDialog::tr("%1 No task was saved.").arg(QString::fromUtf8(error.what())));
        return std::nullopt;
    }
    const std::string source = lesson.openedFrom();
    // The dialog names only the file name of the model's source, not its folder.
    SaveTaskDialog dialog(&parent, QFileInfo(displayed(source)).fileName(), work, point);
    // The same dialog is shown again after a refusal, so its fields are kept. Each try fills in a
    // fresh copy of the work. A cancelled file dialog or a rejected dialog ends with none.
    while (dialog.exec() == QDialog::Accepted) {
        Task task = work;
        dialog.fillIn(task);
        const std::optional<QString> path = savedFile(parent, task, source, dialogs);
        if (!path)
            return std::nullopt;
        if (!path->isEmpty())
            return SavedTask{*path, dialog.opensAfterSaving()};
    }
    return std::nullopt;
}
