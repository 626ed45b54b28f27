// TaskPanel: the task's texts, the typed answer, Check and Hint, and the result in words.
#include "windows/task/TaskPanel.h"

#include "model/StepText.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "task/Hint.h"
#include "task/TaskText.h"
#include "task/Verdicts.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

using namespace kv;

namespace {

// The width of a typed entry: room for "-0.70711" in the window's font.
constexpr int entryChars = 9;

// Every std::string the task, set and session hand over is read as UTF-8 here, so all of the
// panel's shown texts pass through this one conversion.
QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

QString number(double value) {
    return text(readableText(value));
}

// A number as a field shows it typed: the shortest text that reads back as it, in the user's
// decimal separator.
QString typedText(double value) {
    // Each '.' of the exact text becomes the user's separator. With a comma separator, 0.5 shows
    // as "0,5", so a pasted entry looks like one typed by hand.
    return text(exactText(value)).replace(QLatin1Char('.'), text(decimalSeparator()));
}

QString goalText(const Task& task) {
    // Each of the three goals returns from its own case. The empty string after the switch is
    // reached only for a value outside them.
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

// A pose task's limits; a typed answer is held to its tolerance alone.
QString limitsText(const Task& task) {
    // Matrix and point goals show only the tolerance. A pose goal lists the captions of its
    // allowed kinds, or "Any steps" where the list is empty, and adds "at most N" only where
    // atMost holds a count, e.g. "Steps allowed: A, B; at most 5; tolerance 0.01."
    if (task.goal != TaskGoal::Pose)
        return TaskPanel::tr("Tolerance %1.").arg(number(task.tolerance));
    QStringList kinds;
    for (const StepKind kind : task.allowed)
        kinds << text(kindCaptionText(kind));
    QString limits = kinds.isEmpty() ? TaskPanel::tr("Any steps")
                                     : TaskPanel::tr("Steps allowed: %1").arg(kinds.join(", "));
    if (task.atMost)
        limits += TaskPanel::tr("; at most %1").arg(*task.atMost);
    return limits + TaskPanel::tr("; tolerance %1.").arg(number(task.tolerance));
}

QString stateText(const SetTask& task) {
    // A set task whose task could not be read says so, whatever its state.
    if (!task.task)
        return TaskPanel::tr("cannot be read");
    QString state;
    switch (task.state) {
    case TaskState::NotTried:
        state = TaskPanel::tr("not tried");
        break;
    case TaskState::Tried:
        state = TaskPanel::tr("tried");
        break;
    case TaskState::Solved:
        state = TaskPanel::tr("solved");
        break;
    }
    // The hint count is added only once hints were taken, e.g. "tried, hints: 2".
    return task.work.hints > 0 ? TaskPanel::tr("%1, hints: %2").arg(state).arg(task.work.hints)
                               : state;
}

QString setItemText(const SetTask& task, std::size_t index) {
    // Items count from 1 and fall back to the file name where the task is missing, e.g. index 0 of
    // a solved task titled Shift gives "1. Shift (solved)".
    const QString name = task.task ? text(task.task->title) : text(task.fileName);
    return TaskPanel::tr("%1. %2 (%3)").arg(index + 1).arg(name, stateText(task));
}

QLabel* wrappedLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // A word-wrapped label gives the layout a height for a width, which wantedHeight asks for.
    label->setWordWrap(true);
    // Only mouse selection is allowed, so the text can be marked and copied but not edited.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

// With no parent and Qt::Window the panel is a top-level window of its own. Its registration as a
// watcher is undone in the destructor.
TaskPanel::TaskPanel(Lesson& lesson) : QWidget(nullptr, Qt::Window), lesson(lesson) {
    lesson.addWatcher(*this);
    setObjectName(QStringLiteral("TaskPanel"));
    // Showing the window does not take activation from the window the learner works in.
    setAttribute(Qt::WA_ShowWithoutActivating);

    texts = new QWidget(this);
    title = wrappedLabel("taskTitle", texts);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    prompt = wrappedLabel("taskPrompt", texts);
    goal = wrappedLabel("taskGoal", texts);
    limits = wrappedLabel("taskLimits", texts);
    auto* lines = new QVBoxLayout(texts);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(2);
    for (QLabel* label : {title, prompt, goal, limits})
        lines->addWidget(label);

    side = new QWidget(this);
    answer = new QWidget(side);
    answer->setObjectName(QStringLiteral("taskAnswer"));
    answerGrid = new QGridLayout(answer);
    answerGrid->setContentsMargins(0, 0, 0, 0);
    answerGrid->setSpacing(3);
    checkButton = new QPushButton(side);
    checkButton->setObjectName(QStringLiteral("checkButton"));
    hintButton = new QPushButton(side);
    hintButton->setObjectName(QStringLiteral("hintButton"));
    connect(checkButton, &QPushButton::clicked, this, &TaskPanel::check);
    connect(hintButton, &QPushButton::clicked, this, &TaskPanel::hint);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(checkButton);
    buttons->addWidget(hintButton);
    buttons->addStretch();
    // This is a plain QBoxLayout so that layOut can turn its direction between down and across.
    auto* sideLayout = new QBoxLayout(QBoxLayout::TopToBottom, side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(answer, 0, Qt::AlignLeft | Qt::AlignTop);
    sideLayout->addLayout(buttons);
    sideLayout->addStretch();
    result = wrappedLabel("taskResult", this);
    // The set row is made hidden; only showSet shows it.
    makeSetRow();

    // The grid is made empty here. layOut fills it, and fills it again each time setTall changes
    // the shape.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(4);
    layOut();

    retranslate();
    // A task already open when the panel is made is shown at once instead of waiting for the next
    // change.
    if (const TaskSession* open = lesson.task())
        showTask(*open);
}

void TaskPanel::makeSetRow() {
    setRow = new QWidget(this);
    setRow->setObjectName(QStringLiteral("taskSet"));
    setPlace = new QLabel(setRow);
    setPlace->setObjectName(QStringLiteral("setPlace"));
    setTasks = new QComboBox(setRow);
    setTasks->setObjectName(QStringLiteral("setTasks"));
    setTasks->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setTasks->setMinimumContentsLength(entryChars * 2);
    previousButton = new QPushButton(setRow);
    previousButton->setObjectName(QStringLiteral("previousButton"));
    nextButton = new QPushButton(setRow);
    nextButton->setObjectName(QStringLiteral("nextButton"));
    connect(setTasks, &QComboBox::activated, this, &TaskPanel::picked);
    connect(previousButton, &QPushButton::clicked, this, &TaskPanel::previous);
    connect(nextButton, &QPushButton::clicked, this, &TaskPanel::next);
    auto* row = new QHBoxLayout(setRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(setPlace);
    row->addWidget(setTasks, 1);
    row->addWidget(previousButton);
    row->addWidget(nextButton);
    setRow->hide();
}

void TaskPanel::showSet(const TaskSet* set) {
    shownSet = set;
    // The set pointer is kept even while the row is hidden, so retranslate can call showSet with
    // it again.
    setRow->setVisible(set && set->current());
    if (!set || !set->current())
        return;
    const std::size_t at = *set->current();
    const auto& tasks = set->tasks();
    setPlace->setText(tr("Task %1 of %2").arg(at + 1).arg(tasks.size()));
    // The combo box's signals are held back while it is cleared, refilled and set to the current
    // task.
    const QSignalBlocker quiet(setTasks);
    setTasks->clear();
    for (std::size_t i = 0; i < tasks.size(); ++i)
        setTasks->addItem(setItemText(tasks[i], i));
    setTasks->setCurrentIndex(static_cast<int>(at));
    // Previous is off on the first task, Next on the last: with 3 tasks and at = 2, 2 + 1 < 3
    // fails and Next is disabled.
    previousButton->setEnabled(at > 0);
    nextButton->setEnabled(at + 1 < tasks.size());
}

void TaskPanel::setTall(bool isTall) {
    // An unchanged shape skips the relayout.
    if (tall == isTall)
        return;
    tall = isTall;
    layOut();
}

// Wide: the texts and the result below them on the left, the answer and the buttons on the right.
// Tall: the texts, the answer with the buttons beside it, and the result, one below the other.
void TaskPanel::layOut() {
    // The layout made in the constructor is a QGridLayout, so the cast holds. Each part is taken
    // out first so that it is never in the grid twice.
    auto* grid = static_cast<QGridLayout*>(layout());
    for (QWidget* part : std::initializer_list<QWidget*>{setRow, texts, side, result})
        grid->removeWidget(part);
    // The set row spans both columns on top in either shape.
    grid->addWidget(setRow, 0, 0, 1, 2);
    static_cast<QBoxLayout*>(side->layout())
        ->setDirection(tall ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    if (tall) {
        grid->addWidget(texts, 1, 0);
        grid->addWidget(side, 2, 0);
        grid->addWidget(result, 3, 0);
        // Each shape resets the stretches the other set. Wide gives row 2 the stretch and row 3
        // none; tall gives row 3 the stretch, so the result row takes the spare height.
        grid->setColumnStretch(1, 0);
        grid->setRowStretch(2, 0);
        grid->setRowStretch(3, 1);
    } else {
        grid->addWidget(texts, 1, 0);
        grid->addWidget(result, 2, 0);
        grid->addWidget(side, 1, 1, 2, 1);
        grid->setRowStretch(3, 0);
        grid->setRowStretch(2, 1);
    }
    grid->setColumnStretch(0, 1);
    // The layout is applied at once, so wantedHeight sees the new shape straight away.
    grid->activate();
}

void TaskPanel::retranslate() {
    checkButton->setText(tr("Check"));
    hintButton->setText(tr("Hint"));
    checkButton->setToolTip(tr("Check (Ctrl+Return)"));
    hintButton->setToolTip(tr("Hint (Ctrl+H)"));
    previousButton->setText(tr("Previous"));
    nextButton->setText(tr("Next"));
    previousButton->setToolTip(tr("Previous task (Ctrl+PgUp)"));
    nextButton->setToolTip(tr("Next task (Ctrl+PgDown)"));
    // The set row is rebuilt so its place, items and states are said in the new language.
    showSet(shownSet);
    // Only fields marked wrong carry a tooltip, so only they get "Not right" again.
    for (QLineEdit* field : fields)
        if (!field->toolTip().isEmpty())
            field->setToolTip(tr("Not right"));
    if (const TaskSession* open = lesson.task()) {
        showTitle(*open);
        goal->setText(goalText(open->task()));
        limits->setText(limitsText(open->task()));
    }
    // The stored saying is called again, so a verdict, hint or message is said anew in the new
    // language.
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
    // The title says solved only where the session holds a verdict and that verdict is solved.
    const bool solved = session.verdict() && session.verdict()->solved;
    setWindowTitle(solved ? tr("Task: %1 (solved)").arg(title) : tr("Task: %1").arg(title));
}

void TaskPanel::say(std::function<QString()> saying) {
    resultSaying = std::move(saying);
    // Every say clears sayingVerdict; check sets it again right after its own say.
    sayingVerdict = false;
    result->setText(resultSaying ? resultSaying() : QString());
    // A refit is asked for only to grow. A shorter result leaves the window's height as it is.
    if (isVisible() && wantedHeight(width()) > height())
        emit refit();
}

TaskPanel::~TaskPanel() {
    lesson.removeWatcher(*this);
}

void TaskPanel::lessonChanged(LessonChange change) {
    // TaskOpened lays out the new task. Any other change with no task open hides the window; with
    // a task open, it counts as changed work.
    if (change == LessonChange::TaskOpened)
        showTask(*lesson.task());
    else if (!lesson.task())
        hide();
    else
        workChanged();
}

void TaskPanel::workChanged() {
    const TaskSession* open = lesson.task();
    // While the session holds a verdict, the title, the marks and the result stay as they are.
    if (!open || open->verdict())
        return;
    showTitle(*open);
    unmarkEntries();
    // Only a verdict is cleared; a hint or a paste message stays on the result line.
    if (sayingVerdict)
        say({});
}

void TaskPanel::showTask(const TaskSession& session) {
    const Task& task = session.task();
    showTitle(session);
    title->setText(text(task.title));
    QStringList lines;
    for (const std::string& line : task.prompt)
        lines << text(unbrokenPoints(line));
    prompt->setText(lines.join(QLatin1Char('\n')));
    prompt->setVisible(!lines.isEmpty());
    goal->setText(goalText(task));
    limits->setText(limitsText(task));
    // The previous task's fields go first. A pose goal makes no fields, so the answer area is
    // hidden.
    clearAnswerFields();
    if (task.goal == TaskGoal::Matrix)
        makeMatrixFields();
    else if (task.goal == TaskGoal::Point)
        makePointFields();
    answer->setVisible(!fields.empty());
    // Entries typed earlier in the session are put back, bounded by both counts. The blocker keeps
    // textChanged from sending them to the session again.
    for (std::size_t i = 0; i < fields.size() && i < session.typed().size(); ++i) {
        const QSignalBlocker quiet(fields[i]);
        fields[i]->setText(text(session.typed()[i]));
    }
    // A pose task starts with "Not tried yet."; a typed goal starts with an empty result.
    if (task.goal == TaskGoal::Pose)
        say([] { return tr("Not tried yet."); });
    else
        say({});
    // The window's least size is the last task's until the layout is done again; the window may be
    // placed for the task before, so it is fitted again once the new texts are laid out.
    layout()->activate();
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && wantedHeight(width()) != height())
            emit refit();
    });
}

void TaskPanel::clearAnswerFields() {
    // The fields are deleted and the vector emptied. The loop then takes every layout item and
    // deletes any widget still held, such as the point labels.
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
    // The width is nine advances of '0' in the panel's font.
    field->setFixedWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * entryChars);
    connect(field, &QLineEdit::returnPressed, checkButton, &QPushButton::click);
    // The filter lets eventFilter see a paste key press in this field.
    field->installEventFilter(this);
    connect(field, &QLineEdit::textChanged, this,
            [this, entry = fields.size()](const QString& typed) {
                if (TaskSession* open = lesson.task())
                    open->type(entry, typed.toStdString());
                workChanged();
                emit worked();
            });
    fields.push_back(field);
    return field;
}

// Fields are made row by row, so a field's index is row * 4 + column and the names run from
// entry11 to entry44.
void TaskPanel::makeMatrixFields() {
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            answerGrid->addWidget(
                answerField(QStringLiteral("entry%1%2").arg(row + 1).arg(column + 1)), row, column);
}

void TaskPanel::makePointFields() {
    // Column 0 holds the labels x, y and z. The fields are named pointX, pointY and pointZ by
    // upper-casing each letter.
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
    // Only a matrix verdict marks fields; any other verdict leaves them as they are.
    const TaskVerdict verdict = lesson.checkTask();
    if (const auto* matrix = std::get_if<MatrixVerdict>(&verdict.of))
        markEntries(*matrix);
    showTitle(*lesson.task());
    // The unread text is taken now and, with the verdict, held by value in the saying, so a change
    // of language says the same verdict again.
    const QString unread = text(lesson.task()->unreadText());
    say([verdict, unread] {
        const QString said = text(verdictText(verdict));
        return unread.isEmpty() ? said : said + QLatin1Char(' ') + unread;
    });
    // This is set after say, because say clears it.
    sayingVerdict = true;
    emit worked();
}

void TaskPanel::markEntries(const MatrixVerdict& verdict) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const bool right = verdict.right[i];
        // A wrong entry gets a tinted background and a tooltip; a right one has both cleared.
        fields[i]->setStyleSheet(right ? QString()
                                       : QStringLiteral("QLineEdit { background: #ffd0d0; }"));
        fields[i]->setToolTip(right ? QString() : tr("Not right"));
    }
}

void TaskPanel::unmarkEntries() {
    for (QLineEdit* field : fields) {
        field->setStyleSheet(QString());
        field->setToolTip(QString());
    }
}

bool TaskPanel::eventFilter(QObject* watched, QEvent* event) {
    const bool paste = event->type() == QEvent::KeyPress &&
                       static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste);
    // Only a paste key press into one of the 16 matrix fields is taken over. Point fields and
    // every other event go on to the base filter.
    if (paste && fields.size() == 16 && std::ranges::count(fields, watched) == 1)
        return pasteMatrix();
    return QWidget::eventFilter(watched, event);
}

// A block read as the Typed Matrix page reads one: its 12 or 16 numbers row by row, the last row
// 0 0 0 1 where 12 are given.
bool TaskPanel::pasteMatrix() {
    const QString pasted = QGuiApplication::clipboard()->text().trimmed();
    // Clipboard text with no whitespace or semicolon counts as one number. Returning false lets
    // the field paste it itself.
    if (!pasted.contains(QRegularExpression(QStringLiteral("[\\s;]"))))
        return false;
    try {
        const AffineEntries entries = readPastedMatrix(pasted.toStdString());
        for (std::size_t i = 0; i < fields.size(); ++i) {
            // Missing entries fill the bottom row: with 12 numbers, indices 12 to 14 become 0 and
            // 15 becomes 1, giving 0 0 0 1.
            const double value = i < entries.size() ? entries[i] : (i == 15 ? 1.0 : 0.0);
            // Each setText fires textChanged, so every filled entry reaches the session as typed
            // work.
            fields[i]->setText(typedText(value));
        }
    } catch (const EConvertError& error) {
        const QString reason = text(error.what());
        say([reason] { return reason; });
    }
    return true;
}

void TaskPanel::hint() {
    if (!lesson.task())
        return;
    const Hint given = lesson.hint();
    // The hint count is taken when the hint is given, so a later change of language says the same
    // number.
    say([given, number = lesson.task()->hintsUsed()] {
        return text(unbrokenPoints(numberedHintText(given, number)));
    });
    emit worked();
}

void TaskPanel::showSaved(const QString& path) {
    say([path] { return tr("Saved the answer as %1.").arg(path); });
}

int TaskPanel::wantedHeight(int width) const {
    // With height-for-width the layout gives the height at that width; otherwise the size hint's
    // height is used.
    return layout()->hasHeightForWidth() ? layout()->heightForWidth(width) : sizeHint().height();
}

void TaskPanel::closeEvent(QCloseEvent* event) {
    // Accepting lets the window close, while the panel object and the open task stay.
    event->accept();
    emit closed();
}
