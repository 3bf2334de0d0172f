#pragma once

#include "field/Bubble.h"
#include "field/LevelFile.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tovik {

class GameScene;

/// The one maker of bubbles: a `ball` element becomes the data and the view of its kind. Kinds with classes of their
/// own register a maker; every other kind is a plain `Bubble`. It also keeps the colours now on the field, from which
/// every random colour is drawn.
class BubbleFactory {
public:
    using DataMaker = std::function<std::unique_ptr<BubbleData>(const BallSpec&)>;
    using ViewMaker = std::function<Ref<Bubble>(std::unique_ptr<BubbleData>)>;

    /// The running field, or none; stored into every new bubble's data.
    inline static GameScene* currentScene = nullptr;
    /// The colour types on the field, each once.
    inline static std::vector<std::string> AVAILABLE_TYPES;

    /// A new bubble from a ball that has a `type`; "rand" draws from the colours on the field, else from those met in
    /// this level, else "0".
    [[nodiscard]] static Ref<Bubble> getBallFromXML(const BallSpec& ball);
    /// A new view of the class of the data's type.
    [[nodiscard]] static Ref<Bubble> getBubbleFromData(std::unique_ptr<BubbleData> data);
    [[nodiscard]] static std::string getTypeByIdent(std::string_view ident);
    [[nodiscard]] static std::string getIdentByType(std::string_view type);

    /// Gives a kind its own data and view classes; either maker may be empty to keep the base one.
    static void registerKind(const std::string& type, DataMaker data, ViewMaker view);
    static void unregisterKind(const std::string& type);

    /// The colour that "rand" resolves to now.
    [[nodiscard]] static std::string randomColour();
    /// Appends a type to the colours on the field unless it is there.
    static void addAvailable(const std::string& type);
    [[nodiscard]] static bool isAvailable(const std::string& type);
};

} // namespace tovik
