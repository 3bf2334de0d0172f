/*
 * Turns a view's written description into plain fields once, at construction, and leaves sizes
 * unresolved until getWidth or getHeight is called with a parent. UIComponentData builds on this:
 * its constructor runs after UIViewData's, so it reads through the same, already filled
 * properties. Filters are not kept in the record; each getter call goes to UIFactory with the
 * written key.
 */
#include "ui/data/UIData.h"

#include "platform/core/Log.h"
#include "platform/core/Loose.h"
#include "platform/display/DisplayObject.h"
#include "ui/controller/UIController.h"
#include "ui/view/UIFactory.h"

namespace tovik {

UIViewData::UIViewData(const Value& description)
    : UIData(description), properties(description[KEYNAME_PROPERTIES]), content(description[KEYNAME_CONTENT]) {
    const Value& size = description[KEYNAME_PROPERTIES]["size"];
    // A height that is not truthy leaves heightSize empty, which getHeight reports as NaN rather
    // than as 0.
    if (loose::truthy(size["height"])) {
        heightSize = UISizeData::parse(size["height"]);
    }
    if (loose::truthy(size["width"])) {
        widthSize = UISizeData::parse(size["width"]);
    }
    if (const Value& written = description[KEYNAME_PROPERTIES]["align"]; loose::truthy(written)) {
        align = UIAlignData::parse(written);
    }
    padding = properties.readNumber("padding", 0);
    gap = properties.readNumber("gap", 0);
    alpha = properties.readNumber("alpha", 1);
}

UIViewData::~UIViewData() = default;

double UIViewData::getWidth(const DisplayObject* parent) const {
    if (!widthSize) {
        return std::nan("");
    }
    // A fixed size ignores the base, so 0 stands in for it: "50+10" gives 60. "auto" also ends
    // here, since parsing it never sets isRelative.
    if (!widthSize->isRelative) {
        return widthSize->resolve(0);
    }
    // Dividing by the scale gives the parent's own units: a parent 200 wide at scale 2 is a base
    // of 100, so "50%" gives 50.
    const double base = parent != nullptr ? parent->width() / parent->scaleX() : UIController::inst().screenWidth();
    return widthSize->resolve(base);
}

double UIViewData::getHeight(const DisplayObject* parent) const {
    if (!heightSize) {
        return std::nan("");
    }
    if (!heightSize->isRelative) {
        return heightSize->resolve(0);
    }
    const double base = parent != nullptr ? parent->height() / parent->scaleY() : UIController::inst().screenHeight();
    return heightSize->resolve(base);
}

std::vector<BitmapFilter> UIViewData::getNativeFilters() const {
    std::vector<BitmapFilter> filters;
    const auto keys = properties.readArray("nativeFilters");
    if (!keys) {
        return filters;
    }
    for (const Value& key : keys->items()) {
        UIElement element = UIFactory::inst().createUiElementByKey(loose::toText(key));
        // A key whose element carries no bitmap filter is passed over, so the result may be
        // shorter than the list of keys.
        if (element.bitmapFilter) {
            filters.push_back(*element.bitmapFilter);
        }
    }
    return filters;
}

std::shared_ptr<ColorMatrixFilter> UIViewData::getFragmentFilter() const {
    const Value key = properties.safeRead("fragmentFilter");
    if (key.isNullish()) {
        return nullptr;
    }
    return UIFactory::inst().createUiElementByKey(loose::toText(key)).fragmentFilter;
}

UIComponentData::UIComponentData(const Value& description) : UIViewData(description) {
    clipContent = properties.readBoolean("clipContent", false);
    if (properties.hasProperty("arrange")) {
        arrange = properties.readString("arrange");
    }
    rotation = properties.readNumber("rotation", 0);
    const Value& items = description[KEYNAME_CONTENT];
    // Absent content is normal and stays silent; content of another kind is logged, and children
    // stays empty.
    if (items.isArray()) {
        children = items.items();
    } else if (!items.isUndefined()) {
        log::debug("UILayoutData ERROR! content object is not an Array!");
    }
}

} // namespace tovik
