#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace tovik::peer {

/// The peer's world at its first start: a player profile, three friends who play with their progress, two friends
/// who could be invited, and a few mails for the player.
[[nodiscard]] nlohmann::json sampleWorld();
/// The product page of a diamond pack, 1 to 5; empty for any other page.
[[nodiscard]] std::string productPage(const std::string& page);
/// A round picture of 128 by 128 pixels, as PNG, in a colour drawn from `seed`.
[[nodiscard]] std::string picturePng(const std::string& seed);
/// The cross-promotion banner: bubbles over a hill, 600 by 520.
[[nodiscard]] std::string bannerPng();

} // namespace tovik::peer
