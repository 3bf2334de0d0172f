#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/Object.h"
#include "shell/dialog/DialogParams.h"

namespace tovik {

class Dialog;

/// The registry of dialog classes by key: each key is bound to a factory that builds its dialog from the typed
/// arguments of the call.
class CustomizationController {
public:
    using Factory = std::function<std::shared_ptr<Dialog>(const DialogParams& params)>;
    /// A dialog takes at most this many arguments; a longer list builds nothing.
    static constexpr std::size_t kMaxParams = 11;

    CustomizationController() = delete;

    /// Binds a key to a factory; a later binding of the key replaces it.
    static void registerDialog(const std::string& key, Factory factory);
    /// Binds a key to a class, built from the arguments when it takes them, else without.
    template <class T>
    static void registerClass(const std::string& key) {
        registerDialog(key, [](const DialogParams& params) -> std::shared_ptr<Dialog> {
            if constexpr (std::is_constructible_v<T, const DialogParams&>) {
                return make<T>(params);
            } else {
                return make<T>();
            }
        });
    }
    [[nodiscard]] static bool isRegistered(std::string_view key);
    /// Builds the dialog of a key from the arguments and notes its key on it; none for more than `kMaxParams`
    /// arguments. Throws for a key that nothing is bound to.
    [[nodiscard]] static std::shared_ptr<Dialog> initDialog(std::string_view key, const DialogParams& params = {});
    /// Forgets every binding (for tests).
    static void reset();
};

} // namespace tovik
