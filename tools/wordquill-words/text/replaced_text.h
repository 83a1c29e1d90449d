#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Appends text to out with each from (never empty) replaced by to, left to
// right, what a replacement wrote never searched again; returns how many
// times it replaced from.
std::size_t appendReplaced(std::string_view text, std::string_view from, std::string_view to,
                           std::string& out);

// How many times appendReplaced would replace from (never empty) in text.
std::size_t countReplaced(std::string_view text, std::string_view from);
