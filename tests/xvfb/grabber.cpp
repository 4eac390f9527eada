// The looks of the Xvfb tests, in milliseconds: one X connection for the
// whole test, one GetImage of the main window a look, the board read cell by
// cell as cells.py reads a screenshot, and the game's tick count read off its
// log around the grab. Driven one command a line on stdin:
//
//   look WINDOW TOP SCALE PID LOG GRID PPM
//       grabs WINDOW, writes its 20 rows of 30 cell looks to GRID and the
//       window itself to PPM ("-": not kept); answers
//       "looked <tick before> <tick after> <boxes>": the last tick LOG had
//       told before the grab and after it, and how many visible windows of
//       the process PID other than WINDOW and the rules window were up once
//       the grab was done (a box up may cover the board in that look)
//   file SHOT.ppm TOP SCALE   the cell looks of a screenshot, on stdout
//                             (the same reading, checked against cells.py)
//
//   ping                      answers "pong" once the display is reached
//
// Anything it cannot do (reach the display, grab a window that is gone)
// is one line on stdout starting with "error", and the test fails on it.
#include <xcb/xcb.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Rgb {
    std::uint8_t r, g, b;
    bool operator==(const Rgb&) const = default;
    bool operator<(const Rgb& o) const
    {
        return (r << 16 | g << 8 | b) < (o.r << 16 | o.g << 8 | o.b);
    }
};

// A picture, 8 bits a channel, rows from the top.
struct Picture {
    int width = 0, height = 0;
    std::vector<Rgb> px;
    Rgb At(int x, int y) const { return px[static_cast<std::size_t>(y) * width + x]; }
};

const Rgb kWorms[8] = {{0, 0, 255},   {0, 255, 0},  {255, 0, 0},   {255, 255, 0},
                       {255, 0, 255}, {128, 64, 0}, {0, 255, 255}, {0, 128, 128}};
const Rgb kBlack{0, 0, 0}, kWhite{255, 255, 255};

int WormOf(Rgb c)
{
    for (int i = 0; i < 8; ++i)
        if (kWorms[i] == c) return i;
    return -1;
}

// One character for a cell of 20 x 20 pixels (see cells.py's look).
char Look(const Rgb (&b)[20][20])
{
    auto all = [&](int x0, int y0, int x1, int y1, Rgb c) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (!(b[y][x] == c)) return false;
        return true;
    };
    if (all(0, 0, 20, 20, kWhite)) return '.';
    if (all(0, 0, 20, 20, kBlack)) return '#';
    auto single = [&](int from, int to, Rgb& colour) {
        colour = b[from][from];
        return all(from, from, to, to, colour);
    };
    Rgb colour;
    const bool headRim = all(0, 0, 20, 5, kBlack) && all(0, 15, 20, 20, kBlack) &&
                         all(0, 5, 5, 15, kBlack) && all(15, 5, 20, 15, kBlack);
    if (headRim && single(5, 15, colour) && WormOf(colour) >= 0)
        return static_cast<char>('1' + WormOf(colour));
    const bool rim = all(0, 0, 20, 1, kBlack) && all(0, 19, 20, 20, kBlack) &&
                     all(0, 0, 1, 20, kBlack) && all(19, 0, 20, 20, kBlack);
    if (rim && single(1, 19, colour) && WormOf(colour) >= 0)
        return static_cast<char>('a' + WormOf(colour));
    int reds = 0, yellows = 0;
    for (const auto& row : b)
        for (const Rgb& p : row) {
            reds += p.r > 180 && p.g < 140 && p.b < 90;
            yellows += p.r > 200 && p.g > 170 && p.b < 140;
        }
    return reds >= 20 && yellows >= 5 && !rim ? 'F' : '?';
}

// Half away from zero, as the game rounds.
long RoundAway(double v)
{
    return static_cast<long>(std::floor(std::fabs(v) + 0.5)) * (v >= 0 ? 1 : -1);
}

// Where the window's coordinate c lands in pixels: its pixel grid is
// mirrored about the board's centre.
long Mirrored(double c, double centre, double scale)
{
    return RoundAway(centre * scale) + RoundAway((c - centre) * scale);
}

// Where the board's unit edge e lands inside its border: cell edges round
// to whole pixels, and inside a cell an offset counts from the nearer edge.
long BoardEdge(long e, long units, long pixels)
{
    const long cell = 20;
    const double scale = static_cast<double>(pixels) / units;
    auto cellEdge = [&](long k) -> long {
        if (k <= 0) return 0;
        if (k >= units / cell) return pixels;
        return std::min(std::max(pixels / 2 + RoundAway((k * cell - units / 2) * scale), 0L),
                        pixels);
    };
    e = std::min(std::max(e, 0L), units);
    const long k = std::min(e / cell, units / cell - 1);
    const long o = e - k * cell;
    const long left = cellEdge(k);
    const long width = cellEdge(k + 1) - left;
    const long fromLeft = std::min(RoundAway(std::min(o, cell / 2) * scale), width);
    if (o <= cell / 2) return left + fromLeft;
    return left + std::max(width - RoundAway((cell - o) * scale), fromLeft);
}

// The pixel of each unit of one board axis.
std::vector<long> UnitPixels(long units, double start, double end, double scale, double centre)
{
    const long first = Mirrored(start, centre, scale);
    const long pixels = Mirrored(end, centre, scale) - first;
    std::vector<long> out;
    for (long u = 0; u < units; ++u)
        out.push_back(first + std::min(BoardEdge(u, units, pixels), pixels - 1));
    return out;
}

// The 20 rows of 30 cell looks, or an empty list when the board is not
// inside the picture.
std::vector<std::string> Grid(const Picture& shot, int top, double scale)
{
    const auto xs = UnitPixels(600, 31, 629, scale, 330);
    auto ys = UnitPixels(400, 31, 429, scale, 230);
    for (long& y : ys) y += top;
    if (xs.back() >= shot.width || ys.back() >= shot.height || xs.front() < 0 || ys.front() < 0)
        return {};
    std::vector<std::string> rows;
    Rgb block[20][20];
    for (int row = 0; row < 20; ++row) {
        std::string line;
        for (int col = 0; col < 30; ++col) {
            for (int j = 0; j < 20; ++j)
                for (int i = 0; i < 20; ++i)
                    block[j][i] = shot.At(static_cast<int>(xs[col * 20 + i]),
                                          static_cast<int>(ys[row * 20 + j]));
            line += Look(block);
        }
        rows.push_back(line);
    }
    return rows;
}

bool ReadPpm(const std::string& path, Picture& pic)
{
    std::ifstream in(path, std::ios::binary);
    std::string fields[4];
    for (std::string& field : fields) {
        while (in >> std::ws && in.peek() == '#') in.ignore(1 << 20, '\n');  // a comment
        in >> field;
    }
    in.get();
    if (!in || fields[0] != "P6" || fields[3] != "255") return false;
    pic.width = std::atoi(fields[1].c_str());
    pic.height = std::atoi(fields[2].c_str());
    if (pic.width <= 0 || pic.height <= 0) return false;
    std::vector<std::uint8_t> raw(static_cast<std::size_t>(pic.width) * pic.height * 3);
    in.read(reinterpret_cast<char*>(raw.data()), static_cast<std::streamsize>(raw.size()));
    if (!in) return false;
    pic.px.resize(raw.size() / 3);
    for (std::size_t i = 0; i < pic.px.size(); ++i)
        pic.px[i] = {raw[3 * i], raw[3 * i + 1], raw[3 * i + 2]};
    return true;
}

bool WritePpm(const std::string& path, const Picture& pic)
{
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << pic.width << ' ' << pic.height << "\n255\n";
    static_assert(sizeof(Rgb) == 3);
    out.write(reinterpret_cast<const char*>(pic.px.data()),
              static_cast<std::streamsize>(3 * pic.px.size()));
    return static_cast<bool>(out);
}

bool WriteGrid(const std::string& path, const std::vector<std::string>& rows)
{
    std::ofstream out(path);
    for (const auto& r : rows) out << r << '\n';
    return static_cast<bool>(out);
}

// The last "tick N" a log has told, read on from where the last call
// stopped (a log of another run starts over).
class TickLog {
public:
    long Last(const std::string& path)
    {
        if (path != path_) {
            path_ = path;
            offset_ = 0;
            last_ = 0;
            partial_.clear();
        }
        std::ifstream in(path, std::ios::binary);
        if (!in) return last_;
        in.seekg(offset_);
        std::string chunk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        offset_ += static_cast<std::streamoff>(chunk.size());
        partial_ += chunk;
        std::size_t start = 0, end;
        static const std::string kTick = "zigzard.tick: tick ";
        while ((end = partial_.find('\n', start)) != std::string::npos) {
            const std::string line = partial_.substr(start, end - start);
            if (line.rfind(kTick, 0) == 0) last_ = std::atol(line.c_str() + kTick.size());
            start = end + 1;
        }
        partial_.erase(0, start);
        return last_;
    }

private:
    std::string path_;
    std::streamoff offset_ = 0;
    long last_ = 0;
    std::string partial_;
};

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

class Display {
public:
    bool Open()
    {
        conn_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(conn_)) return false;
        const xcb_setup_t* setup = xcb_get_setup(conn_);
        root_ = xcb_setup_roots_iterator(setup).data->root;
        for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
            if (f.data->depth == 24) bpp24_ = f.data->bits_per_pixel;
        lsbFirst_ = setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
        pid_ = Atom("_NET_WM_PID");
        name_ = Atom("_NET_WM_NAME");
        return true;
    }

    // The window as on the screen, or an error text.
    std::string Grab(xcb_window_t win, Picture& pic)
    {
        Reply<xcb_get_geometry_reply_t> geo(
            xcb_get_geometry_reply(conn_, xcb_get_geometry(conn_, win), nullptr), &std::free);
        if (!geo) return "no window " + std::to_string(win);
        Reply<xcb_get_image_reply_t> img(
            xcb_get_image_reply(conn_,
                                xcb_get_image(conn_, XCB_IMAGE_FORMAT_Z_PIXMAP, win, 0, 0,
                                              geo->width, geo->height, ~0u),
                                nullptr),
            &std::free);
        if (!img) return "window " + std::to_string(win) + " cannot be grabbed (not viewable?)";
        if (img->depth != 24 || bpp24_ != 32 || !lsbFirst_)
            return "a depth-" + std::to_string(img->depth) + " window in " +
                   std::to_string(bpp24_) + "-bit pixels: only 24 in 32, LSB first, is read";
        const std::uint8_t* data = xcb_get_image_data(img.get());
        pic.width = geo->width;
        pic.height = geo->height;
        pic.px.resize(static_cast<std::size_t>(pic.width) * pic.height);
        const int stride = xcb_get_image_data_length(img.get()) / pic.height;
        for (int y = 0; y < pic.height; ++y)
            for (int x = 0; x < pic.width; ++x) {
                const std::uint8_t* p = data + y * stride + 4 * x;
                pic.px[static_cast<std::size_t>(y) * pic.width + x] = {p[2], p[1], p[0]};
            }
        return {};
    }

    // Visible top-level windows of process pid, other than main and those
    // named skip.
    int Others(long pid, xcb_window_t main, const std::string& skip)
    {
        Reply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(conn_, xcb_query_tree(conn_, root_), nullptr), &std::free);
        if (!tree) return 0;
        const xcb_window_t* kids = xcb_query_tree_children(tree.get());
        const int n = xcb_query_tree_children_length(tree.get());
        std::vector<xcb_get_window_attributes_cookie_t> attrs;
        std::vector<xcb_get_property_cookie_t> pids, names;
        for (int i = 0; i < n; ++i) {
            attrs.push_back(xcb_get_window_attributes(conn_, kids[i]));
            pids.push_back(xcb_get_property(conn_, 0, kids[i], pid_, XCB_ATOM_CARDINAL, 0, 1));
            names.push_back(
                xcb_get_property(conn_, 0, kids[i], name_, XCB_GET_PROPERTY_TYPE_ANY, 0, 256));
        }
        int count = 0;
        for (int i = 0; i < n; ++i) {
            Reply<xcb_get_window_attributes_reply_t> a(
                xcb_get_window_attributes_reply(conn_, attrs[i], nullptr), &std::free);
            Reply<xcb_get_property_reply_t> p(xcb_get_property_reply(conn_, pids[i], nullptr),
                                              &std::free);
            Reply<xcb_get_property_reply_t> nm(xcb_get_property_reply(conn_, names[i], nullptr),
                                               &std::free);
            if (!a || a->map_state != XCB_MAP_STATE_VIEWABLE || kids[i] == main) continue;
            if (!p || xcb_get_property_value_length(p.get()) != 4) continue;
            if (*static_cast<const std::uint32_t*>(xcb_get_property_value(p.get())) != pid)
                continue;
            const std::string name =
                nm ? std::string(static_cast<const char*>(xcb_get_property_value(nm.get())),
                                 xcb_get_property_value_length(nm.get()))
                   : std::string();
            // xdotool's --onlyvisible, which the scripts' own box lists use,
            // skips windows without a name, as Qt's unmapped helpers are.
            if (name.empty() || name == skip) continue;
            ++count;
        }
        return count;
    }

private:
    xcb_atom_t Atom(const char* name)
    {
        Reply<xcb_intern_atom_reply_t> r(
            xcb_intern_atom_reply(conn_, xcb_intern_atom(conn_, 0, std::strlen(name), name),
                                  nullptr),
            &std::free);
        return r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    xcb_connection_t* conn_ = nullptr;
    xcb_window_t root_ = 0;
    int bpp24_ = 0;
    bool lsbFirst_ = false;
    xcb_atom_t pid_ = 0, name_ = 0;
};

void Say(const std::string& line) { std::cout << line << std::endl; }

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::string(argv[1]) == "file") {
        Picture shot;
        if (!ReadPpm(argv[2], shot)) {
            Say(std::string("error: ") + argv[2] + " is not an 8-bit binary PPM");
            return 1;
        }
        const auto rows = Grid(shot, std::atoi(argv[3]), std::atof(argv[4]));
        if (rows.empty()) {
            Say("error: the board is not inside the picture");
            return 1;
        }
        for (const auto& r : rows) Say(r);
        return 0;
    }
    Display display;
    std::string unreachable;
    if (!display.Open()) {
        const char* name = std::getenv("DISPLAY");
        unreachable = std::string("error: cannot reach the display '") + (name ? name : "") + "'";
    }
    TickLog ticks;
    std::string line;
    while (std::getline(std::cin, line)) {
        // Without a display every answer is the reason, till the test ends:
        // a script writing to a grabber gone would die by SIGPIPE, unheard.
        if (!unreachable.empty()) {
            Say(unreachable);
            continue;
        }
        if (line == "ping") {
            Say("pong");
            continue;
        }
        std::istringstream in(line);
        std::string cmd, log, gridOut, ppmOut;
        unsigned long win = 0;
        int top = 0;
        double scale = 1;
        long pid = 0;
        in >> cmd >> win >> top >> scale >> pid >> log >> gridOut >> ppmOut;
        if (cmd != "look" || !in) {
            Say("error: not a command: " + line);
            continue;
        }
        const long before = ticks.Last(log);
        Picture shot;
        const std::string failed = display.Grab(static_cast<xcb_window_t>(win), shot);
        const long after = ticks.Last(log);
        if (!failed.empty()) {
            Say("error: " + failed);
            continue;
        }
        const auto rows = Grid(shot, top, scale);
        if (rows.empty()) {
            Say("error: the board is not inside window " + std::to_string(win));
            continue;
        }
        if (!WriteGrid(gridOut, rows) || (ppmOut != "-" && !WritePpm(ppmOut, shot))) {
            Say("error: cannot write " + gridOut);
            continue;
        }
        const int boxes = display.Others(pid, static_cast<xcb_window_t>(win), "Règles");
        Say("looked " + std::to_string(before) + ' ' + std::to_string(after) + ' ' +
            std::to_string(boxes));
    }
    return 0;
}
