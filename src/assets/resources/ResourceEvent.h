#pragma once

#include <memory>
#include <string>

#include "platform/core/Event.h"

namespace tovik {

class Resource;

/// "resource_ready": a resource has completed with success. Neither bubbles nor can be cancelled.
class ResourceEvent final : public Event {
public:
    static constexpr const char* RESOURCE_READY = "resource_ready";

    ResourceEvent(std::string type, Resource* resource) : Event(std::move(type)), resource_(resource) {}
    [[nodiscard]] Resource* resource() const { return resource_; }
    [[nodiscard]] std::unique_ptr<Event> clone() const override { return std::make_unique<ResourceEvent>(*this); }

private:
    Resource* resource_;
};

} // namespace tovik
