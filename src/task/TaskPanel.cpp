// TaskPanel: the task's texts, the typed answer, Check and Hint, and the result in words.
#include "task/TaskPanel.h"

#include "model/StepText.h"
#include "model/Task.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <optional>

namespace {

// The width of a typed entry: room for "-0.70711" in the window's font.
constexpr int entryChars = 9;

// The core's strings are UTF-8; fromStdString reads them as such.
QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

QString number(double value) {
    return text(readableText(value));
}

QString kindCaption(StepKind kind) {
    return text(std::string(kindRow(kind).caption));
}

// A matrix as lines of four entries, each the shortest text that reads back as the same double,
// as the Typed Matrix takes a pasted block.
QString matrixRows(const Eigen::Matrix4d& m) {
    // Tabs between entries become three spaces, and trimmed drops the trailing line feed, so the
    // hint shows four aligned lines.
    return text(matrixPlainText(m)).replace(QLatin1Char('\t'), QStringLiteral("   ")).trimmed();
}

QString goalText(const Task& task) {
    switch (task.goal) {
    case TaskGoal::Pose:
        return QStringLiteral("Goal: move the model onto the target drawn in light blue.");
    case TaskGoal::Matrix:
        return QStringLiteral("Goal: type the 4×4 matrix of the steps, all 16 entries.");
    case TaskGoal::Point:
        return QStringLiteral("Goal: type the coordinates of point %1 after the steps.")
            .arg(task.point);
    }
    // Reached only for a goal value outside the three cases; it gives an empty goal line.
    return {};
}

QString limitsText(const Task& task) {
    QStringList kinds;
    for (const StepKind kind : task.allowed)
        kinds << kindCaption(kind);
    // An empty allowed list means no limit on kinds. With two kinds and atMost 3 the line reads
    // "Steps allowed: A, B; at most 3; tolerance …".
    QString limits = kinds.isEmpty() ? QStringLiteral("Any steps")
                                     : QStringLiteral("Steps allowed: %1").arg(kinds.join(", "));
    if (task.atMost)
        limits += QStringLiteral("; at most %1").arg(*task.atMost);
    return limits + QStringLiteral("; tolerance %1.").arg(number(task.tolerance));
}

QString hintsText(int used) {
    // 1 takes the singular; 0 reads "0 hints used.".
    return used == 1 ? QStringLiteral("1 hint used.") : QStringLiteral("%1 hints used.").arg(used);
}

QLabel* wrappedLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

// A top-level window that watches the lesson from construction on; the destructor removes the
// watcher again. WA_ShowWithoutActivating keeps focus in the main window when the panel appears.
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

    checkButton = new QPushButton(QStringLiteral("Check"), this);
    checkButton->setObjectName(QStringLiteral("checkButton"));
    hintButton = new QPushButton(QStringLiteral("Hint"), this);
    hintButton->setObjectName(QStringLiteral("hintButton"));
    connect(checkButton, &QPushButton::clicked, this, &TaskPanel::check);
    connect(hintButton, &QPushButton::clicked, this, &TaskPanel::hint);
    checkButton->setToolTip(QStringLiteral("Check (Ctrl+Return)"));
    hintButton->setToolTip(QStringLiteral("Hint (Ctrl+H)"));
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
    // Texts and outcome share the spare width equally; the answer grid keeps its own width and
    // sits at the top.
    layout->addLayout(texts, 3);
    layout->addWidget(answer, 0, Qt::AlignTop);
    layout->addLayout(outcome, 3);

    // A task already open when the panel is made shows at once; otherwise the panel waits for
    // TaskOpened.
    if (const OpenTask* open = lesson.task())
        showTask(*open);
}

TaskPanel::~TaskPanel() {
    lesson.removeWatcher(*this);
}

void TaskPanel::lessonChanged(LessonChange change) {
    // A newly opened task replaces the shown one; any other change hides the panel only when no
    // task is left open.
    if (change == LessonChange::TaskOpened)
        showTask(*lesson.task());
    else if (!lesson.task())
        hide();
}

void TaskPanel::showTask(const OpenTask& open) {
    const Task& task = *open.task;
    setWindowTitle(QStringLiteral("Task: %1").arg(text(task.title)));
    title->setText(text(task.title));
    QStringList lines;
    for (const std::string& line : task.prompt)
        lines << text(line);
    prompt->setText(lines.join(QLatin1Char('\n')));
    // An empty prompt is hidden, leaving no blank gap between the title and the goal.
    prompt->setVisible(!lines.isEmpty());
    goal->setText(goalText(task));
    limits->setText(limitsText(task));
    // Old fields go before new ones are made; a Pose goal makes none, so the answer grid is
    // hidden.
    clearAnswerFields();
    if (task.goal == TaskGoal::Matrix)
        makeMatrixFields();
    else if (task.goal == TaskGoal::Point)
        makePointFields();
    answer->setVisible(!fields.empty());
    // A Pose task starts with a result line, while typed goals start blank.
    result->setText(task.goal == TaskGoal::Pose ? QStringLiteral("Not tried yet.") : QString());
}

void TaskPanel::clearAnswerFields() {
    // The fields are deleted through their own list first; the loop then takes and deletes what
    // the grid still holds, such as the x, y and z labels.
    for (QLineEdit* field : fields)
        delete field;
    fields.clear();
    while (QLayoutItem* item = answerGrid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

void TaskPanel::makeMatrixFields() {
    // Nine widths of "0": with a 7-pixel zero, every field is 63 pixels wide.
    const int width = fontMetrics().horizontalAdvance(QLatin1Char('0')) * entryChars;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            auto* field = new QLineEdit(answer);
            // Named entry11 to entry44, by row and then column, counting from 1.
            field->setObjectName(QStringLiteral("entry%1%2").arg(row + 1).arg(column + 1));
            field->setFixedWidth(width);
            // Return in any field clicks Check.
            connect(field, &QLineEdit::returnPressed, checkButton, &QPushButton::click);
            answerGrid->addWidget(field, row, column);
            // Fields are kept row by row, so field i is row i / 4 and column i % 4, the order
            // checkMatrixText reads them in.
            fields.push_back(field);
        }
}

void TaskPanel::makePointFields() {
    const int width = fontMetrics().horizontalAdvance(QLatin1Char('0')) * entryChars;
    const char* names[] = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(QString::fromLatin1(names[i]), answer);
        auto* field = new QLineEdit(answer);
        field->setObjectName(
            QStringLiteral("point%1").arg(QChar::fromLatin1(names[i][0]).toUpper()));
        field->setFixedWidth(width);
        connect(field, &QLineEdit::returnPressed, checkButton, &QPushButton::click);
        answerGrid->addWidget(label, i, 0);
        answerGrid->addWidget(field, i, 1);
        fields.push_back(field);
    }
}

void TaskPanel::showResult(const QString& text) {
    // Every result ends with the hints used, so this needs an open task.
    result->setText(text + QLatin1Char(' ') + hintsText(lesson.task()->hintsUsed));
}

// The window's title says solved too, where a glance at the desktop's task bar finds it.
void TaskPanel::check() {
    const OpenTask* open = lesson.task();
    if (!open)
        return;
    QString said;
    switch (open->task->goal) {
    case TaskGoal::Pose:
        said = checkPoseText(*open);
        break;
    case TaskGoal::Matrix:
        said = checkMatrixText(*open);
        break;
    case TaskGoal::Point:
        said = checkPointText(*open);
        break;
    }
    showResult(said);
    const QString title = QStringLiteral("Task: %1").arg(text(open->task->title));
    // Any other verdict restores the plain title, so a "(solved)" from an earlier check goes away.
    setWindowTitle(said.startsWith(QLatin1String("Solved")) ? title + QStringLiteral(" (solved)")
                                                            : title);
}

QString TaskPanel::checkPoseText(const OpenTask& open) const {
    // The pose is judged from the lesson store's points and the steps made for the task.
    return text(poseVerdictText(checkPose(*open.task, lesson.store().points, lesson.taskSteps())));
}

QString TaskPanel::checkMatrixText(const OpenTask& open) {
    std::array<double, 16> typed{};
    std::array<bool, 16> read{};
    for (std::size_t i = 0; i < 16; ++i) {
        // An unreadable entry is passed to checkMatrix as 0 but remembered as unread.
        const std::optional<double> value = typedDouble(fields[i]->text().toStdString());
        read[i] = value.has_value();
        typed[i] = value.value_or(0);
    }
    const MatrixVerdict verdict = checkMatrix(*open.task, typed);
    int right = 0;
    for (std::size_t i = 0; i < 16; ++i) {
        // An entry counts only when it was read and judged right, so an empty field is marked even
        // where 0 is expected.
        const bool isRight = read[i] && verdict.right[i];
        right += isRight ? 1 : 0;
        // Wrong entries turn pink with a tooltip; right ones lose any marking from an earlier
        // check.
        fields[i]->setStyleSheet(isRight ? QString()
                                         : QStringLiteral("QLineEdit { background: #ffd0d0; }"));
        fields[i]->setToolTip(isRight ? QString() : QStringLiteral("Not right"));
    }
    MatrixVerdict shown = verdict;
    // The count in the words is replaced by the count of marked-right fields, so the words and the
    // marks agree.
    shown.rightCount = right;
    QString said = text(matrixVerdictText(shown));
    if (right < 16)
        said += QStringLiteral(" The wrong ones are marked.");
    return said;
}

QString TaskPanel::checkPointText(const OpenTask& open) {
    Point3D typed{};
    float* coordinates[] = {&typed.x, &typed.y, &typed.z};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::optional<double> value = typedDouble(fields[i]->text().toStdString());
        if (!value)
            return QStringLiteral("Not right: %1 is no number.").arg(QStringLiteral("xyz").at(i));
        *coordinates[i] = static_cast<float>(*value);
    }
    return text(pointVerdictText(checkPoint(*open.task, typed)));
}

void TaskPanel::hint() {
    if (!lesson.task())
        return;
    // hintsUsed is read after the hint is given.
    const Hint given = lesson.hint();
    const OpenTask& open = *lesson.task();
    const QString said =
        open.task->goal == TaskGoal::Pose
            ? text(hintText(given))
            : QStringLiteral("The first step's matrix:\n%1").arg(matrixRows(given.map));
    result->setText(QStringLiteral("Hint %1. %2").arg(open.hintsUsed).arg(said));
}

void TaskPanel::showSaved(const QString& path) {
    result->setText(QStringLiteral("Saved the answer as %1.").arg(path));
}

void TaskPanel::placeBelow(QWidget& main) {
    // main keeps its left edge but moves to the top of the available area, leaving the most room
    // below it for the panel.
    main.move(main.frameGeometry().left(), main.screen()->availableGeometry().top());
    followBelow(main);
}

// Below main's picture-bearing client and its lower frame edge, so that a frame not yet known
// (whose title bar will push main's client down) covers nothing of main once it comes.
void TaskPanel::followBelow(const QWidget& main) {
    const QRect screen = main.screen()->availableGeometry();
    const QMargins frame = main.windowHandle() ? main.windowHandle()->frameMargins() : QMargins();
    // main.geometry() is the client area: a client bottom of 599 with a 4-pixel lower frame puts
    // the panel's top at 604.
    const int top = main.geometry().bottom() + 1 + frame.bottom();
    // main's frame margins stand in for the panel's own frame. A screen bottom of 1079 with
    // margins of 30 at the top and 4 at the bottom leaves 1080 − 604 − 34 = 442.
    const int room = screen.bottom() + 1 - top - frame.top() - frame.bottom();
    const int width = main.width();
    const int wanted =
        layout()->hasHeightForWidth() ? layout()->heightForWidth(width) : sizeHint().height();
    move(main.frameGeometry().left(), top);
    // The panel takes the height it wants but never more than the room below main.
    resize(width, std::min(wanted, room));
}

void TaskPanel::closeEvent(QCloseEvent* event) {
    // The close goes ahead, and watchers learn of it through closed.
    event->accept();
    emit closed();
}
