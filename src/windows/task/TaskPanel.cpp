// TaskPanel: the task's texts, the typed answer, Check and Hint, and the result in words.
#include "windows/task/TaskPanel.h"

#include "model/StepText.h"
#include "task/Hint.h"
#include "task/Verdicts.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>
#include <optional>

using namespace kv;

namespace {

// The width of a typed entry: room for "-0.70711" in the window's font.
constexpr int entryChars = 9;

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

QString number(double value) {
    return text(readableText(value));
}

QString goalText(const Task& task) {
    switch (task.goal) {
    case TaskGoal::Pose:
        return TaskPanel::tr("Goal: move the model onto the target drawn in light blue.");
    case TaskGoal::Matrix:
        return TaskPanel::tr("Goal: type the 4×4 matrix of the steps, all 16 entries.");
    case TaskGoal::Point:
        return TaskPanel::tr("Goal: type the coordinates of point %1 after the steps.")
            .arg(task.point);
    }
    return {};
}

QString limitsText(const Task& task) {
    QStringList kinds;
    for (const StepKind kind : task.allowed)
        kinds << text(kindCaptionText(kind));
    QString limits = kinds.isEmpty() ? TaskPanel::tr("Any steps")
                                     : TaskPanel::tr("Steps allowed: %1").arg(kinds.join(", "));
    if (task.atMost)
        limits += TaskPanel::tr("; at most %1").arg(*task.atMost);
    return limits + TaskPanel::tr("; tolerance %1.").arg(number(task.tolerance));
}

QLabel* wrappedLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

TaskPanel::TaskPanel(Lesson& lesson) : QWidget(nullptr, Qt::Window), lesson(lesson) {
    lesson.addWatcher(*this);
    setObjectName(QStringLiteral("TaskPanel"));
    setAttribute(Qt::WA_ShowWithoutActivating);

    title = wrappedLabel("taskTitle", this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    prompt = wrappedLabel("taskPrompt", this);
    goal = wrappedLabel("taskGoal", this);
    limits = wrappedLabel("taskLimits", this);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    for (QLabel* label : {title, prompt, goal, limits})
        texts->addWidget(label);
    texts->addStretch();

    answer = new QWidget(this);
    answer->setObjectName(QStringLiteral("taskAnswer"));
    answerGrid = new QGridLayout(answer);
    answerGrid->setContentsMargins(0, 0, 0, 0);
    answerGrid->setSpacing(3);

    checkButton = new QPushButton(this);
    checkButton->setObjectName(QStringLiteral("checkButton"));
    hintButton = new QPushButton(this);
    hintButton->setObjectName(QStringLiteral("hintButton"));
    connect(checkButton, &QPushButton::clicked, this, &TaskPanel::check);
    connect(hintButton, &QPushButton::clicked, this, &TaskPanel::hint);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(checkButton);
    buttons->addWidget(hintButton);
    buttons->addStretch();
    result = wrappedLabel("taskResult", this);
    auto* outcome = new QVBoxLayout;
    outcome->setSpacing(2);
    outcome->addLayout(buttons);
    outcome->addWidget(result);
    outcome->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addLayout(texts, 3);
    layout->addWidget(answer, 0, Qt::AlignTop);
    layout->addLayout(outcome, 3);

    retranslate();
    if (const TaskSession* open = lesson.task())
        showTask(*open);
}

void TaskPanel::retranslate() {
    checkButton->setText(tr("Check"));
    hintButton->setText(tr("Hint"));
    checkButton->setToolTip(tr("Check (Ctrl+Return)"));
    hintButton->setToolTip(tr("Hint (Ctrl+H)"));
    for (QLineEdit* field : fields)
        if (!field->toolTip().isEmpty())
            field->setToolTip(tr("Not right"));
    if (const TaskSession* open = lesson.task()) {
        showTitle(*open);
        goal->setText(goalText(open->task()));
        limits->setText(limitsText(open->task()));
    }
    result->setText(resultSaying ? resultSaying() : QString());
}

void TaskPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// The window's title says solved too, where a glance at the desktop's task bar finds it.
void TaskPanel::showTitle(const TaskSession& session) {
    const QString title = text(session.task().title);
    const bool solved = session.verdict() && session.verdict()->solved;
    setWindowTitle(solved ? tr("Task: %1 (solved)").arg(title) : tr("Task: %1").arg(title));
}

void TaskPanel::say(std::function<QString()> saying) {
    resultSaying = std::move(saying);
    result->setText(resultSaying ? resultSaying() : QString());
}

TaskPanel::~TaskPanel() {
    lesson.removeWatcher(*this);
}

void TaskPanel::lessonChanged(LessonChange change) {
    if (change == LessonChange::TaskOpened)
        showTask(*lesson.task());
    else if (!lesson.task())
        hide();
}

void TaskPanel::showTask(const TaskSession& session) {
    const Task& task = session.task();
    showTitle(session);
    title->setText(text(task.title));
    QStringList lines;
    for (const std::string& line : task.prompt)
        lines << text(line);
    prompt->setText(lines.join(QLatin1Char('\n')));
    prompt->setVisible(!lines.isEmpty());
    goal->setText(goalText(task));
    limits->setText(limitsText(task));
    clearAnswerFields();
    if (task.goal == TaskGoal::Matrix)
        makeMatrixFields();
    else if (task.goal == TaskGoal::Point)
        makePointFields();
    answer->setVisible(!fields.empty());
    if (task.goal == TaskGoal::Pose)
        say([] { return tr("Not tried yet."); });
    else
        say({});
}

void TaskPanel::clearAnswerFields() {
    for (QLineEdit* field : fields)
        delete field;
    fields.clear();
    while (QLayoutItem* item = answerGrid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

QLineEdit* TaskPanel::answerField(const QString& name) {
    auto* field = new QLineEdit(answer);
    field->setObjectName(name);
    field->setFixedWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * entryChars);
    connect(field, &QLineEdit::returnPressed, checkButton, &QPushButton::click);
    connect(field, &QLineEdit::textChanged, this,
            [this, entry = fields.size()](const QString& typed) {
                if (TaskSession* open = lesson.task())
                    open->type(entry, typed.toStdString());
            });
    fields.push_back(field);
    return field;
}

void TaskPanel::makeMatrixFields() {
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            answerGrid->addWidget(
                answerField(QStringLiteral("entry%1%2").arg(row + 1).arg(column + 1)), row, column);
}

void TaskPanel::makePointFields() {
    const char* names[] = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i) {
        answerGrid->addWidget(new QLabel(QString::fromLatin1(names[i]), answer), i, 0);
        answerGrid->addWidget(
            answerField(QStringLiteral("point%1").arg(QChar::fromLatin1(names[i][0]).toUpper())), i,
            1);
    }
}

void TaskPanel::check() {
    if (!lesson.task())
        return;
    const TaskVerdict verdict = lesson.checkTask();
    if (const auto* matrix = std::get_if<MatrixVerdict>(&verdict.of))
        markEntries(*matrix);
    showTitle(*lesson.task());
    say([verdict] { return text(verdictText(verdict)); });
}

void TaskPanel::markEntries(const MatrixVerdict& verdict) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const bool right = verdict.right[i];
        fields[i]->setStyleSheet(right ? QString()
                                       : QStringLiteral("QLineEdit { background: #ffd0d0; }"));
        fields[i]->setToolTip(right ? QString() : tr("Not right"));
    }
}

void TaskPanel::hint() {
    if (!lesson.task())
        return;
    const Hint given = lesson.hint();
    say([given, number = lesson.task()->hintsUsed()] {
        return text(numberedHintText(given, number));
    });
}

void TaskPanel::showSaved(const QString& path) {
    say([path] { return tr("Saved the answer as %1.").arg(path); });
}

int TaskPanel::wantedHeight(int width) const {
    return layout()->hasHeightForWidth() ? layout()->heightForWidth(width) : sizeHint().height();
}

void TaskPanel::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closed();
}
