#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "assets/getters/IAssetManager.h"
#include "assets/localization/ILocalizationManager.h"
#include "assets/sound/ISoundManager.h"
#include "platform/core/Value.h"
#include "ui/managers/UIPrototypeData.h"
#include "ui/view/UIElement.h"

namespace tovik {

/// The store of the layout documents and of the element types: every screen, dialog, button face, text and filter
/// of the game is found here by key, and built through the registered type of its key or of its document.
class UIManager {
public:
    /// Between a document's ident and a variant's: "image^bumbel".
    static constexpr const char* CLASSNAME_KEYBREAKER = "^";

    [[nodiscard]] static UIManager& inst();
    UIManager(const UIManager&) = delete;
    UIManager& operator=(const UIManager&) = delete;

    /// Reads one document, or each document of an array in order; a document replaces one of the same ident.
    /// Throws for a document without "PROTOTYPE"; the documents read before it stay.
    void addPrototype(const Value& input);
    /// The stored description of a key (a document's ident, a variant's ident or a qualified key), or none.
    [[nodiscard]] const Value* getDataByKey(std::string_view key) const;
    [[nodiscard]] const UIPrototypeData* getWholePrototype(std::string_view ident) const;
    /// The documents in the order they are asked for a key.
    [[nodiscard]] const std::vector<std::unique_ptr<UIPrototypeData>>& documents() const { return documents_; }

    /// Starts the framework with its ports: textures for the factory, translations, and sounds (none leaves the
    /// sound port unset). Creates the screen controller's instance and the tween registry.
    void init(std::shared_ptr<IAssetManager> textures, std::shared_ptr<ILocalizationManager> translations,
              std::shared_ptr<ISoundManager> sounds);
    /// The translation of "branch::key" with the arguments; the key itself while no port is set.
    [[nodiscard]] std::string translate(std::string_view key, const std::vector<Value>& args = {}) const;
    [[nodiscard]] ISoundManager* sound() const { return sound_.get(); }

    /// Registers the builder of a key; throws when the key is registered already. `type` names the class that
    /// the builder makes, for `getKeyByElement`.
    void registerConstructor(std::string key, UIConstructor constructor,
                             std::optional<std::type_index> type = std::nullopt);
    /// The builder of a key: its own, else that of the first document holding the key, else none.
    [[nodiscard]] const UIConstructor* getConstructorByKey(std::string_view key) const;
    /// The key whose registered class is the element's own class; throws when there is none.
    [[nodiscard]] std::string getKeyByElement(const Object& element) const;
    /// The document named by the element's registered key, or none.
    [[nodiscard]] const UIPrototypeData* getPrototypeForClass(const Object& element) const;

    /// Forgets every document, type and port, as at start; for tests, which start the framework many times.
    void reset();

private:
    UIManager() = default;
    struct Registered {
        UIConstructor constructor;
        std::optional<std::type_index> type;
    };
    [[nodiscard]] const UIPrototypeData* documentHolding(std::string_view key) const;

    std::vector<std::unique_ptr<UIPrototypeData>> documents_;
    std::map<std::string, Registered, std::less<>> registry_;
    std::vector<std::string> registrationOrder_;
    std::shared_ptr<ILocalizationManager> translations_;
    std::shared_ptr<ISoundManager> sound_;
};

} // namespace tovik
