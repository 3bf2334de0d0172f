/*
 * Puts a layout group inside a scroller and translates the scroller's window into that group's
 * size limits.
 */
#include "platform/controls/ScrollContainer.h"

#include <limits>

namespace tovik {

class ScrollContainer::Content final : public LayoutGroup, public ScrollViewPort {
public:
    void setRequest(const Request& request) override {
        const float none = std::numeric_limits<float>::quiet_NaN();
        if (request.visibleWidth && request.fixedWidth) {
            // A fixed axis takes exactly the window's size. Otherwise the explicit size is cleared
            // and the window is only a minimum: in a window of 400, content of 600 stays 600 and
            // content of 300 grows to 400.
            setWidth(*request.visibleWidth);
        } else {
            setWidth(none);
            setMinWidth(request.visibleWidth.value_or(0));
        }
        if (request.visibleHeight && request.fixedHeight) {
            setHeight(*request.visibleHeight);
        } else {
            setHeight(none);
            setMinHeight(request.visibleHeight.value_or(0));
        }
    }
};

void ScrollContainer::created() {
    Scroller::created();
    auto content = make<Content>();
    // Converted while the full type is at hand: `content_` is a plain `LayoutGroup` pointer, which
    // does not offer the view port interface.
    ScrollViewPort* port = content.get();
    content_ = content;
    setViewPort(content_, port);
}

void ScrollContainer::addContent(std::shared_ptr<DisplayObject> child) {
    content_->addChild(std::move(child));
}

void ScrollContainer::removeContent(DisplayObject* child, bool dispose) {
    content_->removeChild(child, dispose);
}

} // namespace tovik
