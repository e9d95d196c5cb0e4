// Glass with a light inside: what it shows is added to what lies behind, so that a filament drawn first
// shines through the clear middle. The rim, where one looks along the glass, glows brightest and hides a
// little of what is behind. _Glow scales the light.
PASSED vec4 tint;
PASSED vec3 surfaceNormal;
PASSED vec3 toEye;
PASSED float haze;

#ifdef VERTEX
void main() {
    gl_Position = Clip(position);
    tint = color;
    surfaceNormal = normal;
    toEye = _Eye.xyz - position;
    haze = HazeAt(gl_Position);
}
#else
uniform float _Glow;

void main() {
    float facing = abs(dot(normalize(surfaceNormal), normalize(toEye)));
    float rim = 1.0 - facing;
    vec3 light = tint.rgb * (0.42 + 1.25 * pow(rim, 1.5)) * _Glow;
    float cover = tint.a * (0.2 + 0.6 * rim * rim);
    // Far away the light fades into the haze, as everything else does.
    float seen = 1.0 - clamp(haze, 0.0, 0.85);
    result = vec4(light * seen, cover * seen);
}
#endif
