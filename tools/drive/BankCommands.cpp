#include "BankCommands.h"

#include "Driver.h"
#include "shell/Application.h"
#include "shell/components/ComponentManager.h"

namespace tovik {

void addBankCommands(Driver& driver) {
    driver.setStateMember("busy", [] {
        const ComponentManager* components = Application::components();
        return Value(components != nullptr && components->preloaderShown());
    });
}

} // namespace tovik
