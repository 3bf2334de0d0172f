#pragma once

#include <memory>

namespace tovik {

class Dialog;

/// What every dialog answers: whether the shared shade goes under it, how it opens and closes, and whether it is the
/// top of the stack.
class DialogInterface {
public:
    virtual ~DialogInterface() = default;

    [[nodiscard]] virtual bool needShadow() const = 0;
    /// Shows the dialog at once, or with `enqueue` lets it wait until no dialog is open; gives the dialog back.
    virtual std::shared_ptr<Dialog> open(bool enqueue = true) = 0;
    virtual void close() = 0;
    [[nodiscard]] virtual bool isActive() const = 0;

protected:
    DialogInterface() = default;
    DialogInterface(const DialogInterface&) = default;
    DialogInterface& operator=(const DialogInterface&) = default;
};

} // namespace tovik
