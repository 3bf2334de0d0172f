#pragma once

#include <functional>
#include <memory>

#include "platform/core/Value.h"

namespace tovik {

class IAssetManager;
class ILocalizationManager;
class ISoundManager;
class UIButton;
class UIComponent;

/// The views of the layers above that the layouts build by key. Each layer fills in its own; a type left empty is
/// built as the plain view it extends (a booster button as a plain button, the others as composed views), so that a
/// layout still shows while that layer is away.
struct NeighbourViewTypes {
    using Build = std::function<std::shared_ptr<UIComponent>(const Value& description)>;
    /// The level frame's booster button, a button: "perkButton", "F_btn_booster1" to "F_btn_booster4".
    Build boosterButton;
    /// The level's star progress bar: "hardcode_starProgress". It may be built without a description.
    Build starProgressbar;
    /// One friend cell of the dialogs' friend lists: "inviteFrField".
    Build friendPanel;
    /// The two-column friend grid: "friendFieldList".
    Build friendList;
    /// One offer block of the bank: "cacheWindow", "cacheBigWindow".
    Build buyStaffBlock;
};

/// Registers every element type of the layouts, in the order the game does, before the documents are read: the
/// images, the composed view, button, text field, the three filter builders, the tween registry, then the views of
/// the layers above.
void registerLayoutElementTypes(const NeighbourViewTypes& neighbours = {});

/// Starts the layout views once the layout file has loaded, in the order they need: the element types, the
/// documents, the ports; then, on a phone of the mobile build, the fit of the layouts bound to "screenFit" at 95 % of
/// their parent.
void startLayoutFramework(const Value& layoutFile, std::shared_ptr<IAssetManager> textures,
                          std::shared_ptr<ILocalizationManager> translations, std::shared_ptr<ISoundManager> sounds,
                          const NeighbourViewTypes& neighbours = {});

/// The UI variables that the game writes.
namespace ui_variables {
inline constexpr const char* TEXTVAR_PERK_AMOUNT_PREFIX = "boosterAmount_";
inline constexpr const char* TEXTVAR_DIAMONDS = "diamonds";
inline constexpr const char* TEXTVAR_LIVES = "lives";
inline constexpr const char* TEXTVAR_GOAL_COUNTER = "goalCounter";
inline constexpr const char* TEXTVAR_LEVEL_POINTS = "levelPoints";
inline constexpr const char* TEXTVAR_CANNON_BUBBLES_COUNTER = "cannonBubblesCounter";
inline constexpr const char* SCREEN_FIT = "screenFit";
} // namespace ui_variables

} // namespace tovik
