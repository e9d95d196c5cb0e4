// A gradient from the horizon up, with a glow around the sun.
PASSED vec3 direction;

#ifdef VERTEX
void main() {
    gl_Position = vec4(position, 1.0);
    direction = (_ClipToDirection * vec4(position, 0.0)).xyz;
}
#else
void main() {
    vec3 ray = normalize(direction);
    float low = 1.0 - clamp(ray.y * 1.45, 0.0, 1.0);
    float glow = max(-dot(ray, _SunDirection.xyz), 0.0);
    glow *= glow;
    low *= low;
    vec3 gradient = mix(_Zenith.rgb, _Horizon.rgb, low) + _SkyBand.rgb * (4.0 * low * (1.0 - low));
    result = vec4(gradient + _SunGlow.rgb * (glow * glow), 1.0);
}
#endif
