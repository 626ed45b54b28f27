// Tests of the core's texts in another language: with a catalog installed, step names, file
// errors, verdicts, the task maker's words and the messages of the readers and commands come out
// translated, their places filled in the translation's order and their counts in its plural form.
#include "platform/Translation.h"

#include "model/Commands.h"
#include "model/StepText.h"
#include "model/Zobraz.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "support/CubeDigits.h"
#include "support/MessageRecorder.h"
#include "support/RowName.h"
#include "task/Task.h"
#include "task/TaskFile.h"
#include "task/TaskMaker.h"
#include "task/Verdicts.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace kv;

namespace {

// A catalog's entry: one form, or the Slovak three (1; 2 to 4; 0 and 5 on) where a count picks.
using Entry = std::vector<std::string>;

// A few texts, each in the other language, as a catalog would have them.
const std::map<std::pair<std::string, std::string>, Entry>& catalog() {
    // Keyed by (context, source text). Some sources are Slovak with English entries, so texts
    // written in Slovak also visibly pass through the translator.
    static const std::map<std::pair<std::string, std::string>, Entry> entries{
        {{"Steps", "Škálovanie (%1, %2, %3) about (%4, %5, %6)"},
         {"Škálovanie okolo (%4, %5, %6) faktormi (%1, %2, %3)"}},
        {{"Steps", "Open %1"}, {"Otvorenie %1"}},
        {{"Steps", "Otočenie"}, {"Rotation"}},
        {{"Steps", "Posúvanie"}, {"Translation"}},
        {{"Files", "line %1: %2"}, {"riadok %1: %2"}},
        {{"Files", "\"%1\""}, {"„%1“"}},
        {{"StepsFile", "%1 takes %n values, not %2"},
         {"%1 berie %n hodnotu, nie %2", "%1 berie %n hodnoty, nie %2",
          "%1 berie %n hodnôt, nie %2"}},
        {{"StepsFile", "unknown kind of step %1"}, {"neznámy druh kroku %1"}},
        {{"TaskFile", "the title is empty"}, {"názov je prázdny"}},
        {{"Task", "Solved in 1 step."}, {"Vyriešené na 1 krok."}},
        {{"Task", "Solved in %n steps."},
         {"Vyriešené na %n krok.", "Vyriešené na %n kroky.", "Vyriešené na %n krokov."}},
        {{"Task", "Step %1 is %2, which the task does not allow."},
         {"Krok %1 je %2, čo úloha nedovoľuje."}},
        {{"Task", "On the target in %n steps, but not within the limits."},
         {"Na cieli po %n kroku, ale mimo medzí.", "Na cieli po %n krokoch, ale mimo medzí.",
          "Na cieli po %n krokoch, ale mimo medzí."}},
        {{"TaskMaker", "Task %1: onto the ghost"}, {"Úloha %1: na ducha"}},
        {{"TaskMaker", "Steps allowed: %1."}, {"Dovolené kroky: %1."}},
        {{"PastedMatrix", "The pasted text holds %n numbers; the matrix takes 12 or 16."},
         {"Vložený text má %n číslo; matica ich berie 12 alebo 16.",
          "Vložený text má %n čísla; matica ich berie 12 alebo 16.",
          "Vložený text má %n čísel; matica ich berie 12 alebo 16."}},
        {{"ModelReader", "%1 is not aviable !"}, {"%1 nie je k dispozícii!"}},
        {{"Commands", "A line through two equal points has no direction"},
         {"Priamka cez dva rovnaké body nemá smer"}},
    };
    // The map is built once, on first use, and is shared by every row.
    return entries;
}

// As Qt's translator: the catalog's text or else the source, %n the count.
std::string fromCatalog(const char* context, const char* source, const char*, int n) {
    // The third argument, which carries no count or place value, plays no part in the lookup.
    const auto found = catalog().find({context, source});
    // A text missing from the catalog comes back as its source, with only %n filled in.
    std::string text = source;
    if (found != catalog().end()) {
        const Entry& forms = found->second;
        // The form is chosen by count: no count (n < 0), 1, or a single-form entry gives form 0; 2
        // to 4 give form 1; 0 and 5 or more give form 2. So 3 picks "kroky" and 6 picks "hodnôt".
        const std::size_t form = n < 0 || n == 1 || forms.size() == 1 ? 0
                                 : n >= 2 && n <= 4                   ? 1
                                                                      : 2;
        text = forms[form];
    }
    // Every %n is replaced, but only when a count was passed. The search restarts from the
    // beginning each time; this ends because digits never contain %n.
    for (auto mark = text.find("%n"); n >= 0 && mark != std::string::npos; mark = text.find("%n"))
        text.replace(mark, 2, std::to_string(n));
    return text;
}

// text produces the string under test inside the test, after SetUp has installed the catalog.
struct TranslatedRow : NamedRow<TranslatedRow> {
    std::function<std::string()> text;
    std::string expected;
};

class TranslationTest : public testing::TestWithParam<TranslatedRow> {
protected:
    // setTextTranslator returns the translator it replaces, and that one is kept so it can be
    // restored.
    void SetUp() override { previous = setTextTranslator(fromCatalog); }
    // Both the translator and the decimal separator are global, and one row changes the separator,
    // so both are reset for the tests that follow.
    void TearDown() override {
        setTextTranslator(std::move(previous));
        setDecimalSeparator(".");
    }

private:
    TextTranslator previous;
};

// Returns the message of an Error thrown by action. Other exception types propagate, and "no
// error" makes a missing throw show up as a mismatch.
template <typename Error> std::string errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return "no error";
}

// A Solved verdict with a given step count and no other fields set.
PoseVerdict solvedIn(std::size_t steps) {
    PoseVerdict verdict;
    verdict.kind = PoseVerdict::Kind::Solved;
    verdict.steps = steps;
    return verdict;
}

TEST_P(TranslationTest, TheTextComesInTheCatalogsLanguage) {
    EXPECT_EQ(GetParam().text(), GetParam().expected);
}

// Among the rows: "%2" inside a file name is kept as written and only the base name is shown; "1 2
// 3" holds 3 numbers, so the pasted-matrix text takes form 1, "čísla".
INSTANTIATE_TEST_SUITE_P(
    Texts, TranslationTest,
    testing::Values(
        TranslatedRow{"a_step_name_takes_its_values_in_the_translations_order",
                      [] {
                          // The translation puts the centre (%4 to %6) before the factors (%1 to
                          // %3), so the centre (0, 100, -50) is printed first.
                          return stepName(scaleStep(2, 0.5f, 3, {0, 100, -50}));
                      },
                      "Škálovanie okolo (0, 100, -50) faktormi (2, 0.5, 3)"},
        TranslatedRow{"a_translated_name_separates_its_values_as_the_locale_does",
                      [] {
                          // With a comma as decimal separator, the values in the name are
                          // separated by semicolons, so 0,5 stays a single value.
                          setDecimalSeparator(",");
                          return stepName(scaleStep(2, 0.5f, 3, {0, 100, -50}));
                      },
                      "Škálovanie okolo (0; 100; -50) faktormi (2; 0,5; 3)"},
        TranslatedRow{"a_file_name_keeps_its_own_percent_signs",
                      [] { return stepName(openStep("/models/100%2.asc")); },
                      "Otvorenie 100%2.asc"},
        TranslatedRow{"a_steps_file_error_counts_in_the_plural_of_its_count",
                      [] {
                          return errorOf<EStepsFileError>(
                              [] { readStepsText("kvadrilon-steps 1\nrotate 1 2\n"); });
                      },
                      "riadok 2: rotate berie 6 hodnôt, nie 2"},
        TranslatedRow{"a_steps_file_error_quotes_as_the_language_does",
                      [] {
                          return errorOf<EStepsFileError>(
                              [] { readStepsText("kvadrilon-steps 1\n\njump 1\n"); });
                      },
                      "riadok 3: neznámy druh kroku „jump“"},
        TranslatedRow{"a_task_file_error_names_its_line_in_the_language",
                      [] {
                          return errorOf<ETaskFileError>(
                              [] { readTaskText("kvadrilon-task 1\ntitle\n"); });
                      },
                      "riadok 2: názov je prázdny"},
        TranslatedRow{"one_step_is_the_singular", [] { return poseVerdictText(solvedIn(1)); },
                      "Vyriešené na 1 krok."},
        TranslatedRow{"three_steps_are_the_few_form", [] { return poseVerdictText(solvedIn(3)); },
                      "Vyriešené na 3 kroky."},
        TranslatedRow{"five_steps_are_the_many_form", [] { return poseVerdictText(solvedIn(5)); },
                      "Vyriešené na 5 krokov."},
        TranslatedRow{"a_breach_names_the_kind_in_the_language",
                      [] {
                          // The step not allowed turns the verdict into the "within the limits"
                          // text. With a count of 2 that text takes form 1, and the Rotate step
                          // kind is named through the "Otočenie" entry as "Rotation".
                          PoseVerdict verdict = solvedIn(2);
                          verdict.notAllowed.push_back({2, StepKind::Rotate});
                          return poseVerdictText(verdict);
                      },
                      "Na cieli po 2 krokoch, ale mimo medzí. Krok 2 je Rotation, čo úloha "
                      "nedovoľuje."},
        TranslatedRow{"a_made_tasks_title_is_in_the_language",
                      [] {
                          // Only the first made task's title is checked; its number 1 fills the %1
                          // of "Task %1: onto the ghost".
                          return makeTasks({cubeDigits(),
                                            3,
                                            1,
                                            TaskGoal::Pose,
                                            {StepKind::Translate},
                                            1,
                                            {},
                                            false})
                              .front()
                              .title;
                      },
                      "Úloha 1: na ducha"},
        TranslatedRow{"a_made_tasks_prompt_lists_the_kinds_in_the_language",
                      [] {
                          return makeTasks({cubeDigits(),
                                            3,
                                            1,
                                            TaskGoal::Pose,
                                            {StepKind::Translate},
                                            1,
                                            {},
                                            false})
                              .front()
                              .prompt.at(1);
                      },
                      "Dovolené kroky: Translation."},
        TranslatedRow{"a_pasted_matrix_counts_its_numbers_in_the_plural",
                      [] { return errorOf<EConvertError>([] { readPastedMatrix("1 2 3"); }); },
                      "Vložený text má 3 čísla; matica ich berie 12 alebo 16."},
        TranslatedRow{"the_model_readers_message_is_in_the_language",
                      [] {
                          // The recorder captures the messages shown while it exists, so it must
                          // be created before load.
                          MessageRecorder shown;
                          Zobraz model;
                          model.load("/no/such/model.asc");
                          return shown.messages.at(0);
                      },
                      "/no/such/model.asc nie je k dispozícii!"},
        TranslatedRow{"a_commands_error_is_in_the_language",
                      [] {
                          return errorOf<EInvalidOp>([] {
                              Zobraz model;
                              model.segmentCount = Zobraz::SEGMENTS_PER_MODEL;
                              // The two points are equal, so the line has no direction, and the
                              // error's text comes from the Commands context.
                              rotateModelAboutLine(model, {1, 2, 3}, {1, 2, 3}, 30);
                          });
                      },
                      "Priamka cez dva rovnaké body nemá smer"}),
    rowName);

} // namespace
