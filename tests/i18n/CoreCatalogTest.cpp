// Tests of the core's built catalogs: applyLanguage loads them from the program's resources, and
// the core's texts then read in Slovak or in English, reordered and in the language's plural,
// and as designed without them.
#include "model/StepText.h"
#include "platform/qt/Language.h"
#include "support/CubeDigits.h"
#include "task/Task.h"
#include "task/TaskFile.h"
#include "task/Verdicts.h"
#include "task/TaskMaker.h"

#include <QTest>

using namespace kv;

namespace {

// A Solved verdict with only its kind and step count set, which is all the verdict texts checked
// here read.
PoseVerdict solvedIn(std::size_t steps) {
    PoseVerdict verdict;
    verdict.kind = PoseVerdict::Kind::Solved;
    verdict.steps = steps;
    return verdict;
}

} // namespace

class CoreCatalogTest : public QObject {
    Q_OBJECT

private slots:
    // Each row switches the language, so resetting to Designed after every test function keeps one
    // row's catalog from reaching the next.
    void cleanup() { applyLanguage(Language::Designed); }

    void textsReadInTheLanguage_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("lineName");
        QTest::addColumn<QString>("oneStep");
        QTest::addColumn<QString>("threeSteps");
        QTest::addColumn<QString>("fiveSteps");
        // Without catalogs the step names keep their designed Slovak words and the English
        // "about". The rotation puts its angle before the line, and the verdicts read in English.
        QTest::newRow("as_designed")
            << Language::Designed << QStringLiteral("Škálovanie (2, 2, 2) about (0, 100, -50)")
            << QStringLiteral("Otočenie okolo priamky 45° about (0, 0, 0)→(100, 0, 0)")
            << QStringLiteral("Solved in 1 step.") << QStringLiteral("Solved in 3 steps.")
            << QStringLiteral("Solved in 5 steps.");
        // The Slovak catalog moves the angle after the line. It also has three plural forms: 1
        // takes "krok", 3 takes "kroky" (the form for two to four) and 5 takes "krokov".
        QTest::newRow("slovak_names_and_its_three_plurals")
            << Language::Slovak << QStringLiteral("Škálovanie (2, 2, 2) okolo (0, 100, -50)")
            << QStringLiteral("Otočenie okolo priamky (0, 0, 0)→(100, 0, 0) o 45°")
            << QStringLiteral("Vyriešené na 1 krok.") << QStringLiteral("Vyriešené na 3 kroky.")
            << QStringLiteral("Vyriešené na 5 krokov.");
        // English translates the step names too and, like Slovak, puts the angle after the line.
        QTest::newRow("english_names_and_plurals")
            << Language::English << QStringLiteral("Scaling (2, 2, 2) about (0, 100, -50)")
            << QStringLiteral("Rotation about a line (0, 0, 0)→(100, 0, 0) by 45°")
            << QStringLiteral("Solved in 1 step.") << QStringLiteral("Solved in 3 steps.")
            << QStringLiteral("Solved in 5 steps.");
    }

    void textsReadInTheLanguage() {
        QFETCH(Language, language);
        QFETCH(QString, name);
        QFETCH(QString, lineName);
        QFETCH(QString, oneStep);
        QFETCH(QString, threeSteps);
        QFETCH(QString, fiveSteps);
        // The texts below are built only after the language is applied.
        applyLanguage(language);
        const auto shown = [](const std::string& text) { return QString::fromStdString(text); };
        // Factors (2, 2, 2) about centre (0, 100, -50) appear in the name in that order in every
        // language.
        QCOMPARE(shown(stepName(scaleStep(2, 2, 2, {0, 100, -50}))), name);
        QCOMPARE(shown(stepName(rotateLineStep(45, {{0, 0, 0}, {100, 0, 0}}))), lineName);
        // The counts 1, 3 and 5 each pick a different Slovak plural form.
        QCOMPARE(shown(poseVerdictText(solvedIn(1))), oneStep);
        QCOMPARE(shown(poseVerdictText(solvedIn(3))), threeSteps);
        QCOMPARE(shown(poseVerdictText(solvedIn(5))), fiveSteps);
    }

    // The maker's words are the language's, and what it words reads back as a task.
    void madeTasksAreWordedInTheLanguage_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("firstStep");
        QTest::newRow("as_designed")
            << Language::Designed << QStringLiteral("Task 1: the matrix of the steps")
            << QStringLiteral("1. Move by (10, 70, 0).");
        QTest::newRow("slovak") << Language::Slovak << QStringLiteral("Úloha 1: matica krokov")
                                << QStringLiteral("1. Posuňte o (10, 70, 0).");
        QTest::newRow("english") << Language::English
                                 << QStringLiteral("Task 1: the matrix of the steps")
                                 << QStringLiteral("1. Move by (10, 70, 0).");
    }

    void madeTasksAreWordedInTheLanguage() {
        QFETCH(Language, language);
        QFETCH(QString, title);
        QFETCH(QString, firstStep);
        applyLanguage(language);
        // The maker's options are given by position, with the cube digits model and the Matrix
        // goal. Only the first task made is checked.
        const Task made = makeTasks({
                                        cubeDigits(),
                                        1,
                                        1,
                                        TaskGoal::Matrix,
                                        {},
                                        4,
                                        {},
                                        false,
                                    })
                              .front();
        QCOMPARE(QString::fromStdString(made.title), title);
        // at(1) throws if the prompt has fewer than two lines, failing the test rather than
        // reading past the end.
        QCOMPARE(QString::fromStdString(made.prompt.at(1)), firstStep);
        // Writing the made task as file text and reading it back gives the same prompt lines, so
        // the language's words, diacritics included, survive the task file.
        QCOMPARE(readTaskText(taskFileText(made)).prompt, made.prompt);
    }
};

// The core's texts need no windows, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(CoreCatalogTest)
#include "CoreCatalogTest.moc"
