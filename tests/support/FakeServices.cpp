/*
 * Implements the recording window services declared beside it. Control setters and getters work on
 * a map of control states seeded from the layout table. Drawing calls paint into one pixel vector
 * per surface and mark the board cells they reach. The clock, random numbers, keys and message-box
 * answers come from public script fields and hooks that the tests set before play. ScreenText,
 * LookAt and BoardReport read Picture1's pixels back into BoardText characters, so a test can
 * compare the painted board with the record, and DoEvents and Rnd throw once their limits are
 * passed.
 */
#include "FakeServices.h"

#include <algorithm>

#include "core/GameState.h"

namespace zz {

// Alternates two colours by the parity of x + y, so the pattern is neither uniform nor all black
// or white; LookAt relies on that to tell a flame from a wall or a free cell.
Colour FakeFlamePixel(int x, int y) { return (x + y) % 2 ? 0x0000FF : 0x00FFFF; }

FakeServices::FakeServices()
    : form1_(kForm1ClientWidth * kForm1ClientHeight, kWhite),
      picture1_(kBoardWidth * kBoardHeight, kWhite)
{
    // Each control listed in kControls gets its caption, visibility, check and value, while
    // enabled keeps ControlState's default of true.
    for (const CtlSpec& place : kControls) {
        ControlState st;
        st.caption = std::string(place.caption);
        st.visible = place.visible;
        st.checked = place.checked;
        st.value = place.value;
        controls[place.id] = st;
    }
}

void FakeServices::SetValue(Ctl c, int value)
{
    ctl(c).value = value;
    // The two option buttons form one group.
    if (value == 1 && c == Ctl::Option1) ctl(Ctl::Option2).value = 0;
    if (value == 1 && c == Ctl::Option2) ctl(Ctl::Option1).value = 0;
}

int FakeServices::width(Surface s) const
{
    return s == Surface::Form1 ? kForm1ClientWidth : kBoardWidth;
}
int FakeServices::height(Surface s) const
{
    return s == Surface::Form1 ? kForm1ClientHeight : kBoardHeight;
}

void FakeServices::Put(Surface s, int x, int y, Colour c)
{
    // Points off the surface are dropped, so outlines and pictures may overhang its edges.
    if (x < 0 || y < 0 || x >= width(s) || y >= height(s)) return;
    pixels(s)[static_cast<std::size_t>(y * width(s) + x)] = c;
}

void FakeServices::Touch(Surface s, int x1, int y1, int x2, int y2)
{
    if (s != Surface::Picture1) return;
    // Marks, 1-based, every cell that the box from x1 up to but not including x2 (and likewise in
    // y) overlaps, clamped to the board, and only for Picture1. For example, x1 = 0 and x2 = kCell
    // marks column 1 only, while x2 = kCell + 1 marks column 2 as well.
    for (int y = std::max(y1, 0) / kCell; y * kCell < std::min(y2, kBoardHeight); ++y)
        for (int x = std::max(x1, 0) / kCell; x * kCell < std::min(x2, kBoardWidth); ++x)
            touched.insert({x + 1, y + 1});
}

void FakeServices::SetBackColour(Surface s, Colour c)
{
    if (s == Surface::Form1) form1Back_ = c;
}

void FakeServices::FillBox(Surface s, int x1, int y1, int x2, int y2, Colour c)
{
    // Corners may come in either order; after the swaps, x2 and y2 are the exclusive far edges.
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // Clipped to the surface and filled a row at a time: every terrain build
    // fills the whole frame, and the tests build thousands.
    const int w = width(s);
    const int left = std::max(x1, 0);
    const int right = std::min(x2, w);
    // The left < right test skips a box that lies wholly to the left or right of the surface,
    // where the clipped span would be empty or reversed.
    for (int y = std::max(y1, 0); left < right && y < std::min(y2, height(s)); ++y) {
        const auto row = pixels(s).begin() + y * w;
        std::fill(row + left, row + right, c);
    }
    // Touch gets the unclipped box and clamps it itself.
    Touch(s, x1, y1, x2, y2);
}

void FakeServices::BoxOutline(Surface s, int x1, int y1, int x2, int y2, Colour c)
{
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // Draws rows y1 and y2 - 1 and columns x1 and x2 - 1, so the outline lies inside the same
    // half-open box that FillBox would fill; equal corners draw nothing.
    for (int x = x1; x < x2; ++x) {
        Put(s, x, y1, c);
        Put(s, x, y2 - 1, c);
    }
    for (int y = y1; y < y2; ++y) {
        Put(s, x1, y, c);
        Put(s, x2 - 1, y, c);
    }
    Touch(s, x1, y1, x2, y2);
}

int FakeServices::LoadPicture(int resource)
{
    // The loaded pixels are the fake flame pattern, one cell square, and the handle returned is
    // just the resource number passed in.
    flame_.resize(kCell * kCell);
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x)
            flame_[static_cast<std::size_t>(y * kCell + x)] = FakeFlamePixel(x, y);
    return resource;
}

// Whatever picture is asked for, the fake flame pattern is drawn, which is exactly what LookAt
// checks for Look::Flame.
void FakeServices::DrawPicture(Surface s, int, int x, int y)
{
    for (int dy = 0; dy < kCell; ++dy)
        for (int dx = 0; dx < kCell; ++dx) Put(s, x + dx, y + dy, FakeFlamePixel(dx, dy));
    Touch(s, x, y, x + kCell, y + kCell);
}

void FakeServices::Clear(Surface s)
{
    // Picture1 always clears to white and counts the clear; Form1 clears to the last back colour
    // set.
    if (s == Surface::Picture1) ++picture1Clears;
    std::fill(pixels(s).begin(), pixels(s).end(), s == Surface::Form1 ? form1Back_ : kWhite);
}

MsgResult FakeServices::MessageBox(const std::string& text, const std::string& title, MsgIcon icon,
                                   MsgButtons buttons)
{
    // The box is recorded before it is answered, so onBox and later checks both find it in boxes.
    boxes.push_back({text, title, icon, buttons});
    if (onBox) return onBox(boxes.back());
    // OK-only boxes never take a scripted answer, which leaves the answers queue for Yes/No boxes.
    if (buttons == MsgButtons::Ok) return MsgResult::Ok;
    if (answers.empty()) return MsgResult::No;
    const MsgResult a = answers.front();
    answers.pop_front();
    return a;
}

void FakeServices::EndProgram()
{
    ended = true;
    throw ProgramEnded{};
}

void FakeServices::ShowBoard()
{
    ++boardShows;
    if (recordShown) shown = ScreenText();
}

void FakeServices::DoEvents()
{
    // The snapshot is taken before the limit check and the hook, and the limit is tested on the
    // new count: with pumpLimit 100, the 101st pump throws.
    if (recordShown) shown = ScreenText();
    ++doEvents;
    if (pumpLimit > 0 && doEvents > pumpLimit)
        throw RoundRanOn("still pumping events after " + std::to_string(pumpLimit) +
                         " pumps: a round that never ends");
    now += clockStepPerDoEvents;
    if (onDoEvents) onDoEvents(*this);
}

double FakeServices::Rnd()
{
    // The count only grows while a limit is set, and scripted numbers count toward it too.
    if (randomLimit > 0 && ++randomsDrawn > randomLimit)
        throw std::runtime_error("drew more than " + std::to_string(randomLimit) +
                                 " random numbers: a draw that never ends");
    if (!randoms.empty()) {
        const double r = randoms.front();
        randoms.pop_front();
        return r;
    }
    return std::uniform_real_distribution<double>(0.0, 1.0)(rng);
}

std::int16_t FakeServices::GetAsyncKeyState(int vkCode)
{
    // A tap is used up by its first read, while a held key answers every read; both give the same
    // nonzero mask.
    const bool tapped = keysTapped.erase(vkCode) > 0;
    return (tapped || keysDown.count(vkCode)) ? static_cast<std::int16_t>(0x8000 >> 1) : 0;
}

void FakeServices::EndPoll()
{
    ++polls;
    now += clockStepPerPoll;
    if (onPoll) onPoll(*this);
}

Colour FakeServices::PixelAt(Surface s, int x, int y) const
{
    return pixels(s)[static_cast<std::size_t>(y * width(s) + x)];
}

std::string FakeServices::ScreenText() const
{
    std::string text;
    // Each cell's look comes from LookAt, and its worm number from matching the centre pixel
    // against kWormColours. With no match the number stays 0, and when two worms share a colour
    // the higher number wins.
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= kCols; ++c) {
            const Look look = LookAt(c, r);
            const Colour centre = CentreColour(c, r);
            int worm = 0;
            for (int w = 1; w <= kMaxWorms; ++w)
                if (kWormColours[w] == centre) worm = w;
            text += LookChar(look, worm);
        }
        text += '\n';
    }
    return text;
}

std::string BoardReport(const GameState& s, const FakeServices& fake)
{
    const std::string record = BoardText(s);
    const std::string screen = fake.ScreenText();
    const std::size_t line = kCols + 1;
    // Pads "record" out to kCols + 2 characters so that "screen" starts above the screen column.
    // Each row is then the record line's kCols characters, two spaces, and the screen line with
    // its newline; a record missing its final newline loses that row.
    std::string out = "record" + std::string(kCols - 6 + 2, ' ') + "screen\n";
    for (std::size_t i = 0; i + line <= record.size(); i += line)
        out += record.substr(i, kCols) + "  " + screen.substr(i, line);
    return out;
}

Colour FakeServices::CentreColour(int col, int row) const
{
    // Offset 10 is the same centre point that LookAt samples.
    return PixelAt(Surface::Picture1, XOf(col) + 10, YOf(row) + 10);
}

Look FakeServices::LookAt(int col, int row) const
{
    const int x = XOf(col);
    const int y = YOf(row);
    auto at = [&](int dx, int dy) { return PixelAt(Surface::Picture1, x + dx, y + dy); };

    // The flame test runs first because the flame pattern is neither uniform nor outlined like a
    // head or a body.
    bool flame = true;
    for (int dy = 0; dy < kCell && flame; ++dy)
        for (int dx = 0; dx < kCell && flame; ++dx) flame = at(dx, dy) == FakeFlamePixel(dx, dy);
    if (flame) return Look::Flame;

    const Colour corner = at(0, 0);
    const Colour centre = at(10, 10);
    const Colour inner = at(2, 2);  // inside a body's outline, outside a head's inset
    bool uniform = true;
    for (int dy = 0; dy < kCell && uniform; ++dy)
        for (int dx = 0; dx < kCell && uniform; ++dx) uniform = at(dx, dy) == corner;
    if (uniform && corner == kWhite) return Look::Free;
    if (uniform && corner == kBlack) return Look::Wall;
    // A head has a black corner, black at (2,2) and (4,4), its colour from (5,5) to (14,14), and
    // black again at (15,15).
    if (corner == kBlack && inner == kBlack && centre != kBlack && at(5, 5) == centre &&
        at(14, 14) == centre && at(15, 15) == kBlack && at(4, 4) == kBlack)
        return Look::Head;
    // A body has black at (0,0), (19,19) and (10,0), with its colour at (1,1), (2,2) and (18,18);
    // anything matching neither pattern is Other.
    if (corner == kBlack && at(19, 19) == kBlack && at(10, 0) == kBlack && inner == centre &&
        at(1, 1) == centre && at(18, 18) == centre)
        return Look::Body;
    return Look::Other;
}

}  // namespace zz
