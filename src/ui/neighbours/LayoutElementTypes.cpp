/*
 * Ties each layout key to a function that builds its element, then brings the layout framework up.
 * The element types go into the shared UIManager first, followed by the layout file and the ports.
 * Views from other layers come in as optional builders, and a missing one falls back to a plain
 * component or button.
 */
#include "ui/neighbours/LayoutElementTypes.h"

#include <typeindex>

#include "model/settings/ApplicationProperties.h"
#include "platform/controls/DeviceForm.h"
#include "ui/managers/UIManager.h"
#include "ui/managers/UITweenManager.h"
#include "ui/managers/UIVariablesManager.h"
#include "ui/view/UIButton.h"
#include "ui/view/UIFactory.h"
#include "ui/view/UIImage.h"
#include "ui/view/UITextField.h"

namespace tovik {
namespace {

// Registers the class along with the key, so the store can also get from a class to its key.
template <class T>
void registerView(UIManager& store, const char* key) {
    store.registerConstructor(
        key, [](const Value& description) { return UIElement::ofView(make<T>(description)); },
        std::type_index(typeid(T)));
}

// The lambda holds its own copy of `build`, so the caller's NeighbourViewTypes may go away after
// registration. A given builder takes precedence; `button` matters only when there is none. No
// class is registered with the key, as `build` reveals only a UIComponent.
void registerNeighbour(UIManager& store, const char* key, const NeighbourViewTypes::Build& build, bool button) {
    store.registerConstructor(key, [build, button](const Value& description) {
        if (build) {
            return UIElement::ofView(build(description));
        }
        if (button) {
            return UIElement::ofView(make<UIButton>(description));
        }
        return UIElement::ofView(make<UIComponent>(description));
    });
}

} // namespace

void registerLayoutElementTypes(const NeighbourViewTypes& neighbours) {
    UIManager& store = UIManager::inst();
    registerView<UI9ScaleImage>(store, "image9scale");
    registerView<UIImage>(store, "image");
    registerView<UITiledImage>(store, "tiledImage");
    registerView<UIComponent>(store, "layout");
    registerView<UIButton>(store, "button");
    registerView<UITextField>(store, "textfield");
    store.registerConstructor("filterGlow", [](const Value& description) {
        return UIElement::ofBitmapFilter(UIFactory::createGlowFilter(description));
    });
    store.registerConstructor("filterShadow", [](const Value& description) {
        return UIElement::ofBitmapFilter(UIFactory::createTextFilterShadow(description));
    });
    store.registerConstructor("fragmentColorMatrix", [](const Value& description) {
        return UIElement::ofFragmentFilter(UIFactory::createFragmentColorMatrix(description));
    });
    // Building this element starts the registry as a side effect. A repeated build hands back the
    // same registry, because start() returns early once one exists. The class is passed too, since
    // start() looks up its document by class and not by this key.
    store.registerConstructor(
        "tweenList",
        [](const Value&) {
            UITweenManager::start();
            return UIElement::ofOther(UITweenManager::inst());
        },
        std::type_index(typeid(UITweenManager)));
    registerNeighbour(store, "hardcode_starProgress", neighbours.starProgressbar, false);
    registerNeighbour(store, "perkButton", neighbours.boosterButton, true);
    registerNeighbour(store, "inviteFrField", neighbours.friendPanel, false);
    registerNeighbour(store, "friendFieldList", neighbours.friendList, false);
    // Both window keys share one builder, so it must cope with either description.
    registerNeighbour(store, "cacheWindow", neighbours.buyStaffBlock, false);
    registerNeighbour(store, "cacheBigWindow", neighbours.buyStaffBlock, false);
    // These four keys take the same builder as "perkButton" and the same fallback to a plain
    // button.
    for (const char* key : {"F_btn_booster1", "F_btn_booster2", "F_btn_booster3", "F_btn_booster4"}) {
        registerNeighbour(store, key, neighbours.boosterButton, true);
    }
}

void startLayoutFramework(const Value& layoutFile, std::shared_ptr<IAssetManager> textures,
                          std::shared_ptr<ILocalizationManager> translations, std::shared_ptr<ISoundManager> sounds,
                          const NeighbourViewTypes& neighbours) {
    registerLayoutElementTypes(neighbours);
    UIManager::inst().addPrototype(layoutFile);
    UIManager::inst().init(std::move(textures), std::move(translations), std::move(sounds));
    // Both conditions must hold; otherwise the variable is not touched here. The number is stored
    // as the text "0.95", and views already bound to the name are told at once.
    if (ApplicationProperties::IS_MOBILE && DeviceForm::isPhone()) {
        UIVariablesManager::current().setVariable(ui_variables::SCREEN_FIT, 0.95);
    }
}

} // namespace tovik
