#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Value.h"

namespace tovik {

class UIComponent;

/// Owns one layout view and turns the presses of the buttons inside it into calls: by the button's action string or
/// by its ident, both matched whole. Presses bubble on past it to the stage. It also reaches named descendants to set
/// texts, show or hide them and enable buttons.
class LayoutController : public EventDispatcher {
public:
    using Callback = std::function<void()>;

    /// Builds the view of a layout key; throws when the key builds no view.
    LayoutController& initByKey(std::string_view key);
    LayoutController& initByComponent(std::shared_ptr<UIComponent> view);

    /// Adds a callback to an action; adding the same callback (by `id`) again does nothing.
    void addActionListener(const std::string& action, Callback callback, std::string id = {});
    void addActionToButton(const std::string& ident, Callback callback, std::string id = {});

    [[nodiscard]] const std::shared_ptr<UIComponent>& view() const { return view_; }
    [[nodiscard]] UIComponent* child(std::string_view key) const;
    void setChildVisible(std::string_view ident, bool visible);
    /// Sets the first such text field's text; greedy, every text field of that ident.
    void setLabelText(std::string_view ident, const std::string& text, bool greedy = false);
    void setButtonEnabled(std::string_view ident, bool enabled);
    void setLabelTranslation(std::string_view ident, std::string_view branch, std::string_view key,
                             const std::vector<Value>& args = {});
    /// Forgets every callback; disposes of the view unless told not to.
    void destroy(bool disposeView = true);
    void dispose() override;

private:
    struct Entry {
        std::string id;
        Callback callback;
    };
    using Table = std::map<std::string, std::vector<Entry>, std::less<>>;
    static void add(Table& table, const std::string& key, Callback callback, std::string id);
    void listen();
    void pressed(Event& event);

    std::shared_ptr<UIComponent> view_;
    std::optional<Table> actions_ = Table{};
    std::optional<Table> idents_ = Table{};
    int anonymous_ = 0;
};

} // namespace tovik
