// Draws Wordquill's icon, an open book with a quill, and writes it as a .ico
// file with five 32-bit images (16, 32, 48, 64 and 128 pixels), each stored
// as an uncompressed bitmap with an alpha channel and an AND mask.
//
// Usage: make_icon OUT.ico
//
// Every size is drawn from the same vector scene, laid out on a 128 by 128
// unit canvas (y grows downwards). Shapes are tested analytically at 4 by 4
// samples per pixel, which gives anti-aliased edges without any library.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double kCanvas = 128.0;
constexpr double kPi = 3.14159265358979323846;
constexpr int kSamplesPerAxis = 4;
constexpr int kIconSizes[] = {16, 32, 48, 64, 128};

struct Point {
    double x;
    double y;
};

struct Colour {
    double r, g, b, a;  // 0 to 1, straight (not premultiplied) alpha
};

constexpr Colour rgb(int hex) {
    return {((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0, 1.0};
}

// A filled polygon (nonzero winding), or a polyline stroked with round caps
// and joins (a chain of capsules of the given width).
enum class ShapeKind { Polygon, Stroke };

struct Shape {
    ShapeKind kind;
    std::vector<Point> points;
    double width;  // strokes only
    Colour colour;
};

using Scene = std::vector<Shape>;

// ---- geometry -------------------------------------------------------------

Point lerp(Point a, Point b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// Appends a quadratic Bezier curve from `from` to `to`, without its first
// point (the caller has already placed it).
void appendCurve(std::vector<Point>& points, Point from, Point control, Point to) {
    constexpr int kSteps = 24;
    for (int i = 1; i <= kSteps; ++i) {
        double t = double(i) / kSteps;
        points.push_back(lerp(lerp(from, control, t), lerp(control, to, t), t));
    }
}

std::vector<Point> curve(Point from, Point control, Point to) {
    std::vector<Point> points{from};
    appendCurve(points, from, control, to);
    return points;
}

bool insidePolygon(const std::vector<Point>& polygon, Point p) {
    int winding = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        Point a = polygon[i];
        Point b = polygon[(i + 1) % polygon.size()];
        double side = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
        if (a.y <= p.y) {
            if (b.y > p.y && side > 0) ++winding;
        } else {
            if (b.y <= p.y && side < 0) --winding;
        }
    }
    return winding != 0;
}

double squaredDistanceToSegment(Point p, Point a, Point b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double lengthSquared = dx * dx + dy * dy;
    double t = lengthSquared > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared : 0;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    double ex = p.x - (a.x + dx * t), ey = p.y - (a.y + dy * t);
    return ex * ex + ey * ey;
}

bool insideStroke(const Shape& stroke, Point p) {
    double radiusSquared = stroke.width * stroke.width / 4;
    for (size_t i = 0; i + 1 < stroke.points.size(); ++i) {
        if (squaredDistanceToSegment(p, stroke.points[i], stroke.points[i + 1]) <= radiusSquared)
            return true;
    }
    return false;
}

bool covers(const Shape& shape, Point p) {
    return shape.kind == ShapeKind::Polygon ? insidePolygon(shape.points, p)
                                            : insideStroke(shape, p);
}

// ---- the scene ------------------------------------------------------------

const Colour kCover = rgb(0x1E3F7A);
const Colour kCoverEdge = rgb(0x132A55);
const Colour kPage = rgb(0xFFF9EA);
const Colour kPageShade = rgb(0xE8DDC4);
const Colour kTextLine = rgb(0x9FB0CC);
const Colour kFeather = rgb(0xE0552F);
const Colour kFeatherDark = rgb(0xA8361C);
const Colour kShaft = rgb(0xFCE9C8);
const Colour kNib = rgb(0x2A2A2E);

Shape polygon(std::vector<Point> points, Colour colour) {
    return {ShapeKind::Polygon, std::move(points), 0, colour};
}

Shape stroke(std::vector<Point> points, double width, Colour colour) {
    return {ShapeKind::Stroke, std::move(points), width, colour};
}

// One page of the open book: its outer edge at x = outer, its inner edge at
// the spine (x = 64); the top and bottom edges sag towards the spine.
std::vector<Point> pageOutline(double outer, double top, double bottom) {
    const double spine = 64;
    double middle = (outer + spine) / 2;
    std::vector<Point> points{{spine, top + 10}};
    appendCurve(points, {spine, top + 10}, {middle, top - 8}, {outer, top});
    points.push_back({outer, bottom});
    appendCurve(points, {outer, bottom}, {middle, bottom - 6}, {spine, bottom + 8});
    return points;
}

void addBook(Scene& scene, int size) {
    const double pixel = kCanvas / size;
    const double outline = std::fmax(3.0, pixel);

    // The cover shows beneath and beside the pages.
    scene.push_back(
        polygon({{4, 46}, {64, 58}, {124, 46}, {124, 106}, {64, 118}, {4, 106}}, kCover));
    scene.push_back(
        stroke({{4, 46}, {4, 106}, {64, 118}, {124, 106}, {124, 46}}, outline, kCoverEdge));

    for (double outer : {11.0, 117.0}) {
        std::vector<Point> page = pageOutline(outer, 34, 100);
        scene.push_back(polygon(page, kPage));
        page.push_back(page.front());
        scene.push_back(stroke(page, outline, kCoverEdge));
    }
    // The fold of the spine.
    scene.push_back(stroke({{64, 46}, {64, 106}}, std::fmax(2.5, pixel), kPageShade));

    if (size < 32) return;
    // Lines of text, following the sag of the pages; fewer at 32 pixels,
    // where five would run together.
    const double lineWidth = std::fmax(3.5, pixel);
    const int lines = size < 48 ? 3 : 5;
    for (int line = 0; line < lines; ++line) {
        double y = 50 + line * 40.0 / (lines - 1);
        scene.push_back(
            stroke(curve({19, y - 2}, {39, y - 12}, {57, y + 6}), lineWidth, kTextLine));
        scene.push_back(
            stroke(curve({71, y + 6}, {89, y - 12}, {109, y - 2}), lineWidth, kTextLine));
    }
}

// The quill lies across the right page, its nib near the bottom, its feather
// rising beyond the top-right corner of the book.
void addQuill(Scene& scene, int size) {
    const double pixel = kCanvas / size;
    const bool detailed = size >= 48;
    const Point tip{76, 98};
    const Point end{122, 6};
    const double dx = end.x - tip.x, dy = end.y - tip.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    const Point across{-dy / length, dx / length};  // unit normal, to the upper left

    // A point at fraction t along the quill, `offset` units to its side.
    auto at = [&](double t, double offset) {
        return Point{tip.x + dx * t + across.x * offset, tip.y + dy * t + across.y * offset};
    };

    // The vane: a leaf from t = 0.28 to the end, wider on the upper-left side.
    constexpr int kSteps = 40;
    const double start = 0.28;
    auto swell = [&](int step) {  // 0 at both ends of the vane, 1 at its middle
        return std::fmax(0.0, std::sin(kPi * step / kSteps));
    };
    std::vector<Point> vane;
    for (int i = 0; i <= kSteps; ++i)
        vane.push_back(at(start + (1 - start) * i / kSteps, 17 * std::pow(swell(i), 0.7)));
    for (int i = kSteps; i >= 0; --i)
        vane.push_back(at(start + (1 - start) * i / kSteps, -10 * std::pow(swell(i), 0.8)));
    scene.push_back(polygon(vane, kFeather));
    vane.push_back(vane.front());
    scene.push_back(stroke(vane, std::fmax(2.5, pixel), kFeatherDark));

    if (detailed) {
        // A few barbs, slanting back towards the nib.
        for (double t : {0.45, 0.58, 0.71, 0.84}) {
            scene.push_back(stroke({at(t, 0), at(t - 0.07, 12)}, 2.0, kFeatherDark));
            scene.push_back(stroke({at(t + 0.03, 0), at(t - 0.03, -7)}, 2.0, kFeatherDark));
        }
    }
    // The shaft, and the dark nib at the writing end. At 16 pixels the pale
    // shaft would only wash out the feather, which then reads as one stroke.
    if (size > 16)
        scene.push_back(stroke({at(0.16, 0), at(0.97, 0)}, std::fmax(3.0, pixel), kShaft));
    scene.push_back(polygon({at(0, 0), at(0.2, 4.5), at(0.22, 0), at(0.2, -4.5)}, kNib));
    if (detailed) scene.push_back(stroke({at(0.04, 0), at(0.13, 0)}, 1.5, kShaft));
}

// The same drawing at every size, except that fine detail (text lines, barbs)
// would be noise at the small sizes, so those leave it out. Outlines never get
// thinner than one pixel (`pixel`, in canvas units).
Scene buildScene(int size) {
    Scene scene;
    addBook(scene, size);
    addQuill(scene, size);
    return scene;
}

// ---- rasteriser -----------------------------------------------------------

struct Image {
    int size;
    std::vector<Colour> pixels;  // top-down rows, straight alpha
};

// Paints the shapes in order over each sample and averages the samples of a
// pixel; colour is averaged weighted by alpha, so edges against transparency
// keep their true colour.
Image render(const Scene& scene, int size) {
    Image image{size, std::vector<Colour>(size_t(size) * size)};
    const double unitsPerPixel = kCanvas / size;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            Colour sum{0, 0, 0, 0};  // premultiplied
            for (int sy = 0; sy < kSamplesPerAxis; ++sy) {
                for (int sx = 0; sx < kSamplesPerAxis; ++sx) {
                    Point p{(x + (sx + 0.5) / kSamplesPerAxis) * unitsPerPixel,
                            (y + (sy + 0.5) / kSamplesPerAxis) * unitsPerPixel};
                    Colour sample{0, 0, 0, 0};  // premultiplied
                    for (const Shape& shape : scene) {
                        if (!covers(shape, p)) continue;
                        const Colour& c = shape.colour;
                        double keep = 1 - c.a;
                        sample = {c.r * c.a + sample.r * keep, c.g * c.a + sample.g * keep,
                                  c.b * c.a + sample.b * keep, c.a + sample.a * keep};
                    }
                    sum = {sum.r + sample.r, sum.g + sample.g, sum.b + sample.b, sum.a + sample.a};
                }
            }
            Colour& out = image.pixels[size_t(y) * size + x];
            constexpr double kSamples = kSamplesPerAxis * kSamplesPerAxis;
            out.a = sum.a / kSamples;
            if (sum.a > 0) out = {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, out.a};
        }
    }
    return image;
}

// ---- .ico writer ----------------------------------------------------------

void putU8(std::vector<uint8_t>& out, unsigned value) {
    out.push_back(uint8_t(value));
}

void putU16(std::vector<uint8_t>& out, unsigned value) {
    putU8(out, value & 0xFF);
    putU8(out, (value >> 8) & 0xFF);
}

void putU32(std::vector<uint8_t>& out, uint32_t value) {
    putU16(out, value & 0xFFFF);
    putU16(out, value >> 16);
}

uint8_t toByte(double channel) {
    double scaled = std::round(channel * 255);
    return uint8_t(scaled < 0 ? 0 : (scaled > 255 ? 255 : scaled));
}

// One icon image: BITMAPINFOHEADER (height doubled for the two masks), the
// bottom-up BGRA pixels, then the 1-bit AND mask, its rows padded to 32 bits,
// with a bit set wherever the pixel is fully transparent.
std::vector<uint8_t> encodeImage(const Image& image) {
    const int size = image.size;
    const uint32_t colourBytes = uint32_t(size) * size * 4;
    const int maskRowBytes = (size + 31) / 32 * 4;
    const uint32_t maskBytes = uint32_t(maskRowBytes) * size;

    std::vector<uint8_t> out;
    putU32(out, 40);  // biSize
    putU32(out, uint32_t(size));
    putU32(out, uint32_t(size) * 2);
    putU16(out, 1);   // biPlanes
    putU16(out, 32);  // biBitCount
    putU32(out, 0);   // biCompression: BI_RGB
    putU32(out, colourBytes + maskBytes);
    putU32(out, 0);  // biXPelsPerMeter
    putU32(out, 0);  // biYPelsPerMeter
    putU32(out, 0);  // biClrUsed
    putU32(out, 0);  // biClrImportant

    std::vector<uint8_t> bgra;
    std::vector<uint8_t> mask;
    for (int y = size - 1; y >= 0; --y) {
        std::vector<uint8_t> maskRow(maskRowBytes, 0);
        for (int x = 0; x < size; ++x) {
            const Colour& c = image.pixels[size_t(y) * size + x];
            uint8_t alpha = toByte(c.a);
            // Fully transparent pixels are written as zeros throughout.
            bgra.push_back(alpha ? toByte(c.b) : 0);
            bgra.push_back(alpha ? toByte(c.g) : 0);
            bgra.push_back(alpha ? toByte(c.r) : 0);
            bgra.push_back(alpha);
            if (alpha == 0) maskRow[x / 8] |= uint8_t(0x80 >> (x % 8));
        }
        mask.insert(mask.end(), maskRow.begin(), maskRow.end());
    }
    out.insert(out.end(), bgra.begin(), bgra.end());
    out.insert(out.end(), mask.begin(), mask.end());
    return out;
}

// ICONDIR, one ICONDIRENTRY per image, then the images in the same order.
std::vector<uint8_t> encodeIcon(const std::vector<std::vector<uint8_t>>& images,
                                const std::vector<int>& sizes) {
    std::vector<uint8_t> out;
    putU16(out, 0);  // reserved
    putU16(out, 1);  // type: icon
    putU16(out, unsigned(images.size()));
    uint32_t offset = 6 + 16 * uint32_t(images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        putU8(out, unsigned(sizes[i]));  // width (every size here fits a byte)
        putU8(out, unsigned(sizes[i]));  // height
        putU8(out, 0);                   // colour count: none, not a palette image
        putU8(out, 0);                   // reserved
        putU16(out, 1);                  // planes
        putU16(out, 32);                 // bits per pixel
        putU32(out, uint32_t(images[i].size()));
        putU32(out, offset);
        offset += uint32_t(images[i].size());
    }
    for (const std::vector<uint8_t>& image : images)
        out.insert(out.end(), image.begin(), image.end());
    return out;
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    file.close();
    return !file.fail();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icon OUT.ico\n");
        return 2;
    }
    std::vector<std::vector<uint8_t>> images;
    std::vector<int> sizes;
    for (int size : kIconSizes) {
        images.push_back(encodeImage(render(buildScene(size), size)));
        sizes.push_back(size);
    }
    if (!writeFile(argv[1], encodeIcon(images, sizes))) {
        std::fprintf(stderr, "make_icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
