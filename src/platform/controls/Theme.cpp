/*
 * Holds one current theme for the whole program and, in each theme, a map from kind and style name
 * to a styling function. Applying looks up the control's exact pair, then the kind with an empty
 * name.
 */
#include "platform/controls/Theme.h"

#include "platform/controls/Control.h"

namespace tovik {
namespace {

std::shared_ptr<Theme>& currentTheme() {
    // Built on first use, so it is ready even during static initialisation.
    static std::shared_ptr<Theme> theme;
    return theme;
}

} // namespace

const std::shared_ptr<Theme>& Theme::current() {
    return currentTheme();
}

void Theme::setCurrent(std::shared_ptr<Theme> theme) {
    currentTheme() = std::move(theme);
}

void Theme::setStyle(std::string_view kind, std::string_view styleName, Style style) {
    styles_[{std::string(kind), std::string(styleName)}] = std::move(style);
}

bool Theme::hasStyle(std::string_view kind, std::string_view styleName) const {
    return styles_.find(std::pair{std::string(kind), std::string(styleName)}) != styles_.end();
}

void Theme::apply(Control& control) const {
    const std::string kind(control.styleKind());
    auto found = styles_.find(std::pair{kind, control.styleName()});
    if (found == styles_.end()) {
        found = styles_.find(std::pair{kind, std::string()});
    }
    // Calling an empty function would throw, so an empty style leaves the control untouched.
    if (found != styles_.end() && found->second) {
        found->second(control);
    }
}

} // namespace tovik
