#pragma once

#include "platform/core/EventDispatcher.h"

namespace tovik {

/// The base of byte loaders: it sends the loader events ("loading_complete", "loading_progress", "loading_error")
/// and can be started, detached, stopped and disposed of; the base does nothing of its own.
class AbstractLoader : public EventDispatcher {
public:
    virtual AbstractLoader& load() { return *this; }
    /// Stops hearing the running request; its outcome is dropped unheard.
    virtual void clear() {}
    /// Closes the running request.
    virtual void stop() {}
};

} // namespace tovik
