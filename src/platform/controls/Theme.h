#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace tovik {

class Control;

/// Where the default look of each kind of control is set: a style per kind ("Button", "Slider", ...) and, beside it,
/// styles for named variants of a kind. A control is styled once, when it is initialised, by the current theme: the
/// style of its kind and style name, else that of its kind alone. A style gives skins and formats; by custom it leaves
/// alone what the control was given already, so that a control set up in code keeps its own look.
class Theme {
public:
    using Style = std::function<void(Control&)>;

    virtual ~Theme() = default;

    /// The theme that styles controls as they are initialised; none leaves them as they are.
    [[nodiscard]] static const std::shared_ptr<Theme>& current();
    static void setCurrent(std::shared_ptr<Theme> theme);

    void setStyle(std::string_view kind, Style style) { setStyle(kind, {}, std::move(style)); }
    void setStyle(std::string_view kind, std::string_view styleName, Style style);
    [[nodiscard]] bool hasStyle(std::string_view kind, std::string_view styleName = {}) const;
    /// Styles a control by its kind and style name.
    void apply(Control& control) const;

private:
    std::map<std::pair<std::string, std::string>, Style, std::less<>> styles_;
};

} // namespace tovik
