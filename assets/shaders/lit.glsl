// Vertex colours under the sun and the sky. _Gloss adds a highlight and a bright rim.
PASSED vec4 inShade;
PASSED vec4 sunAndHaze;
PASSED vec3 shadowPoint;

#ifdef VERTEX
uniform float _Gloss;

void main() {
    gl_Position = Clip(position);
    vec3 toEye = normalize(_Eye.xyz - position);
    float facing = max(dot(normal, normalize(toEye - _SunDirection.xyz)), 0.0);
    float rim = 1.0 - abs(dot(normal, toEye));
    inShade = vec4(color.rgb * Ambient() + _SkyLight.rgb * (rim * rim * rim * 0.45 * _Gloss), color.a);
    sunAndHaze = vec4(color.rgb * Sunlight() + _Sun.rgb * (pow(facing, 24.0) * _Gloss), HazeAt(gl_Position));
    shadowPoint = ShadowPoint(position + normal * 0.7);
}
#else
void main() {
    vec3 lit = inShade.rgb + sunAndHaze.rgb * texture(_ShadowMap, shadowPoint);
    result = vec4(Hazed(lit, sunAndHaze.a), 1.0) * inShade.a;
}
#endif
