#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tovik {

class CharacterRestriction;

/// Steps through a UTF-8 text by whole characters, and keeps typed text to one line and a restriction. Offsets count
/// bytes.
namespace text_editing {

[[nodiscard]] std::size_t characterCount(std::string_view text);
/// The character boundary at an offset, or the one before it when the offset falls inside a character.
[[nodiscard]] std::size_t boundaryAtOrBefore(std::string_view text, std::size_t offset);
[[nodiscard]] std::size_t previousBoundary(std::string_view text, std::size_t offset);
[[nodiscard]] std::size_t nextBoundary(std::string_view text, std::size_t offset);
/// The text without line breaks and other control characters.
[[nodiscard]] std::string oneLine(std::string_view text);
/// What of a typed text a field takes: one line, only allowed characters, at most `room` of them.
[[nodiscard]] std::string accepted(std::string_view typed, const CharacterRestriction& restriction, std::size_t room);

} // namespace text_editing
} // namespace tovik
