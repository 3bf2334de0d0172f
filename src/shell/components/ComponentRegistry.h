#pragma once

#include <vector>

#include "shell/components/AbstractComponent.h"

namespace tovik {

class ComponentManager;

/// The names of the screen components. Only "map", "mapInterface" and "gamePrototype" are ever made; the layers that
/// build them hand their registrations to `init`, which the root controller runs once the texts are in.
class ComponentRegistry final {
public:
    static constexpr const char* MAP = "map";
    static constexpr const char* MAP_INTERFACE = "mapInterface";
    static constexpr const char* SCENE = "gamePrototype";
    static constexpr const char* BOOK = "book";
    static constexpr const char* BOOK_SHOP = "book_shop";
    static constexpr const char* BOOK_MAP = "book_map";
    static constexpr const char* BOOK_COMIX = "book_comix";
    static constexpr const char* BOOK_COLLECTIONS = "book_collections";
    static constexpr const char* PROMO = "promo";
    static constexpr const char* END_LEVEL_WINDOW = "endLevelComponent";
    static constexpr const char* GAME_OVER_MONSTER = "gameOverMonster";
    static constexpr const char* SPIDER_MONSTER = "spiderMonster";
    static constexpr const char* FRIENDS_LIST = "friendsList";
    static constexpr const char* SEND_GIFTS = "sendGifts";

    ComponentRegistry() = delete;

    /// Registers the components in the order given; a name already registered keeps its first registration.
    static void init(ComponentManager& manager, const std::vector<ComponentRegistration>& registrations);
};

} // namespace tovik
