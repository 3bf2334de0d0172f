/*
 * Makes the console when it is first asked for and keeps it in a function-local static, together
 * with the borrowed stores pointer.
 */
#include "model/console/ConsoleManagerTMP.h"

#include "model/console/Console.h"

namespace tovik {

namespace {

struct Held {
    LocalStores* stores = nullptr;
    std::shared_ptr<Console> console;
};

Held& held() {
    static Held one;
    return one;
}

} // namespace

const std::shared_ptr<Console>& ConsoleManagerTMP::console() {
    Held& h = held();
    if (!h.console) {
        // The stores are read only here, so setting them later does not reach it.
        h.console = make<Console>(h.stores);
        h.console->show();
    }
    return h.console;
}

void ConsoleManagerTMP::setStores(LocalStores* stores) {
    held().stores = stores;
}

} // namespace tovik
