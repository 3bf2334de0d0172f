#pragma once

#include <memory>

#include "platform/controls/Layout.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/controls/Scroller.h"

namespace tovik {

/// A scroller over a layout group: whatever is added to its content scrolls in its window, placed by the content's
/// layout. The content is at least as large as the window, so that a layout can centre or stretch within it; an axis
/// whose policy is off keeps the content as wide (high) as the window.
class ScrollContainer : public Scroller {
public:
    [[nodiscard]] LayoutGroup& content() const { return *content_; }
    void addContent(std::shared_ptr<DisplayObject> child);
    void removeContent(DisplayObject* child, bool dispose = false);
    [[nodiscard]] const std::shared_ptr<Layout>& layout() const { return content_->layout(); }
    void setLayout(std::shared_ptr<Layout> layout) { content_->setLayout(std::move(layout)); }

    [[nodiscard]] std::string_view styleKind() const override { return "ScrollContainer"; }

protected:
    void created() override;

private:
    class Content;
    std::shared_ptr<LayoutGroup> content_;
};

} // namespace tovik
