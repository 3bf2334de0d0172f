/*
 * Types queries into a console key by key and checks what it prints, remembers and shows in its
 * input field. Each ConsoleTest case starts with a console that SetUp has made, put on the stage
 * and shown; enter types a text and presses Enter, and that text goes to a pending prompt if there
 * is one, otherwise to a command. Output piles up until Ctrl+L or cls empties it, so an expected
 * string holds everything printed since then. The last test uses no fixture and looks at the
 * console that ConsoleManagerTMP hands out.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "model/console/ConsoleFixture.h"
#include "model/console/ConsoleManagerTMP.h"

namespace tovik::testing {
namespace {

using Texts = std::vector<std::string>;

TEST_F(ConsoleTest, HelpTextsAndUnknownCommands) {
    enter("help cls");
    enter("help help");
    enter("help nothing");
    // Only the first word is looked up as a command, so the message names 'nothing' and leaves out
    // 'at all'.
    enter("nothing at all");
    EXPECT_EQ(console->output(), "> help cls\n"
                                 "Usage: cls\n"
                                 "Clears the screen\n"
                                 "> help help\n"
                                 "Usage: help [command-name]\n"
                                 "Print help information\n"
                                 "> help nothing\n"
                                 "'nothing' is not recognized as command. Type 'help' for more information.\n"
                                 "> nothing at all\n"
                                 "'nothing' is not recognized as command. Type 'help' for more information.\n");

    press("ctrl+l");
    EXPECT_EQ(console->output(), "");
    // The listing is in order of name, not of registration: boom comes last into the console and
    // first in the list. Its empty description leaves the dash with nothing after it, and its
    // parameters do not appear here.
    console->addCommand("boom", [](const std::string&) {}, "", {"level", "speed"});
    enter("help");
    EXPECT_EQ(console->output(), "> help\n"
                                 "For more information on specific command type 'help [command-name]'\n"
                                 "\tboom - \n"
                                 "\tclose - Close console\n"
                                 "\tcls - Clears the screen\n"
                                 "\thelp - Print help information\n");
}

TEST_F(ConsoleTest, CommandsGetTheWholeQueryAndTheirErrorsArePrinted) {
    Texts heard;
    console->addCommand("level", [&](const std::string& query) { heard.push_back(query); }, "Opens a level", {"n"});
    // A name that is already taken keeps its first handler; were it replaced, heard would hold
    // "second".
    console->addCommand("level", [&](const std::string&) { heard.push_back("second"); });
    // What a handler throws is caught by the console and its text printed, followed by a usage
    // line with each parameter name in brackets. The empty description adds no line of its own.
    console->addCommand("boom", [](const std::string&) { throw std::runtime_error("no such level"); }, "",
                        {"level", "speed"});
    enter("level 12 fast");
    enter("boom 1");
    EXPECT_EQ(heard, (Texts{"level 12 fast"})) << "the first registration stays";
    EXPECT_EQ(console->output(), "> level 12 fast\n"
                                 "> boom 1\n"
                                 "no such level\n"
                                 "Usage: boom [level] [speed]\n");

    console->removeCommand("level");
    press("ctrl+l");
    enter("level 3");
    EXPECT_EQ(console->output(),
              "> level 3\n'level' is not recognized as command. Type 'help' for more information.\n");
    enter("close");
    EXPECT_FALSE(console->visible());
}

TEST_F(ConsoleTest, TheHistoryKeepsEachQueryOnceNewestFirstAcrossRuns) {
    enter("help");
    enter("cls");
    enter("help cls");
    // Before this the entries are help cls, cls, help. Running help again moves it from the end to
    // the front instead of adding a fourth entry.
    enter("help");
    EXPECT_EQ(console->history().entries(), (Texts{"help", "help cls", "cls"}));

    // Up goes back in time and stops at the oldest; Down comes forward and stops at the newest.
    Texts shown;
    for (const char* key : {"up", "up", "up", "up", "down", "down", "down"}) {
        press(key);
        shown.push_back(field());
        EXPECT_EQ(console->input().caretIndex(), field().size());
    }
    EXPECT_EQ(shown, (Texts{"help", "help cls", "cls", "cls", "help cls", "help", "help"}));
    press("enter"); // the shown entry runs again and browsing starts anew
    press("down");
    EXPECT_EQ(field(), "help");

    // The queued writes must have reached the folder before a second LocalStores reads it, or the
    // next console could start with an older history.
    writer.flush();
    stores = std::make_unique<LocalStores>(folder.path(), writer);
    auto next = make<Console>(stores.get());
    EXPECT_EQ(next->history().entries(), (Texts{"help", "help cls", "cls"}));
}

TEST_F(ConsoleTest, AStoredHistoryIsReadForItsTextsOnly) {
    LocalStore* store = stores->open("console");
    // The number and the null are skipped and the second cls is dropped, which leaves cls and help
    // in their stored order.
    store->set("history", Value(Value::Array{"cls", 12, Value(), "help", "cls"}));
    EXPECT_EQ(make<Console>(stores.get())->history().entries(), (Texts{"cls", "help"}));
    // A value that is no array gives an empty history instead of an error.
    store->set("history", "not a list");
    EXPECT_TRUE(make<Console>(stores.get())->history().empty());
    EXPECT_TRUE(make<Console>(nullptr)->history().empty()) << "no storage at all";
}

TEST_F(ConsoleTest, TabCompletesAndCyclesThroughCommandNames) {
    type("c");
    // Two names begin with c, so both are listed and the first is filled in. The part that was not
    // typed is selected, so typing on replaces it.
    press("tab");
    EXPECT_EQ(console->output(), "Variants:\n\tclose\n\tcls\n");
    EXPECT_EQ(field(), "close");
    EXPECT_EQ(selected(), "lose");
    press("tab");
    EXPECT_EQ(field(), "cls");
    EXPECT_EQ(selected(), "ls");
    press("tab");
    EXPECT_EQ(field(), "close");
    press("shift+tab");
    EXPECT_EQ(field(), "cls");
    EXPECT_EQ(console->output(), "Variants:\n\tclose\n\tcls\n") << "listed only while the input was no name";

    press("ctrl+u");
    EXPECT_EQ(field(), "");
    // With a single candidate nothing is listed or selected, and the caret goes behind the whole
    // word.
    type("he");
    press("tab");
    EXPECT_EQ(field(), "help");
    EXPECT_FALSE(console->input().hasSelection());
    EXPECT_EQ(console->input().caretIndex(), 4u);

    // No candidate, a blank in the input, or an empty input: nothing changes.
    for (const char* text : {"x", "help c", ""}) {
        press("ctrl+u");
        type(text);
        press("tab");
        EXPECT_EQ(field(), text);
    }
}

TEST_F(ConsoleTest, APromptTakesTheAnswersUntilItsHandlerIsDone) {
    Texts answers;
    console->prompt("level", [&](const std::string& answer) -> Value {
        answers.push_back(answer);
        // After "one" the list holds 1 answer, so false keeps the prompt; after "two" it holds 2,
        // and the null value ends it.
        return answers.size() < 2 ? Value(false) : Value(); // false asks again
    });
    EXPECT_EQ(console->marker(), "level> ");
    enter("one");
    EXPECT_TRUE(console->promptPending());
    enter("two");
    EXPECT_FALSE(console->promptPending());
    EXPECT_EQ(console->marker(), "> ");
    EXPECT_EQ(answers, (Texts{"one", "two"}));
    EXPECT_EQ(console->output(), "") << "answers are not echoed";
    EXPECT_TRUE(console->history().empty()) << "nor remembered";

    // Tab does not complete an answer; an error ends the prompt and is printed.
    console->prompt("x", [](const std::string&) -> Value { throw std::runtime_error("bad answer"); });
    // Typed as a command, this c would have been completed to close.
    type("c");
    press("tab");
    EXPECT_EQ(field(), "c");
    press("enter");
    EXPECT_FALSE(console->promptPending());
    EXPECT_EQ(console->output(), "bad answer\n");

    // Ctrl+C drops a prompt unanswered; the next query is a command again.
    console->prompt("name", [&](const std::string& answer) -> Value {
        answers.push_back(answer);
        return true;
    });
    press("ctrl+c");
    EXPECT_EQ(console->marker(), "> ");
    enter("cls");
    // Still the 2 answers of the first prompt: Ctrl+C took the name prompt away without calling
    // its handler.
    EXPECT_EQ(answers.size(), 2u);
    EXPECT_EQ(console->history().entries(), (Texts{"cls"}));
}

TEST_F(ConsoleTest, APromptStartedByAnAnswerStaysPending) {
    bool sure = false;
    console->prompt("level", [&](const std::string&) -> Value {
        console->confirm("Really?", [&](bool yes) { sure = yes; });
        // This null ends the level prompt, but confirm has already put the yes/no prompt in its
        // place. The console must not clear that newer one when the handler returns.
        return Value();
    });
    enter("7");
    EXPECT_TRUE(console->promptPending());
    EXPECT_EQ(console->marker(), "yes/no> ");
    enter("y");
    EXPECT_TRUE(sure);
    EXPECT_FALSE(console->promptPending());
}

TEST_F(ConsoleTest, ConfirmAnswersWithYesOrYOnly) {
    struct Answer {
        // Above zero the field starts with "yes", below zero with "no", and at zero there is no
        // default.
        int defaultAnswer;
        // An empty text sends the default as it stands. With -1 and "yes", the selected "no" is
        // typed over and the answer is true.
        std::string typed;
        bool expected;
    };
    for (const Answer& a :
         {Answer{1, "", true}, Answer{-1, "", false}, Answer{0, "y", true}, Answer{0, "yes", true},
          Answer{0, "Yes", false}, Answer{1, "no", false}, Answer{-1, "yes", true}, Answer{0, "yes please", false}}) {
        // Empty until the handler runs, and an empty optional equals neither true nor false, so a
        // handler that is never called fails the check even where false is expected.
        std::optional<bool> heard;
        console->confirm(
            "Reset the player?", [&](bool yes) { heard = yes; }, a.defaultAnswer);
        if (a.defaultAnswer != 0) {
            EXPECT_EQ(field(), a.defaultAnswer > 0 ? "yes" : "no");
            EXPECT_EQ(selected(), field()) << "the default is selected, so typing replaces it";
        }
        type(a.typed);
        press("enter");
        EXPECT_EQ(heard, a.expected) << a.defaultAnswer << " '" << a.typed << "'";
        EXPECT_FALSE(console->promptPending());
    }
    EXPECT_EQ(console->output().find("Reset the player?\n"), 0u);
}

TEST(ConsoleManager, OneConsoleMadeAndShownOnFirstUse) {
    const std::shared_ptr<Console>& first = ConsoleManagerTMP::console();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->visible());
    // The same object comes back on a second call. Being visible does not depend on being on a
    // stage.
    EXPECT_EQ(ConsoleManagerTMP::console().get(), first.get());
    EXPECT_FALSE(first->isOnStage()) << "nothing attaches it";
}

} // namespace
} // namespace tovik::testing
