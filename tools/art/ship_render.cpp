/*
 * Draws a ship model into an image by way of a supersampled height field laid out in the ship's
 * own frame. Each part raises the field where it is tallest, then panel seams and decals alter
 * heights and materials, and only then is every covered sample lit from the finished relief. The
 * lit samples are rotated into the picture and averaged over what the target already holds, and
 * the engine plumes are added last. The order matters: stacked parts read heights left by earlier
 * parts, and shadows and occlusion need the whole field complete.
 */
#include "art/ship_render.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "art/random.h"

namespace hullcat::art {

namespace {

// Below zero so that a part of height 0, such as the foot of a bevel, still beats an empty sample
// in Put and leaves its material there.
constexpr float kNoSurface = -1.0f;

// Direction towards the light in screen axes, x right, y down and z towards the viewer, so the
// light comes from the upper left. The constructor scales it to unit length, which the diffuse dot
// product relies on.
struct Light {
  float x = -0.52f, y = -0.62f, z = 0.59f;
  Light() {
    float n = std::sqrt(x * x + y * y + z * z);
    x /= n;
    y /= n;
    z /= n;
  }
};

// The height field being built: per sample its height (in sample units), the
// material on top and the tint of that material.
struct Field {
  // Size in samples; the three vectors are row by row and share the index y * width + x.
  int width = 0, height = 0;
  std::vector<float> h;
  std::vector<Material> material;
  std::vector<uint8_t> tint;
  float& H(int x, int y) { return h[size_t(y) * width + x]; }
  // Reads empty samples and those outside the field as ground level 0, so slopes at the ship's
  // outline fall to the ground and not to the -1 marker.
  float HeightAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return std::max(h[size_t(y) * width + x], 0.0f);
  }
};

class Rasterizer {
 public:
  // unit_ is the number of samples per model unit. Heights are stored multiplied by it, so that
  // height and distance share one scale and slopes come out right.
  Rasterizer(Field& field, const ShipPlacement& p)
      : field_(field), p_(p), unit_(p.scale * p.supersample) {}

  // Sample coordinates of a model point (upper half).
  float SampleX(float u) const { return (p_.tailX + u * p_.scale) * p_.supersample; }
  // v is subtracted because rows grow downwards: positive v lands in the upper half, and the lower
  // half is reached by mirroring.
  float SampleY(float v) const { return (p_.centreY - v * p_.scale) * p_.supersample; }
  // U and V take the centre of a sample back to model coordinates. V drops the sign, which is what
  // mirrors every part and decal about the centre line.
  float U(int x) const { return ((x + 0.5f) / p_.supersample - p_.tailX) / p_.scale; }
  float V(int y) const { return std::fabs((y + 0.5f) / p_.supersample - p_.centreY) / p_.scale; }

  // Height below the anchor, in model units.
  float BaseAt(float u, float v) const {
    // One sample in the upper half stands for both sides. Draw calls this once before it puts any
    // sample, so a stacked part gets a single level base and does not climb on itself; its support
    // must come earlier in the part list.
    int x = static_cast<int>(SampleX(u)), y = static_cast<int>(SampleY(v));
    return field_.HeightAt(x, y) / unit_;
  }

  // Calls visit(x, y, u, v) for every sample whose (u, |v|) lies in the box.
  template <typename Visit>
  void ForBox(float u0, float u1, float v0, float v1, Visit visit) {
    // The range is widened by a sample or so against rounding, so visit also gets points just
    // outside the box and has to test the bounds itself.
    int x0 = std::max(0, static_cast<int>(std::floor(SampleX(u0))) - 1);
    int x1 = std::min(field_.width - 1, static_cast<int>(std::ceil(SampleX(u1))) + 1);
    v0 = std::max(v0, 0.0f);
    // Half 0 is the upper side, where v1 is the smaller row, and half 1 its mirror image below the
    // centre line.
    for (int half = 0; half < 2; ++half) {
      float ya = (p_.centreY + (half == 0 ? -v1 : v0) * p_.scale) * p_.supersample;
      float yb = (p_.centreY + (half == 0 ? -v0 : v1) * p_.scale) * p_.supersample;
      int y0 = std::max(0, static_cast<int>(std::floor(ya)) - 1);
      int y1 = std::min(field_.height - 1, static_cast<int>(std::ceil(yb)) + 1);
      // A second visit would be harmless to Put but would dig a groove decal twice as deep. With
      // the centre line at sample 20, the upper half ends at row 19 and the lower one starts at
      // row 20.
      if (half == 1 && v0 <= 0) {
        // The halves meet on the centre line; do not visit its rows twice.
        y0 = std::max(y0, static_cast<int>(std::ceil(p_.centreY * p_.supersample)));
      }
      if (half == 0 && v0 <= 0) {
        y1 = std::min(y1, static_cast<int>(std::ceil(p_.centreY * p_.supersample)) - 1);
      }
      for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x)
          visit(x, y, U(x), V(y));
      }
    }
  }

  // Keeps the tallest surface, so overlapping parts merge without sorting. On equal heights the
  // part drawn first stays, since the comparison is strict.
  void Put(int x, int y, float heightModel, const Part& part) {
    float h = heightModel * unit_;
    size_t at = size_t(y) * field_.width + x;
    if (h > field_.h[at]) {
      field_.h[at] = h;
      field_.material[at] = part.material;
      field_.tint[at] = static_cast<uint8_t>(part.tint);
    }
  }

  void Draw(const Part& part);

 private:
  Field& field_;
  ShipPlacement p_;
  float unit_;
};

// Needs non-empty lists of equal length with xs ascending. Outside the range the end values hold.
float Interpolate(const std::vector<float>& xs, const std::vector<float>& ys, float x) {
  if (x <= xs.front()) return ys.front();
  if (x >= xs.back()) return ys.back();
  size_t i = 1;
  // Stops at the first point not below x, so xs[i - 1] < x <= xs[i] and the division below cannot
  // be by zero, even with repeated points.
  while (xs[i] < x)
    ++i;
  // Smooth between the two points, with the neighbours' slopes (Catmull-Rom).
  float t = (x - xs[i - 1]) / (xs[i] - xs[i - 1]);
  // At either end the missing neighbour is replaced by the end point itself.
  float p0 = ys[i > 1 ? i - 2 : i - 1], p1 = ys[i - 1], p2 = ys[i],
        p3 = ys[i + 1 < ys.size() ? i + 1 : i];
  float t2 = t * t, t3 = t2 * t;
  float v = 0.5f * ((2 * p1) + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 +
                    (-p0 + 3 * p1 - 3 * p2 + p3) * t3);
  // The curve can dip below its points: for values 4, 0, 0, 4 the middle of the flat stretch gives
  // -0.5, which would be a negative width or height.
  return std::max(v, 0.0f);
}

// Distance to the nearest point of the segment. Clamping t makes points beyond an end measure to
// that end, which gives capsules their round caps; a segment of no length counts as a point.
float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
  float dx = bx - ax, dy = by - ay;
  float len2 = dx * dx + dy * dy;
  float t = len2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / len2, 0.0f, 1.0f) : 0;
  float ex = px - (ax + t * dx), ey = py - (ay + t * dy);
  return std::sqrt(ex * ex + ey * ey);
}

// Even-odd test: counts the edges crossed by a ray from the point towards larger u. The two
// comparisons with v differ only if vi and vj do, so level edges are skipped and never divide by
// zero.
bool InsidePolygon(const std::vector<std::pair<float, float>>& poly, float u, float v) {
  bool inside = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    auto [ui, vi] = poly[i];
    auto [uj, vj] = poly[j];
    if ((vi > v) != (vj > v) && u < (uj - ui) * (v - vi) / (vj - vi) + ui) inside = !inside;
  }
  return inside;
}

// Adds one part to the field. Each shape works out a model height per sample from (u, |v|) and
// leaves overlaps to Put.
void Rasterizer::Draw(const Part& part) {
  using Shape = Part::Shape;
  switch (part.shape) {
    case Shape::kBody: {
      float u0 = part.profileU.front(), u1 = part.profileU.back();
      float maxW = *std::max_element(part.profileWidth.begin(), part.profileWidth.end());
      float base = part.stacked ? BaseAt((u0 + u1) / 2, 0) : 0;
      ForBox(u0, u1, 0, maxW, [&](int x, int y, float u, float v) {
        if (u < u0 || u > u1) return;
        float w = Interpolate(part.profileU, part.profileWidth, u);
        // Beyond the half-width the outer pow would get a negative base and give no number, so
        // those samples leave first.
        if (w <= 0 || v >= w) return;
        float hh = Interpolate(part.profileU, part.profileHeight, u);
        // Section height as a share of the full height. At v/w = 0.6 exponent 2 gives 0.8 and
        // exponent 4 about 0.97, hence the boxier look.
        float s = std::pow(1 - std::pow(v / w, part.exponent), 1 / part.exponent);
        Put(x, y, base + hh * s, part);
      });
      break;
    }
    case Shape::kPlate: {
      float umin = 1e9f, umax = -1e9f, vmin = 1e9f, vmax = -1e9f, cu = 0, cv = 0;
      for (auto [u, v] : part.polygon) {
        umin = std::min(umin, u);
        umax = std::max(umax, u);
        vmin = std::min(vmin, v);
        vmax = std::max(vmax, v);
        cu += u;
        cv += v;
      }
      // The anchor is the mean of the corners, not the centre of area, so extra corners on one
      // side pull it that way.
      cu /= part.polygon.size();
      cv /= part.polygon.size();
      float base = part.stacked ? BaseAt(cu, cv) : 0;
      ForBox(umin, umax, vmin, vmax, [&](int x, int y, float u, float v) {
        if (!InsidePolygon(part.polygon, u, v)) return;
        float d = std::numeric_limits<float>::max();
        for (size_t i = 0, j = part.polygon.size() - 1; i < part.polygon.size(); j = i++) {
          auto [ui, vi] = part.polygon[i];
          auto [uj, vj] = part.polygon[j];
          // An edge on the centre line is where the two halves meet: no bevel there.
          if (vi <= 0.01f && vj <= 0.01f) continue;
          d = std::min(d, SegmentDistance(u, v, ui, vi, uj, vj));
        }
        // Rises in a straight line from the edge to full height over the bevel width: with height
        // 2 and bevel 1, a point 0.25 inside stands at 1.
        Put(x, y, base + part.height * std::min(1.0f, d / part.bevel), part);
      });
      break;
    }
    case Shape::kCapsule: {
      float r = part.radius;
      float base = part.stacked ? BaseAt((part.u0 + part.u1) / 2, part.v0) : 0;
      ForBox(part.u0 - r, part.u1 + r, part.v0 - r, part.v0 + r,
             [&](int x, int y, float u, float v) {
               float d = SegmentDistance(u, v, part.u0, part.v0, part.u1, part.v0);
               if (d >= r) return;
               // An elliptical section, as height need not equal the radius: at d = 0.6 r the
               // surface is at 0.8 of the height.
               Put(x, y, base + part.height * std::sqrt(1 - (d / r) * (d / r)), part);
             });
      break;
    }
    case Shape::kDome: {
      float r = part.radius;
      float base = part.stacked ? BaseAt(part.u0, part.v0) : 0;
      ForBox(part.u0 - r, part.u0 + r, part.v0 - r, part.v0 + r,
             [&](int x, int y, float u, float v) {
               float du = u - part.u0, dv = v - part.v0;
               float d = std::sqrt(du * du + dv * dv);
               if (d >= r) return;
               Put(x, y, base + part.height * std::sqrt(1 - (d / r) * (d / r)), part);
             });
      break;
    }
    case Shape::kBox: {
      float base = part.stacked ? BaseAt((part.u0 + part.u1) / 2, (part.v0 + part.v1) / 2) : 0;
      ForBox(part.u0, part.u1, part.v0, part.v1, [&](int x, int y, float u, float v) {
        if (u < part.u0 || u > part.u1 || v < part.v0 || v > part.v1) return;
        float d = std::min({u - part.u0, part.u1 - u, v - part.v0, part.v1 - v});
        // A box reaching the centre line meets its mirror image there. Leaving out the inner edge
        // keeps the roof flat; otherwise a bevelled trench would run along the middle.
        if (part.v0 <= 0) d = std::min({u - part.u0, part.u1 - u, part.v1 - v});
        Put(x, y, base + part.height * std::min(1.0f, d / part.bevel), part);
      });
      break;
    }
  }
}

// Base colour before lighting. RenderShip colours glass, glow and light itself and does not ask
// for them here; tints beyond the cargo list wrap round.
Color Albedo(const ShipColors& colors, Material m, int tint, float plateNoise) {
  switch (m) {
    case Material::kHull:
      return colors.hull * (1 + 0.07f * plateNoise);
    case Material::kPlating:
      return colors.plating * (1 + 0.05f * plateNoise);
    case Material::kAccent:
      return colors.accent;
    case Material::kDark:
      return colors.dark;
    case Material::kDeck:
      return colors.deck * (1 + 0.04f * plateNoise);
    case Material::kCargo:
      return colors.cargo.empty()
                 ? colors.hull
                 : colors.cargo[tint % colors.cargo.size()] * (1 + 0.05f * plateNoise);
    default:
      return colors.dark;
  }
}

// Blurs the height field (a box of `radius` samples, twice) for the occlusion term.
std::vector<float> Blurred(const Field& f, int radius) {
  // Each pass goes along rows from a to b, then down columns from b to a. A running sum adds the
  // entering sample and drops the leaving one, so the cost does not grow with the radius.
  std::vector<float> a(f.h.size()), b(f.h.size());
  for (size_t i = 0; i < a.size(); ++i)
    a[i] = std::max(f.h[i], 0.0f);
  for (int pass = 0; pass < 2; ++pass) {
    for (int y = 0; y < f.height; ++y) {
      float sum = 0;
      int count = 0;
      // Starting at -radius fills the window before the first output. Near the borders count
      // shrinks with it: with radius 2, sample 0 is the mean of samples 0 to 2.
      for (int x = -radius; x < f.width + radius; ++x) {
        if (x + radius < f.width) {
          sum += a[size_t(y) * f.width + x + radius];
          ++count;
        }
        if (x - radius - 1 >= 0) {
          sum -= a[size_t(y) * f.width + x - radius - 1];
          --count;
        }
        if (x >= 0 && x < f.width) b[size_t(y) * f.width + x] = sum / std::max(count, 1);
      }
    }
    for (int x = 0; x < f.width; ++x) {
      float sum = 0;
      int count = 0;
      for (int y = -radius; y < f.height + radius; ++y) {
        if (y + radius < f.height) {
          sum += b[size_t(y + radius) * f.width + x];
          ++count;
        }
        if (y - radius - 1 >= 0) {
          sum -= b[size_t(y - radius - 1) * f.width + x];
          --count;
        }
        if (y >= 0 && y < f.height) a[size_t(y) * f.width + x] = sum / std::max(count, 1);
      }
    }
  }
  return a;
}

}  // namespace

// Draws over target and leaves the background where the ship does not cover it. Results are not
// clamped here, and bright highlights or plumes can pass 1.
void RenderShip(const ShipModel& model, Image& target, const ShipPlacement& placement) {
  const int s = placement.supersample;
  // The height field is built in the ship's own frame (u to the right, the centre
  // line across the middle) and turned into the picture when it is sampled.
  const float marginPx = 4;
  // Same scale and supersampling, but the tail sits at the left margin and the centre line halfway
  // down. For length 60, half-span 10, scale 1 and 3 samples per pixel the field is 222 by 102
  // samples.
  ShipPlacement local = placement;
  local.tailX = marginPx;
  local.centreY = (model.halfSpan + 3) * placement.scale + marginPx;
  Field field;
  field.width = static_cast<int>(((model.length + 6) * placement.scale + 2 * marginPx) * s);
  field.height = static_cast<int>(2 * local.centreY * s);
  field.h.assign(size_t(field.width) * field.height, kNoSurface);
  field.material.assign(field.h.size(), Material::kNone);
  field.tint.assign(field.h.size(), 0);
  Rasterizer raster(field, local);
  for (const Part& part : model.parts)
    raster.Draw(part);
  // Screen directions of the ship's forward axis and of the field's downward axis.
  const float fx = std::cos(placement.angle), fy = -std::sin(placement.angle);
  const float downX = -fy, downY = fx;

  const float unit = placement.scale * s;
  // Plates: a grid along the hull whose seams are shallow grooves, each plate a
  // little lighter or darker than its neighbours.
  std::vector<float> plateNoise(field.h.size(), 0);
  const float spacing = model.panelSpacing;
  for (int y = 0; y < field.height; ++y) {
    for (int x = 0; x < field.width; ++x) {
      size_t at = size_t(y) * field.width + x;
      Material m = field.material[at];
      if (m != Material::kHull && m != Material::kPlating && m != Material::kDeck &&
          m != Material::kCargo) {
        continue;
      }
      float u = raster.U(x), v = raster.V(y);
      // Odd rows shift by half a plate, like brickwork. With spacing 6, the point u = 10, v = 5 is
      // in row 1, is shifted to 13 and falls in column 2. Since v has no sign, both sides get the
      // same plates.
      int row = static_cast<int>(std::floor(v / (spacing * 0.75f)));
      float shifted = u + (row % 2) * spacing * 0.5f;
      int column = static_cast<int>(std::floor(shifted / spacing));
      plateNoise[at] = HashNoise(column + 1000 * row, static_cast<int>(model.seed & 0xFFFF));
      // Done before the decals, so a decal limited to kHull passes over the plates changed here.
      if (m == Material::kHull && plateNoise[at] > 0.55f) field.material[at] = Material::kPlating;
      float fu = shifted / spacing - column;
      float fv = v / (spacing * 0.75f) - row;
      // Half a picture pixel as a fraction of a plate's length. Rows are only 0.75 as deep, and
      // the factor 1.3 below brings their seams to nearly the same width.
      float seam = 0.5f / (spacing * placement.scale);
      if (m != Material::kCargo && (fu < seam || fv < seam * 1.3f)) field.h[at] -= 0.18f * unit;
    }
  }
  // Decals apply in list order, and a painted one changes the material that later onlyOn lists
  // see. Grooves lower the height before shading, so light and shadow pick them out.
  for (const Decal& decal : model.decals) {
    raster.ForBox(decal.u0, decal.u1, decal.v0, decal.v1, [&](int x, int y, float u, float v) {
      if (u < decal.u0 || u > decal.u1 || v < decal.v0 || v > decal.v1) return;
      size_t at = size_t(y) * field.width + x;
      Material m = field.material[at];
      if (m == Material::kNone) return;
      if (!decal.onlyOn.empty() &&
          std::find(decal.onlyOn.begin(), decal.onlyOn.end(), m) == decal.onlyOn.end()) {
        return;
      }
      if (decal.kind == Decal::Kind::kPaint) field.material[at] = decal.material;
      if (decal.kind == Decal::Kind::kGroove) field.h[at] -= decal.depth * unit;
    });
  }

  Light light;
  {
    // Turns the light from screen axes into the field's axes, so it keeps its place on the screen
    // whatever the ship's angle. Both old values are saved because light.x is overwritten before
    // light.y is worked out.
    float lx = light.x, ly = light.y;
    light.x = lx * fx + ly * fy;
    light.y = lx * downX + ly * downY;
  }
  // The halfway vector between the light and a viewer straight above; its length hn is divided out
  // where the highlight is computed.
  const float hx = light.x, hy = light.y, hz = light.z + 1;
  const float hn = std::sqrt(hx * hx + hy * hy + hz * hz);
  const float lxy = std::sqrt(light.x * light.x + light.y * light.y);
  // Height a light ray gains per sample travelled, about 0.73 here. A sample 10 steps away must
  // stand some 7.8 higher, slack included, to cast a shadow.
  const float rise = light.z / lxy;
  // Shadows are followed for 14 model units at most, which bounds the work per sample.
  const int shadowSteps = static_cast<int>(14 * unit);
  std::vector<float> blurred = Blurred(field, std::max(2, static_cast<int>(1.5f * unit)));

  std::vector<Color> shaded(field.h.size());
  for (int y = 0; y < field.height; ++y) {
    for (int x = 0; x < field.width; ++x) {
      size_t at = size_t(y) * field.width + x;
      Material m = field.material[at];
      if (m == Material::kNone) continue;
      float h0 = field.h[at];
      // Slope from the neighbours on both sides. The normal can take z = 1 because heights are in
      // samples, like the distances.
      float dx = (field.HeightAt(x + 1, y) - field.HeightAt(x - 1, y)) * 0.5f;
      float dy = (field.HeightAt(x, y + 1) - field.HeightAt(x, y - 1)) * 0.5f;
      float nx = -dx, ny = -dy, nz = 1;
      float nl = std::sqrt(nx * nx + ny * ny + nz * nz);
      nx /= nl;
      ny /= nl;
      nz /= nl;
      bool shadow = false;
      for (int t = 1; t <= shadowSteps && !shadow; ++t) {
        int sx = static_cast<int>(x + 0.5f + light.x / lxy * t);
        int sy = static_cast<int>(y + 0.5f + light.y / lxy * t);
        if (sx < 0 || sy < 0 || sx >= field.width || sy >= field.height) break;
        // The extra half sample keeps rounding on a sloping surface from making it shade itself.
        if (field.h[size_t(sy) * field.width + sx] > h0 + rise * t + 0.5f) shadow = true;
      }
      // Darkens samples lying below their blurred surroundings: one model unit lower gives 0.6,
      // and the floor is 0.45. Higher samples are not brightened.
      float occlusion = std::clamp(1 - (blurred[at] - h0) / (2.5f * unit), 0.45f, 1.0f);
      float diffuse = std::max(0.0f, nx * light.x + ny * light.y + nz * light.z);
      // The lower exponent gives dark machinery a broader highlight than other surfaces.
      float specular = std::pow(std::max(0.0f, (nx * hx + ny * hy + nz * hz) / hn),
                                m == Material::kDark ? 12.0f : 28.0f);
      if (shadow) {
        diffuse *= 0.22f;
        specular = 0;
      }
      Color c;
      if (m == Material::kGlass) {
        c = model.colors.glass * (0.7f + 0.5f * diffuse) + Color{1, 1, 1} * (specular * 0.6f);
      } else if (m == Material::kGlow) {
        c = model.colors.glow;
      } else if (m == Material::kLight) {
        c = model.colors.light;
      } else {
        Color albedo = Albedo(model.colors, m, field.tint[at], plateNoise[at]);
        float ambient = 0.13f + 0.07f * nz;
        float ks = m == Material::kDeck ? 0.12f : (m == Material::kDark ? 0.22f : 0.38f);
        c = albedo * ((ambient + 1.0f * diffuse) * occlusion) +
            Color{1.0f, 0.97f, 0.92f} * (specular * ks);
      }
      shaded[at] = c;
    }
  }
  // Average the samples of each pixel over the background.
  for (int py = 0; py < target.height; ++py) {
    for (int px = 0; px < target.width; ++px) {
      Color sum{};
      int covered = 0;
      for (int sy = 0; sy < s; ++sy) {
        for (int sx = 0; sx < s; ++sx) {
          float dx = px + (sx + 0.5f) / s - placement.tailX;
          float dy = py + (sy + 0.5f) / s - placement.centreY;
          // Goes backwards from each picture sample to the field, by projecting its offset from
          // the tail onto the ship's two axes, so the rotation leaves no holes.
          int x = static_cast<int>((local.tailX + dx * fx + dy * fy) * s);
          int y = static_cast<int>((local.centreY + dx * downX + dy * downY) * s);
          if (x < 0 || y < 0 || x >= field.width || y >= field.height) continue;
          size_t at = size_t(y) * field.width + x;
          if (field.material[at] == Material::kNone) continue;
          sum += shaded[at];
          ++covered;
        }
      }
      if (covered == 0) continue;
      Color& out = target.at(px, py);
      // sum holds covered samples only and is divided by all of them, so it is already weighted:
      // with 5 of 9 covered, 4/9 of the background remains.
      out = out * (1 - covered / float(s * s)) + sum * (1.0f / (s * s));
    }
  }
  // Plumes behind the nozzles.
  for (const Exhaust& e : model.exhausts) {
    for (int side = -1; side <= 1; side += 2) {
      // A nozzle on the centre line is its own mirror image; drawing it twice would double its
      // brightness.
      if (e.v == 0 && side == 1) continue;
      float along = e.u * placement.scale, across = side * e.v * placement.scale;
      float nozzleX = placement.tailX + along * fx + across * downX;
      float nozzleY = placement.centreY + along * fy + across * downY;
      float r = e.radius * placement.scale;
      float len = e.length * placement.scale;
      // The square round the nozzle holds the plume at any angle. Three lengths back the
      // brightness has fallen to about 5 percent, so little is cut off.
      float reach = len * 3 + r * 2;
      int x0 = static_cast<int>(nozzleX - reach) - 1, x1 = static_cast<int>(nozzleX + reach) + 1;
      int y0 = static_cast<int>(nozzleY - reach) - 1, y1 = static_cast<int>(nozzleY + reach) + 1;
      for (int y = std::max(0, y0); y <= std::min(target.height - 1, y1); ++y) {
        for (int x = std::max(0, x0); x <= std::min(target.width - 1, x1); ++x) {
          float dx = x + 0.5f - nozzleX, dy = y + 0.5f - nozzleY;
          float behind = -(dx * fx + dy * fy);
          if (behind < -0.3f) continue;
          // This side hides the loop's variable: it is the distance from the plume's axis in plume
          // widths. The width grows from 0.8 of the radius at the nozzle to 1.05 one length behind
          // it. Radius and length are divisors and must not be zero.
          float side = std::fabs(dx * downX + dy * downY) / (r * (0.8f + 0.25f * behind / len));
          float intensity = std::exp(-side * side) * std::exp(-std::max(0.0f, behind) / len);
          // Half white at the nozzle, fading to the plain glow colour well before the plume itself
          // fades.
          Color core =
              Mix(model.colors.glow, Color{1, 1, 1}, 0.5f * std::exp(-behind / (len * 0.3f)));
          target.at(x, y) += core * (intensity * 0.9f);
        }
      }
    }
  }
}

}  // namespace hullcat::art
