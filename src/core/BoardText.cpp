#include "core/BoardText.h"

#include "core/Game.h"

namespace zz {

namespace {
struct LookText {
    char ch;  // '0' and 'a' stand for the digit and letter of the worm
    const char* name;
};
// In the order of Look.
constexpr LookText kLookTexts[] = {{'.', "Free"}, {'#', "Wall"},  {'0', "Head"},
                                   {'a', "Body"}, {'F', "Flame"}, {'?', "Other"}};
const LookText& TextOf(Look look) { return kLookTexts[static_cast<int>(look)]; }
}  // namespace

char LookChar(Look look, int worm)
{
    const char ch = TextOf(look).ch;
    if (look != Look::Head && look != Look::Body) return ch;
    if (worm < 1 || worm > kMaxWorms) return '?';
    return static_cast<char>(look == Look::Head ? ch + worm : ch + worm - 1);
}

const char* LookName(Look look) { return TextOf(look).name; }

std::string BoardText(const GameState& s)
{
    std::array<std::array<char, kCols + 1>, kRows + 1> cell{};  // [row][col], 1-based
    std::array<std::array<int, kCols + 1>, kRows + 1> worms{};  // worms on the cell
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kCols; ++c)
            cell[r][c] = LookChar(s.TerrainFree[c][r] ? Look::Free : Look::Wall);

    const auto onBoard = [](int x, int y) {
        return x >= 0 && x < kBoardWidth && y >= 0 && y < kBoardHeight && x % kCell == 0 &&
               y % kCell == 0;
    };
    // A flame that a moving wall has covered is gone from sight.
    if (!s.FlameTaken && onBoard(s.FlameX, s.FlameY)) {
        char& at = cell[RowOf(s.FlameY)][ColOf(s.FlameX)];
        if (at == LookChar(Look::Free)) at = LookChar(Look::Flame);
    }

    for (int w = 1; w <= kMaxWorms; ++w) {
        if (!s.Alive[w]) continue;
        const int len = s.WormLen[w] < kMaxSegments ? s.WormLen[w] : kMaxSegments;
        // Tail first, so that the head is drawn last.
        for (int g = len; g >= 1; --g) {
            const int x = s.X(g, w);
            const int y = s.Y(g, w);
            if (!onBoard(x, y)) continue;
            char& at = cell[RowOf(y)][ColOf(x)];
            at = LookChar(g == 1 ? Look::Head : Look::Body, w);
            ++worms[RowOf(y)][ColOf(x)];
        }
    }

    std::string text;
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= kCols; ++c) {
            const char ch = cell[r][c];
            const bool taken = ch != '.' && ch != 'F';
            text += (s.Board[c][r] == taken || worms[r][c] > 1) ? '?' : ch;
        }
        text += '\n';
    }
    return text;
}

}  // namespace zz
