/*
 * Turns the XML text of a particle configuration into a ParticleConfig, or into one message that
 * names the file. readParticleConfig parses the text and checks the root, then read asks Elements
 * for one value after another and passes the field's own default as the fallback. A bad value
 * throws a Fault out of these lookups; readParticleConfig catches it, so the caller gets a
 * complete configuration or none.
 */
#include "platform/particles/ParticleConfig.h"
#include "platform/io/XmlReading.h"

#include <cmath>
#include <fmt/format.h>
#include <pugixml.hpp>
#include <strings.h>

namespace tovik {
namespace {

// The layout in the header writes these factors in decimal: 0x301 is 769 and 0x306 is 774.
constexpr int glOne = 1;
constexpr int glOneMinusSrcColor = 0x301;
constexpr int glDstColor = 0x306;
// A particle count past which a damaged file would only cost memory.
constexpr int maxParticleCount = 100000;

// The message leaves out the file's name, which readParticleConfig puts in front when it catches
// this.
struct Fault {
    std::string message;
};

/// Finds the configuration's elements by name, whatever their case.
class Elements {
public:
    explicit Elements(pugi::xml_node root) : root_(root) {}

    // Looks at direct children only, and the first match wins, so a repeated element has no
    // effect. The type test passes over comments and text. Without a match the result is a null
    // node, which pugixml lets callers query: its attributes are null and their text is empty.
    [[nodiscard]] pugi::xml_node find(const char* name) const {
        for (pugi::xml_node node : root_.children()) {
            if (node.type() == pugi::node_element && strcasecmp(node.name(), name) == 0) {
                return node;
            }
        }
        return {};
    }

    /// The number in one attribute of an element; the fallback when the element is missing.
    [[nodiscard]] float number(const char* element, const char* attribute, float fallback) const {
        const pugi::xml_node node = find(element);
        if (!node) {
            return fallback;
        }
        // Attribute names are matched with case, unlike element names: an element that is present
        // but writes Value for value ends in a Fault, not in the fallback.
        const pugi::xml_attribute value = node.attribute(attribute);
        if (!value) {
            throw Fault{fmt::format("<{}> lacks its \"{}\"", element, attribute)};
        }
        const char* text = value.value();
        char* end = nullptr;
        const double read = std::strtod(text, &end);
        // strtod skips leading white space but stops at the first character after the number. "1.5
        // " passes thanks to this loop, while "1.5px" stops at the p and is refused below.
        while (end != nullptr && *end == ' ') {
            ++end;
        }
        // strtod also accepts "inf" and "nan" and gives infinity for 1e400; the finite test
        // refuses all three.
        if (end == text || *end != '\0' || !std::isfinite(read)) {
            throw Fault{fmt::format("<{} {}=\"{}\">: not a number", element, attribute, text)};
        }
        return static_cast<float>(read);
    }
    [[nodiscard]] float value(const char* element, float fallback) const { return number(element, "value", fallback); }
    // The fallback holds for the element as a whole: a point that gives x but no y is a Fault, and
    // so is a colour that lacks a channel.
    [[nodiscard]] Point point(const char* element, Point fallback) const {
        return {number(element, "x", fallback.x), number(element, "y", fallback.y)};
    }
    [[nodiscard]] ParticleColor color(const char* element, ParticleColor fallback) const {
        return {number(element, "red", fallback.red), number(element, "green", fallback.green),
                number(element, "blue", fallback.blue), number(element, "alpha", fallback.alpha)};
    }
    [[nodiscard]] int integer(const char* element, int fallback, int low, int high) const {
        const float read = value(element, static_cast<float>(fallback));
        // The range is tested before the cast, because converting a float that does not fit an int
        // is undefined. A float holds whole numbers exactly up to 16777216, well above the limits
        // used here. A text of 12.5 differs from its floor, 12, and is refused.
        if (read != std::floor(read) || read < static_cast<float>(low) || read > static_cast<float>(high)) {
            throw Fault{fmt::format("<{}>: must be a whole number from {} to {}", element, low, high)};
        }
        return static_cast<int>(read);
    }

private:
    pugi::xml_node root_;
};

ParticleConfig read(const Elements& e) {
    ParticleConfig c;
    c.emitterType = e.integer("emitterType", 0, 0, 1) == 1 ? EmitterType::Radial : EmitterType::Gravity;
    // A missing texture element is no error: the null node gives an empty name.
    c.textureName = e.find("texture").attribute("name").value();
    c.sourceVariance = e.point("sourcePositionVariance", c.sourceVariance);
    c.maxParticles = e.integer("maxParticles", c.maxParticles, 0, maxParticleCount);
    c.lifespan = e.value("particleLifeSpan", c.lifespan);
    c.lifespanVariance = e.value("particleLifespanVariance", c.lifespanVariance);
    c.startSize = e.value("startParticleSize", c.startSize);
    c.startSizeVariance = e.value("startParticleSizeVariance", c.startSizeVariance);
    c.finishSize = e.value("finishParticleSize", c.finishSize);
    c.finishSizeVariance = e.value("finishParticleSizeVariance", c.finishSizeVariance);
    c.emitAngle = e.value("angle", c.emitAngle);
    c.emitAngleVariance = e.value("angleVariance", c.emitAngleVariance);
    c.rotationStart = e.value("rotationStart", c.rotationStart);
    c.rotationStartVariance = e.value("rotationStartVariance", c.rotationStartVariance);
    c.rotationEnd = e.value("rotationEnd", c.rotationEnd);
    c.rotationEndVariance = e.value("rotationEndVariance", c.rotationEndVariance);
    c.speed = e.value("speed", c.speed);
    c.speedVariance = e.value("speedVariance", c.speedVariance);
    c.gravity = e.point("gravity", c.gravity);
    c.radialAcceleration = e.value("radialAcceleration", c.radialAcceleration);
    c.radialAccelerationVariance = e.value("radialAccelVariance", c.radialAccelerationVariance);
    c.tangentialAcceleration = e.value("tangentialAcceleration", c.tangentialAcceleration);
    c.tangentialAccelerationVariance = e.value("tangentialAccelVariance", c.tangentialAccelerationVariance);
    c.maxRadius = e.value("maxRadius", c.maxRadius);
    c.maxRadiusVariance = e.value("maxRadiusVariance", c.maxRadiusVariance);
    c.minRadius = e.value("minRadius", c.minRadius);
    c.minRadiusVariance = e.value("minRadiusVariance", c.minRadiusVariance);
    c.rotatePerSecond = e.value("rotatePerSecond", c.rotatePerSecond);
    c.rotatePerSecondVariance = e.value("rotatePerSecondVariance", c.rotatePerSecondVariance);
    c.startColor = e.color("startColor", c.startColor);
    c.startColorVariance = e.color("startColorVariance", c.startColorVariance);
    c.finishColor = e.color("finishColor", c.finishColor);
    c.finishColorVariance = e.color("finishColorVariance", c.finishColorVariance);
    c.blendSource = e.integer("blendFuncSource", c.blendSource, 0, 0xFFFF);
    c.blendDestination = e.integer("blendFuncDestination", c.blendDestination, 0, 0xFFFF);
    // Needs both factors, so it comes after them. A file with 770 and 1 gets Add; one that names
    // neither factor keeps 0x302 and 0x303 and gets Normal.
    c.blendMode = blendModeOf(c.blendSource, c.blendDestination);
    c.duration = e.value("duration", c.duration);
    // A variance larger than the lifespan is allowed, such as 1 with a variance of 2;
    // ParticleSystem::emit raises a negative draw to 0.
    if (c.lifespan < 0 || c.lifespanVariance < 0) {
        throw Fault{"a particle's lifespan cannot be below 0"};
    }
    return c;
}

} // namespace

// The order of the tests decides overlaps: a destination of one gives Add even when the source is
// glDstColor. With any other destination, that source gives Multiply.
BlendMode blendModeOf(int source, int destination) {
    if (destination == glOne) {
        return BlendMode::Add;
    }
    if (source == glDstColor) {
        return BlendMode::Multiply;
    }
    if (source == glOne && destination == glOneMinusSrcColor) {
        return BlendMode::Screen;
    }
    return BlendMode::Normal;
}

std::optional<ParticleConfig> readParticleConfig(std::string_view xml, std::string_view fileName, std::string* error) {
    // Every failure goes through here, so the message has one form. The caller may pass a null
    // error, and on success error is left untouched.
    const auto fail = [&](const std::string& message) -> std::optional<ParticleConfig> {
        if (error != nullptr) {
            *error = fmt::format("{}: {}", fileName, message);
        }
        return std::nullopt;
    };
    pugi::xml_document document;
    if (const auto fault = xml::read(document, xml)) {
        return fail(fault->message);
    }
    const pugi::xml_node root = document.document_element();
    if (strcasecmp(root.name(), "particleEmitterConfig") != 0) {
        return fail(fmt::format("the root element is <{}>, not <particleEmitterConfig>", root.name()));
    }
    try {
        return read(Elements(root));
    } catch (const Fault& fault) {
        return fail(fault.message);
    }
}

} // namespace tovik
