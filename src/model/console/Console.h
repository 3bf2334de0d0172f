#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/console/ConsoleCommands.h"
#include "model/console/ConsoleHistory.h"
#include "platform/core/Value.h"
#include "platform/display/Sprite.h"

namespace tovik {

class ConsoleInput;
class Image;
class LocalStores;
class Stage;
class TextSprite;

/// A text console for developers, laid over the whole stage: an output area, a prompt marker and one input line, with
/// a small command language, the queries' history kept between runs, Tab completion of command names and prompts that
/// wait for an answer. It starts hidden; the key left of 1 shows and hides it.
///
/// While on a stage it hears the stage's key-downs and resizes before anything else there, keeps itself the topmost
/// child of the stage and takes pointers ahead of every other surface while it shows. Key-downs that reach the stage
/// while its input line has the focus go no further.
class Console : public Sprite {
public:
    using Handler = ConsoleCommands::Handler;
    /// A prompt's handler gets the answer; it returns undefined, null or true to end the prompt, anything else to ask
    /// again.
    using PromptHandler = std::function<Value(const std::string& answer)>;
    using ConfirmHandler = std::function<void(bool yes)>;

    static constexpr const char* FONT = "Consolas";
    static constexpr float FONT_SIZE = 12;
    static constexpr std::uint32_t COLOR = 0x00E566;
    static constexpr const char* MARKER = "> ";

    /// The history lives in `stores` when given.
    explicit Console(LocalStores* stores = nullptr);

    /// Registers a command; a name that is taken keeps its first command.
    void addCommand(std::string name, Handler handler, std::string description = {},
                    std::vector<std::string> parameters = {});
    void removeCommand(std::string_view name);
    [[nodiscard]] const ConsoleCommands& commands() const { return commands_; }

    /// Appends to the output, scrolled to its last line.
    void print(std::string_view text = {});
    void println(std::string_view text = {});
    void clear();
    [[nodiscard]] const std::string& output() const { return output_; }

    /// Shows the console, lets it take pointers and gives its input line the keyboard focus.
    void show();
    /// Hides it, lets pointers pass and takes the keyboard focus from it.
    void hide();
    /// Gives the input line the keyboard focus, when the console is on a stage.
    void focus();
    void resizeTo(float width, float height);
    [[nodiscard]] float consoleWidth() const { return width_; }
    [[nodiscard]] float consoleHeight() const { return height_; }

    /// Asks for an answer: the marker reads the prompt text before "> " and the next query goes to `handler`.
    void prompt(std::string promptText, PromptHandler handler);
    /// Prints the question and asks "yes/no"; `callback` hears whether the answer was "yes" or "y". A positive
    /// `defaultAnswer` puts "yes" in the input, a negative one "no", selected.
    void confirm(std::string_view question, ConfirmHandler callback, int defaultAnswer = 0);
    [[nodiscard]] bool promptPending() const { return static_cast<bool>(prompt_); }
    [[nodiscard]] const std::string& marker() const { return markerText_; }

    [[nodiscard]] ConsoleInput& input() const { return *input_; }
    [[nodiscard]] const ConsoleHistory& history() const { return history_; }

    void dispose() override;

protected:
    void created() override;

private:
    void onAddedToStage();
    void onRemovedFromStage();
    void onStageKeyDown(Event& event);
    void onStageResize();
    void onStageChildAdded(Event& event);
    void onTouch(Event& event);

    void submit();
    void process(const std::string& query);
    void runCommand(const std::string& query);
    void help(const std::string& query);
    void complete(bool backwards);
    void browseHistory(int step);
    void endPrompt();
    void setMarker(std::string text);
    void layout();

    ConsoleHistory history_;
    ConsoleCommands commands_;
    int historyIndex_ = -1;
    PromptHandler prompt_;
    /// Counts prompts, so that answering one does not end another that its handler started.
    unsigned promptCount_ = 0;
    std::string output_;
    std::string markerText_ = MARKER;
    float width_ = 0;
    float height_ = 0;
    float lineHeight_ = 0;

    std::weak_ptr<Stage> stage_;
    std::weak_ptr<const Object> hitTesterOf_;
    std::shared_ptr<Image> background_;
    std::shared_ptr<Sprite> outputArea_;
    std::shared_ptr<TextSprite> outputText_;
    std::shared_ptr<TextSprite> markerSprite_;
    std::shared_ptr<ConsoleInput> input_;
};

} // namespace tovik
