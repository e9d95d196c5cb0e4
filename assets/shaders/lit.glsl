// Vertex colours under the sun and the sky. _Gloss adds a highlight and a bright rim; MATT leaves both out,
// as a _Gloss of 0 would, without working them out.
PASSED vec4 inShade;
PASSED vec4 sunAndHaze;
PASSED vec3 shadowPoint;

#ifdef VERTEX
uniform float _Gloss;

void main() {
    gl_Position = Clip(position);
#ifdef MATT
    inShade = vec4(color.rgb * Ambient(), color.a);
    sunAndHaze = vec4(color.rgb * Sunlight(), HazeAt(gl_Position));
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
void main() {
    vec3 lit = inShade.rgb + sunAndHaze.rgb * texture(_ShadowMap, shadowPoint);
    result = vec4(Hazed(lit, sunAndHaze.a), 1.0) * inShade.a;
}
#endif
