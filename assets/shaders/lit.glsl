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
// Software GL works out every branch of a fragment shader for every pixel, so the detail of every kind is
// one recipe, with its numbers looked up by kind: a mottle, a streak, lines that the streak may bend, and
// staggered cells with joints between them and a shade within each. By kind: unset, smooth, grain,
// plaster, brick, bark, leaves, metal, tiles, straw, cloth, concrete.
const int kKinds = 12;
const int kSmooth = 1;
// Mottle scale and strength; streak scale across and along.
const vec4 kNoise[kKinds] = vec4[kKinds](vec4(0.0), vec4(0.0), vec4(0.15, 0.05, 0.05, 0.7),
    vec4(0.15, 0.08, 1.1, 1.1), vec4(1.7, 0.05, 1.0, 1.0), vec4(0.5, 0.06, 0.08, 0.6),
    vec4(0.35, 0.1, 0.35, 0.35), vec4(0.1, 0.07, 0.9, 0.06), vec4(0.4, 0.03, 1.0, 1.0),
    vec4(1.5, 0.05, 0.2, 3.2), vec4(0.25, 0.04, 0.45, 0.02), vec4(0.15, 0.08, 1.1, 1.1));
// Streak strength; the lines' frequency across and along, and how far the streak bends them.
const vec4 kLines[kKinds] = vec4[kKinds](vec4(0.0), vec4(0.0), vec4(0.05, 0.0, 0.8, 1.6),
    vec4(0.06, 0.0, 0.0, 0.0), vec4(0.0), vec4(0.0, 0.0, 0.9, 0.8), vec4(0.0), vec4(0.07, 0.0, 0.0, 0.0),
    vec4(0.0), vec4(0.12, 0.0, 0.0, 0.0), vec4(0.13, 2.2, 2.2, 0.0), vec4(0.06, 0.0, 0.0, 0.0));
// The lines' width (of their period) and strength; whether the face runs upright (-1: as the face says);
// how far mottle and streak shift the cells.
const vec4 kLineLook[kKinds] = vec4[kKinds](vec4(0.0), vec4(0.0), vec4(0.38, -0.13, -1.0, 0.0),
    vec4(0.0), vec4(0.0), vec4(0.85, -0.3, 1.0, 0.0), vec4(0.0, 0.0, 0.0, 0.7), vec4(0.0), vec4(0.0),
    vec4(0.0), vec4(1.0, 0.07, 0.0, 0.0), vec4(0.0));
// Cell width and height, the stagger of every other row, and whether rows follow the height (across a
// slope) rather than the face.
const vec4 kCells[kKinds] = vec4[kKinds](vec4(1.0, 1.0, 0.0, 0.0), vec4(1.0, 1.0, 0.0, 0.0),
    vec4(1.0, 1.0, 0.0, 0.0), vec4(1.0, 1.0, 0.0, 0.0), vec4(2.3, 0.78, 0.5, 0.0), vec4(1.0, 1.0, 0.0, 0.0),
    vec4(2.2, 1.6, 0.5, 0.0), vec4(1.0, 1.0, 0.0, 0.0), vec4(2.4, 1.3, 0.5, 1.0), vec4(1.0, 1.0, 0.0, 0.0),
    vec4(1.0, 1.0, 0.0, 0.0), vec4(12.0, 6.0, 0.0, 0.0));
// Joint width across and along (of the cell), their strength, and how much they are mortar instead.
const vec4 kJoints[kKinds] = vec4[kKinds](vec4(0.0), vec4(0.0), vec4(0.0), vec4(0.0),
    vec4(0.045, 0.12, 0.0, 1.0), vec4(0.0), vec4(0.0), vec4(0.0), vec4(0.05, 0.0, -0.15, 0.0), vec4(0.0),
    vec4(0.0), vec4(0.012, 0.02, -0.12, 0.0));
// How much each cell's shade differs; the strength of the shade within a cell, and its width against its
// height (0: it only rises); the shade of the whole.
const vec4 kCellLook[kKinds] = vec4[kKinds](vec4(0.0), vec4(0.0), vec4(0.0), vec4(0.0),
    vec4(0.2, 0.0, 0.0, -0.02), vec4(0.0, 0.0, 0.0, 0.08), vec4(0.08, 0.22, 1.3, -0.12), vec4(0.0),
    vec4(0.14, -0.2, 0.0, 0.0), vec4(0.0), vec4(0.0, 0.0, 0.0, -0.035), vec4(0.04, 0.0, 0.0, 0.0));

// From 0 to 1, unrelated from one whole point to the next.
float Hash(vec2 p) {
    vec3 q = fract(p.xyx * 0.1031);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}

// From -1 to 1, smooth, with features about one unit apart. The lattice is turned, so that its squares do
// not line up with the edges of what it covers.
float Noise(vec2 p) {
    p = mat2(0.8, 0.6, -0.6, 0.8) * p;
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

vec3 Detailed(vec3 lit) {
    int kind = int(detail.x + 0.5);
    if (nearness <= 0.0 || kind <= kSmooth || kind >= kKinds) return lit;
    vec4 noise = kNoise[kind], lines = kLines[kind], lineLook = kLineLook[kind];
    vec4 cells = kCells[kind], joints = kJoints[kind], cellLook = kCellLook[kind];
    vec2 q = OnFace();
    bool isUpright = lineLook.z < 0.0 ? detail.y > 0.5 : lineLook.z > 0.5;
    vec2 run = isUpright ? q.yx : q;

    float mottle = Noise(q * noise.x);
    float streak = Noise(run * noise.zw + 17.0);
    float wave = 1.0 - abs(fract(dot(run, lines.yz) + streak * lines.w) - 0.5) * 2.0;
    // Edges that meet would leave smoothstep undefined.
    float line = smoothstep(1.0 - max(lineLook.x, 0.01), 1.0, wave);

    vec2 shifted = vec2(q.x, mix(q.y, surfacePoint.y, cells.w)) + lineLook.w * vec2(mottle, streak);
    float row = floor(shifted.y / cells.y);
    vec2 cell = vec2(shifted.x / cells.x + cells.z * mod(row, 2.0), shifted.y / cells.y);
    vec2 inCell = fract(cell);
    float joint = max(1.0 - step(joints.x, inCell.x), 1.0 - step(joints.y, inCell.y));
    float within = 1.0 - smoothstep(0.25, 1.0, length((inCell - vec2(0.5, 0.0)) * vec2(cellLook.z, 1.0)));

    float shade = 1.0 + cellLook.w + noise.y * mottle + lines.x * streak + lineLook.y * line +
                  cellLook.x * (Hash(floor(cell)) - 0.5) + cellLook.y * within + joints.z * joint;
    vec3 mortar = vec3(dot(lit, vec3(0.3, 0.45, 0.25))) * 1.25;
    vec3 detailed = mix(lit * shade, mortar, joint * joints.w);
    return mix(lit, detailed, nearness);
}
#else
vec3 Detailed(vec3 lit) { return lit; }
#endif

void main() {
    vec3 lit = inShade.rgb + sunAndHaze.rgb * texture(_ShadowMap, shadowPoint);
    result = vec4(Hazed(Detailed(lit), sunAndHaze.a), 1.0) * inShade.a;
}
#endif
