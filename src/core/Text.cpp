/*
 * Formats a signed tick count as seconds, with the fraction's trailing zeros removed.
 */
#include <cstdlib>

#include "core/Game.h"

namespace zz {

std::string ElapsedText(Ticks t, const std::string& decimalPoint)
{
    const bool negative = t < 0;
    const Ticks magnitude = negative ? -t : t;
    std::string text = std::to_string(magnitude / kTicksPerSecond);
    // Adding kTicksPerSecond pads the fraction to four digits: 500 ticks give 10500, then "0500",
    // stripped to "05", so the result is 0.05 s.
    std::string decimals = std::to_string(magnitude % kTicksPerSecond + kTicksPerSecond).substr(1);
    while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
    if (!decimals.empty()) text += decimalPoint + decimals;
    return negative ? "-" + text : text;
}

}  // namespace zz
