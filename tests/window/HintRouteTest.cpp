// Following a hint exactly: a pose task opened in the real window, Hint pressed, each step of the
// hint typed into the main window's panel fields as the hint writes its numbers, the tool's button
// clicked, Hint again until nothing is missing; then Check says solved. Every number the hint
// writes fits the field it is typed into.
#include "model/StepText.h"
#include "platform/Conversions.h"
#include "platform/Translation.h"
#include "platform/qt/Language.h"
#include "task/Hint.h"
#include "task/TaskFile.h"
#include "window/FormFixture.h"
#include "window/WindowTestMain.h"
#include "windows/task/TaskPanel.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace kv;

namespace {

TaskPanel* panel() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<TaskPanel*>(window))
            return found;
    return nullptr;
}

QString said() {
    return panel()->findChild<QLabel*>(QStringLiteral("taskResult"))->text();
}

QString core(const std::string& text) {
    return QString::fromStdString(text);
}

// A panel as a learner uses it: the tool that shows it, its fields in the order of the step's
// values, and the button that does the step.
struct Tool {
    StepKind kind;
    const char* button;
    QStringList fields;
    const char* apply;
};

const Tool tools[] = {
    {StepKind::RotateLine, "s4", {"os", "xx", "xy", "xz", "yx", "yy", "yz"}, "Button3"},
    {StepKind::Translate, "s1", {"edx", "edy", "edz"}, "Apply"},
    {StepKind::Scale, "s2", {"kox", "koy", "koz", "Edit1", "Edit2", "Edit3"}, "Button1"},
    {StepKind::Rotate, "s3", {"alfa", "beta", "gamma", "sx", "sy", "sz"}, "Button2"},
};

// The tool whose caption a step of the hint starts with; the longest caption first, as one
// caption may begin another's.
const Tool* toolOf(const QString& step) {
    const Tool* found = nullptr;
    for (const Tool& tool : tools) {
        const QString caption = core(kindCaptionText(tool.kind));
        if (step.startsWith(caption) &&
            (!found || caption.size() > core(kindCaptionText(found->kind)).size()))
            found = &tool;
    }
    return found;
}

// The numbers of a step as the hint writes them, in the user's decimal separator.
QStringList numbersIn(const QString& step) {
    const QString mark = QRegularExpression::escape(core(decimalSeparator()));
    const QRegularExpression number(QStringLiteral("-?\\d+(?:%1\\d+)?(?:e-?\\d+)?").arg(mark));
    QStringList numbers;
    for (const QRegularExpressionMatch& match : number.globalMatch(step))
        numbers << match.captured();
    return numbers;
}

// Which of the step's values each number of its name is, in the order the language writes them:
// one language names a line's angle first, another last.
QList<int> valueOrder(StepKind kind) {
    const QRegularExpression place(QStringLiteral("%(\\d)"));
    QList<int> order;
    for (const QRegularExpressionMatch& match : place.globalMatch(core(namePattern(kind))))
        order << match.captured(1).toInt() - 1;
    return order;
}

// The steps the hint said is missing, each as written.
QStringList missingSteps(const QString& hint) {
    Hint route;
    route.kind = Hint::Kind::Route;
    const QString missing = core(hintText(route));
    const int start = hint.indexOf(missing);
    if (start < 0)
        return {};
    return hint.mid(start + missing.size())
        .split(core(translate("Task", ", then ")), Qt::SkipEmptyParts);
}

} // namespace

class HintRouteTest : public QObject {
    Q_OBJECT

    TemporaryFolder folder;

    // One step as a hint writes it, through its panel: each number typed must fit its field.
    static void follow(FormFixture& fixture, const QString& step) {
        const Tool* tool = toolOf(step);
        QVERIFY2(tool, qPrintable(QStringLiteral("no panel for ") + step));
        const QStringList numbers = numbersIn(step);
        const QList<int> values = valueOrder(tool->kind);
        QCOMPARE(numbers.size(), tool->fields.size());
        QCOMPARE(values.size(), tool->fields.size());
        fixture.click(tool->button);
        for (int i = 0; i < numbers.size(); ++i) {
            const QByteArray field = tool->fields[values[i]].toLatin1();
            fixture.typeInto(field.constData(), numbers[i]);
            QCOMPARE(fixture.control<QLineEdit>(field.constData())->text(), numbers[i]);
        }
        fixture.click(tool->apply);
    }

private slots:
    // Under a Slovak locale the window speaks Slovak, with its decimal comma.
    void initTestCase() {
        if (QLocale::system().language() == QLocale::Slovak)
            applyLanguage(Language::Slovak);
    }

    void cleanup() {
        if (TaskPanel* shown = panel())
            shown->close();
    }

    void followingTheHintSolvesTheTask_data() {
        QTest::addColumn<QByteArray>("steps");
        QTest::addColumn<QByteArray>("allow");
        QTest::addColumn<QByteArray>("learner");
        QTest::newRow("a translation")
            << QByteArray("translate 30 -20 10\n") << QByteArray() << QByteArray();
        QTest::newRow("a move beyond -99 shared out")
            << QByteArray("translate 0 -100 100\n") << QByteArray("translate") << QByteArray();
        QTest::newRow("a turn about an axis")
            << QByteArray("rotate-line 90 -150 250 320 -50 250 320\n") << QByteArray("rotate")
            << QByteArray();
        QTest::newRow("a turn about a line")
            << QByteArray("rotate-line 90 -150 250 320 -50 250 320\n") << QByteArray()
            << QByteArray();
        QTest::newRow("a screw: a turn about a line and a move along it")
            << QByteArray("rotate-line 90 0 0 0 0 0 100\ntranslate 0 0 50\n")
            << QByteArray("translate rotate rotate-line") << QByteArray();
        QTest::newRow("after a turn of the cube onto itself")
            << QByteArray("rotate-line 90 -150 250 320 -50 250 320\n")
            << QByteArray("translate rotate rotate-line")
            << QByteArray("Otočenie (0°, 0°, 90°) about (-100, 300, 370)");
        QTest::newRow("a scaling about its centre")
            << QByteArray("scale 2 1 0.5 -100 300 370\n") << QByteArray() << QByteArray();
    }

    void followingTheHintSolvesTheTask() {
        QFETCH(QByteArray, steps);
        QFETCH(QByteArray, allow);
        QFETCH(QByteArray, learner);
        FormFixture fixture;
        const QByteArray task =
            "kvadrilon-task 1\ntitle Follow the hint\nmodel 000 100 100 110 110 010 010 000 001 "
            "101 101 111 111 011 011 001 000 001 100 101 110 111 010 011\ngoal pose\n" +
            (allow.isEmpty() ? QByteArray() : "allow " + allow + "\n") + "steps\n" + steps;
        fixture.answerNextDialog(writeFile(folder, QStringLiteral("hint.ktask"), task));
        fixture.form().findChild<QAction*>(QStringLiteral("OpenTask1"))->trigger();
        QVERIFY(panel() && panel()->isVisible());
        if (!learner.isEmpty())
            follow(fixture, QString::fromUtf8(learner));
        if (QTest::currentTestFailed())
            return;
        Hint nothing;
        const QString done = core(hintText(nothing));
        auto* hint = panel()->findChild<QPushButton*>(QStringLiteral("hintButton"));
        for (int asked = 0; asked < 6; ++asked) {
            hint->click();
            if (said().contains(done))
                break;
            const QStringList missing = missingSteps(said());
            QVERIFY2(!missing.isEmpty(), qPrintable(said()));
            for (const QString& step : missing) {
                follow(fixture, step);
                if (QTest::currentTestFailed())
                    return;
            }
        }
        QVERIFY2(said().contains(done), qPrintable(said()));
        panel()->findChild<QPushButton*>(QStringLiteral("checkButton"))->click();
        QVERIFY2(fixture.form().lesson().task()->verdict()->solved, qPrintable(said()));
        QCOMPARE(panel()->windowTitle(),
                 QCoreApplication::translate("TaskPanel", "Task: %1 (solved)")
                     .arg(QStringLiteral("Follow the hint")));
    }
};

KVADRILON_WINDOW_TEST_MAIN(HintRouteTest)
#include "HintRouteTest.moc"
