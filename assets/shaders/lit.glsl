// Vertex colours under the sun and the sky. _Gloss adds a highlight and a bright rim; MATT leaves both out,
// as a _Gloss of 0 would, without working them out, and draws instead the detail of each kind of surface
// where the camera comes close. The kind is the x of the texture coordinate (the numbers of `Detail` among
// the scenery's props), and 0 draws none; y is 1 where wood's grain runs upright.
PASSED vec4 inShade;
PASSED vec4 sunAndHaze;
PASSED vec3 shadowPoint;
#ifdef MATT
PASSED vec3 surfacePoint;
PASSED vec3 surfaceNormal;
// 1 up close, 0 from where the detail would only flicker.
PASSED float nearness;
flat PASSED vec2 detail;

// From the camera, in world units: the detail is whole up to the first and gone past the second.
const float kDetailWhole = 70.0;
const float kDetailGone = 170.0;
#endif

#ifdef VERTEX
uniform float _Gloss;

void main() {
    gl_Position = Clip(position);
#ifdef MATT
    inShade = vec4(color.rgb * Ambient(), color.a);
    sunAndHaze = vec4(color.rgb * Sunlight(), HazeAt(gl_Position));
    surfacePoint = position;
    surfaceNormal = normal;
    nearness = clamp((kDetailGone - gl_Position.w) / (kDetailGone - kDetailWhole), 0.0, 1.0);
    detail = uv;
#else
    vec3 toEye = normalize(_Eye.xyz - position);
    float facing = max(dot(normal, normalize(toEye - _SunDirection.xyz)), 0.0);
    float rim = 1.0 - abs(dot(normal, toEye));
    // The 24th power, by squaring, which costs less than pow.
    float facing2 = facing * facing;
    float facing8 = facing2 * facing2;
    facing8 *= facing8;
    float highlight = facing8 * facing8 * facing8;
    inShade = vec4(color.rgb * Ambient() + _SkyLight.rgb * (rim * rim * rim * 0.45 * _Gloss), color.a);
    sunAndHaze = vec4(color.rgb * Sunlight() + _Sun.rgb * (highlight * _Gloss), HazeAt(gl_Position));
#endif
    shadowPoint = ShadowPoint(position + normal * 0.7);
}
#else
#ifdef MATT
const int kUnset = 0;
const int kSmooth = 1;
const int kGrain = 2;
const int kPlaster = 3;
const int kBrick = 4;
const int kBark = 5;
const int kLeaves = 6;
const int kMetal = 7;
const int kTiles = 8;
const int kStraw = 9;
const int kCloth = 10;
const int kConcrete = 11;

// From 0 to 1, unrelated from one whole point to the next.
float Hash(vec2 p) {
    vec3 q = fract(p.xyx * 0.1031);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}

// From -1 to 1, smooth, with features about one unit apart.
float Noise(vec2 p) {
    vec2 whole = floor(p);
    vec2 part = fract(p);
    part = part * part * (3.0 - 2.0 * part);
    float a = Hash(whole), b = Hash(whole + vec2(1.0, 0.0));
    float c = Hash(whole + vec2(0.0, 1.0)), d = Hash(whole + vec2(1.0, 1.0));
    return mix(mix(a, b, part.x), mix(c, d, part.x), part.y) * 2.0 - 1.0;
}

// Coordinates in the plane of the face: x across, y up the wall (or along z on what lies flat).
vec2 OnFace() {
    vec3 n = abs(surfaceNormal);
    if (n.y > max(n.x, n.z)) return surfacePoint.xz;
    return n.x > n.z ? vec2(surfacePoint.z, surfacePoint.y) : surfacePoint.xy;
}

// 1 on the lines of a pattern `width` wide (as a share of its period), 0 between them.
float Lines(float t, float width) { return 1.0 - step(width, fract(t)); }

float Grain(vec2 q) {
    vec2 run = detail.y > 0.5 ? q.yx : q;
    float wave = Noise(vec2(run.x * 0.05, run.y * 0.7));
    float rings = fract(run.y * 0.8 + wave * 1.6);
    float knot = Noise(vec2(run.x * 0.11, run.y * 0.35));
    return 1.0 - 0.13 * smoothstep(0.62, 1.0, rings) + 0.05 * wave - 0.06 * smoothstep(0.55, 0.9, knot);
}

float Plaster(vec2 q) {
    float pits = smoothstep(0.45, 0.8, Noise(q * 2.3));
    return 1.0 + 0.06 * Noise(q * 0.15) + 0.035 * Noise(q * 0.8) - 0.05 * pits;
}

float Concrete(vec2 q) {
    // Shuttering panels, with the holes of their ties.
    vec2 panel = q / vec2(12.0, 6.0);
    vec2 inPanel = fract(panel);
    float seam = max(Lines(panel.x, 0.012), Lines(panel.y, 0.02));
    float tie = step(length((inPanel - vec2(0.15, 0.5)) * vec2(12.0, 6.0)), 0.28) +
                step(length((inPanel - vec2(0.85, 0.5)) * vec2(12.0, 6.0)), 0.28);
    float stain = 0.04 * Hash(floor(panel));
    return Plaster(q) * (1.0 - 0.12 * seam - 0.22 * min(tie, 1.0) + stain);
}

// The share of mortar, and a brick's own shade.
vec2 Brick(vec2 q) {
    const vec2 kBrick = vec2(2.3, 0.78);
    float course = floor(q.y / kBrick.y);
    vec2 cell = vec2(q.x / kBrick.x + 0.5 * mod(course, 2.0), q.y / kBrick.y);
    float mortar = max(Lines(cell.x, 0.045), Lines(cell.y, 0.12));
    float shade = 0.88 + 0.2 * Hash(floor(cell)) + 0.05 * Noise(q * 1.7);
    return vec2(mortar, shade);
}

float Bark(vec2 q) {
    float wave = Noise(vec2(q.x * 0.6, q.y * 0.08));
    float furrow = abs(fract(q.x * 0.9 + wave * 0.8) - 0.5) * 2.0;
    return 0.78 + 0.3 * smoothstep(0.15, 0.7, furrow) + 0.06 * Noise(q * vec2(2.0, 0.4));
}

// Overlapping rounded leaves in staggered rows, each lit at its top and shaded where the next row
// overhangs it, in clusters that catch more or less of the light.
float Leaves(vec2 q) {
    const vec2 kLeaf = vec2(2.2, 1.6);
    vec2 warped = q + 0.7 * vec2(Noise(q * 0.35), Noise(q * 0.35 + 17.0));
    float row = floor(warped.y / kLeaf.y);
    vec2 cell = vec2(warped.x / kLeaf.x + 0.5 * mod(row, 2.0), warped.y / kLeaf.y);
    vec2 inLeaf = fract(cell) - vec2(0.5, 0.0);
    float edge = length(inLeaf * vec2(1.3, 1.0));
    float leaf = smoothstep(1.0, 0.25, edge) * 0.22 + 0.08 * Hash(floor(cell));
    float clusters = smoothstep(-0.4, 0.4, Noise(q * 0.18));
    return 0.78 + leaf + 0.16 * clusters;
}

// Painted sheet with the streaks that rain leaves and scuffs of wear.
float Metal(vec2 q) {
    float streaks = Noise(vec2(q.x * 0.9, q.y * 0.06));
    float wear = smoothstep(0.5, 0.85, Noise(q * 0.9 + 5.0));
    return 1.0 + 0.06 * Noise(q * 0.1) + 0.05 * streaks + 0.08 * wear;
}

float Tiles(vec2 q) {
    // Courses follow the height, so that they run across any slope.
    float course = floor(surfacePoint.y / 1.3);
    float rise = fract(surfacePoint.y / 1.3);
    float joint = Lines(q.x / 2.4 + 0.5 * mod(course, 2.0), 0.05);
    float shade = 0.92 + 0.14 * Hash(vec2(floor(q.x / 2.4 + 0.5 * mod(course, 2.0)), course));
    return shade * (0.8 + 0.2 * smoothstep(0.0, 0.4, rise)) * (1.0 - 0.15 * joint);
}

float Straw(vec2 q) {
    return 1.0 + 0.12 * Noise(vec2(q.x * 0.2, q.y * 3.2)) + 0.08 * (Hash(floor(vec2(q.x * 0.6, q.y * 7.0))) - 0.5);
}

// Soft folds that hang from above, over a twill weave.
float Cloth(vec2 q) {
    float folds = Noise(vec2(q.x * 0.45, q.y * 0.02));
    float twill = abs(fract((q.x + q.y) * 2.2) - 0.5) * 2.0;
    return 0.97 + 0.13 * folds + 0.07 * (twill - 0.5) + 0.04 * Noise(q * 0.25);
}

vec3 Detailed(vec3 lit) {
    int kind = int(detail.x + 0.5);
    if (nearness <= 0.0 || kind <= kSmooth) return lit;
    vec2 q = OnFace();
    float shade;
    if (kind == kBrick) {
        vec2 brick = Brick(q);
        vec3 mortar = vec3(dot(lit, vec3(0.3, 0.45, 0.25))) * 1.25;
        return mix(lit, mix(lit * brick.y, mortar, brick.x), nearness);
    }
    if (kind == kGrain) shade = Grain(q);
    else if (kind == kPlaster) shade = Plaster(q);
    else if (kind == kConcrete) shade = Concrete(q);
    else if (kind == kBark) shade = Bark(q);
    else if (kind == kLeaves) shade = Leaves(q);
    else if (kind == kMetal) shade = Metal(q);
    else if (kind == kTiles) shade = Tiles(q);
    else if (kind == kStraw) shade = Straw(q);
    else shade = Cloth(q);
    return lit * mix(1.0, shade, nearness);
}

#else
vec3 Detailed(vec3 lit) { return lit; }
#endif

void main() {
    vec3 lit = inShade.rgb + sunAndHaze.rgb * texture(_ShadowMap, shadowPoint);
    result = vec4(Hazed(Detailed(lit), sunAndHaze.a), 1.0) * inShade.a;
}
#endif
