// Flattens a mesh onto the floor along the sun's rays, and darkens what is not in shadow already.
PASSED vec3 shadowPoint;
PASSED float haze;

#ifdef VERTEX
void main() {
    float height = max(position.y - _Floor - 0.25, 0.0);
    vec3 fallen = position + _SunDirection.xyz * (height / max(-_SunDirection.y, 0.1));
    fallen.y = _Floor + 0.25;
    gl_Position = Clip(fallen);
    shadowPoint = ShadowPoint(fallen + vec3(0.0, 0.5, 0.0));
    haze = HazeAt(gl_Position);
}
#else
void main() {
    float strength = mix(0.14, 0.4, texture(_ShadowMap, shadowPoint)) * (1.0 - clamp(haze, 0.0, 1.0));
    result = vec4(0.03, 0.07, 0.16, 1.0) * strength;
}
#endif
