/*
 * Builds a ship model, as lists of parts, decals and exhausts, from a hull's figures. DesignShip
 * hands an empty model to a Designer, whose Build picks colours, then size, then one of four
 * layouts by role; the layouts share helpers for engines, turrets, boxes and small details. Along
 * the ship, u runs from the tail near 0 to the nose near L_, and v runs outwards from the centre
 * line. Random choices come from one generator seeded by the hull, so a draw added, removed or
 * moved changes whatever is drawn after it.
 */
#include "art/ship_designer.h"

#include <algorithm>
#include <cmath>

#include "art/random.h"

namespace hullcat::art {

namespace {

struct Scheme {
  Color hull, accent, glow;
};

// Hull colours a fleet might wear, each with a contrasting accent and an engine glow.
const Scheme kSchemes[] = {
    {Rgb8(150, 160, 176), Rgb8(190, 50, 40), Rgb8(110, 170, 255)},   // steel, red
    {Rgb8(212, 206, 190), Rgb8(40, 80, 170), Rgb8(120, 220, 255)},   // ivory, blue
    {Rgb8(112, 128, 84), Rgb8(200, 170, 100), Rgb8(255, 160, 60)},   // olive, sand
    {Rgb8(184, 156, 112), Rgb8(110, 60, 40), Rgb8(255, 150, 50)},    // sand, brown
    {Rgb8(96, 102, 112), Rgb8(230, 190, 40), Rgb8(255, 90, 60)},     // gunmetal, yellow
    {Rgb8(70, 140, 150), Rgb8(230, 230, 220), Rgb8(110, 240, 230)},  // teal, white
    {Rgb8(160, 84, 60), Rgb8(60, 50, 50), Rgb8(255, 200, 80)},       // rust, black
    {Rgb8(120, 96, 160), Rgb8(220, 180, 80), Rgb8(230, 120, 255)},   // violet, gold
    {Rgb8(176, 140, 70), Rgb8(130, 40, 40), Rgb8(255, 170, 70)},     // bronze, crimson
    {Rgb8(150, 170, 150), Rgb8(230, 120, 40), Rgb8(140, 255, 150)},  // sage, orange
    {Rgb8(170, 60, 60), Rgb8(40, 40, 44), Rgb8(255, 140, 60)},       // crimson, black
    {Rgb8(196, 200, 210), Rgb8(40, 170, 200), Rgb8(100, 180, 255)},  // silver, cyan
    {Rgb8(80, 96, 140), Rgb8(220, 220, 230), Rgb8(120, 160, 255)},   // navy, white
    {Rgb8(140, 120, 100), Rgb8(80, 140, 90), Rgb8(200, 255, 120)},   // taupe, green
};

const Color kCargoColors[] = {Rgb8(200, 110, 40), Rgb8(60, 110, 170), Rgb8(90, 140, 80),
                              Rgb8(170, 60, 50),  Rgb8(200, 180, 80), Rgb8(200, 200, 195),
                              Rgb8(120, 120, 130)};

// Holds references to the hull and the model, so both must outlive it. t_, L_, W_ and H_ stay 0
// until ChooseSize has run, and the layouts and their helpers scale by them.
class Designer {
 public:
  Designer(const HullTraits& hull, ShipModel& model)
      : hull_(hull), m_(model), r_(SeedOf(hull)), role_(RoleOf(hull)) {}

  void Build();

 private:
  void ChooseColors();
  void ChooseSize();
  Part Body(float u0, float u1, float width, float height, float noseWidth, float tailWidth,
            float exponent, Material material = Material::kHull);
  void Warship();
  void Carrier();
  void Freighter();
  void Utility();
  void Engines(float tailU, float spreadV, float radius, float reach, bool onCenter);
  void Turrets(int count, float u0, float u1, float v, float radius);
  void Greebles(int count, float u0, float u1, float maxV);
  void Stripe(float u, float width);
  void Lights(float u, float v);
  void Box(float u0, float u1, float v0, float v1, float height, Material m, bool stacked,
           float bevel = 0.6f);
  void Paint(float u0, float u1, float v0, float v1, Material m, std::vector<Material> on = {});
  void Groove(float u0, float u1, float v0, float v1, float depth);

  const HullTraits& hull_;
  ShipModel& m_;
  Random r_;
  ShipRole role_;
  float t_ = 0;  // size class
  float L_ = 0;  // length
  float W_ = 0;  // half-width of the main hull
  float H_ = 0;  // height of the main hull
};

void Designer::ChooseColors() {
  const int schemes = sizeof kSchemes / sizeof kSchemes[0];
  Scheme s = kSchemes[r_.Int(0, schemes - 1)];
  // A little variation so that ships of one scheme still differ.
  float shade = r_.Uniform(0.9f, 1.08f);
  m_.colors.hull = Clamped(s.hull * shade);
  m_.colors.plating = Clamped(Mix(s.hull, Color{0.5f, 0.52f, 0.56f}, 0.35f) * (shade * 0.92f));
  m_.colors.accent = s.accent;
  m_.colors.dark = Mix(s.hull * 0.3f, Color{0.16f, 0.17f, 0.2f}, 0.6f);
  m_.colors.deck = Mix(s.hull * 0.5f, Color{0.25f, 0.26f, 0.28f}, 0.5f);
  m_.colors.glass = Mix(s.glow, Color{0.7f, 0.9f, 1.0f}, 0.6f);
  m_.colors.glow = s.glow;
  m_.colors.light = Color{1.0f, 0.95f, 0.75f};
  const int cargo = sizeof kCargoColors / sizeof kCargoColors[0];
  int first = r_.Int(0, cargo - 1);
  for (int i = 0; i < 3; ++i)
    m_.colors.cargo.push_back(kCargoColors[(first + i * 2) % cargo]);
}

void Designer::ChooseSize() {
  t_ = SizeClass(hull_.mass);
  // From about 46 for the smallest class to 112 for the largest, give or take 2. W_ and H_ below
  // derive from it in turn, so the order of these lines matters.
  L_ = 46 + 66 * std::pow(t_, 0.9f) + r_.Uniform(-2, 2);
  float widthFactor = 0.10f + 0.07f * t_;
  if (role_ == ShipRole::kCarrier) widthFactor *= 1.35f;
  if (role_ == ShipRole::kFreighter) widthFactor *= 0.95f;
  W_ = L_ * widthFactor * r_.Uniform(0.85f, 1.15f);
  H_ = W_ * r_.Uniform(0.55f, 0.75f);
  m_.length = L_;
  // One twelfth of the length holds between lengths 48 and 96; shorter and longer ships get the
  // limits 4 and 8.
  m_.panelSpacing = std::clamp(L_ / 12, 4.0f, 8.0f);
}

// Describes a body by its width and height at stations along u. The part is returned and not added
// to the model, so that a caller can still change it or read its profile. noseWidth and tailWidth
// are fractions of `width`.
Part Designer::Body(float u0, float u1, float width, float height, float noseWidth, float tailWidth,
                    float exponent, Material material) {
  Part p;
  p.shape = Part::Shape::kBody;
  p.material = material;
  p.exponent = exponent;
  float len = u1 - u0;
  // The stations lie closer together towards the nose, where the outline changes fastest.
  const float at[] = {0, 0.12f, 0.3f, 0.5f, 0.68f, 0.82f, 0.93f, 1.0f};
  float mid = r_.Uniform(0.85f, 1.0f);
  float fore = r_.Uniform(0.7f, 0.95f);
  // The full width is reached at the middle station. The std::max calls keep the bow from becoming
  // narrower than a blunt nose asks for, and the hull from pinching in just ahead of a wide tail.
  const float widths[] = {
      tailWidth,
      r_.Uniform(std::max(tailWidth, 0.7f), 1.0f),
      mid,
      1.0f,
      fore,
      std::max(noseWidth, fore * r_.Uniform(0.55f, 0.8f)),
      std::max(noseWidth, fore * r_.Uniform(0.25f, 0.5f)) * 0.9f + noseWidth * 0.1f,
      noseWidth};
  const float heights[] = {0.75f, 0.9f, 1.0f, 1.0f, 0.95f, 0.8f, 0.55f, 0.25f};
  for (int i = 0; i < 8; ++i) {
    p.profileU.push_back(u0 + at[i] * len);
    p.profileWidth.push_back(widths[i] * width);
    p.profileHeight.push_back(heights[i] * height);
  }
  // Close the nose.
  p.profileU.push_back(u1 + 0.6f);
  // This extra station makes profileU end at u1 + 0.6, which Warship relies on when it places the
  // bridge.
  p.profileWidth.push_back(0);
  p.profileHeight.push_back(0.1f * height);
  return p;
}

void Designer::Box(float u0, float u1, float v0, float v1, float height, Material m, bool stacked,
                   float bevel) {
  Part p;
  p.shape = Part::Shape::kBox;
  p.material = m;
  p.stacked = stacked;
  p.u0 = u0;
  p.u1 = u1;
  p.v0 = v0;
  p.v1 = v1;
  p.height = height;
  p.bevel = bevel;
  m_.parts.push_back(p);
}

void Designer::Paint(float u0, float u1, float v0, float v1, Material m, std::vector<Material> on) {
  Decal d;
  d.kind = Decal::Kind::kPaint;
  d.material = m;
  d.u0 = u0;
  d.u1 = u1;
  d.v0 = v0;
  d.v1 = v1;
  d.onlyOn = std::move(on);
  m_.decals.push_back(d);
}

void Designer::Groove(float u0, float u1, float v0, float v1, float depth) {
  Decal d;
  d.kind = Decal::Kind::kGroove;
  d.u0 = u0;
  d.u1 = u1;
  d.v0 = v0;
  d.v1 = v1;
  d.depth = depth;
  m_.decals.push_back(d);
}

// The v limit of 1000 lies far beyond the widest ship, so the stripe crosses the whole hull
// whatever its width.
void Designer::Stripe(float u, float width) {
  Paint(u, u + width, 0, 1e3f, Material::kAccent, {Material::kHull, Material::kPlating});
}

void Designer::Lights(float u, float v) {
  Paint(u - 0.45f, u + 0.45f, v - 0.45f, v + 0.45f, Material::kLight);
}

// Spreads the nacelles over mirrored pairs and the centre line. Five engines give two pairs and a
// centre one, eight give three pairs, and a count of 0 is treated as 1. With onCenter set, the
// centre nacelle comes on top of the pairs even for an even count.
void Designer::Engines(float tailU, float spreadV, float radius, float reach, bool onCenter) {
  int engines = std::clamp(hull_.engines, 1, 8);
  int pairs = std::min(engines / 2, 3);
  bool center = onCenter || (engines % 2) == 1 || pairs == 0;
  // Adds the nacelle together with its paint and its exhaust. Away from the centre line one call
  // stands for two engines.
  auto nacelle = [&](float v, float r) {
    Part p;
    p.shape = Part::Shape::kCapsule;
    p.material = Material::kDark;
    p.u0 = tailU + r * 0.3f;
    p.u1 = tailU + reach;
    p.v0 = v;
    p.radius = r;
    p.height = r * 0.9f;
    m_.parts.push_back(p);
    // A band of hull colour around the nacelle, and the glowing nozzle.
    Paint(p.u0 + reach * 0.35f, p.u0 + reach * 0.6f, std::max(0.0f, v - r), v + r, Material::kHull,
          {Material::kDark});
    Paint(p.u0 - r, p.u0 + 0.5f, std::max(0.0f, v - r * 0.55f), v + r * 0.55f, Material::kGlow,
          {Material::kDark});
    // The last value grows from 3 to 8 with the size class.
    m_.exhausts.push_back({p.u0 - r * 0.3f, v, r * 0.75f, 3 + 5 * t_});
  };
  for (int i = 0; i < pairs; ++i) {
    // Three pairs sit at 0.55, 0.775 and 1 times spreadV. A single pair takes the full spread,
    // which also avoids dividing by zero.
    float v = spreadV * (pairs == 1 ? 1.0f : 0.55f + 0.45f * i / (pairs - 1));
    // Each pair further out is smaller: 1, 0.88 and 0.76 times the radius.
    nacelle(v, radius * (1 - 0.12f * i));
  }
  // An engine on its own is drawn larger, as it has no pairs beside it.
  if (center) nacelle(0, radius * (pairs == 0 ? 1.25f : 0.95f));
}

// One turret off the centre line stands for two, so seven make three pairs and a single one ahead
// of them on the centre line. Counts above 10 are cut to 10.
void Designer::Turrets(int count, float u0, float u1, float v, float radius) {
  count = std::clamp(count, 0, 10);
  int pairs = count / 2;
  auto turret = [&](float u, float tv) {
    Part dome;
    dome.shape = Part::Shape::kDome;
    dome.material = Material::kPlating;
    dome.stacked = true;
    dome.u0 = u;
    dome.v0 = tv;
    dome.radius = radius;
    dome.height = radius * 0.8f;
    m_.parts.push_back(dome);
    Part barrel;
    barrel.shape = Part::Shape::kBox;
    barrel.material = Material::kDark;
    barrel.stacked = true;
    barrel.u0 = u;
    barrel.u1 = u + radius * 2.6f;
    // On the centre line the barrel would start at a negative v; it is cut at 0, since the other
    // half comes from mirroring.
    barrel.v0 = std::max(0.0f, tv - radius * 0.28f);
    barrel.v1 = tv + radius * 0.28f;
    barrel.height = radius * 0.5f;
    barrel.bevel = radius * 0.2f;
    m_.parts.push_back(barrel);
  };
  for (int i = 0; i < pairs; ++i) {
    // Three pairs between 30 and 62 stand at 30, 46 and 62. A single pair goes to the middle, as
    // the general formula would divide by zero.
    float u = pairs == 1 ? (u0 + u1) / 2 : u0 + (u1 - u0) * i / (pairs - 1);
    turret(u, v);
  }
  if (count % 2 == 1) turret(u1 + radius * 1.5f, 0);
}

// Scatters small boxes over a region. u1 and maxV limit the corner where a box starts, so a box
// can reach a little beyond them.
void Designer::Greebles(int count, float u0, float u1, float maxV) {
  for (int i = 0; i < count; ++i) {
    float u = r_.Uniform(u0, u1), v = r_.Uniform(0.2f, maxV);
    float size = r_.Uniform(0.8f, 1.8f + 1.5f * t_);
    Box(u, u + size * r_.Uniform(0.8f, 1.6f), v, v + size * r_.Uniform(0.5f, 1.0f),
        r_.Uniform(0.3f, 0.9f), r_.Chance(0.5f) ? Material::kDark : Material::kPlating, true, 0.3f);
  }
}

void Designer::Warship() {
  // One warship in four gets a blunt nose, the others a nearly pointed one.
  float nose = r_.Chance(0.25f) ? r_.Uniform(0.25f, 0.4f) : r_.Uniform(0.0f, 0.12f);
  // The draw stands before the size test, so it is used up on small hulls too and the later draws
  // do not depend on the test.
  bool forked = r_.Chance(0.18f) && t_ > 0.25f;
  // A forked hull ends early, so that the prongs stand out in front of it.
  float bodyEnd = forked ? L_ * 0.82f : L_;
  float exponent = 2.0f + 2.6f * t_ + r_.Uniform(0, 0.8f);
  m_.parts.push_back(Body(0, bodyEnd, W_, H_, nose, r_.Uniform(0.55f, 0.85f), exponent));
  if (forked) {
    {
      const float side = 0.62f;
      Part prong;
      prong.shape = Part::Shape::kCapsule;
      prong.material = Material::kHull;
      prong.u0 = L_ * 0.55f;
      prong.u1 = L_ - W_ * 0.3f;
      prong.v0 = W_ * side;
      prong.radius = W_ * 0.34f;
      prong.height = H_ * 0.75f;
      m_.parts.push_back(prong);
      Paint(L_ - W_ * 0.3f, L_ + W_, 0, W_, Material::kAccent, {Material::kHull});
    }
  }
  // Wings: swept, delta, forward-swept or straight sponsons, sometimes with a
  // second, smaller pair near the nose.
  int style = r_.Int(0, 3);
  // The upper factor falls from 2.8 to 2.3 as ships grow, and the limit of 42 holds the largest
  // spans down.
  float span = std::min(W_ * r_.Uniform(1.7f, 2.8f - 0.5f * t_), 42.0f);
  float rootBack = L_ * r_.Uniform(0.05f, 0.22f);
  float rootFront = rootBack + L_ * r_.Uniform(0.28f, 0.45f);
  float sweep = L_ * r_.Uniform(0.1f, 0.3f);
  float tipChord = (rootFront - rootBack) * r_.Uniform(0.2f, 0.5f);
  if (style == 1) {  // delta
    rootBack = L_ * r_.Uniform(0.0f, 0.08f);
    rootFront = L_ * r_.Uniform(0.55f, 0.7f);
    // Puts the front of the tip 6% of the length ahead of the root's rear edge, since tipFront is
    // rootFront - sweep.
    sweep = rootFront - rootBack - L_ * 0.06f;
    tipChord = L_ * r_.Uniform(0.04f, 0.1f);
  } else if (style == 2) {  // forward-swept
    // A negative sweep moves the tip forward: with rootFront at 40 and a sweep of -10 the tip
    // front lies at 50.
    sweep = -L_ * r_.Uniform(0.08f, 0.18f);
  } else if (style == 3) {  // straight sponsons
    sweep = L_ * r_.Uniform(-0.02f, 0.05f);
    tipChord = (rootFront - rootBack) * r_.Uniform(0.7f, 0.95f);
    span = std::min(span, W_ * 2.0f);
  }
  bool wings = r_.Chance(0.92f);
  Part wing;
  if (wings) {
    wing.shape = Part::Shape::kPlate;
    wing.material = Material::kHull;
    wing.height = H_ * r_.Uniform(0.3f, 0.45f);
    wing.bevel = std::max(0.8f, W_ * 0.15f);
    float tipFront = rootFront - sweep;
    // The corners run from the rear of the root to its front, then out to the tip and back. The
    // root lies on the centre line, so the hull covers the inner part of the wing.
    wing.polygon = {{rootBack, 0}, {rootFront, 0}, {tipFront, span}, {tipFront - tipChord, span}};
    m_.parts.push_back(wing);
    // Accent wing tips and running lights.
    Paint(-1e3f, 1e3f, span - std::max(1.2f, span * 0.12f), span, Material::kAccent,
          {Material::kHull, Material::kPlating});
    Lights(tipFront - tipChord * 0.5f, span - 0.6f);
    if (r_.Chance(0.45f)) {
      // Copying the wing carries over its shape, material and bevel; the outline and the height
      // are replaced.
      Part canard = wing;
      float cb = L_ * r_.Uniform(0.6f, 0.7f), cf = cb + L_ * 0.1f;
      float cs = W_ * r_.Uniform(1.2f, 1.7f);
      canard.polygon = {{cb, 0}, {cf, 0}, {cf - L_ * 0.06f, cs}, {cb - L_ * 0.02f, cs}};
      canard.height = wing.height * 0.8f;
      m_.parts.push_back(canard);
    }
  }
  // Superstructure and bridge.
  Part deck =
      Body(L_ * r_.Uniform(0.1f, 0.2f), L_ * r_.Uniform(0.62f, 0.78f), W_ * r_.Uniform(0.42f, 0.6f),
           H_ * r_.Uniform(0.3f, 0.5f), 0.2f, 0.8f, 3.0f, Material::kPlating);
  deck.stacked = true;
  m_.parts.push_back(deck);
  // The deck's profile ends 0.6 beyond its nose, so the bridge, 8% of the length long, ends 6%
  // behind that point.
  float bridgeU = deck.profileU.back() - L_ * 0.14f;
  float bridgeW = W_ * r_.Uniform(0.22f, 0.32f);
  Box(bridgeU, bridgeU + L_ * 0.08f, 0, bridgeW, H_ * 0.3f, Material::kHull, true, 0.5f);
  // The window covers the foremost 1.5% of the ship's length on the bridge.
  Paint(bridgeU + L_ * 0.065f, bridgeU + L_ * 0.08f, 0, bridgeW * 0.8f, Material::kGlass);
  if (r_.Chance(0.7f)) Stripe(L_ * r_.Uniform(0.72f, 0.8f), std::max(1.0f, L_ * 0.025f));
  if (r_.Chance(0.4f)) Stripe(L_ * r_.Uniform(0.2f, 0.3f), std::max(1.0f, L_ * 0.02f));
  Greebles(static_cast<int>(4 + 18 * t_), L_ * 0.1f, L_ * 0.75f, W_ * 0.8f);
  // Weapons: turrets along the superstructure, launcher pods along the bow.
  float turretR = std::clamp(W_ * 0.16f, 1.1f, 3.2f);
  Turrets(hull_.beams, L_ * 0.3f, L_ * 0.62f, W_ * r_.Uniform(0.5f, 0.7f), turretR);
  if (hull_.launchers > 0) {
    // One pod per four launchers, rounded up: 4 give one, 5 give two, and from 9 on it stays at
    // three.
    int pods = std::clamp((hull_.launchers + 3) / 4, 1, 3);
    for (int i = 0; i < pods; ++i) {
      Part pod;
      pod.shape = Part::Shape::kCapsule;
      pod.material = Material::kPlating;
      float r = std::clamp(W_ * 0.16f, 0.9f, 2.6f);
      pod.radius = r;
      pod.height = r * 0.9f;
      // The first pod moves to the wing tip if there is a wing; it reaches one radius past the tip
      // chord at both ends and is raised by the wing's height. Further pods, or all of them
      // without wings, sit beside the hull, each further out and further forward.
      if (wings && i == 0) {
        // Launchers at the wing tips.
        float tipFront = rootFront - sweep;
        pod.u0 = tipFront - tipChord - r;
        pod.u1 = tipFront + r;
        pod.v0 = span;
        pod.height += wing.height;
      } else {
        pod.u0 = L_ * (0.45f + 0.08f * i);
        pod.u1 = L_ * (0.72f + 0.04f * i);
        pod.v0 = W_ * (0.95f + 0.25f * i);
      }
      m_.parts.push_back(pod);
      Paint(pod.u1 - 0.3f, pod.u1 + r, pod.v0 - r * 0.5f, pod.v0 + r * 0.5f, Material::kDark,
            {Material::kPlating});
    }
  }
  // About half of the winged ships carry the engines out on the wings, no further than 1.6
  // half-widths. Without wings the chance is not drawn at all.
  float engineV = wings && r_.Chance(0.5f) ? std::min(span * 0.55f, W_ * 1.6f) : W_ * 0.6f;
  Engines(-1.5f, engineV, std::clamp(W_ * 0.3f, 1.3f, 5.0f), L_ * r_.Uniform(0.18f, 0.3f), false);
  m_.halfSpan = std::max(span, W_);
}

void Designer::Carrier() {
  // Drawn before the choice between one and two hulls, so a twin-hulled carrier uses up this draw
  // without needing the value.
  float exponent = 3.5f + r_.Uniform(0, 1.5f);
  // Some carriers ride on two hulls joined by the deck, others on one broad hull.
  bool twin = r_.Chance(0.35f);
  if (twin) {
    // A hull off the centre line is mirrored into a pair.
    Part hull;
    hull.shape = Part::Shape::kCapsule;
    hull.material = Material::kHull;
    hull.u0 = W_ * 0.4f;
    hull.u1 = L_ * r_.Uniform(0.85f, 1.0f) - W_ * 0.4f;
    // With a radius of 0.45 W_ each hull reaches from 0.1 W_ to W_, which leaves a narrow gap
    // along the centre line for the body below to bridge.
    hull.v0 = W_ * 0.55f;
    hull.radius = W_ * 0.45f;
    hull.height = H_ * 0.8f;
    m_.parts.push_back(hull);
    m_.parts.push_back(
        Body(L_ * 0.05f, L_ * 0.8f, W_ * 0.5f, H_ * 0.6f, 0.6f, 0.8f, 3.0f, Material::kPlating));
  } else {
    m_.parts.push_back(
        Body(0, L_, W_, H_ * 0.85f, r_.Uniform(0.15f, 0.55f), r_.Uniform(0.7f, 0.9f), exponent));
  }
  // Side hangar pods on the heavier carriers.
  if (!twin && t_ > 0.45f && r_.Chance(0.6f)) {
    Part pod;
    pod.shape = Part::Shape::kCapsule;
    pod.material = Material::kPlating;
    pod.u0 = L_ * r_.Uniform(0.12f, 0.25f);
    pod.u1 = L_ * r_.Uniform(0.6f, 0.75f);
    // The pod spans 0.7 to 1.4 W_; its outer edge is the halfSpan set at the end.
    pod.v0 = W_ * 1.05f;
    pod.radius = W_ * 0.35f;
    pod.height = H_ * 0.6f;
    m_.parts.push_back(pod);
  }
  // The flight deck, angled at the bow.
  float deckW = W_ * r_.Uniform(0.7f, 0.85f);
  float d0 = L_ * 0.08f, d1 = L_ * r_.Uniform(0.9f, 0.98f);
  Part deck;
  deck.shape = Part::Shape::kPlate;
  deck.material = Material::kDeck;
  deck.stacked = true;
  deck.height = H_ * 0.18f;
  deck.bevel = 0.7f;
  float bowCut = L_ * r_.Uniform(0.02f, 0.2f), sternCut = L_ * r_.Uniform(0.0f, 0.08f);
  // bowCut and sternCut pull the outer corners in, which slants the deck's front and rear edges.
  deck.polygon = {{d0, 0}, {d1, 0}, {d1 - bowCut, deckW}, {d0 + sternCut, deckW}};
  m_.parts.push_back(deck);
  // Markings: a dashed centre line and edge lines.
  for (float u = d0 + 3; u < d1 - 4; u += 4.5f) {
    Paint(u, u + 2.2f, 0, 0.45f, Material::kLight, {Material::kDeck});
  }
  Paint(d0 + 2, d1 - bowCut - 2, deckW - 1.3f, deckW - 0.7f, Material::kAccent, {Material::kDeck});
  // Hangar openings along the deck.
  int hangars = std::clamp((hull_.bays + 1) / 2, 1, 5);
  float hu0 = L_ * 0.25f, hu1 = L_ * 0.7f;
  float step = (hu1 - hu0) / hangars;
  for (int i = 0; i < hangars; ++i) {
    float u = hu0 + step * i;
    // Each opening takes 60% of its step and leaves the rest as deck between neighbours. The
    // groove below uses the same rectangle, so the two must change together.
    Paint(u, u + step * 0.6f, deckW * 0.35f, deckW * 0.65f, Material::kDark, {Material::kDeck});
    Groove(u, u + step * 0.6f, deckW * 0.35f, deckW * 0.65f, 0.3f);
  }
  // The island: a tower on each side of the deck.
  float iu = L_ * r_.Uniform(0.55f, 0.68f);
  Box(iu, iu + L_ * 0.1f, deckW * 0.72f, deckW * 0.98f, H_ * 0.45f, Material::kHull, true, 0.5f);
  Paint(iu + L_ * 0.085f, iu + L_ * 0.1f, deckW * 0.72f, deckW, Material::kGlass);
  Stripe(L_ * 0.93f, std::max(1.0f, L_ * 0.02f));
  float turretR = std::clamp(W_ * 0.12f, 1.1f, 2.8f);
  // The turrets stand at 0.9 W_, beyond the deck edge, which is at most 0.85 W_.
  if (hull_.beams > 0) Turrets(hull_.beams, L_ * 0.15f, L_ * 0.45f, W_ * 0.9f, turretR);
  Engines(-1.5f, W_ * 0.55f, std::clamp(W_ * 0.26f, 1.3f, 5.0f), L_ * 0.18f, false);
  m_.halfSpan = W_ * 1.4f;
}

void Designer::Freighter() {
  float spineW = W_ * r_.Uniform(0.22f, 0.32f);
  float moduleStart = L_ * r_.Uniform(0.72f, 0.8f);
  // The spine runs 2 past moduleStart and the module begins 4% of the length before it, so the two
  // overlap and no gap opens between them.
  Part spine = Body(0, moduleStart + 2, spineW, H_ * 0.5f, 0.8f, 1.0f, 2.0f, Material::kDark);
  m_.parts.push_back(spine);
  // Command module at the front.
  Part module = Body(moduleStart - L_ * 0.04f, L_, W_ * r_.Uniform(0.5f, 0.7f), H_ * 0.85f,
                     r_.Uniform(0.2f, 0.5f), 0.8f, 2.5f);
  m_.parts.push_back(module);
  Paint(L_ - L_ * 0.07f, L_ - L_ * 0.04f, 0, W_ * 0.35f, Material::kGlass,
        {Material::kHull, Material::kPlating});
  Stripe(moduleStart + L_ * 0.03f, std::max(1.0f, L_ * 0.025f));
  // Cargo: rows of containers or tanks along the spine.
  int rows = std::clamp(2 + hull_.cargo / 120 + r_.Int(0, 1), 2, 7);
  int columns = t_ > 0.5f ? 2 : 1;
  bool tanks = r_.Chance(0.35f);
  float c0 = L_ * 0.13f, c1 = moduleStart - L_ * 0.02f;
  float pitch = (c1 - c0) / rows;
  float podW = W_ * (columns == 2 ? 0.5f : 0.8f);
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < columns; ++col) {
      // Trimming 0.4 at both ends leaves a gap of 0.8 between rows.
      float u0 = c0 + pitch * row + 0.4f, u1 = c0 + pitch * (row + 1) - 0.4f;
      // The inner column starts within the spine's half-width, so the pods touch the spine rather
      // than float beside it.
      float v0 = spineW * 0.3f + col * (podW + 0.3f);
      int tint = r_.Int(0, 2);
      if (tanks) {
        Part tank;
        tank.shape = Part::Shape::kCapsule;
        tank.material = Material::kCargo;
        tank.tint = tint;
        tank.radius = podW * 0.5f;
        // The ends are drawn in by one radius, to leave room for the capsule's round caps within
        // the row.
        tank.u0 = u0 + tank.radius;
        tank.u1 = u1 - tank.radius;
        tank.v0 = v0 + podW * 0.5f;
        tank.height = H_ * 0.8f;
        m_.parts.push_back(tank);
      } else {
        Part box;
        box.shape = Part::Shape::kBox;
        box.material = Material::kCargo;
        box.tint = tint;
        box.u0 = u0;
        box.u1 = u1;
        box.v0 = v0;
        box.v1 = v0 + podW;
        box.height = H_ * r_.Uniform(0.65f, 0.9f);
        box.bevel = 0.7f;
        m_.parts.push_back(box);
        Groove(u0, u1, v0 + podW * 0.45f, v0 + podW * 0.55f, 0.15f);
      }
    }
  }
  // Engine block at the rear and radiator fins.
  Box(-1, L_ * 0.13f, 0, W_ * 0.55f, H_ * 0.7f, Material::kPlating, false, 0.8f);
  if (r_.Chance(0.6f)) {
    Part fin;
    fin.shape = Part::Shape::kPlate;
    fin.material = Material::kAccent;
    fin.height = H_ * 0.2f;
    fin.bevel = 0.5f;
    float span = W_ * r_.Uniform(1.1f, 1.6f);
    fin.polygon = {{0, 0}, {L_ * 0.1f, 0}, {L_ * 0.06f, span}, {-1, span}};
    m_.parts.push_back(fin);
  }
  Greebles(static_cast<int>(2 + 8 * t_), L_ * 0.02f, L_ * 0.12f, W_ * 0.5f);
  Engines(-1.5f, W_ * 0.4f, std::clamp(W_ * 0.25f, 1.2f, 4.0f), L_ * 0.12f, false);
  // The outer edge of the last cargo column, with its gap of 0.3; the terms must follow v0 and
  // podW above.
  m_.halfSpan = spineW * 0.3f + columns * (podW + 0.3f);
}

void Designer::Utility() {
  Part spine = Body(0, L_, W_ * 0.45f, H_ * 0.6f, 0.3f, 0.9f, 2.2f, Material::kPlating);
  m_.parts.push_back(spine);
  int modules = r_.Int(1, 3);
  for (int i = 0; i < modules; ++i) {
    // The domes are spaced evenly over the stretch from 30% to 80% of the length: two of them
    // stand at 42.5% and 67.5%.
    float u = L_ * (0.3f + 0.5f * (i + 0.5f) / modules);
    float radius = W_ * r_.Uniform(0.7f, 1.05f);
    Part dome;
    dome.shape = Part::Shape::kDome;
    dome.material = Material::kHull;
    dome.u0 = u;
    dome.v0 = 0;
    // The limit equals the distance between two domes, so a dome reaches no further than its
    // neighbour's centre.
    dome.radius = std::min(radius, L_ * 0.5f / modules);
    dome.height = dome.radius * 0.9f;
    m_.parts.push_back(dome);
    Paint(u - 0.6f, u + 0.6f, 0, 1e3f, Material::kAccent, {Material::kHull});
  }
  // A sensor dish at the nose and a pair of outriggers.
  Part dish;
  dish.shape = Part::Shape::kDome;
  dish.material = Material::kPlating;
  dish.u0 = L_ * 0.92f;
  dish.radius = W_ * 0.5f;
  dish.height = W_ * 0.25f;
  dish.stacked = true;
  m_.parts.push_back(dish);
  Paint(L_ * 0.92f - 0.6f, L_ * 0.92f + 0.6f, 0, 0.6f, Material::kLight);
  Part outrigger;
  outrigger.shape = Part::Shape::kCapsule;
  outrigger.material = Material::kPlating;
  outrigger.u0 = L_ * 0.05f;
  outrigger.u1 = L_ * 0.35f;
  outrigger.v0 = W_ * r_.Uniform(1.1f, 1.5f);
  outrigger.radius = W_ * 0.25f;
  outrigger.height = W_ * 0.22f;
  m_.parts.push_back(outrigger);
  // A strut from the centre line to the middle of the outrigger; its u range lies within the
  // outrigger's, so the ends meet.
  Box(L_ * 0.12f, L_ * 0.2f, 0, outrigger.v0, H_ * 0.2f, Material::kDark, false, 0.4f);
  Greebles(static_cast<int>(3 + 8 * t_), L_ * 0.05f, L_ * 0.85f, W_ * 0.4f);
  // The paired engines sit on the outriggers, and one on the centre line is added for any count.
  Engines(-1.5f, outrigger.v0, outrigger.radius * 1.1f, L_ * 0.1f, true);
  m_.halfSpan = outrigger.v0 + outrigger.radius;
}

// Colours and size come before the layout, which needs the measures; swapping the first two calls
// would hand each of them different random values. The model gets the same seed that started the
// generator.
void Designer::Build() {
  ChooseColors();
  ChooseSize();
  m_.seed = SeedOf(hull_);
  switch (role_) {
    case ShipRole::kCarrier:
      Carrier();
      break;
    case ShipRole::kWarship:
      Warship();
      break;
    case ShipRole::kFreighter:
      Freighter();
      break;
    case ShipRole::kUtility:
      Utility();
      break;
  }
}

}  // namespace

// Places the mass on a logarithmic scale from 0 to 1: mass 100 gives (2 - 1.2) / 1.8, about 0.44.
// Masses up to about 15 give 0 and those from 1000 on give 1. Raising the mass to at least 10
// keeps zero and negative figures away from the logarithm.
float SizeClass(int mass) {
  float m = static_cast<float>(std::max(mass, 10));
  return std::clamp((std::log10(m) - 1.2f) / (3.0f - 1.2f), 0.0f, 1.0f);
}

ShipModel DesignShip(const HullTraits& hull) {
  ShipModel model;
  Designer(hull, model).Build();
  return model;
}

}  // namespace hullcat::art
