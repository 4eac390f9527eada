// The latency a player sees, from a direction key to the turn on the screen
// (run_key_latency.sh): one X connection reads the cells around the
// player's head about once a millisecond (a small GetImage), follows the
// head's moves as the screen shows them, and presses a direction key itself
// with XTEST at a random moment of the tick, a turn that is open and safe.
// One run plays one round, until it ends or enough keys were pressed.
//
// The board is a grid of cells named by their centres in the window:
//   key_latency --window ID --grid COLS ROWS X0 Y0 PITCHX PITCHY
//       [--presses N] [--seed S] [--start-key up|down|left|right]
//       [--end-phase MS] [--every MS]
// The player's cells are the blue ones (blue well above red and green), a
// free cell is light all over; anything else is in the way. The head is the
// newest blue cell: worms and snakes both grow at the head.
//
// --start-key presses that key first (a game that waits for a direction key
// to start its round). --end-phase MS presses in the last MS milliseconds
// of the tick instead of at any moment of it: where a key misses its tick.
// --every MS looks that often (1 ms unless told).
//
// Lines on stdout:
//   tick MS                      the time between two moves seen
//   press PHASE TURN MOVE TOEND  a key pressed PHASE ms after the last move
//                                seen, its turn seen TURN ms after the key,
//                                at the MOVE-th move shown after the key;
//                                the first of those came TOEND ms after it
//                                (halfway between the last look without it
//                                and the first with it)
//   noturn PHASE TOEND           a key whose turn did not show in 4 moves
//   lost PHASE | lost press ...  a key pressed as the round ended (a turn
//                                counts once the head has moved on)
//   end WHY                      the last line: the round is over (no move
//                                for a while), or enough keys were pressed
//   nohead WHY                   the only line when no head came up: the
//                                round was over before the probe began
// Anything it cannot do is one line on stderr and status 1.
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

enum class Cell : std::uint8_t { kFree, kPlayer, kOther };

// Directions as the game counts them: 0 right, 1 up, 2 left, 3 down.
constexpr int kDx[4] = {1, 0, -1, 0};
constexpr int kDy[4] = {0, -1, 0, 1};
constexpr xcb_keysym_t kKeysyms[4] = {0xff53, 0xff52, 0xff51, 0xff54};  // Right Up Left Down

double NowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void SleepUntilMs(double ms)
{
    timespec t{};
    t.tv_sec = static_cast<time_t>(ms / 1e3);
    t.tv_nsec = static_cast<long>((ms - static_cast<double>(t.tv_sec) * 1e3) * 1e6);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) != 0) {
    }
}

[[noreturn]] void Die(const std::string& why)
{
    std::fprintf(stderr, "key_latency: %s\n", why.c_str());
    std::exit(1);
}

struct Grid {
    int cols = 0, rows = 0;
    double x0 = 0, y0 = 0, px = 0, py = 0;
    int X(int c) const { return static_cast<int>(std::lround(x0 + px * c)); }
    int Y(int r) const { return static_cast<int>(std::lround(y0 + py * r)); }
    bool Inside(int c, int r) const { return c >= 0 && c < cols && r >= 0 && r < rows; }
};

// The 5 x 5 pixels around a cell's centre are its look.
constexpr int kHalf = 2;
// Free cells a turn must lead to: room for a worm that grows a cell a move.
constexpr int kRoom = 30;

class Screen {
public:
    Screen(xcb_window_t window, const Grid& grid) : window_(window), grid_(grid)
    {
        conn_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(conn_)) Die("cannot reach the display");
        LoadKeycodes();
    }
    ~Screen() { xcb_disconnect(conn_); }

    // The looks of the cells [c0, c1] x [r0, r1], one GetImage a row of
    // cells when rows > 1 (the whole board), a single one otherwise.
    std::vector<Cell> Read(int c0, int r0, int c1, int r1, bool byRow)
    {
        const int x = grid_.X(c0) - kHalf, w = grid_.X(c1) + kHalf + 1 - x;
        std::vector<Cell> out(static_cast<std::size_t>((c1 - c0 + 1) * (r1 - r0 + 1)));
        auto look = [&](const std::uint8_t* data, int top, int stride, int r) {
            for (int c = c0; c <= c1; ++c)
                out[static_cast<std::size_t>((r - r0) * (c1 - c0 + 1) + (c - c0))] =
                    Classify(data, grid_.X(c) - kHalf - x, grid_.Y(r) - kHalf - top, stride);
        };
        if (byRow) {
            std::vector<xcb_get_image_cookie_t> cookies;
            for (int r = r0; r <= r1; ++r)
                cookies.push_back(Request(x, grid_.Y(r) - kHalf, w, 2 * kHalf + 1));
            for (int r = r0; r <= r1; ++r) {
                auto reply = Fetch(cookies[static_cast<std::size_t>(r - r0)], w, 2 * kHalf + 1);
                look(xcb_get_image_data(reply.get()), grid_.Y(r) - kHalf, w * 4, r);
            }
        } else {
            const int y = grid_.Y(r0) - kHalf, h = grid_.Y(r1) + kHalf + 1 - y;
            auto reply = Fetch(Request(x, y, w, h), w, h);
            for (int r = r0; r <= r1; ++r) look(xcb_get_image_data(reply.get()), y, w * 4, r);
        }
        return out;
    }

    // A key pressed and released at once, as a quick tap does; returns the
    // moment it was sent.
    double Tap(int dir)
    {
        const xcb_keycode_t code = keycodes_[static_cast<std::size_t>(dir)];
        const double at = NowMs();
        xcb_test_fake_input(conn_, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(conn_, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(conn_);
        return at;
    }

private:
    xcb_get_image_cookie_t Request(int x, int y, int w, int h)
    {
        return xcb_get_image(conn_, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, static_cast<int16_t>(x),
                             static_cast<int16_t>(y), static_cast<uint16_t>(w),
                             static_cast<uint16_t>(h), ~0u);
    }
    Reply<xcb_get_image_reply_t> Fetch(xcb_get_image_cookie_t cookie, int w, int h)
    {
        xcb_generic_error_t* error = nullptr;
        Reply<xcb_get_image_reply_t> reply(xcb_get_image_reply(conn_, cookie, &error), &std::free);
        if (!reply) {
            std::free(error);
            Die("cannot read the window (gone, or the grid lies outside it)");
        }
        if (xcb_get_image_data_length(reply.get()) < w * h * 4)
            Die("the screen is not 32 bits a pixel");
        return reply;
    }

    // BGRX pixels, as Xvfb keeps a 24-bit screen.
    static Cell Classify(const std::uint8_t* data, int x, int y, int stride)
    {
        int blue = 0, light = 0;
        for (int j = 0; j <= 2 * kHalf; ++j)
            for (int i = 0; i <= 2 * kHalf; ++i) {
                const std::uint8_t* p = data + (y + j) * stride + (x + i) * 4;
                const int b = p[0], g = p[1], r = p[2];
                blue += b >= 80 && b >= r + 40 && b >= g + 40;
                light += std::min({r, g, b}) >= 130;
            }
        if (blue >= 3) return Cell::kPlayer;
        return light == (2 * kHalf + 1) * (2 * kHalf + 1) ? Cell::kFree : Cell::kOther;
    }

    void LoadKeycodes()
    {
        const xcb_setup_t* setup = xcb_get_setup(conn_);
        const int first = setup->min_keycode, count = setup->max_keycode - first + 1;
        Reply<xcb_get_keyboard_mapping_reply_t> map(
            xcb_get_keyboard_mapping_reply(
                conn_,
                xcb_get_keyboard_mapping(conn_, static_cast<xcb_keycode_t>(first),
                                         static_cast<uint8_t>(count)),
                nullptr),
            &std::free);
        if (!map) Die("no keyboard mapping");
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
        const int per = map->keysyms_per_keycode;
        for (std::size_t d = 0; d < 4; ++d) {
            for (int k = 0; k < count && !keycodes_[d]; ++k)
                for (int s = 0; s < per; ++s)
                    if (syms[k * per + s] == kKeysyms[d]) {
                        keycodes_[d] = static_cast<xcb_keycode_t>(first + k);
                        break;
                    }
            if (!keycodes_[d]) Die("the keyboard has no arrow keys");
        }
        if (!xcb_get_extension_data(conn_, &xcb_test_id)->present)
            Die("the X server has no XTEST extension");
    }

    xcb_connection_t* conn_;
    xcb_window_t window_;
    Grid grid_;
    std::array<xcb_keycode_t, 4> keycodes_{};
};

struct Options {
    xcb_window_t window = 0;
    Grid grid;
    int presses = 40;
    unsigned seed = 1;
    int startKey = -1;
    double endPhase = 0;
    double every = 1;
};

Options Parse(int argc, char** argv)
{
    Options o;
    auto need = [&](int& i, int n) {
        if (i + n >= argc) Die(std::string("missing values after ") + argv[i]);
    };
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--window") {
            need(i, 1);
            o.window = static_cast<xcb_window_t>(std::strtoul(argv[++i], nullptr, 0));
        } else if (a == "--grid") {
            need(i, 6);
            o.grid.cols = std::atoi(argv[++i]);
            o.grid.rows = std::atoi(argv[++i]);
            o.grid.x0 = std::atof(argv[++i]);
            o.grid.y0 = std::atof(argv[++i]);
            o.grid.px = std::atof(argv[++i]);
            o.grid.py = std::atof(argv[++i]);
        } else if (a == "--presses") {
            need(i, 1);
            o.presses = std::atoi(argv[++i]);
        } else if (a == "--seed") {
            need(i, 1);
            o.seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        } else if (a == "--start-key") {
            need(i, 1);
            const std::string k = argv[++i];
            const char* names[4] = {"right", "up", "left", "down"};
            for (int d = 0; d < 4; ++d)
                if (k == names[d]) o.startKey = d;
            if (o.startKey < 0) Die("no key " + k);
        } else if (a == "--end-phase") {
            need(i, 1);
            o.endPhase = std::atof(argv[++i]);
        } else if (a == "--every") {
            need(i, 1);
            o.every = std::max(0.05, std::atof(argv[++i]));
        } else {
            Die("unknown option " + a);
        }
    }
    if (!o.window || o.grid.cols < 3 || o.grid.rows < 3 || o.grid.px <= 0 || o.grid.py <= 0)
        Die("usage: key_latency --window ID --grid COLS ROWS X0 Y0 PITCHX PITCHY [options]");
    return o;
}

class Probe {
public:
    explicit Probe(const Options& o) : o_(o), screen_(o.window, o.grid), random_(o.seed) {}

    int Run()
    {
        if (o_.startKey >= 0) screen_.Tap(o_.startKey);
        FindHead();
        while (done_ < o_.presses) {
            const double now = NowMs();
            const double quiet = std::max(1500.0, 8 * Tick());
            if (now - lastMove_ > quiet) {
                Finish("no move for " + std::to_string(std::lround(now - lastMove_)) + " ms");
                return 0;
            }
            if (pressAt_ && now >= *pressAt_) Press();
            Sample();
            double next = now + o_.every;
            if (pressAt_) next = std::min(next, *pressAt_);
            SleepUntilMs(next);
        }
        std::printf("end %d keys pressed\n", done_);
        return 0;
    }

private:
    void Finish(const std::string& why)
    {
        if (!confirm_.empty()) std::printf("lost %s\n", confirm_.c_str());
        if (pressed_) std::printf("lost %.2f\n", phase_);
        std::printf("end %s\n", why.c_str());
    }

    Cell At(int c, int r) const
    {
        if (!o_.grid.Inside(c, r)) return Cell::kOther;
        return board_[static_cast<std::size_t>(r * o_.grid.cols + c)];
    }

    void ReadBoard() { board_ = screen_.Read(0, 0, o_.grid.cols - 1, o_.grid.rows - 1, true); }

    // The head is the first cell that turns blue once the probe looks.
    void FindHead()
    {
        ReadBoard();
        const double until = NowMs() + 5000;
        while (NowMs() < until) {
            const std::vector<Cell> before = board_;
            SleepUntilMs(NowMs() + 2);
            ReadBoard();
            for (int r = 0; r < o_.grid.rows; ++r)
                for (int c = 0; c < o_.grid.cols; ++c) {
                    const auto i = static_cast<std::size_t>(r * o_.grid.cols + c);
                    if (board_[i] == Cell::kPlayer && before[i] != Cell::kPlayer) {
                        hc_ = c;
                        hr_ = r;
                        lastMove_ = NowMs();
                        TakeAround();
                        return;
                    }
                }
        }
        std::printf("nohead no blue cell came up on the board in 5 s\n");
        std::exit(0);
    }

    // The cells around the head as they look now, kept to tell a move.
    void TakeAround()
    {
        c0_ = std::max(hc_ - 1, 0);
        r0_ = std::max(hr_ - 1, 0);
        c1_ = std::min(hc_ + 1, o_.grid.cols - 1);
        r1_ = std::min(hr_ + 1, o_.grid.rows - 1);
        around_ = screen_.Read(c0_, r0_, c1_, r1_, false);
        lastLook_ = NowMs();
    }
    Cell Around(const std::vector<Cell>& cells, int c, int r) const
    {
        if (c < c0_ || c > c1_ || r < r0_ || r > r1_) return Cell::kOther;
        return cells[static_cast<std::size_t>((r - r0_) * (c1_ - c0_ + 1) + (c - c0_))];
    }

    void Sample()
    {
        const std::vector<Cell> now = screen_.Read(c0_, r0_, c1_, r1_, false);
        const double seen = NowMs();
        int moved = -1;
        for (int d = 0; d < 4; ++d) {
            const int c = hc_ + kDx[d], r = hr_ + kDy[d];
            if (Around(now, c, r) == Cell::kPlayer && Around(around_, c, r) != Cell::kPlayer)
                moved = d;
        }
        around_ = now;
        const double before = lastLook_;
        lastLook_ = seen;
        if (moved < 0) return;
        hc_ += kDx[moved];
        hr_ += kDy[moved];
        if (!OnMove(moved, seen, (before + seen) / 2)) {
            Finish("a move too soon after the last");
            std::exit(0);
        }
        TakeAround();
    }

    double Tick() const
    {
        if (ticks_.empty()) return 100;
        std::vector<double> t(ticks_.begin(), ticks_.end());
        std::nth_element(t.begin(), t.begin() + static_cast<long>(t.size() / 2), t.end());
        return t[t.size() / 2];
    }

    // Returns false when what looked like a move cannot be one: a head
    // that comes far sooner than a tick after the last is a box opening
    // over the board at the end of the round.
    bool OnMove(int dir, double seen, double came)
    {
        if (std::getenv("ZZ_TRACE"))
            std::printf("move %.2f %.2f %d (%d %d)\n", came, seen, dir, hc_, hr_);
        if (moves_ >= 3 && seen - lastMove_ < Tick() / 3) return false;
        ++moves_;
        // A turn counts once the head has gone on after it: the last "move"
        // of a round may be a box.
        if (!confirm_.empty()) {
            std::printf("%s\n", confirm_.c_str());
            confirm_.clear();
            ++done_;
        }
        if (moves_ >= 2) {
            std::printf("tick %.2f\n", seen - lastMove_);
            ticks_.push_back(seen - lastMove_);
            if (ticks_.size() > 15) ticks_.pop_front();
        }
        lastMove_ = seen;
        dir_ = dir;
        if (pressed_) {
            ++after_;
            if (after_ == 1) firstAfter_ = std::max(came, (pressedAt_ + seen) / 2);
            if (dir == key_) {
                char line[120];
                std::snprintf(line, sizeof line, "press %.2f %.2f %d %.2f", phase_,
                              seen - pressedAt_, after_, firstAfter_ - pressedAt_);
                confirm_ = line;
                pressed_ = false;
            } else if (after_ >= 4) {
                std::printf("noturn %.2f %.2f\n", phase_, firstAfter_ - pressedAt_);
                ++done_;
                pressed_ = false;
            }
            if (pressed_) return true;
        }
        pressAt_.reset();
        // Three moves before the first key: the way the head goes, and the
        // tick's length.
        if (moves_ >= 3 && done_ + !confirm_.empty() < o_.presses) Plan(seen);
        return true;
    }

    // Free cells reachable from (c, r), with two more cells taken.
    int Room(int c, int r, int bc1, int br1, int bc2, int br2) const
    {
        if (At(c, r) != Cell::kFree) return 0;
        std::vector<char> seen(board_.size(), 0);
        auto mark = [&](int x, int y) {
            if (o_.grid.Inside(x, y)) seen[static_cast<std::size_t>(y * o_.grid.cols + x)] = 1;
        };
        mark(bc1, br1);
        mark(bc2, br2);
        std::vector<std::pair<int, int>> todo{{c, r}};
        mark(c, r);
        int n = 0;
        while (!todo.empty() && n < 400) {
            auto [x, y] = todo.back();
            todo.pop_back();
            ++n;
            for (int d = 0; d < 4; ++d) {
                const int nx = x + kDx[d], ny = y + kDy[d];
                if (!o_.grid.Inside(nx, ny) || At(nx, ny) != Cell::kFree) continue;
                auto& s = seen[static_cast<std::size_t>(ny * o_.grid.cols + nx)];
                if (!s) {
                    s = 1;
                    todo.emplace_back(nx, ny);
                }
            }
        }
        return n;
    }

    // A key for a turn that is open now and one move on (the screen may
    // show the head a move behind the game), at a random moment of the tick.
    // A turn that leads into a room that holds the worm for a while, with
    // two free cells on along it to leave time for the next key; when none
    // is, and the way ahead closes, the turn with the most room.
    void Plan(double seen)
    {
        ReadBoard();
        const int ac = hc_ + kDx[dir_], ar = hr_ + kDy[dir_];
        auto free = [&](int c, int r) { return At(c, r) == Cell::kFree; };
        const bool ahead = free(ac, ar) && free(ac + kDx[dir_], ar + kDy[dir_]) &&
                           Room(ac, ar, hc_, hr_, -1, -1) >= kRoom;
        int good[2], goods = 0, best = -1, bestRoom = 0;
        for (int turn : {1, 3}) {
            const int d = (dir_ + turn) % 4, dx = kDx[d], dy = kDy[d];
            const int room = std::min(Room(hc_ + dx, hr_ + dy, hc_, hr_, ac, ar),
                                      Room(ac + dx, ar + dy, hc_, hr_, ac, ar));
            const bool runway = free(hc_ + 2 * dx, hr_ + 2 * dy) &&
                                free(ac + 2 * dx, ar + 2 * dy) && free(hc_ + 3 * dx, hr_ + 3 * dy);
            if (room >= kRoom && runway) good[goods++] = d;
            if (room > bestRoom) {
                best = d;
                bestRoom = room;
            }
        }
        if (goods > 0)
            key_ = good[random_() % static_cast<unsigned>(goods)];
        else if (!ahead && best >= 0)
            key_ = best;
        else
            return;
        const double tick = Tick();
        std::uniform_real_distribution<double> phase(0, o_.endPhase > 0 ? o_.endPhase : tick);
        const double p = phase(random_);
        pressAt_ = seen + (o_.endPhase > 0 ? tick - p : p);
    }

    void Press()
    {
        pressedAt_ = screen_.Tap(key_);
        if (std::getenv("ZZ_TRACE")) std::printf("key %.2f %d\n", pressedAt_, key_);
        phase_ = pressedAt_ - lastMove_;
        pressed_ = true;
        after_ = 0;
        pressAt_.reset();
    }

    Options o_;
    Screen screen_;
    std::mt19937 random_;
    std::vector<Cell> board_, around_;
    int hc_ = 0, hr_ = 0, c0_ = 0, r0_ = 0, c1_ = 0, r1_ = 0;
    int dir_ = 0, moves_ = 0, done_ = 0;
    double lastMove_ = 0, lastLook_ = 0;
    std::deque<double> ticks_;
    std::optional<double> pressAt_;
    bool pressed_ = false;
    int key_ = 0, after_ = 0;
    double pressedAt_ = 0, phase_ = 0, firstAfter_ = 0;
    std::string confirm_;  // a turn seen, waiting for the move after it
};

}  // namespace

int main(int argc, char** argv)
{
    const Options o = Parse(argc, argv);
    setvbuf(stdout, nullptr, _IOLBF, 0);
    return Probe(o).Run();
}
