// Tests of a set of tasks worked in order: its tasks in name order with the unreadable named,
// the work of each kept while the learner is away and restored through a real lesson, the
// answers written whole into their folder and read back on reopening, the header naming the
// learner beside the headers before it, and the hand-in zip holding every answer.
#include "session/TaskSet.h"

#include "model/Commands.h"
#include "platform/AtomicFile.h"
#include "platform/Exceptions.h"
#include "support/ExamplePath.h"
#include "support/RowName.h"
#include "support/TestFiles.h"
#include "support/TraceLines.h"
#include "task/AnswerFile.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>
#include <zip.h>

using namespace kv;

namespace {

namespace fs = std::filesystem;

Lesson::Command moveBy(int dx, int dy, int dz) {
    return [=](Zobraz& m) { return translateModel(m, dx, dy, dz); };
}

// The line runs from (-150, 250, 320) to (-50, 250, 320), and the model turns 90 degrees about it.
Lesson::Command turnOverTheFrontEdge() {
    return [](Zobraz& m) { return rotateModelAboutLine(m, {-150, 250, 320}, {-50, 250, 320}, 90); };
}

const std::vector<std::string> rightMatrix = {"2", "0", "0", "0",   "0", "1", "0", "10",
                                              "0", "0", "1", "-20", "0", "0", "0", "1"};

bool samePoints(const ModelHistory::Points& a, const ModelHistory::Points& b) {
    return std::equal(
        a.begin(), a.begin() + Zobraz::POINTS_PER_MODEL, b.begin(),
        [](const Point3D& p, const Point3D& q) { return p.x == q.x && p.y == q.y && p.z == q.z; });
}

// Names are sorted because std::filesystem::directory_iterator gives no fixed order, and the tests
// compare whole lists.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

// The entries of a zip and their bytes, read back through libzip.
std::map<std::string, std::string> zipEntries(const std::string& path) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (!archive)
        throw std::runtime_error("cannot open " + path);
    std::map<std::string, std::string> entries;
    // The size from zip_stat_index sets the buffer, so each entry is read whole into its string.
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
        std::string bytes(stat.size, '\0');
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        zip_fread(file, bytes.data(), stat.size);
        zip_fclose(file);
        // Entries are keyed by name, so comparing the result with an expected map does not depend
        // on the order inside the archive.
        entries[stat.name] = bytes;
    }
    zip_close(archive);
    return entries;
}

// A set made as --make-tasks leaves one: the example tasks copied in as task-01 (a pose),
// task-02 (a matrix) and task-03 (a point), its answers beside it.
class TaskSetTest : public testing::Test {
protected:
    // Task-01 is the pose task, task-02 the matrix task and task-03 the point task; several tests
    // below use these indices.
    void SetUp() override {
        fs::create_directory(tasks);
        fs::copy_file(examplePath("cube-turn.ktask"), tasks / "task-01.ktask");
        fs::copy_file(examplePath("prism-matrix.ktask"), tasks / "task-02.ktask");
        fs::copy_file(examplePath("pyramid-point.ktask"), tasks / "task-03.ktask");
    }

    // The lesson is passed in, so a reopened set can be built on a fresh lesson; answersFolderFor
    // gives folder.path / "answers-Anna", the same path as the answers member.
    TaskSet openSet(Lesson& on) const {
        return TaskSet(on, tasks.string(), "Anna",
                       TaskSet::answersFolderFor(tasks.string(), "Anna"));
    }

    // Members are initialized in declaration order, so folder exists before tasks and answers are
    // built from its path.
    TemporaryFolder folder;
    fs::path tasks = folder.path / "tasks";
    fs::path answers = folder.path / "answers-Anna";
    TraceLines trace;
    Lesson lesson{trace};
};

TEST_F(TaskSetTest, TheTasksComeInNameOrderAndAnUnreadableOneIsNamedWithItsReason) {
    // After the rename, the pose task sorts as "b.ktask", between the unreadable "a.ktask" and
    // task-02.
    fs::rename(tasks / "task-01.ktask", tasks / "b.ktask");
    folder.write("tasks/a.ktask", "kvadrilon-task 1\ntitle One\ntitle Two\n");
    // notes.txt lacks the .ktask extension and .hidden.ktask starts with a dot, and neither
    // appears in the list.
    folder.write("tasks/notes.txt", "not a task");
    folder.write("tasks/.hidden.ktask", "");
    const std::vector<SetTask> read = readSetTasks(tasks.string());
    std::vector<std::string> names;
    for (const SetTask& task : read)
        names.push_back(task.fileName);
    EXPECT_EQ(names,
              (std::vector<std::string>{"a.ktask", "b.ktask", "task-02.ktask", "task-03.ktask"}));
    EXPECT_FALSE(read[0].task);
    EXPECT_EQ(read[0].unreadable, "line 3: a second title line");
    EXPECT_TRUE(read[1].task);
}

TEST_F(TaskSetTest, AFolderWithoutTasksIsNoSet) {
    fs::create_directory(folder.path / "empty");
    // Both a folder with no tasks and a folder that does not exist are refused with EInvalidOp.
    EXPECT_THROW(readSetTasks((folder.path / "empty").string()), EInvalidOp);
    EXPECT_THROW(readSetTasks((folder.path / "gone").string()), EInvalidOp);
}

TEST_F(TaskSetTest, GoingToAnUnreadableTaskOpensNothingAndTheNextStillOpens) {
    // task-00 sorts first and cannot be read, so go(0) opens nothing, and next reaches the cube
    // task at index 1.
    folder.write("tasks/task-00.ktask", "kvadrilon-task 1\ntitle One\ntitle Two\n");
    TaskSet set = openSet(lesson);
    set.go(0);
    EXPECT_FALSE(lesson.task());
    set.next();
    ASSERT_TRUE(lesson.task());
    EXPECT_EQ(lesson.task()->task().title, "Tip the cube over its edge");
}

TEST_F(TaskSetTest, PreviousAndNextStopAtTheEnds) {
    TaskSet set = openSet(lesson);
    // After the first next the current index is 0; previous at 0 stays at 0, and next at the last
    // index (2) stays at 2.
    set.next();
    EXPECT_EQ(set.current(), 0u);
    set.previous();
    EXPECT_EQ(set.current(), 0u);
    set.go(2);
    set.next();
    EXPECT_EQ(set.current(), 2u);
    // Index 3 is past the three tasks, so go refuses it.
    EXPECT_THROW(set.go(3), EInvalidOp);
}

TEST_F(TaskSetTest, TheWorkOfEachTaskComesBackWhenTheLearnerReturns) {
    TaskSet set = openSet(lesson);
    set.go(0);
    lesson.run(turnOverTheFrontEdge());
    lesson.hint();
    // keep stores the pose work: the step, the hint and the history behind them.
    set.keep();
    const ModelHistory::Points turned = lesson.store().points;
    set.go(1);
    lesson.task()->type(0, "2");
    lesson.task()->type(7, "10");
    set.keep();
    set.go(0);
    // Coming back restores the step itself, not just the points, so Undo is available again and
    // the hint count is back.
    ASSERT_EQ(lesson.taskSteps().size(), 1u);
    EXPECT_EQ(lesson.taskSteps()[0].kind, StepKind::RotateLine);
    EXPECT_TRUE(samePoints(lesson.store().points, turned));
    EXPECT_EQ(lesson.task()->hintsUsed(), 1);
    EXPECT_TRUE(lesson.history().canUndo());
    set.go(1);
    EXPECT_EQ(lesson.task()->typed()[0], "2");
    EXPECT_EQ(lesson.task()->typed()[7], "10");
    // An entry never typed comes back as empty text.
    EXPECT_EQ(lesson.task()->typed()[1], "");
}

TEST_F(TaskSetTest, AVerdictShownComesBackWithItsWork) {
    TaskSet set = openSet(lesson);
    set.go(2);
    // These three coordinates are the right point for task-03; no keep is called, so the checked
    // verdict is stored by going away.
    for (const auto& [entry, text] :
         std::vector<std::pair<int, std::string>>{{0, "-350"}, {1, "50"}, {2, "320"}})
        lesson.task()->type(static_cast<std::size_t>(entry), text);
    lesson.checkTask();
    set.go(0);
    set.go(2);
    ASSERT_TRUE(lesson.task()->verdict());
    EXPECT_TRUE(lesson.task()->verdict()->solved);
}

// A turn alone is Tried; the turn followed by the move (0, -50, 100) is Solved; the full
// rightMatrix is Solved; a task never opened is NotTried.
TEST_F(TaskSetTest, EachTaskIsNotTriedTriedOrSolvedAsTheCheckWouldSayOfItsAnswer) {
    TaskSet set = openSet(lesson);
    set.go(0);
    lesson.run(turnOverTheFrontEdge());
    set.keep();
    EXPECT_EQ(set.tasks()[0].state, TaskState::Tried);
    lesson.run(moveBy(0, -50, 100));
    set.keep();
    EXPECT_EQ(set.tasks()[0].state, TaskState::Solved);
    set.go(1);
    for (std::size_t i = 0; i < 16; ++i)
        lesson.task()->type(i, rightMatrix[i]);
    set.keep();
    EXPECT_EQ(set.tasks()[1].state, TaskState::Solved);
    EXPECT_EQ(set.tasks()[2].state, TaskState::NotTried);
}

TEST_F(TaskSetTest, AnAnswerIsWrittenWholeWithTheLearnerAndNoFileIsLeftBeside) {
    TaskSet set = openSet(lesson);
    set.go(0);
    lesson.run(moveBy(0, -50, 100));
    set.keep();
    // Only the answer file is left in the folder, with no temporary file beside it.
    EXPECT_EQ(namesIn(answers), std::vector<std::string>{"task-01-answer.ksteps"});
    // The file holds a format line, a header with the hint count, task file, title and learner,
    // and then one line for each step.
    EXPECT_EQ(fileBytes(set.answerPath(0)),
              "kvadrilon-steps 1\n"
              "# kvadrilon-answer hints 0 task \"task-01.ktask\" title \"Tip the cube over its "
              "edge\" learner \"Anna\"\n"
              "translate 0 -50 100\n");
}

TEST_F(TaskSetTest, UndoingAllTheWorkRemovesTheAnswer) {
    TaskSet set = openSet(lesson);
    set.go(0);
    lesson.run(moveBy(0, -50, 100));
    set.keep();
    // Undoing the only step leaves no work, so the next keep deletes the answer file and the state
    // falls back to NotTried.
    lesson.undo();
    set.keep();
    EXPECT_TRUE(namesIn(answers).empty());
    EXPECT_EQ(set.tasks()[0].state, TaskState::NotTried);
}

TEST_F(TaskSetTest, AnUnfinishedTypedAnswerIsKeptAsTyped) {
    TaskSet set = openSet(lesson);
    set.go(1);
    // "2.50" must stay as typed rather than be normalized, and the quote inside "x\"y" must
    // survive the write and the read back.
    lesson.task()->type(0, "2.50");
    lesson.task()->type(1, "x\"y");
    set.keep();
    const std::string text = fileBytes(set.answerPath(1));
    const TaskWork work = workOfAnswer(*set.tasks()[1].task, text);
    EXPECT_EQ(work.typed[0], "2.50");
    EXPECT_EQ(work.typed[1], "x\"y");
    EXPECT_EQ(set.tasks()[1].state, TaskState::Tried);
}

TEST_F(TaskSetTest, AReopenedSetRestoresEveryTasksWork) {
    {
        // keep is never called inside this block; the work reaches the files as the set moves
        // between tasks and as it ends with the block.
        TaskSet set = openSet(lesson);
        set.go(0);
        lesson.run(turnOverTheFrontEdge());
        lesson.hint();
        lesson.run(moveBy(0, -50, 100));
        set.go(1);
        for (std::size_t i = 0; i < 16; ++i)
            lesson.task()->type(i, rightMatrix[i]);
        // "0.0" replaces the "0" at index 3: the task is still solved, and the text comes back
        // exactly as typed.
        lesson.task()->type(3, "0.0");
        set.go(2);
        lesson.task()->type(0, "-350");
        lesson.hint();
        set.go(0);
    }
    // A fresh lesson and trace, so everything restored below can only come from the answer files.
    TraceLines otherTrace;
    Lesson reopened{otherTrace};
    TaskSet set = openSet(reopened);
    EXPECT_EQ(set.tasks()[0].state, TaskState::Solved);
    EXPECT_EQ(set.tasks()[1].state, TaskState::Solved);
    EXPECT_EQ(set.tasks()[2].state, TaskState::Tried);
    set.go(0);
    // Both steps, the turn and the move, come back along with the single hint, and the restored
    // work checks as solved.
    EXPECT_EQ(reopened.taskSteps().size(), 2u);
    EXPECT_EQ(reopened.task()->hintsUsed(), 1);
    EXPECT_TRUE(reopened.checkTask().solved);
    set.go(1);
    EXPECT_EQ(reopened.task()->typed()[3], "0.0");
    EXPECT_EQ(reopened.task()->typed()[7], "10");
    set.go(2);
    // The point task keeps its one typed entry beside two empty ones, and its hint count is 1.
    EXPECT_EQ(reopened.task()->typed(), (std::vector<std::string>{"-350", "", ""}));
    EXPECT_EQ(reopened.task()->hintsUsed(), 1);
}

TEST_F(TaskSetTest, AnAnswerThatCannotBeTakenBackIsNamedAndLeftAsItIs) {
    fs::create_directory(answers);
    // translate is given 2 values instead of 3, so the file cannot be read back as work.
    const std::string bad = "kvadrilon-steps 1\ntranslate 0 -100\n";
    folder.write("answers-Anna/task-01-answer.ksteps", bad);
    TaskSet set = openSet(lesson);
    EXPECT_EQ(set.tasks()[0].answerProblem, "line 2: translate takes 3 values, not 2");
    // Going to task 0 and on to task 1 must not overwrite a file the set could not read: its bytes
    // stay exactly as written.
    set.go(0);
    set.go(1);
    EXPECT_EQ(fileBytes(set.answerPath(0)), bad);
}

TEST_F(TaskSetTest, TheHandInZipHoldsEveryAnswerUnderTheFoldersName) {
    TaskSet set = openSet(lesson);
    // With no answers written yet, handing in is refused.
    EXPECT_THROW(set.handIn(), EInvalidOp);
    set.go(0);
    lesson.run(moveBy(0, -50, 100));
    set.go(2);
    // An unfinished point answer still counts as work and goes into the zip; task-02 is never
    // touched, so it has no entry.
    lesson.task()->type(1, "50");
    const std::string zip = set.handIn();
    EXPECT_EQ(zip, (folder.path / "answers-Anna.zip").string());
    const std::map<std::string, std::string> entries = zipEntries(zip);
    // Each entry path starts with the answers folder's name, and its bytes equal the file on disk.
    EXPECT_EQ(entries, (std::map<std::string, std::string>{
                           {"answers-Anna/task-01-answer.ksteps", fileBytes(set.answerPath(0))},
                           {"answers-Anna/task-03-answer.ksteps", fileBytes(set.answerPath(2))}}));
}

TEST(AtomicFile, AFileWrittenOverIsReplacedWholeAndAFailedWriteLeavesNothing) {
    const TemporaryFolder folder;
    const std::string path = folder.write("a.txt", "old");
    writeFileAtomically(path, "new");
    EXPECT_EQ(fileBytes(path), "new");
    // Writing into a folder that does not exist, or to a path ending in "/", throws EWriteError.
    EXPECT_THROW(writeFileAtomically((folder.path / "gone" / "b.txt").string(), "x"), EWriteError);
    EXPECT_THROW(writeFileAtomically((folder.path).string() + "/", "x"), EWriteError);
    // After the failed writes only a.txt is present, so no temporary file is left behind.
    EXPECT_EQ(namesIn(folder.path), std::vector<std::string>{"a.txt"});
}

struct FolderRow : NamedRow<FolderRow> {
    std::string folder;
    std::string learner;
    std::string answers;
};

class AnswersFolderTest : public testing::TestWithParam<FolderRow> {};

// The answers folder sits beside the set folder and is named "answers-" plus the learner; a
// trailing slash is ignored and a relative folder gives a relative result.
TEST_P(AnswersFolderTest, TheAnswersLieBesideTheSet) {
    EXPECT_EQ(TaskSet::answersFolderFor(GetParam().folder, GetParam().learner), GetParam().answers);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AnswersFolderTest,
    testing::Values(FolderRow{"BesideAFolder", "/class/tasks", "Anna", "/class/answers-Anna"},
                    FolderRow{"ATrailingSlashNamesTheSameFolder", "/class/tasks/", "Anna",
                              "/class/answers-Anna"},
                    FolderRow{"ARelativeFolder", "tasks", "Ján Malý", "answers-Ján Malý"}),
    rowName);

TEST(AnswersFolder, ANameThatIsNoFolderNameIsRefused) {
    // The empty name, ".", ".." and a name containing "/" cannot be a single folder name, and each
    // is refused.
    for (const std::string name : {"", ".", "..", "a/b"})
        EXPECT_THROW(TaskSet::answersFolderFor("/class/tasks", name), EInvalidOp) << name;
}

struct HeaderRow : NamedRow<HeaderRow> {
    std::string text;
    // std::nullopt means the text must not read as a header at all; "" means it reads, with an
    // empty learner.
    std::optional<std::string> learner;
};

class LearnerHeaderTest : public testing::TestWithParam<HeaderRow> {};

TEST_P(LearnerHeaderTest, TheLearnerReadsBackAndOlderHeadersStillRead) {
    const std::optional<AnswerHeader> header = readAnswerHeader(GetParam().text);
    // Whether a header is read must match whether the row expects a learner; the task, title and
    // hints fields are then checked.
    ASSERT_EQ(header.has_value(), GetParam().learner.has_value());
    if (header) {
        EXPECT_EQ(header->learner, *GetParam().learner);
        EXPECT_EQ(header->taskFileName, "t.ktask");
        EXPECT_EQ(header->hints, 2);
    }
}

// The first row has no learner field and still reads, with learner "", because "" converts to an
// optional that holds a value.
INSTANTIATE_TEST_SUITE_P(
    Rows, LearnerHeaderTest,
    testing::Values(
        HeaderRow{"AHeaderWithoutALearnerReadsAsBefore",
                  "# kvadrilon-answer hints 2 task \"t.ktask\" title \"T\"\n", ""},
        HeaderRow{"TheLearnerAsWritten",
                  answerHeader("t.ktask", "T", 2, "Ján \"Jano\" Malý") + "\n", "Ján \"Jano\" Malý"},
        HeaderRow{"ALearnerLeftUnquotedIsNoHeader",
                  "# kvadrilon-answer hints 2 task \"t.ktask\" title \"T\" learner Anna\n",
                  std::nullopt},
        HeaderRow{"WordsAfterTheLearnerAreNoHeader",
                  "# kvadrilon-answer hints 2 task \"t.ktask\" title \"T\" learner \"A\" x\n",
                  std::nullopt}),
    rowName);

struct NameRow : NamedRow<NameRow> {
    std::string task;
    std::string answer;
};

class AnswerFileNameTest : public testing::TestWithParam<NameRow> {};

// Only the last extension is removed before "-answer.ksteps" is added, and a name without an
// extension is kept whole.
TEST_P(AnswerFileNameTest, NamedAsSaveAnswerNamesIt) {
    EXPECT_EQ(answerFileName(GetParam().task), GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AnswerFileNameTest,
    testing::Values(NameRow{"AMadeTask", "task-03.ktask", "task-03-answer.ksteps"},
                    NameRow{"OnlyTheLastExtensionGoes", "a.b.ktask", "a.b-answer.ksteps"},
                    NameRow{"ANameWithoutAnExtensionKeepsItWhole", "turn", "turn-answer.ksteps"}),
    rowName);

} // namespace
