// The text of the rules window.
#pragma once

#include <string_view>

namespace zz {

// UTF-8; every line break is one carriage return (code 13), never a line feed.
extern const std::string_view kRulesText;

}  // namespace zz
