/*
 * Maps dialog keys to factories in one table shared by the whole process; a key has to be
 * registered before `initDialog` can build from it.
 */
#include "shell/dialog/CustomizationController.h"

#include <map>
#include <stdexcept>

#include "shell/dialog/Dialog.h"

namespace tovik {
namespace {

// The table is created on first use, so registering during static initialization works.
// `std::less<>` allows lookup by `string_view` without building a string.
std::map<std::string, CustomizationController::Factory, std::less<>>& bindings() {
    static std::map<std::string, CustomizationController::Factory, std::less<>> table;
    return table;
}

} // namespace

void CustomizationController::registerDialog(const std::string& key, Factory factory) {
    bindings()[key] = std::move(factory);
}

bool CustomizationController::isRegistered(std::string_view key) {
    return bindings().contains(key);
}

std::shared_ptr<Dialog> CustomizationController::initDialog(std::string_view key, const DialogParams& params) {
    const auto found = bindings().find(key);
    // An empty factory counts as unbound. This test precedes the argument limit, so an unknown key
    // throws even with 12 arguments.
    if (found == bindings().end() || !found->second) {
        throw std::invalid_argument("No dialog is bound to the key " + std::string(key));
    }
    if (params.size() > kMaxParams) {
        return nullptr;
    }
    auto dialog = found->second(params);
    if (dialog) {
        dialog->setDialogKey(std::string(key));
    }
    return dialog;
}

void CustomizationController::reset() {
    bindings().clear();
}

} // namespace tovik
