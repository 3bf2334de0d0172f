/*
 * Holds the layout documents, the element builders and the translation and sound ports behind one
 * shared instance. Lookups by key walk the documents in their stored order and the first holder
 * wins, so addPrototype() keeps that order deliberately. Builders are found by their own key or
 * through the ident of the document that holds the key. init() sets the ports and starts the
 * factory, controller and tween registry; reset() empties the store.
 */
#include "ui/managers/UIManager.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

#include "platform/core/Log.h"
#include "ui/controller/UIController.h"
#include "ui/managers/UITweenManager.h"
#include "ui/view/UIFactory.h"

namespace tovik {
namespace {

/// Pictures answer a bare ident first: the icon names that a button and an image share ("octopus") mean the
/// picture wherever they are asked for bare.
int rankOf(std::string_view ident) {
    return ident == "image" || ident == "image9scale" || ident == "tiledImage" ? 0 : 1;
}

} // namespace

UIManager& UIManager::inst() {
    static UIManager store;
    return store;
}

void UIManager::addPrototype(const Value& input) {
    if (input.isArray()) {
        for (const Value& document : input.items()) {
            addPrototype(document);
        }
        return;
    }
    auto document = std::make_unique<UIPrototypeData>(input);
    // A document of a known ident takes the old one's place in the order. The old one is
    // destroyed, so pointers to it must not be kept across this call.
    const auto same = std::find_if(documents_.begin(), documents_.end(),
                                   [&](const auto& held) { return held->ident() == document->ident(); });
    if (same != documents_.end()) {
        *same = std::move(document);
        return;
    }
    documents_.push_back(std::move(document));
    // The stable sort moves picture documents to the front and leaves the rest in order of
    // arrival: button, text, image becomes image, button, text.
    std::stable_sort(documents_.begin(), documents_.end(),
                     [](const auto& a, const auto& b) { return rankOf(a->ident()) < rankOf(b->ident()); });
}

const UIPrototypeData* UIManager::documentHolding(std::string_view key) const {
    for (const auto& document : documents_) {
        if (document->hasChild(key)) {
            return document.get();
        }
    }
    return nullptr;
}

const Value* UIManager::getDataByKey(std::string_view key) const {
    if (const UIPrototypeData* document = documentHolding(key)) {
        return document->getDataByKey(key);
    }
    log::debug("UIManager: WARNING! Can't find data by key '{}'!", key);
    return nullptr;
}

const UIPrototypeData* UIManager::getWholePrototype(std::string_view ident) const {
    for (const auto& document : documents_) {
        if (document->ident() == ident) {
            return document.get();
        }
    }
    return nullptr;
}

void UIManager::init(std::shared_ptr<IAssetManager> textures, std::shared_ptr<ILocalizationManager> translations,
                     std::shared_ptr<ISoundManager> sounds) {
    translations_ = std::move(translations);
    // A null sound port leaves an earlier one in place, whereas the translations are replaced even
    // by null.
    if (sounds) {
        sound_ = std::move(sounds);
    }
    UIFactory::inst().init(std::move(textures));
    (void)UIController::inst();
    UITweenManager::start();
}

std::string UIManager::translate(std::string_view key, const std::vector<Value>& args) const {
    return translations_ ? translations_->translate(key, std::span<const Value>(args)) : std::string(key);
}

void UIManager::registerConstructor(std::string key, UIConstructor constructor, std::optional<std::type_index> type) {
    if (registry_.contains(key)) {
        throw std::runtime_error("UIFactory: component already registered!");
    }
    // The key is copied here before the next line moves it away. The list is needed because the
    // map sorts by key and would lose the order of registration.
    registrationOrder_.push_back(key);
    registry_.emplace(std::move(key), Registered{std::move(constructor), type});
}

// A variant such as "image^bumbel" with no builder of its own gets the one registered for "image",
// if that document is the first to hold it. The pointer stays good until reset(), as map entries
// do not move.
const UIConstructor* UIManager::getConstructorByKey(std::string_view key) const {
    if (auto own = registry_.find(key); own != registry_.end()) {
        return &own->second.constructor;
    }
    if (const UIPrototypeData* document = documentHolding(key)) {
        if (auto type = registry_.find(document->ident()); type != registry_.end()) {
            return &type->second.constructor;
        }
    }
    return nullptr;
}

// Compares the exact runtime class, so a subclass does not match its base's entry. When several
// keys name one class, the first registered wins; keys registered without a type are passed over.
std::string UIManager::getKeyByElement(const Object& element) const {
    const std::type_index type(typeid(element));
    for (const std::string& key : registrationOrder_) {
        if (registry_.at(key).type == type) {
            return key;
        }
    }
    throw std::runtime_error(std::string("UIManager: element ") + typeid(element).name() + " does not registered!");
}

const UIPrototypeData* UIManager::getPrototypeForClass(const Object& element) const {
    return getWholePrototype(getKeyByElement(element));
}

void UIManager::reset() {
    // Pointers to documents and builders handed out earlier end here. The registry and its order
    // list are cleared together, since getKeyByElement() looks up every listed key with at().
    documents_.clear();
    registry_.clear();
    registrationOrder_.clear();
    translations_.reset();
    sound_.reset();
    UIFactory::inst().init(nullptr);
}

} // namespace tovik
